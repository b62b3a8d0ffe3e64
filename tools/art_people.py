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
