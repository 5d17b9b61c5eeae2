#!/usr/bin/python3
"""Recipe for the pictures of the rules card: writes every .svg of this folder. The card's box is
../panels/rules.svg; the hands are the match's move buttons (../match/move_p1_*.svg) and the
coin is the menu's (../menu/coin.svg). The game writes every word.

    /usr/bin/python3 assets/art/rules/make.py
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


def beats_arrow():
    s = Svg(64, 48, "sun arrow between two hands: the left one beats the right one")
    icon(s, tr(ic_arrow(0.95), move(31, 21)), fill=SUN, ow=4, sd=4)
    s.path(tr(rrect(-20, -6, 22, 5, 2.5), move(31, 21)), fill=WHITE, fo=0.35)
    save(s, "beats_arrow.svg")


def stopwatch():
    W = H = 96
    s = Svg(W, H, "stopwatch: the time bar of ten seconds")
    cx, cy, r = 48, 52, 34
    s.comment("shadow")
    s.path(union(circle(cx, cy + 5, r + 2), rrect(cx - 9, cy - r - 12 + 5, 18, 14, 4)), fill=INK, fo=0.25)
    s.comment("crown and buttons")
    crown = rrect(cx - 9, cy - r - 12, 18, 14, 4)
    side = tr(rrect(-6, -r - 8, 12, 10, 3), rot(42), move(cx, cy))
    s.path(union(crown, side), fill=s.grad(SUN, SUN_D, cy - r - 12, cy - r + 2), stroke=INK, sw=4)
    s.comment("case")
    s.path(circle(cx, cy, r), fill=s.grad(SUN, SUN_D, cy - r, cy + r), stroke=INK, sw=4)
    s.comment("dial")
    s.path(circle(cx, cy, r - 8), fill=s.grad(WHITE, CREAM, cy - r, cy + r))
    s.path(circle(cx, cy, r - 8), stroke=INK, sw=3)
    s.comment("the part of the time that is gone")
    a0, a1 = -math.pi / 2, -math.pi / 2 + 2 * math.pi * 0.3
    pts = [(cx, cy)] + [(cx + (r - 12) * math.cos(a0 + (a1 - a0) * i / 12), cy + (r - 12) * math.sin(a0 + (a1 - a0) * i / 12))
                        for i in range(13)]
    s.path(poly(pts), fill=CORAL, fo=0.85)
    s.comment("ticks")
    for i in range(12):
        a = i * math.pi / 6
        r1 = r - 12 if i % 3 else r - 15
        s.line([(cx + r1 * math.cos(a), cy + r1 * math.sin(a)), (cx + (r - 10) * math.cos(a), cy + (r - 10) * math.sin(a))],
               INK, 2.5)
    s.comment("hand")
    s.line([(cx, cy), (cx + (r - 14) * math.cos(a1), cy + (r - 14) * math.sin(a1))], INK, 4)
    s.path(circle(cx, cy, 4), fill=INK)
    s.comment("highlight")
    s.path(ellipse(cx - 12, cy - r + 4, 10, 4), fill=WHITE, fo=0.35)
    save(s, "stopwatch.svg")


def blow():
    W = H = 96
    s = Svg(W, H, "a blow's burst: five of them win the match (the game writes the number)")
    burst = rounded_poly([(48 + (40 if i % 2 == 0 else 25) * math.cos(math.pi * i / 8 - math.pi / 2),
                           46 + (40 if i % 2 == 0 else 25) * math.sin(math.pi * i / 8 - math.pi / 2)) for i in range(16)], 3)
    burst = cw(burst)
    s.comment("shadow")
    s.path(xform(burst, move(0, 5)), fill=INK, fo=0.25)
    s.comment("burst")
    s.path(burst, fill=s.grad(ORANGE_L, ORANGE, 6, 86), stroke=INK, sw=4)
    inner = cw(rounded_poly([(48 + (26 if i % 2 == 0 else 17) * math.cos(math.pi * i / 8 - math.pi / 2),
                              46 + (26 if i % 2 == 0 else 17) * math.sin(math.pi * i / 8 - math.pi / 2)) for i in range(16)], 2))
    s.path(inner, fill=s.grad(SUN_L, SUN, 20, 72))
    s.path(ellipse(40, 28, 9, 4), fill=WHITE, fo=0.35)
    save(s, "blow.svg")


def mode_button(name, color, title, people):
    s = Svg(96, 96, title)
    cx, cy, r = round_button(s, 96, 96, color, ow=4, sd=5, lip=7)
    for dx, sc in people:
        icon(s, tr(ic_person(sc), move(cx + dx, cy + 2)), ow=3, sd=2)
    save(s, name)


beats_arrow()
stopwatch()
blow()
mode_button("mode_drawn.svg", "coral", "round coral button with one person: the match against a drawn opponent",
            [(0, 0.95)])
mode_button("mode_two.svg", "blue", "round blue button with two people: two players on one phone",
            [(-13, 0.75), (13, 0.75)])
