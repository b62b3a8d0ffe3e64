"""Small helpers for writing our SVG drawings in one cosy style.

Every shape gets a thin outline in a darker shade of its own fill, shapes are
rounded, and fills use gentle top-to-bottom gradients. Only the SVG features
that SDL2_image's built-in rasteriser understands are used: paths, rects,
circles, ellipses, polygons, linear and radial gradients, strokes and opacity.
"""

import colorsys
import re


def _rgb(hexcolor):
    hexcolor = hexcolor.lstrip("#")
    return tuple(int(hexcolor[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def _hex(rgb):
    return "#%02X%02X%02X" % tuple(max(0, min(255, round(c * 255))) for c in rgb)


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def dark(color, amount=0.42):
    """The outline shade of a fill: darker, a little warmer and more saturated."""
    h, l, s = colorsys.rgb_to_hls(*_rgb(color))
    l = l * (1.0 - amount)
    r, g, b = colorsys.hls_to_rgb(h, l, min(1.0, s * 0.55))
    return mix(_hex((r, g, b)), "#6B4A3A", 0.4)


def light(color, amount=0.3):
    return mix(color, "#FFFFFF", amount)


def grey_out(color, dusty="#9A8E82"):
    """Faded, dusty version of a colour, for the broken look of furniture:
    mostly grey, with a little of its hue left so the piece stays readable."""
    r, g, b = _rgb(color)
    lum = 0.3 * r + 0.59 * g + 0.11 * b
    grey = _hex((lum, lum, lum))
    return mix(mix(color, grey, 0.7), dusty, 0.25)


def grey_svg(text):
    return re.sub(r"#[0-9A-Fa-f]{6}\b", lambda m: grey_out(m.group(0)), text)


def f(v):
    """Short number text."""
    if abs(v - round(v)) < 1e-6:
        return str(int(round(v)))
    return ("%.2f" % v).rstrip("0").rstrip(".")


class Doc:
    """One SVG picture: a list of elements and the gradients they use."""

    def __init__(self, width, height, stroke_width=3.0, id_prefix=""):
        self.id_prefix = id_prefix
        self.width = width
        self.height = height
        self.sw = stroke_width
        self.defs = []
        self.body = []
        self._next_id = 0

    # ---- gradients -------------------------------------------------------
    def _id(self, prefix):
        self._next_id += 1
        return "%s%s%d" % (self.id_prefix, prefix, self._next_id)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self._id("g")
        # Percentages: SDL2_image's rasteriser reads bare fractions as pixels.
        parts = ['<linearGradient id="%s" x1="%s%%" y1="%s%%" x2="%s%%" y2="%s%%">' % (
            gid, f(x1 * 100), f(y1 * 100), f(x2 * 100), f(y2 * 100))]
        for stop in stops:
            offset, color = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else 1
            parts.append('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(offset), color, f(opacity)))
        parts.append("</linearGradient>")
        self.defs.append("".join(parts))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        gid = self._id("r")
        parts = ['<radialGradient id="%s" cx="%s%%" cy="%s%%" r="%s%%">' % (gid, f(cx * 100), f(cy * 100), f(r * 100))]
        for stop in stops:
            offset, color = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else 1
            parts.append('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(offset), color, f(opacity)))
        parts.append("</radialGradient>")
        self.defs.append("".join(parts))
        return "url(#%s)" % gid

    def soft(self, color, top=0.18, bottom=0.06):
        """A gentle vertical gradient around a base colour."""
        return self.linear([(0, light(color, top)), (1, mix(color, "#000000", bottom))])

    # ---- shapes ----------------------------------------------------------
    def _paint(self, fill, stroke, sw, opacity, extra):
        base = fill if not fill.startswith("url") else None
        attrs = ['fill="%s"' % fill]
        if stroke is None and base is not None and base != "none":
            stroke = dark(base)
        if stroke and stroke != "none":
            attrs.append('stroke="%s"' % stroke)
            attrs.append('stroke-width="%s"' % f(self.sw if sw is None else sw))
            attrs.append('stroke-linejoin="round" stroke-linecap="round"')
        if opacity is not None and opacity < 1:
            attrs.append('opacity="%s"' % f(opacity))
        if extra:
            attrs.append(extra)
        return " ".join(attrs)

    def add(self, text):
        self.body.append(text)

    def rect(self, x, y, w, h, fill, rx=0, stroke=None, sw=None, opacity=None, extra=""):
        rxs = ' rx="%s" ry="%s"' % (f(rx), f(rx)) if rx else ""
        self.add('<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (
            f(x), f(y), f(w), f(h), rxs, self._paint(fill, stroke, sw, opacity, extra)))

    def circle(self, cx, cy, r, fill, stroke=None, sw=None, opacity=None, extra=""):
        self.add('<circle cx="%s" cy="%s" r="%s" %s/>' % (f(cx), f(cy), f(r), self._paint(fill, stroke, sw, opacity, extra)))

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, sw=None, opacity=None, extra=""):
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
            f(cx), f(cy), f(rx), f(ry), self._paint(fill, stroke, sw, opacity, extra)))

    def path(self, d, fill, stroke=None, sw=None, opacity=None, extra=""):
        self.add('<path d="%s" %s/>' % (d, self._paint(fill, stroke, sw, opacity, extra)))

    def poly(self, points, fill, stroke=None, sw=None, opacity=None, extra=""):
        pts = " ".join("%s,%s" % (f(x), f(y)) for x, y in points)
        self.add('<polygon points="%s" %s/>' % (pts, self._paint(fill, stroke, sw, opacity, extra)))

    def line(self, x1, y1, x2, y2, stroke, sw=None, opacity=None):
        op = ' opacity="%s"' % f(opacity) if opacity is not None and opacity < 1 else ""
        self.add('<path d="M%s %sL%s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"%s/>' % (
            f(x1), f(y1), f(x2), f(y2), stroke, f(self.sw if sw is None else sw), op))

    def stroke_path(self, d, stroke, sw=None, opacity=None):
        op = ' opacity="%s"' % f(opacity) if opacity is not None and opacity < 1 else ""
        self.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"%s/>' % (
            d, stroke, f(self.sw if sw is None else sw), op))

    def group(self, transform, build):
        self.add('<g transform="%s">' % transform)
        build()
        self.add("</g>")

    def shadow(self, cx, cy, rx, ry, opacity=0.16):
        self.ellipse(cx, cy, rx, ry, "#5A3A2A", stroke="none", opacity=opacity)

    def highlight(self, x, y, w, h, rx, opacity=0.35):
        self.rect(x, y, w, h, "#FFFFFF", rx=rx, stroke="none", opacity=opacity)

    # ---- output ----------------------------------------------------------
    def text(self):
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">' % (
            f(self.width), f(self.height), f(self.width), f(self.height))
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return head + defs + "".join(self.body) + "</svg>\n"
