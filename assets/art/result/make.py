#!/usr/bin/python3
"""Recipe for the result overlay's pictures, and for the guest avatar and the missing-photo
stand-in in ../common: writes every .svg they hold that is made here.

    /usr/bin/python3 assets/art/result/make.py
"""

import math
import os
import sys

sys.dont_write_bytecode = True
OUT = os.path.dirname(os.path.abspath(__file__))
COMMON = os.path.join(OUT, "..", "common")
sys.path.insert(0, os.path.join(OUT, "..", "match"))
from artkit import *  # noqa: E402,F401,F403


# ---- sun rays --------------------------------------------------------------------------

def sunrays():
    """Rays from the centre, sun yellow between clear gaps, fading out in steps outwards."""
    c, rays = 500, 18
    steps = [(0, 190, 0.8), (190, 300, 0.6), (300, 390, 0.4), (390, 460, 0.22), (460, 500, 0.1)]
    half = math.pi / rays / 2 * 1.1
    items = []
    for r0, r1, opacity in steps:
        d = ""
        for i in range(rays):
            a = 2 * math.pi * i / rays - math.pi / 2
            pts = [(c + math.cos(a - half) * r0, c + math.sin(a - half) * r0),
                   (c + math.cos(a - half) * r1, c + math.sin(a - half) * r1),
                   (c + math.cos(a + half) * r1, c + math.sin(a + half) * r1),
                   (c + math.cos(a + half) * r0, c + math.sin(a + half) * r0)]
            d += polygon(pts)
        items.append(fill(d, SUN, opacity))
    return items


# ---- winner pictures -------------------------------------------------------------------

def sparkle(cx, cy, size):
    return star(cx, cy, size, size * 0.32, 4, 0)


def trophy(cx, top):
    """A gold cup standing on its foot; `top` is the rim."""
    bowl = ("M%s %s" % (n(cx - 74), n(top)) + "H%s" % n(cx + 74) +
            "C%s %s %s %s %s %s" % (n(cx + 74), n(top + 80), n(cx + 40), n(top + 118), n(cx), n(top + 120)) +
            "C%s %s %s %s %s %sZ" % (n(cx - 40), n(top + 118), n(cx - 74), n(top + 80), n(cx - 74), n(top)))
    handles = (capsule(cx - 74, top + 22, cx - 98, top + 30, 12) + capsule(cx - 98, top + 30, cx - 70, top + 74, 12) +
               capsule(cx + 74, top + 22, cx + 98, top + 30, 12) + capsule(cx + 98, top + 30, cx + 70, top + 74, 12))
    handle_holes = (capsule(cx - 76, top + 30, cx - 86, top + 34, 3) + capsule(cx + 76, top + 30, cx + 86, top + 34, 3))
    stem = rrect(cx - 14, top + 112, 28, 40, 6)
    foot = rrect(cx - 52, top + 146, 104, 30, 12)
    everything = handles + bowl + stem + foot
    items = [silhouette(everything), fill(handles, SUN_DARK), fill(handle_holes, INK),
             fill(stem, SUN_DARK), fill(foot, SUN_DARK), fill(rrect(cx - 52, top + 146, 104, 20, 10), SUN)]
    items.append(fill(bowl, SUN_DARK))
    inner = ("M%s %s" % (n(cx - 70), n(top)) + "H%s" % n(cx + 70) +
             "C%s %s %s %s %s %s" % (n(cx + 70), n(top + 66), n(cx + 40), n(top + 104), n(cx), n(top + 106)) +
             "C%s %s %s %s %s %sZ" % (n(cx - 40), n(top + 104), n(cx - 70), n(top + 66), n(cx - 70), n(top)))
    items.append(fill(inner, SUN))
    items.append(fill(rrect(cx - 74, top - 8, 148, 20, 10), mix(SUN, WHITE, 0.35)))
    items.append(stroke(rrect(cx - 74, top - 8, 148, 20, 10), INK, 4))
    items.append(fill(capsule(cx - 48, top + 30, cx - 36, top + 78, 7), WHITE, 0.5))
    items.append(fill(star(cx + 6, top + 52, 26, 11, 5, 0), WHITE))
    items.append(stroke(star(cx + 6, top + 52, 26, 11, 5, 0), SUN_DARK, 3))
    return items, everything


def fist_upright(cx, cy, scale, skin, shade, line, metal=False):
    """A fist seen from the front, knuckles up, gripping something above it."""
    def t(x, y):
        return cx + x * scale, cy + y * scale
    back = rrect(cx - 34 * scale, cy - 14 * scale, 68 * scale, 58 * scale, 22 * scale)
    rolls = [capsule(*t(x, -30), *t(x, -10), 10 * scale) for x in (-24, -8, 8, 24)]
    thumb = tapered(*t(-30, 16), 13 * scale, *t(14, 10), 10 * scale)
    everything = back + "".join(rolls) + thumb
    items = [silhouette(everything), fill(back, shade),
             fill(rrect(cx - 32 * scale, cy - 12 * scale, 64 * scale, 46 * scale, 20 * scale), skin)]
    for d, x in zip(rolls, (-24, -8, 8, 24)):
        items += [fill(d, shade), fill(capsule(*t(x, -32), *t(x, -12), 8 * scale), skin),
                  fill(capsule(*t(x - 3, -32), *t(x - 3, -24), 2.5 * scale), WHITE, HIGHLIGHT_OPACITY),
                  stroke(d, INK, 3.5)]
    items += [fill(thumb, shade), fill(tapered(*t(-30, 14), 11 * scale, *t(14, 8), 8 * scale), skin),
              stroke(thumb, INK, 3.5)]
    if metal:
        for x, y in ((-22, 32), (22, 32)):
            items += [fill(circle(*t(x, y), 4 * scale), line), fill(circle(*t(x - 1, y - 1), 2 * scale), WHITE, 0.6)]
    else:
        items.append(stroke("M%s %sq%s %s %s %s" % (n(t(-16, 34)[0]), n(t(-16, 34)[1]), n(8 * scale), n(5 * scale),
                                                     n(16 * scale), 0), line, 3))
    return items, everything


def plate(cx, cy, text, face, dark, light):
    w, h = 190, 84
    x, y = cx - w / 2, cy - h / 2
    items = raised_rrect(x, y, w, h, 28, face, dark, light, lip=10)
    _, box = word(text, 50, 0, 0, tracking=2)
    size = min(50.0, 50.0 * (w - 44) / (box[2] - box[0]))
    letters, _ = headline_word(text, size, cx, y + (h - 10) / 2 + size / 2, outline=5, shadow_dy=4, tracking=2)
    return items + letters


def winner(text, face, dark, light, robot=False):
    cx = 210
    items = []
    for x, y, s, colour in ((70, 70, 22, SUN), (350, 96, 18, WHITE), (54, 190, 12, WHITE), (370, 210, 14, SUN),
                            (322, 30, 10, WHITE)):
        d = sparkle(x, y, s)
        items += [silhouette(d, 3), fill(d, colour)]
    # sleeve and cuff first, the fist over them, the trophy on top, the plate in front
    sleeve = rrect(cx - 62, 300, 124, 160, 30)
    cuff = rrect(cx - 72, 286, 144, 40, 16)
    if robot:
        skin, shade, line = mix(WHITE, GREY, 0.45), GREY, mix(GREY, INK, 0.35)
    else:
        skin, shade, line = SKIN, SKIN_SHADE, SKIN_LINE
    cup, cup_outline = trophy(cx, 38)
    fist, fist_outline = fist_upright(cx, 252, 1.95, skin, shade, line, metal=robot)
    items.append(shadow(sleeve + cuff + cup_outline + fist_outline, 8))
    items += [outlined(sleeve, face), fill(rrect(cx - 59, 330, 30, 90, 12), light, 0.6),
              outlined(cuff, WHITE), fill(rrect(cx - 69, 310, 138, 13, 6), mix(WHITE, GREY, 0.35))]
    items += cup
    items += fist
    items += plate(cx, 364, text, face, dark, light)
    return items


# ---- headlines -------------------------------------------------------------------------

def ribbon(face, dark, light):
    """A banner with folded tails at both ends."""
    x0, x1, y0, y1 = 58, 482, 26, 118
    tail_l = polygon([(x0 + 30, y0 + 26), (8, y0 + 26), (34, (y0 + y1) / 2 + 24), (8, y1 + 22), (x0 + 30, y1 + 22)])
    tail_r = polygon([(x1 - 30, y0 + 26), (532, y0 + 26), (506, (y0 + y1) / 2 + 24), (532, y1 + 22),
                      (x1 - 30, y1 + 22)])
    fold_l = polygon([(x0, y1), (x0 + 30, y1 + 22), (x0 + 30, y1)])
    fold_r = polygon([(x1, y1), (x1 - 30, y1 + 22), (x1 - 30, y1)])
    band = rrect(x0, y0, x1 - x0, y1 - y0, 14)
    items = [shadow(tail_l + tail_r + band, 8)]
    items += [outlined(tail_l, dark), outlined(tail_r, dark), outlined(fold_l, mix(dark, INK, 0.35)),
              outlined(fold_r, mix(dark, INK, 0.35))]
    items += [outlined(band, face), fill(rrect(x0 + 3, y0 + 3, x1 - x0 - 6, 22, 11), light),
              fill(rrect(x0 + 3, y1 - 18, x1 - x0 - 6, 15, 8), dark), stroke(band, INK, 6)]
    return items


def headline(text, face, dark, light):
    items = ribbon(face, dark, light)
    _, box = word(text, 64, 0, 0, tracking=3)
    size = min(64.0, 64.0 * 380 / (box[2] - box[0]))
    letters, _ = headline_word(text, size, 270, 72 + size / 2 - 6, tracking=3)
    return items + letters


# ---- crowns, balloons, frame, panel ----------------------------------------------------

def crown(jewel, jewel_dark):
    outline = 4
    body = ("M16 82L10 30L42 54L70 16L98 54L130 30L124 82Z")
    band = rrect(14, 70, 112, 22, 8)
    tips = circle(10, 28, 8) + circle(70, 14, 9) + circle(130, 28, 8)
    items = [shadow(body + band + tips, 5), silhouette(body + band + tips, outline)]
    items += [fill(body, SUN_DARK), fill("M19 76L15 40L42 60L70 24L98 60L125 40L121 76Z", SUN),
              fill(tips, SUN), fill(circle(7, 25, 3) + circle(67, 10, 3.5) + circle(127, 25, 3), WHITE, 0.6),
              stroke(body, INK, 3), fill(band, SUN_DARK), fill(rrect(14, 70, 112, 13, 6), SUN),
              stroke(band, INK, outline)]
    for x, r in ((40, 6.5), (70, 8), (100, 6.5)):
        items += [fill(circle(x, 81, r), jewel_dark), fill(circle(x, 80, r - 2), jewel),
                  fill(circle(x - r * 0.35, 78 - r * 0.3, r * 0.32), WHITE, 0.7), stroke(circle(x, 81, r), INK, 2.5)]
    items += [fill(polygon([(70, 36), (78, 50), (70, 64), (62, 50)]), jewel),
              stroke(polygon([(70, 36), (78, 50), (70, 64), (62, 50)]), INK, 2.5)]
    return items


def balloon(tail_right):
    body = rrect(8, 6, 244, 100, 38)
    if tail_right:
        tail = "M188 96C196 112 212 124 236 130C224 116 222 104 224 94Z"
    else:
        tail = "M72 96C64 112 48 124 24 130C36 116 38 104 36 94Z"
    items = [shadow(body + tail, 5), silhouette(body + tail), fill(body + tail, mix(WHITE, SEA_TOP, 0.3)),
             fill(rrect(8, 6, 244, 90, 38), WHITE), fill(tail, mix(WHITE, SEA_TOP, 0.3)),
             fill(capsule(40, 22, 150, 22, 6), SEA_TOP, 0.25)]
    return items


def picture_frame():
    outer = rrect(6, 6, 168, 166, 34)
    hole = rrect_ccw(15, 15, 150, 150, 18)
    items = [shadow(outer + hole, 6)]
    items.append(path(outer + hole, fill=mix(WHITE, GREY, 0.45), fill_rule="evenodd"))
    items.append(path(rrect(6, 6, 168, 160, 34) + hole, fill=WHITE, fill_rule="evenodd"))
    items.append(stroke(outer, INK, 6))
    items.append(stroke(rrect(13, 13, 154, 154, 20), INK, 4))
    items.append(fill(capsule(40, 10, 140, 10, 2), SEA_TOP, 0.5))
    return items


def button_panel():
    x, y, w, h = 8, 8, 464, 148
    items = [shadow(rrect(x, y, w, h, 44), 8), outlined(rrect(x, y, w, h, 44), PANEL_EDGE),
             fill(rrect(x + 3, y + 3, w - 6, h - 20, 41), CREAM),
             fill(capsule(x + 60, y + 18, x + w - 60, y + 18, 6), WHITE, 0.8),
             stroke(rrect(x, y, w, h, 44), INK, 6)]
    return items


# ---- avatars ---------------------------------------------------------------------------

def guest_avatar():
    g = Gradients()
    sky = g.vertical("sky", SEA_TOP, SEA_BOTTOM, 0, 256)
    items = [fill("M0 0H256V256H0Z", sky)]
    items.append(fill(circle(128, 118, 100), WHITE, 0.18))
    # shoulders in a mint shirt
    shirt = "M30 262C34 206 76 184 128 184C180 184 222 206 226 262Z"
    items += [silhouette(shirt), fill(shirt, MINT), fill("M60 220C80 200 104 194 128 194C152 194 176 200 196 220Z",
                                                         mix(MINT, WHITE, 0.3))]
    items.append(fill(capsule(112, 180, 144, 180, 16), SKIN_SHADE))
    # head
    face = circle(128, 120, 66)
    ears = circle(62, 126, 15) + circle(194, 126, 15)
    items += [shadow(face, 6), silhouette(face + ears), fill(ears, SKIN_SHADE), fill(face, SKIN_SHADE),
              fill(circle(128, 117, 62), SKIN)]
    items += [fill(ellipse(100, 150, 13, 8), CORAL_LIGHT, 0.7), fill(ellipse(156, 150, 13, 8), CORAL_LIGHT, 0.7)]
    for x in (104, 152):
        items += [fill(ellipse(x, 128, 8.5, 11), INK), fill(circle(x + 3, 123, 3.2), WHITE)]
    items.append(stroke("M108 156Q128 174 148 156", INK, 6))
    # cap: a blue dome with a peak towards the viewer and a button on top
    dome = "M64 108C64 58 94 40 128 40C162 40 192 58 192 108Z"
    peak = "M58 108C80 96 176 96 198 108C202 120 186 124 128 122C70 124 54 120 58 108Z"
    items += [silhouette(dome + peak + circle(128, 40, 9)), fill(dome, BLUE_DARK),
              fill("M70 102C70 60 98 46 128 46C158 46 186 60 186 102Z", BLUE),
              fill(capsule(92, 70, 108, 58, 6), WHITE, HIGHLIGHT_OPACITY),
              stroke("M128 46V102", BLUE_DARK, 3), fill(circle(128, 40, 9), SUN),
              fill(peak, BLUE_DARK), fill("M62 108C84 98 172 98 194 108C192 114 176 116 128 114C80 116 64 114 62 108Z",
                                          mix(BLUE, BLUE_LIGHT, 0.3)),
              stroke(peak, INK, 4), stroke(dome, INK, 6)]
    return items, g


def no_photo():
    back = mix(GREY, WHITE, 0.55)
    figure = mix(GREY, WHITE, 0.1)
    items = [fill("M0 0H256V256H0Z", back),
             fill("M0 0H256V60H0Z", WHITE, 0.25),
             fill("M36 262C40 200 80 176 128 176C176 176 216 200 220 262Z", figure),
             fill(circle(128, 110, 54), figure),
             fill(ellipse(112, 88, 18, 10), WHITE, 0.3)]
    return items


def write_all():
    write(OUT, "sunrays.svg", 1000, 1000, sunrays())
    write(OUT, "winner_p1.svg", 420, 420, winner("P1", BLUE, BLUE_DARK, BLUE_LIGHT))
    write(OUT, "winner_p2.svg", 420, 420, winner("P2", CORAL, CORAL_DARK, CORAL_LIGHT))
    write(OUT, "winner_cpu.svg", 420, 420, winner("CPU", CORAL, CORAL_DARK, CORAL_LIGHT, robot=True))
    # The headlines in English and, as NAME_tr.svg, in Turkish; the game picks by the device's language.
    grey_blue = mix(GREY, BLUE_DARK, 0.3)
    for suffix, victory, lose in (("", "VICTORY!", "YOU LOSE"), ("_tr", "ZAFER!", "KAYBETTİN")):
        write(OUT, "headline_victory%s.svg" % suffix, 540, 150, headline(victory, SUN, SUN_DARK, mix(SUN, WHITE, 0.45)))
        write(OUT, "headline_lose%s.svg" % suffix, 540, 150, headline(lose, grey_blue, mix(grey_blue, INK, 0.35),
                                                                        mix(grey_blue, WHITE, 0.35)))
    fit = "translate(70 50) scale(0.92) translate(-70 -49)"
    write(OUT, "crown_me.svg", 140, 100, [group(crown(BLUE, BLUE_DARK), transform=fit)])
    write(OUT, "crown_opponent.svg", 140, 100, [group(crown(CORAL, CORAL_DARK), transform=fit)])
    write(OUT, "balloon_left.svg", 260, 140, balloon(False))
    write(OUT, "balloon_right.svg", 260, 140, balloon(True))
    write(OUT, "picture_frame.svg", 180, 180, picture_frame())
    write(OUT, "panel.svg", 480, 170, button_panel())
    items, g = guest_avatar()
    write(COMMON, "guest_avatar.svg", 256, 256, items, g)
    write(COMMON, "no_photo.svg", 256, 256, no_photo())


if __name__ == "__main__":
    write_all()
