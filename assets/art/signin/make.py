#!/usr/bin/python3
"""Recipe for the sign-in screen's pictures: writes every .svg of this folder.

    /usr/bin/python3 assets/art/signin/make.py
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


def warp(path, f):
    """Move every point (control points too) through f: gentle bends of text and ribbons."""
    res = []
    for sp in path:
        nsp = [f(sp[0])]
        for seg in sp[1:]:
            nsp.append((seg[0],) + tuple(f(p) for p in seg[1:]))
        res.append(nsp)
    return res


def band(x0, x1, top, bottom, bend, n=48):
    """Closed band between two bent edges."""
    pts_top = [(x0 + (x1 - x0) * i / n, top) for i in range(n + 1)]
    pts_bot = [(x1 - (x1 - x0) * i / n, bottom) for i in range(n + 1)]
    return cw([[bend(pts_top[0])] + [("L", bend(p)) for p in pts_top[1:] + pts_bot]])


def logo(first_line, second_line, name):
    """The logo with the game's name on the ribbon in two lines."""
    W, H = 520, 320
    s = Svg(W, H, "game logo: rock, paper and scissors hands fanned behind a ribbon with the name")
    cx = W / 2
    k = 0.00036

    def bend(p):
        # arch: the middle rides higher than the ends
        return (p[0], p[1] + k * (p[0] - cx) ** 2)

    s.comment("hands")
    draw_hand(s, hand_rock(), mat_mul(move(120, 158), mat_mul(rot(-28), scale(0.8))))
    draw_hand(s, hand_scissors(), mat_mul(move(400, 162), mat_mul(rot(24), scale(0.8))))
    draw_hand(s, hand_paper(), mat_mul(move(266, 146), scale(0.8)))

    top, bot = 162, 288
    # tails behind the ribbon ends
    s.comment("ribbon tails")
    for side in (-1, 1):
        ex = 10 if side < 0 else W - 10
        ix = 74 if side < 0 else W - 74
        t, b = top + 28, bot + 2
        pts = [(ix, t), (ex, t), (ex - side * 22, (t + b) / 2), (ex, b), (ix, b)]
        tail = cw(rounded_poly([bend(p) for p in pts], 4))
        s.path(dilate(xform(tail, move(0, 8)), 3, 8), fill=INK, fo=0.25)
        s.path(tail, fill=s.grad(CORAL, CORAL_D, t + 40, b + 30))
        s.path(tail, stroke=INK, sw=6)
        fx = 44 if side < 0 else W - 44
        fold = cw([[bend((fx, b - 22))] + [("L", bend(p)) for p in [(fx + side * 30, b - 22), (fx + side * 30, b)]]])
        s.path(fold, fill=INK, fo=0.55)
    x0, x1 = 44, W - 44
    main = band(x0, x1, top, bot - 22, bend)
    s.comment("ribbon")
    s.path(dilate(xform(main, move(0, 8)), 3, 8), fill=INK, fo=0.25)
    s.path(main, fill=CORAL_D)
    s.path(band(x0, x1, top, bot - 30, bend), fill=CORAL)
    s.path(band(x0, x1, top, top + 22, bend), fill=CORAL_L, fo=0.7)
    s.path(band(x0 + 30, x1 - 30, top + 6, top + 12, bend), fill=WHITE, fo=0.35)
    s.path(main, stroke=INK, sw=6)
    s.comment("the name")
    for word, size, base, fill in [(first_line, 50, top + 56, WHITE), (second_line, 54, top + 108, SUN)]:
        p, w = text_path(word, size, cx, base, 0.02, "middle")
        p = warp(p, bend)
        s.path(dilate(xform(p, move(0, 5)), 5, 16), fill=INK, fo=0.3)
        s.path(p, fill=INK, stroke=INK, sw=10)
        s.path(p, fill=fill)
    save(s, name)


def login_button(name, color, title, badge):
    W, H = 420, 100
    s = Svg(W, H, title)
    x, y, w, fh = rect_button(s, W, H, color)
    cx, cy = x + fh / 2 + 14, y + fh / 2 + 2
    icon(s, tr(ic_person(1.15), move(cx, cy)), ow=4, sd=3)
    if badge:
        bx, by = cx + 20, cy + 14
        s.comment("badge")
        s.path(circle(bx, by, 12), fill=SUN, stroke=INK, sw=3.5)
        s.path(cw(rounded_poly(star(bx, by, 8, 3.6), 1)), fill=WHITE, stroke=INK, sw=1.5)
    save(s, name)


def loading_overlay():
    s = Svg(600, 1240, "full-screen dim while the game is loading")
    s.path(rrect(0, 0, 600, 1240, 0), fill=INK, fo=0.6)
    save(s, "loading_overlay.svg")


def spinner():
    s = Svg(120, 120, "loading spinner: a ring of dots that shrink and darken behind the leading top dot "
            "(the game turns it clockwise)")
    n = 10
    for i in range(n):
        t = i / n
        a = math.radians(-90 - 360 * i / n)
        x, y = 60 + 44 * math.cos(a), 60 + 44 * math.sin(a)
        s.path(circle(x, y, 11 - 5 * t), fill=mix(WHITE, SEA_TOP, min(1, 1.6 * t)), stroke=INK, sw=3.5)
    save(s, "spinner.svg")


logo("ROCK PAPER", "SCISSORS", "logo.svg")
logo("TAŞ KAĞIT", "MAKAS", "logo_tr.svg")  # Turkish; the game picks by language
login_button("btn_login_facebook.svg", "blue", "log-in button (person with a badge); the game writes the caption", True)
login_button("btn_login_guest.svg", "mint", "guest log-in button (person); the game writes the caption", False)
loading_overlay()
spinner()
