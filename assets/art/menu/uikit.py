"""Drawing kit for the menu, panel, sign-in and versus pictures (and the background tile).

Shapes are built as point lists (cubic Bezier subpaths) rather than SVG primitives, so that
several of them can be merged into one path: one path with the nonzero rule fills their union,
which keeps outlines and see-through shadows clean where shapes overlap (the renderer fades
each shape on its own). Every shape is drawn clockwise for that reason.

The make.py next to each folder's pictures writes them with this kit:
    /usr/bin/python3 assets/art/<folder>/make.py
"""
import math
import os
import re

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))

K = 0.5522847498

# palette
INK = "#17324D"
SEA_BOT, SEA_TOP, DEEP = "#0A9DAE", "#83D6F5", "#067A8A"
BLUE, BLUE_D, BLUE_L = "#2F80ED", "#1B5FC0", "#8CC2FF"
CORAL, CORAL_D, CORAL_L = "#EF476F", "#C2294F", "#FFA3B8"
SUN, SUN_D, ORANGE = "#FFD166", "#F4A300", "#FF9F1C"
GREEN, GREEN_D, MINT = "#5FD35F", "#2E9E3E", "#06D6A0"
CREAM, EDGE, WHITE = "#FFF6E5", "#F2D8A7", "#FFFFFF"
SKIN, SKIN_S, SKIN_L = "#F7C59F", "#E39E6E", "#B8734A"
GREY = "#9AA9B8"


def hexrgb(h):
    h = h.lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def mix(a, b, t):
    """Tint between two palette colours: t=0 gives a, t=1 gives b."""
    ca, cb = hexrgb(a), hexrgb(b)
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * t) for x, y in zip(ca, cb))


SUN_L = mix(SUN, WHITE, 0.45)
MINT_D = mix(MINT, DEEP, 0.55)
MINT_L = mix(MINT, WHITE, 0.5)
GREEN_L = mix(GREEN, WHITE, 0.45)
ORANGE_D = mix(ORANGE, CORAL_D, 0.35)
ORANGE_L = mix(ORANGE, SUN, 0.6)
SEA_L = SEA_TOP
GREY_D = mix(GREY, INK, 0.35)
GREY_L = mix(GREY, WHITE, 0.5)
INK_L = mix(INK, DEEP, 0.5)

# ---------------------------------------------------------------- paths
# a path is a list of subpaths; a subpath is [start, seg, seg, ...], seg = ('L', p) or ('C', c1, c2, p)


def fmt(v):
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    if s == "-0":
        s = "0"
    return s


def d_of(path, closed=True):
    out = []
    for sp in path:
        out.append("M%s %s" % (fmt(sp[0][0]), fmt(sp[0][1])))
        for seg in sp[1:]:
            if seg[0] == "L":
                out.append("L%s %s" % (fmt(seg[1][0]), fmt(seg[1][1])))
            else:
                out.append("C%s %s %s %s %s %s" % tuple(fmt(v) for v in (*seg[1], *seg[2], *seg[3])))
        if closed:
            out.append("Z")
    return "".join(out)


def xform(path, m):
    a, b, c, d, e, f = m

    def t(p):
        return (a * p[0] + c * p[1] + e, b * p[0] + d * p[1] + f)

    res = []
    for sp in path:
        nsp = [t(sp[0])]
        for seg in sp[1:]:
            nsp.append((seg[0],) + tuple(t(p) for p in seg[1:]))
        res.append(nsp)
    return res


def mat_mul(m1, m2):
    """m1 after m2."""
    a1, b1, c1, d1, e1, f1 = m1
    a2, b2, c2, d2, e2, f2 = m2
    return (a1 * a2 + c1 * b2, b1 * a2 + d1 * b2, a1 * c2 + c1 * d2, b1 * c2 + d1 * d2,
            a1 * e2 + c1 * f2 + e1, b1 * e2 + d1 * f2 + f1)


def rot(deg, cx=0, cy=0):
    r = math.radians(deg)
    c, s = math.cos(r), math.sin(r)
    return (c, s, -s, c, cx - c * cx + s * cy, cy - s * cx - c * cy)


def move(dx, dy):
    return (1, 0, 0, 1, dx, dy)


def scale(sx, sy=None, cx=0, cy=0):
    sy = sx if sy is None else sy
    return (sx, 0, 0, sy, cx - sx * cx, cy - sy * cy)


def tr(path, *ms):
    """Apply transforms left to right."""
    for m in ms:
        path = xform(path, m)
    return path


def area(sp):
    pts = [sp[0]] + [seg[-1] for seg in sp[1:]]
    s = 0
    for i in range(len(pts)):
        x1, y1 = pts[i]
        x2, y2 = pts[(i + 1) % len(pts)]
        s += x1 * y2 - x2 * y1
    return s / 2


def reverse_sp(sp):
    pts = [sp[0]]
    segs = sp[1:]
    starts = [sp[0]] + [s[-1] for s in segs[:-1]]
    out = [segs[-1][-1]]
    for seg, st in zip(reversed(segs), reversed(starts)):
        if seg[0] == "L":
            out.append(("L", st))
        else:
            out.append(("C", seg[2], seg[1], st))
    return out


def cw(path):
    """Make every subpath clockwise on screen (positive area with y down), so unions fill."""
    return [sp if area(sp) > 0 else reverse_sp(sp) for sp in path]


def ccw(path):
    return [sp if area(sp) < 0 else reverse_sp(sp) for sp in path]


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    k = r * K
    return [[(x + r, y), ("L", (x + w - r, y)), ("C", (x + w - r + k, y), (x + w, y + r - k), (x + w, y + r)),
             ("L", (x + w, y + h - r)), ("C", (x + w, y + h - r + k), (x + w - r + k, y + h), (x + w - r, y + h)),
             ("L", (x + r, y + h)), ("C", (x + r - k, y + h), (x, y + h - r + k), (x, y + h - r)),
             ("L", (x, y + r)), ("C", (x, y + r - k), (x + r - k, y), (x + r, y))]]


def ellipse(cx, cy, rx, ry=None):
    ry = rx if ry is None else ry
    kx, ky = rx * K, ry * K
    return [[(cx, cy - ry), ("C", (cx + kx, cy - ry), (cx + rx, cy - ky), (cx + rx, cy)),
             ("C", (cx + rx, cy + ky), (cx + kx, cy + ry), (cx, cy + ry)),
             ("C", (cx - kx, cy + ry), (cx - rx, cy + ky), (cx - rx, cy)),
             ("C", (cx - rx, cy - ky), (cx - kx, cy - ry), (cx, cy - ry))]]


circle = ellipse


def capsule(p1, p2, r):
    """Rounded bar of radius r between two centre points."""
    dx, dy = p2[0] - p1[0], p2[1] - p1[1]
    L = math.hypot(dx, dy)
    ang = math.degrees(math.atan2(dy, dx))
    base = rrect(-r, -r, L + 2 * r, 2 * r, r)
    return tr(base, rot(ang), move(*p1))


def poly(pts):
    return [[pts[0]] + [("L", p) for p in pts[1:]]]


def rounded_poly(pts, r):
    """Polygon with rounded corners of radius r (approximate, by cutting each corner)."""
    n = len(pts)
    sp = None
    segs = []
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1, l2 = math.hypot(*v1), math.hypot(*v2)
        cosang = (v1[0] * v2[0] + v1[1] * v2[1]) / (l1 * l2)
        ang = math.acos(max(-1, min(1, cosang)))
        cut = min(r / math.tan(ang / 2) if ang > 1e-3 else 0, l1 / 2, l2 / 2)
        a = (p1[0] + v1[0] / l1 * cut, p1[1] + v1[1] / l1 * cut)
        b = (p1[0] + v2[0] / l2 * cut, p1[1] + v2[1] / l2 * cut)
        th = math.pi - ang
        kk = 4 / 3 * math.tan(th / 4) / math.tan(th / 2) if th > 1e-3 else 0
        # control points along the tangents toward the corner
        c1 = (a[0] + (p1[0] - a[0]) * kk, a[1] + (p1[1] - a[1]) * kk)
        c2 = (b[0] + (p1[0] - b[0]) * kk, b[1] + (p1[1] - b[1]) * kk)
        segs.append((a, c1, c2, b))
    sp = [segs[0][0], ("C", segs[0][1], segs[0][2], segs[0][3])]
    for a, c1, c2, b in segs[1:]:
        sp.append(("L", a))
        sp.append(("C", c1, c2, b))
    sp.append(("L", segs[0][0]))
    return [sp]


def union(*paths):
    out = []
    for p in paths:
        out += cw(p)
    return out


def dilate(path, r, n=12):
    """Union of copies moved around a circle: a fattened shape, for shadows of outlined shapes."""
    out = list(path)
    for i in range(n):
        a = 2 * math.pi * i / n
        out += xform(path, move(r * math.cos(a), r * math.sin(a)))
    return out


def star(cx, cy, ro, ri, n=5, ang=-90):
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(ang + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def bbox(path):
    xs, ys = [], []
    for sp in path:
        for p in [sp[0]] + [s[-1] for s in sp[1:]]:
            xs.append(p[0])
            ys.append(p[1])
    return min(xs), min(ys), max(xs), max(ys)


# ---------------------------------------------------------------- glyphs
# Words inside pictures come from scripts/svg-text.py (League Spartan Bold outlines); its path
# data is read back into points here so that words can be bent, slanted and fattened for shadows.

_svgtext = None


def _svg_text():
    global _svgtext
    if _svgtext is None:
        import importlib.util
        found = importlib.util.spec_from_file_location("svg_text", os.path.join(REPO, "scripts", "svg-text.py"))
        _svgtext = importlib.util.module_from_spec(found)
        found.loader.exec_module(_svgtext)
    return _svgtext


def parse_d(d):
    """Absolute M/L/H/V/C/Q/Z path data into subpaths of points."""
    tokens = re.findall(r"[MLHVCQZmlhvcqz]|-?\d*\.?\d+(?:e-?\d+)?", d)
    path, cur, i, cmd, pos = [], None, 0, None, (0, 0)

    def num():
        nonlocal i
        v = float(tokens[i])
        i += 1
        return v

    while i < len(tokens):
        if tokens[i].isalpha():
            cmd = tokens[i]
            i += 1
            if cmd in "Zz":
                cur = None
                continue
        if cmd == "M":
            pos = (num(), num())
            cur = [pos]
            path.append(cur)
            cmd = "L"
        elif cmd == "L":
            pos = (num(), num())
            cur.append(("L", pos))
        elif cmd == "H":
            pos = (num(), pos[1])
            cur.append(("L", pos))
        elif cmd == "V":
            pos = (pos[0], num())
            cur.append(("L", pos))
        elif cmd == "C":
            c1, c2, pos = (num(), num()), (num(), num()), (num(), num())
            cur.append(("C", c1, c2, pos))
        elif cmd == "Q":
            q, end = (num(), num()), (num(), num())
            c1 = (pos[0] + 2 / 3 * (q[0] - pos[0]), pos[1] + 2 / 3 * (q[1] - pos[1]))
            c2 = (end[0] + 2 / 3 * (q[0] - end[0]), end[1] + 2 / 3 * (q[1] - end[1]))
            pos = end
            cur.append(("C", c1, c2, pos))
        else:
            raise ValueError("unexpected path command %r" % cmd)
    for sp in path:
        if len(sp) > 1 and sp[-1][0] == "L" and sp[-1][1] == sp[0]:
            sp.pop()
    return path


CAP = 0.66  # League Spartan's cap height as a share of its em size


def cap_height(size):
    return CAP * size


def text_path(s, size, x=0, baseline=0, spacing=0.0, anchor="start"):
    """Glyph outlines of s; size is the font size (em), spacing extra room per letter in em."""
    d, box = _svg_text().text_path(s, size=cap_height(size), x=x, baseline=baseline, anchor=anchor,
                                   tracking=spacing * size)
    return parse_d(d), box[2] - box[0]


# ---------------------------------------------------------------- svg document

class Svg:
    def __init__(self, w, h, title):
        self.w, self.h = w, h
        self.title = title
        self.defs = []
        self.body = []
        self.ids = 0

    def grad(self, top, bottom, y1=None, y2=None, gid=None):
        """Two-stop top-to-bottom linear gradient; y1/y2 in user units if given."""
        self.ids += 1
        gid = gid or "g%d" % self.ids
        if y1 is None:
            self.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">'
                             '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
                             % (gid, top, bottom))
        else:
            self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="%s" x2="0" y2="%s">'
                             '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
                             % (gid, fmt(y1), fmt(y2), top, bottom))
        return "url(#%s)" % gid

    def comment(self, text):
        self.body.append("<!-- %s -->" % text)

    def path(self, path, fill="none", stroke=None, sw=None, opacity=None, rule=None, fo=None, so=None, cap=True,
             closed=True):
        if isinstance(path, list):
            path = d_of(path, closed)
        a = ['d="%s"' % path, 'fill="%s"' % fill]
        if rule:
            a.append('fill-rule="%s"' % rule)
        if fo is not None:
            a.append('fill-opacity="%s"' % fo)
        if stroke:
            a.append('stroke="%s" stroke-width="%s"' % (stroke, fmt(sw)))
            if cap:
                a.append('stroke-linejoin="round" stroke-linecap="round"')
            if so is not None:
                a.append('stroke-opacity="%s"' % so)
        if opacity is not None:
            a.append('opacity="%s"' % opacity)
        self.body.append("<path %s/>" % " ".join(a))

    def line(self, pts, stroke, sw, opacity=None):
        d = "M" + " L".join("%s %s" % (fmt(x), fmt(y)) for x, y in pts)
        a = ['d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
             % (d, stroke, fmt(sw))]
        if opacity is not None:
            a.append('stroke-opacity="%s"' % opacity)
        self.body.append("<path %s/>" % " ".join(a))

    def raw(self, s):
        self.body.append(s)

    def write(self, fn):
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">'
               % (fmt(self.w), fmt(self.h), fmt(self.w), fmt(self.h))]
        out.append("<!-- %s -->" % self.title)
        if self.defs:
            out.append("<defs>")
            out += self.defs
            out.append("</defs>")
        out += self.body
        out.append("</svg>")
        with open(fn, "w") as f:
            f.write("\n".join(out) + "\n")


# ---------------------------------------------------------------- common recipes

def outlined_text(svg, s, size, x, baseline, fill=WHITE, ow=6, shadow_dy=8, spacing=0.0, anchor="middle",
                  bottom=None, m=None):
    """Headline-style word: white (or given) fill, ink outline ow wide outside, shadow below."""
    p, w = text_path(s, size, x, baseline, spacing, anchor)
    if m is not None:
        p = xform(p, m)
    if shadow_dy:
        svg.path(dilate(xform(p, move(0, shadow_dy)), ow, 16), fill=INK, fo=0.25)
    svg.path(p, fill=INK, stroke=INK, sw=2 * ow)
    if bottom:
        ch = cap_height(size)
        svg.path(p, fill=svg.grad(fill, bottom, baseline - ch * 0.45, baseline - ch * 0.35))
    else:
        svg.path(p, fill=fill)
    return p, w


def curve(pts):
    """Open smooth curve through points (Catmull-Rom), as a one-subpath path."""
    n = len(pts)
    sp = [pts[0]]
    for i in range(n - 1):
        p0 = pts[i - 1] if i > 0 else pts[i]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[i + 2] if i + 2 < n else pts[i + 1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        sp.append(("C", c1, c2, p2))
    return [sp]


# ---------------------------------------------------------------- buttons, plates and icons
COLORS = {
    "sun": (SUN, SUN_D, SUN_L),
    "blue": (BLUE, BLUE_D, BLUE_L),
    "coral": (CORAL, CORAL_D, CORAL_L),
    "green": (GREEN, GREEN_D, GREEN_L),
    "mint": (MINT, MINT_D, MINT_L),
    "orange": (ORANGE, ORANGE_D, ORANGE_L),
    "sea": (SEA_BOT, DEEP, SEA_TOP),
    "ink": (INK_L, INK, mix(INK_L, SEA_TOP, 0.35)),
    "cream": (CREAM, EDGE, WHITE),
}


def rect_button(svg, W, H, color, ow=6, sd=8, lip=8, r=None, x=None, y=None, w=None, h=None):
    """Raised rounded-rect face with a dark lip; returns the face box (x, y, w, h)."""
    base, dark, light = COLORS[color]
    x = ow / 2 if x is None else x
    y = ow / 2 if y is None else y
    w = W - ow if w is None else w
    h = H - ow - sd if h is None else h
    if r is None:
        r = 0.18 * (h + ow) + 2
    svg.comment("shadow")
    svg.path(rrect(x - ow / 2, y - ow / 2 + sd, w + ow, h + ow, r + ow / 2), fill=INK, fo=0.25)
    svg.comment("lip")
    svg.path(rrect(x, y, w, h, r), fill=dark)
    svg.comment("face")
    fh = h - lip
    svg.path(rrect(x, y, w, fh, r), fill=svg.grad(light, base, y, y + fh * 0.55))
    svg.comment("highlight")
    svg.path(rrect(x + r * 0.7, y + 5, w - 1.4 * r, max(6, fh * 0.16), fh * 0.08 + 2), fill=WHITE, fo=0.35)
    svg.comment("outline")
    svg.path(rrect(x, y, w, h, r), stroke=INK, sw=ow)
    return (x, y, w, fh)


def round_button(svg, W, H, color, ow=4, sd=5, lip=8, cx=None, cy=None, R=None):
    """Raised round button; returns the face centre and radius."""
    base, dark, light = COLORS[color]
    cx = W / 2 if cx is None else cx
    if R is None:
        R = (min(W, H - sd) - ow) / 2
    cy = ow / 2 + R if cy is None else cy
    svg.comment("shadow")
    svg.path(circle(cx, cy + sd, R + ow / 2), fill=INK, fo=0.25)
    svg.comment("lip")
    svg.path(circle(cx, cy, R), fill=dark)
    fr = R - lip / 2
    fcy = cy - lip / 2
    svg.comment("face")
    svg.path(circle(cx, fcy, fr), fill=svg.grad(light, base, fcy - fr, fcy + fr * 0.1))
    svg.comment("highlight")
    svg.path(ellipse(cx, fcy - fr * 0.58, fr * 0.55, fr * 0.2), fill=WHITE, fo=0.35)
    svg.comment("outline")
    svg.path(circle(cx, cy, R), stroke=INK, sw=ow)
    return cx, fcy, fr


def icon(svg, path, fill=WHITE, ow=4, sd=4):
    """White icon with ink outline ow wide outside its fill and a soft shadow."""
    svg.comment("icon")
    path = cw(path)
    if sd:
        svg.path(dilate(xform(path, move(0, sd)), ow, 12), fill=INK, fo=0.25)
    svg.path(path, fill=INK, stroke=INK, sw=2 * ow)
    svg.path(path, fill=fill)


# ---------------------------------------------------------------- icon shapes (centred on 0,0, about 60 units)

def ic_play(s=1.0):
    return tr(rounded_poly([(-18, -24), (26, 0), (-18, 24)], 7), scale(s))


def ic_arrow(s=1.0):
    pts = [(-24, -9), (2, -9), (2, -24), (27, 0), (2, 24), (2, 9), (-24, 9)]
    return tr(rounded_poly(pts, 4), scale(s))


def ic_person(s=1.0):
    head = circle(0, -13, 12)
    body = [[(-22, 24), ("C", (-22, 6), (-12, 1), (0, 1)), ("C", (12, 1), (22, 6), (22, 24)),
             ("C", (22, 27), (20, 28), (17, 28)), ("L", (-17, 28)), ("C", (-20, 28), (-22, 27), (-22, 24))]]
    return tr(union(head, body), scale(s))


def ic_x(s=1.0):
    return tr(union(capsule((-14, -14), (14, 14), 7), capsule((-14, 14), (14, -14), 7)), scale(s))


def ic_plus(s=1.0):
    return tr(union(capsule((-12, 0), (12, 0), 6), capsule((0, -12), (0, 12), 6)), scale(s))


def ic_shield(s=1.0):
    sp = [[(0, -26), ("C", (8, -21), (16, -19), (22, -19)), ("C", (23, 2), (16, 18), (0, 27)),
           ("C", (-16, 18), (-23, 2), (-22, -19)), ("C", (-16, -19), (-8, -21), (0, -26))]]
    return tr(sp, scale(s))


# ---------------------------------------------------------------- hands (fingers up, wrist down, around 0,0)

class Hand:
    """A hand pose: the silhouette (union of its pieces) gets the outline and shadow, then the
    pieces are painted in order with their shading, highlights and creases on top."""

    def __init__(self):
        self.sil = []
        self.layers = []

    def piece(self, path, fill, stroke=INK, sw=3):
        """fill is a colour, or a (top, bottom) pair for a gradient down the piece."""
        self.sil += cw(path)
        self.layers.append(("fill", path, fill, stroke, sw))

    def crease(self, path, color=SKIN_L, sw=3):
        self.layers.append(("line", path, color, sw))

    def hi(self, path, op=0.35):
        self.layers.append(("hi", path, op))


SKIN_GRAD = (SKIN, SKIN_S)


def piece_grad(svg, path, m, colors):
    """Top-to-bottom gradient across the piece as it lands on the picture."""
    x0, y0, x1, y1 = bbox(tr(path, m))
    return svg.grad(colors[0], colors[1], y0 + (y1 - y0) * 0.35, y1)


def draw_hand(svg, hand, m, ow=6, sd=8, flat=None, op=None):
    """Draw a hand under transform m; flat=colour draws only its plain silhouette at opacity op."""
    sil = tr(hand.sil, m)
    if flat:
        svg.path(sil, fill=flat, fo=op)
        return
    if sd:
        svg.path(dilate(xform(sil, move(0, sd)), ow, 12), fill=INK, fo=0.25)
    svg.path(sil, fill=INK, stroke=INK, sw=2 * ow)
    for lay in hand.layers:
        kind = lay[0]
        if kind == "fill":
            _, p, fill, stroke, sw = lay
            pp = tr(p, m)
            svg.path(pp, fill=piece_grad(svg, p, m, fill) if isinstance(fill, tuple) else fill)
            if stroke:
                svg.path(pp, stroke=stroke, sw=sw)
        elif kind == "line":
            _, p, color, sw = lay
            svg.path(tr(p, m), stroke=color, sw=sw, closed=False)
        else:
            _, p, o = lay
            svg.path(tr(p, m), fill=WHITE, fo=o)


def curled_fingers(h, fingers):
    for cx, top, w, ht in fingers:
        h.piece(rrect(cx - w / 2, top, w, ht, w / 2), SKIN_GRAD)
        h.hi(ellipse(cx - 3, top + 13, w * 0.26, 7))


def straight_fingers(h, fingers, stroke):
    for base, tip, r in fingers:
        h.piece(capsule(base, tip, r), SKIN_GRAD, stroke=stroke)


def finger_highlights(h, fingers):
    for base, tip, r in fingers:
        dx, dy = tip[0] - base[0], tip[1] - base[1]
        h.hi(capsule((tip[0] - dx * 0.05 - 4, tip[1] - dy * 0.05 + 5),
                     (tip[0] - dx * 0.27 - 4, tip[1] - dy * 0.27 + 5), 5))


def sleeve(h, top):
    """The players' white sleeve with its sun-yellow cuff, as on the match arms."""
    h.piece(rrect(-62, top + 36, 124, 260, 12), (WHITE, mix(WHITE, GREY, 0.4)), stroke=None)
    h.piece(rrect(-60, top, 120, 52, 14), (SUN, SUN_D), stroke=INK, sw=3)
    h.hi(rrect(-44, top + 7, 88, 8, 4), 0.5)


def hand_rock(wrist_len=110, with_sleeve=False):
    h = Hand()
    h.piece(rrect(-46, 40, 92, wrist_len, 18), SKIN_GRAD, stroke=None)
    if with_sleeve:
        sleeve(h, 84)
    h.piece(rrect(-70, -44, 140, 112, 36), SKIN_GRAD, stroke=None)
    curled_fingers(h, [(-51, -70, 36, 60), (-17, -78, 36, 66), (18, -74, 36, 62), (51, -62, 34, 52)])
    # the thumb folds across the front of the first two fingers
    h.piece(capsule((-60, -2), (16, -10), 20), SKIN_GRAD)
    h.hi(capsule((-48, -10), (6, -16), 6))
    h.crease(curve([(-40, 40), (-10, 48), (24, 44)]))
    return h


def hand_paper():
    h = Hand()
    h.piece(rrect(-42, 40, 84, 110, 18), SKIN_GRAD, stroke=None)
    h.piece(capsule((-52, 30), (-104, -22), 19), SKIN_GRAD, stroke=None)
    fingers = [((-48, -36), (-64, -118), 17), ((-16, -40), (-20, -140), 18),
               ((16, -40), (22, -134), 18), ((46, -30), (62, -104), 16)]
    straight_fingers(h, fingers, None)
    h.piece(rrect(-66, -40, 130, 112, 40), SKIN_GRAD, stroke=None)
    finger_highlights(h, fingers)
    h.crease(curve([(-44, -12), (-10, -4), (30, -14)]))
    h.crease(curve([(-50, 34), (-30, 22), (-22, 44)]))
    return h


def hand_scissors():
    h = Hand()
    h.piece(rrect(-44, 40, 88, 110, 18), SKIN_GRAD, stroke=None)
    fingers = [((-34, -30), (-74, -138), 18), ((0, -34), (24, -148), 18)]
    straight_fingers(h, fingers, INK)
    h.piece(rrect(-68, -44, 136, 112, 36), SKIN_GRAD, stroke=None)
    curled_fingers(h, [(22, -62, 36, 56), (52, -54, 32, 46)])
    finger_highlights(h, fingers)
    h.piece(capsule((-62, 0), (34, -8), 20), SKIN_GRAD)
    h.hi(capsule((-50, -8), (22, -14), 6))
    h.crease(curve([(-40, 40), (-10, 48), (24, 44)]))
    return h
