#!/usr/bin/python3
"""Recipe for the versus screen's pictures: writes every .svg of this folder.

    /usr/bin/python3 assets/art/versus/make.py
"""

import math
import os
import sys

sys.dont_write_bytecode = True
OUT = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(OUT, "..", "menu"))
from uikit import *  # noqa: E402,F401,F403


def save(svg, name):
    svg.write(os.path.join(OUT, name))


W, H = 480, 1700
# The right half is placed 420 units to the right of the left half's origin: both inner edges then
# follow the same lightning line, which sits 450 units from the left half's left edge.
OVERLAP_X = 420
SEAM = 450
AMP = 27


def seam_points():
    """Lightning line as (x offset from the seam, y): long slants, short jogs back."""
    pts = []
    y = -40
    long_runs = [230, 190, 250, 210, 240, 200, 230, 220, 260]
    jog = [46, 40, 52, 44, 50, 42, 48, 46, 50]
    i = 0
    x = AMP
    pts.append((x, y))
    while y < H + 40:
        y += long_runs[i % len(long_runs)]
        x = -AMP
        pts.append((x, y))
        y += jog[i % len(jog)]
        x = AMP
        pts.append((x, y))
        i += 1
    return pts


def seam_x(y, pts):
    for (x1, y1), (x2, y2) in zip(pts, pts[1:]):
        if y1 <= y <= y2:
            return x1 + (x2 - x1) * (y - y1) / (y2 - y1)
    return pts[-1][0]


def clip_halfplane(poly_pts, a, b, c):
    """Keep the part of a convex polygon where a*x + b*y + c >= 0."""
    out = []
    n = len(poly_pts)
    for i in range(n):
        p, q = poly_pts[i], poly_pts[(i + 1) % n]
        fp, fq = a * p[0] + b * p[1] + c, a * q[0] + b * q[1] + c
        if fp >= 0:
            out.append(p)
        if (fp >= 0) != (fq >= 0):
            t = fp / (fp - fq)
            out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
    return out


def clip_to_side(poly_pts, seam, side):
    """Cut a convex polygon to one side of the lightning line (side -1 keeps the left)."""
    pieces = []
    for (x1, y1), (x2, y2) in zip(seam, seam[1:]):
        slab = clip_halfplane(poly_pts, 0, 1, -y1)
        slab = clip_halfplane(slab, 0, -1, y2) if slab else slab
        if len(slab) < 3:
            continue
        # line through the seam segment: keep side
        a, b = (y2 - y1), -(x2 - x1)
        c = -(a * x1 + b * y1)
        if side < 0:
            a, b, c = -a, -b, -c
        piece = clip_halfplane(slab, a, b, c)
        if len(piece) >= 3:
            pieces += cw(poly(piece))
    return pieces


def offset_polyline(pts, d):
    """Polyline moved sideways by d (positive = to the left when walking down the list)."""
    out = []
    n = len(pts)
    normals = []
    for i in range(n - 1):
        (x1, y1), (x2, y2) = pts[i], pts[i + 1]
        L = math.hypot(x2 - x1, y2 - y1)
        normals.append(((y2 - y1) / L, -(x2 - x1) / L))
    for i in range(n):
        if i == 0:
            nx, ny = normals[0]
            out.append((pts[0][0] + nx * d, pts[0][1] + ny * d))
        elif i == n - 1:
            nx, ny = normals[-1]
            out.append((pts[-1][0] + nx * d, pts[-1][1] + ny * d))
        else:
            n1, n2 = normals[i - 1], normals[i]
            mx, my = n1[0] + n2[0], n1[1] + n2[1]
            ml = math.hypot(mx, my)
            mx, my = mx / ml, my / ml
            cosh = mx * n1[0] + my * n1[1]
            out.append((pts[i][0] + mx * d / cosh, pts[i][1] + my * d / cosh))
    return out


def stripes(angle_deg, x0, x1):
    """Bold diagonal bands as parallelograms: (points, kind)."""
    res = []
    t = math.tan(math.radians(angle_deg))
    widths = [(90, "light"), (40, "gap"), (26, "dark"), (120, "gap"), (60, "light"), (30, "gap"), (140, "dark"),
              (80, "gap"), (34, "light"), (50, "gap"), (100, "light"), (110, "gap"), (44, "dark"), (70, "gap")]
    # bands run along the angle; measure across them along y at x = 0
    y = -600
    i = 0
    while y < H + 900:
        w, kind = widths[i % len(widths)]
        if kind != "gap":
            pts = [(x0, y - t * x0), (x1, y - t * x1), (x1, y + w - t * x1), (x0, y + w - t * x0)]
            res.append((pts, kind))
        y += w
        i += 1
    return res


def bg_half(name, side, base, dark, light, title):
    s = Svg(W, H, title)
    seam = seam_points()
    if side < 0:
        line = [(SEAM + x, y) for x, y in seam]
        region = [(-10, -40), (line[0][0], -40)] + line[1:] + [(-10, line[-1][1])]
    else:
        line = [(SEAM - OVERLAP_X + x, y) for x, y in seam]
        region = [(line[0][0], -40), (W + 10, -40), (W + 10, line[-1][1])] + list(reversed(line[1:]))
    # fill region as a path
    reg = [[region[0]] + [("L", p) for p in region[1:]]]
    s.comment("base")
    s.path(reg, fill=s.grad(mix(base, light, 0.25), dark, 0, H))
    s.comment("speed stripes")
    for pts, kind in stripes(28, -60, W + 60):
        pieces = clip_to_side(pts, line, side)
        if not pieces:
            continue
        if kind == "light":
            s.path(pieces, fill=light, fo=0.28)
        else:
            s.path(pieces, fill=dark, fo=0.45)
    s.comment("lightning edge: ink rim and a light line inside it")
    inward = -1 if side < 0 else 1
    rim = offset_polyline(line, inward * 5)
    glow = offset_polyline(line, inward * 14)
    s.line(glow, WHITE, 5, opacity=0.7)
    s.line(rim, INK, 10)
    save(s, name)


def bg_left():
    bg_half("bg_left.svg", -1, BLUE, BLUE_D, BLUE_L,
            "left background half of the versus screen; its lightning edge interlocks with the right half "
            "when the right half's left edge is 420 units to the right of this one's")


def bg_right():
    bg_half("bg_right.svg", 1, CORAL, CORAL_D, CORAL_L,
            "right background half of the versus screen; its left edge goes 420 units to the right of the "
            "left half's left edge")


def speed_lines(s, cx, top, bottom, spread, up):
    lines = [(-1.0, 0.55, 9), (-0.78, 0.8, 7), (-0.56, 0.45, 6), (0.56, 0.5, 6), (0.78, 0.85, 7), (1.0, 0.6, 9)]
    for fx, ln, r in lines:
        x = cx + fx * spread
        y1, y2 = (top, top + (bottom - top) * ln) if not up else (bottom - (bottom - top) * ln, bottom)
        s.path(capsule((x, y1), (x, y2), r), fill=WHITE, fo=0.75)


def hand(name, from_top):
    HW, HH = 700, 300
    title = ("big fist coming down from the top edge" if from_top
             else "big fist coming up from the bottom edge")
    s = Svg(HW, HH, title)
    cx = HW / 2
    sc = 1.36
    h = hand_rock(wrist_len=80, with_sleeve=True)
    # the white sleeve shows a little at the edge the arm comes from
    if from_top:
        speed_lines(s, cx, -10, 240, 230, False)
        m = mat_mul(move(cx, 180), mat_mul(rot(180 - 8), scale(sc)))
    else:
        speed_lines(s, cx, 50, 310, 230, True)
        m = mat_mul(move(cx, 120), mat_mul(rot(8), scale(sc)))
    draw_hand(s, h, m, ow=6, sd=8)
    # impact sparkles beside the knuckles
    ky = 270 if from_top else 34
    for dx, dy, r in [(-140, -26, 15), (146, -12, 12), (-176, 8, 8)]:
        y = ky + (dy if from_top else -dy)
        st = cw(poly(star(cx + dx, y, r, r * 0.34, 4, -90)))
        s.path(st, fill=SUN, stroke=INK, sw=3)
    save(s, name)


def emblem():
    EW, EH = 360, 300
    s = Svg(EW, EH, "VS emblem with sparks")
    cx, cy = EW / 2, EH / 2 - 6
    s.comment("burst behind the letters")
    pts = []
    n = 14
    for i in range(2 * n):
        r = (140 if i % 2 == 0 else 108) * (1.0 + 0.07 * math.sin(i * 1.7))
        a = math.radians(-90 + i * 180 / n)
        pts.append((cx + r * math.cos(a) * 1.18, cy + r * math.sin(a) * 0.97))
    burst = cw(rounded_poly(pts, 6))
    s.path(xform(dilate(burst, 3, 8), move(0, 8)), fill=INK, fo=0.25)
    s.path(burst, fill=s.grad(ORANGE, CORAL, cy - 120, cy + 120))
    s.path(burst, stroke=INK, sw=6)
    inner = cw(rounded_poly([(cx + (p[0] - cx) * 0.72, cy + (p[1] - cy) * 0.72) for p in pts], 5))
    s.path(inner, fill=SUN_D, fo=0.55)
    s.comment("VS")
    size = 190
    ch = cap_height(size)
    skew = (1, 0, -0.18, 1, 0.18 * (cy + ch / 2), 0)
    p, w = text_path("VS", size, cx, cy + ch / 2, -0.02, "middle")
    p = xform(p, skew)
    s.path(dilate(xform(p, move(0, 8)), 7, 16), fill=INK, fo=0.35)
    s.path(p, fill=INK, stroke=INK, sw=14)
    s.path(p, fill=s.grad(SUN_L, SUN, cy - ch / 2, cy - ch * 0.1))
    # darker bottom band of the letters
    lower = s.grad(SUN, SUN_D, cy + ch * 0.18, cy + ch * 0.22)
    s.path(p, fill=lower, fo=1)
    s.comment("sparks")
    for x, y, r in [(36, 52, 20), (326, 240, 22), (322, 46, 13), (40, 246, 12), (292, 20, 8), (70, 270, 8)]:
        st = cw(poly(star(x, y, r, r * 0.32, 4, -90)))
        s.path(st, fill=WHITE, stroke=INK, sw=3.5)
    save(s, "emblem.svg")


def marker(name, word, color, title):
    MW, MH = 420, 160
    s = Svg(MW, MH, title)
    base, dark, light = COLORS[color]
    slant = 26
    x0, y0, x1, y1 = 10, 8, MW - 10, MH - 18
    body = cw(rounded_poly([(x0 + slant, y0), (x1, y0), (x1 - slant, y1), (x0, y1)], 22))
    face = cw(rounded_poly([(x0 + slant, y0), (x1, y0), (x1 - slant * 0.94, y1 - 10), (x0 + slant * 0.06, y1 - 10)], 22))
    s.path(xform(dilate(body, 3, 8), move(0, 8)), fill=INK, fo=0.25)
    s.path(body, fill=dark)
    s.path(face, fill=s.grad(light, base, y0, y0 + 70))
    s.comment("light streak")
    s.path(cw(poly([(120, y0 + 3), (160, y0 + 3), (112, y1 - 12), (72, y1 - 12)])), fill=WHITE, fo=0.18)
    s.path(cw(poly([(172, y0 + 3), (186, y0 + 3), (138, y1 - 12), (124, y1 - 12)])), fill=WHITE, fo=0.18)
    s.path(cw(rounded_poly([(x0 + slant + 16, y0 + 7), (x1 - 14, y0 + 7), (x1 - 16, y0 + 13), (x0 + slant + 14, y0 + 13)],
                           3)), fill=WHITE, fo=0.35)
    s.path(body, stroke=INK, sw=6)
    size = 112
    ch = cap_height(size)
    cy = (y0 + y1 - 10) / 2
    skew = (1, 0, -0.12, 1, 0.12 * (cy + ch / 2), 0)
    p, w = text_path(word, size, MW / 2, cy + ch / 2, 0.01, "middle")
    p = xform(p, skew)
    s.path(dilate(xform(p, move(0, 6)), 6, 16), fill=INK, fo=0.3)
    s.path(p, fill=INK, stroke=INK, sw=12)
    s.path(p, fill=WHITE)
    save(s, name)


bg_left()
bg_right()
hand("hand_top.svg", True)
hand("hand_bottom.svg", False)
emblem()
marker("marker_p1.svg", "P1", "blue", "player one marker")
marker("marker_p2.svg", "P2", "coral", "player two marker")
marker("marker_cpu.svg", "CPU", "coral", "computer player marker")
