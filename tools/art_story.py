"""The story's own pictures: the title's picture of the restored house with
the girl and the cat in front of it, in the same soft style as the rest."""

from artkit import Doc, dark, light
from art_palette import *
import art_people as pe
import art_ui as ui


def _garden(d, w, ground):
    """A soft mound of grass with a stepping-stone path and a few flowers."""
    d.ellipse(w / 2, ground + 4, w / 2 - 10, 46, "#9BCF95", stroke=dark("#9BCF95", 0.25), sw=4)
    d.ellipse(w / 2, ground - 6, w / 2 - 40, 30, "#B2DBA8", stroke="none")
    for k, (x, y, r) in enumerate(((455, ground - 10, 26), (430, ground + 14, 30), (470, ground + 34, 22))):
        d.ellipse(x, y, r * 1.5, r * 0.6, STONE, stroke=dark(STONE, 0.3), sw=3)
    for x, color in ((120, PINK), (170, YELLOW), (700, LAVENDER), (760, PINK), (1180, YELLOW)):
        d.line(x, ground - 2, x, ground - 30, LEAF, sw=4)
        for dx, dy in ((-7, -34), (7, -34), (0, -42), (0, -27)):
            d.circle(x + dx, ground + dy, 7, color, stroke="none")
        d.circle(x, ground - 34, 5, GOLD, stroke="none")


def title_home():
    w, h = 1300, 820
    d = Doc(w, h, stroke_width=2)
    ground = 770
    _garden(d, w, ground)
    # the house as it will be: fresh walls, a rose roof and lit windows
    d.circle(450, 470, 330, d.radial([(0, "#FFF3C4", 0.55), (1, "#FFF3C4", 0)]), stroke="none")
    d.shadow(450, ground - 8, 340, 20)
    ui._house_silhouette(d, 135, 325, 1.5, "#FBEBD3", ROSE, "#FFE9A8")
    # a flower box under each window
    for wx in (225, 570):
        d.rect(wx, 560, 140, 26, d.soft(WOOD), rx=8, stroke=dark(WOOD), sw=4)
        for k in range(5):
            d.circle(wx + 16 + k * 27, 552, 12, (PINK, YELLOW, CORAL, PINK, LAVENDER)[k], stroke="none")
    # the girl waving beside the door, the cat sitting at her feet
    d.group("translate(790 %s) scale(2.55)" % (ground - 196 * 2.55 + 6), lambda: pe._girl(d))
    d.group("translate(1010 %s) scale(1.9)" % (ground - 116 * 1.9 + 4), lambda: pe._cat(d))
    return d
