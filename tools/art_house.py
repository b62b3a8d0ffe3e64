"""The house itself: trash piles, the broken look, walls and floors, the lock
cover, edit-mode cells and the small world effects. 200 px per world unit."""

import math
import random
import re

from artkit import Doc, dark, light, mix
from art_palette import *

P = 200


def _doc(w, h, sw=3):
    return Doc(round(w * P), round(h * P), stroke_width=sw)


# ---- trash -----------------------------------------------------------------

def _crumple(d, cx, cy, r, color=PAPER):
    """A crumpled ball of paper."""
    pts = []
    for k in range(12):
        a = k * 2 * math.pi / 12
        rr = r * (1.0, 0.86, 0.95)[k % 3]
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d.poly(pts, d.soft(color, 0.05, 0.12), stroke=dark(color), sw=2)
    crease = dark(color, 0.22)
    for a0 in (0.4, 2.3, 4.2):
        x0, y0 = cx + r * 0.85 * math.cos(a0), cy + r * 0.85 * math.sin(a0)
        d.stroke_path("M%s %s L%s %s L%s %s" % (round(x0, 1), round(y0, 1), round(cx + r * 0.2 * math.cos(a0 + 1), 1),
                                                round(cy + r * 0.2 * math.sin(a0 + 1), 1), round(cx, 1), round(cy, 1)), crease, sw=1.3)


def trash_1():
    """A tied rubbish bag with a can and a paper ball."""
    d = _doc(0.6, 0.5)
    d.shadow(60, 92, 54, 7, opacity=0.2)
    bag = GREY_DARK
    d.path("M22 90 Q8 60 28 40 Q40 30 52 34 L56 22 L70 22 L72 34 Q90 34 100 54 Q110 80 96 90 Z",
           d.linear([(0, light(NAVY, 0.35)), (1, mix(NAVY, bag, 0.5))]), stroke=dark(NAVY))
    d.path("M50 22 Q46 8 58 12 Q62 18 62 22 Q66 10 76 12 Q78 20 70 22 Z", light(NAVY, 0.3), stroke=dark(NAVY), sw=2)
    d.path("M36 50 Q44 46 48 56", "none", stroke=WHITE, sw=4, opacity=0.45)
    d.stroke_path("M62 40 Q66 60 60 84", dark(NAVY), sw=2, opacity=0.6)
    d.group("rotate(20 98 80)", lambda: (
        d.rect(86, 66, 22, 28, d.soft(CORAL), rx=4, stroke=dark(CORAL)),
        d.rect(86, 74, 22, 8, CREAM, stroke="none"),
    ))
    _crumple(d, 20, 84, 11)
    return d


def _box(d, x, y, w, h, color, open_flaps=False):
    """A cardboard box seen from the front and a little from above."""
    top = 14
    d.rect(x, y, w, h, d.soft(color, 0.08, 0.1), rx=3, stroke=dark(color))
    d.poly([(x, y), (x + w, y), (x + w - 8, y - top), (x + 8, y - top)], d.soft(light(color, 0.2), 0.05, 0.0),
           stroke=dark(color))
    if open_flaps:
        d.poly([(x + 8, y - top), (x - 6, y - top - 16), (x + w / 2 - 4, y - top - 12), (x + w / 2, y - top)],
               d.soft(light(color, 0.12)), stroke=dark(color))
        d.poly([(x + w - 8, y - top), (x + w + 8, y - top - 18), (x + w / 2 + 6, y - top - 10), (x + w / 2, y - top)],
               d.soft(light(color, 0.08)), stroke=dark(color))
        d.poly([(x + 10, y - 2), (x + w - 10, y - 2), (x + w - 14, y - top + 3), (x + 14, y - top + 3)], dark(color, 0.1),
               stroke="none", opacity=0.8)
    else:
        d.poly([(x + w / 2 - 7, y), (x + w / 2 + 7, y), (x + w / 2 + 6, y - top), (x + w / 2 - 6, y - top)],
               light(YELLOW, 0.45), stroke="none", opacity=0.9)
        d.rect(x + w / 2 - 7, y, 14, h * 0.3, light(YELLOW, 0.45), stroke="none", opacity=0.9)
    d.line(x + 8, y + h * 0.65, x + w * 0.35, y + h * 0.65, dark(color, 0.25), sw=2)


def trash_2():
    """Two crooked cardboard boxes and a paper ball."""
    d = _doc(0.55, 0.55)
    box = mix(WOOD_LIGHT, YELLOW, 0.15)
    d.shadow(55, 104, 50, 6, opacity=0.2)
    _box(d, 10, 62, 76, 42, box)
    d.group("rotate(-8 56 48)", lambda: _box(d, 28, 38, 54, 26, light(box, 0.06), open_flaps=True))
    _crumple(d, 96, 96, 9)
    return d


def trash_3():
    """A pile of dust and scraps on the floor."""
    d = _doc(0.6, 0.35)
    d.shadow(60, 62, 56, 6, opacity=0.18)
    d.path("M4 64 Q14 34 40 30 Q56 14 76 26 Q104 24 116 64 Z", d.soft(GREY, 0.1, 0.08), stroke=dark(GREY))
    d.path("M22 50 Q32 38 46 40 Q58 30 70 38", "none", stroke=light(GREY, 0.4), sw=3)
    for x, y, c in ((30, 56, GREY_DARK), (58, 50, WOOD), (84, 54, GREY_DARK), (70, 60, ROSE), (46, 60, GREY_DARK)):
        d.circle(x, y, 3, c, stroke="none")
    _crumple(d, 88, 42, 10)
    d.poly([(36, 38), (52, 30), (60, 38), (44, 46)], PAPER, stroke=dark(CREAM), sw=2)
    d.line(42, 40, 54, 35, GREY, sw=1.5)
    d.line(8, 22, 24, 16, GREY, sw=2, opacity=0.6)
    d.circle(104, 18, 3, GREY, stroke="none", opacity=0.6)
    d.circle(14, 36, 2.5, GREY, stroke="none", opacity=0.6)
    return d


def trash_4():
    """Broken planks, old newspapers and a lost sock."""
    d = _doc(0.65, 0.45)
    d.shadow(65, 82, 60, 7, opacity=0.2)
    d.poly([(10, 80), (20, 56), (70, 50), (78, 78)], d.soft(PAPER, 0.0, 0.08), stroke=dark(CREAM))
    for y in (62, 68, 74):
        d.line(24, y, 66, y - 3, GREY, sw=2)
    d.rect(24, 54, 18, 8, GREY, rx=1, stroke="none")
    d.group("rotate(-18 70 50)", lambda: (
        d.path("M30 48 L100 48 L104 54 L96 56 L100 62 L30 62 Z", d.soft(WOOD), stroke=dark(WOOD)),
        d.circle(40, 55, 2, dark(WOOD), stroke="none"),
    ))
    d.group("rotate(14 80 64)", lambda: (
        d.path("M50 58 L118 58 L118 72 L60 72 L54 66 L62 64 Z", d.soft(WOOD_LIGHT), stroke=dark(WOOD)),
        d.circle(110, 65, 2, dark(WOOD), stroke="none"),
    ))
    d.path("M96 34 L108 34 L108 52 Q116 54 116 62 Q114 68 104 66 L96 60 Z", d.soft(MINT), stroke=dark(MINT), sw=2)
    d.line(96, 40, 108, 40, light(MINT, 0.6), sw=3)
    return d


# ---- the broken look -------------------------------------------------------

def _cobweb(d, x, y, r, flip=1):
    color = WHITE
    for k in range(5):
        a = math.radians(8 + k * 18.5)
        d.line(x, y, x + flip * r * math.cos(a), y + r * math.sin(a), color, sw=1.8, opacity=0.85)
    for ring in (0.35, 0.62, 0.9):
        pts = []
        for k in range(5):
            a = math.radians(8 + k * 18.5)
            pts.append((x + flip * r * ring * math.cos(a), y + r * ring * math.sin(a)))
        dpath = "M%s %s" % pts[0]
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            mx, my = (x0 + x1) / 2, (y0 + y1) / 2
            qx, qy = mx + (x - mx) * 0.12, my + (y - my) * 0.12
            dpath += " Q%s %s %s %s" % (round(qx, 1), round(qy, 1), round(x1, 1), round(y1, 1))
        d.stroke_path(dpath, color, sw=1.6, opacity=0.85)


def _crack(d, points, width):
    dpath = "M%s %s" % points[0] + "".join(" L%s %s" % p for p in points[1:])
    d.stroke_path(dpath, "#FFFFFF", sw=width + 2, opacity=0.35)
    d.stroke_path(dpath, SOOT, sw=width)


def broken_marks(d, w, h, kind="standing"):
    """Cracks, dust and cobwebs over a picture of size w x h.
    kind: "standing" (stands on the floor), "wall" (hangs on a wall) or
    "flat" (lies on the floor, like a rug): only standing pieces gather dust
    bunnies at their feet, and flat ones get no cobwebs."""
    s = min(w, h) / 200.0
    cx, cy = w * 0.42, h * 0.45
    _crack(d, [(cx - 30 * s, cy - 26 * s), (cx - 12 * s, cy - 8 * s), (cx - 20 * s, cy + 6 * s), (cx + 4 * s, cy + 26 * s)],
           3 * s)
    d.stroke_path("M%s %s L%s %s" % (cx - 12 * s, cy - 8 * s, cx + 8 * s, cy - 14 * s), SOOT, sw=2.2 * s)
    cx2, cy2 = w * 0.68, h * 0.62
    _crack(d, [(cx2 + 20 * s, cy2 - 18 * s), (cx2 + 4 * s, cy2 - 4 * s), (cx2 + 12 * s, cy2 + 8 * s), (cx2 - 8 * s, cy2 + 22 * s)],
           2.6 * s)
    for fx, fy, r in ((0.3, 0.3, 14), (0.62, 0.4, 10), (0.5, 0.7, 16), (0.78, 0.22, 9)):
        d.ellipse(w * fx, h * fy, r * s * 1.4, r * s, GREY_DARK, stroke="none", opacity=0.22)
    if kind != "flat":
        _cobweb(d, 2, 2, min(70 * s, w * 0.45))
        if w >= 150:
            _cobweb(d, w - 2, 2, 46 * s, flip=-1)
    if kind == "standing":
        for fx, r in ((0.16, 13), (0.86, 10)):
            d.ellipse(w * fx, h - r * s * 0.9, r * s * 1.6, r * s * 0.8, GREY, stroke=GREY_DARK, sw=1.5 * s, opacity=0.85)


def broken_overlay():
    d = _doc(1.0, 1.0)
    broken_marks(d, 200, 200)
    return d


def add_broken_overlay(svg_text, kind="standing"):
    m = re.search(r'viewBox="0 0 ([\d.]+) ([\d.]+)"', svg_text)
    w, h = float(m.group(1)), float(m.group(2))
    d = Doc(w, h, id_prefix="b")
    broken_marks(d, w, h, kind)
    extra_defs = "".join(d.defs)
    body = "".join(d.body)
    if extra_defs:
        svg_text = svg_text.replace("</defs>", extra_defs + "</defs>", 1)
    return svg_text.replace("</svg>", body + "</svg>")


# ---- walls and floors (tiles of 1 x 1 world unit) ---------------------------

def _edge_lines(d, horizontal, positions, color, sw, length=200):
    for p in positions:
        if horizontal:
            d.line(-2, p, length + 2, p, color, sw=sw)
        else:
            d.line(p, -2, p, length + 2, color, sw=sw)


def _water_stain(d, rnd, cx, cy, r, color):
    """A soft blot with a darker rim, as left by an old leak."""
    for k in range(3):
        d.ellipse(cx + rnd.uniform(-r, r) * 0.3, cy + rnd.uniform(-r, r) * 0.3, r * rnd.uniform(0.7, 1.0),
                  r * rnd.uniform(0.6, 0.9), color, stroke="none", opacity=0.12)
    d.ellipse(cx, cy, r * 1.05, r * 0.8, "none", stroke=color, sw=2, opacity=0.25)


def _blob_points(rnd, cx, cy, r, count=9):
    pts = []
    for k in range(count):
        a = k * 2 * math.pi / count
        rr = r * rnd.uniform(0.65, 1.0)
        pts.append((cx + rr * math.cos(a), cy + rr * 0.8 * math.sin(a)))
    return pts


def _torn_patch(d, rnd, cx, cy, r, base, plaster, bricks=False):
    """A place where the wallpaper has been torn away and the plaster shows:
    a jagged edge, a shadow under the top edge and a scrap hanging loose."""
    pts = []
    count = 22
    for k in range(count):
        a = k * 2 * math.pi / count
        rr = r * (rnd.uniform(0.85, 1.0) if k % 2 == 0 else rnd.uniform(0.62, 0.75))
        pts.append((cx + rr * math.cos(a), cy + rr * 0.75 * math.sin(a)))
    d.poly(pts, plaster, stroke=light(base, 0.35), sw=2.5)
    d.stroke_path("M%s %s Q%s %s %s %s" % (round(cx - r * 0.8, 1), round(cy - r * 0.4, 1), round(cx, 1), round(cy - r * 0.85, 1),
                                           round(cx + r * 0.8, 1), round(cy - r * 0.4, 1)), mix(plaster, SOOT, 0.25), sw=4,
                  opacity=0.5)
    if bricks:
        for row in range(2):
            for col in range(2):
                x = cx - r * 0.45 + col * r * 0.5 - (r * 0.2 if row else 0)
                y = cy - r * 0.22 + row * r * 0.3
                d.rect(x, y, r * 0.44, r * 0.25, light(TERRACOTTA, 0.25), rx=3, stroke=mix(TERRACOTTA, SOOT, 0.2), sw=1.5)
    # a scrap of paper hanging from the lower edge
    bx, by = cx + r * 0.3, cy + r * 0.55
    d.poly([(bx - r * 0.25, by), (bx + r * 0.2, by - 2), (bx + r * 0.05, by + r * 0.5), (bx - r * 0.12, by + r * 0.32)],
           light(base, 0.12), stroke=mix(base, SOOT, 0.3), sw=1.5)


def _crack_line(d, rnd, x, y, steps, color):
    dpath = "M%s %s" % (round(x, 1), round(y, 1))
    for _ in range(steps):
        x += rnd.uniform(-10, 10)
        y += rnd.uniform(8, 16)
        dpath += " L%s %s" % (round(x, 1), round(y, 1))
    d.stroke_path(dpath, color, sw=2)


def _shabby_wall(seed, base, pattern):
    d = _doc(2.0, 2.0)
    rnd = random.Random(seed)
    d.rect(-4, -4, 408, 408, base, stroke="none")
    pattern(d)
    stain = mix(base, "#6E5436", 0.6)
    for cx, cy, r in ((110, 120, 46), (300, 290, 38), (250, 70, 28)):
        _water_stain(d, rnd, cx, cy, r, stain)
    plaster = mix(base, "#F3E6D3", 0.6)
    _torn_patch(d, rnd, 290, 150, 40, base, plaster, bricks=True)
    _torn_patch(d, rnd, 90, 300, 28, base, plaster)
    _crack_line(d, rnd, 180, 210, 6, mix(base, SOOT, 0.45))
    _crack_line(d, rnd, 350, 40, 4, mix(base, SOOT, 0.45))
    for _ in range(14):
        d.circle(rnd.uniform(20, 380), rnd.uniform(20, 380), rnd.uniform(1.5, 3), stain, stroke="none", opacity=0.35)
    return d


def room_wall_shabby():
    base = "#D8CDB6"

    def stripes(d):
        for x in range(0, 401, 50):
            d.rect(x - 9, -2, 18, 404, mix(base, MINT, 0.25), stroke="none", opacity=0.6)
    return _shabby_wall(3, base, stripes)


def room_wall_fresh():
    d = _doc(1.0, 1.0)
    base = "#FBF1E3"
    d.rect(-4, -4, 208, 208, base, stroke="none")
    for x in (0, 50, 100, 150, 200):
        d.rect(x - 8, 0, 16, 200, light(MINT, 0.35), stroke="none")
        d.line(x - 8, -2, x - 8, 202, light(MINT, 0.1), sw=1.5)
        d.line(x + 8, -2, x + 8, 202, light(MINT, 0.1), sw=1.5)
    for x, y in ((25, 40), (75, 140), (125, 40), (175, 140)):
        for k in range(4):
            a = k * math.pi / 2
            d.circle(x + 5 * math.cos(a), y + 5 * math.sin(a), 4, light(PINK, 0.1), stroke="none")
        d.circle(x, y, 2.5, YELLOW, stroke="none")
    return d


def livingroom_wall_shabby():
    base = "#D9C3B3"

    def lattice(d):
        for p in range(-400, 801, 50):
            d.line(p, -4, p + 408, 404, mix(base, WOOD, 0.25), sw=2)
            d.line(p + 408, -4, p, 404, mix(base, WOOD, 0.25), sw=2)
    return _shabby_wall(5, base, lattice)


def livingroom_wall_fresh():
    d = _doc(1.0, 1.0)
    base = "#FCE9DC"
    d.rect(-4, -4, 208, 208, base, stroke="none")
    for p in range(-200, 401, 50):
        d.line(p, -2, p + 204, 202, light(ROSE, 0.45), sw=2)
        d.line(p + 204, -2, p, 202, light(ROSE, 0.45), sw=2)
    for x in (0, 50, 100, 150, 200):
        for y in (25, 75, 125, 175):
            d.circle(x if (y // 50) % 2 == 0 else x + 25, y, 5, light(ROSE, 0.15), stroke="none")
    for x in (25, 75, 125, 175):
        for y in (0, 50, 100, 150, 200):
            d.circle(x if (y // 50) % 2 == 0 else x - 25, y, 3, light(GOLD, 0.2), stroke="none")
    return d


def _planks(d, base, seam, rows, offsets, knots, size=200):
    d.rect(-4, -4, size + 8, size + 8, base, stroke="none")
    h = size / rows
    for r in range(rows):
        y = r * h
        d.rect(-4, y + 3, size + 8, h - 6, light(base, 0.08), stroke="none", opacity=0.6)
        for x in offsets[r % len(offsets)]:
            d.line(x, y, x, y + h, seam, sw=2.5)
    _edge_lines(d, True, [r * h for r in range(rows + 1)], seam, 2.5, length=size)
    for x, y in knots:
        d.ellipse(x, y, 6, 3, seam, stroke="none", opacity=0.5)
        d.line(x - 22, y + 6, x + 20, y + 6, seam, sw=1.2, opacity=0.35)


def room_floor_shabby():
    d = _doc(2.0, 2.0)
    rnd = random.Random(8)
    base, seam = "#B9A184", "#7E6A55"
    offsets = [tuple(sorted(rnd.sample(range(30, 370, 10), 2))) for _ in range(10)]
    knots = [(rnd.uniform(30, 370), rnd.uniform(10, 390)) for _ in range(7)]
    _planks(d, base, seam, 10, offsets, knots, size=400)
    # a split plank and some scratches
    d.poly([(120, 164), (230, 160), (236, 166), (124, 170)], SOOT, stroke="none", opacity=0.6)
    for _ in range(9):
        x, y = rnd.uniform(30, 360), rnd.uniform(20, 380)
        d.stroke_path("M%s %s l%s %s l%s %s" % (round(x), round(y), rnd.randint(10, 20), rnd.randint(-2, 2),
                                                rnd.randint(8, 16), rnd.randint(-2, 2)), mix(seam, SOOT, 0.3), sw=1.8)
    for cx, cy, r in ((300, 110, 40), (90, 300, 32)):
        _water_stain(d, rnd, cx, cy, r, "#5E4A3A")
    for _ in range(16):
        d.circle(rnd.uniform(10, 390), rnd.uniform(10, 390), rnd.uniform(1.5, 3), GREY_DARK, stroke="none", opacity=0.45)
    return d


def room_floor_fresh():
    d = _doc(1.0, 1.0)
    _planks(d, "#E3B27E", "#B98255", 5, [(60,), (150,), (30, 130), (90,), (170,)], [(100, 20), (40, 100), (160, 180)])
    for r in range(5):
        d.line(10, r * 40 + 9, 190, r * 40 + 9, WHITE, sw=2, opacity=0.25)
    return d


def _tiles(d, a, b, grout, count=4, rnd=None):
    size = count * 50
    d.rect(-4, -4, size + 8, size + 8, grout, stroke="none")
    for r in range(count):
        for c in range(count):
            color = a if (r + c) % 2 == 0 else b
            if rnd:
                color = mix(color, rnd.choice([GREY_DARK, CREAM, SOOT]), rnd.uniform(0, 0.18))
            d.rect(c * 50 + 2, r * 50 + 2, 46, 46, color, rx=5, stroke="none")
            d.rect(c * 50 + 6, r * 50 + 5, 20, 5, WHITE, rx=2, stroke="none", opacity=0.22)


def livingroom_floor_shabby():
    d = _doc(2.0, 2.0)
    rnd = random.Random(9)
    grout = "#8C7868"
    _tiles(d, "#C9B6A3", "#A98E7A", grout, count=8, rnd=rnd)
    # a lost tile and a few cracked ones
    d.rect(252, 102, 46, 46, mix(grout, SOOT, 0.4), rx=5, stroke="none")
    d.rect(256, 108, 38, 34, SOOT, rx=4, stroke="none", opacity=0.3)
    for cx, cy in ((75, 75), (175, 275), (325, 325), (125, 175)):
        d.stroke_path("M%s %s l10 8 l-4 10 l12 10" % (cx - 14, cy - 18), "#5E4A3E", sw=2)
    for cx, cy, r in ((110, 320, 44), (320, 210, 30)):
        _water_stain(d, rnd, cx, cy, r, "#4E3A2E")
    return d


def livingroom_floor_fresh():
    d = _doc(1.0, 1.0)
    _tiles(d, "#FAE6CF", "#E9A47E", "#D9B898")
    return d


def _panels(d, base, trim, size=200):
    d.rect(-4, -4, size + 8, size + 8, base, stroke="none")
    for x in range(0, size + 1, 40):
        d.line(x, -2, x, size + 2, trim, sw=3)
        d.line(x + 6, -2, x + 6, size + 2, light(base, 0.25), sw=2)


def corridor_wall_shabby():
    d = _doc(2.0, 2.0)
    rnd = random.Random(12)
    _panels(d, "#B8A38C", "#87725E", size=400)
    for cx, cy, r in ((130, 230, 48), (300, 90, 30), (330, 320, 26)):
        _water_stain(d, rnd, cx, cy, r, "#5E4A3A")
    _crack_line(d, rnd, 232, 120, 6, "#5E4A3E")
    d.poly([(200, 300), (236, 296), (232, 340), (206, 334)], SOOT, stroke="none", opacity=0.35)
    return d


def corridor_wall_fresh():
    d = _doc(1.0, 1.0)
    _panels(d, "#EBC9A0", "#C49567")
    return d


def baseboard():
    d = _doc(1.0, 0.15)
    d.rect(-4, -4, 208, 38, WOOD, stroke="none")
    d.rect(-4, -4, 208, 11, WOOD_LIGHT, stroke="none")
    _edge_lines(d, True, [0, 30], dark(WOOD), 3)
    d.line(-2, 7, 202, 7, dark(WOOD), sw=1.5)
    return d


# ---- lock ------------------------------------------------------------------

def _padlock(d, cx, cy, s):
    d.path("M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s" % (
        cx - 22 * s, cy, cx - 22 * s, cy - 20 * s, 22 * s, 22 * s, cx + 22 * s, cy - 20 * s, cx + 22 * s, cy),
        "none", stroke=dark(GREY), sw=13 * s)
    d.path("M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s" % (
        cx - 22 * s, cy, cx - 22 * s, cy - 20 * s, 22 * s, 22 * s, cx + 22 * s, cy - 20 * s, cx + 22 * s, cy),
        "none", stroke=light(GREY, 0.3), sw=8 * s)
    d.rect(cx - 34 * s, cy - 4 * s, 68 * s, 56 * s, d.linear([(0, light(GOLD, 0.3)), (1, GOLD)]), rx=12 * s,
           stroke=dark(GOLD), sw=3 * s)
    d.circle(cx, cy + 18 * s, 7 * s, dark(GOLD), stroke="none")
    d.rect(cx - 3 * s, cy + 20 * s, 6 * s, 16 * s, dark(GOLD), rx=3 * s, stroke="none")
    d.rect(cx - 28 * s, cy + 1 * s, 10 * s, 26 * s, WHITE, rx=5 * s, stroke="none", opacity=0.4)


def padlock():
    d = _doc(0.5, 0.6)
    d.shadow(50, 112, 34, 6)
    _padlock(d, 50, 52, 1.15)
    return d


def _tape(d, x1, y1, x2, y2, width):
    angle = math.degrees(math.atan2(y2 - y1, x2 - x1))
    length = math.hypot(x2 - x1, y2 - y1)

    def draw():
        d.rect(0, -width / 2, length, width, YELLOW, stroke=dark(YELLOW), sw=2)
        for k in range(int(length // (width * 1.4)) + 1):
            x = k * width * 1.4
            d.poly([(x, -width / 2), (x + width * 0.6, -width / 2), (x + width * 0.1, width / 2), (x - width * 0.5, width / 2)],
                   mix(SOOT, WOOD_DARK, 0.4), stroke="none", opacity=0.75)
    d.group("translate(%s %s) rotate(%s)" % (round(x1, 1), round(y1, 1), round(angle, 2)), draw)


def lock_cover():
    d = _doc(3.0, 2.0)
    d.rect(4, 4, 592, 392, "#6E5A50", rx=28, stroke="none", opacity=0.45)
    d.rect(4, 4, 592, 392, "none", rx=28, stroke="#F6E2BE", sw=4, opacity=0.6)
    _tape(d, 30, 60, 570, 340, 36)
    _tape(d, 30, 340, 570, 60, 36)
    d.circle(300, 200, 78, CREAM, stroke=dark(CREAM), sw=4, opacity=0.95)
    _padlock(d, 300, 196, 1.6)
    return d


# ---- edit mode cells -------------------------------------------------------

def _cell(color):
    d = _doc(0.5, 0.5)
    d.rect(3, 3, 94, 94, color, rx=12, stroke="none", opacity=0.45)
    d.rect(4, 4, 92, 92, "none", rx=12, stroke=dark(color, 0.2), sw=4, opacity=0.9)
    d.rect(12, 10, 40, 8, WHITE, rx=4, stroke="none", opacity=0.35)
    return d


def cell_green():
    return _cell("#6CCB8E")


def cell_red():
    return _cell("#EF6F62")


# ---- effects -----------------------------------------------------------------

def _star4(d, cx, cy, r, fill, stroke):
    k = r * 0.22
    d.path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        cx, cy - r, cx + k, cy - k, cx + r, cy, cx + k, cy + k, cx, cy + r, cx - k, cy + k, cx - r, cy, cx - k, cy - k,
        cx, cy - r), fill, stroke=stroke, sw=2)


def sparkle():
    d = _doc(0.7, 0.7)
    glow = d.radial([(0, YELLOW, 0.55), (1, YELLOW, 0)])
    d.circle(70, 70, 62, glow, stroke="none")
    _star4(d, 70, 70, 40, d.radial([(0, WHITE), (1, YELLOW)]), dark(YELLOW, 0.25))
    _star4(d, 30, 34, 15, light(YELLOW, 0.4), dark(YELLOW, 0.25))
    _star4(d, 112, 40, 12, light(PINK, 0.3), dark(PINK, 0.25))
    _star4(d, 108, 108, 16, light(YELLOW, 0.4), dark(YELLOW, 0.25))
    _star4(d, 28, 106, 10, light(MINT, 0.3), dark(MINT, 0.25))
    for x, y in ((52, 20), (124, 76), (70, 124), (14, 70)):
        d.circle(x, y, 3.5, WHITE, stroke=YELLOW, sw=1.5)
    return d


def dust_puff():
    d = _doc(0.7, 0.5)
    puff = "#EDE4D8"
    for cx, cy, r in ((38, 62, 26), (70, 48, 32), (104, 62, 24), (56, 74, 22), (88, 76, 22)):
        d.circle(cx, cy, r, puff, stroke=dark(puff, 0.25), sw=2.5, opacity=0.92)
    for cx, cy, r in ((62, 40, 12), (92, 52, 9)):
        d.circle(cx, cy, r, WHITE, stroke="none", opacity=0.6)
    for x, y, r in ((14, 30, 5), (124, 30, 6), (20, 90, 4), (126, 88, 4), (70, 10, 4)):
        d.circle(x, y, r, puff, stroke=dark(puff, 0.25), sw=1.5, opacity=0.8)
    return d


def broom():
    d = _doc(0.5, 0.6)
    d.line(78, 8, 44, 70, dark(WOOD), sw=11)
    d.line(78, 8, 44, 70, WOOD, sw=7)
    d.path("M34 64 L58 76 L56 110 Q30 116 10 100 Z", d.linear([(0, YELLOW), (1, GOLD)]), stroke=dark(GOLD))
    for x1, x2 in ((40, 22), (46, 34), (52, 46)):
        d.line(x1, 76, x2, 106, dark(GOLD, 0.3), sw=2)
    d.group("rotate(27 46 70)", lambda: d.rect(30, 64, 32, 11, d.soft(ROSE), rx=4, stroke=dark(ROSE)))
    return d


def hammer():
    d = _doc(0.45, 0.45)
    d.line(20, 76, 56, 36, dark(WOOD), sw=12)
    d.line(20, 76, 56, 36, WOOD, sw=8)
    d.group("rotate(42 58 32)", lambda: (
        d.rect(32, 20, 54, 24, d.soft(GREY), rx=6, stroke=dark(GREY)),
        d.rect(80, 18, 10, 28, d.soft(GREY_DARK), rx=3, stroke=dark(GREY_DARK)),
        d.rect(38, 24, 30, 6, WHITE, rx=3, stroke="none", opacity=0.5),
    ))
    return d
