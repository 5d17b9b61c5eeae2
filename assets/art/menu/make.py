#!/usr/bin/python3
"""Recipe for the main menu's pictures: writes every .svg of this folder and ../common/bg_tile.svg.

    /usr/bin/python3 assets/art/menu/make.py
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


def coin_shape(svg, cx, cy, r, ow=4, sd=5):
    """Gold coin with a star, face radius r."""
    svg.comment("shadow")
    svg.path(circle(cx, cy + sd, r + ow / 2), fill=INK, fo=0.25)
    svg.comment("rim")
    svg.path(circle(cx, cy, r), fill=svg.grad(SUN, SUN_D, cy - r, cy + r))
    svg.comment("face")
    fr = r * 0.74
    svg.path(circle(cx, cy - r * 0.04, fr), fill=svg.grad(SUN_L, SUN, cy - fr, cy + fr * 0.6))
    svg.path(circle(cx, cy - r * 0.04, fr), stroke=SUN_D, sw=max(2, r * 0.08))
    svg.comment("star")
    st = cw(rounded_poly(star(cx, cy - r * 0.04, fr * 0.72, fr * 0.33), r * 0.05))
    svg.path(st, fill=SUN_D, stroke=INK, sw=max(2, r * 0.09))
    svg.comment("highlight")
    svg.path(ellipse(cx - r * 0.28, cy - r * 0.55, r * 0.3, r * 0.13), fill=WHITE, fo=0.35)
    svg.comment("outline")
    svg.path(circle(cx, cy, r), stroke=INK, sw=ow)


def header_bar():
    W, H = 562, 130
    s = Svg(W, H, "menu header strip: picture frame and name go on the left, the coin counter on the right")
    bottom = 114
    s.comment("shadow under the strip")
    s.path(rrect(-20, bottom - 8, W + 40, 8 + 8 + 3, 0), fill=INK, fo=0.25)
    s.comment("strip")
    s.path(rrect(-20, -10, W + 40, bottom + 10, 0), fill=s.grad(mix(DEEP, INK, 0.25), mix(DEEP, INK, 0.55), 20, bottom))
    s.comment("soft bubbles")
    for cx, cy, r in [(200, 36, 26), (238, 86, 12), (330, 30, 14), (372, 78, 20), (296, 100, 8), (150, 96, 10),
                      (445, 22, 9), (60, 24, 12), (520, 100, 10)]:
        s.path(circle(cx, cy, r), fill=WHITE, fo=0.06)
    s.comment("top light band")
    s.path(rrect(-20, -10, W + 40, 34, 0), fill=WHITE, fo=0.06)
    s.comment("lip")
    s.path(rrect(-20, bottom - 10, W + 40, 10, 0), fill=mix(DEEP, INK, 0.8))
    s.path(rrect(-20, bottom - 14, W + 40, 4, 0), fill=SEA_TOP, fo=0.3)
    s.comment("outline")
    s.line([(-10, bottom), (W + 10, bottom)], INK, 6)
    save(s, "header_bar.svg")


def header_picture_frame():
    W = H = 110
    s = Svg(W, H, "frame around the player's picture: the 92 x 92 window in the middle is open")
    o, r = 2, 22
    hole = rrect(9, 9, 92, 92, 14)
    ring = cw(rrect(o, o, W - 2 * o, H - 2 * o, r)) + ccw(hole)
    s.comment("shadow of the frame on the picture, inside the window")
    s.path(cw(rrect(9, 9, 92, 92, 14)) + ccw(rrect(9, 15, 92, 92, 14)), fill=INK, fo=0.25, rule="evenodd")
    s.comment("ring")
    s.path(ring, fill=s.grad(SUN_L, SUN_D, 0, H), rule="evenodd")
    s.comment("highlight on the top edge")
    s.path(cw(rrect(o + 18, o + 2.5, W - 2 * o - 36, 2.5, 1.2)), fill=WHITE, fo=0.6)
    s.comment("outlines")
    s.path(rrect(o, o, W - 2 * o, H - 2 * o, r), stroke=INK, sw=4)
    s.path(hole, stroke=INK, sw=3)
    save(s, "header_picture_frame.svg")


def coin():
    s = Svg(64, 64, "gold coin with a star")
    coin_shape(s, 32, 29, 27)
    save(s, "coin.svg")


def coin_counter():
    W, H = 200, 64
    s = Svg(W, H, "plate behind the coin count; the coin sits over the left end")
    x, y, w, h = 2, 4, 196, 52
    s.path(rrect(x - 2, y + 5 - 2, w + 4, h + 4, h / 2 + 2), fill=INK, fo=0.25)
    s.path(rrect(x, y, w, h, h / 2), fill=s.grad(mix(INK, DEEP, 0.25), INK, y, y + h))
    s.comment("inner recess")
    s.path(rrect(x + 6, y + 7, w - 12, h - 12, (h - 12) / 2), fill=INK, fo=0.45)
    s.path(rrect(x + 24, y + h - 9, w - 48, 3, 1.5), fill=WHITE, fo=0.12)
    s.path(rrect(x, y, w, h, h / 2), stroke=INK, sw=4)
    save(s, "coin_counter.svg")


def btn_start():
    W, H = 320, 130
    s = Svg(W, H, "start button: play sign on the left; the game writes the caption on the right part")
    x, y, w, fh = rect_button(s, W, H, "sun")
    cy = y + fh / 2 + 1
    cx = x + 62
    s.comment("play disc")
    s.path(circle(cx, cy + 3, 40), fill=INK, fo=0.2)
    s.path(circle(cx, cy, 40), fill=s.grad(ORANGE, SUN_D, cy - 40, cy + 40))
    s.path(circle(cx, cy, 40), stroke=INK, sw=4)
    icon(s, tr(ic_play(1.15), move(cx + 4, cy)), ow=4, sd=4)
    save(s, "btn_start.svg")


def mode_arrow():
    s = Svg(90, 90, "round button with an arrow to the right: switches the game mode")
    cx, cy, r = round_button(s, 90, 90, "blue")
    icon(s, tr(ic_arrow(1.0), move(cx + 1, cy + 1)), ow=4, sd=3)
    save(s, "mode_arrow.svg")


def switch_value(s, W, H, value):
    """The value window of the two-way mode switch: a sunken ink track (lit from the top, so its
    shade lies along the top edge), with two position dots under the words, the chosen one lit in
    its mode's colour. It is a read-out, not a button: no raised face, no lip, no drop shadow."""
    ow = 4
    x, y, w, h = ow / 2, ow / 2, W - ow, H - ow
    r = 0.18 * H + 2
    s.comment("track")
    s.path(rrect(x, y, w, h, r), fill=s.grad(INK, INK_L, y, y + h))
    s.comment("inner shade along the top edge")
    s.path(rrect(x + 3, y + 2, w - 6, 12, 6), fill=INK, fo=0.45)
    s.comment("light caught by the bottom rim")
    s.path(rrect(x + r * 0.7, y + h - 7, w - 1.4 * r, 4, 2), fill=WHITE, fo=0.18)
    s.comment("position dots: mode 0 on the left, mode 1 on the right")
    dy = y + h - 14
    for i, (cx, lit) in enumerate(((W / 2 - 11, CORAL), (W / 2 + 11, BLUE))):
        if i == value:
            s.path(circle(cx, dy, 5.5), fill=lit)
            s.path(circle(cx, dy, 5.5), stroke=WHITE, sw=2)
        else:
            s.path(circle(cx, dy, 4), fill=WHITE, fo=0.35)
    s.comment("outline")
    s.path(rrect(x, y, w, h, r), stroke=INK, sw=ow)
    return (x, y, w, h - 18)


def mode_label_pvscpu():
    W, H = 380, 90
    s = Svg(W, H, "value of the mode switch, mode 0: the game writes the caption above the dots")
    switch_value(s, W, H, 0)
    save(s, "mode_label_pvscpu.svg")


def small_fist(s, cx, cy, sc, flip):
    """A raised fist leaning outward; flip mirrors it for the right end."""
    h = hand_rock(wrist_len=56)
    m = mat_mul(move(cx, cy), mat_mul(scale(-sc if flip else sc, sc), rot(-12)))
    draw_hand(s, h, m, ow=3, sd=3)


def mode_label_pvsp(words, name):
    W, H = 380, 90
    s = Svg(W, H, "value of the mode switch, two players: the words and two fists are part of the picture")
    x, y, w, fh = switch_value(s, W, H, 1)
    cy = y + fh / 2 + 4
    ch = cap_height(38)
    outlined_text(s, words, 38, W / 2, cy + ch / 2, ow=4, shadow_dy=3)
    small_fist(s, 40, cy - 2, 0.3, False)
    small_fist(s, W - 40, cy - 2, 0.3, True)
    save(s, name)


def btn_profile():
    s = Svg(100, 100, "round profile button")
    cx, cy, r = round_button(s, 100, 100, "blue")
    icon(s, tr(ic_person(1.0), move(cx, cy - 1)), ow=4, sd=3)
    save(s, "btn_profile.svg")


def btn_earn_coins():
    s = Svg(100, 100, "round earn-coins button: a coin with a plus")
    cx, cy, r = round_button(s, 100, 100, "green")
    coin_shape(s, cx - 4, cy + 1, 22, ow=4, sd=3)
    # plus badge
    bx, by = cx + 19, cy - 16
    icon(s, tr(ic_plus(0.62), move(bx, by)), ow=3, sd=2)
    save(s, "btn_earn_coins.svg")


def btn_logout():
    s = Svg(100, 100, "round log-out button: a door with an arrow going out")
    cx, cy, r = round_button(s, 100, 100, "coral")
    door = tr(rrect(-16, -22, 26, 44, 5), move(cx - 6, cy))
    icon(s, door, ow=4, sd=3)
    s.comment("open doorway")
    s.path(tr(rrect(-11, -16, 16, 32, 3), move(cx - 6, cy)), fill=CORAL_D)
    s.path(tr(circle(1, 2, 2.6), move(cx - 6, cy)), fill=INK)
    icon(s, tr(ic_arrow(0.62), move(cx + 13, cy)), ow=3, sd=2)
    save(s, "btn_logout.svg")


def bg_tile():
    # Tall enough that, drawn at 1.1 x the screen's aspect, it reaches past the view by the
    # match's camera shake (one world unit) above and below on screens up to 9:21. The sea
    # gradient runs over the middle 1700 units, where a 9:16 screen's view lies, and is flat
    # beyond.
    W, H = 1000, 2600
    grad_top, grad_bottom = (H - 1700) / 2, (H + 1700) / 2
    s = Svg(W, H, "scrolling background tile: sea gradient with big soft hand shapes; the left and right edges "
            "continue into each other, so the tile repeats side by side")
    s.path(rrect(-2, -2, W + 4, H + 4, 0), fill=s.grad(SEA_TOP, SEA_BOT, grad_top, grad_bottom))
    kinds = {"rock": hand_rock(wrist_len=70), "paper": hand_paper(), "scissors": hand_scissors()}
    placed = [
        (430, 170, "scissors", 1.45, 18),
        (880, 400, "rock", 1.4, -20),
        (170, 640, "rock", 1.45, -22),
        (640, 750, "paper", 1.5, 16),
        (1000, 1210, "scissors", 1.55, -28),
        (380, 1380, "rock", 1.6, 24),
        (790, 1680, "paper", 1.45, -14),
        (150, 1900, "scissors", 1.5, 20),
        (560, 2090, "rock", 1.35, -8),
        (860, 2330, "scissors", 1.45, -18),
        (300, 2480, "paper", 1.4, 12),
    ]
    s.comment("hand shapes, light on the upper half, dark on the lower; one that crosses a side edge is "
              "repeated beyond the other edge")
    for cx, cy, kind, sc, ang in placed:
        sil = tr(kinds[kind].sil, scale(sc), rot(ang), move(cx, cy))
        x0, y0, x1, y1 = bbox(sil)
        light = cy < H / 2
        for dx in [0] + ([-W] if x1 > W else []) + ([W] if x0 < 0 else []):
            s.path(xform(sil, move(dx, 0)), fill=WHITE if light else DEEP, fo=0.14 if light else 0.16)
    s.comment("bubbles")
    for x, y, r in [(420, 570, 18), (860, 1010, 26), (90, 1090, 14), (300, 1660, 22), (690, 1310, 12), (930, 1970, 18),
                    (520, 1830, 10), (40, 1490, 20), (160, 260, 16), (640, 420, 12), (420, 2250, 20),
                    (980, 2540, 14)]:
        for dx in [0] + ([-W] if x + r > W else []) + ([W] if x - r < 0 else []):
            s.path(circle(x + dx, y, r), fill=WHITE, fo=0.12)
    s.write(os.path.join(OUT, "..", "common", "bg_tile.svg"))


header_bar()
header_picture_frame()
coin()
coin_counter()
btn_start()
mode_arrow()
mode_label_pvscpu()
mode_label_pvsp("2 PLAYERS", "mode_label_pvsp.svg")
mode_label_pvsp("2 OYUNCU", "mode_label_pvsp_tr.svg")  # Turkish; the game picks by language
btn_profile()
btn_earn_coins()
btn_logout()
bg_tile()
