#!/usr/bin/python3
"""Recipe for the launcher icon: the match screen's rock move button (its fist, its blue) on the
sea of the game's backgrounds. Writes the drawings of this folder; build/launcher-icons renders
them at every density into android/res/ and the 512 px store icon (icons.txt lists the sizes).

    /usr/bin/python3 android/icon/make.py && build/launcher-icons android
"""

import importlib.util
import os
import sys

sys.dont_write_bytecode = True
OUT = os.path.dirname(os.path.abspath(__file__))
MATCH = os.path.join(OUT, "..", "..", "assets", "art", "match")
sys.path.insert(0, MATCH)
match_recipe = importlib.util.spec_from_file_location("match_art", os.path.join(MATCH, "make.py"))
match_art = importlib.util.module_from_spec(match_recipe)
match_recipe.loader.exec_module(match_art)
from artkit import (BLUE, BLUE_DARK, BLUE_LIGHT, DEEP_SEA, SEA_BOTTOM, SEA_TOP, WHITE,  # noqa: E402
                    Gradients, capsule, fill, group, n, rrect, write)

# An adaptive icon is 108 x 108 dp; the launcher's mask may cut anything outside the middle
# circle of 66 dp, so the button stays inside it.
SIZE = 108
MIDDLE = SIZE / 2


def sea(gradients, x, y, w, h, r):
    colour = gradients.vertical("sea", SEA_TOP, SEA_BOTTOM, y, y + h)
    items = [fill(rrect(x, y, w, h, r), colour)]
    # The diagonal bands of the backgrounds' tile, faint.
    for k in range(-2, 4):
        x0 = x + k * w / 3
        items.append(fill(capsule(x0, y + h, x0 + w / 2, y, w / 14), WHITE, 0.08))
    items.append(fill(rrect(x, y + h * 0.82, w, h * 0.18, r), DEEP_SEA, 0.18))
    return items


def rock_button(scale):
    """The rock move button, centred on the icon, `scale` times its size on the match screen
    (150 units there)."""
    button = match_art.move_button(BLUE, BLUE_DARK, BLUE_LIGHT, match_art.icon_parts_rock)
    offset = MIDDLE - 73 * scale
    return group(button, transform="translate(%s %s) scale(%s)" % (n(offset), n(offset), n(scale)))


def write_icons():
    # The adaptive icon's two layers.
    back = Gradients()
    write(OUT, "ic_launcher_background.svg", SIZE, SIZE, sea(back, 0, 0, SIZE, SIZE, 0), back)
    write(OUT, "ic_launcher_foreground.svg", SIZE, SIZE, [rock_button(0.42)])
    # The legacy icon (before API 26): a rounded plate of sea with the button, nothing cut.
    legacy = Gradients()
    write(OUT, "ic_launcher.svg", SIZE, SIZE, sea(legacy, 6, 6, 96, 96, 20) + [rock_button(0.56)], legacy)
    # The store icon: the sea to the edges (the store rounds the corners itself).
    store = Gradients()
    write(OUT, "store_icon.svg", SIZE, SIZE, sea(store, 0, 0, SIZE, SIZE, 0) + [rock_button(0.58)], store)


if __name__ == "__main__":
    write_icons()
