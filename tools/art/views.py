#!/usr/bin/env python3
"""Draws the house's views into assets/pictures/views/<VIEW>.svg.

    tools/art/views.py            # every view
    tools/art/views.py MAE GENKAN # only these

Each view is a function below that returns its markup; artlib.document() wraps it into a
self-contained SVG with only the gradients it uses.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import artlib
import catalogue
from artlib import (C, LW_OBJ, LW_DET, LW_TEX, W, H, f, rect, poly, pline, path, line, circle, ellipse, g, rim,
                    rim_rect, glow, shade, shade_rect, grain, hatch, knot, clip, vignette, document, persp_x)
import parts as P
import views_house  # noqa: F401  (registers the front room)
import views_hall  # noqa: F401  (registers the entrance hall)
from registry import VIEWS

ROOT = artlib.ROOT
OUT = os.path.join(ROOT, 'assets', 'pictures', 'views')


def drawn(name, title, fn):
    body, extra = fn()
    return document(name, title, body + '\n' + vignette(), extra)


def main(argv):
    names = argv[1:] or list(VIEWS)
    os.makedirs(OUT, exist_ok=True)
    for name in names:
        if name not in VIEWS:
            sys.exit(f'unknown view {name}')
        title, fn = VIEWS[name]
        body, extra = fn()
        catalogue.write_picture(os.path.join(OUT, f'{name}.svg'), lambda: drawn(name, title, fn))
    print(f'{len(names)} view(s) written to {os.path.relpath(OUT, ROOT)}')


if __name__ == '__main__':
    main(sys.argv)
