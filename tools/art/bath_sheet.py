#!/usr/bin/env python3
"""Contact sheet of the bath and the attic: every view with the pictures the game lays over it,
once in winter (snow, the spout running; the first three rows) and once in spring (blossom, the
spout run dry; the last three rows, their labels ending in "-spring").

    tools/art/bath_sheet.py [OUT.png]    # default docs/screenshots/bath-contact-sheet.png

Each view and its layers are put together into one picture, then laid out by tools/art/contact-sheet,
the house's sheet maker. Needs rsvg-convert and ImageMagick's montage.
"""

import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
PICS = os.path.join(ROOT, 'assets', 'pictures')
sys.path.insert(0, HERE)

from bath import BATH_VIEWS  # noqa: E402

# What lies over each view, as the per-frame rules of the game scene show it.
WINTER = {
    'ONSEN': ['effects/snow.svg'],
    'ONSENUP': ['effects/steam.svg', 'effects/snow.svg'],
    'BENTIHIKI': ['effects/snow.svg'],
    'OKEHIKI': ['effects/snow.svg'],
    'YUKUTI': ['effects/water.svg', 'effects/spout-flow.svg', 'effects/steam.svg'],
}
SPRING = {
    'ONSEN': ['effects/bloom-tree.svg', 'effects/blossom.svg'],
    'ONSENUP': ['effects/bloom-branch.svg', 'effects/steam.svg', 'effects/blossom.svg'],
    'BENTIHIKI': ['effects/bloom-fallen.svg'],
    'MAKIMONO': ['effects/scroll-bloom.svg'],
    'SAKAZUKI': ['clues/cup-petals.svg'],
    'YUKUTI': ['effects/spout-flow.svg', 'effects/spout-dry.svg', 'effects/steam.svg'],
}


def layer(svg_text, prefix):
    """One picture as a nested <svg>, its ids prefixed so that layers do not clash."""
    body = re.sub(r'<\?xml[^>]*\?>', '', svg_text)
    body = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', body)
    body = re.sub(r'url\(#([^)]+)\)', lambda m: f'url(#{prefix}{m.group(1)})', body)
    body = re.sub(r'href="#([^"]+)"', lambda m: f'href="#{prefix}{m.group(1)}"', body)
    return body


def compose(name, layers):
    parts = [layer(open(os.path.join(PICS, 'views', f'{name}.svg'), encoding='utf-8').read(), 'v_')]
    for k, rel in enumerate(layers):
        parts.append(layer(open(os.path.join(PICS, rel), encoding='utf-8').read(), f'l{k}_'))
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="700" height="600" viewBox="0 0 700 600">\n' + '\n'.join(parts) + '\n</svg>\n')


def main(argv):
    out = argv[1] if len(argv) > 1 else os.path.join(ROOT, 'docs', 'screenshots', 'bath-contact-sheet.png')
    with tempfile.TemporaryDirectory() as tmp:
        names = []
        for season, layers in (('', WINTER), ('-spring', SPRING)):
            for name in BATH_VIEWS:
                with open(os.path.join(tmp, f'{name}{season}.svg'), 'w', encoding='utf-8') as fh:
                    fh.write(compose(name, layers.get(name, [])))
                names.append(f'{name}{season}')
        # The same sheet maker as the house's: nine columns, so winter fills the first three rows
        # and spring the last three.
        subprocess.run([sys.executable, os.path.join(HERE, 'contact-sheet'), '--dir', tmp, '--out', out,
                        '--columns', '9', '--scale', '0.4', *names], check=True)


if __name__ == '__main__':
    main(sys.argv)
