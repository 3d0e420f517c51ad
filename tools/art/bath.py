#!/usr/bin/env python3
"""Draws the bath's and the attic's pictures.

    tools/art/bath.py                 # every bath view, effect and clue
    tools/art/bath.py ONSEN SAKAZUKI  # only these views
    tools/art/bath.py --effects       # only the effects and clues
    tools/art/bath.py --png DIR       # also render every picture written to DIR (needs rsvg-convert)

Views go to assets/pictures/views/<VIEW>.svg, the effect objects to assets/pictures/effects/
and the clue objects to assets/pictures/clues/. The views use the same kit and the same
document wrapper as the house's (artlib.document), so both look and read alike.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import artlib
import catalogue
from artlib import document
import views_bath  # noqa: F401  (registers the bath's views)
import views_attic  # noqa: F401  (registers the attic)
import effects_bath
from registry import VIEWS

ROOT = artlib.ROOT
PICS = artlib.PICS

# The soft dark corners every view ends with (the house's vignette gradient; the layer gets its
# own id so that it does not share one with the gradient).
VIGNETTE = '<rect id="corners" width="700" height="600" fill="url(#vignette)"/>'

BATH_VIEWS = ['ONSEN', 'ONSENUP', 'MAKIMONO', 'YUKUTI', 'KARUTAPASS', 'KARUTAPASSOPEN', 'SAKAZUKI', 'TOUROU1',
              'BENTIHIKI', 'BENTI', 'BATUDETOKUOPEN', 'BATUDETOKU', 'NIWAYUKA', 'NIWAYUKAOPEN', 'KARUTA', 'TOUROU2',
              'SANDAN', 'SANDAN1', 'SANDAN1OPEN', 'SANDAN2', 'SANDAN2OPEN', 'SANDAN3', 'SANDAN3OPEN', 'OKEHIKI', 'OKE',
              'TOUROU3', 'YANEURA']


def write(rel, svg, written):
    written.append(artlib.write_svg(os.path.join(PICS, rel), svg))


def drawn(name, title, fn):
    body, extra = fn()
    return document(name, title, body + '\n' + VIGNETTE, extra)


def main(argv):
    args = argv[1:]
    png_dir = artlib.png_option(args)
    only_effects = '--effects' in args
    args = [a for a in args if a != '--effects']
    written = []
    if not only_effects:
        names = args or [n for n in BATH_VIEWS if n in VIEWS]
        for name in names:
            if name not in VIEWS:
                sys.exit(f'unknown view {name}')
            title, fn = VIEWS[name]
            written += catalogue.write_picture(os.path.join(PICS, 'views', f'{name}.svg'),
                                               lambda: drawn(name, title, fn))
    if only_effects or not args:
        for rel, (title, fn) in effects_bath.PICTURES.items():
            body, extra = fn()
            write(rel, effects_bath.overlay_document(rel, title, body, extra), written)
    print(f'{len(written)} picture(s) written')
    artlib.render_pngs(written, png_dir)


if __name__ == '__main__':
    main(sys.argv)
