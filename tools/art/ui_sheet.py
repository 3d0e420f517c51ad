#!/usr/bin/env python3
"""Lays the game's own pictures out as the screens they make and puts the screens on one sheet.

    tools/art/ui_sheet.py [--out docs/screenshots/ui-contact-sheet.png] [--screens DIR]

Each screen is put together from the pictures at the places and sizes their scene objects have
(canvas 720 x 1280, origin at the centre, y up), rendered with rsvg-convert and composited with
ImageMagick; the sheet shows the title, its confirmation, the game screen with the inventory, an
item close-up, the menu, the hint question, a hint page, the ending, and in strips the fades, the
closet door, the book's pages, the slot icons and the item close-ups. With --screens, every screen
is also kept as a PNG; --only NAME ... composes just those screens into the --screens folder.
Needs: rsvg-convert (librsvg2-bin) and ImageMagick.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
PICS = os.path.join(ROOT, 'assets', 'pictures')
CW, CH = 720, 1280

# Slot centres of the inventory grid (ItemGrid at (0, 247.8), scale 1.8667).
SLOT_X = [-143, -72, 0, 72, 143]
SLOT_Y = [-264, -339]
GRID_S, GRID_Y = 1.8667, 247.8


def slot(k):
    """Canvas centre of slot k (1 to 10)."""
    i, j = (k - 1) % 5, (k - 1) // 5
    return SLOT_X[i] * GRID_S, GRID_Y + SLOT_Y[j] * GRID_S


SLOT_SIZE = 70 * GRID_S


def game_base(view='views/MAE.svg', icons=None, covers=(), selected=None):
    """The game screen: frame, view, controls row, inventory, bottom row."""
    out = [('ui/game-frame.svg', 0, 0, 720, 1280)]
    if view and os.path.exists(os.path.join(PICS, view)):
        out.append((view, 0, 240, 700, 600))
    out += [('ui/turn-left.svg', -260, -115, 160, 90), ('ui/back.svg', 0, -115, 220, 90),
            ('ui/turn-right.svg', 260, -115, 160, 90)]
    icons = icons or {}
    for k in range(1, 11):
        x, y = slot(k)
        out.append((icons.get(k, 'ui/slot-empty.svg'), x, y, SLOT_SIZE, SLOT_SIZE))
    for k in covers:
        x, y = slot(k)
        out.append(('ui/slot-used.svg', x, y, SLOT_SIZE, SLOT_SIZE))
    if selected:
        x, y = slot(selected)
        out.append(('ui/slot-selected.svg', x, y, SLOT_SIZE, SLOT_SIZE))
    out.append(('menu/menu-button.svg', -250, -540, 200, 90))
    return out


ICONS = {1: 'items/icon-11.svg', 2: 'items/icon-12.svg', 3: 'items/icon-13.svg', 4: 'items/icon-14.svg',
         5: 'items/icon-05.svg', 6: 'items/icon-06.svg', 7: 'items/icon-07.svg', 8: 'items/icon-08.svg',
         10: 'items/icon-10.svg'}

SCREENS = {
    'title': [('title/title.svg', 0, 0, 720, 1280), ('title/bell.svg', 270, 520, 120, 120),
              ('title/new-game.svg', 0, -200, 360, 100), ('title/continue.svg', 0, -330, 360, 100),
              ('title/privacy.svg', 0, -570, 320, 60)],
    'title-confirm': [('title/title.svg', 0, 0, 720, 1280), ('title/bell.svg', 270, 520, 120, 120),
                      ('title/new-game.svg', 0, -200, 360, 100), ('title/continue.svg', 0, -330, 360, 100),
                      ('title/privacy.svg', 0, -570, 320, 60), ('title/confirm-panel.svg', 0, 150, 600, 360),
                      ('title/confirm-text.svg', 0, 220, 520, 120), ('title/confirm-yes.svg', -140, 60, 220, 90),
                      ('title/confirm-no.svg', 140, 60, 220, 90)],
    'game': game_base(icons=ICONS, covers=(5, 6), selected=8),
    'closeup': game_base(icons=ICONS, covers=(5, 6), selected=1) + [
        ('ui/closeup-panel.svg', 0, 240, 660, 580), ('closeups/item-11.svg', 0, 280, 400, 400),
        ('ui/closeup-back.svg', 0, 0, 220, 80), ('ui/slot-selected.svg', *slot(1), SLOT_SIZE, SLOT_SIZE)],
    'menu': game_base(icons=ICONS, covers=(5, 6)) + [
        ('menu/panel.svg', 0, 0, 620, 900), ('menu/music-on.svg', 0, 250, 320, 100),
        ('menu/hints.svg', 0, 80, 320, 100), ('menu/close.svg', 0, -340, 240, 90)],
    'hint-check': game_base(icons=ICONS, covers=(5, 6)) + [
        ('menu/panel.svg', 0, 0, 620, 900), ('menu/music-off.svg', 0, 250, 320, 100),
        ('menu/hints.svg', 0, 80, 320, 100), ('menu/close.svg', 0, -340, 240, 90),
        ('menu/hint-check.svg', 0, 0, 560, 400), ('menu/hint-watch.svg', -130, -120, 200, 90),
        ('menu/hint-not-now.svg', 130, -120, 200, 90)],
    'hint-page': game_base(icons=ICONS, covers=(5, 6)) + [
        ('hints/page-12.svg', 0, 0, 700, 1000), ('menu/page-back.svg', -250, -440, 140, 90),
        ('menu/hint-close.svg', 0, -440, 180, 90), ('menu/page-forward.svg', 250, -440, 140, 90)],
    'ending': [('ending/clear.svg', 0, 0, 720, 1280), ('ending/congratulation.svg', 0, 300, 600, 200),
               ('ending/end-panel.svg', 0, -250, 600, 400), ('ending/no-adverts.svg', 0, -100, 420, 70),
               ('ending/store-page.svg', -140, -350, 240, 100), ('ending/to-title.svg', 140, -350, 240, 100)],
}

STRIPS = {
    'fade': [f'fade/fade_{i:02d}.svg' for i in range(14)],
    'fade2': [f'fade/fade2_{i:02d}.svg' for i in range(14)],
    'door': [f'transitions/closet-{i}.svg' for i in range(6)],
    'book': [f'book/page-{i:02d}.svg' for i in range(10)],
    'icons': ['ui/slot-empty.svg'] + [f'items/icon-{i:02d}.svg' for i in range(1, 25)] +
             ['items/icon-16-full.svg', 'ui/slot-used.svg', 'ui/slot-selected.svg'],
    'closeups': [f'closeups/item-{i:02d}.svg' for i in range(1, 25)] + ['closeups/item-15-open.svg',
                                                                        'closeups/item-16-full.svg'],
}
STRIP_H = {'book': 160, 'icons': 80, 'closeups': 88}


def need(tool, package):
    if shutil.which(tool) is None:
        sys.exit(f'ui_sheet: {tool} not found; install it with: apt-get install {package}')


def render(rel, w, h, tmp, cache):
    key = (rel, round(w), round(h))
    if key not in cache:
        out = os.path.join(tmp, f'p{len(cache)}.png')
        subprocess.run(['rsvg-convert', '-w', str(round(w)), '-h', str(round(h)), os.path.join(PICS, rel), '-o', out],
                       check=True)
        cache[key] = out
    return cache[key]


def compose(layers, out, tmp, cache, background='#1c1712', w=CW, h=CH):
    cmd = ['convert', '-size', f'{w}x{h}', f'xc:{background}']
    for rel, cx, cy, ow, oh in layers:
        if not os.path.exists(os.path.join(PICS, rel)):
            sys.exit(f'ui_sheet: missing picture {rel}')
        png = render(rel, ow, oh, tmp, cache)
        x = round(w / 2 + cx - ow / 2)
        y = round(h / 2 - cy - oh / 2)
        cmd += [png, '-geometry', f'+{x}+{y}', '-composite']
    subprocess.run(cmd + [out], check=True)


def strip(rels, out, tmp, cache, tile_h=300, background='#6b5a4a'):
    """Pictures in a row on a mid-tone ground (so light and dark overlays both show)."""
    pngs = []
    for rel in rels:
        if not os.path.exists(os.path.join(PICS, rel)):
            sys.exit(f'ui_sheet: missing picture {rel}')
        dst = os.path.join(tmp, 'strip-' + rel.replace('/', '-') + '.png')
        subprocess.run(['rsvg-convert', '-h', str(tile_h), os.path.join(PICS, rel), '-o', dst], check=True)
        pngs.append(dst)
    subprocess.run(['montage', *pngs, '-tile', f'{len(pngs)}x1', '-geometry', '+4+4', '-background', background, out],
                   check=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--out', default=os.path.join(ROOT, 'docs', 'screenshots', 'ui-contact-sheet.png'))
    ap.add_argument('--screens', help='also keep every screen as a PNG in this folder')
    ap.add_argument('--scale', type=float, default=0.4)
    ap.add_argument('--only', nargs='*', help='only compose these screens into the --screens folder')
    a = ap.parse_args()
    need('rsvg-convert', 'librsvg2-bin')
    need('montage', 'imagemagick')
    if a.only:
        with tempfile.TemporaryDirectory() as tmp:
            os.makedirs(a.screens or '.', exist_ok=True)
            for name in a.only:
                compose(SCREENS[name], os.path.join(a.screens or '.', f'{name}.png'), tmp, {})
        return
    with tempfile.TemporaryDirectory() as tmp:
        cache = {}
        shots = []
        for name, layers in SCREENS.items():
            p = os.path.join(tmp, f'{name}.png')
            compose(layers, p, tmp, cache)
            shots.append((name, p))
            if a.screens:
                os.makedirs(a.screens, exist_ok=True)
                shutil.copy(p, os.path.join(a.screens, f'{name}.png'))
        tw, th = int(CW * a.scale), int(CH * a.scale)
        top = os.path.join(tmp, 'screens.png')
        args = []
        for name, p in shots:
            args += ['-label', name, p]
        subprocess.run(['montage', *args, '-tile', f'{len(shots)}x1', '-geometry', f'{tw}x{th}+8+8',
                        '-background', '#2a1e1a', '-fill', '#f4e7c8', '-pointsize', '18', top], check=True)
        parts = [top]
        for name, rels in STRIPS.items():
            p = os.path.join(tmp, f'strip-{name}.png')
            strip(rels, p, tmp, cache, tile_h=STRIP_H.get(name, 200),
                  background='#e9d7ae' if name == 'closeups' else '#6b5a4a')
            if a.screens:
                shutil.copy(p, os.path.join(a.screens, f'strip-{name}.png'))
            parts.append(p)
        os.makedirs(os.path.dirname(os.path.abspath(a.out)), exist_ok=True)
        subprocess.run(['convert', '-background', '#2a1e1a', '-gravity', 'center', *parts, '-append', '+repage',
                        '-depth', '8', '-colors', '256', '-define', 'png:compression-level=9', a.out], check=True)
    print('sheet ->', os.path.relpath(a.out, ROOT) if a.out.startswith(ROOT) else a.out)


if __name__ == '__main__':
    main()
