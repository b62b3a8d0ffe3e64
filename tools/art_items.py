"""Coins and the ingredients that have no fitting Twemoji icon."""

import math

import art_ui
from artkit import Doc, dark, light, mix
from art_palette import *

P = 200


def _doc(w, h):
    return Doc(round(w * P), round(h * P), stroke_width=2.5)


def _paw(d, cx, cy, s, color):
    d.ellipse(cx, cy + s * 0.25, s * 0.42, s * 0.34, color, stroke="none")
    for dx, dy in ((-0.42, -0.22), (-0.15, -0.46), (0.15, -0.46), (0.42, -0.22)):
        d.circle(cx + dx * s, cy + dy * s, s * 0.15, color, stroke="none")


def _coin(d, cx, cy, r):
    d.circle(cx, cy + r * 0.08, r, dark(GOLD), stroke="none")
    d.circle(cx, cy, r, d.linear([(0, light(YELLOW, 0.2)), (1, GOLD)]), stroke=dark(GOLD))
    d.circle(cx, cy, r * 0.74, "none", stroke=mix(GOLD, ORANGE, 0.4), sw=max(1.5, r * 0.07))
    _paw(d, cx, cy + r * 0.05, r * 0.62, mix(GOLD, ORANGE, 0.45))
    d.path("M%s %s A%s %s 0 0 1 %s %s" % (cx - r * 0.62, cy - r * 0.2, r * 0.66, r * 0.66, cx - r * 0.1, cy - r * 0.66),
           "none", stroke=WHITE, sw=max(2, r * 0.1), opacity=0.7)


def coin():
    d = _doc(0.35, 0.35)
    _coin(d, 35, 34, 30)
    return d


def coin_2():
    d = _doc(0.42, 0.42)
    _coin(d, 32, 50, 26)
    _coin(d, 52, 34, 28)
    return d


def coin_3():
    d = _doc(0.48, 0.48)
    for i in range(3):
        d.ellipse(40, 78 - i * 9, 30, 10, d.soft(GOLD, 0.1, 0.05), stroke=dark(GOLD))
    _coin(d, 40, 42, 26)
    _coin(d, 68, 58, 22)
    return d


def coin_4():
    d = _doc(0.55, 0.55)
    d.path("M8 100 Q14 60 55 52 Q96 60 102 100 Z", d.soft(GOLD, 0.15, 0.1), stroke=dark(GOLD))
    for cx, cy in ((26, 88), (50, 94), (76, 90), (38, 72), (64, 70), (86, 80)):
        d.ellipse(cx, cy, 13, 7, light(GOLD, 0.25), stroke=dark(GOLD), sw=2)
    _coin(d, 40, 42, 24)
    _coin(d, 70, 50, 22)
    _coin(d, 55, 26, 20)
    for sx, sy in ((16, 30), (96, 28)):
        _twinkle(d, sx, sy, 8)
    return d


def _twinkle(d, cx, cy, r, color=WHITE):
    d.path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        cx, cy - r, cx, cy, cx + r, cy, cx, cy, cx, cy + r, cx, cy, cx - r, cy, cx, cy, cx, cy - r),
        color, stroke=YELLOW, sw=1.5)


def soil():
    d = _doc(0.4, 0.4)
    d.shadow(40, 72, 30, 5)
    d.path("M14 70 Q10 36 26 26 L22 16 Q40 22 58 16 L54 26 Q70 36 66 70 Z", d.soft(light(WOOD, 0.3)), stroke=dark(WOOD))
    d.line(24, 27, 56, 27, dark(WOOD), sw=3)
    d.path("M22 60 Q24 40 40 36 Q56 40 58 60 Z", d.soft(mix(WOOD_DARK, SOOT, 0.4)), stroke=dark(WOOD_DARK))
    for x, y in ((32, 48), (44, 44), (50, 54), (36, 56)):
        d.circle(x, y, 2.2, light(WOOD, 0.2), stroke="none")
    d.path("M40 36 Q38 22 46 18 Q48 28 40 36 Z", LEAF, sw=1.5)
    return d


def board():
    d = _doc(0.4, 0.4)
    d.shadow(40, 70, 32, 5)
    d.group("rotate(-12 40 40)", lambda: (
        d.rect(8, 48, 64, 16, d.soft(WOOD), rx=4, stroke=dark(WOOD)),
        d.rect(8, 30, 64, 16, d.soft(WOOD_LIGHT), rx=4, stroke=dark(WOOD)),
        d.rect(8, 12, 64, 16, d.soft(light(WOOD_LIGHT, 0.15)), rx=4, stroke=dark(WOOD)),
        d.line(18, 20, 40, 20, dark(WOOD_LIGHT), sw=1.5),
        d.line(34, 38, 62, 38, dark(WOOD_LIGHT), sw=1.5),
        d.line(14, 56, 38, 56, dark(WOOD), sw=1.5),
        d.circle(56, 56, 2.5, dark(WOOD), stroke="none"),
    ))
    return d


def stick():
    d = _doc(0.4, 0.4)
    d.shadow(40, 70, 30, 5)
    for x1, y1, x2, y2 in ((14, 62, 62, 16), (20, 68, 70, 24), (10, 50, 66, 30)):
        d.line(x1, y1, x2, y2, dark(WOOD), sw=9)
        d.line(x1, y1, x2, y2, WOOD, sw=5.5)
    d.path("M30 36 Q40 30 50 42 Q42 52 30 36 Z", ROSE, sw=2)
    d.line(31, 35, 47, 49, dark(ROSE), sw=4)
    return d


def glass():
    d = _doc(0.4, 0.4)
    d.shadow(40, 72, 28, 5)
    d.rect(14, 10, 52, 60, d.linear([(0, light(SKY, 0.55)), (1, light(BLUE, 0.2))]), rx=7, stroke=dark(BLUE))
    d.line(24, 24, 36, 14, WHITE, sw=5, opacity=0.85)
    d.line(24, 40, 50, 18, WHITE, sw=3, opacity=0.6)
    d.line(44, 62, 58, 48, WHITE, sw=3, opacity=0.5)
    return d


def sand():
    d = _doc(0.4, 0.4)
    d.shadow(40, 70, 34, 5)
    d.path("M6 70 Q16 34 40 28 Q64 34 74 70 Z", d.linear([(0, light(YELLOW, 0.3)), (1, mix(YELLOW, TERRACOTTA, 0.3))]),
           stroke=dark(mix(YELLOW, TERRACOTTA, 0.3)))
    for x, y in ((30, 46), (44, 40), (52, 56), (22, 60), (40, 62), (58, 48)):
        d.circle(x, y, 1.8, dark(YELLOW), stroke="none")
    d.path("M32 34 Q40 30 48 34", "none", stroke=WHITE, sw=3, opacity=0.7)
    return d


def cushion():
    d = _doc(0.4, 0.4)
    d.shadow(40, 70, 30, 5)
    d.path("M12 18 Q40 10 68 18 Q74 40 68 62 Q40 70 12 62 Q6 40 12 18 Z", d.soft(PINK, 0.2, 0.04), stroke=dark(PINK))
    d.circle(40, 40, 4, dark(PINK), stroke="none")
    for cx, cy in ((12, 18), (68, 18), (68, 62), (12, 62)):
        d.circle(cx, cy, 4, ROSE, sw=1.5)
    d.path("M20 24 Q30 20 36 22", "none", stroke=WHITE, sw=3, opacity=0.6)
    return d


def fabric():
    d = _doc(0.4, 0.4)
    d.shadow(40, 70, 32, 5)
    d.rect(10, 46, 60, 18, d.soft(MINT), rx=6, stroke=dark(MINT))
    d.rect(14, 30, 56, 18, d.soft(LAVENDER), rx=6, stroke=dark(LAVENDER))
    d.rect(8, 14, 58, 18, d.soft(PEACH), rx=6, stroke=dark(PEACH))
    for x in range(16, 64, 10):
        d.circle(x, 23, 2, WHITE, stroke="none", opacity=0.8)
        d.line(x + 4, 36, x + 4, 44, light(LAVENDER, 0.5), sw=2)
    d.line(14, 55, 66, 55, light(MINT, 0.5), sw=2)
    return d


def wood():
    d = _doc(0.4, 0.4)
    d.shadow(40, 70, 32, 5)
    bark = WOOD_DARK
    d.path("M18 30 L60 22 Q70 40 60 58 L18 66 Z", d.soft(bark, 0.15, 0.05), stroke=dark(bark))
    for y0 in (36, 46, 56):
        d.stroke_path("M24 %s Q36 %s 50 %s" % (y0, y0 - 3, y0 - 6), dark(bark, 0.25), sw=2)
    d.ellipse(18, 48, 11, 18, d.soft(WOOD_LIGHT, 0.2), stroke=dark(WOOD))
    d.ellipse(18, 48, 6.5, 11, "none", stroke=mix(WOOD_LIGHT, WOOD, 0.6), sw=2)
    d.ellipse(18, 48, 2.5, 4.5, mix(WOOD_LIGHT, WOOD, 0.6), stroke="none")
    d.path("M48 24 Q52 12 62 12 Q58 20 52 24 Z", LEAF, sw=1.5)
    return d


def brick():
    d = _doc(0.4, 0.4)
    d.shadow(40, 70, 32, 5)
    b = TERRACOTTA
    for x, y in ((8, 46), (41, 46), (24, 26)):
        d.rect(x, y, 31, 20, d.soft(b, 0.2, 0.05), rx=4, stroke=dark(b))
        d.rect(x + 4, y + 3, 14, 4, WHITE, rx=2, stroke="none", opacity=0.35)
        d.circle(x + 22, y + 13, 1.8, dark(b, 0.2), stroke="none")
    return d


def wool():
    d = _doc(0.4, 0.4)
    d.shadow(40, 70, 28, 5)
    c = PINK
    d.stroke_path("M56 58 Q70 62 72 70", dark(c), sw=2.5)
    d.circle(38, 40, 26, d.soft(c, 0.2, 0.05), stroke=dark(c))
    for a, b_, e in ((( 16, 34), (38, 20), (58, 36)), ((14, 46), (40, 30), (62, 46)), ((20, 58), (42, 44), (60, 56)),
                     ((30, 16), (20, 40), (32, 64))):
        d.stroke_path("M%s %s Q%s %s %s %s" % (a[0], a[1], b_[0], b_[1], e[0], e[1]), dark(c, 0.25), sw=2)
    d.ellipse(28, 28, 7, 4, WHITE, stroke="none", opacity=0.5)
    return d


def metal():
    d = _doc(0.4, 0.4)
    d.shadow(40, 70, 32, 5)
    m = "#B9C3CF"
    for dx, dy in ((0, 24), (18, 8)):
        d.poly([(12 + dx, 38 + dy), (18 + dx, 26 + dy), (46 + dx, 26 + dy), (52 + dx, 38 + dy)], d.soft(light(m, 0.2)), stroke=dark(m))
        d.rect(12 + dx, 38 + dy, 40, 8, d.soft(m, 0.0, 0.1), rx=2, stroke=dark(m))
        d.line(22 + dx, 30 + dy, 36 + dx, 30 + dy, WHITE, sw=2.5, opacity=0.8)
    return d


def paper():
    d = _doc(0.4, 0.4)
    d.shadow(40, 70, 30, 5)
    d.group("rotate(-8 40 40)", lambda: d.rect(16, 14, 46, 54, d.soft(CREAM_DEEP), rx=4, stroke=dark(CREAM_DEEP)))
    d.path("M20 12 L54 12 L64 22 L64 66 L20 66 Z", d.soft(PAPER, 0.0, 0.04), stroke=dark(CREAM_DEEP))
    d.path("M54 12 L54 22 L64 22 Z", CREAM_DEEP, stroke=dark(CREAM_DEEP), sw=2)
    for y in (30, 40, 50):
        d.line(28, y, 56, y, light(BLUE, 0.2), sw=2.5)
    return d


def gem():
    d = _doc(0.4, 0.4)
    d.shadow(40, 70, 24, 4)
    g = "#9FD3F2"
    d.poly([(20, 26), (30, 14), (50, 14), (60, 26), (40, 66)], d.linear([(0, light(g, 0.3)), (1, mix(g, BLUE, 0.5))]),
           stroke=dark(BLUE))
    d.poly([(20, 26), (60, 26), (40, 66)], mix(g, BLUE, 0.25), stroke=dark(BLUE), sw=2)
    d.poly([(30, 14), (40, 26), (50, 14)], light(g, 0.45), stroke=dark(BLUE), sw=2)
    d.line(30, 26, 40, 66, dark(BLUE, 0.1), sw=1.5)
    d.line(50, 26, 40, 66, dark(BLUE, 0.1), sw=1.5)
    d.line(26, 24, 32, 18, WHITE, sw=3, opacity=0.8)
    _twinkle(d, 62, 14, 6)
    return d


def lightning():
    d = _doc(0.4, 0.4)
    d.shadow(40, 70, 22, 4)
    d.poly([(46, 6), (18, 44), (36, 44), (30, 72), (62, 30), (44, 30)], d.linear([(0, light(YELLOW, 0.3)), (1, GOLD)]),
           stroke=dark(GOLD))
    d.line(42, 14, 30, 32, WHITE, sw=3, opacity=0.7)
    return d


def exp_star():
    d = _doc(0.4, 0.4)
    d.shadow(40, 70, 24, 4)
    art_ui.icon_star(d, 40, 40, 30, d.linear([(0, light(YELLOW, 0.3)), (1, GOLD)]), dark(GOLD), 2.5, inner=0.55)
    art_ui.icon_star(d, 40, 42, 14, light(YELLOW, 0.55), "none", 0, inner=0.55)
    _twinkle(d, 66, 14, 6)
    _twinkle(d, 12, 62, 5)
    return d


def apple():
    d = _doc(0.4, 0.4)
    d.shadow(40, 72, 24, 4)
    d.path("M40 24 Q54 14 64 26 Q72 40 62 58 Q52 72 40 64 Q28 72 18 58 Q8 40 16 26 Q26 14 40 24 Z",
           d.linear([(0, light(RED, 0.2)), (1, mix(RED, CORAL, 0.2))]), stroke=dark(RED))
    d.line(40, 24, 42, 10, WOOD_DARK, sw=3.5)
    d.path("M43 16 Q52 6 60 12 Q52 20 43 16 Z", LEAF, stroke=dark(LEAF), sw=2)
    d.ellipse(26, 34, 5, 8, WHITE, stroke="none", opacity=0.55)
    return d


def recipe():
    d = _doc(0.4, 0.4)
    d.shadow(40, 72, 28, 4)
    paper = "#FFF0CF"
    d.rect(16, 14, 48, 52, d.soft(paper, 0.1, 0.05), rx=4, stroke=dark(paper))
    d.rect(10, 8, 60, 12, d.soft(WOOD_LIGHT), rx=6, stroke=dark(WOOD))
    d.rect(10, 60, 60, 12, d.soft(WOOD_LIGHT), rx=6, stroke=dark(WOOD))
    for y in (30, 38, 46):
        d.line(24, y, 56, y, light(WOOD, 0.2), sw=2.5)
    _paw(d, 50, 52, 9, ROSE)
    return d


def key():
    d = _doc(0.4, 0.4)
    d.shadow(40, 72, 26, 4)
    d.group("rotate(-35 40 40)", lambda: (
        d.rect(34, 30, 40, 10, d.soft(GOLD), rx=4, stroke=dark(GOLD)),
        d.rect(60, 38, 7, 12, d.soft(GOLD), rx=2, stroke=dark(GOLD), sw=2),
        d.rect(50, 38, 6, 9, d.soft(GOLD), rx=2, stroke=dark(GOLD), sw=2),
        d.circle(24, 35, 16, d.soft(GOLD), stroke=dark(GOLD)),
        d.circle(24, 35, 6, CREAM, stroke=dark(GOLD), sw=2),
    ))
    d.ellipse(22, 38, 4, 6, WHITE, stroke="none", opacity=0.5)
    return d
