#!/usr/bin/python3
"""Recipe for the menu panels, their buttons and frames: writes every .svg of this folder.

    /usr/bin/python3 assets/art/panels/make.py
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


def backdrop():
    s = Svg(600, 1240, "full-screen dim behind a panel")
    s.path(rrect(0, 0, 600, 1240, 0), fill=INK, fo=0.55)
    save(s, "backdrop.svg")


RIM = mix(EDGE, SUN_D, 0.25)


def ribbon_tails(s, px, py, pw, ph, color, ow=6):
    """Folded ribbon ends sticking out from under both sides of the title plate."""
    base, dark, light = COLORS[color]
    tw, drop, notch = 44, 16, 14
    for side in (-1, 1):
        inner = px + 24 if side < 0 else px + pw - 24
        outer = px - tw if side < 0 else px + pw + tw
        t, b = py + drop, py + ph + drop - 10
        pts = [(inner, t), (outer, t), (outer + side * -notch, (t + b) / 2), (outer, b), (inner, b)]
        tail = cw(rounded_poly(pts, 4))
        s.path(xform(dilate(tail, ow / 2, 8), move(0, 6)), fill=INK, fo=0.25)
        s.path(tail, fill=s.grad(base, dark, t, b))
        s.path(tail, stroke=INK, sw=ow)
        edge = px if side < 0 else px + pw
        fold = cw(poly([(edge, b - 12), (edge - side * 18, b), (edge, b)]))
        s.path(fold, fill=INK, fo=0.5)


def panel(name, W, H, color, plate_w, plate_h=78, note=""):
    s = Svg(W, H, "cream panel with a %s title plate; the game writes the title on the plate%s" % (color, note))
    ow = 6
    top = plate_h * 0.5
    x, y, w, h = ow / 2, top, W - ow, H - top - 8 - ow / 2
    r = 40
    s.comment("shadow")
    s.path(rrect(x - 3, y - 3 + 8, w + 6, h + 6, r + 3), fill=INK, fo=0.25)
    s.comment("rim")
    s.path(rrect(x, y, w, h, r), fill=s.grad(EDGE, RIM, y + h - 40, y + h))
    s.comment("cream face")
    s.path(rrect(x + 12, y + 12, w - 24, h - 30, r - 12), fill=s.grad(WHITE, CREAM, y + 12, y + 90))
    s.path(rrect(x + 12, y + 12, w - 24, h - 30, r - 12), stroke=RIM, sw=3)
    s.comment("highlight along the top of the rim")
    s.path(rrect(x + r, y + 4, w - 2 * r, 5, 2.5), fill=WHITE, fo=0.6)
    s.comment("outline")
    s.path(rrect(x, y, w, h, r), stroke=INK, sw=ow)
    s.comment("title plate")
    ribbon_tails(s, (W - plate_w) / 2, ow / 2, plate_w, plate_h - ow, color)
    rect_button(s, None, None, color, ow=6, sd=6, lip=8, x=(W - plate_w) / 2, y=ow / 2, w=plate_w, h=plate_h - ow)
    save(s, name)


def content_box():
    W, H = 400, 120
    s = Svg(W, H, "inset box inside a panel")
    r = 22
    s.path(rrect(2, 2, W - 4, H - 4, r), fill=mix(CREAM, EDGE, 0.55))
    s.comment("inner shadow along the top")
    s.path(cw(rrect(2, 2, W - 4, H - 4, r)) + ccw(rrect(2, 10, W - 4, H - 12, r - 2)), fill=INK, fo=0.12,
           rule="evenodd")
    s.comment("light lower rim")
    s.path(rrect(r, H - 9, W - 2 * r, 3, 1.5), fill=WHITE, fo=0.6)
    s.path(rrect(2, 2, W - 4, H - 4, r), stroke=INK, sw=3)
    save(s, "content_box.svg")


def frame(name, W, H, hole_w, hole_h, r_out, r_in, title, fill_top, fill_bot, ow=4, iw=3):
    s = Svg(W, H, title)
    hx, hy = (W - hole_w) / 2, (H - hole_h) / 2
    o = ow / 2
    hole = rrect(hx, hy, hole_w, hole_h, r_in)
    s.comment("the frame's shadow falls on the picture inside the window")
    s.path(cw(hole) + ccw(rrect(hx, hy + 7, hole_w, hole_h, r_in)), fill=INK, fo=0.25, rule="evenodd")
    s.comment("ring (the middle is a hole)")
    s.path(cw(rrect(o, o, W - 2 * o, H - 2 * o, r_out)) + ccw(hole), fill=s.grad(fill_top, fill_bot, 0, H),
           rule="evenodd")
    s.path(cw(rrect(r_out, o + ow / 2 + 1, W - 2 * r_out, 3, 1.5)), fill=WHITE, fo=0.6)
    s.path(rrect(o, o, W - 2 * o, H - 2 * o, r_out), stroke=INK, sw=ow)
    s.path(hole, stroke=INK, sw=iw)
    save(s, name)


def wide_button(name, W, H, color, title, draw_icon, icon_x=None, disc=False):
    s = Svg(W, H, title)
    x, y, w, fh = rect_button(s, W, H, color, ow=6 if W > 150 else 4)
    cy = y + fh / 2
    ix = icon_x if icon_x else x + fh / 2 + 14
    if disc:
        base, dark, light = COLORS[color]
        rr = fh / 2 - 9
        s.comment("icon disc")
        s.path(circle(ix, cy + 1, rr), fill=dark)
        s.path(circle(ix, cy - 1, rr), fill=dark)
        s.path(ellipse(ix, cy + rr * 0.55, rr * 0.75, rr * 0.3), fill=INK, fo=0.12)
        s.path(circle(ix, cy, rr), stroke=INK, sw=3, so=0.5)
    draw_icon(s, ix, cy)
    save(s, name)


def video_icon(color):
    def f(s, cx, cy):
        m = mat_mul(move(cx, cy), scale(1.25))
        icon(s, tr(rrect(-24, -17, 48, 34, 9), m), ow=4, sd=3)
        s.path(tr(rounded_poly([(-8, -12), (14, 0), (-8, 12)], 3), m), fill=COLORS[color][0],
               stroke=INK, sw=3)
    return f


def thumb_icon(s, cx, cy):
    sc = 1.0
    m = mat_mul(move(cx + 2, cy + 3), scale(1.08))
    palm = [[(-6, -4), ("L", (-1, -5)), ("C", (2, -12), (3, -19), (2, -24)), ("C", (1, -30), (9, -32), (11, -25)),
             ("C", (13, -19), (12, -12), (10, -6)), ("L", (18, -6)), ("C", (24, -6), (26, -1), (24, 3)),
             ("C", (27, 6), (26, 11), (22, 13)), ("C", (24, 17), (22, 21), (18, 22)), ("C", (19, 26), (16, 29), (12, 29)),
             ("L", (-6, 29))]]
    cuff = rrect(-22, -6, 13, 37, 4)
    icon(s, tr(union(palm, cuff), m), ow=4, sd=3)
    for y in (4, 13, 21):
        s.line([tr([[(12, y), ("L", (20, y))]], m)[0][0], tr([[(20, y), ("L", (21, y))]], m)[0][0]], INK, 2.5)


def camera_icon(color):
    def f(s, cx, cy):
        m = mat_mul(move(cx, cy + 2), scale(1.2))
        icon(s, tr(union(rrect(-26, -15, 52, 36, 10), rrect(-11, -22, 22, 12, 5)), m), ow=4, sd=3)
        s.path(tr(circle(0, 3, 12), m), fill=COLORS[color][1], stroke=INK, sw=3)
        s.path(tr(circle(-3, 0, 4), m), fill=WHITE, fo=0.6)
        s.path(tr(circle(17, -7, 3), m), fill=INK)
    return f


def screen_icon(color):
    def f(s, cx, cy):
        m = mat_mul(move(cx, cy - 3), scale(1.15))
        icon(s, tr(union(rrect(-27, -19, 54, 38, 9), rrect(-12, 22, 24, 6, 3), rrect(-4, 17, 8, 8, 2)), m),
             ow=4, sd=3)
        s.path(tr(rounded_poly([(-7, -10), (11, 0), (-7, 10)], 3), m), fill=COLORS[color][0], stroke=INK, sw=3)
    return f


def shield_icon(color):
    def f(s, cx, cy):
        m = mat_mul(move(cx, cy + 1), scale(0.9))
        icon(s, tr(ic_shield(), m), ow=3, sd=2)
        s.path(tr(curve([(-9, 1), (-2, 8), (11, -8)]), m), stroke=COLORS[color][1], sw=5, closed=False)
    return f


def btn_close():
    s = Svg(72, 72, "round close button with an X")
    cx, cy, r = round_button(s, 72, 72, "coral")
    icon(s, tr(ic_x(0.78), move(cx, cy)), ow=3.5, sd=3)
    save(s, "btn_close.svg")


def btn_confirm():
    s = Svg(220, 80, "green yes button; the game writes the caption")
    rect_button(s, 220, 80, "green")
    save(s, "btn_confirm.svg")


def btn_cancel():
    s = Svg(220, 80, "coral cancel button; the game writes the caption")
    rect_button(s, 220, 80, "coral")
    save(s, "btn_cancel.svg")


backdrop()
panel("profile.svg", 480, 560, "blue", 310, plate_h=90)
panel("earn_coins.svg", 480, 620, "green", 310, plate_h=76)  # a low plate, clear of the first button
panel("warning.svg", 440, 200, "coral", 280, plate_h=76)
panel("search.svg", 520, 760, "orange", 340, plate_h=90)
panel("profile_tall.svg", 480, 760, "blue", 310, plate_h=90, note=" (the profile with its statistics, the settings)")
panel("rules.svg", 500, 860, "mint", 330, plate_h=90, note=" (the rules card)")
panel("question.svg", 440, 260, "orange", 280, plate_h=76, note=" (a yes-or-no question)")
content_box()
frame("search_column_frame.svg", 140, 420, 110, 390, 26, 12,
      "window of the scrolling column of candidate pictures (the middle is a hole)", WHITE, EDGE, ow=6, iw=3)
frame("template_frame.svg", 110, 110, 96, 96, 18, 12, "frame of one candidate picture (the middle is a hole)",
      WHITE, EDGE, ow=3, iw=2)
btn_cancel()
btn_confirm()
btn_close()
wide_button("btn_rewarded_ad.svg", 400, 100, "green", "watch-a-video button; the game writes the caption",
            video_icon("green"))
wide_button("btn_social_facebook.svg", 400, 100, "orange", "social button (thumbs-up); the game writes the caption",
            thumb_icon)
wide_button("btn_social_instagram.svg", 400, 100, "mint", "social button (camera); the game writes the caption",
            camera_icon("mint"))
wide_button("btn_social_youtube.svg", 400, 100, "blue", "social button (play on a screen); the game writes the caption",
            screen_icon("blue"))
wide_button("btn_watch_coins.svg", 300, 80, "green", "watch-a-video-for-coins button; the game writes the caption",
            video_icon("green"))
wide_button("btn_privacy.svg", 300, 70, "sea", "privacy button (shield); the game writes the caption",
            shield_icon("sea"))
