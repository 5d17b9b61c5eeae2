#!/usr/bin/python3
"""Recipe for the match screen's pictures: writes every .svg of this folder.

    /usr/bin/python3 assets/art/match/make.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import *  # noqa: E402,F401,F403

OUT = HERE

# ---- hands -----------------------------------------------------------------------------
# The left player's arm, 1000 x 360, pointing right. The sleeve, cuff, forearm and the back
# of the hand are one fixed drawing; only the fingers change between the poses, so swapping
# pictures never moves the arm.

AXIS = 180          # the arm's centre line
WRIST = 705         # where the forearm meets the hand
SLEEVE_END = 540
SLEEVE_HALF = 95
CUFF_X, CUFF_W, CUFF_HALF = 462, 98, 114
PALM_X, PALM_W, PALM_HALF = WRIST - 25, 178, 88


def sleeve_path():
    return rrect(-40, AXIS - SLEEVE_HALF, SLEEVE_END + 10, SLEEVE_HALF * 2, 44)


def cuff_path():
    return rrect(CUFF_X, AXIS - CUFF_HALF, CUFF_W, CUFF_HALF * 2, 30)


def sleeve():
    top, bottom = AXIS - SLEEVE_HALF, AXIS + SLEEVE_HALF
    items = [fill(sleeve_path(), mix(WHITE, GREY, 0.35))]
    items.append(fill(rrect(-40, top, SLEEVE_END + 10, SLEEVE_HALF * 2 - 22, 44), WHITE))
    items.append(fill(capsule(30, top + 20, 420, top + 20, 8), WHITE))
    items.append(fill(capsule(30, top + 20, 420, top + 20, 8), SEA_TOP, 0.3))
    # folds where the sleeve bunches up against the cuff
    fold = mix(WHITE, GREY, 0.75)
    for x, lift in ((352, 30), (410, 44)):
        items.append(stroke("M%d %dQ%d %d %d %d" % (x, top + lift, x + 34, AXIS, x, bottom - lift), fold, 3))
    items.append(stroke(sleeve_path(), INK, 6))
    return items


def cuff():
    x, y, w, h = CUFF_X, AXIS - CUFF_HALF, CUFF_W, CUFF_HALF * 2
    items = [fill(cuff_path(), SUN_DARK)]
    items.append(fill(rrect(x, y, w, h - 24, 30), SUN))
    items.append(fill(capsule(x + 26, y + 26, x + 26, y + 120, 8), WHITE, HIGHLIGHT_OPACITY))
    items.append(stroke("M%d %dV%d" % (x + w - 28, y + 28, y + h - 40), SUN_DARK, 3))
    items.append(stroke(cuff_path(), INK, 6))
    return items


def forearm_path():
    top, bottom = AXIS - 70, AXIS + 70
    return ("M%d %d" % (SLEEVE_END - 30, top) +
            "C%d %d %d %d %d %d" % (SLEEVE_END + 60, top, WRIST - 60, top + 10, WRIST + 20, top + 8) +
            "L%d %d" % (WRIST + 20, bottom - 8) +
            "C%d %d %d %d %d %dZ" % (WRIST - 60, bottom - 10, SLEEVE_END + 60, bottom, SLEEVE_END - 30, bottom))


def forearm_face_path():
    top, bottom = AXIS - 70, AXIS + 46
    return ("M%d %d" % (SLEEVE_END - 30, top) +
            "C%d %d %d %d %d %d" % (SLEEVE_END + 60, top, WRIST - 60, top + 10, WRIST + 20, top + 8) +
            "L%d %d" % (WRIST + 20, bottom - 6) +
            "C%d %d %d %d %d %dZ" % (WRIST - 60, bottom - 8, SLEEVE_END + 60, bottom, SLEEVE_END - 30, bottom))


def palm_path():
    return rrect(PALM_X, AXIS - PALM_HALF, PALM_W, PALM_HALF * 2, 64)


def nail_at(x1, y1, x2, y2, r):
    import math
    dx, dy = x2 - x1, y2 - y1
    length = math.hypot(dx, dy) or 1.0
    ux, uy = dx / length, dy / length
    cx, cy = x2 - ux * r * 0.5, y2 - uy * r * 0.5 - 3
    d = capsule(cx - ux * 10, cy - uy * 10, cx + ux * 3, cy + uy * 3, r * 0.5)
    return [fill(d, mix(SKIN, WHITE, 0.6)), stroke(d, SKIN_LINE, 2.5)]


def finger(x1, y1, x2, y2, r, nail=True):
    """A finger from knuckle (x1, y1) to tip (x2, y2); the base end sits on the palm."""
    shade = capsule(x1, y1, x2, y2, r)
    items = [fill(shade, SKIN_SHADE), fill(capsule(x1, y1 - 4, x2, y2 - 4, r - 4), SKIN),
             fill(capsule(x1 + (x2 - x1) * 0.2, y1 + (y2 - y1) * 0.2 - r * 0.5,
                          x1 + (x2 - x1) * 0.62, y1 + (y2 - y1) * 0.62 - r * 0.5, 4), WHITE, HIGHLIGHT_OPACITY)]
    if nail:
        items += nail_at(x1, y1, x2, y2, r)
    items.append(stroke(shade, INK, 3.5))
    return items, shade


def curled_finger(x1, x2, y, r):
    """A finger folded into the fist, seen end-on as a fat rounded roll."""
    shade = capsule(x1, y, x2, y, r)
    items = [fill(shade, SKIN_SHADE), fill(capsule(x1, y - 4, x2 - 2, y - 4, r - 4), SKIN),
             fill(capsule(x1 + 4, y - r * 0.5, x2 - 14, y - r * 0.5, 4), WHITE, HIGHLIGHT_OPACITY),
             stroke("M%d %dq-7 %d 0 %d" % (x2 - r * 0.2 - 16, y - r * 0.62, r * 0.62, r * 1.24), SKIN_LINE, 3),
             stroke(shade, INK, 3.5)]
    return items, shade


def hand_body():
    """The forearm and the back of the hand filled as one skin shape, with its shading."""
    body = forearm_path() + palm_path()
    items = [fill(body, SKIN_SHADE), fill(forearm_face_path(), SKIN)]
    items.append(fill(rrect(PALM_X + 4, AXIS - PALM_HALF + 2, PALM_W - 8, PALM_HALF * 2 - 26, 60), SKIN))
    items.append(fill(capsule(SLEEVE_END + 40, AXIS - 50, WRIST - 24, AXIS - 46, 8), WHITE, HIGHLIGHT_OPACITY))
    items.append(fill(capsule(WRIST + 24, AXIS - 66, WRIST + 96, AXIS - 68, 9), WHITE, HIGHLIGHT_OPACITY))
    items.append(stroke("M%d %dC%d %d %d %d %d %d" % (WRIST - 2, AXIS - 54, WRIST - 12, AXIS - 22, WRIST - 12,
                                                      AXIS + 22, WRIST - 2, AXIS + 54), SKIN_LINE, 3))
    return items, body


def hand(pose):
    """The whole arm for one pose; `pose` returns (items, outlines) for its fingers."""
    body_items, body = hand_body()
    finger_items, finger_outlines = pose()
    arm = sleeve_path() + cuff_path()
    everything = arm + body + "".join(finger_outlines)
    items = [shadow(everything, 10)]
    items.append(silhouette(body + "".join(finger_outlines)))
    items += body_items
    items += finger_items
    items += sleeve()
    items += cuff()
    return items


def paper():
    items, outlines = [], []
    # the thumb sits behind the back of the hand
    thumb, thumb_d = finger(WRIST + 40, AXIS - 60, WRIST + 142, AXIS - 126, 24)
    items += thumb
    outlines.append(thumb_d)
    fingers = [  # knuckle, tip, radius, top to bottom: index, middle, ring, little
        ((WRIST + 118, AXIS - 64), (WRIST + 254, AXIS - 92), 23),
        ((WRIST + 124, AXIS - 21), (WRIST + 262, AXIS - 28), 23),
        ((WRIST + 122, AXIS + 22), (WRIST + 250, AXIS + 36), 23),
        ((WRIST + 114, AXIS + 64), (WRIST + 212, AXIS + 92), 21),
    ]
    for (x1, y1), (x2, y2), r in reversed(fingers):
        part, d = finger(x1, y1, x2, y2, r)
        items += part
        outlines.append(d)
    return items, outlines


def thumb(x1, y1, r1, x2, y2, r2):
    """A fat thumb folded over the fingers, thick at the base, no nail in view."""
    shade = tapered(x1, y1, r1, x2, y2, r2)
    items = [fill(shade, SKIN_SHADE), fill(tapered(x1, y1 - 4, r1 - 4, x2, y2 - 4, r2 - 4), SKIN),
             fill(capsule(x1 + (x2 - x1) * 0.15, y1 + (y2 - y1) * 0.15 - r1 * 0.5,
                          x1 + (x2 - x1) * 0.6, y1 + (y2 - y1) * 0.6 - r2 * 0.55, 5), WHITE, HIGHLIGHT_OPACITY),
             stroke(shade, INK, 3.5)]
    return items, shade


def scissors():
    items, outlines = [], []
    for x1, x2, y, r in ((WRIST + 126, WRIST + 192, AXIS + 62, 23), (WRIST + 130, WRIST + 204, AXIS + 20, 24)):
        part, d = curled_finger(x1, x2, y, r)
        items += part
        outlines.append(d)
    part, d = thumb(WRIST + 60, AXIS + 20, 27, WRIST + 168, AXIS + 44, 20)
    items += part
    outlines.append(d)
    blades = [((WRIST + 124, AXIS - 22), (WRIST + 262, AXIS + 8), 23),    # middle finger, lower blade
              ((WRIST + 118, AXIS - 62), (WRIST + 250, AXIS - 128), 23)]  # index finger, upper blade
    for (x1, y1), (x2, y2), r in blades:
        part, d = finger(x1, y1, x2, y2, r)
        items += part
        outlines.append(d)
    return items, outlines


def rock():
    items, outlines = [], []
    rolls = [(AXIS - 63, 27, 252), (AXIS - 18, 27, 258), (AXIS + 26, 26, 250), (AXIS + 67, 23, 232)]
    for y, r, reach in reversed(rolls):
        part, d = curled_finger(WRIST + 166, WRIST + reach, y, r)
        items += part
        outlines.append(d)
    part, d = thumb(WRIST + 70, AXIS - 58, 30, WRIST + 196, AXIS - 22, 21)
    items += part
    outlines.append(d)
    return items, outlines


def write_hands():
    for name, pose in (("hand_rock.svg", rock), ("hand_paper.svg", paper), ("hand_scissors.svg", scissors)):
        write(OUT, name, 1000, 360, hand(pose))


if __name__ == "__main__":
    write_hands()
