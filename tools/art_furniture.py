"""Furniture of the two rooms and the workbenches, seen from the front and a
little from above. Pictures are drawn at 200 px per world unit; the bottom
edge of each picture is where the piece stands."""

import math

import art_ui
from artkit import Doc, dark, light, mix
from art_palette import *

P = 200  # pixels per world unit


def _doc(w_units, h_units):
    return Doc(w_units * P, h_units * P, stroke_width=3)


def _top_slab(d, x, y, w, h, color, inset=6):
    """The top surface of a table-like piece: a lighter trapezoid."""
    d.poly([(x + inset, y), (x + w - inset, y), (x + w, y + h), (x, y + h)], d.soft(light(color, 0.25), 0.1, 0.0), stroke=dark(color))


def _knob(d, cx, cy, r=4.5, color=GOLD):
    d.circle(cx, cy, r, color)


def _drawer(d, x, y, w, h, color):
    d.rect(x, y, w, h, d.soft(color, 0.12, 0.04), rx=5, stroke=dark(color))
    _knob(d, x + w / 2, y + h / 2)


def chair():
    d = _doc(0.5, 0.8)
    d.shadow(50, 152, 40, 7)
    d.rect(20, 120, 9, 36, WOOD_DARK, rx=4)
    d.rect(71, 120, 9, 36, WOOD_DARK, rx=4)
    d.rect(18, 10, 64, 84, d.soft(WOOD), rx=18, stroke=dark(WOOD))
    d.rect(28, 22, 44, 58, d.soft(PINK, 0.2, 0.02), rx=12, stroke=dark(PINK))
    d.circle(50, 51, 7, light(PINK, 0.4), stroke=dark(PINK), sw=2)
    d.poly([(22, 92), (78, 92), (88, 110), (12, 110)], d.soft(light(WOOD, 0.2)), stroke=dark(WOOD))
    d.rect(12, 108, 76, 14, d.soft(WOOD, 0.05, 0.1), rx=5, stroke=dark(WOOD))
    d.ellipse(50, 100, 30, 7, light(PINK, 0.15), stroke=dark(PINK), sw=2)
    return d


def desk():
    d = _doc(1.0, 0.85)
    d.shadow(100, 162, 92, 8)
    d.rect(14, 92, 12, 70, WOOD_DARK, rx=4)
    d.rect(116, 92, 72, 64, d.soft(WOOD), rx=6, stroke=dark(WOOD))
    _drawer(d, 124, 98, 56, 24, WOOD_LIGHT)
    _drawer(d, 124, 127, 56, 24, WOOD_LIGHT)
    d.rect(120, 154, 10, 10, WOOD_DARK, rx=3)
    d.rect(174, 154, 10, 10, WOOD_DARK, rx=3)
    _top_slab(d, 4, 66, 192, 14, WOOD, inset=8)
    d.rect(4, 79, 192, 14, d.soft(WOOD, 0.05, 0.12), rx=5, stroke=dark(WOOD))
    # a few books and a pencil cup on the desk
    d.rect(26, 40, 40, 10, BLUE, rx=3)
    d.rect(22, 50, 48, 11, ROSE, rx=3)
    d.rect(30, 31, 32, 9, MINT, rx=3)
    d.line(150, 28, 146, 58, ORANGE, sw=5)
    d.line(160, 30, 163, 58, NAVY, sw=5)
    d.rect(140, 46, 30, 24, d.soft(YELLOW), rx=6, stroke=dark(YELLOW))
    d.highlight(144, 50, 6, 14, 3)
    return d


def drawer():
    d = _doc(0.5, 0.65)
    d.shadow(50, 124, 42, 6)
    d.rect(14, 108, 10, 18, WOOD_DARK, rx=3)
    d.rect(76, 108, 10, 18, WOOD_DARK, rx=3)
    d.rect(8, 40, 84, 72, d.soft(WOOD), rx=8, stroke=dark(WOOD))
    _drawer(d, 15, 48, 70, 26, WOOD_LIGHT)
    _drawer(d, 15, 79, 70, 26, WOOD_LIGHT)
    _top_slab(d, 3, 28, 94, 14, WOOD, inset=7)
    # a little alarm clock on top
    d.circle(36, 16, 12, d.soft(MINT), stroke=dark(MINT))
    d.circle(36, 16, 7, PAPER, stroke=dark(MINT), sw=2)
    d.line(36, 16, 36, 11, INK, sw=2)
    d.line(36, 16, 40, 17, INK, sw=2)
    d.rect(60, 10, 22, 18, d.soft(LAVENDER), rx=4, stroke=dark(LAVENDER))
    return d


def bed():
    d = _doc(1.5, 1.2)
    d.shadow(150, 232, 140, 8)
    # headboard
    d.path("M14 118 L14 44 Q14 12 46 12 L254 12 Q286 12 286 44 L286 118 Z", d.soft(WOOD), stroke=dark(WOOD))
    d.path("M34 110 L34 50 Q34 32 52 32 L248 32 Q266 32 266 50 L266 110 Z", d.soft(WOOD_LIGHT, 0.1), stroke=dark(WOOD_LIGHT))
    d.circle(150, 52, 9, PINK, stroke=dark(PINK), sw=2)
    # mattress and quilt going toward the viewer
    d.poly([(26, 86), (274, 86), (290, 196), (10, 196)], d.soft(PAPER, 0.0, 0.04), stroke=dark(CREAM))
    d.ellipse(98, 92, 50, 18, d.soft(PAPER, 0.0, 0.06), stroke=dark(CREAM))
    d.ellipse(202, 92, 50, 18, d.soft(PAPER, 0.0, 0.06), stroke=dark(CREAM))
    quilt = d.linear([(0, light(SKY, 0.1)), (1, BLUE)])
    d.poly([(22, 118), (278, 118), (292, 206), (8, 206)], quilt, stroke=dark(BLUE))
    d.poly([(22, 118), (278, 118), (280, 132), (20, 132)], PAPER, stroke=dark(CREAM), sw=2)
    for i in range(1, 5):
        x_top = 22 + i * 256 / 5
        x_bot = 8 + i * 284 / 5
        d.line(x_top, 134, x_bot, 204, light(SKY, 0.5), sw=3)
    d.line(16, 168, 286, 168, light(SKY, 0.5), sw=3)
    for cx, cy in ((72, 152), (190, 186), (240, 148), (120, 188)):
        d.circle(cx, cy, 5, PINK, stroke="none")
    # footboard and legs
    d.rect(6, 200, 288, 22, d.soft(WOOD, 0.06, 0.12), rx=8, stroke=dark(WOOD))
    d.rect(14, 220, 14, 16, WOOD_DARK, rx=4)
    d.rect(272, 220, 14, 16, WOOD_DARK, rx=4)
    return d


def _pot_plant(d, cx, base_y, pot_w, pot_h, pot_color, leaf_color, height, flowers=None):
    top = base_y - pot_h
    # leaves behind the pot rim
    leaves = [(-0.9, 0.55), (-0.55, 0.85), (-0.15, 1.0), (0.25, 0.92), (0.65, 0.75), (0.95, 0.5)]
    for lean, reach in leaves:
        tip_x = cx + lean * pot_w * 0.85
        tip_y = top - height * reach
        d.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            cx, top + 4,
            cx + lean * pot_w * 0.9 - 16, (top + tip_y) / 2, tip_x, tip_y,
            cx + lean * pot_w * 0.9 + 16, (top + tip_y) / 2, cx, top + 4),
            d.linear([(0, light(leaf_color, 0.2)), (1, leaf_color)]), stroke=dark(leaf_color))
        d.stroke_path("M%s %s Q%s %s %s %s" % (cx, top, cx + lean * pot_w * 0.6, (top + tip_y) / 2 + 6, tip_x, tip_y + 8),
                      light(leaf_color, 0.45), sw=2)
    if flowers:
        for fx, fy in flowers:
            for k in range(5):
                a = k * 2 * math.pi / 5
                d.circle(cx + fx + 7 * math.cos(a), top - fy + 7 * math.sin(a), 6, PINK, stroke=dark(PINK), sw=2)
            d.circle(cx + fx, top - fy, 4.5, YELLOW, stroke=dark(YELLOW), sw=2)
    d.poly([(cx - pot_w / 2, top + 10), (cx + pot_w / 2, top + 10), (cx + pot_w * 0.38, base_y), (cx - pot_w * 0.38, base_y)],
           d.soft(pot_color), stroke=dark(pot_color))
    d.rect(cx - pot_w / 2 - 5, top, pot_w + 10, 16, d.soft(light(pot_color, 0.1)), rx=5, stroke=dark(pot_color))
    d.highlight(cx - pot_w / 2 + 4, top + 18, 7, pot_h - 30, 3, opacity=0.3)


def room_flowerpot():
    d = _doc(0.5, 0.8)
    d.shadow(50, 152, 32, 6)
    _pot_plant(d, 50, 152, 52, 52, TERRACOTTA, LEAF, 80, flowers=[(-14, 62), (16, 74), (2, 44)])
    return d


def room_light():
    d = _doc(0.5, 1.3)
    glow = d.radial([(0, YELLOW, 0.55), (1, YELLOW, 0)])
    d.circle(50, 58, 50, glow, stroke="none")
    d.shadow(50, 252, 36, 6)
    d.rect(46, 86, 8, 150, d.soft(WOOD_DARK), rx=4, stroke=dark(WOOD_DARK), sw=2)
    d.ellipse(50, 244, 32, 10, d.soft(WOOD), stroke=dark(WOOD))
    d.poly([(24, 24), (76, 24), (94, 90), (6, 90)], d.linear([(0, PAPER), (1, YELLOW)]), stroke=dark(YELLOW))
    d.line(26, 80, 74, 80, ORANGE, sw=2)
    d.line(22, 70, 78, 70, light(ORANGE, 0.4), sw=2)
    d.ellipse(50, 92, 44, 6, light(YELLOW, 0.3), stroke=dark(YELLOW), sw=2)
    d.line(62, 92, 62, 112, INK, sw=2)
    d.circle(62, 114, 3, GOLD, sw=1.5)
    return d


def window():
    d = _doc(1.0, 1.0)
    d.rect(14, 14, 172, 156, d.soft(WOOD), rx=14, stroke=dark(WOOD))
    d.rect(28, 26, 144, 132, d.linear([(0, light(SKY, 0.3)), (1, SKY)]), rx=8, stroke=dark(WOOD))
    d.ellipse(68, 130, 40, 12, WHITE, stroke="none", opacity=0.7)
    d.ellipse(132, 60, 26, 9, WHITE, stroke="none", opacity=0.8)
    d.line(100, 26, 100, 158, WOOD, sw=8)
    d.line(28, 92, 172, 92, WOOD, sw=8)
    d.line(42, 40, 58, 56, WHITE, sw=4, opacity=0.7)
    d.line(42, 56, 50, 64, WHITE, sw=4, opacity=0.7)
    # curtains gathered on both sides
    d.path("M8 8 Q44 60 22 120 Q30 150 14 168 L4 168 L4 8 Z", d.soft(PINK), stroke=dark(PINK))
    d.path("M192 8 Q156 60 178 120 Q170 150 186 168 L196 168 L196 8 Z", d.soft(PINK), stroke=dark(PINK))
    d.rect(0, 2, 200, 10, WOOD_DARK, rx=5)
    # sill with a tiny pot
    d.rect(4, 166, 192, 18, d.soft(WOOD_LIGHT), rx=6, stroke=dark(WOOD))
    d.rect(150, 150, 20, 16, TERRACOTTA, rx=3)
    d.circle(154, 144, 7, LEAF)
    d.circle(166, 146, 6, LEAF)
    return d


def dresser():
    d = _doc(1.0, 1.3)
    d.shadow(100, 254, 92, 7)
    # mirror
    d.rect(92, 98, 16, 26, WOOD_DARK, rx=4)
    d.ellipse(100, 64, 54, 56, d.soft(WOOD), stroke=dark(WOOD))
    d.ellipse(100, 64, 42, 44, d.linear([(0, light(SKY, 0.45)), (1, SKY)]), stroke=dark(WOOD))
    d.line(78, 44, 96, 30, WHITE, sw=6, opacity=0.8)
    d.line(80, 60, 110, 36, WHITE, sw=4, opacity=0.6)
    # cabinet
    d.rect(14, 236, 12, 18, WOOD_DARK, rx=4)
    d.rect(174, 236, 12, 18, WOOD_DARK, rx=4)
    d.rect(8, 128, 184, 112, d.soft(WOOD), rx=10, stroke=dark(WOOD))
    _drawer(d, 18, 138, 164, 28, WOOD_LIGHT)
    _drawer(d, 18, 170, 164, 28, WOOD_LIGHT)
    _drawer(d, 18, 202, 164, 28, WOOD_LIGHT)
    _top_slab(d, 2, 116, 196, 14, WOOD, inset=8)
    d.rect(28, 102, 16, 16, d.soft(PINK), rx=4, stroke=dark(PINK))
    d.rect(150, 96, 12, 22, d.soft(LAVENDER), rx=4, stroke=dark(LAVENDER))
    d.circle(156, 94, 5, LILAC)
    return d


def room_rug():
    d = _doc(1.5, 1.0)
    for y in range(40, 170, 12):
        d.line(6, y, 18, y, CREAM_DEEP, sw=3)
        d.line(282, y, 294, y, CREAM_DEEP, sw=3)
    d.rect(16, 26, 268, 154, d.soft(ROSE, 0.1, 0.04), rx=26, stroke=dark(ROSE))
    d.rect(30, 40, 240, 126, CREAM, rx=18, stroke=dark(ROSE), sw=2)
    d.rect(44, 54, 212, 98, d.soft(PINK, 0.12, 0.0), rx=14, stroke=dark(PINK), sw=2)
    for cx in (90, 150, 210):
        d.poly([(cx, 74), (cx + 20, 103), (cx, 132), (cx - 20, 103)], CREAM, stroke=dark(PINK), sw=2)
        d.circle(cx, 103, 6, ROSE, stroke="none")
    return d


def room_floor_icon():
    d = _doc(0.8, 0.8)
    d.rect(8, 8, 144, 144, d.soft(WOOD_LIGHT), rx=18, stroke=dark(WOOD))
    for i, y in enumerate((8, 44, 80, 116)):
        if y < 116:
            d.line(12, y + 36, 148, y + 36, dark(WOOD_LIGHT), sw=2)
        off = 50 if i % 2 else 96
        d.line(off, y + 4, off, y + 32, dark(WOOD_LIGHT), sw=2)
    d.highlight(16, 14, 60, 8, 4, opacity=0.4)
    return d


def _wallpaper_roll(d, paper, stripe, dots):
    """A roll of wallpaper with a length of it hanging down."""
    d.path("M30 40 L130 40 L130 128 Q112 120 96 132 Q80 144 62 134 Q46 126 30 134 Z", paper, stroke=dark(paper))
    for x in (44, 66, 88, 110):
        d.rect(x, 44, 8, 84, stripe, stroke="none", opacity=0.8)
    for x, y in dots:
        d.circle(x, y, 5, light(stripe, 0.3), stroke="none")
    d.path("M30 40 L130 40 L130 128 Q112 120 96 132 Q80 144 62 134 Q46 126 30 134 Z", "none", stroke=dark(paper))
    d.rect(22, 16, 116, 34, d.linear([(0, light(paper, 0.2)), (1, mix(paper, stripe, 0.25))]), rx=17, stroke=dark(paper))
    for x in (44, 66, 88, 110):
        d.rect(x, 18, 8, 30, stripe, stroke="none", opacity=0.5)
    d.ellipse(138, 33, 9, 17, light(paper, 0.1), stroke=dark(paper))
    d.ellipse(138, 33, 3.5, 7, dark(paper, 0.2), stroke="none")
    d.rect(34, 20, 60, 6, WHITE, rx=3, stroke="none", opacity=0.5)


def room_wall_icon():
    d = _doc(0.8, 0.8)
    d.shadow(80, 148, 54, 6)
    _wallpaper_roll(d, CREAM, MINT, [(55, 70), (99, 96), (55, 116)])
    return d


def livingroom_floor_icon():
    d = _doc(0.8, 0.8)
    d.rect(8, 8, 144, 144, PEACH, rx=18)
    for r in range(4):
        for c in range(4):
            color = TERRACOTTA if (r + c) % 2 else CREAM
            d.rect(14 + c * 33, 14 + r * 33, 31, 31, d.soft(color, 0.15, 0.02), rx=5, stroke=dark(color), sw=2)
    d.rect(8, 8, 144, 144, "none", rx=18, stroke=dark(PEACH))
    return d


def livingroom_wall_icon():
    d = _doc(0.8, 0.8)
    d.shadow(80, 148, 54, 6)
    _wallpaper_roll(d, light(PEACH, 0.3), ROSE, [(55, 66), (99, 86), (77, 110)])
    return d


def fireplace():
    d = _doc(1.5, 1.4)
    d.shadow(150, 272, 144, 8)
    d.rect(16, 44, 268, 224, d.soft(STONE), rx=12, stroke=dark(STONE))
    for row, y in enumerate(range(56, 262, 26)):
        shift = 0 if row % 2 else 28
        for x in range(24 + shift, 270, 56):
            d.rect(x, y, 48, 20, d.soft(light(TERRACOTTA, 0.35), 0.1, 0.02), rx=5, stroke=dark(light(TERRACOTTA, 0.3)), sw=2)
    # the opening with a warm fire
    d.path("M70 268 L70 150 Q70 96 150 96 Q230 96 230 150 L230 268 Z", d.soft(SOOT, 0.05, 0.1), stroke=dark(STONE), sw=4)
    glow = d.radial([(0, YELLOW, 0.9), (0.6, ORANGE, 0.5), (1, ORANGE, 0)], cy=0.65)
    d.ellipse(150, 220, 76, 60, glow, stroke="none")
    d.path("M112 246 Q104 200 130 176 Q128 204 144 206 Q138 170 158 146 Q160 184 176 190 Q186 172 182 160 Q206 196 190 246 Z",
           d.linear([(0, YELLOW), (1, ORANGE)]), stroke=dark(ORANGE))
    d.path("M132 246 Q128 218 144 204 Q148 222 158 222 Q162 208 170 202 Q178 226 168 246 Z", light(YELLOW, 0.4), stroke="none")
    d.rect(96, 242, 108, 14, WOOD_DARK, rx=7)
    d.rect(110, 232, 84, 12, WOOD, rx=6)
    # mantel with a candle and a frame
    d.rect(4, 30, 292, 20, d.soft(WOOD), rx=7, stroke=dark(WOOD))
    d.rect(40, 6, 30, 26, d.soft(CREAM), rx=4, stroke=dark(WOOD))
    d.rect(46, 12, 18, 14, MINT, rx=2, sw=2)
    d.rect(226, 10, 12, 22, PAPER, rx=3)
    d.path("M232 0 Q238 6 232 10 Q226 6 232 0 Z", ORANGE, sw=1.5)
    d.circle(256, 22, 9, d.soft(PINK), stroke=dark(PINK))
    return d


def livingroom_flowerpot():
    d = _doc(0.5, 1.1)
    d.shadow(50, 212, 36, 6)
    _pot_plant(d, 50, 212, 62, 62, CREAM_DEEP, LEAF_DARK, 140)
    d.line(24, 182, 76, 182, ROSE, sw=4)
    d.line(26, 194, 74, 194, ROSE, sw=4)
    return d


def _sofa(d, w, h, color, seats, pillow=None):
    arm = 34
    d.shadow(w / 2, h - 8, w / 2 - 8, 8)
    d.rect(16, h - 26, 12, 20, WOOD_DARK, rx=4)
    d.rect(w - 28, h - 26, 12, 20, WOOD_DARK, rx=4)
    d.rect(arm - 6, 18, w - 2 * arm + 12, h * 0.56, d.soft(color, 0.2, 0.04), rx=26, stroke=dark(color))
    seat_w = (w - 2 * arm) / seats
    for i in range(seats):
        x = arm + i * seat_w
        d.rect(x + 3, 30, seat_w - 6, h * 0.36, d.soft(light(color, 0.08), 0.15, 0.02), rx=18, stroke=dark(color), sw=2)
    for i in range(seats):
        x = arm + i * seat_w
        d.rect(x + 2, h * 0.52, seat_w - 4, h * 0.22, d.soft(light(color, 0.15), 0.2, 0.0), rx=14, stroke=dark(color))
    d.rect(arm - 4, h * 0.7, w - 2 * arm + 8, h * 0.16, d.soft(color, 0.0, 0.12), rx=10, stroke=dark(color))
    for x in (4, w - arm - 4):
        d.rect(x, h * 0.3, arm, h * 0.58, d.soft(color, 0.15, 0.06), rx=17, stroke=dark(color))
        d.highlight(x + 8, h * 0.34, 10, h * 0.2, 5, opacity=0.3)
    if pillow:
        px, pc = pillow
        d.path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            px - 26, h * 0.3, px, h * 0.26, px + 26, h * 0.3, px + 30, h * 0.42, px + 26, h * 0.56,
            px, h * 0.6, px - 26, h * 0.56, px - 30, h * 0.42, px - 26, h * 0.3), d.soft(pc), stroke=dark(pc))
        d.circle(px, h * 0.43, 4, dark(pc), stroke="none")


def sofa_small():
    d = _doc(1.0, 0.85)
    _sofa(d, 200, 170, MINT, 1, pillow=(100, PINK))
    return d


def sofa_large():
    d = _doc(1.5, 0.9)
    _sofa(d, 300, 180, PEACH, 3, pillow=(90, LAVENDER))
    return d


def table():
    d = _doc(1.0, 0.55)
    d.shadow(100, 104, 80, 7)
    for x, y in ((30, 60), (162, 60), (58, 66), (134, 66)):
        d.rect(x, y, 10, 42 if x in (30, 162) else 34, WOOD_DARK, rx=4)
    d.ellipse(100, 56, 92, 22, d.soft(WOOD, 0.0, 0.12), stroke=dark(WOOD))
    d.ellipse(100, 48, 92, 22, d.soft(WOOD_LIGHT, 0.1), stroke=dark(WOOD))
    d.ellipse(90, 42, 56, 11, light(WOOD_LIGHT, 0.2), stroke="none", opacity=0.5)
    # teapot and cup
    d.ellipse(84, 34, 18, 14, d.soft(SKY), stroke=dark(SKY))
    d.path("M100 30 Q112 26 110 18", "none", stroke=dark(SKY), sw=3)
    d.circle(84, 20, 4, BLUE, sw=2)
    d.rect(118, 30, 16, 12, d.soft(CREAM), rx=4, stroke=dark(CREAM_DEEP))
    d.stroke_path("M134 33 Q141 36 134 40", dark(CREAM_DEEP), sw=2)
    return d


def livingroom_carpet():
    d = _doc(2.0, 1.0)
    d.ellipse(200, 104, 196, 94, d.soft(LAVENDER, 0.1, 0.04), stroke=dark(LAVENDER))
    d.ellipse(200, 104, 172, 78, CREAM, stroke=dark(LAVENDER), sw=2)
    d.ellipse(200, 104, 150, 64, d.soft(LILAC, 0.25, 0.0), stroke=dark(LILAC), sw=2)
    d.ellipse(200, 104, 96, 38, CREAM, stroke=dark(LILAC), sw=2)
    d.ellipse(200, 104, 50, 18, d.soft(PINK), stroke=dark(PINK), sw=2)
    for k in range(12):
        a = k * 2 * math.pi / 12
        d.circle(200 + 123 * math.cos(a), 104 + 51 * math.sin(a), 5, CREAM, stroke="none")
    return d


def clock():
    d = _doc(0.5, 0.6)
    # a round wall clock with cat ears and a little pendulum
    d.line(50, 84, 50, 104, WOOD_DARK, sw=4)
    d.circle(50, 106, 9, GOLD)
    d.poly([(18, 30), (26, 4), (44, 20)], d.soft(WOOD), stroke=dark(WOOD))
    d.poly([(82, 30), (74, 4), (56, 20)], d.soft(WOOD), stroke=dark(WOOD))
    d.poly([(24, 24), (28, 12), (36, 20)], PINK, stroke="none")
    d.poly([(76, 24), (72, 12), (64, 20)], PINK, stroke="none")
    d.circle(50, 52, 38, d.soft(WOOD), stroke=dark(WOOD))
    d.circle(50, 52, 29, PAPER, stroke=dark(WOOD), sw=2)
    for a_x, a_y in ((50, 27), (75, 52), (50, 77), (25, 52)):
        d.circle(a_x, a_y, 2.5, INK, stroke="none")
    d.line(50, 52, 50, 34, INK, sw=3.5)
    d.line(50, 52, 63, 58, INK, sw=3.5)
    d.circle(50, 52, 3.5, ROSE, sw=1.5)
    return d


def shelf():
    d = _doc(1.0, 1.4)
    d.shadow(100, 274, 92, 7)
    d.rect(10, 8, 180, 262, d.soft(WOOD), rx=10, stroke=dark(WOOD))
    d.rect(22, 20, 156, 240, d.soft(WOOD_DARK, 0.05, 0.05), rx=4, stroke=dark(WOOD))
    books = [BLUE, ROSE, MINT, YELLOW, LAVENDER, PEACH, NAVY, CORAL, GREEN]
    for level, base in enumerate((96, 176, 256)):
        x = 28
        k = level * 3
        while x < 168:
            w = 12 + (k * 5) % 10
            h = 48 + (k * 7) % 22
            if level == 1 and 96 < x < 150:
                x = 150
                continue
            if x + w > 172:
                break
            color = books[k % len(books)]
            d.rect(x, base - h, w, h, d.soft(color, 0.1, 0.05), rx=3, stroke=dark(color), sw=2)
            d.line(x + 3, base - h + 10, x + w - 3, base - h + 10, light(color, 0.5), sw=2)
            x += w + 2
            k += 1
        d.rect(16, base, 168, 10, d.soft(WOOD_LIGHT), rx=4, stroke=dark(WOOD))
    # a little plant and a jar on the middle shelf
    d.rect(104, 150, 28, 26, TERRACOTTA, rx=5)
    d.circle(110, 142, 10, LEAF)
    d.circle(126, 140, 10, LEAF)
    d.circle(118, 132, 9, light(LEAF, 0.15))
    return d


def pendant_light():
    d = _doc(0.5, 0.9)
    glow = d.radial([(0, YELLOW, 0.6), (1, YELLOW, 0)])
    d.circle(50, 120, 48, glow, stroke="none")
    d.line(50, 0, 50, 70, INK, sw=3)
    d.rect(42, 64, 16, 14, GOLD, rx=3)
    d.path("M14 124 Q14 76 50 76 Q86 76 86 124 Z", d.soft(MINT), stroke=dark(MINT))
    d.path("M22 112 Q30 88 48 84", "none", stroke=WHITE, sw=4, extra='opacity="0.6"')
    d.ellipse(50, 124, 36, 6, light(MINT, 0.2), stroke=dark(MINT), sw=2)
    d.circle(50, 132, 11, light(YELLOW, 0.3), stroke=dark(YELLOW), sw=2)
    return d


# ---- workbenches -----------------------------------------------------------

def _bench(d, color=WOOD):
    d.shadow(100, 172, 92, 7)
    d.rect(18, 96, 14, 74, WOOD_DARK, rx=5)
    d.rect(168, 96, 14, 74, WOOD_DARK, rx=5)
    d.rect(24, 140, 152, 10, WOOD_DARK, rx=4)
    _top_slab(d, 6, 80, 188, 14, color, inset=8)
    d.rect(6, 93, 188, 16, d.soft(color, 0.05, 0.12), rx=5, stroke=dark(color))


def workbench():
    d = _doc(1.0, 0.9)
    _bench(d)
    # a plank, a hammer and a little toolbox
    d.rect(22, 66, 70, 12, d.soft(WOOD_LIGHT), rx=4, stroke=dark(WOOD))
    d.rect(118, 44, 62, 34, d.soft(CORAL), rx=6, stroke=dark(CORAL))
    d.path("M134 44 L134 32 Q134 26 140 26 L158 26 Q164 26 164 32 L164 44", "none", stroke=dark(GREY), sw=5)
    d.rect(118, 54, 62, 6, dark(CORAL, 0.2), stroke="none")
    d.rect(143, 52, 12, 12, GOLD, rx=3, sw=2)
    art_ui.icon_hammer(d, 64, 44, 0.6)
    return d


def wood_workbench():
    d = _doc(1.0, 0.9)
    _bench(d)
    # planks on the bench and a saw
    d.rect(26, 66, 90, 12, d.soft(WOOD_LIGHT), rx=4, stroke=dark(WOOD))
    d.rect(34, 54, 80, 12, d.soft(light(WOOD_LIGHT, 0.1)), rx=4, stroke=dark(WOOD))
    d.path("M124 76 L184 40 L190 50 L136 80 Z", d.soft(GREY), stroke=dark(GREY))
    for i in range(6):
        x = 132 + i * 9
        y = 78 - i * 5.4
        d.line(x, y, x + 3, y + 4, dark(GREY), sw=2)
    d.rect(176, 28, 20, 22, d.soft(ROSE), rx=6, stroke=dark(ROSE))
    # a vice on the side
    d.rect(0, 96, 14, 26, d.soft(GREY_DARK), rx=3, stroke=dark(GREY_DARK))
    return d


def soil_workbench():
    d = _doc(1.0, 0.9)
    _bench(d, WOOD_RED)
    # a little brick kiln and a clay pot on its wheel
    d.path("M104 82 L104 40 Q104 10 142 10 Q180 10 180 40 L180 82 Z", d.soft(light(TERRACOTTA, 0.15)), stroke=dark(TERRACOTTA))
    for y in (30, 48, 66):
        d.line(108, y, 176, y, dark(light(TERRACOTTA, 0.2)), sw=2)
    d.path("M126 82 L126 58 Q126 46 142 46 Q158 46 158 58 L158 82 Z", SOOT, stroke=dark(TERRACOTTA))
    d.ellipse(142, 74, 10, 7, ORANGE, stroke="none")
    d.ellipse(142, 76, 5, 4, YELLOW, stroke="none")
    d.ellipse(56, 80, 34, 7, d.soft(GREY), stroke=dark(GREY))
    d.path("M36 76 Q30 50 46 38 L46 30 L66 30 L66 38 Q82 50 76 76 Z", d.soft(TERRACOTTA), stroke=dark(TERRACOTTA))
    d.ellipse(56, 30, 12, 4, dark(TERRACOTTA), stroke="none")
    return d


def wool_workbench():
    d = _doc(1.0, 0.9)
    _bench(d, WOOD_LIGHT)
    # a spinning wheel and balls of yarn
    d.line(120, 80, 140, 30, WOOD_DARK, sw=5)
    d.line(170, 80, 150, 30, WOOD_DARK, sw=5)
    d.circle(145, 42, 34, "none", stroke=WOOD, sw=6)
    for k in range(4):
        a = k * math.pi / 4
        d.line(145 - 32 * math.cos(a), 42 - 32 * math.sin(a), 145 + 32 * math.cos(a), 42 + 32 * math.sin(a), WOOD_LIGHT, sw=3)
    d.circle(145, 42, 6, GOLD)
    for cx, cy, r, c in ((46, 66, 16, PINK), (78, 70, 12, SKY), (60, 54, 11, LAVENDER)):
        d.circle(cx, cy, r, d.soft(c), stroke=dark(c))
        d.stroke_path("M%s %s Q%s %s %s %s" % (cx - r * 0.7, cy - r * 0.3, cx, cy + r * 0.2, cx + r * 0.6, cy - r * 0.6),
                      dark(c), sw=2)
        d.stroke_path("M%s %s Q%s %s %s %s" % (cx - r * 0.6, cy + r * 0.4, cx, cy - r * 0.1, cx + r * 0.7, cy + r * 0.2),
                      dark(c), sw=2)
    d.stroke_path("M90 72 Q110 90 118 78", dark(SKY), sw=2)
    return d
