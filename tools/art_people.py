"""The girl who restores the house, in the same soft style as the furniture.
200 px per world unit; she stands on the bottom edge of the picture."""

from artkit import Doc, dark, light, mix
from art_palette import *
import art_ui

HAIR = "#9A6A4A"
SKIN = "#FFE3CC"
DRESS = "#F6BDBD"
APRON = "#FFF8EC"
SHOE = "#8A5A44"


def _girl(d, ox=0, arm_pose=None):
    """Draws the girl with her feet at (ox + 60, 196)."""
    x = lambda v: ox + v  # noqa: E731
    d.shadow(x(60), 194, 34, 6)
    # ponytail behind the head
    d.path("M%s 58 Q%s 70 %s 104 Q%s 96 %s 64 Z" % (x(92), x(118), x(106), x(100), x(92)), d.soft(HAIR), stroke=dark(HAIR))
    # legs and shoes
    for lx in (48, 66):
        d.rect(x(lx), 158, 10, 28, SKIN, rx=4, stroke=dark(SKIN, 0.5), sw=2.5)
        d.ellipse(x(lx + 5), 189, 10, 6, d.soft(SHOE), stroke=dark(SHOE), sw=2.5)
    # dress and apron
    d.path("M%s 100 L%s 100 L%s 164 Q%s 170 %s 164 Z" % (x(42), x(78), x(94), x(60), x(26)), d.soft(DRESS), stroke=dark(DRESS))
    d.path("M%s 112 L%s 112 L%s 158 Q%s 162 %s 158 Z" % (x(48), x(72), x(82), x(60), x(38)), d.soft(APRON, 0.0, 0.05),
           stroke=dark(APRON))
    d.rect(x(50), 100, 20, 14, APRON, rx=3, stroke=dark(APRON), sw=2.5)
    d.circle(x(60), 136, 4, PINK, stroke="none")
    # arms
    if arm_pose != "up":
        d.path("M%s 104 Q%s 120 %s 138" % (x(42), x(30), x(32)), "none", stroke=dark(SKIN, 0.5), sw=11)
        d.path("M%s 104 Q%s 120 %s 138" % (x(42), x(30), x(32)), "none", stroke=SKIN, sw=7)
    d.path("M%s 104 Q%s 120 %s 138" % (x(78), x(90), x(88)), "none", stroke=dark(SKIN, 0.5), sw=11)
    d.path("M%s 104 Q%s 120 %s 138" % (x(78), x(90), x(88)), "none", stroke=SKIN, sw=7)
    for hx in (32, 88):
        d.circle(x(hx), 139, 5.5, SKIN, stroke=dark(SKIN, 0.5), sw=2.5)
    # head
    d.circle(x(60), 60, 38, d.soft(SKIN, 0.1, 0.02), stroke=dark(SKIN, 0.5))
    # hair: a fringe over the forehead and soft sides
    d.path("M%s 62 Q%s 18 %s 22 Q%s 18 %s 62 Q%s 44 %s 40 Q%s 50 %s 46 Q%s 50 %s 40 Q%s 44 %s 62 Z" % (
        x(22), x(30), x(60), x(90), x(98), x(92), x(80), x(70), x(60), x(50), x(40), x(28), x(22)),
        d.soft(HAIR), stroke=dark(HAIR))
    d.path("M%s 60 Q%s 80 %s 92 Q%s 80 %s 58 Z" % (x(22), x(18), x(28), x(30), x(26)), d.soft(HAIR), stroke=dark(HAIR))
    d.path("M%s 60 Q%s 80 %s 92 Q%s 80 %s 58 Z" % (x(98), x(102), x(92), x(90), x(94)), d.soft(HAIR), stroke=dark(HAIR))
    # headband with little cat ears
    d.stroke_path("M%s 36 Q%s 16 %s 36" % (x(26), x(60), x(94)), ROSE, sw=6)
    d.poly([(x(30), 30), (x(30), 10), (x(46), 22)], d.soft(ROSE), stroke=dark(ROSE), sw=2.5)
    d.poly([(x(90), 30), (x(90), 10), (x(74), 22)], d.soft(ROSE), stroke=dark(ROSE), sw=2.5)
    d.poly([(x(33), 25), (x(33), 16), (x(40), 22)], light(PINK, 0.3), stroke="none")
    d.poly([(x(87), 25), (x(87), 16), (x(80), 22)], light(PINK, 0.3), stroke="none")
    # face
    for ex in (46, 74):
        d.ellipse(x(ex), 66, 4.5, 6, INK, stroke="none")
        d.circle(x(ex + 1.5), 63.5, 1.6, WHITE, stroke="none")
    for bx in (38, 82):
        d.ellipse(x(bx), 78, 7, 4, PINK, stroke="none", opacity=0.8)
    d.stroke_path("M%s 80 Q%s 85 %s 80" % (x(55), x(60), x(65)), INK, sw=2.5)


def girl():
    d = Doc(120, 200, stroke_width=3)
    _girl(d)
    return d


def girl_clean():
    d = Doc(180, 200, stroke_width=3)
    _girl(d, ox=20)
    art_ui.icon_broom(d, 118, 156, 0.95)
    d.circle(126, 141, 6, SKIN, stroke=dark(SKIN, 0.5), sw=2.5)
    return d


def girl_fix():
    d = Doc(180, 200, stroke_width=3)
    _girl(d, ox=20)
    art_ui.icon_hammer(d, 124, 124, 0.8)
    d.circle(110, 141, 6, SKIN, stroke=dark(SKIN, 0.5), sw=2.5)
    return d


def girl_portrait():
    """Head and shoulders: the same drawing seen through a smaller frame."""
    d = Doc(120, 131, stroke_width=3)
    _girl(d)
    return d


FUR = "#F7B872"
FUR_DARK = "#E0914A"
CREAM_FUR = "#FFF1DC"


def _cat(d, ox=0, oy=0):
    """A round orange tabby sitting and facing us; feet at (ox + 70, oy + 116)."""
    x = lambda v: ox + v  # noqa: E731
    y = lambda v: oy + v  # noqa: E731
    d.shadow(x(70), y(112), 44, 5)
    # tail curling round on the right
    d.path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        x(96), y(108), x(132), y(110), x(128), y(80), x(126), y(66), x(116), y(70),
        x(120), y(82), x(118), y(96), x(104), y(98), x(96), y(108)), d.soft(FUR), stroke=dark(FUR))
    d.stroke_path("M%s %s Q%s %s %s %s" % (x(118), y(74), x(124), y(72), x(126), y(78)), FUR_DARK, sw=4)
    # body
    d.path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        x(36), y(112), x(30), y(76), x(46), y(62), x(70), y(54), x(94), y(62), x(110), y(76), x(104), y(112)),
        d.soft(FUR, 0.12, 0.04), stroke=dark(FUR))
    d.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (x(54), y(110), x(50), y(76), x(70), y(70), x(90), y(76), x(86), y(110)),
           d.soft(CREAM_FUR, 0.0, 0.04), stroke="none")
    # front paws
    for px in (56, 84):
        d.ellipse(x(px), y(110), 12, 8, d.soft(CREAM_FUR), stroke=dark(FUR), sw=2.5)
        d.line(x(px - 3), y(107), x(px - 3), y(113), dark(FUR, 0.3), sw=1.5)
        d.line(x(px + 3), y(107), x(px + 3), y(113), dark(FUR, 0.3), sw=1.5)
    # ears
    for sgn in (-1, 1):
        d.poly([(x(70 + sgn * 14), y(20)), (x(70 + sgn * 36), y(2)), (x(70 + sgn * 40), y(34))], d.soft(FUR), stroke=dark(FUR))
        d.poly([(x(70 + sgn * 22), y(20)), (x(70 + sgn * 34), y(10)), (x(70 + sgn * 36), y(28))], light(PINK, 0.2),
               stroke="none")
    # head
    d.ellipse(x(70), y(40), 42, 34, d.soft(FUR, 0.15, 0.03), stroke=dark(FUR))
    for k in (-1, 0, 1):
        d.stroke_path("M%s %s L%s %s" % (x(70 + k * 9), y(8 + abs(k) * 2), x(70 + k * 7), y(18 + abs(k) * 2)), FUR_DARK, sw=4)
    for sgn in (-1, 1):
        d.stroke_path("M%s %s L%s %s" % (x(70 + sgn * 40), y(36), x(70 + sgn * 30), y(38)), FUR_DARK, sw=4)
    d.ellipse(x(70), y(54), 18, 12, CREAM_FUR, stroke="none")
    # face
    for ex in (54, 86):
        d.ellipse(x(ex), y(42), 5, 6.5, INK, stroke="none")
        d.circle(x(ex + 1.6), y(39.5), 1.8, WHITE, stroke="none")
    d.path("M%s %s L%s %s L%s %s Z" % (x(66), y(50), x(74), y(50), x(70), y(55)), ROSE, stroke=dark(ROSE), sw=1.5)
    d.stroke_path("M%s %s Q%s %s %s %s Q%s %s %s %s" % (x(62), y(57), x(66), y(61), x(70), y(56), x(74), y(61), x(78), y(57)),
                  INK, sw=2)
    for bx in (46, 94):
        d.ellipse(x(bx), y(52), 6, 3.5, PINK, stroke="none", opacity=0.75)
    for sgn in (-1, 1):
        for k in (-1, 1):
            d.line(x(70 + sgn * 24), y(54 + k * 3), x(70 + sgn * 44), y(52 + k * 6), dark(FUR, 0.3), sw=1.5)


def cat():
    d = Doc(140, 120, stroke_width=3)
    _cat(d, oy=3)
    return d


def cat_portrait():
    """The cat's head and shoulders in the dialogue's 656 x 460 frame."""
    d = Doc(140, 98, stroke_width=3)
    _cat(d, oy=4)
    return d
