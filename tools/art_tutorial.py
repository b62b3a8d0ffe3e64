"""The tutorial's overlay pieces: the dim with a round or a rounded-square
hole over the button to press next, edged in cream with a dashed honey ring.
The dim is the popups' dim (30, 20, 16 at 150 of 255)."""

from artkit import Doc

DIM = "#1E1410"
DIM_OPACITY = 0.588
EDGE = "#FFF3D6"
RING = "#F2B96B"


def _hole(d, outline):
    d.path("M0 0H200V200H0Z " + outline, DIM, stroke="none", opacity=DIM_OPACITY, extra='fill-rule="evenodd"')


def focus_circle():
    d = Doc(200, 200)
    _hole(d, "M100 8A92 92 0 1 0 100.01 8Z")
    d.circle(100, 100, 92, "none", stroke=EDGE, sw=7)
    d.circle(100, 100, 86, "none", stroke=RING, sw=3, extra='stroke-dasharray="10 9"')
    return d


def focus_square():
    d = Doc(200, 200)
    _hole(d, "M36 8H164A28 28 0 0 1 192 36V164A28 28 0 0 1 164 192H36A28 28 0 0 1 8 164V36A28 28 0 0 1 36 8Z")
    d.rect(8, 8, 184, 184, "none", rx=28, stroke=EDGE, sw=7)
    d.rect(14, 14, 172, 172, "none", rx=23, stroke=RING, sw=3, extra='stroke-dasharray="10 9"')
    return d


def _turned(transform):
    """The house's pointing hand turned so that it can point from any side of
    a hole without leaving the screen."""
    import art_ui as ui

    d = ui.hand_pointer()
    d.body = ['<g transform="%s">' % transform] + d.body + ["</g>"]
    return d


def hand_up_left():
    return _turned("translate(120 0) scale(-1 1)")


def hand_down_left():
    return _turned("rotate(180 60 75)")


def hand_down_right():
    return _turned("translate(0 150) scale(1 -1)")
