#!/usr/bin/python3
"""Recipe for the flags: writes assets/flags/<code>.svg for every country the game shows
(a code without a flag here shows none), and the code list in README.md.

    /usr/bin/python3 assets/flags/make_flags.py

Every flag is a 120 x 80 picture: a rounded card (corner radius 10) with the ink outline and
the drop shadow of the game's small items. The renderer has no clipping, so every stripe,
cross and canton is computed here as a polygon already cut to the rounded card, which keeps
the corners transparent. Designs are simplified so that they still read at 60 x 40 pixels.
"""

import math
import os

OUT = os.path.dirname(os.path.abspath(__file__))

CANVAS_W, CANVAS_H = 120, 80
X0, Y0, W, H, RADIUS = 2.0, 2.0, 116.0, 70.0, 10.0
CX, CY = X0 + W / 2, Y0 + H / 2
OUTLINE = 4
SHADOW_DROP = 5
INK = "#17324D"
WHITE = "#FFFFFF"
BLACK = "#000000"


# --- geometry -------------------------------------------------------------------------------

def X(u):
    return X0 + W * u


def Y(v):
    return Y0 + H * v


def rounded_rect(x, y, w, h, r, steps=16):
    """Corners as short polygon arcs, clockwise on screen."""
    points = []
    for cx, cy, start in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0),
                          (x + r, y + h - r, 90), (x + r, y + r, 180)):
        for i in range(steps + 1):
            a = math.radians(start + 90.0 * i / steps)
            points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


CARD = rounded_rect(X0, Y0, W, H, RADIUS)


def box(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def fbox(u0, v0, u1, v1):
    """A box in flag fractions; edges on the flag's border reach past it so cuts stay clean."""
    def ex(u):
        return X0 - 5 if u <= 0 else X0 + W + 5 if u >= 1 else X(u)

    def ey(v):
        return Y0 - 5 if v <= 0 else Y0 + H + 5 if v >= 1 else Y(v)
    return box(ex(u0), ey(v0), ex(u1), ey(v1))


def signed_area(points):
    return 0.5 * sum(points[i][0] * points[(i + 1) % len(points)][1]
                     - points[(i + 1) % len(points)][0] * points[i][1]
                     for i in range(len(points)))


def clip(subject, clipper):
    """Sutherland-Hodgman: the part of any polygon inside a convex one."""
    sign = 1.0 if signed_area(clipper) > 0 else -1.0
    out = list(subject)
    for i in range(len(clipper)):
        if not out:
            break
        ax, ay = clipper[i]
        bx, by = clipper[(i + 1) % len(clipper)]

        def side(p):
            return sign * ((bx - ax) * (p[1] - ay) - (by - ay) * (p[0] - ax))

        def cut(p, q):
            sp, sq = side(p), side(q)
            t = sp / (sp - sq)
            return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)

        inp, out = out, []
        prev = inp[-1]
        for cur in inp:
            if side(cur) >= 0:
                if side(prev) < 0:
                    out.append(cut(prev, cur))
                out.append(cur)
            elif side(prev) >= 0:
                out.append(cut(prev, cur))
            prev = cur
    return out


def circle(cx, cy, r, steps=None):
    steps = steps or max(32, int(r * 4))
    return [(cx + r * math.cos(2 * math.pi * i / steps), cy + r * math.sin(2 * math.pi * i / steps))
            for i in range(steps)]


def ellipse(cx, cy, rx, ry, steps=48):
    return [(cx + rx * math.cos(2 * math.pi * i / steps), cy + ry * math.sin(2 * math.pi * i / steps))
            for i in range(steps)]


def star(cx, cy, r, points=5, inner=0.382, turn=-90.0):
    """A star with its first point at angle `turn` (degrees, -90 is straight up)."""
    out = []
    for i in range(points * 2):
        a = math.radians(turn + 180.0 * i / points)
        rr = r if i % 2 == 0 else r * inner
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out


def arc_through(c, r, ta, tb, tm, steps):
    """Points on a circle from angle ta to tb, going the way that passes angle tm."""
    span = (tb - ta) % (2 * math.pi)
    if (tm - ta) % (2 * math.pi) > span:
        span -= 2 * math.pi
    return [(c[0] + r * math.cos(ta + span * i / steps), c[1] + r * math.sin(ta + span * i / steps))
            for i in range(steps + 1)]


def crescent(c1, r1, c2, r2, steps=40):
    """The part of circle (c1, r1) outside circle (c2, r2); c2 lies inside the first circle."""
    dx, dy = c2[0] - c1[0], c2[1] - c1[1]
    d = math.hypot(dx, dy)
    ux, uy = dx / d, dy / d
    a = (r1 * r1 - r2 * r2 + d * d) / (2 * d)
    h = math.sqrt(max(r1 * r1 - a * a, 0.0))
    bx, by = c1[0] + a * ux, c1[1] + a * uy
    p1 = (bx - h * uy, by + h * ux)
    p2 = (bx + h * uy, by - h * ux)
    away = math.atan2(-uy, -ux)
    outer = arc_through(c1, r1, math.atan2(p1[1] - c1[1], p1[0] - c1[0]),
                        math.atan2(p2[1] - c1[1], p2[0] - c1[0]), away, steps)
    inner = arc_through(c2, r2, math.atan2(p2[1] - c2[1], p2[0] - c2[0]),
                        math.atan2(p1[1] - c2[1], p1[0] - c2[0]), away, steps)
    return outer + inner[1:-1]


def crescent_facing(cx, cy, r, angle_deg, thickness=0.25, inner_scale=0.8):
    """A crescent around (cx, cy) whose opening faces `angle_deg` (0 = right)."""
    a = math.radians(angle_deg)
    shift = r * thickness
    return crescent((cx, cy), r, (cx + shift * math.cos(a), cy + shift * math.sin(a)), r * inner_scale)


def strip(a, b, normal, o1, o2, ext=200.0):
    """The band between offsets o1 and o2 (along `normal`) of the line through a and b."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    d = math.hypot(dx, dy)
    dx, dy = dx / d, dy / d
    p = (a[0] - dx * ext, a[1] - dy * ext)
    q = (b[0] + dx * ext, b[1] + dy * ext)
    nx, ny = normal
    return [(p[0] + nx * o1, p[1] + ny * o1), (q[0] + nx * o1, q[1] + ny * o1),
            (q[0] + nx * o2, q[1] + ny * o2), (p[0] + nx * o2, p[1] + ny * o2)]


def unit_normal(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    d = math.hypot(dx, dy)
    return (-dy / d, dx / d)


def line_hit(p, d, q, e):
    """Where line p + t d meets line q + s e."""
    den = d[0] * e[1] - d[1] * e[0]
    t = ((q[0] - p[0]) * e[1] - (q[1] - p[1]) * e[0]) / den
    return (p[0] + d[0] * t, p[1] + d[1] * t)


def moved(points, dx, dy):
    return [(x + dx, y + dy) for x, y in points]


def turned(points, cx, cy, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


def scaled(points, cx, cy, sx=1.0, sy=None):
    sy = sx if sy is None else sy
    return [(cx + x * sx, cy + y * sy) for x, y in points]


def mirrored_half(half):
    """A left-right symmetric outline from its right half (top to bottom, x >= 0)."""
    return half + [(-x, y) for x, y in reversed(half) if x != 0]


def shield(cx, top, w, h):
    """A heater shield: straight top, straight sides, a round bottom (convex)."""
    points = [(cx - w / 2, top), (cx + w / 2, top), (cx + w / 2, top + h * 0.45)]
    for i in range(1, 16):
        a = math.radians(90.0 * i / 16)
        points.append((cx + w / 2 * math.cos(a), top + h * 0.45 + h * 0.55 * math.sin(a)))
    points.append((cx, top + h))
    for i in range(1, 16):
        a = math.radians(90.0 + 90.0 * i / 16)
        points.append((cx + w / 2 * math.cos(a), top + h * 0.45 + h * 0.55 * math.sin(a)))
    points.append((cx - w / 2, top + h * 0.45))
    return points


# --- svg ------------------------------------------------------------------------------------

def fmt(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def path_data(polygons):
    return "".join("M" + "L".join(f"{fmt(x)} {fmt(y)}" for x, y in poly) + "Z" for poly in polygons)


class Flag:
    """The layers of one flag, painted in order, each cut to the rounded card."""

    def __init__(self):
        self.items = []

    def poly(self, points, color, within=(), opacity=None):
        for region in within:
            points = clip(points, region)
        points = clip(points, CARD)
        if len(points) >= 3:
            self.items.append(self._fill(path_data([points]), color, opacity))

    def holes(self, polygons, color):
        """Several outlines in one shape, filled even-odd (rings, shapes with holes)."""
        kept = [clip(p, CARD) for p in polygons]
        kept = [p for p in kept if len(p) >= 3]
        if kept:
            self.items.append(f'<path d="{path_data(kept)}" fill="{color}" fill-rule="evenodd"/>')

    def field(self, color):
        self.poly(CARD, color)

    def hstripes(self, *bands):
        """Top to bottom; bands are (colour, weight). Each stripe runs on to the bottom so
        that neighbours overlap instead of leaving an anti-aliased seam."""
        total = sum(w for _, w in bands)
        at = 0.0
        for color, weight in bands:
            self.poly(fbox(0, at / total if at else 0, 1, 1), color)
            at += weight

    def vstripes(self, *bands):
        total = sum(w for _, w in bands)
        at = 0.0
        for color, weight in bands:
            self.poly(fbox(at / total if at else 0, 0, 1, 1), color)
            at += weight

    def line(self, d, color, width, opacity=None):
        extra = f' stroke-opacity="{opacity}"' if opacity is not None else ""
        self.items.append(f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{fmt(width)}" '
                          f'stroke-linecap="round" stroke-linejoin="round"{extra}/>')

    def polyline(self, points, color, width, closed=False):
        d = "M" + "L".join(f"{fmt(x)} {fmt(y)}" for x, y in points) + ("Z" if closed else "")
        self.line(d, color, width)

    @staticmethod
    def _fill(d, color, opacity):
        extra = f' fill-opacity="{opacity}"' if opacity is not None else ""
        return f'<path d="{d}" fill="{color}"{extra}/>'

    def svg(self):
        card = path_data([rounded_rect(X0, Y0, W, H, RADIUS, 8)])
        shade = path_data([moved(rounded_rect(X0 - OUTLINE / 2, Y0 - OUTLINE / 2, W + OUTLINE,
                                              H + OUTLINE, RADIUS + OUTLINE / 2, 8), 0, SHADOW_DROP)])
        gloss = path_data([rounded_rect(X0 + 9, Y0 + 3.5, W * 0.42, 4.5, 2.25, 4)])
        lip = path_data([clip(box(X0 - 5, Y0 + H - 7, X0 + W + 5, Y0 + H + 5), CARD)])
        parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{CANVAS_W}" height="{CANVAS_H}" '
                 f'viewBox="0 0 {CANVAS_W} {CANVAS_H}">',
                 f'<path d="{shade}" fill="{INK}" fill-opacity="0.25"/>']
        parts += self.items
        parts += [f'<path d="{lip}" fill="{INK}" fill-opacity="0.16"/>',
                  f'<path d="{gloss}" fill="{WHITE}" fill-opacity="0.35"/>',
                  f'<path d="{card}" fill="none" stroke="{INK}" stroke-width="{OUTLINE}" '
                  f'stroke-linejoin="round" stroke-linecap="round"/>',
                  '</svg>']
        return "\n".join(parts) + "\n"


# --- shared emblems -------------------------------------------------------------------------

def nordic(f, field, cross, x0, x1, y0, y1, inner=None):
    """A cross reaching every edge; x0..x1 is its upright, y0..y1 its bar (fractions)."""
    f.field(field)
    f.poly(fbox(x0, 0, x1, 1), cross)
    f.poly(fbox(0, y0, 1, y1), cross)
    if inner:
        color, ix0, ix1, iy0, iy1 = inner
        f.poly(fbox(ix0, 0, ix1, 1), color)
        f.poly(fbox(0, iy0, 1, iy1), color)


def union_jack(f, x, y, w, h, blue="#012169", red="#C8102E"):
    """The Union Jack in the box (x, y, w, h); widths follow the 60 x 30 pattern."""
    frame = box(x, y, x + w, y + h)
    unit = h / 30.0
    f.poly(frame, blue)
    c = (x + w / 2, y + h / 2)
    for a, b in (((x, y), (x + w, y + h)), ((x + w, y), (x, y + h))):
        f.poly(strip(a, b, unit_normal(a, b), -3 * unit, 3 * unit), WHITE, [frame])
    # the red diagonals are counterchanged: each arm sits on the side a quarter turn
    # anticlockwise from its direction, so the broad white is uppermost at the hoist
    for k in ((x, y), (x + w, y), (x + w, y + h), (x, y + h)):
        dx, dy = k[0] - c[0], k[1] - c[1]
        d = math.hypot(dx, dy)
        normal = (dy / d, -dx / d)
        quarter = box(min(c[0], k[0]), min(c[1], k[1]), max(c[0], k[0]), max(c[1], k[1]))
        f.poly(strip(c, k, normal, 0, 2 * unit), red, [frame, quarter])
    f.poly(box(c[0] - 5 * unit, y - 1, c[0] + 5 * unit, y + h + 1), WHITE, [frame])
    f.poly(box(x - 1, c[1] - 5 * unit, x + w + 1, c[1] + 5 * unit), WHITE, [frame])
    f.poly(box(c[0] - 3 * unit, y - 1, c[0] + 3 * unit, y + h + 1), red, [frame])
    f.poly(box(x - 1, c[1] - 3 * unit, x + w + 1, c[1] + 3 * unit), red, [frame])


def sun(f, cx, cy, r, rays, color, gap_color=None, inner=0.72, disc=0.6):
    f.poly(star(cx, cy, r, rays, inner, -90), color)
    if gap_color:
        f.poly(circle(cx, cy, r * (disc + 0.08)), gap_color)
    f.poly(circle(cx, cy, r * disc), color)


def crown(f, cx, bottom, w, h, color, jewel=None):
    """A three-pointed crown sitting on `bottom`."""
    pts = [(cx - w / 2, bottom), (cx - w / 2, bottom - h), (cx - w / 4, bottom - h * 0.55),
           (cx, bottom - h * 1.1), (cx + w / 4, bottom - h * 0.55), (cx + w / 2, bottom - h),
           (cx + w / 2, bottom)]
    f.poly(pts, color)
    if jewel:
        f.poly(circle(cx, bottom - h * 0.35, h * 0.16, 16), jewel)


# --- the flags ------------------------------------------------------------------------------

def fl_at(f):
    f.hstripes(("#C8102E", 1), (WHITE, 1), ("#C8102E", 1))


def fl_be(f):
    f.vstripes((BLACK, 1), ("#FDDA24", 1), ("#EF3340", 1))


def fl_de(f):
    f.hstripes((BLACK, 1), ("#DD0000", 1), ("#FFCE00", 1))


def fl_fr(f):
    f.vstripes(("#0055A4", 1), (WHITE, 1), ("#EF4135", 1))


def fl_it(f):
    f.vstripes(("#009246", 1), (WHITE, 1), ("#CE2B37", 1))


def fl_ie(f):
    f.vstripes(("#169B62", 1), (WHITE, 1), ("#FF883E", 1))


def fl_nl(f):
    f.hstripes(("#AE1C28", 1), (WHITE, 1), ("#21468B", 1))


def fl_ru(f):
    f.hstripes((WHITE, 1), ("#0039A6", 1), ("#D52B1E", 1))


def fl_ua(f):
    f.hstripes(("#0057B7", 1), ("#FFD700", 1))


def fl_pl(f):
    f.hstripes((WHITE, 1), ("#DC143C", 1))


def fl_id(f):
    f.hstripes(("#E70011", 1), (WHITE, 1))


def fl_hu(f):
    f.hstripes(("#CE2939", 1), (WHITE, 1), ("#477050", 1))


def fl_ro(f):
    f.vstripes(("#002B7F", 1), ("#FCD116", 1), ("#CE1126", 1))


def fl_bg(f):
    f.hstripes((WHITE, 1), ("#00966E", 1), ("#D62612", 1))


def fl_ee(f):
    f.hstripes(("#0072CE", 1), (BLACK, 1), (WHITE, 1))


def fl_lv(f):
    f.hstripes(("#9E3039", 2), (WHITE, 1), ("#9E3039", 2))


def fl_lt(f):
    f.hstripes(("#FDB913", 1), ("#006A44", 1), ("#C1272D", 1))


def fl_lu(f):
    f.hstripes(("#ED2939", 1), (WHITE, 1), ("#00A1DE", 1))


def fl_ng(f):
    f.vstripes(("#008751", 1), (WHITE, 1), ("#008751", 1))


def fl_pe(f):
    f.vstripes(("#D91023", 1), (WHITE, 1), ("#D91023", 1))


def fl_co(f):
    f.hstripes(("#FCD116", 2), ("#003893", 1), ("#CE1126", 1))


def fl_th(f):
    f.hstripes(("#A51931", 1), ("#F4F5F8", 1), ("#2D2A4A", 2), ("#F4F5F8", 1), ("#A51931", 1))


def fl_dk(f):
    nordic(f, "#C8102E", WHITE, 12 / 37, 16 / 37, 12 / 28, 16 / 28)


def fl_se(f):
    nordic(f, "#006AA7", "#FECC00", 5 / 16, 7 / 16, 4 / 10, 6 / 10)


def fl_fi(f):
    nordic(f, WHITE, "#002F6C", 5 / 18, 8 / 18, 4 / 11, 7 / 11)


def fl_no(f):
    nordic(f, "#BA0C2F", WHITE, 6 / 22, 10 / 22, 6 / 16, 10 / 16,
           ("#00205B", 7 / 22, 9 / 22, 7 / 16, 9 / 16))


def fl_is(f):
    nordic(f, "#02529C", WHITE, 7 / 25, 11 / 25, 7 / 18, 11 / 18,
           ("#DC1E35", 8 / 25, 10 / 25, 8 / 18, 10 / 18))


def fl_ch(f):
    f.field("#DA291C")
    arm, span = H * 6 / 32 * 1.15, H * 20 / 32 * 1.1
    f.poly(box(CX - arm / 2, CY - span / 2, CX + arm / 2, CY + span / 2), WHITE)
    f.poly(box(CX - span / 2, CY - arm / 2, CX + span / 2, CY + arm / 2), WHITE)


def fl_ge(f):
    red = "#E8112D"
    f.field(WHITE)
    f.poly(fbox(0.5 - 0.09, 0, 0.5 + 0.09, 1), red)
    f.poly(fbox(0, 0.5 - 0.15, 1, 0.5 + 0.15), red)
    for u, v in ((0.205, 0.21), (0.795, 0.21), (0.205, 0.79), (0.795, 0.79)):
        x, y = X(u), Y(v)
        a, s = 2.2, 7.0
        f.poly(box(x - a, y - s, x + a, y + s), red)
        f.poly(box(x - s, y - a, x + s, y + a), red)


def fl_gb(f):
    union_jack(f, X0, Y0, W, H)


def fl_au(f):
    f.field("#012169")
    union_jack(f, X0, Y0, W / 2, H / 2)
    f.poly(star(X(0.25), Y(0.75), H * 0.15, 7, 0.44), WHITE)
    for u, v, r in ((0.75, 0.17, 0.075), (0.625, 0.45, 0.075), (0.865, 0.39, 0.075), (0.75, 0.84, 0.08)):
        f.poly(star(X(u), Y(v), H * r, 7, 0.44), WHITE)
    f.poly(star(X(0.81), Y(0.56), H * 0.045, 5), WHITE)


def fl_nz(f):
    f.field("#00247D")
    union_jack(f, X0, Y0, W / 2, H / 2)
    for u, v, r in ((0.75, 0.2, 0.085), (0.64, 0.47, 0.09), (0.87, 0.42, 0.08), (0.75, 0.82, 0.1)):
        f.poly(star(X(u), Y(v), H * r, 5), WHITE)
        f.poly(star(X(u), Y(v), H * r * 0.68, 5), "#CC142B")


def fl_us(f):
    red, blue = "#B22234", "#3C3B6E"
    f.field(WHITE)
    for i in range(0, 13, 2):
        f.poly(fbox(0, i / 13, 1, (i + 1) / 13), red)
    cw, ch = W * 0.4, H * 7 / 13
    f.poly(box(X0 - 5, Y0 - 5, X0 + cw, Y0 + ch), blue)
    for row in range(9):
        y = Y0 + ch * (row + 1) / 10
        count = 6 if row % 2 == 0 else 5
        for j in range(count):
            x = X0 + cw * ((2 * j + 1) if count == 6 else (2 * j + 2)) / 12
            f.poly(star(x, y, H * 0.034), WHITE, [box(X0 - 5, Y0 - 5, X0 + cw, Y0 + ch)])


def fl_my(f):
    red, blue, yellow = "#CC0001", "#010066", "#FFCC00"
    f.field(WHITE)
    for i in range(0, 14, 2):
        f.poly(fbox(0, i / 14, 1, (i + 1) / 14), red)
    cw, ch = W * 0.5, H * 8 / 14
    f.poly(box(X0 - 5, Y0 - 5, X0 + cw, Y0 + ch), blue)
    cy = Y0 + ch / 2
    f.poly(crescent((X0 + cw * 0.33, cy), ch * 0.38, (X0 + cw * 0.33 + ch * 0.12, cy), ch * 0.32), yellow)
    f.poly(star(X0 + cw * 0.67, cy, ch * 0.3, 14, 0.45), yellow)


def fl_gr(f):
    blue = "#0D5EAF"
    f.field(blue)
    for i in range(1, 9, 2):
        f.poly(fbox(0, i / 9, 1, (i + 1) / 9), WHITE)
    side = H * 5 / 9
    f.poly(box(X0 - 5, Y0 - 5, X0 + side, Y0 + side), blue)
    bar = H / 9
    f.poly(box(X0 + side / 2 - bar / 2, Y0 - 5, X0 + side / 2 + bar / 2, Y0 + side), WHITE)
    f.poly(box(X0 - 5, Y0 + side / 2 - bar / 2, X0 + side, Y0 + side / 2 + bar / 2), WHITE)


def fl_cz(f):
    f.hstripes((WHITE, 1), ("#D7141A", 1))
    f.poly([(X0 - 5, Y0 - 5 * H / W), (X(0.5), CY), (X0 - 5, Y0 + H + 5 * H / W)], "#11457E")


def fl_ph(f):
    f.hstripes(("#0038A8", 1), ("#CE1126", 1))
    tip = X0 + H * 0.866
    f.poly([(X0 - 5, Y0 - 5 * 0.577), (tip, CY), (X0 - 5, Y0 + H + 5 * 0.577)], WHITE)
    yellow = "#FCD116"
    sx = X0 + H * 0.866 / 3
    sun(f, sx, CY, H * 0.15, 8, yellow, WHITE, inner=0.45, disc=0.5)
    for x, y in ((X0 + 9, Y0 + 10.5), (X0 + 9, Y0 + H - 10.5), (tip - 9, CY)):
        f.poly(star(x, y, H * 0.05), yellow)


def fl_ae(f):
    f.hstripes(("#00732F", 1), (WHITE, 1), (BLACK, 1))
    f.poly(fbox(0, 0, 0.25, 1), "#FF0000")


def fl_eg(f):
    f.hstripes(("#CE1126", 1), (WHITE, 1), (BLACK, 1))
    gold, dark = "#C09300", "#8C6A00"
    # the eagle: spread wings, body with a shield, head turned to the hoist
    wing = [(0, -3), (14, -9), (12, -3), (15, -4), (11, 4), (3, 6), (0, 6)]
    f.poly(scaled(wing, CX, CY), gold)
    f.poly(scaled(wing, CX, CY, -1, 1), gold)
    f.poly(circle(CX - 1, CY - 8.5, 3.1, 20), gold)
    f.poly([(CX - 4, CY - 9.5), (CX - 7.5, CY - 8), (CX - 4, CY - 7.2)], gold)
    f.poly(shield(CX, CY - 5, 7, 10), gold)
    f.poly(shield(CX, CY - 3.5, 4.4, 6.8), WHITE)
    f.poly(box(CX - 2.2, CY - 3.5, CX - 0.7, CY + 3.2), "#CE1126", [shield(CX, CY - 3.5, 4.4, 6.8)])
    f.poly(box(CX + 0.7, CY - 3.5, CX + 2.2, CY + 3.2), BLACK, [shield(CX, CY - 3.5, 4.4, 6.8)])
    f.poly(box(CX - 8, CY + 7, CX + 8, CY + 9.5), dark)


def fl_iq(f):
    f.hstripes(("#CE1126", 1), (WHITE, 1), (BLACK, 1))
    green = "#007A3D"
    # the takbir, as bold upright strokes on a shared base line
    base = CY + 4
    f.line(f"M{fmt(CX - 20)} {fmt(base)}H{fmt(CX + 20)}", green, 2.6)
    for dx, top in ((-18, -8), (-9, -8), (-5, -6), (4, -8), (8, -8), (17, -6)):
        f.line(f"M{fmt(CX + dx)} {fmt(base)}V{fmt(base + top)}", green, 2.6)
    f.line(f"M{fmt(CX - 14)} {fmt(base)}q0 -5 3 -5", green, 2.6)
    f.line(f"M{fmt(CX + 11)} {fmt(base)}q1 -6 4 -4", green, 2.6)
    f.poly(star(CX + 13, base - 9.5, 1.6, 5), green)


def fl_ir(f):
    green, red = "#239F40", "#DA0000"
    f.hstripes((green, 1), (WHITE, 1), (red, 1))
    # the script borders along the white band, as a row of short ticks
    for i in range(11):
        x = X(0.06 + 0.88 * i / 10)
        f.poly(box(x - 2.2, Y(1 / 3) - 1.4, x + 2.2, Y(1 / 3) + 0.2), WHITE)
        f.poly(box(x - 2.2, Y(2 / 3) - 0.2, x + 2.2, Y(2 / 3) + 1.4), WHITE)
        f.poly(box(x - 2.2, Y(1 / 3) + 0.2, x + 2.2, Y(1 / 3) + 1.2), green)
        f.poly(box(x - 2.2, Y(2 / 3) - 1.2, x + 2.2, Y(2 / 3) - 0.2), red)
    # the emblem: four crescents around an upright blade
    f.line(f"M{fmt(CX - 3)} {fmt(CY - 8)}A7 7 0 0 0 {fmt(CX - 3)} {fmt(CY + 7)}", red, 1.9)
    f.line(f"M{fmt(CX + 3)} {fmt(CY - 8)}A7 7 0 0 1 {fmt(CX + 3)} {fmt(CY + 7)}", red, 1.9)
    f.line(f"M{fmt(CX - 1.5)} {fmt(CY - 6)}A4.5 4.5 0 0 0 {fmt(CX - 1.5)} {fmt(CY + 5)}", red, 1.6)
    f.line(f"M{fmt(CX + 1.5)} {fmt(CY - 6)}A4.5 4.5 0 0 1 {fmt(CX + 1.5)} {fmt(CY + 5)}", red, 1.6)
    f.line(f"M{fmt(CX)} {fmt(CY - 9)}V{fmt(CY + 8)}", red, 1.9)


def fl_il(f):
    blue = "#0038B8"
    f.field(WHITE)
    f.poly(fbox(0, 0.1, 1, 0.25), blue)
    f.poly(fbox(0, 0.75, 1, 0.9), blue)
    r = H * 0.17
    up = [(CX + r * math.cos(math.radians(a)), CY + r * math.sin(math.radians(a))) for a in (-90, 30, 150)]
    down = [(CX + r * math.cos(math.radians(a)), CY + r * math.sin(math.radians(a))) for a in (90, 210, 330)]
    f.polyline(up, blue, 2.6, closed=True)
    f.polyline(down, blue, 2.6, closed=True)


def fl_in(f):
    f.hstripes(("#FF9933", 1), (WHITE, 1), ("#138808", 1))
    navy = "#000080"
    r = H / 3 * 0.38
    f.holes([circle(CX, CY, r), circle(CX, CY, r - 1.5)], navy)
    for i in range(12):
        a = math.pi * i / 12
        dx, dy = r * math.cos(a), r * math.sin(a)
        f.line(f"M{fmt(CX - dx)} {fmt(CY - dy)}L{fmt(CX + dx)} {fmt(CY + dy)}", navy, 0.8)
    f.poly(circle(CX, CY, 1.6, 16), navy)


def fl_pk(f):
    green = "#01411C"
    f.vstripes((WHITE, 1), (green, 3))
    cx, cy = X(0.625), CY
    f.poly(crescent_facing(cx, cy, H * 0.3, -45, 0.25, 0.82), WHITE)
    f.poly(star(cx + H * 0.15, cy - H * 0.15, H * 0.1, 5, 0.382, -45 + 180 / 5 * 0), WHITE)


def fl_bd(f):
    f.field("#006A4E")
    f.poly(circle(X(0.45), CY, H / 3), "#F42A41")


def fl_jp(f):
    f.field(WHITE)
    f.poly(circle(CX, CY, H * 0.3), "#BC002D")


def fl_vn(f):
    f.field("#DA251D")
    f.poly(star(CX, CY + 1, H * 0.31), "#FFFF00")


def fl_cn(f):
    yellow = "#FFDE00"
    f.field("#DE2910")
    big = (X(5 / 30), Y(5 / 20))
    f.poly(star(big[0], big[1], H * 0.15), yellow)
    for u, v in ((10 / 30, 2 / 20), (12 / 30, 4 / 20), (12 / 30, 7 / 20), (10 / 30, 9 / 20)):
        x, y = X(u), Y(v)
        toward = math.degrees(math.atan2(big[1] - y, big[0] - x))
        f.poly(star(x, y, H * 0.05, 5, 0.382, toward), yellow)


def fl_tr(f):
    f.field("#E30A17")
    c1 = (X0 + H * 0.5, CY)
    f.poly(crescent(c1, H * 0.25, (c1[0] + H * 0.0625, CY), H * 0.2), WHITE)
    f.poly(star(c1[0] + H * 0.37, CY, H * 0.125, 5, 0.382, 180), WHITE)


def fl_az(f):
    f.hstripes(("#00B5E2", 1), ("#EF3340", 1), ("#509E2F", 1))
    f.poly(crescent((CX - 2, CY), H * 0.125, (CX + 0.5, CY), H * 0.104), WHITE)
    f.poly(star(CX + 6.5, CY, H * 0.06, 8, 0.55, 0), WHITE)


def fl_dz(f):
    f.vstripes(("#006633", 1), (WHITE, 1))
    red = "#D21034"
    f.poly(crescent((CX + 1, CY), H * 0.25, (CX + 1 + H * 0.07, CY), H * 0.2), red)
    f.poly(star(CX + H * 0.17, CY, H * 0.13, 5, 0.382, 180), red)


def fl_tn(f):
    red = "#E70013"
    f.field(red)
    f.poly(circle(CX, CY, H * 0.25), WHITE)
    f.poly(crescent((CX - 1.5, CY), H * 0.19, (CX + 2.6, CY), H * 0.155), red)
    f.poly(star(CX + 3.2, CY, H * 0.1, 5, 0.382, 180), red)


def fl_ma(f):
    f.field("#C1272D")
    r = H * 0.27
    pts = star(CX, CY + 1, r, 5, 1.0, -90)[::2]
    order = [pts[0], pts[2], pts[4], pts[1], pts[3]]
    f.polyline(order, "#006233", 3.0, closed=True)


def fl_uz(f):
    f.hstripes(("#0099B5", 31), ("#CE1126", 2), (WHITE, 29), ("#CE1126", 2), ("#1EB53A", 31))
    f.poly(crescent((X0 + 14, Y0 + 12), 7.5, (X0 + 16.5, Y0 + 12), 6.4), WHITE)
    for row, count in ((0, 3), (1, 4), (2, 5)):
        for j in range(count):
            f.poly(star(X0 + 43 - 5.6 * j, Y0 + 6.5 + 5.6 * row, 2.1), WHITE)


def fl_kz(f):
    blue, gold = "#00AFCA", "#FEC50C"
    f.field(blue)
    sun(f, CX + 3, CY - 6, H * 0.2, 32, gold, blue, inner=0.8, disc=0.62)
    # the steppe eagle under the sun, as a pair of swept wings
    half = [(0, -1.5), (6, 0), (14, -4), (19, -2), (13, 4), (5, 5.5), (0, 6)]
    eagle = mirrored_half(half)
    f.poly(scaled(eagle, CX + 3, CY + 14, 1.0, 0.9), gold)
    # the ornament along the hoist
    for i in range(6):
        y = Y0 + 12 + i * 9.0
        x = X0 + 11
        f.poly([(x, y - 3.6), (x + 2.6, y), (x, y + 3.6), (x - 2.6, y)], gold)
        f.poly(circle(x, y + 4.2, 1.0, 12), gold)


def fl_sa(f):
    green = "#006C35"
    f.field(green)
    # the creed as two lines of flowing white script
    f.line("M31 28c3 -4 5 0 8 -3s3 -4 6 -1c2 2 4 -3 7 -3s3 5 6 2c3 -3 5 -2 7 0s4 -5 7 -4"
           "c2 1 4 3 7 0s4 -2 6 1", WHITE, 2.2)
    f.line("M33 38c3 -3 5 1 8 -2s4 -3 6 0c2 2 3 -4 7 -3c3 1 3 4 6 1s4 -3 7 0c2 2 5 -4 8 -2"
           "c2 1 3 2 6 -1", WHITE, 2.2)
    for x in (40, 49, 58, 67, 76):
        f.line(f"M{x} 26V16", WHITE, 2.0)
    # the sword, hilt at the fly, blade toward the hoist
    f.line("M32 49H80", WHITE, 2.4)
    f.line("M32 49q-3 0 -2 -3", WHITE, 2.0)
    f.line("M80 45V53", WHITE, 2.6)
    f.line("M80 49H87", WHITE, 3.0)


def fl_cl(f):
    blue = "#0039A6"
    f.hstripes((WHITE, 1), ("#D52B1E", 1))
    f.poly(box(X0 - 5, Y0 - 5, X0 + H / 2, CY), blue)
    f.poly(star(X0 + H / 4, Y0 + H / 4 + 0.7, H * 0.12), WHITE)


def fl_ve(f):
    f.hstripes(("#FFCC00", 1), ("#00247D", 1), ("#CF142B", 1))
    r = H * 0.26
    for i in range(8):
        a = math.radians(180 + 18 + i * (144 / 7))
        f.poly(star(CX + r * math.cos(a), Y(0.58) + r * 0.8 * math.sin(a) + 4, H * 0.035), WHITE)


def fl_ar(f):
    light = "#74ACDF"
    f.hstripes((light, 1), (WHITE, 1), (light, 1))
    sun(f, CX, CY, H * 0.145, 16, "#F6B40E", WHITE, inner=0.6, disc=0.55)
    f.poly(circle(CX, CY, H * 0.145 * 0.55 - 0.9), "#FCBF49")


def fl_mx(f):
    f.vstripes(("#006847", 1), (WHITE, 1), ("#CE1126", 1))
    brown, dark_brown, gold = "#8C5A2B", "#5E3A17", "#E0A030"
    green, dark_green = "#4C9A2A", "#1F5F2B"
    # the wreath under the cactus
    f.line(f"M{fmt(CX - 11)} {fmt(CY + 2)}A11.5 11.5 0 0 0 {fmt(CX + 11)} {fmt(CY + 2)}", dark_green, 2.6)
    # the cactus on its rock
    f.poly(ellipse(CX, CY + 9, 5.5, 2.8), green)
    f.poly(turned(ellipse(CX - 4.2, CY + 5.2, 2.2, 3.2, 20), CX - 4.2, CY + 5.2, -35), green)
    f.poly(turned(ellipse(CX + 4.4, CY + 5.4, 2.2, 3.0, 20), CX + 4.4, CY + 5.4, 35), green)
    # the eagle: wings raised, facing the hoist, a snake in its beak
    f.poly([(CX - 1, CY - 2), (CX - 6, CY - 12), (CX - 1.5, CY - 10), (CX + 1.5, CY - 4)], dark_brown)
    f.poly([(CX, CY - 2), (CX + 3.5, CY - 13), (CX + 6.5, CY - 15), (CX + 9, CY - 12.5),
            (CX + 10.5, CY - 7), (CX + 7.5, CY - 1), (CX + 2, CY + 2.5)], dark_brown)
    f.poly([(CX + 1, CY + 2), (CX + 7, CY + 5.5), (CX + 3, CY + 6)], dark_brown)
    f.poly(turned(ellipse(CX - 0.5, CY - 1, 4.2, 6.2, 32), CX - 0.5, CY - 1, 20), brown)
    f.poly(circle(CX - 3.2, CY - 7.4, 2.7, 20), brown)
    f.poly([(CX - 5.4, CY - 8.6), (CX - 8.8, CY - 6.8), (CX - 5.4, CY - 6.2)], gold)
    f.line(f"M{fmt(CX - 8)} {fmt(CY - 6.5)}q-2 2.5 0 4.5t0 4.5", "#2E7D32", 1.3)


def fl_br(f):
    green, yellow, blue = "#009C3B", "#FFDF00", "#002776"
    f.field(green)
    f.poly([(X0 + 10, CY), (CX, Y0 + 8), (X0 + W - 10, CY), (CX, Y0 + H - 8)], yellow)
    r = H * 0.25
    globe = circle(CX, CY, r)
    f.poly(globe, blue)
    # the thin band: a slice of a large circle centred below and left of the globe, so
    # that it falls from the hoist side toward the fly
    m = r / 3.5
    centre, inner, outer = (CX - 2 * m, CY + 7 * m), 8 * m, 8.6 * m
    band = [(centre[0] + outer * math.cos(math.radians(a)), centre[1] + outer * math.sin(math.radians(a)))
            for a in range(-135, -29, 2)]
    band += [(centre[0] + inner * math.cos(math.radians(a)), centre[1] + inner * math.sin(math.radians(a)))
             for a in range(-30, -136, -2)]
    f.poly(band, WHITE, [globe])
    for x, y in ((-7, 5), (-3, 9), (2, 8), (6, 11), (1, 13), (-9, 1), (9, 7), (-5, 12)):
        f.poly(circle(CX + x * r / 17.5, CY + y * r / 17.5, 0.7, 8), WHITE)


def maple_leaf(cx, cy, s):
    half = [(0.0, -1.0), (0.14, -0.74), (0.3, -0.82), (0.24, -0.36), (0.52, -0.54), (0.52, -0.4),
            (0.94, -0.52), (0.8, -0.26), (0.94, -0.18), (0.54, 0.12), (0.6, 0.3), (0.08, 0.3),
            (0.08, 0.74)]
    return scaled(mirrored_half(half), cx, cy, s)


def fl_ca(f):
    red = "#D80621"
    f.vstripes((red, 1), (WHITE, 2), (red, 1))
    f.poly(maple_leaf(CX, CY - 0.5, H * 0.31), red)


def fl_es(f):
    red, yellow, dark_gold = "#AA151B", "#F1BF00", "#A67C00"
    f.hstripes((red, 1), (yellow, 2), (red, 1))
    ax, top, w, h = X(0.32), CY - 7, 11.5, 15
    outline = shield(ax, top, w, h)
    mid_x, mid_y = ax, top + h * 0.45
    # the pillars either side, white with gold capitals
    for side in (-1, 1):
        x = ax + side * 10
        f.poly(box(x - 1.5, top - 0.5, x + 1.5, top + h - 1), "#E6E6E6")
        f.poly(box(x - 2.4, top - 2, x + 2.4, top), dark_gold)
        f.poly(box(x - 2.4, top + h - 1.5, x + 2.4, top + h + 0.5), dark_gold)
        f.poly(box(x - 3, top + 4, x + 3, top + 6.2), red)
    f.poly(shield(ax, top - 1, w + 2, h + 2), dark_gold)
    # four quarters: castle, lion, the pales, the chains
    f.poly(box(ax - w, top - 1, mid_x, mid_y), red, [outline])
    f.poly(box(ax - 4.2, top + 2.2, ax - 1.6, top + 5.6), yellow)
    f.poly(box(mid_x, top - 1, ax + w, mid_y), WHITE, [outline])
    f.poly(circle(ax + 2.9, top + 3.6, 1.5, 14), "#7B2D8E")
    f.poly(box(ax - w, mid_y, mid_x, top + h + 1), yellow, [outline])
    for i in range(2):
        f.poly(box(ax - 4.6 + i * 2.4, mid_y, ax - 3.5 + i * 2.4, top + h + 1), red, [outline])
    f.poly(box(mid_x, mid_y, ax + w, top + h + 1), red, [outline])
    f.poly(box(ax + 1.9, mid_y + 2, ax + 4.1, mid_y + 4.2), yellow)
    f.poly(circle(mid_x, mid_y, 1.7, 14), "#0039F0")
    # the royal crown on top
    f.poly(ellipse(ax, top - 4.2, 3.4, 2.6, 20), red)
    crown(f, ax, top - 1, 9, 3.6, dark_gold, red)


def fl_pt(f):
    green, red, yellow = "#046A38", "#DA291C", "#FFE900"
    f.vstripes((green, 2), (red, 3))
    cx, cy, r = X(0.4), CY, H * 0.22
    # the armillary sphere: a ring with crossing bands
    f.holes([circle(cx, cy, r), circle(cx, cy, r - 2.2)], yellow)
    f.holes([ellipse(cx, cy, r, r * 0.32), ellipse(cx, cy, r - 2, r * 0.32 - 1.6)], yellow)
    f.holes([turned(ellipse(cx, cy, r, r * 0.32), cx, cy, -30),
             turned(ellipse(cx, cy, r - 2, r * 0.32 - 1.6), cx, cy, -30)], yellow)
    body = shield(cx, cy - 7.5, 11, 14)
    f.poly(body, red)
    inner = shield(cx, cy - 5.2, 6.6, 9.6)
    f.poly(inner, WHITE)
    for dx, dy in ((0, -2), (-2, 0.6), (0, 0.6), (2, 0.6), (0, 3.2)):
        f.poly(circle(cx + dx, cy + dy, 0.85, 10), "#003399")


def fl_rs(f):
    red, blue, gold = "#C6363C", "#0C4076", "#E3B23C"
    f.hstripes((red, 1), (blue, 1), (WHITE, 1))
    ax, cy = X(0.33), CY - 1
    # the white double-headed eagle, wings up, behind a red shield with a cross
    wing = [(1.5, -4), (5, -12), (6.5, -8), (9, -11.5), (9.5, -6.5), (12.5, -8.5), (11.5, -1),
            (9, 5), (5, 9), (1.5, 10), (0, 10), (0, -4)]
    for side in (1, -1):
        f.poly(scaled(wing, ax, cy, side, 1), WHITE)
        f.poly(circle(ax + side * 4.4, cy - 8.2, 2.3, 16), WHITE)
        f.poly([(ax + side * 6, cy - 9.2), (ax + side * 8.6, cy - 8.2), (ax + side * 6, cy - 7.2)], gold)
    outline = shield(ax, cy - 4.5, 8.5, 11)
    f.poly(outline, red)
    f.poly(box(ax - 0.95, cy - 5, ax + 0.95, cy + 7), WHITE, [outline])
    f.poly(box(ax - 5, cy - 1.6, ax + 5, cy + 0.3), WHITE, [outline])
    crown(f, ax, cy - 10.6, 5.4, 3.6, gold)


def fl_hr(f):
    red, blue = "#FF0000", "#171796"
    f.hstripes((red, 1), (WHITE, 1), (blue, 1))
    w, h = 18, 22
    top = CY - 10
    outline = shield(CX, top, w, h)
    f.poly(shield(CX, top - 0.8, w + 1.6, h + 1.6), red)
    f.poly(outline, WHITE)
    cell = w / 5
    for row in range(7):
        for col in range(5):
            if (row + col) % 2 == 0:
                x, y = CX - w / 2 + col * cell, top + row * cell
                f.poly(box(x, y, x + cell, y + cell), red, [outline])
    # the crown of five small shields
    for i in range(5):
        x = CX - w / 2 + cell * (i + 0.5)
        lift = [0.4, 1.4, 1.8, 1.4, 0.4][i]
        f.poly(shield(x, top - 5.2 - lift, cell - 0.4, 5), "#0093DD" if i % 2 == 0 else blue)


def fl_sk(f):
    red, blue = "#EE1C25", "#0B4EA2"
    f.hstripes((WHITE, 1), (blue, 1), (red, 1))
    ax, top = X(0.34), CY - 14
    f.poly(shield(ax, top - 1.2, 20.4, 28.4), WHITE)
    outline = shield(ax, top, 18, 26)
    f.poly(outline, red)
    for hx, hy, hr in ((-5.5, 22, 5.2), (5.5, 22, 5.2), (0, 19.5, 5.4)):
        f.poly(circle(ax + hx, top + hy, hr), blue, [outline])
    f.poly(box(ax - 1.3, top + 3, ax + 1.3, top + 15.5), WHITE)
    f.poly(box(ax - 4.5, top + 5.5, ax + 4.5, top + 7.6), WHITE)
    f.poly(box(ax - 6, top + 9.6, ax + 6, top + 11.9), WHITE)


def fl_si(f):
    red, blue = "#ED1C24", "#005DA4"
    f.hstripes((WHITE, 1), (blue, 1), (red, 1))
    ax, top = X(0.27), Y(1 / 3) - 9
    f.poly(shield(ax, top - 1, 16, 20), red)
    outline = shield(ax, top, 14, 18)
    f.poly(outline, blue)
    f.poly([(ax - 7, top + 14), (ax - 3, top + 8), (ax - 1.4, top + 10), (ax, top + 6),
            (ax + 1.4, top + 10), (ax + 3, top + 8), (ax + 7, top + 14), (ax + 7, top + 20),
            (ax - 7, top + 20)], WHITE, [outline])
    for y in (top + 14.2, top + 16.6):
        f.line(f"M{fmt(ax - 5)} {fmt(y)}q1.25 -1.2 2.5 0t2.5 0t2.5 0t2.5 0", blue, 0.9)
    for dx, dy in ((-3.2, 2.6), (3.2, 2.6), (0, 4.4)):
        f.poly(star(ax + dx, top + dy, 1.5), "#FFD700")


def fl_cy(f):
    copper, green = "#D57800", "#4E5B31"
    f.field(WHITE)
    island = [(-20, 2), (-16, -3), (-10, -5), (-4, -5), (2, -7), (8, -8), (14, -11), (22, -16),
              (18, -10), (12, -5), (12, 0), (8, 4), (2, 6), (-6, 9), (-12, 8), (-17, 6)]
    f.poly(moved(island, CX, CY - 3), copper)
    for side in (-1, 1):
        f.line(f"M{fmt(CX + side * 1)} {fmt(CY + 16)}q{fmt(side * 7)} -2 {fmt(side * 13)} -8",
               green, 1.4)
        for i in range(4):
            t = (i + 1) / 5
            x = CX + side * (1 + 13 * t)
            y = CY + 16 - 8 * t * t - 2 * t
            f.poly(turned(ellipse(x, y - 1.6, 1.3, 2.4, 16), x, y - 1.6, side * 40), green)
            f.poly(turned(ellipse(x - side * 0.8, y + 1.6, 1.3, 2.4, 16), x, y + 1.6, side * 120), green)


def fl_ke(f):
    red, green = "#BB0000", "#006600"
    f.hstripes((BLACK, 6), (WHITE, 1), (red, 4), (WHITE, 1), (green, 6))
    # two white spears crossed behind the shield
    for side in (-1, 1):
        f.line(f"M{fmt(CX - side * 11)} {fmt(CY + 22)}L{fmt(CX + side * 11)} {fmt(CY - 22)}", WHITE, 1.4)
        tip_x, tip_y = CX + side * 11, CY - 22
        head = [(tip_x + side * 1.5, tip_y - 3), (tip_x + side * 1.8, tip_y + 2.5),
                (tip_x - side * 1.8, tip_y + 1.2)]
        f.poly(head, WHITE)
    lens_w, lens_h = 8.5, 27
    lens = ellipse(CX, CY, lens_w, lens_h, 48)
    f.poly(lens, BLACK)
    f.poly(ellipse(CX, CY, lens_w - 3.2, lens_h - 2, 48), red)
    f.poly(ellipse(CX, CY, 1.5, lens_h * 0.6, 32), WHITE)
    f.poly(ellipse(CX, CY, 1.2, 2.6, 16), red)
    for dy in (-11, 11):
        f.poly(ellipse(CX - 3.2, CY + dy, 1.0, 3.2, 16), WHITE)
        f.poly(ellipse(CX + 3.2, CY + dy, 1.0, 3.2, 16), WHITE)


def fl_kr(f):
    red, blue = "#CD2E3A", "#0047A0"
    f.field(WHITE)
    r = H * 0.25
    tilt = math.atan2(H, W)
    ax, ay = math.cos(tilt), math.sin(tilt)
    a_end, b_end = (CX - r * ax, CY - r * ay), (CX + r * ax, CY + r * ay)
    f.poly(circle(CX, CY, r), blue)
    # red takes the upper half, bulging under the axis near the hoist; blue bulges up at the fly
    steps = 40
    upper = arc_through((CX, CY), r, math.atan2(a_end[1] - CY, a_end[0] - CX),
                        math.atan2(b_end[1] - CY, b_end[0] - CX), tilt - math.pi / 2, steps)
    c_b = (CX + r / 2 * ax, CY + r / 2 * ay)
    c_a = (CX - r / 2 * ax, CY - r / 2 * ay)
    back = arc_through(c_b, r / 2, tilt, tilt + math.pi, tilt - math.pi / 2, steps)
    onward = arc_through(c_a, r / 2, tilt, tilt + math.pi, tilt + math.pi / 2, steps)
    f.poly(upper + back[1:] + onward[1:-1], red)

    # the four trigrams; each bar is 'solid' or 'broken', listed from the circle outward
    def trigram(angle, bars):
        length, thick, gap = 15.0, 2.8, 1.7
        dist = r + 5.0
        ux, uy = math.cos(angle), math.sin(angle)
        px, py = -uy, ux
        for i, kind in enumerate(bars):
            d = dist + thick / 2 + i * (thick + gap)
            mx, my = CX + ux * d, CY + uy * d
            pieces = [(-length / 2, length / 2)] if kind == "solid" else \
                [(-length / 2, -0.9), (0.9, length / 2)]
            for s0, s1 in pieces:
                f.poly([(mx + px * s0 - ux * thick / 2, my + py * s0 - uy * thick / 2),
                        (mx + px * s1 - ux * thick / 2, my + py * s1 - uy * thick / 2),
                        (mx + px * s1 + ux * thick / 2, my + py * s1 + uy * thick / 2),
                        (mx + px * s0 + ux * thick / 2, my + py * s0 + uy * thick / 2)], BLACK)

    trigram(tilt + math.pi, ["solid"] * 3)
    trigram(tilt, ["broken"] * 3)
    trigram(-tilt, ["broken", "solid", "broken"])
    trigram(math.pi - tilt, ["solid", "broken", "solid"])


def fl_za(f):
    red, blue, green, gold = "#E03C31", "#001489", "#007749", "#FFB81C"
    f.hstripes((red, 1), (blue, 1))
    fork = (X0 + W * 0.42, CY)
    top, bottom = (X0, Y0), (X0, Y0 + H)
    unit = H / 30.0

    def y_band(half):
        """The Y shape of half-width `half` around the arms' centre lines."""
        d1 = (fork[0] - top[0], fork[1] - top[1])
        d2 = (fork[0] - bottom[0], fork[1] - bottom[1])
        n1 = unit_normal(top, fork)       # points down-left, away from the red
        n2 = unit_normal(bottom, fork)    # points up-left
        up_out = (top[0] - n1[0] * half, top[1] - n1[1] * half)
        low_out = (bottom[0] + n2[0] * half, bottom[1] + n2[1] * half)
        u = line_hit(up_out, d1, (0, CY - half), (1, 0))
        lo = line_hit(low_out, d2, (0, CY + half), (1, 0))
        up_in = (top[0] + n1[0] * half, top[1] + n1[1] * half)
        low_in = (bottom[0] - n2[0] * half, bottom[1] - n2[1] * half)
        tip = line_hit(up_in, d1, low_in, d2)
        back1, back2 = 30.0, 30.0
        d1n = math.hypot(*d1)
        d2n = math.hypot(*d2)
        return [(up_out[0] - d1[0] / d1n * back1, up_out[1] - d1[1] / d1n * back1), u,
                (X0 + W + 5, CY - half), (X0 + W + 5, CY + half), lo,
                (low_out[0] - d2[0] / d2n * back2, low_out[1] - d2[1] / d2n * back2),
                (low_in[0] - d2[0] / d2n * back2, low_in[1] - d2[1] / d2n * back2), tip,
                (up_in[0] - d1[0] / d1n * back1, up_in[1] - d1[1] / d1n * back1)]

    def hoist_triangle(offset):
        n1 = unit_normal(top, fork)
        n2 = unit_normal(bottom, fork)
        d1 = (fork[0] - top[0], fork[1] - top[1])
        d2 = (fork[0] - bottom[0], fork[1] - bottom[1])
        a = (top[0] + n1[0] * offset, top[1] + n1[1] * offset)
        b = (bottom[0] - n2[0] * offset, bottom[1] - n2[1] * offset)
        tip = line_hit(a, d1, b, d2)
        return [line_hit(a, d1, (X0 - 5, 0), (0, 1)), tip, line_hit(b, d2, (X0 - 5, 0), (0, 1))]

    f.poly(y_band(5 * unit), WHITE)
    f.poly(hoist_triangle(3 * unit), gold)
    f.poly(hoist_triangle(5 * unit), BLACK)
    f.poly(y_band(3 * unit), green)


# code, English name, drawing; the first sixteen are the opponents' nationalities
FLAGS = [
    ("au", "Australia", fl_au), ("br", "Brazil", fl_br), ("ca", "Canada", fl_ca),
    ("ch", "Switzerland", fl_ch), ("de", "Germany", fl_de), ("dk", "Denmark", fl_dk),
    ("es", "Spain", fl_es), ("fi", "Finland", fl_fi), ("fr", "France", fl_fr),
    ("gb", "United Kingdom", fl_gb), ("ie", "Ireland", fl_ie), ("no", "Norway", fl_no),
    ("nl", "Netherlands", fl_nl), ("nz", "New Zealand", fl_nz), ("tr", "Türkiye", fl_tr),
    ("us", "United States", fl_us),
    ("at", "Austria", fl_at), ("be", "Belgium", fl_be), ("it", "Italy", fl_it),
    ("pt", "Portugal", fl_pt), ("pl", "Poland", fl_pl), ("se", "Sweden", fl_se),
    ("ru", "Russia", fl_ru), ("ua", "Ukraine", fl_ua), ("gr", "Greece", fl_gr),
    ("cz", "Czechia", fl_cz), ("hu", "Hungary", fl_hu), ("ro", "Romania", fl_ro),
    ("bg", "Bulgaria", fl_bg), ("rs", "Serbia", fl_rs), ("hr", "Croatia", fl_hr),
    ("az", "Azerbaijan", fl_az), ("ge", "Georgia", fl_ge), ("kz", "Kazakhstan", fl_kz),
    ("uz", "Uzbekistan", fl_uz), ("sa", "Saudi Arabia", fl_sa),
    ("ae", "United Arab Emirates", fl_ae), ("eg", "Egypt", fl_eg), ("ma", "Morocco", fl_ma),
    ("dz", "Algeria", fl_dz), ("tn", "Tunisia", fl_tn), ("iq", "Iraq", fl_iq),
    ("ir", "Iran", fl_ir), ("il", "Israel", fl_il), ("in", "India", fl_in),
    ("pk", "Pakistan", fl_pk), ("bd", "Bangladesh", fl_bd), ("id", "Indonesia", fl_id),
    ("my", "Malaysia", fl_my), ("ph", "Philippines", fl_ph), ("th", "Thailand", fl_th),
    ("vn", "Vietnam", fl_vn), ("cn", "China", fl_cn), ("jp", "Japan", fl_jp),
    ("kr", "South Korea", fl_kr), ("mx", "Mexico", fl_mx), ("ar", "Argentina", fl_ar),
    ("co", "Colombia", fl_co), ("cl", "Chile", fl_cl), ("pe", "Peru", fl_pe),
    ("ve", "Venezuela", fl_ve), ("za", "South Africa", fl_za), ("ng", "Nigeria", fl_ng),
    ("ke", "Kenya", fl_ke), ("cy", "Cyprus", fl_cy), ("ee", "Estonia", fl_ee),
    ("lv", "Latvia", fl_lv), ("lt", "Lithuania", fl_lt), ("sk", "Slovakia", fl_sk),
    ("si", "Slovenia", fl_si), ("is", "Iceland", fl_is), ("lu", "Luxembourg", fl_lu),
]
OPPONENT_CODES = 16


def readme():
    lines = ["# Flags", "",
             "One 120 x 80 picture per country, named by its lower-case two-letter code",
             "(`<code>.svg`), drawn as a rounded card with the game's ink outline and shadow.",
             "A code that has no flag here shows none. All of them are written by",
             "`make_flags.py`; change the recipe and run it rather than editing the pictures:",
             "", "    /usr/bin/python3 assets/flags/make_flags.py", "",
             "Nationalities of the opponents:", "", "| code | country |", "| --- | --- |"]
    lines += [f"| {code} | {name} |" for code, name, _ in FLAGS[:OPPONENT_CODES]]
    lines += ["", "Where players most likely come from:", "", "| code | country |", "| --- | --- |"]
    lines += [f"| {code} | {name} |" for code, name, _ in FLAGS[OPPONENT_CODES:]]
    lines += [""]
    return "\n".join(lines)


def write(name, text):
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as out:
        out.write(text)


def main():
    for code, _, draw in FLAGS:
        flag = Flag()
        draw(flag)
        write(f"{code}.svg", flag.svg())
    write("README.md", readme())


if __name__ == "__main__":
    main()
