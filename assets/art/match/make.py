#!/usr/bin/python3
"""Recipe for the match screen's pictures: writes every .svg of this folder.

    /usr/bin/python3 assets/art/match/make.py
"""

import math
import os
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import *  # noqa: E402,F401,F403

OUT = HERE

# ---- hands -----------------------------------------------------------------------------
# The left player's arm, 1070 x 360, pointing right. The sleeve, cuff, forearm and the back
# of the hand are one fixed drawing; only the fingers change between the poses, so swapping
# pictures never moves the arm. The fist is compact and the open hands reach further: the
# fist's knuckles end at FIST_REACH, the fingertips of paper and scissors at OPEN_REACH (the
# match screen places the hands and the strike by these two numbers).

AXIS = 180          # the arm's centre line
WRIST = 705         # where the forearm meets the hand
SLEEVE_END = 540
SLEEVE_HALF = 95
CUFF_X, CUFF_W, CUFF_HALF = 462, 98, 114
PALM_X, PALM_W, PALM_HALF = WRIST - 25, 178, 88
HAND_W = 1070
FIST_BACK = 90        # the curled fingers sit this far behind the old long fist
FINGERS_LONGER = 70   # the open fingers reach this much further than they used to
FIST_REACH = 990 - FIST_BACK
OPEN_REACH = 990 + FINGERS_LONGER


def longer(knuckle, tip):
    """The tip of a finger from `knuckle` made FINGERS_LONGER longer along x."""
    (x1, y1), (x2, y2) = knuckle, tip
    k = (x2 - x1 + FINGERS_LONGER) / (x2 - x1)
    return x1 + (x2 - x1) * k, y1 + (y2 - y1) * k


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
    for (x1, y1), tip, r in reversed(fingers):
        x2, y2 = longer((x1, y1), tip)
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
              ((WRIST + 118, AXIS - 62), (WRIST + 250, AXIS - 112), 23)]  # index finger, upper blade
    for (x1, y1), tip, r in blades:
        x2, y2 = longer((x1, y1), tip)
        part, d = finger(x1, y1, x2, y2, r)
        items += part
        outlines.append(d)
    return items, outlines


def rock():
    items, outlines = [], []
    rolls = [(AXIS - 63, 27, 252), (AXIS - 18, 27, 258), (AXIS + 26, 26, 250), (AXIS + 67, 23, 232)]
    for y, r, reach in reversed(rolls):
        part, d = curled_finger(WRIST + 166 - FIST_BACK, WRIST + reach - FIST_BACK, y, r)
        items += part
        outlines.append(d)
    part, d = thumb(WRIST + 70 - FIST_BACK / 2, AXIS - 58, 30, WRIST + 196 - FIST_BACK, AXIS - 22, 21)
    items += part
    outlines.append(d)
    return items, outlines


def write_hands():
    for name, pose in (("hand_rock.svg", rock), ("hand_paper.svg", paper), ("hand_scissors.svg", scissors)):
        write(OUT, name, HAND_W, 360, hand(pose))


# ---- impact flashes --------------------------------------------------------------------

def write_crashes():
    c = 90
    # 1: a yellow and orange star burst with a white core
    outer = star(c, c, 86, 50, 12, 0)
    items = [silhouette(outer, 4), fill(outer, ORANGE),
             fill(star(c, c, 68, 40, 12, 15), SUN),
             fill(star(c, c - 3, 34, 22, 8, 0), WHITE),
             stroke(star(c, c - 3, 34, 22, 8, 0), INK, 3),
             fill(ellipse(c - 10, c - 16, 10, 5), WHITE, HIGHLIGHT_OPACITY)]
    write(OUT, "crash_1.svg", 180, 180, items)

    # 2: a red and white spiky burst, uneven spikes
    jag = [1.0, 1.0, 0.72, 1.0, 0.9, 1.0, 1.05, 1.0, 0.78, 1.0, 0.95, 1.0, 0.7, 1.0, 1.0, 1.0, 0.85, 1.0]
    outer = star(c, c, 88, 36, 9, 8, jag)
    items = [silhouette(outer, 4), fill(outer, CORAL),
             fill(star(c, c, 70, 30, 9, 8, jag), CORAL_LIGHT),
             fill(star(c, c, 50, 22, 9, 8, jag), WHITE),
             stroke(star(c, c, 50, 22, 9, 8, jag), INK, 3),
             fill(circle(c, c, 9), SUN)]
    write(OUT, "crash_2.svg", 180, 180, items)

    # 3: a cloud-like pow burst: puffs around a warm core, with sparks flying off
    puffs = ""
    for i in range(9):
        a = math.radians(i * 40 + 10)
        puffs += circle(c + math.cos(a) * 46, c + math.sin(a) * 44, 28 if i % 2 else 32)
    puffs += circle(c, c, 54)
    core = ""
    for i in range(7):
        a = math.radians(i * 360 / 7 + 25)
        core += circle(c + math.cos(a) * 26, c + math.sin(a) * 24, 18)
    core += circle(c, c, 30)
    sparks = ""
    for a, r in ((-60, 84), (40, 82), (150, 80), (215, 84)):
        x, y = c + math.cos(math.radians(a)) * r, c + math.sin(math.radians(a)) * r
        sparks += star(x, y, 9, 3.5, 4, 0)
    inner = ""
    for i in range(7):
        a = math.radians(i * 360 / 7 + 5)
        inner += circle(c + math.cos(a) * 34, c + math.sin(a) * 32, 22)
    inner += circle(c, c, 40)
    items = [silhouette(puffs, 4), fill(puffs, ORANGE),
             fill(inner, SUN),
             fill(core, WHITE),
             fill(ellipse(c - 12, c - 16, 10, 6), SUN, 0.5),
             silhouette(sparks, 3), fill(sparks, SUN)]
    write(OUT, "crash_3.svg", 180, 180, items)


# ---- health and time bars --------------------------------------------------------------

def heart(cx, cy, size):
    """A heart icon, `size` wide."""
    s = size / 100.0
    def p(x, y):
        return "%s %s" % (n(cx + x * s), n(cy + y * s))
    return ("M" + p(0, 38) + "C" + p(-10, 30) + " " + p(-50, 4) + " " + p(-50, -18) +
            "C" + p(-50, -38) + " " + p(-34, -48) + " " + p(-20, -48) +
            "C" + p(-10, -48) + " " + p(-3, -42) + " " + p(0, -34) +
            "C" + p(3, -42) + " " + p(10, -48) + " " + p(20, -48) +
            "C" + p(34, -48) + " " + p(50, -38) + " " + p(50, -18) +
            "C" + p(50, 4) + " " + p(10, 30) + " " + p(0, 38) + "Z")


TRACK_X, TRACK_Y, TRACK_W, TRACK_H = 70, 30, 350, 36


def healthbar_frame_p1():
    """Frame around the track hole, heart badge on the left. The p2 frame is this mirrored."""
    hole = rrect_ccw(TRACK_X, TRACK_Y, TRACK_W, TRACK_H, 10)
    plate = rrect(40, 14, 392, 68, 26)
    items = [shadow(plate + hole, 5)]
    items.append(path(plate + hole, fill=PANEL_EDGE, fill_rule="evenodd"))
    items.append(path(rrect(40, 14, 392, 60, 26) + hole, fill=CREAM, fill_rule="evenodd"))
    items.append(fill(capsule(110, 22, 380, 22, 3), WHITE, 0.7))
    items.append(stroke(plate, INK, 6))
    items.append(stroke(rrect(TRACK_X - 2, TRACK_Y - 2, TRACK_W + 4, TRACK_H + 4, 12), INK, 4))
    # the heart badge
    items += raised_circle(46, 46, 40, CORAL, CORAL_DARK, CORAL_LIGHT, lip=6, outline=5, shadow_dy=5)
    h = heart(46, 43, 50)
    items += [silhouette(h, 3.5), fill(h, WHITE), fill(ellipse(36, 32, 6, 4), CORAL_LIGHT, 0.8)]
    return items


def write_bars():
    write(OUT, "healthbar_frame_p1.svg", 440, 96, healthbar_frame_p1())
    write(OUT, "healthbar_frame_p2.svg", 440, 96,
          [group(healthbar_frame_p1(), transform="translate(440 0) scale(-1 1)")])

    empty = mix(INK, DEEP_SEA, 0.35)
    write(OUT, "healthbar_track.svg", 350, 36, [
        fill(rrect(0, 0, 350, 36, 10), empty),
        fill(rrect(0, 0, 350, 9, 4), INK, 0.55),
        fill(rrect(0, 28, 350, 8, 4), DEEP_SEA, 0.5),
    ])
    # stretched 25 times sideways: horizontal bands only
    write(OUT, "healthbar_fill.svg", 14, 36, [
        fill("M0 0H14V36H0Z", GREEN),
        fill("M0 3H14V12H0Z", mix(GREEN, WHITE, 0.45)),
        fill("M0 3H14V6H0Z", WHITE, 0.5),
        fill("M0 26H14V36H0Z", GREEN_DARK),
        fill("M0 0H14V3H0Z", GREEN_DARK, 0.6),
    ])
    write(OUT, "timebar_track.svg", 350, 18, [
        fill(rrect(0, 0, 350, 18, 5), empty),
        fill(rrect(0, 0, 350, 5, 2.5), INK, 0.55),
    ])
    write(OUT, "timebar_fill.svg", 350, 18, [
        fill("M0 0H350V18H0Z", mix(SUN, ORANGE, 0.5)),
        fill("M0 2H350V8H0Z", SUN),
        fill("M0 3H350V5H0Z", WHITE, 0.45),
        fill("M0 13H350V18H0Z", ORANGE),
    ])


# ---- side badges -----------------------------------------------------------------------
# Shown at about a sixth of their size, so every line is six times the usual weight.

BADGE_SCALE = 6


def robot_face(cx, cy, size, colour, dark):
    s = size / 100.0
    head = rrect(cx - 44 * s, cy - 36 * s, 88 * s, 76 * s, 24 * s)
    antenna = capsule(cx, cy - 36 * s, cx, cy - 58 * s, 5 * s) + circle(cx, cy - 62 * s, 11 * s)
    ears = rrect(cx - 56 * s, cy - 12 * s, 16 * s, 32 * s, 7 * s) + rrect(cx + 40 * s, cy - 12 * s, 16 * s, 32 * s, 7 * s)
    outline = 3.5 * BADGE_SCALE
    items = [silhouette(antenna + ears + head, outline / 2 * 1.0),
             fill(antenna + ears, WHITE), fill(head, WHITE),
             fill(rrect(cx - 44 * s, cy + 22 * s, 88 * s, 18 * s, 10 * s), mix(WHITE, GREY, 0.4)),
             fill(rrect(cx - 30 * s, cy - 20 * s, 60 * s, 30 * s, 12 * s), INK),
             fill(circle(cx - 14 * s, cy - 5 * s, 8 * s), mix(MINT, WHITE, 0.2)),
             fill(circle(cx + 14 * s, cy - 5 * s, 8 * s), mix(MINT, WHITE, 0.2)),
             stroke("M%s %sQ%s %s %s %s" % (n(cx - 14 * s), n(cy + 22 * s), n(cx), n(cy + 31 * s), n(cx + 14 * s),
                                            n(cy + 22 * s)), INK, 2.5 * BADGE_SCALE)]
    return items


def badge(text, face, dark, light, robot=False):
    outline = 4 * BADGE_SCALE
    x, y, w, h = 18, 16, 564, 220
    r = h * 0.3
    items = [shadow(rrect(x, y, w, h, r), 5 * BADGE_SCALE)]
    items.append(outlined(rrect(x, y, w, h, r), dark, outline))
    items.append(fill(rrect(x, y, w, h - 8 * 3, r), face))
    items.append(fill(rrect(x + 12, y + 12, w - 24, 60, 30), light, 0.55))
    items.append(fill(capsule(x + 70, y + 36, x + 300, y + 36, 12), WHITE, HIGHLIGHT_OPACITY))
    items.append(stroke(rrect(x, y, w, h, r), INK, outline))
    left = x + (212 if robot else 40)
    right = x + w - 40
    size = 118
    _, box = word(text, size, 0, 0, tracking=6)
    size = min(size, size * (right - left - outline) / (box[2] - box[0]))
    letters, _ = headline_word(text, size, (left + right) / 2, y + (h - 24) / 2 + size / 2,
                               outline=outline * 0.8, shadow_dy=3 * BADGE_SCALE, tracking=6)
    items += letters
    if robot:
        items += robot_face(x + 112, y + h / 2 + 2, 150, face, dark)
    return items


def write_badges():
    write(OUT, "badge_p1.svg", 600, 280, badge("P1", BLUE, BLUE_DARK, BLUE_LIGHT))
    write(OUT, "badge_p2.svg", 600, 280, badge("P2", CORAL, CORAL_DARK, CORAL_LIGHT))
    write(OUT, "badge_cpu.svg", 600, 280, badge("CPU", CORAL, CORAL_DARK, CORAL_LIGHT, robot=True))


# ---- move buttons ----------------------------------------------------------------------
# Upright hand icons in a 100-unit box centred on (0, 0), white with an ink outline.

def icon_parts_rock():
    parts = [rrect(-34, -14, 68, 56, 20)]                       # back of the fist
    rolls = [capsule(x, -28, x, -12, 9.5) for x in (-24, -8, 8, 24)]
    thumb = capsule(-30, 14, 10, 10, 11)
    return parts, rolls + [thumb]


def icon_parts_paper():
    palm = [rrect(-28, -4, 56, 48, 20)]
    fingers = [capsule(x, 6, x + lean, top, 8) for x, top, lean in ((-19, -30, -4), (-6, -40, -1),
                                                                   (7, -37, 2), (20, -24, 5))]
    thumb = capsule(-22, 26, -40, 4, 9)
    return palm, [thumb] + fingers


def icon_parts_scissors():
    body = [rrect(-28, -2, 56, 46, 19)]
    blades = [capsule(-11, 6, -22, -40, 8.5), capsule(6, 6, 18, -40, 8.5)]
    curled = [capsule(18, 0, 18, 10, 9)]
    thumb = capsule(-24, 20, 10, 16, 10)
    return body, curled + blades + [thumb]


def hand_icon(parts, cx, cy, scale):
    back, front = parts()
    everything = "".join(back + front)
    items = [silhouette(everything, 4 / scale)]
    for d in back:
        items.append(fill(d, WHITE))
    for d in front:
        items += [fill(d, WHITE), stroke(d, INK, 3 / scale)]
    return group(items, transform="translate(%s %s) scale(%s)" % (n(cx), n(cy), n(scale)))


def move_button(face, dark, light, parts):
    items = raised_circle(75, 73, 68, face, dark, light, lip=8, outline=4, shadow_dy=5)
    items.append(hand_icon(parts, 70, 66, 0.86))
    return items


def write_move_buttons():
    poses = (("rock", icon_parts_rock), ("paper", icon_parts_paper), ("scissors", icon_parts_scissors))
    for side, face, dark, light in (("p1", BLUE, BLUE_DARK, BLUE_LIGHT), ("p2", CORAL, CORAL_DARK, CORAL_LIGHT)):
        for pose, parts in poses:
            write(OUT, "move_%s_%s.svg" % (side, pose), 150, 150, move_button(face, dark, light, parts))


def write_pause_button():
    items = raised_rrect(6, 6, 84, 82, 22, SUN, SUN_DARK, mix(SUN, WHITE, 0.5), lip=7, outline=4, shadow_dy=5)
    bars = rrect(30, 24, 13, 42, 5) + rrect(53, 24, 13, 42, 5)
    items += [silhouette(bars, 4), fill(bars, WHITE)]
    write(OUT, "pause_button.svg", 96, 96, items)


if __name__ == "__main__":
    write_hands()
    write_crashes()
    write_bars()
    write_badges()
    write_move_buttons()
    write_pause_button()
