#!/usr/bin/python3
"""Recipe for the pause overlay's pictures: writes every .svg of this folder.

    /usr/bin/python3 assets/art/pause/make.py
"""

import math
import os
import sys

sys.dont_write_bytecode = True
OUT = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(OUT, "..", "match"))
from artkit import *  # noqa: E402,F401,F403


def backdrop():
    # full screen, 1240 tall so that taller phones are covered too
    return [fill("M0 0H600V1240H0Z", INK, 0.6)]


def panel():
    """Cream panel, a blue title plate on top (the game writes the title), and a sunken
    tray across the middle where the three round buttons sit in a row."""
    x, y, w, h = 12, 52, 416, 412
    items = [shadow(rrect(x, y, w, h, 64), 8)]
    items.append(outlined(rrect(x, y, w, h, 64), PANEL_EDGE))
    items.append(fill(rrect(x + 3, y + 3, w - 6, h - 22, 61), CREAM))
    items.append(fill(capsule(x + 70, y + 22, x + w - 70, y + 22, 7), WHITE, 0.8))
    items.append(stroke(rrect(x, y, w, h, 64), INK, 6))
    # the tray for the buttons
    tray = rrect(24, 190, 392, 206, 44)
    items.append(fill(tray, mix(PANEL_EDGE, CREAM, 0.35)))
    items.append(fill(rrect(40, 190, 360, 14, 7), mix(PANEL_EDGE, SKIN_LINE, 0.25), 0.6))
    items.append(stroke(tray, mix(PANEL_EDGE, SKIN_LINE, 0.45), 3))
    # the title plate, wider than the panel's top, resting on it
    items += raised_rrect(44, 8, 352, 104, 34, BLUE, BLUE_DARK, BLUE_LIGHT, lip=10)
    return items


def play_icon(cx, cy, size):
    s = size / 100.0
    return polygon([(cx - 30 * s, cy - 40 * s), (cx + 42 * s, cy), (cx - 30 * s, cy + 40 * s)])


def house_icon(cx, cy, size):
    s = size / 100.0
    roof = polygon([(cx - 50 * s, cy - 4 * s), (cx, cy - 46 * s), (cx + 50 * s, cy - 4 * s)])
    chimney = rrect(cx + 20 * s, cy - 44 * s, 14 * s, 30 * s, 3 * s)
    body = rrect(cx - 34 * s, cy - 12 * s, 68 * s, 54 * s, 8 * s)
    door = rrect(cx - 11 * s, cy + 12 * s, 22 * s, 30 * s, 6 * s)
    return roof + chimney + body, door


def replay_icon(cx, cy, size):
    """A circular arrow, three quarters round, the head at its top end."""
    s = size / 100.0
    r, thick = 32 * s, 15 * s
    start, end = math.radians(-60), math.radians(210)
    steps = 40
    outer = [(cx + math.cos(start + (end - start) * i / steps) * (r + thick / 2),
              cy + math.sin(start + (end - start) * i / steps) * (r + thick / 2)) for i in range(steps + 1)]
    inner = [(cx + math.cos(start + (end - start) * i / steps) * (r - thick / 2),
              cy + math.sin(start + (end - start) * i / steps) * (r - thick / 2)) for i in range(steps + 1)]
    ring = polygon(outer + list(reversed(inner)))
    # arrow head at the start end, pointing along the turn (clockwise)
    ax, ay = cx + math.cos(start) * r, cy + math.sin(start) * r
    tx, ty = -math.sin(start), math.cos(start)   # direction of increasing angle
    nx, ny = math.cos(start), math.sin(start)
    head = polygon([(ax + nx * 24 * s, ay + ny * 24 * s), (ax - nx * 24 * s, ay - ny * 24 * s),
                    (ax - tx * 26 * s, ay - ty * 26 * s)])
    return ring + head


def round_button(face, dark, light, icon_d, extra=None):
    items = raised_circle(65, 62, 58, face, dark, light, lip=8, outline=5, shadow_dy=6)
    items += [silhouette(icon_d, 4), fill(icon_d, WHITE)]
    if extra:
        items += extra
    return items


def write_all():
    write(OUT, "backdrop.svg", 600, 1240, backdrop())
    write(OUT, "panel.svg", 440, 480, panel())
    write(OUT, "btn_resume.svg", 130, 130,
          round_button(GREEN, GREEN_DARK, mix(GREEN, WHITE, 0.45), play_icon(68, 58, 64)))
    body, door = house_icon(65, 60, 66)
    write(OUT, "btn_home.svg", 130, 130,
          round_button(BLUE, BLUE_DARK, BLUE_LIGHT, body, [fill(door, BLUE), stroke(door, INK, 3)]))
    write(OUT, "btn_replay.svg", 130, 130,
          round_button(ORANGE, mix(ORANGE, CORAL_DARK, 0.35),
                       mix(ORANGE, SUN, 0.6), replay_icon(65, 60, 72)))


if __name__ == "__main__":
    write_all()
