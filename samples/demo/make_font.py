#!/usr/bin/python3
"""Makes payload/DemoSymbols.ttf, the demo product's own small font: the family "Demo Product
Symbols" with a box, a diamond and a triangle on the letters A, B and C. With a family name and
an output path it makes the same shapes under that name (the tests' font in tests/data is
"Setup Test Symbols"). Needs Debian's python3-fonttools; the fonts are committed, so only a
change to them needs this script."""

import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen



def glyph(points):
    pen = TTGlyphPen(None)
    if points:
        pen.moveTo(points[0])
        for point in points[1:]:
            pen.lineTo(point)
        pen.closePath()
    return pen.glyph()


def main(family, output):
    shapes = {
        ".notdef": [(50, 0), (50, 700), (450, 700), (450, 0)],
        "space": [],
        "A": [(100, 0), (100, 600), (500, 600), (500, 0)],
        "B": [(300, 0), (50, 300), (300, 600), (550, 300)],
        "C": [(50, 0), (300, 600), (550, 0)],
    }
    order = list(shapes)
    builder = FontBuilder(1000, isTTF=True)
    builder.setupGlyphOrder(order)
    builder.setupCharacterMap({0x20: "space", 0x41: "A", 0x42: "B", 0x43: "C"})
    builder.setupGlyf({name: glyph(points) for name, points in shapes.items()})
    builder.setupHorizontalMetrics({name: (600, 0) for name in order})
    builder.setupHorizontalHeader(ascent=800, descent=-200)
    builder.setupNameTable({"familyName": family, "styleName": "Regular"})
    builder.setupOS2(sTypoAscender=800, sTypoDescender=-200, usWinAscent=800, usWinDescent=200)
    builder.setupPost()
    builder.save(output)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    if len(sys.argv) == 3:
        main(sys.argv[1], sys.argv[2])
    else:
        main("Demo Product Symbols", os.path.join(here, "payload", "DemoSymbols.ttf"))
