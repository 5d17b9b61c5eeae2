"""Drawing helpers shared by the art recipes (match, pause and result pictures).

Everything is written as plain SVG that nanosvg (the game's renderer) draws: paths, circles,
rects and two-stop top-to-bottom gradients; no <text>, <use>, clipPath, filters or masks.
Shapes are built as path data so that several of them can be merged into one path: a
single path with many sub-paths is filled once, which keeps shadows at one even opacity
where the shapes overlap.
"""

import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))

# The game's palette.
SEA_BOTTOM, SEA_TOP, DEEP_SEA = "#0A9DAE", "#83D6F5", "#067A8A"
INK = "#17324D"
BLUE, BLUE_DARK, BLUE_LIGHT = "#2F80ED", "#1B5FC0", "#8CC2FF"
CORAL, CORAL_DARK, CORAL_LIGHT = "#EF476F", "#C2294F", "#FFA3B8"
SUN, SUN_DARK, ORANGE = "#FFD166", "#F4A300", "#FF9F1C"
GREEN, GREEN_DARK, MINT = "#5FD35F", "#2E9E3E", "#06D6A0"
CREAM, PANEL_EDGE, WHITE = "#FFF6E5", "#F2D8A7", "#FFFFFF"
SKIN, SKIN_SHADE, SKIN_LINE = "#F7C59F", "#E39E6E", "#B8734A"
GREY = "#9AA9B8"

SHADOW_OPACITY = 0.25
HIGHLIGHT_OPACITY = 0.35


def mix(a, b, t):
    """A tint between two palette colours, t = 0 gives a, t = 1 gives b."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02X" % round(x + (y - x) * t) for x, y in zip(ca, cb))


def n(value):
    text = "%.2f" % value
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


# ---- path data -------------------------------------------------------------------------

def rrect(x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    if r == 0:
        return "M%s %sH%sV%sH%sZ" % (n(x), n(y), n(x + w), n(y + h), n(x))
    return ("M%s %s" % (n(x + r), n(y)) +
            "H%s" % n(x + w - r) + "A%s %s 0 0 1 %s %s" % (n(r), n(r), n(x + w), n(y + r)) +
            "V%s" % n(y + h - r) + "A%s %s 0 0 1 %s %s" % (n(r), n(r), n(x + w - r), n(y + h)) +
            "H%s" % n(x + r) + "A%s %s 0 0 1 %s %s" % (n(r), n(r), n(x), n(y + h - r)) +
            "V%s" % n(y + r) + "A%s %s 0 0 1 %s %sZ" % (n(r), n(r), n(x + r), n(y)))


def rrect_ccw(x, y, w, h, r):
    """The same rounded rectangle wound the other way: as a sub-path it cuts a hole even
    under the nonzero rule."""
    r = max(0.0, min(r, w / 2, h / 2))
    return ("M%s %s" % (n(x + r), n(y)) +
            "A%s %s 0 0 0 %s %s" % (n(r), n(r), n(x), n(y + r)) + "V%s" % n(y + h - r) +
            "A%s %s 0 0 0 %s %s" % (n(r), n(r), n(x + r), n(y + h)) + "H%s" % n(x + w - r) +
            "A%s %s 0 0 0 %s %s" % (n(r), n(r), n(x + w), n(y + h - r)) + "V%s" % n(y + r) +
            "A%s %s 0 0 0 %s %s" % (n(r), n(r), n(x + w - r), n(y)) + "Z")


def circle(cx, cy, r):
    return ("M%s %s" % (n(cx - r), n(cy)) +
            "A%s %s 0 1 1 %s %s" % (n(r), n(r), n(cx + r), n(cy)) +
            "A%s %s 0 1 1 %s %sZ" % (n(r), n(r), n(cx - r), n(cy)))


def ellipse(cx, cy, rx, ry):
    return ("M%s %s" % (n(cx - rx), n(cy)) +
            "A%s %s 0 1 1 %s %s" % (n(rx), n(ry), n(cx + rx), n(cy)) +
            "A%s %s 0 1 1 %s %sZ" % (n(rx), n(ry), n(cx - rx), n(cy)))


def capsule(x1, y1, x2, y2, r):
    """A stadium around the segment (x1, y1)-(x2, y2): a finger, a thumb, a bar."""
    dx, dy = x2 - x1, y2 - y1
    length = math.hypot(dx, dy) or 1.0
    px, py = -dy / length * r, dx / length * r
    return ("M%s %s" % (n(x1 + px), n(y1 + py)) +
            "L%s %s" % (n(x2 + px), n(y2 + py)) +
            "A%s %s 0 0 0 %s %s" % (n(r), n(r), n(x2 - px), n(y2 - py)) +
            "L%s %s" % (n(x1 - px), n(y1 - py)) +
            "A%s %s 0 0 0 %s %sZ" % (n(r), n(r), n(x1 + px), n(y1 + py)))


def tapered(x1, y1, r1, x2, y2, r2):
    """A capsule that is r1 thick at one end and r2 at the other (a thumb, a ray)."""
    dx, dy = x2 - x1, y2 - y1
    length = math.hypot(dx, dy) or 1.0
    ux, uy = dx / length, dy / length
    vx, vy = -uy, ux
    c = max(-1.0, min(1.0, (r1 - r2) / length))
    s = math.sqrt(1 - c * c)
    ax, ay = ux * c + vx * s, uy * c + vy * s
    bx, by = ux * c - vx * s, uy * c - vy * s
    return ("M%s %s" % (n(x1 + ax * r1), n(y1 + ay * r1)) +
            "L%s %s" % (n(x2 + ax * r2), n(y2 + ay * r2)) +
            "A%s %s 0 %d 0 %s %s" % (n(r2), n(r2), 1 if r2 > r1 else 0, n(x2 + bx * r2), n(y2 + by * r2)) +
            "L%s %s" % (n(x1 + bx * r1), n(y1 + by * r1)) +
            "A%s %s 0 %d 0 %s %sZ" % (n(r1), n(r1), 0 if r2 > r1 else 1, n(x1 + ax * r1), n(y1 + ay * r1)))


def polygon(points, closed=True):
    d = "M" + " L".join("%s %s" % (n(x), n(y)) for x, y in points)
    return d + ("Z" if closed else "")


def star(cx, cy, outer, inner, points, rotation=0.0, jitter=None):
    """A burst: `points` spikes, radii alternating outer / inner (jitter scales each spike)."""
    result = []
    for i in range(points * 2):
        angle = math.radians(rotation) + math.pi * i / points - math.pi / 2
        radius = outer if i % 2 == 0 else inner
        if jitter is not None:
            radius *= jitter[i % len(jitter)]
        result.append((cx + math.cos(angle) * radius, cy + math.sin(angle) * radius))
    return polygon(result)


# ---- elements --------------------------------------------------------------------------

def attrs(**kw):
    parts = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        parts.append('%s="%s"' % (name, n(value) if isinstance(value, (int, float)) else value))
    return " ".join(parts)


def path(d, **kw):
    return '<path d="%s" %s/>' % (d, attrs(**kw))


def fill(d, colour, opacity=None, rule=None):
    return path(d, fill=colour, opacity=opacity, fill_rule=rule)


def stroke(d, colour=INK, width=6, opacity=None, fill_colour="none"):
    return path(d, fill=fill_colour, stroke=colour, stroke_width=width, stroke_linejoin="round",
                stroke_linecap="round", opacity=opacity)


def shadow(d, dy=8, dx=0):
    """The ink shadow under a shape: the same outline moved down, drawn first."""
    if dx == 0 and dy == 0:
        return fill(d, INK, SHADOW_OPACITY)
    return '<g transform="translate(%s %s)">%s</g>' % (n(dx), n(dy), fill(d, INK, SHADOW_OPACITY))


def outlined(d, colour, width=6, rule=None):
    return path(d, fill=colour, stroke=INK, stroke_width=width, stroke_linejoin="round",
                stroke_linecap="round", fill_rule=rule)


def silhouette(d, width=6):
    """Ink under a group of shapes: stroke twice the outline width, so that once the shapes
    are filled on top only their outer edge shows, one clean line around the union."""
    return path(d, fill=INK, stroke=INK, stroke_width=width * 2, stroke_linejoin="round",
                stroke_linecap="round")


def group(items, transform=None, opacity=None):
    head = "<g%s%s>" % (' transform="%s"' % transform if transform else "",
                        ' opacity="%s"' % n(opacity) if opacity is not None else "")
    return head + "".join(items) + "</g>"


class Gradients:
    """Two-stop top-to-bottom gradients collected into <defs>."""

    def __init__(self):
        self.items = []

    def vertical(self, ident, top, bottom, y1, y2, top_opacity=1.0, bottom_opacity=1.0):
        self.items.append(
            '<linearGradient id="%s" x1="0" y1="%s" x2="0" y2="%s" gradientUnits="userSpaceOnUse">'
            '<stop offset="0" stop-color="%s" stop-opacity="%s"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="%s"/></linearGradient>'
            % (ident, n(y1), n(y2), top, n(top_opacity), bottom, n(bottom_opacity)))
        return "url(#%s)" % ident

    def defs(self):
        return "<defs>" + "".join(self.items) + "</defs>" if self.items else ""


def document(width, height, body, gradients=None):
    head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">'
            % (n(width), n(height), n(width), n(height)))
    defs = gradients.defs() if gradients else ""
    return head + "\n" + defs + ("\n" if defs else "") + "\n".join(body) + "\n</svg>\n"


def write(folder, name, width, height, body, gradients=None):
    target = os.path.join(folder, name)
    with open(target, "w", encoding="utf-8") as out:
        out.write(document(width, height, body, gradients))
    return target


# ---- raised shapes ---------------------------------------------------------------------

def raised_rrect(x, y, w, h, r, face, dark, light=None, lip=8, outline=6, shadow_dy=8):
    """A rounded plate or button: shadow, the dark lip under the face, the face with a light
    top band and a white highlight."""
    items = [shadow(rrect(x, y, w, h, r), shadow_dy)]
    items.append(outlined(rrect(x, y, w, h, r), dark, outline))
    items.append(fill(rrect(x, y, w, h - lip, r), face))
    if light:
        band = max(6.0, (h - lip) * 0.22)
        items.append(fill(rrect(x + outline / 2, y + outline / 2, w - outline, band * 2, r - outline / 2), light))
        items.append(fill(rrect(x + outline / 2, y + outline / 2 + band, w - outline, h - lip - band - outline / 2,
                                max(0, r - outline / 2)), face))
    items.append(fill(capsule(x + r * 0.9, y + outline + 6, x + w * 0.45, y + outline + 6, min(7, h * 0.05)),
                      WHITE, HIGHLIGHT_OPACITY))
    items.append(stroke(rrect(x, y, w, h, r), INK, outline))
    return items


def raised_circle(cx, cy, r, face, dark, light=None, lip=8, outline=6, shadow_dy=8):
    """A round button: shadow, lip, face with a light cap and a highlight."""
    items = [shadow(circle(cx, cy, r), shadow_dy)]
    items.append(fill(circle(cx, cy, r), dark))
    face_r = r - lip / 2
    items.append(fill(circle(cx, cy - lip / 2, face_r), face))
    if light:
        items.append(fill(ellipse(cx, cy - lip / 2 - face_r * 0.45, face_r * 0.78, face_r * 0.42), light))
        items.append(fill(ellipse(cx, cy - lip / 2 + face_r * 0.08, face_r * 0.92, face_r * 0.78), face))
    items.append(fill(ellipse(cx - face_r * 0.38, cy - lip / 2 - face_r * 0.6, face_r * 0.26, face_r * 0.12),
                      WHITE, HIGHLIGHT_OPACITY))
    items.append(stroke(circle(cx, cy, r), INK, outline))
    return items


# ---- words -----------------------------------------------------------------------------

def _svg_text_module():
    found = importlib.util.spec_from_file_location("svg_text", os.path.join(ROOT, "scripts", "svg-text.py"))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


_text = None


def word(text, size, x, baseline, anchor="middle", tracking=0.0):
    """Path data and bounds of a word in the headline font."""
    global _text
    if _text is None:
        _text = _svg_text_module()
    return _text.text_path(text, size, x, baseline, anchor, tracking)


def headline_word(text, size, x, baseline, colour=WHITE, outline=6, shadow_dy=8, tracking=0.0, anchor="middle"):
    """A word in the headline look: shadow, a 2x outline stroke under a plain fill, and a
    soft light band across the upper half of the letters."""
    d, box = word(text, size, x, baseline, anchor, tracking)
    return [shadow(d, shadow_dy), silhouette(d, outline), fill(d, colour)], box
