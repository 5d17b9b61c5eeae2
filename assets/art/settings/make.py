#!/usr/bin/python3
"""Recipe for the settings panel's pictures and the focus ring: writes every .svg of this folder.
The panel's box is the profile panel's (../panels/profile.svg).

    /usr/bin/python3 assets/art/settings/make.py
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


def cog(teeth=8, ro=25, ri=19):
    """A cog wheel centred on 0,0: square-ish teeth around a ring."""
    pts = []
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a = i * step - math.pi / 2
        for da, r in ((-0.42, ri), (-0.2, ro), (0.2, ro), (0.42, ri)):
            pts.append((r * math.cos(a + da * step), r * math.sin(a + da * step)))
    return cw(rounded_poly(pts, 1.5))


def btn_settings():
    s = Svg(72, 72, "round settings button in the menu header: a cog")
    cx, cy, r = round_button(s, 72, 72, "sea")
    icon(s, tr(cog(8, 21, 15), move(cx, cy)), ow=3, sd=2)
    s.comment("hole")
    s.path(circle(cx, cy, 6.5), fill=DEEP, stroke=INK, sw=3)
    save(s, "btn_settings.svg")


def switch(name, on):
    W, H = 130, 72
    s = Svg(W, H, "a switch turned %s" % ("on: green track, knob on the right" if on else "off: grey track, knob on the left"))
    ow, sd = 5, 6
    x, y, w, h = ow / 2, ow / 2, W - ow, H - ow - sd
    r = h / 2
    track, dark = (GREEN, GREEN_D) if on else (GREY_L, GREY_D)
    s.comment("shadow")
    s.path(rrect(x - ow / 2, y - ow / 2 + sd, w + ow, h + ow, r + ow / 2), fill=INK, fo=0.25)
    s.comment("track")
    s.path(rrect(x, y, w, h, r), fill=s.grad(dark, track, y, y + h * 0.6))
    s.path(rrect(x, y, w, h, r), stroke=INK, sw=ow)
    s.comment("knob")
    kr = r - 7
    kx = x + w - r if on else x + r
    s.path(circle(kx, y + r + 2, kr), fill=INK, fo=0.3)
    s.path(circle(kx, y + r, kr), fill=s.grad(WHITE, CREAM, y + 4, y + h - 4))
    s.path(circle(kx, y + r, kr), stroke=INK, sw=4)
    save(s, name)


def btn_language():
    s = Svg(210, 72, "sun-yellow language button with a turning arrow at its right end (each press moves on to the "
                     "next language); the game writes the chosen language left of it")
    x, y, w, fh = rect_button(s, 210, 72, "sun", ow=5, sd=6, lip=7)
    cx, cy, r = x + w - 30, y + fh / 2, 13
    s.comment("turning arrow: three quarters of a circle, clockwise, and its head")
    arc = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in range(-60, 230, 20)]
    s.path(curve(arc), stroke=INK, sw=10, closed=False)
    s.path(curve(arc), stroke=WHITE, sw=5, closed=False)
    ex, ey = cx + r * math.cos(math.radians(-60)), cy + r * math.sin(math.radians(-60))
    head = rounded_poly([(ex - 9, ey - 6), (ex + 6, ey - 7), (ex + 1, ey + 8)], 2)
    s.path(head, fill=WHITE, stroke=INK, sw=3)
    save(s, "btn_language.svg")


def claimed_mark():
    s = Svg(48, 48, "green round mark with a white tick: a social page's coins were claimed")
    cx, cy, r = round_button(s, 48, 48, "green", ow=3, sd=3, lip=4)
    s.comment("tick")
    tick = [(cx - 9, cy + 1), (cx - 3, cy + 7), (cx + 9, cy - 6)]
    s.path(curve(tick), stroke=INK, sw=10, closed=False)
    s.path(curve(tick), stroke=WHITE, sw=5, closed=False)
    save(s, "claimed_mark.svg")


def btn_rules():
    s = Svg(300, 72, "sun-yellow rules button with a question mark on a disc; the game writes the caption")
    x, y, w, fh = rect_button(s, 300, 72, "sun", ow=5, sd=6, lip=7)
    cx, cy = x + 30, y + fh / 2
    s.comment("disc")
    s.path(circle(cx, cy, 19), fill=SUN_D, stroke=INK, sw=3)
    s.comment("question mark")
    hook = [(cx - 7, cy - 6), (cx - 5, cy - 12), (cx + 1, cy - 13), (cx + 7, cy - 9), (cx + 6, cy - 3), (cx, cy + 1),
            (cx, cy + 5)]
    s.path(curve(hook), stroke=INK, sw=10, closed=False)
    s.path(curve(hook), stroke=WHITE, sw=5, closed=False)
    s.path(circle(cx, cy + 12, 4.5), fill=WHITE, stroke=INK, sw=3)
    save(s, "btn_rules.svg")


def focus_corner():
    s = Svg(40, 40, "one corner of the focus ring (upper left); the game turns it for the other three")
    arm = [(6, 34), (6, 14), (14, 6), (34, 6)]
    s.comment("shadow")
    s.path(tr(curve(arm), move(0, 3)), stroke=INK, sw=12, fo=None, so=0.3, closed=False)
    s.comment("outline")
    s.path(curve(arm), stroke=INK, sw=12, closed=False)
    s.comment("bracket")
    s.path(curve(arm), stroke=SUN, sw=6, closed=False)
    save(s, "focus_corner.svg")


btn_settings()
switch("switch_on.svg", True)
switch("switch_off.svg", False)
btn_language()
claimed_mark()
btn_rules()
focus_corner()
