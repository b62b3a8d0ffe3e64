"""Screen pictures, drawn in pixels of the 2337 x 1080 reference canvas.
Panels and buttons are plain rounded shapes so that they stretch well as
nine-slice sprites; the game draws every text itself."""

import math
import random

from artkit import Doc, dark, light, mix
from art_palette import *


def _doc(w, h, sw=4):
    return Doc(w, h, stroke_width=sw)


# ---- small icons used on badges and buttons ---------------------------------

def icon_broom(d, cx, cy, s, tint=None):
    wood = tint or WOOD
    straw = tint or GOLD
    band = tint or ROSE
    d.line(cx + 26 * s, cy - 34 * s, cx - 6 * s, cy + 4 * s, dark(wood), sw=10 * s)
    d.line(cx + 26 * s, cy - 34 * s, cx - 6 * s, cy + 4 * s, light(wood, 0.1), sw=6 * s)
    d.path("M%s %s L%s %s L%s %s Q%s %s %s %s Z" % (
        cx - 16 * s, cy - 2 * s, cx + 6 * s, cy + 10 * s, cx + 2 * s, cy + 38 * s, cx - 26 * s, cy + 40 * s, cx - 38 * s, cy + 26 * s),
        d.linear([(0, light(straw, 0.3)), (1, straw)]), stroke=dark(straw), sw=3 * s)
    for k in range(3):
        d.line(cx - 12 * s + k * 6 * s, cy + 6 * s, cx - 26 * s + k * 9 * s, cy + 34 * s, dark(straw, 0.3), sw=2 * s)
    d.line(cx - 16 * s, cy - 2 * s, cx + 6 * s, cy + 10 * s, dark(band), sw=9 * s)
    d.line(cx - 16 * s, cy - 2 * s, cx + 6 * s, cy + 10 * s, band, sw=5 * s)


def icon_hammer(d, cx, cy, s, tint=None):
    wood = tint or WOOD
    metal = tint or GREY
    d.line(cx - 28 * s, cy + 34 * s, cx + 8 * s, cy - 6 * s, dark(wood), sw=12 * s)
    d.line(cx - 28 * s, cy + 34 * s, cx + 8 * s, cy - 6 * s, light(wood, 0.1), sw=7 * s)
    d.group("rotate(42 %s %s)" % (round(cx + 10 * s, 1), round(cy - 10 * s, 1)), lambda: (
        d.rect(cx - 18 * s, cy - 22 * s, 56 * s, 24 * s, d.soft(light(metal, 0.1)), rx=6 * s, stroke=dark(metal), sw=3 * s),
        d.rect(cx + 32 * s, cy - 24 * s, 10 * s, 28 * s, d.soft(mix(metal, "#000000", 0.15)), rx=3 * s, stroke=dark(metal), sw=3 * s),
        d.rect(cx - 12 * s, cy - 18 * s, 30 * s, 6 * s, WHITE, rx=3 * s, stroke="none", opacity=0.5),
    ))


def icon_check(d, cx, cy, s, color=WHITE, outline=None):
    pts = "M%s %s L%s %s L%s %s" % (cx - 22 * s, cy, cx - 6 * s, cy + 16 * s, cx + 24 * s, cy - 18 * s)
    if outline:
        d.stroke_path(pts, outline, sw=16 * s)
    d.stroke_path(pts, color, sw=10 * s)


def icon_cross(d, cx, cy, s, color=WHITE, outline=None):
    for a, b in (((-1, -1), (1, 1)), ((1, -1), (-1, 1))):
        if outline:
            d.line(cx + a[0] * 18 * s, cy + a[1] * 18 * s, cx + b[0] * 18 * s, cy + b[1] * 18 * s, outline, sw=16 * s)
    for a, b in (((-1, -1), (1, 1)), ((1, -1), (-1, 1))):
        d.line(cx + a[0] * 18 * s, cy + a[1] * 18 * s, cx + b[0] * 18 * s, cy + b[1] * 18 * s, color, sw=10 * s)


def icon_star(d, cx, cy, r, fill, stroke, sw, inner=0.5, points=5):
    pts = []
    for k in range(points * 2):
        a = -math.pi / 2 + k * math.pi / points
        rr = r if k % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d.poly(pts, fill, stroke=stroke, sw=sw)


def icon_gear(d, cx, cy, r, color):
    pts = []
    teeth = 8
    for k in range(teeth * 4):
        a = k * 2 * math.pi / (teeth * 4)
        rr = r if (k % 4) in (0, 1) else r * 0.78
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d.poly(pts, d.soft(color), stroke=dark(color), sw=3)
    d.circle(cx, cy, r * 0.34, CREAM, stroke=dark(color), sw=3)


# ---- panels and buttons -------------------------------------------------------

def popup_panel():
    d = _doc(900, 640)
    for k, op in ((14, 0.06), (9, 0.08), (5, 0.1)):
        d.rect(20 - k / 2, 26, 860 + k, 600 + k / 2, INK, rx=56 + k, stroke="none", opacity=op)
    d.rect(20, 14, 860, 600, d.linear([(0, "#FFFBF1"), (1, "#FBECD3")]), rx=56, stroke="#C9A27E", sw=5)
    d.rect(42, 36, 816, 556, "none", rx=40, stroke="#EED8B6", sw=4)
    d.rect(80, 24, 740, 20, WHITE, rx=10, stroke="none", opacity=0.5)
    return d


def title_ribbon():
    d = _doc(640, 130)
    tail = mix(ROSE, CORAL, 0.3)
    d.poly([(4, 44), (90, 44), (90, 118), (4, 118), (34, 81)], d.soft(dark(tail, 0.1)), stroke=dark(tail))
    d.poly([(636, 44), (550, 44), (550, 118), (636, 118), (606, 81)], d.soft(dark(tail, 0.1)), stroke=dark(tail))
    d.poly([(64, 100), (90, 118), (90, 100)], dark(tail, 0.3), stroke=dark(tail))
    d.poly([(576, 100), (550, 118), (550, 100)], dark(tail, 0.3), stroke=dark(tail))
    d.rect(64, 12, 512, 88, d.linear([(0, light(ROSE, 0.25)), (1, ROSE)]), rx=22, stroke=dark(ROSE))
    d.rect(84, 22, 472, 68, "none", rx=14, stroke=light(ROSE, 0.5), sw=3)
    d.rect(96, 18, 448, 14, WHITE, rx=7, stroke="none", opacity=0.35)
    return d


def close_button():
    d = _doc(110, 110)
    d.circle(55, 60, 48, dark(CORAL), stroke="none")
    d.circle(55, 54, 48, d.linear([(0, light(CORAL, 0.25)), (1, CORAL)]), stroke=dark(CORAL))
    d.ellipse(55, 30, 28, 12, WHITE, stroke="none", opacity=0.35)
    icon_cross(d, 55, 54, 1.1, WHITE, outline=dark(CORAL))
    return d


def _button(color, w=320, h=120):
    d = _doc(w, h)
    d.rect(4, 14, w - 8, h - 18, dark(color, 0.25), rx=40, stroke="none")
    d.rect(4, 4, w - 8, h - 18, d.linear([(0, light(color, 0.3)), (1, color)]), rx=40, stroke=dark(color))
    d.rect(22, 12, w - 44, (h - 18) * 0.34, WHITE, rx=18, stroke="none", opacity=0.35)
    return d


def button_green():
    return _button(GREEN)


def button_orange():
    return _button(ORANGE)


def button_grey():
    return _button(GREY)


def _pin(color, icon, on):
    d = _doc(130, 150)
    base = color if on else GREY
    d.ellipse(65, 144, 22, 5, INK, stroke="none", opacity=0.18)
    d.path("M40 104 L65 142 L90 104 Z", d.soft(base), stroke=dark(base))
    d.circle(65, 64, 58, d.linear([(0, light(base, 0.25)), (1, base)]), stroke=dark(base))
    d.circle(65, 64, 45, CREAM if on else "#EDE8E2", stroke=dark(base), sw=3)
    icon(d, 67, 62, 0.9, None if on else GREY_DARK)
    d.ellipse(50, 22, 22, 8, WHITE, stroke="none", opacity=0.4)
    return d


def clean_button_on():
    return _pin(BLUE, icon_broom, True)


def clean_button_off():
    return _pin(BLUE, icon_broom, False)


def repair_button_on():
    return _pin(ORANGE, icon_hammer, True)


def repair_button_off():
    return _pin(ORANGE, icon_hammer, False)


def coin_counter():
    d = _doc(340, 100)
    d.rect(6, 14, 328, 80, INK, rx=40, stroke="none", opacity=0.15)
    d.rect(6, 8, 328, 80, d.linear([(0, "#FFFBF1"), (1, CREAM_DEEP)]), rx=40, stroke="#B98E68")
    d.rect(40, 14, 260, 14, WHITE, rx=7, stroke="none", opacity=0.5)
    d.circle(48, 48, 40, d.linear([(0, light(YELLOW, 0.3)), (1, GOLD)]), stroke=dark(GOLD))
    d.circle(48, 48, 28, "none", stroke=mix(GOLD, ORANGE, 0.4), sw=4)
    return d


def level_badge():
    d = _doc(140, 140)
    icon_star(d, 70, 76, 64, dark(GOLD, 0.3), None, 0, inner=0.62)
    icon_star(d, 70, 70, 64, d.linear([(0, light(YELLOW, 0.3)), (1, GOLD)]), dark(GOLD), 5, inner=0.62)
    d.circle(70, 74, 30, light(YELLOW, 0.55), stroke=mix(GOLD, ORANGE, 0.4), sw=3)
    d.ellipse(52, 40, 12, 6, WHITE, stroke="none", opacity=0.5)
    return d


def level_gauge_frame():
    # The fill picture (308 x 44) goes exactly over the track at (6, 6).
    d = _doc(320, 56)
    d.rect(2, 2, 316, 52, CREAM, rx=26, stroke="#B98E68", sw=4)
    d.rect(6, 6, 308, 44, mix(WOOD_DARK, INK, 0.4), rx=22, stroke="none", opacity=0.55)
    return d


def level_gauge_fill():
    d = _doc(308, 44)
    d.rect(0, 0, 308, 44, d.linear([(0, light(GREEN, 0.35)), (1, GREEN)]), rx=22, stroke="none")
    d.rect(12, 6, 284, 10, WHITE, rx=5, stroke="none", opacity=0.4)
    return d


def notice_dot():
    d = _doc(44, 44, sw=3)
    d.circle(22, 22, 19, d.linear([(0, light(RED, 0.25)), (1, RED)]), stroke=WHITE, sw=4)
    d.ellipse(17, 14, 7, 4, WHITE, stroke="none", opacity=0.55)
    return d


def quest_complete_banner():
    d = _doc(640, 150)
    tail = mix(GREEN, LEAF, 0.4)
    d.poly([(4, 50), (80, 50), (80, 128), (4, 128), (30, 89)], d.soft(tail), stroke=dark(tail))
    d.poly([(636, 50), (560, 50), (560, 128), (636, 128), (610, 89)], d.soft(tail), stroke=dark(tail))
    d.rect(56, 24, 528, 96, d.linear([(0, light(MINT, 0.3)), (1, GREEN)]), rx=30, stroke=dark(GREEN))
    d.rect(76, 32, 488, 18, WHITE, rx=9, stroke="none", opacity=0.35)
    d.circle(112, 72, 58, d.linear([(0, light(YELLOW, 0.3)), (1, GOLD)]), stroke=dark(GOLD))
    icon_star(d, 112, 72, 40, light(YELLOW, 0.5), mix(GOLD, ORANGE, 0.5), 3, inner=0.55)
    icon_check(d, 114, 74, 0.9, GREEN, outline=WHITE)
    for x, y, r in ((540, 40, 9), (520, 106, 6), (200, 24, 7)):
        icon_star(d, x, y, r, WHITE, YELLOW, 2, inner=0.45, points=4)
    return d


def _toggle(on):
    d = _doc(150, 80)
    track = GREEN if on else GREY
    d.rect(4, 10, 142, 64, dark(track, 0.2), rx=32, stroke="none", opacity=0.5)
    d.rect(4, 6, 142, 64, d.linear([(0, mix(track, "#000000", 0.06)), (1, light(track, 0.2))]), rx=32, stroke=dark(track))
    cx = 110 if on else 40
    d.circle(cx, 40, 30, INK, stroke="none", opacity=0.15)
    d.circle(cx, 37, 29, d.linear([(0, WHITE), (1, CREAM_DEEP)]), stroke=dark(track))
    d.ellipse(cx - 6, 26, 12, 6, WHITE, stroke="none", opacity=0.8)
    return d


def toggle_on():
    return _toggle(True)


def toggle_off():
    return _toggle(False)


def _checkbox(on):
    d = _doc(72, 72)
    d.rect(6, 10, 60, 58, INK, rx=16, stroke="none", opacity=0.15)
    d.rect(6, 6, 60, 58, d.linear([(0, WHITE), (1, CREAM)]), rx=16, stroke="#B98E68")
    if on:
        icon_check(d, 38, 34, 0.95, GREEN, outline=dark(GREEN, 0.2))
    return d


def checkbox_on():
    return _checkbox(True)


def checkbox_off():
    return _checkbox(False)


def _round_button(color, icon, size=150):
    d = _doc(size, size)
    c = size / 2
    r = size / 2 - 8
    d.circle(c, c + 6, r, dark(color, 0.25), stroke="none")
    d.circle(c, c, r, d.linear([(0, light(color, 0.3)), (1, color)]), stroke=dark(color))
    d.circle(c, c, r - 12, d.linear([(0, "#FFFBF1"), (1, CREAM_DEEP)]), stroke=dark(color), sw=3)
    d.ellipse(c - r * 0.3, c - r * 0.72, r * 0.34, r * 0.12, WHITE, stroke="none", opacity=0.5)
    icon(d, c, c, size / 150.0)
    return d


def _quest_icon(d, c, _c2, s):
    d.rect(c - 30 * s, c - 34 * s, 60 * s, 72 * s, d.soft(PAPER), rx=8 * s, stroke=dark(CREAM_DEEP), sw=3)
    d.rect(c - 14 * s, c - 42 * s, 28 * s, 14 * s, d.soft(WOOD), rx=5 * s, stroke=dark(WOOD), sw=3)
    for k in range(3):
        y = c - 14 * s + k * 18 * s
        d.line(c - 2 * s, y, c + 20 * s, y, GREY, sw=5 * s)
        d.circle(c - 16 * s, y, 5 * s, GREEN if k < 2 else GREY, stroke="none")


def _craft_icon(d, c, _c2, s):
    d.rect(c - 36 * s, c + 12 * s, 72 * s, 18 * s, d.soft(WOOD_LIGHT), rx=5 * s, stroke=dark(WOOD), sw=3)
    icon_hammer(d, c + 4 * s, c - 6 * s, 0.85 * s)


def _store_icon(d, c, _c2, s):
    d.rect(c - 34 * s, c - 8 * s, 68 * s, 44 * s, d.soft(CREAM), rx=6 * s, stroke=dark(WOOD), sw=3)
    d.rect(c - 12 * s, c + 10 * s, 24 * s, 26 * s, d.soft(WOOD), rx=4 * s, stroke=dark(WOOD), sw=3)
    for k in range(4):
        color = CORAL if k % 2 == 0 else WHITE
        x = c - 40 * s + k * 20 * s
        d.path("M%s %s L%s %s L%s %s Q%s %s %s %s Z" % (
            x, c - 32 * s, x + 20 * s, c - 32 * s, x + 20 * s, c - 10 * s, x + 10 * s, c + 2 * s, x, c - 10 * s),
            color, stroke=dark(CORAL), sw=3)


def _bag_icon(d, c, _c2, s):
    d.path("M%s %s Q%s %s %s %s Q%s %s %s %s" % (c - 16 * s, c - 18 * s, c - 16 * s, c - 42 * s, c, c - 42 * s,
                                                 c + 16 * s, c - 42 * s, c + 16 * s, c - 18 * s), "none", stroke=dark(WOOD), sw=6 * s)
    d.rect(c - 34 * s, c - 22 * s, 68 * s, 60 * s, d.soft(WOOD_LIGHT), rx=16 * s, stroke=dark(WOOD), sw=3)
    d.path("M%s %s L%s %s L%s %s Q%s %s %s %s Z" % (c - 34 * s, c - 10 * s, c + 34 * s, c - 10 * s, c + 34 * s, c + 4 * s,
                                                    c, c + 16 * s, c - 34 * s, c + 4 * s), d.soft(WOOD), stroke=dark(WOOD), sw=3)
    d.circle(c, c + 8 * s, 6 * s, GOLD, sw=2)
    d.ellipse(c, c + 28 * s, 8 * s, 5 * s, ROSE, stroke="none")


def _edit_icon(d, c, _c2, s):
    d.rect(c - 36 * s, c - 4 * s, 60 * s, 26 * s, d.soft(MINT), rx=10 * s, stroke=dark(MINT), sw=3)
    d.rect(c - 40 * s, c + 6 * s, 16 * s, 26 * s, d.soft(MINT), rx=7 * s, stroke=dark(MINT), sw=3)
    d.rect(c + 12 * s, c + 6 * s, 16 * s, 26 * s, d.soft(MINT), rx=7 * s, stroke=dark(MINT), sw=3)
    d.rect(c - 28 * s, c + 14 * s, 44 * s, 16 * s, d.soft(light(MINT, 0.2)), rx=6 * s, stroke=dark(MINT), sw=3)
    d.group("rotate(40 %s %s)" % (round(c + 20 * s, 1), round(c - 22 * s, 1)), lambda: (
        d.rect(c + 12 * s, c - 50 * s, 16 * s, 46 * s, d.soft(YELLOW), rx=4 * s, stroke=dark(YELLOW), sw=3),
        d.poly([(c + 12 * s, c - 4 * s), (c + 28 * s, c - 4 * s), (c + 20 * s, c + 10 * s)], PEACH, stroke=dark(YELLOW), sw=3),
        d.rect(c + 12 * s, c - 56 * s, 16 * s, 10 * s, PINK, rx=3 * s, stroke=dark(PINK), sw=3),
    ))


def _settings_icon(d, c, _c2, s):
    icon_gear(d, c, c, 38 * s, LAVENDER)


def menu_quest():
    return _round_button(ROSE, _quest_icon)


def menu_craft():
    return _round_button(ORANGE, _craft_icon)


def menu_store():
    return _round_button(CORAL, _store_icon)


def menu_inventory():
    return _round_button(WOOD, _bag_icon)


def menu_edit():
    return _round_button(GREEN, _edit_icon)


def menu_settings():
    return _round_button(LILAC, _settings_icon)


def _mirror_icon(d, c, _c2, s):
    d.line(c, c - 40 * s, c, c + 40 * s, GREY_DARK, sw=4 * s)
    d.poly([(c - 8 * s, c - 26 * s), (c - 8 * s, c + 26 * s), (c - 40 * s, c + 26 * s)], d.soft(SKY), stroke=dark(BLUE), sw=3)
    d.poly([(c + 8 * s, c - 26 * s), (c + 8 * s, c + 26 * s), (c + 40 * s, c + 26 * s)], d.soft(PINK), stroke=dark(PINK), sw=3)
    d.stroke_path("M%s %s Q%s %s %s %s" % (c - 26 * s, c - 34 * s, c, c - 52 * s, c + 26 * s, c - 34 * s), dark(BLUE), sw=5 * s)
    d.poly([(c + 30 * s, c - 42 * s), (c + 32 * s, c - 26 * s), (c + 18 * s, c - 32 * s)], dark(BLUE), stroke=dark(BLUE), sw=2)


def _store_box_icon(d, c, _c2, s):
    d.rect(c - 32 * s, c - 2 * s, 64 * s, 40 * s, d.soft(WOOD_LIGHT), rx=6 * s, stroke=dark(WOOD), sw=3)
    d.line(c - 32 * s, c + 10 * s, c + 32 * s, c + 10 * s, dark(WOOD), sw=3)
    d.rect(c - 8 * s, c - 44 * s, 16 * s, 28 * s, d.soft(BLUE), rx=4 * s, stroke=dark(BLUE), sw=3)
    d.poly([(c - 20 * s, c - 18 * s), (c + 20 * s, c - 18 * s), (c, c + 4 * s)], d.soft(BLUE), stroke=dark(BLUE), sw=3)


def _place_icon(d, c, _c2, s):
    icon_check(d, c, c + 2 * s, 1.4 * s, WHITE, outline=dark(GREEN))


def _cancel_icon(d, c, _c2, s):
    d.stroke_path("M%s %s Q%s %s %s %s Q%s %s %s %s" % (
        c - 24 * s, c - 12 * s, c + 30 * s, c - 26 * s, c + 28 * s, c + 8 * s, c + 24 * s, c + 32 * s, c - 10 * s, c + 28 * s),
        dark(CORAL), sw=16 * s)
    d.stroke_path("M%s %s Q%s %s %s %s Q%s %s %s %s" % (
        c - 24 * s, c - 12 * s, c + 30 * s, c - 26 * s, c + 28 * s, c + 8 * s, c + 24 * s, c + 32 * s, c - 10 * s, c + 28 * s),
        WHITE, sw=9 * s)
    d.poly([(c - 36 * s, c - 12 * s), (c - 14 * s, c - 30 * s), (c - 12 * s, c + 4 * s)], WHITE, stroke=dark(CORAL), sw=4)


def _filled_round(color, icon, size=140):
    d = _doc(size, size)
    c = size / 2
    r = size / 2 - 8
    d.circle(c, c + 6, r, dark(color, 0.25), stroke="none")
    d.circle(c, c, r, d.linear([(0, light(color, 0.3)), (1, color)]), stroke=dark(color))
    d.ellipse(c - r * 0.3, c - r * 0.7, r * 0.36, r * 0.13, WHITE, stroke="none", opacity=0.45)
    icon(d, c, c, size / 150.0)
    return d


def mirror_button():
    return _round_button(BLUE, _mirror_icon, 140)


def store_button():
    return _round_button(WOOD, _store_box_icon, 140)


def place_button():
    return _filled_round(GREEN, _place_icon)


def cancel_button():
    return _filled_round(CORAL, _cancel_icon)


def hand_pointer():
    """A hand pointing up with its index finger, the tip at the top left."""
    d = _doc(120, 150)
    skin = "#FFE3CC"
    out = dark(skin, 0.5)
    d.rect(40, 118, 58, 28, d.soft(SKY), rx=8, stroke=dark(BLUE))
    d.rect(36, 6, 24, 90, d.soft(skin, 0.1, 0.03), rx=12, stroke=out)
    # the curled fingers, then the palm over their lower half
    for x in (66, 80, 94):
        d.rect(x - 7, 54, 15, 34, d.soft(skin, 0.1, 0.03), rx=7.5, stroke=out)
    d.path("M32 74 Q32 62 44 62 L104 64 L104 100 Q104 124 80 124 L58 124 Q32 124 32 100 Z", d.soft(skin, 0.1, 0.03), stroke=out)
    for x in (66, 80, 94):
        d.rect(x - 6, 60, 13, 12, skin, rx=6, stroke="none")
    d.rect(37.5, 40, 21, 36, skin, rx=10, stroke="none")
    d.stroke_path("M60 70 L60 62", out, sw=3)
    # the thumb folded across the palm
    d.path("M34 84 Q46 78 60 84 Q66 90 58 96 Q46 98 36 94 Z", d.soft(skin, 0.05, 0.05), stroke=out, sw=3)
    d.ellipse(48, 18, 6, 5, WHITE, stroke="none", opacity=0.6)
    d.ellipse(80, 108, 8, 5, PINK, stroke="none", opacity=0.6)
    return d


def _bubble(w, h, body_h, tail, color=PAPER):
    d = _doc(w, h)
    out = "#B98E68"
    d.rect(8, 14, w - 16, body_h, INK, rx=min(60, body_h / 2.4), stroke="none", opacity=0.12)
    d.poly(tail, color, stroke=out)
    d.rect(8, 8, w - 16, body_h, d.linear([(0, WHITE), (1, color)]), rx=min(60, body_h / 2.4), stroke=out)
    (x1, y1), (_, _), (x3, y3) = tail
    d.poly([(x1 + 4, y1 - 8), (x3 - 4, y3 - 8), (tail[1][0], tail[1][1] - 10)], color, stroke="none")
    return d


def speech_bubble():
    d = _bubble(440, 220, 160, [(90, 164), (64, 212), (150, 164)])
    d.rect(40, 20, 220, 12, WHITE, rx=6, stroke="none", opacity=0.7)
    return d


def lock_notice():
    d = _bubble(380, 200, 144, [(160, 148), (190, 194), (220, 148)])
    d.circle(76, 80, 48, light(YELLOW, 0.4), stroke="none")
    d.path("M58 76 L58 62 A18 18 0 0 1 94 62 L94 76", "none", stroke=dark(GREY), sw=11)
    d.path("M58 76 L58 62 A18 18 0 0 1 94 62 L94 76", "none", stroke=light(GREY, 0.3), sw=6)
    d.rect(48, 72, 56, 44, d.linear([(0, light(GOLD, 0.3)), (1, GOLD)]), rx=10, stroke=dark(GOLD), sw=3)
    d.circle(76, 90, 6, dark(GOLD), stroke="none")
    d.rect(73, 92, 6, 12, dark(GOLD), rx=3, stroke="none")
    return d


# ---- title, ending and backdrops ----------------------------------------------

def title_logo():
    d = _doc(900, 520, sw=6)
    roof = ROSE
    # cat ears on the roof
    for sgn in (-1, 1):
        x0 = 450 + sgn * 110
        d.poly([(x0 - sgn * 70, 120), (x0 + sgn * 40, 14), (x0 + sgn * 70, 150)], d.soft(roof), stroke=dark(roof))
        d.poly([(x0 - sgn * 34, 118), (x0 + sgn * 34, 54), (x0 + sgn * 48, 136)], light(PINK, 0.2), stroke="none")
    # chimney
    d.rect(636, 70, 56, 110, d.soft(light(TERRACOTTA, 0.2)), rx=8, stroke=dark(TERRACOTTA))
    d.rect(626, 60, 76, 24, d.soft(TERRACOTTA), rx=8, stroke=dark(TERRACOTTA))
    for cx, cy, r in ((676, 40, 14), (700, 16, 10)):
        d.circle(cx, cy, r, WHITE, stroke=GREY, sw=3, opacity=0.85)
    # the roof itself
    d.path("M60 300 Q40 300 60 280 L410 62 Q450 38 490 62 L840 280 Q860 300 840 300 Z",
           d.linear([(0, light(roof, 0.2)), (1, mix(roof, CORAL, 0.4))]), stroke=dark(roof))
    for k, y in enumerate((150, 200, 250)):
        half = (y - 50) * 1.6
        dpath = "M%s %s" % (450 - half, y)
        n = 3 + k * 2
        step = 2 * half / n
        for i in range(n):
            x = 450 - half + i * step
            dpath += " Q%s %s %s %s" % (round(x + step / 2, 1), y + 22, round(x + step, 1), y)
        d.stroke_path(dpath, light(roof, 0.45), sw=5)
    d.circle(450, 118, 22, d.soft(YELLOW), stroke=dark(YELLOW))
    d.line(450, 96, 450, 140, dark(YELLOW), sw=3)
    d.line(428, 118, 472, 118, dark(YELLOW), sw=3)
    # the plaque on which the game writes the title
    d.rect(150, 298, 600, 196, INK, rx=54, stroke="none", opacity=0.15)
    d.rect(150, 286, 600, 196, d.linear([(0, "#FFFBF1"), (1, CREAM_DEEP)]), rx=54, stroke="#B98E68")
    d.rect(174, 306, 552, 156, "none", rx=40, stroke="#EED8B6", sw=4)
    for sgn in (-1, 1):
        for k in (-1, 0, 1):
            x_in = 450 + sgn * 318
            d.line(x_in, 384 + k * 22, x_in + sgn * 70, 372 + k * 34, INK, sw=5)
    for x, y, r in ((108, 446, 24), (800, 436, 20)):
        d.ellipse(x, y + 6, r * 0.8, r * 0.66, light(ROSE, 0.2), stroke="none")
        for dx, dy in ((-0.8, -0.5), (-0.3, -0.95), (0.3, -0.95), (0.8, -0.5)):
            d.circle(x + dx * r, y + dy * r, r * 0.28, light(ROSE, 0.2), stroke="none")
    return d


def _cloud(d, x, y, s, opacity=0.9):
    for dx, dy, r in ((0, 0, 50), (55, -22, 62), (118, 0, 48), (60, 18, 44)):
        d.circle(x + dx * s, y + dy * s, r * s, WHITE, stroke="none", opacity=opacity)


def _hills(d, w, h, y, amp, color, phase):
    dpath = "M0 %s" % h
    steps = 12
    for i in range(steps + 1):
        x = w * i / steps
        yy = y + amp * math.sin(i * 0.9 + phase)
        dpath += " L%s %s" % (round(x, 1), round(yy, 1))
    dpath += " L%s %s Z" % (w, h)
    d.path(dpath, color, stroke="none")


def _smooth_hills(d, w, h, y, amp, color, phase, stroke=None):
    pts = [(w * i / 8, y + amp * math.sin(i * 1.3 + phase)) for i in range(9)]
    dpath = "M-20 %s L-20 %s" % (h + 20, round(pts[0][1], 1))
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        mx = (x0 + x1) / 2
        dpath += " C%s %s %s %s %s %s" % (round(mx, 1), round(y0, 1), round(mx, 1), round(y1, 1), round(x1, 1), round(y1, 1))
    dpath += " L%s %s L%s %s Z" % (w + 20, round(pts[-1][1], 1), w + 20, h + 20)
    d.path(dpath, color, stroke=stroke or "none", sw=4)


def title_background():
    w, h = 2337, 1080
    d = _doc(w, h)
    d.rect(0, 0, w, h, d.linear([(0, "#BFE2F2"), (0.55, "#FDE8D4"), (1, "#FFF2E0")]), stroke="none")
    d.circle(1880, 230, 260, d.radial([(0, "#FFF6C8", 0.9), (1, "#FFF6C8", 0)]), stroke="none")
    d.circle(1880, 230, 90, "#FFF1B8", stroke="none")
    for x, y, s in ((180, 170, 1.2), (760, 110, 0.9), (1320, 210, 1.1), (2080, 420, 0.8), (460, 380, 0.7)):
        _cloud(d, x, y, s)
    _smooth_hills(d, w, h, 700, 50, "#CDE7C4", 0.5)
    _smooth_hills(d, w, h, 800, 40, "#B2DBA8", 2.0)
    _smooth_hills(d, w, h, 910, 30, "#9BCF95", 4.1)
    rnd = random.Random(7)
    for _ in range(60):
        x = rnd.uniform(0, w)
        y = rnd.uniform(930, 1070)
        color = rnd.choice([PINK, YELLOW, WHITE, LAVENDER])
        d.circle(x, y, rnd.uniform(5, 9), color, stroke="none", opacity=0.9)
    for x, s in ((240, 1.0), (2100, 1.2), (1960, 0.8)):
        d.rect(x - 10 * s, 760 - 60 * s, 20 * s, 90 * s, WOOD, rx=6, stroke="none")
        d.circle(x, 680 - 60 * s, 70 * s, "#8CC78D", stroke="none")
        d.circle(x - 40 * s, 720 - 60 * s, 50 * s, "#7DBD82", stroke="none")
        d.circle(x + 42 * s, 716 - 60 * s, 52 * s, "#7DBD82", stroke="none")
    return d


def _house_silhouette(d, x, y, s, wall, roof, windows_lit):
    d.rect(x, y, 420 * s, 300 * s, wall, rx=10 * s, stroke=dark(wall), sw=5)
    for sgn in (-1, 1):
        ex = x + 210 * s + sgn * 80 * s
        d.poly([(ex - sgn * 50 * s, y - 110 * s), (ex + sgn * 30 * s, y - 210 * s), (ex + sgn * 54 * s, y - 70 * s)],
               roof, stroke=dark(roof), sw=5)
        d.poly([(ex - sgn * 24 * s, y - 110 * s), (ex + sgn * 24 * s, y - 170 * s), (ex + sgn * 36 * s, y - 96 * s)],
               light(PINK, 0.2), stroke="none")
    d.path("M%s %s L%s %s L%s %s Z" % (x - 40 * s, y + 10 * s, x + 210 * s, y - 190 * s, x + 460 * s, y + 10 * s),
           roof, stroke=dark(roof), sw=5)
    for wx in (60, 290):
        d.rect(x + wx * s, y + 70 * s, 80 * s, 80 * s, windows_lit, rx=10 * s, stroke=dark(wall), sw=5)
        d.line(x + (wx + 40) * s, y + 70 * s, x + (wx + 40) * s, y + 150 * s, dark(wall), sw=4)
        d.line(x + wx * s, y + 110 * s, x + (wx + 80) * s, y + 110 * s, dark(wall), sw=4)
    d.rect(x + 170 * s, y + 150 * s, 80 * s, 150 * s, d.soft(WOOD), rx=30 * s, stroke=dark(WOOD), sw=5)
    d.circle(x + 230 * s, y + 230 * s, 6 * s, GOLD, stroke="none")


def ending_background():
    w, h = 2337, 1080
    d = _doc(w, h)
    d.rect(0, 0, w, h, d.linear([(0, "#6E6FA8"), (0.5, "#C59AC0"), (1, "#F9C59B")]), stroke="none")
    rnd = random.Random(11)
    for _ in range(70):
        x = rnd.uniform(0, w)
        y = rnd.uniform(0, 520)
        r = rnd.uniform(2, 5)
        d.circle(x, y, r, "#FFF6D8", stroke="none", opacity=rnd.uniform(0.5, 1))
    d.circle(1900, 200, 200, d.radial([(0, "#FFF3C4", 0.6), (1, "#FFF3C4", 0)]), stroke="none")
    d.circle(1900, 200, 76, "#FFF3C4", stroke="none")
    for x, y, r in ((1876, 180, 14), (1928, 222, 10), (1906, 170, 7)):
        d.circle(x, y, r, "#F1E2AE", stroke="none")
    _smooth_hills(d, w, h, 760, 40, "#9D86B8", 1.0)
    _smooth_hills(d, w, h, 860, 30, "#86A88E", 3.0)
    glow = d.radial([(0, "#FFE6A0", 0.75), (1, "#FFE6A0", 0)])
    d.circle(1168, 690, 380, glow, stroke="none")
    _house_silhouette(d, 958, 560, 1.0, "#F6E2C8", ROSE, "#FFE28A")
    # the cat on the roof ridge
    d.ellipse(1168, 360, 34, 26, SOOT, stroke="none")
    d.circle(1168, 328, 22, SOOT, stroke="none")
    d.poly([(1150, 318), (1154, 294), (1166, 312)], SOOT, stroke="none")
    d.poly([(1186, 318), (1182, 294), (1170, 312)], SOOT, stroke="none")
    d.stroke_path("M1200 372 Q1240 360 1232 326", SOOT, sw=9)
    for _ in range(24):
        x = rnd.uniform(200, w - 200)
        y = rnd.uniform(780, 1040)
        d.circle(x, y, rnd.uniform(4, 7), "#FFF3A6", stroke="none", opacity=0.85)
    return d


# ---- extras ------------------------------------------------------------------

def item_cell():
    d = _doc(160, 160)
    d.rect(6, 10, 148, 146, INK, rx=26, stroke="none", opacity=0.12)
    d.rect(6, 6, 148, 146, d.linear([(0, WHITE), (1, CREAM)]), rx=26, stroke="#C9A27E")
    d.rect(18, 16, 124, 12, WHITE, rx=6, stroke="none", opacity=0.6)
    return d


def _tab(on):
    d = _doc(240, 90)
    color = ORANGE if on else CREAM_DEEP
    d.path("M4 88 L4 30 Q4 6 28 6 L212 6 Q236 6 236 30 L236 88 Z", d.linear([(0, light(color, 0.25)), (1, color)]),
           stroke="#B98E68" if not on else dark(color))
    d.rect(24, 14, 192, 12, WHITE, rx=6, stroke="none", opacity=0.4)
    return d


def tab_on():
    return _tab(True)


def tab_off():
    return _tab(False)


def dialogue_box():
    d = _doc(1800, 330)
    d.rect(10, 20, 1780, 300, INK, rx=60, stroke="none", opacity=0.15)
    d.rect(10, 10, 1780, 300, d.linear([(0, "#FFFBF1"), (1, "#FBECD3")]), rx=60, stroke="#C9A27E", sw=6)
    d.rect(34, 34, 1732, 252, "none", rx=44, stroke="#EED8B6", sw=4)
    for x in (1700, 1730):
        d.circle(x, 270, 8, "#EED8B6", stroke="none")
    return d


def hold_gauge_frame():
    d = _doc(120, 120)
    d.circle(60, 60, 52, CREAM, stroke="#B98E68", sw=5)
    d.circle(60, 60, 40, "none", stroke=mix(WOOD_DARK, INK, 0.4), sw=14, opacity=0.35)
    icon_hammer(d, 62, 58, 0.5)
    return d


def hold_gauge_fill():
    d = _doc(120, 120)
    d.circle(60, 60, 40, "none", stroke=GREEN, sw=14)
    d.circle(60, 60, 45, "none", stroke=WHITE, sw=3, opacity=0.45)
    return d


def item_gauge_frame():
    d = _doc(200, 40)
    d.rect(2, 2, 196, 36, CREAM, rx=18, stroke="#B98E68", sw=4)
    d.rect(5, 5, 190, 30, mix(WOOD_DARK, INK, 0.4), rx=15, stroke="none", opacity=0.5)
    return d


def item_gauge_fill():
    d = _doc(190, 30)
    d.rect(0, 0, 190, 30, d.linear([(0, light(YELLOW, 0.3)), (1, GOLD)]), rx=15, stroke="none")
    d.rect(10, 4, 170, 7, WHITE, rx=3.5, stroke="none", opacity=0.45)
    return d


def random_ingredient():
    d = _doc(150, 150)
    d.ellipse(75, 136, 52, 8, INK, stroke="none", opacity=0.15)
    d.rect(22, 56, 106, 78, d.soft(LAVENDER), rx=12, stroke=dark(LAVENDER))
    d.rect(14, 40, 122, 28, d.soft(LILAC), rx=10, stroke=dark(LILAC))
    d.rect(66, 40, 18, 94, d.soft(PINK), stroke=dark(PINK), sw=3)
    d.path("M75 40 Q52 8 40 26 Q36 40 75 40 Q98 8 110 26 Q114 40 75 40 Z", d.soft(PINK), stroke=dark(PINK), sw=3)
    # a question mark drawn as a stroke
    d.stroke_path("M98 84 Q98 70 110 70 Q122 70 122 82 Q122 92 110 96 L110 104", WHITE, sw=7)
    d.circle(110, 118, 4.5, WHITE, stroke="none")
    return d


def prologue_background():
    """The old house as the girl first finds it: faded, boarded up, overgrown."""
    w, h = 2337, 1080
    d = _doc(w, h)
    d.rect(0, 0, w, h, d.linear([(0, "#C9D6DC"), (0.6, "#EDE3D6"), (1, "#F2E9DC")]), stroke="none")
    for x, y, s in ((220, 180, 1.1), (900, 120, 0.8), (1560, 200, 1.0), (2040, 110, 0.7)):
        _cloud(d, x, y, s, opacity=0.75)
    _smooth_hills(d, w, h, 760, 40, "#C5CFB4", 0.8)
    _smooth_hills(d, w, h, 880, 30, "#AFBF9C", 2.6)
    _house_silhouette(d, 958, 560, 1.0, "#D8CCBD", "#B89C98", "#7E7A7E")
    # boards nailed over the windows, a crooked door sign and tall grass
    for wx in (1018, 1248):
        for k, (dy, tilt) in enumerate(((92, -12), (124, 10))):
            d.group("rotate(%s %s %s)" % (tilt, wx + 40, 560 + dy), lambda wx=wx, dy=dy: d.rect(
                wx - 12, 560 + dy - 9, 104, 18, d.soft(WOOD), rx=4, stroke=dark(WOOD), sw=4))
    d.group("rotate(-8 1168 690)", lambda: d.rect(1128, 676, 80, 30, d.soft(CREAM_DEEP), rx=5, stroke=dark(WOOD), sw=4))
    d.stroke_path("M1000 600 l14 22 l-8 16 l16 26", "#8C7B6E", sw=4)
    d.stroke_path("M1340 770 l-12 18 l8 14", "#8C7B6E", sw=4)
    rnd = random.Random(5)
    for _ in range(90):
        x = rnd.uniform(0, w)
        base = rnd.uniform(880, 1080)
        tall = rnd.uniform(30, 80)
        lean = rnd.uniform(-16, 16)
        d.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            round(x - 6), round(base), round(x + lean * 0.5), round(base - tall * 0.6), round(x + lean), round(base - tall),
            round(x + lean * 0.5 + 4), round(base - tall * 0.6), round(x + 6), round(base)),
            rnd.choice(["#8FA77F", "#9DB38A", "#7F9A72"]), stroke="none")
    return d


def list_row():
    d = _doc(1000, 170)
    d.rect(6, 12, 988, 152, INK, rx=34, stroke="none", opacity=0.1)
    d.rect(6, 6, 988, 152, d.linear([(0, WHITE), (1, CREAM)]), rx=34, stroke="#D5B48E")
    d.rect(28, 14, 944, 12, WHITE, rx=6, stroke="none", opacity=0.6)
    return d


def loading_paw():
    d = _doc(120, 120)
    for k in range(8):
        a = k * math.pi / 4
        d.circle(60 + 42 * math.cos(a), 60 + 42 * math.sin(a), 9, ROSE, stroke=dark(ROSE), sw=3, opacity=0.3 + 0.7 * k / 7)
    d.ellipse(60, 66, 15, 12, d.soft(ROSE), stroke=dark(ROSE), sw=3)
    for dx, dy in ((-15, -6), (-6, -17), (6, -17), (15, -6)):
        d.circle(60 + dx, 60 + dy, 5.5, d.soft(ROSE), stroke=dark(ROSE), sw=2.5)
    return d


def sunburst():
    d = _doc(600, 600)
    glow = d.radial([(0, YELLOW, 0.7), (0.6, YELLOW, 0.25), (1, YELLOW, 0)])
    rays = 14
    for k in range(rays):
        a0 = k * 2 * math.pi / rays
        a1 = a0 + math.pi / rays
        d.poly([(300, 300), (300 + 300 * math.cos(a0), 300 + 300 * math.sin(a0)),
                (300 + 300 * math.cos(a1), 300 + 300 * math.sin(a1))], light(YELLOW, 0.4), stroke="none", opacity=0.45)
    d.circle(300, 300, 300, glow, stroke="none")
    return d
