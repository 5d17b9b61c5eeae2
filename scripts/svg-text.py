#!/usr/bin/python3
"""Turns a word into SVG path data from the game's headline font.

The renderer cannot draw <text>, so every word that is part of a picture (P1, P2, CPU, VS,
VICTORY!, YOU LOSE, the logo) is baked in as glyph outlines made here. Pair kerning from
the font's GPOS 'kern' feature is applied, so the words look as the font intends.

As a program:
    scripts/svg-text.py [--font FILE] [--size S] [--x X] [--baseline Y]
                        [--anchor start|middle|end] [--tracking T] [--box] TEXT
prints the path data (the value for d="...") for TEXT with its cap height scaled to S units,
or with --box the bounds "x0 y0 x1 y1" of that path.

As a module (recipe scripts load it with importlib, the file name has a dash):
    text_path(text, size=..., x=..., baseline=..., anchor=..., tracking=...) -> (d, bounds)
"""

import argparse
import os
import sys

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

HEADLINE_FONT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "fonts",
                             "LeagueSpartan-Bold.otf")

_fonts = {}


def _number(value):
    text = "%.2f" % value
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


class _Kerning:
    """Pair adjustments of the font's 'kern' feature (GPOS lookup type 2)."""

    def __init__(self, font):
        self.pairs = []
        if "GPOS" not in font:
            return
        table = font["GPOS"].table
        indices = set()
        for record in table.FeatureList.FeatureRecord:
            if record.FeatureTag == "kern":
                indices.update(record.Feature.LookupListIndex)
        for index in sorted(indices):
            lookup = table.LookupList.Lookup[index]
            for sub in lookup.SubTable:
                if lookup.LookupType == 9:
                    sub = sub.ExtSubTable
                if getattr(sub, "LookupType", 2) == 2:
                    self.pairs.append(sub)

    def adjust(self, left, right):
        for sub in self.pairs:
            if left not in sub.Coverage.glyphs:
                continue
            if sub.Format == 1:
                pair_set = sub.PairSet[sub.Coverage.glyphs.index(left)]
                for record in pair_set.PairValueRecord:
                    if record.SecondGlyph == right:
                        return getattr(record.Value1, "XAdvance", 0) or 0
            elif sub.Format == 2:
                first = sub.ClassDef1.classDefs.get(left, 0)
                second = sub.ClassDef2.classDefs.get(right, 0)
                record = sub.Class1Record[first].Class2Record[second]
                value = getattr(record.Value1, "XAdvance", 0) or 0
                if value:
                    return value
        return 0


def _load(font_path):
    if font_path not in _fonts:
        font = TTFont(font_path)
        _fonts[font_path] = (font, font.getGlyphSet(), font.getBestCmap(), _Kerning(font))
    return _fonts[font_path]


def _glyph_names(text, cmap):
    names = []
    for char in text:
        name = cmap.get(ord(char))
        if name is None:
            raise ValueError("the font has no glyph for %r" % char)
        names.append(name)
    return names


def _layout(names, font, kerning, tracking_font_units):
    """Pen x position of every glyph in font units, and the total advance."""
    hmtx = font["hmtx"]
    positions = []
    pen_x = 0
    for i, name in enumerate(names):
        positions.append(pen_x)
        pen_x += hmtx[name][0]
        if i + 1 < len(names):
            pen_x += kerning.adjust(name, names[i + 1]) + tracking_font_units
    return positions, pen_x


def text_path(text, size=100.0, x=0.0, baseline=0.0, anchor="start", tracking=0.0, font_path=HEADLINE_FONT):
    """Path data for `text`, cap height `size` units, baseline at y = `baseline`.

    `anchor` says whether `x` is the left end, the middle or the right end of the ink.
    `tracking` is extra space between letters, in output units. Returns (d, bounds) with
    bounds = (x0, y0, x1, y1) of the outlines.
    """
    font, glyphs, cmap, kerning = _load(font_path)
    cap_height = getattr(font["OS/2"], "sCapHeight", 0) or font["head"].unitsPerEm * 0.7
    scale = size / cap_height
    names = _glyph_names(text, cmap)
    positions, _ = _layout(names, font, kerning, tracking / scale)

    bounds = BoundsPen(glyphs)
    for name, pen_x in zip(names, positions):
        glyphs[name].draw(TransformPen(bounds, (1, 0, 0, 1, pen_x, 0)))
    if bounds.bounds is None:
        return "", (x, baseline, x, baseline)
    ink_left, ink_bottom, ink_right, ink_top = bounds.bounds
    if anchor == "middle":
        origin_x = x - (ink_left + ink_right) / 2 * scale
    elif anchor == "end":
        origin_x = x - ink_right * scale
    else:
        origin_x = x - ink_left * scale

    svg = SVGPathPen(glyphs, ntos=_number)
    for name, pen_x in zip(names, positions):
        transform = (scale, 0, 0, -scale, origin_x + pen_x * scale, baseline)
        glyphs[name].draw(TransformPen(svg, transform))
    box = (origin_x + ink_left * scale, baseline - ink_top * scale,
           origin_x + ink_right * scale, baseline - ink_bottom * scale)
    return svg.getCommands(), box


def main(argv):
    parser = argparse.ArgumentParser(description="Glyph outlines as SVG path data.")
    parser.add_argument("text")
    parser.add_argument("--font", default=HEADLINE_FONT)
    parser.add_argument("--size", type=float, default=100.0, help="cap height in units")
    parser.add_argument("--x", type=float, default=0.0)
    parser.add_argument("--baseline", type=float, default=0.0)
    parser.add_argument("--anchor", choices=("start", "middle", "end"), default="start")
    parser.add_argument("--tracking", type=float, default=0.0)
    parser.add_argument("--box", action="store_true", help="print the bounds instead of the path")
    args = parser.parse_args(argv)
    try:
        d, box = text_path(args.text, args.size, args.x, args.baseline, args.anchor, args.tracking, args.font)
    except (ValueError, OSError) as error:
        print("svg-text: %s" % error, file=sys.stderr)
        return 1
    print(" ".join(_number(v) for v in box) if args.box else d)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
