"""The story's own pictures: the title's picture of the restored house with
the girl and the cat in front of it, in the same soft style as the rest."""

import random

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



def ending():
    """The house restored, at night: the windows lit, the girl and the cat side
    by side on the grass in their glow, fireflies about."""
    w, h = 2337, 1080
    d = Doc(w, h, stroke_width=2)
    d.rect(0, 0, w, h, d.linear([(0, "#6E6FA8"), (0.5, "#C59AC0"), (1, "#F9C59B")]), stroke="none")
    rnd = random.Random(11)
    for _ in range(70):
        d.circle(rnd.uniform(0, w), rnd.uniform(0, 520), rnd.uniform(2, 5), "#FFF6D8", stroke="none",
                 opacity=rnd.uniform(0.5, 1))
    d.circle(1900, 200, 200, d.radial([(0, "#FFF3C4", 0.6), (1, "#FFF3C4", 0)]), stroke="none")
    d.circle(1900, 200, 76, "#FFF3C4", stroke="none")
    for x, y, r in ((1876, 180, 14), (1928, 222, 10), (1906, 170, 7)):
        d.circle(x, y, r, "#F1E2AE", stroke="none")
    ui._smooth_hills(d, w, h, 760, 40, "#9D86B8", 1.0)
    ui._smooth_hills(d, w, h, 860, 30, "#86A88E", 3.0)
    d.circle(1168, 690, 420, d.radial([(0, "#FFE6A0", 0.75), (1, "#FFE6A0", 0)]), stroke="none")
    ui._house_silhouette(d, 958, 560, 1.0, "#F6E2C8", ROSE, "#FFE28A")
    # the girl and the cat, in front of the house to its right
    ground = 1000
    d.ellipse(1560, ground, 230, 16, "#5A3A2A", stroke="none", opacity=0.18)
    d.group("translate(1380 %s) scale(2.4)" % (ground - 196 * 2.4), lambda: pe._girl(d))
    d.group("translate(1580 %s) scale(1.8)" % (ground - 116 * 1.8), lambda: pe._cat(d))
    for _ in range(26):
        x = rnd.uniform(200, w - 200)
        y = rnd.uniform(780, 1040)
        d.circle(x, y, rnd.uniform(4, 7), "#FFF3A6", stroke="none", opacity=0.85)
    return d
