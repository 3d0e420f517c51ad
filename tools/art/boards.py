#!/usr/bin/env python3
"""Draws the puzzle boards' pieces into assets/pictures/boards/.

    tools/art/boards.py            # every piece
    tools/art/boards.py --png DIR  # also render every piece written to DIR (needs rsvg-convert)

The pieces are the parts of the boards laid over the lock close-ups: keys and their pressed marks,
lamps off and on, the tiles of the picture boards with every face they step through, the button
boards at rest and with each button pressed, the candles of the toy drawer with their flames and
its picture blocks, and the two tile resets. Each piece is drawn at the size the scene shows it
(one SVG per distinct face, shared by every object that shows the same face), and where the view
under it already draws the thing at rest the piece repeats that drawing in the same place, so it
sits on the view without a seam. Faces that answer a clue use the clue's own signs.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import artlib
from artlib import (C, LW_OBJ, LW_DET, f, rect, poly, path, line, circle, ellipse, g, rim, shade,
                    shade_rect, grain, hatch)
import parts as P
import bath_parts as B
import ui_kit as K
import views_hall as VH

ROOT = artlib.ROOT
OUT = os.path.join(ROOT, 'assets', 'pictures', 'boards')

RIM = '#f3dcae'

# name -> (width, height, title, function returning markup or (markup, extra defs))
PIECES = {}


def piece(name, w, h, title):
    def deco(fn):
        PIECES[name] = (w, h, title, fn)
        return fn
    return deco


def add(name, w, h, title, fn):
    PIECES[name] = (w, h, title, fn)


def at(x0, y0, *kids):
    """Markup drawn in the view's coordinates, for a piece whose box starts at (x0, y0) of the view."""
    return g(None, *kids, transform=f'translate({f(float(-x0))} {f(float(-y0))})')


def rim_arc(cx, cy, r, a0=195, a1=265, lw=LW_DET):
    """The pale lit edge along the upper left of a round thing."""
    p0 = (cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0)))
    p1 = (cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1)))
    return (f'<path d="M{f(p0[0])} {f(p0[1])} A{f(r)} {f(r)} 0 0 1 {f(p1[0])} {f(p1[1])}" fill="none" '
            f'stroke="{RIM}" stroke-opacity="0.9" stroke-width="{f(float(lw))}" stroke-linecap="round"/>')


def flash_ring(cx, cy, r):
    """The mark of a press: a bright ring closed by ink on both sides, over a darkened, sunk face."""
    return (circle(cx, cy, r - 2, C['ink'], 0, extra='fill-opacity="0.3"') +
            path(f'M{f(cx - r * 0.86)} {f(cy + r * 0.1)} A{f(r * 0.9)} {f(r * 0.9)} 0 0 1 {f(cx + r * 0.5)} {f(cy - r * 0.72)} '
                 f'A{f(r * 0.7)} {f(r * 0.7)} 0 0 0 {f(cx - r * 0.86)} {f(cy + r * 0.1)} Z', C['ink'], 0,
                 extra='fill-opacity="0.35"') +
            circle(cx, cy, r - 4, 'none', 7, extra=f'stroke="{C["ink"]}"') +
            circle(cx, cy, r - 4, 'none', 3.5, extra=f'stroke="{C["amber_l"]}"'))


def flash_square(x, y, w, h, rx=8):
    """The press mark of a square key: a darkened face with a lit frame."""
    return (rect(x + 2, y + 2, w - 4, h - 4, C['ink'], 0, rx=rx, extra='fill-opacity="0.3"') +
            shade(f'M{f(x + 4)} {f(y + 4)} H{f(x + w - 8)} L{f(x + w - 20)} {f(y + 16)} H{f(x + 16)} V{f(y + h - 20)} '
                  f'L{f(x + 4)} {f(y + h - 8)} Z', C['ink'], 0.35) +
            rect(x + 4, y + 4, w - 8, h - 8, 'none', 7, rx=rx, extra=f'stroke="{C["ink"]}"') +
            rect(x + 4, y + 4, w - 8, h - 8, 'none', 3.5, rx=rx, extra=f'stroke="{C["amber_l"]}"'))


def flame_shape(cx, cy, h, fill=None, lw=LW_DET, core=True):
    """A flame standing on (cx, cy), h high: the same drop as the house's candle flames, without its halo."""
    w = h * 0.42
    out = [path(f'M{f(cx)} {f(cy - h)} C{f(cx + w * 0.9)} {f(cy - h * 0.45)} {f(cx + w)} {f(cy)} {f(cx)} {f(cy)} '
                f'C{f(cx - w)} {f(cy)} {f(cx - w * 0.9)} {f(cy - h * 0.45)} {f(cx)} {f(cy - h)} Z', fill or C['amber'], lw)]
    if core:
        out.append(path(f'M{f(cx)} {f(cy - h * 0.6)} C{f(cx + w * 0.45)} {f(cy - h * 0.3)} {f(cx + w * 0.4)} {f(cy - h * 0.05)} '
                        f'{f(cx)} {f(cy - h * 0.05)} C{f(cx - w * 0.4)} {f(cy - h * 0.05)} {f(cx - w * 0.45)} {f(cy - h * 0.3)} '
                        f'{f(cx)} {f(cy - h * 0.6)} Z', '#fff1c4', 0))
    return ''.join(out)


def soft_glow(gid, cx, cy, rx, ry, strength=0.75):
    """A warm halo that fades to nothing at its edge, so a piece's box never cuts it."""
    grad = (f'<radialGradient id="{gid}" cx="0.5" cy="0.5" r="0.5">'
            f'<stop offset="0" stop-color="#ffe6a8" stop-opacity="{f(strength)}"/>'
            f'<stop offset="0.45" stop-color="#f0a53a" stop-opacity="{f(strength * 0.35)}"/>'
            f'<stop offset="1" stop-color="#f0a53a" stop-opacity="0"/></radialGradient>')
    return ellipse(cx, cy, rx, ry, f'url(#{gid})', 0), grad


# =============================================================================================
# Keypads: the dango skewer, the safe's studs, the sweets box's wafers, the notched blocks.

DANGO = {'blossom': ('#e9a7a0', 150), 'moon': ('#f6efdf', 295), 'leaf': ('#9aa85a', 440)}


def dango_key(kind):
    fill, cy = DANGO[kind]
    return at(284, cy - 66,
              circle(350, cy, 66, fill, LW_OBJ), P.stamp(kind, 350, cy, 40),
              path(f'M312 {cy - 30} q16 -22 42 -24', lw=5, extra='stroke="#ffffff" stroke-opacity="0.7"'),
              rim_arc(350, cy, 60, 150, 200))


for _kind, _title in (('blossom', 'The top dango ball: pink, stamped with a five-petal blossom'),
                      ('moon', 'The middle dango ball: white, stamped with a full moon'),
                      ('leaf', 'The bottom dango ball: green, stamped with a leaf')):
    add(f'dango-{_kind}', 132, 132, _title, lambda k=_kind: dango_key(k))


@piece('dango-pressed', 116, 116, 'A dango ball pressed in: darkened under a ring of light')
def dango_pressed():
    return flash_ring(58, 58, 58)


@piece('safe-stud', 80, 80, 'A brass stud of the safe')
def safe_stud():
    r = 520 * 0.065
    return (circle(40, 40, 38, '#3a3836', LW_DET) + circle(40, 40, r, 'url(#brass)', LW_DET) +
            circle(40 - 10.4, 40 - 10.4, 9.4, '#fff0c0', 0) +
            path(f'M{f(40 - r + 6)} {f(40 + 8)} A{f(r - 6)} {f(r - 6)} 0 0 0 {f(40 + 8)} {f(40 + r - 6)}', lw=LW_DET,
                 extra='stroke="#7e5620" stroke-opacity="0.6"') +
            rim_arc(40, 40, 36, 190, 262))


@piece('safe-stud-pressed', 68, 68, 'A brass stud of the safe pressed in')
def safe_stud_pressed():
    return flash_ring(34, 34, 34)


def wafer_key(kind):
    cx = 228.4 if kind == 'plain' else 471.6
    r = 320 * 0.21
    return at(cx - 67, 295 - 67,
              circle(cx, 295, r, C['hinoki_l'], LW_OBJ),
              circle(cx, 295, 320 * 0.16, 'none', LW_DET, extra=f'stroke="{C["cedar"]}"'),
              P.stamp(kind, cx, 295, 320 * 0.14, 1.0, C['cedar_d']),
              rim_arc(cx, 295, r - 6))


add('wafer-plain', 134, 134, 'The plain wafer button of the sweets box', lambda: wafer_key('plain'))
add('wafer-flower', 134, 134, 'The wafer button stamped with a flower', lambda: wafer_key('flower'))


@piece('wafer-pressed', 118, 118, 'A wafer button pressed in')
def wafer_pressed():
    return flash_ring(59, 59, 59)


def notched_block(n):
    """A wooden block seen from above, its top cut with n notches like the tally on the wall."""
    x, y, s = 12, 10, 92
    out = [poly([(x + s, y + 6), (x + s + 8, y + 12), (x + s + 8, y + s + 10), (x + 8, y + s + 10), (x, y + s)],
                C['cedar_d'], LW_OBJ),
           rect(x, y, s, s, 'url(#hinokiH)', LW_OBJ, rx=6),
           grain(x + 4, y + 4, s - 8, s - 8, n=4, seed=40 + n, vertical=True, color=C['cedar_d'], opacity=0.35)]
    gap = 22
    x0 = x + s / 2 - gap * (n - 1) / 2
    for k in range(n):
        cx = x0 + k * gap
        out.append(rect(cx - 5, y + 14, 10, s - 28, '#3a2618', LW_DET, rx=4))
        out.append(line(cx + 3, y + 19, cx + 3, y + s - 19, 1.5, C['hinoki_l']))
    out.append(rim([(x + 5, y + s - 10), (x + 5, y + 5), (x + s - 10, y + 5)]))
    return ''.join(out)


for _n in (1, 2, 3):
    add(f'block-notch-{_n}', 120, 120, f'A wooden block carved with {_n} notch{"es" if _n > 1 else ""}',
        lambda n=_n: notched_block(n))


@piece('block-pressed', 104, 104, 'A wooden block pressed down')
def block_pressed():
    return flash_square(2, 0, 96, 96, rx=8)


# =============================================================================================
# Lighting boards: the bamboo tubes, the wooden shutters, the small lanterns, the ○× windows.

TUBE_X, TUBE_Y0 = 140, 185      # tube 1 of the bamboo panel and the top of its lamp's box


@piece('tube-dark', 92, 200, 'A bamboo tube lamp, dark: an unlit candle stub in its window')
def tube_dark():
    cx = TUBE_X
    return at(cx - 46, TUBE_Y0,
              rect(cx - 42, 150, 84, 280, 'url(#bambooG)', LW_OBJ, rx=16),
              rect(cx - 22, 230, 44, 110, '#20160f', LW_DET, rx=20),
              shade_rect(cx - 20, 234, 40, 22, '#000000', 0.35, rx=14),
              rect(cx - 6, 306, 12, 26, '#8c8478', 1.5),
              line(cx, 306, cx + 1, 298, 2, C['ink']),
              ellipse(cx, 334, 16, 4, '#3a2a20', 0),
              rim([(cx - 37, 380), (cx - 37, 190)]),
              rim([(cx - 16, 322), (cx - 16, 246), (cx - 6, 236)], 1.6))


@piece('tube-lit', 80, 110, 'A bamboo tube lamp, lit: a candle flame in its window')
def tube_lit():
    cx = TUBE_X
    halo, grad = soft_glow('tubeHalo', cx, 285, 40, 55, 1.0)
    body = at(cx - 40, 230,
              halo,
              rect(cx - 22, 230, 44, 110, 'url(#tubeWindow)', LW_DET, rx=20),
              rect(cx - 6, 306, 12, 26, C['paper'], 1.5),
              flame_shape(cx, 306, 44),
              ellipse(cx, 334, 16, 4, C['amber'], 0, extra='fill-opacity="0.6"'))
    window = ('<radialGradient id="tubeWindow" cx="0.5" cy="0.62" r="0.6">'
              '<stop offset="0" stop-color="#ffe9b0"/><stop offset="0.6" stop-color="#f0a53a"/>'
              '<stop offset="1" stop-color="#7a3f18"/></radialGradient>')
    return body, grad + window


SHUTTER_W = 660 * 0.92 / 8 * 0.84       # as the shutter box of the view draws them


@piece('shutter-closed', 70, 140, 'A wooden shutter of the small box, closed: plain wood')
def shutter_closed():
    w = SHUTTER_W
    x0 = 35 - w / 2
    return ''.join([rect(x0, 0.5, w, 139, C['hinoki'], LW_DET, rx=3),
                    grain(x0 + 3, 4, w / 2 - 5, 132, n=2, seed=7, vertical=True, color=C['cedar_d'], opacity=0.4),
                    grain(35 + 2, 4, w / 2 - 5, 132, n=2, seed=8, vertical=True, color=C['cedar_d'], opacity=0.4),
                    line(35, 5, 35, 135, 2, C['cedar_d']),
                    circle(29, 70, 3.2, C['cedar_d'], 0), circle(41, 70, 3.2, C['cedar_d'], 0),
                    rim([(x0 + 4, 130), (x0 + 4, 5), (x0 + w - 6, 5)])])


@piece('shutter-open', 58, 128, 'A wooden shutter of the small box, open: a flame burns behind it')
def shutter_open():
    halo, grad = soft_glow('shutterHalo', 29, 76, 24, 54, 0.85)
    leaf = 9
    return ''.join([rect(leaf - 1, 2, 58 - 2 * leaf + 2, 124, '#1a110c', LW_DET, rx=2),
                    halo,
                    rect(22, 84, 14, 30, C['paper'], 1.5),
                    flame_shape(29, 84, 46),
                    poly([(1, 0.5), (leaf + 1, 6), (leaf + 1, 122), (1, 127.5)], C['hinoki'], LW_DET),
                    poly([(57, 0.5), (57 - leaf, 6), (57 - leaf, 122), (57, 127.5)], C['hinoki'], LW_DET),
                    circle(6, 64, 2.4, C['cedar_d'], 0), circle(52, 64, 2.4, C['cedar_d'], 0),
                    rim([(3, 120), (3, 4)])]), grad


LANTERN_R = 62


@piece('lantern-dark', 87, 124, 'A small lantern of the shoe cabinet, dark: no flame in it')
def lantern_dark():
    cx, cy, r = 43.5, 62, LANTERN_R
    return ''.join([rect(cx - r * 0.7, cy - r, r * 1.4, r * 2, C['lacq'], LW_OBJ, rx=r * 0.15),
                    rect(cx - r * 0.55, cy - r * 0.8, r * 1.1, r * 1.6, 'url(#lanternPaper)', LW_DET),
                    shade_rect(cx - r * 0.55, cy - r * 0.8, r * 1.1, r * 1.6, C['ink'], 0.25),
                    line(cx - r * 0.55, cy, cx + r * 0.55, cy, 1.6, C['ink']),
                    line(cx, cy - r * 0.8, cx, cy + r * 0.8, 1.6, C['ink']),
                    rect(cx - 7, cy + r * 0.42, 14, 10, '#6f6a60', 1.5),
                    rim([(cx - r * 0.7 + 4, cy + r - 8), (cx - r * 0.7 + 4, cy - r + 4), (cx + r * 0.7 - 8, cy - r + 4)])])


@piece('lantern-lit', 77, 112, 'A small lantern of the shoe cabinet, burning: a flame with rays')
def lantern_lit():
    cx, cy = 38.5, 56
    pw, ph = LANTERN_R * 1.1, LANTERN_R * 1.6
    out = [rect(cx - pw / 2 - 4, cy - ph / 2 - 4, pw + 8, ph + 8, C['lacq'], 0, rx=4),
           rect(cx - pw / 2, cy - ph / 2, pw, ph, 'url(#litPaper)', LW_DET),
           line(cx - pw / 2, cy, cx + pw / 2, cy, 1.2, C['cedar'], extra='stroke-opacity="0.5"'),
           line(cx, cy - ph / 2, cx, cy + ph / 2, 1.2, C['cedar'], extra='stroke-opacity="0.5"')]
    # The flame and its rays, as the burning lantern on the soles is branded.
    fy = cy + 24
    for k in range(7):
        a = math.radians(-180 + k * 30)
        out.append(line(cx + math.cos(a) * 19, fy - 18 + math.sin(a) * 25, cx + math.cos(a) * 30,
                        fy - 18 + math.sin(a) * 40, 3.5, C['verm_d']))
    out.append(rect(cx - 5, fy, 10, 16, C['paper'], 1.5))
    out.append(flame_shape(cx, fy, 40))
    grad = ('<radialGradient id="litPaper" cx="0.5" cy="0.62" r="0.65">'
            '<stop offset="0" stop-color="#fff3cf"/><stop offset="0.7" stop-color="#ffd98a"/>'
            '<stop offset="1" stop-color="#f0a53a"/></radialGradient>')
    return ''.join(out), grad


@piece('window-cross', 110, 120, 'A window of the ○× box, unlit: a × of wooden slats')
def window_cross():
    out = [rect(4, 2, 102, 116, C['cedar_d'], LW_OBJ, rx=6),
           rect(14, 12, 82, 96, '#3a2c28', LW_DET, rx=3),
           shade_rect(14, 12, 82, 10, '#000000', 0.4)]
    for a, b in (((24, 22), (86, 98)), ((86, 22), (24, 98))):
        out.append(line(a[0], a[1], b[0], b[1], 16, C['ink']))
        out.append(line(a[0], a[1], b[0], b[1], 10, C['hinoki']))
    out.append(rim([(9, 110), (9, 7), (100, 7)]))
    return ''.join(out)


@piece('window-circle', 98, 108, 'A window of the ○× box, lit: a ○ glows in it')
def window_circle():
    out = [rect(6, 6, 86, 96, 'url(#litPaper)', LW_DET, rx=3),
           hatch(8, 8, 90, 100, 20.5, vertical=True, color=C['cedar'], opacity=0.25, lw=1.2),
           circle(49, 54, 28, 'none', 15, extra=f'stroke="{C["ink"]}"'),
           circle(49, 54, 28, 'none', 9, extra=f'stroke="{C["verm"]}"'),
           rim([(9, 96), (9, 9), (86, 9)])]
    grad = ('<radialGradient id="litPaper" cx="0.5" cy="0.5" r="0.7">'
            '<stop offset="0" stop-color="#fff6d8"/><stop offset="0.7" stop-color="#ffe0a0"/>'
            '<stop offset="1" stop-color="#f0b050"/></radialGradient>')
    return ''.join(out), grad


# =============================================================================================
# Mixed picture boards: dice windows, bucket tiles, cup tiles, card frames, and the two resets.

PIPS = {1: [(0.5, 0.5)], 2: [(0.27, 0.27), (0.73, 0.73)], 3: [(0.25, 0.25), (0.5, 0.5), (0.75, 0.75)],
        4: [(0.27, 0.27), (0.73, 0.27), (0.27, 0.73), (0.73, 0.73)],
        5: [(0.25, 0.25), (0.75, 0.25), (0.5, 0.5), (0.25, 0.75), (0.75, 0.75)],
        6: [(0.28, 0.22), (0.72, 0.22), (0.28, 0.5), (0.72, 0.5), (0.28, 0.78), (0.72, 0.78)]}


def die_window(n):
    """A dice window of the cushion chest showing n pips (the doodle's dice eyes are drawn alike)."""
    fx, fy, fw, fh = 16, 16, 118, 114
    out = [rect(1, 1, 148, 144, '#3a2418', LW_DET, rx=4),
           rect(11, 12, 128, 122, '#1f1510', 0, rx=3),
           rect(fx, fy, fw, fh, 'url(#dieFace)', LW_OBJ, rx=16)]
    for u, v in PIPS[n]:
        x, y = fx + fw * u, fy + fh * v
        if n == 1:
            out.append(circle(x, y, 19, C['verm'], LW_DET))
        else:
            out.append(circle(x, y, 11, C['ink'], 0))
    out.append(rim([(fx + 5, fy + fh - 16), (fx + 5, fy + 12), (fx + 12, fy + 5), (fx + fw - 16, fy + 5)]))
    grad = ('<radialGradient id="dieFace" cx="0.4" cy="0.35" r="0.8">'
            '<stop offset="0" stop-color="#fbf6ea"/><stop offset="0.7" stop-color="#efe4cc"/>'
            '<stop offset="1" stop-color="#d6c6a2"/></radialGradient>')
    return ''.join(out), grad


for _n in range(1, 7):
    add(f'die-{_n}', 150, 146, f'A dice window of the cushion chest: {_n} pip{"s" if _n > 1 else ""}',
        lambda n=_n: die_window(n))


def hoop_heights(n):
    """Where the bands sit on a bucket of n hoops (one and two as on the real buckets)."""
    if n == 0:
        return []
    if n == 1:
        return [-42]
    if n == 2:
        return [-20, -66]
    return [-14 - k * (60 / (n - 1)) for k in range(n)]


def bucket_tile(hoops):
    """A wooden tile carved with a stave bucket bound by `hoops` bands (the buckets by the wall alike)."""
    s = 0.86
    o, d = LW_OBJ / s, LW_DET / s
    out = [rect(2, 2, 126, 126, 'url(#hinokiH)', LW_OBJ, rx=8),
           grain(6, 6, 118, 118, n=5, seed=60 + hoops, vertical=True, color=C['cedar_d'], opacity=0.3)]
    b = [path('M-50 -86 L-42 -4 Q0 6 42 -4 L50 -86 Z', 'url(#bucketWood)', o)]
    dd = ''
    for k in range(-3, 4):
        dd += f'M{f(k * 14.5)} {f(-84 + abs(k) * 0.6)} L{f(k * 12.2)} {f(-2 + abs(k) * 0.2)}'
    b.append(f'<path d="{dd}" fill="none" stroke="{C["cedar_d"]}" stroke-opacity="0.6" stroke-width="{f(d * 0.8)}"/>')
    for hy in hoop_heights(hoops):
        t = (hy + 86) / 86.0
        hw = 50 - 8 * t
        b.append(path(f'M{f(-hw - 1)} {f(hy - 5)} Q0 {f(hy + 3)} {f(hw + 1)} {f(hy - 5)} L{f(hw + 1)} {f(hy + 5)} '
                      f'Q0 {f(hy + 13)} {f(-hw - 1)} {f(hy + 5)} Z', C['lacq'], d))
        b.append(path(f'M{f(-hw + 4)} {f(hy - 2)} Q0 {f(hy + 5)} {f(hw - 4)} {f(hy - 2)}', lw=d * 0.7,
                      extra='stroke="#8a7a60" stroke-opacity="0.8"'))
    b.append(ellipse(0, -86, 50, 12, C['hinoki'], o))
    b.append(ellipse(0, -85, 43, 8.5, '#2a1e1a', d))
    out.append(shade('M20 112 Q65 122 110 112 Q65 104 20 112 Z', C['ink'], 0.35))
    out.append(P.place(None, 65, 112, s, *b))
    out.append(rim([(7, 118), (7, 7), (118, 7)]))
    return ''.join(out)


for _n in range(6):
    add(f'bucket-{_n}', 130, 130, f'A bucket tile of the shelf: a bucket bound by {_n} hoop{"" if _n == 1 else "s"}',
        lambda n=_n: bucket_tile(n))


CUP_R = {'small': 40, 'middle': 52, 'large': 64}
PETAL_SPOTS = {1: [(0, 0.05)], 2: [(-0.32, 0.05), (0.32, 0.02)], 3: [(-0.45, 0.12), (0, -0.15), (0.45, 0.12)],
               4: [(-0.45, 0.1), (-0.12, -0.16), (0.2, 0.16), (0.48, -0.05)],
               5: [(-0.5, 0.05), (-0.2, -0.18), (0.1, 0.18), (0.3, -0.15), (0.52, 0.1)]}


def cup_tile(size, petals):
    """A cup tile of the top tier: a sake cup in its round hollow, dry, or filled with petals afloat,
    drawn as the cups on the floating tray are."""
    r = CUP_R[size]
    ry = r * 0.5
    cx, cy = 75, 75 - r * 0.15
    out = [circle(75, 75, 73, '#3a1410', LW_DET), circle(75, 75, 64, '#2a0e0a', 0, extra='fill-opacity="0.8"'),
           ellipse(75, cy + ry * 1.2 + 6, r * 0.9, ry * 0.35, '#000000', 0, extra='fill-opacity="0.35"'),
           B.sake_cup(None, cx, cy, r, content='')]
    if petals:
        out.append(ellipse(cx, cy + ry * 0.08, r * 0.86, ry * 0.8, 'url(#sakeG)', LW_DET))
        out.append(path(f'M{f(cx - r * 0.6)} {f(cy - ry * 0.25)} q{f(r * 0.3)} {f(-ry * 0.25)} {f(r * 0.6)} {f(-ry * 0.2)}',
                        lw=2, extra='stroke="#ffffff" stroke-opacity="0.8"'))
        for k, (u, v) in enumerate(PETAL_SPOTS[petals]):
            out.append(B.petal(cx + u * r, cy + v * r, r * 0.2 + 6, rot=(k * 70 - 20), lw=1.8))
    out.append(rim_arc(75, 75, 69, 200, 255))
    return ''.join(out)


for _size in ('small', 'middle', 'large'):
    for _n in range(6):
        add(f'cup-{_size}-{_n}', 150, 150,
            f'The {_size} cup tile: ' + ('dry' if _n == 0 else f'{_n} petal{"s" if _n > 1 else ""} afloat'),
            lambda sz=_size, n=_n: cup_tile(sz, n))


def card_frame(face):
    """A card in its frame of the card lock: the same cards as the ones laid on the bench."""
    return B.card(None, 5, 4, 100, 150, face) + rim([(9, 146), (9, 8), (100, 8)])


for _face, _title in (('back', 'A card frame showing a card\'s back'), ('crane', 'A card frame showing the crane'),
                      ('pine', 'A card frame showing the pine'), ('moon', 'A card frame showing the moon')):
    add(f'card-{_face}', 110, 160, _title, lambda fc=_face: card_frame(fc))


@piece('ladle', 120, 80, 'A small wooden ladle that tips the cups out')
def ladle():
    out = [shade('M14 46 Q34 56 56 46 L112 40 L112 46 L56 54 Q34 60 14 52 Z', '#000000', 0.35),
           path('M50 30 L112 20 Q117 20 117 25 Q117 30 112 30 L52 38 Z', 'url(#hinokiH)', LW_OBJ),
           ellipse(31, 32, 24, 18, 'url(#hinokiH)', LW_OBJ),
           ellipse(31, 29, 18, 11, '#5a3a26', LW_DET),
           path('M20 25 Q28 21 38 22', lw=LW_DET, extra=f'stroke="{C["hinoki_l"]}"'),
           rim([(9, 34), (14, 20), (28, 14)]), rim([(56, 31), (110, 22)])]
    return g(None, *out, transform='translate(0 10)')


@piece('broom', 120, 80, 'A little hand broom that sweeps the cards back')
def broom():
    out = [shade('M10 48 L112 40 L112 48 L12 56 Z', '#000000', 0.35)]
    # The bristles, fanned to the left, bound with a cord to a bamboo handle.
    out.append(path('M46 18 L8 8 Q2 28 8 50 L46 40 Z', '#b8ad66', LW_OBJ))
    out.append(path('M44 22 L10 14 M44 26 L6 22 M44 30 L5 30 M44 34 L6 38 M44 37 L9 45', lw=1.5,
                    extra=f'stroke="{C["tatami_d"]}"'))
    out.append(rect(42, 17, 12, 25, C['verm'], LW_DET, rx=2))
    out.append(rect(52, 23, 62, 13, 'url(#bambooH)', LW_OBJ, rx=6))
    out.append(line(80, 22, 80, 37, 2, C['moss_d']))
    out.append(rim([(6, 44), (8, 12)]))
    out.append(rim([(56, 26), (110, 26)]))
    return g(None, *out, transform='translate(0 10)')


# =============================================================================================
# Button boards. The image shows the board at rest, or with one button sunk in for a moment.

def round_cap(cx, cy, r, face, pressed):
    """A round button in its lacquer bezel; pressed, the cap sinks: its side hides, the bezel's
    shadow falls on it and it loses its lit rim."""
    out = [circle(cx, cy, r + 12, '#140e0c', LW_OBJ), circle(cx, cy, r + 7, 'none', 3, extra=f'stroke="{C["brass"]}"')]
    if pressed:
        # Sunk: a smaller cap, lower in its bezel, shadowed from the bezel's upper edge.
        dy, r = 4, r - 4
        out.append(face(cx, cy + dy, r))
        out.append(path(f'M{f(cx - r)} {f(cy + dy)} A{f(r)} {f(r)} 0 0 1 {f(cx + r)} {f(cy + dy)} '
                        f'A{f(r)} {f(r * 0.72)} 0 0 0 {f(cx - r)} {f(cy + dy)} Z', '#000000', 0, extra='fill-opacity="0.45"'))
        out.append(circle(cx, cy + dy, r, C['ink'], 0, extra='fill-opacity="0.18"'))
    else:
        out.append(circle(cx, cy + 6, r, '#0e0a0a', LW_OBJ))
        out.append(face(cx, cy, r))
        out.append(rim_arc(cx, cy, r - 6, 190, 265))
    return ''.join(out)


def sun_face(cx, cy, r):
    out = [circle(cx, cy, r, 'url(#brass)', LW_OBJ)]
    for k in range(12):
        a = math.radians(k * 30 - 90)
        a0, a1 = a - math.radians(7), a + math.radians(7)
        out.append(poly([(cx + math.cos(a0) * r * 0.6, cy + math.sin(a0) * r * 0.6),
                         (cx + math.cos(a) * r * 0.9, cy + math.sin(a) * r * 0.9),
                         (cx + math.cos(a1) * r * 0.6, cy + math.sin(a1) * r * 0.6)], '#f6d585', LW_DET))
    out.append(circle(cx, cy, r * 0.46, '#f0c870', LW_DET))
    out.append(circle(cx - r * 0.14, cy - r * 0.14, r * 0.12, '#fff0c0', 0))
    return ''.join(out)


def crescent(cx, cy, rr, fill, lw=LW_DET):
    """A crescent opening to the right: a disc of radius rr with a disc bitten out of its right side."""
    d, r2 = rr * 0.5, rr * 0.85
    x = (d * d + rr * rr - r2 * r2) / (2 * d)
    y = math.sqrt(rr * rr - x * x)
    large = 1 if x > d else 0
    return path(f'M{f(cx + x)} {f(cy - y)} A{f(rr)} {f(rr)} 0 1 0 {f(cx + x)} {f(cy + y)} '
                f'A{f(r2)} {f(r2)} 0 {large} 1 {f(cx + x)} {f(cy - y)} Z', fill, lw)


def moon_face(cx, cy, r):
    return (circle(cx, cy, r, 'url(#silver)', LW_OBJ) + crescent(cx - r * 0.08, cy, r * 0.62, '#f6f7f4') +
            circle(cx + r * 0.45, cy - r * 0.45, 2.5, '#ffffff', 0) + circle(cx + r * 0.55, cy + r * 0.2, 2, '#ffffff', 0))


SILVER = ('<radialGradient id="silver" cx="0.38" cy="0.32" r="0.8">'
          '<stop offset="0" stop-color="#e4e8ea"/><stop offset="0.55" stop-color="#a9b0b4"/>'
          '<stop offset="1" stop-color="#5f676c"/></radialGradient>')


def sun_moon(pressed):
    return ''.join([round_cap(85, 108, 56, sun_face, pressed == 1),
                    round_cap(255, 108, 56, moon_face, pressed == 2)]), SILVER


for _k, _name, _title in ((0, 'rest', 'The sun and moon buttons of the tiered box, at rest'),
                          (1, 'sun', 'The sun and moon buttons: the sun pressed in'),
                          (2, 'moon', 'The sun and moon buttons: the moon pressed in')):
    add(f'sun-moon-{_name}', 340, 220, _title, lambda k=_k: sun_moon(k))


PANEL_SIGNS = ('pine', 'bamboo', 'plum')


def square_cap(cx, cy, kind, pressed):
    """A square wooden button carrying a sign of the scroll painted large."""
    w, h = 124, 146
    x, y = cx - w / 2, cy - h / 2
    out = [rect(x - 4, y - 4, w + 8, h + 12, '#5a3a26', LW_DET, rx=10)]
    dy = 6 if pressed else 0
    if not pressed:
        out.append(rect(x, y + 8, w, h, C['cedar_d'], LW_OBJ, rx=8))
    out.append(rect(x, y + dy, w, h, 'url(#hinokiH)', LW_OBJ, rx=8))
    out.append(rect(x + 10, y + 10 + dy, w - 20, h - 20, C['paper'], LW_DET, rx=4))
    out.append(VH.sign(kind, cx, cy + dy, 46))
    if pressed:
        out.append(shade_rect(x + 2, y + 2 + dy, w - 4, 16, '#000000', 0.4, rx=6))
        out.append(rect(x + 2, y + 2 + dy, w - 4, h - 4, C['ink'], 0, rx=6, extra='fill-opacity="0.2"'))
    else:
        out.append(rim([(x + 5, y + h - 10), (x + 5, y + 5), (x + w - 10, y + 5)]))
    return ''.join(out)


def scroll_panel(pressed):
    return ''.join(square_cap(85 + 170 * i, 104, kind, pressed == i + 1) for i, kind in enumerate(PANEL_SIGNS))


for _k, _name, _title in ((0, 'rest', 'The panel behind the scroll: pine, bamboo and plum buttons, at rest'),
                          (1, 'pine', 'The panel behind the scroll: the pine pressed in'),
                          (2, 'bamboo', 'The panel behind the scroll: the bamboo pressed in'),
                          (3, 'plum', 'The panel behind the scroll: the plum pressed in')):
    add(f'scroll-panel-{_name}', 510, 220, _title, lambda k=_k: scroll_panel(k))


# The cord's two ends, where the bells hang, in the image's own coordinates.
BELLS = [(80, 10, 36, 1), (320, 10, 72, 2)]      # small (button 1), big (button 2): x, y, radius, rings


def hanging_bell(x, y, r, rings, swing=0.0):
    """A glass bell hanging from (x, y): string, dome, painted rings, clapper; swing turns it aside."""
    top = y + 16
    cy = top + r * 0.8
    out = [line(x, y, x, top + 2, LW_DET), VH.glass_bell(x, cy, r, rings)]
    clap = cy + r * 0.8 + r * 0.35
    out.append(line(x, cy - r * 0.6, x, clap, 1.5))
    out.append(circle(x, cy + r * 0.72, max(4, r * 0.12), 'url(#glass)', LW_DET))
    out.append(rect(x - r * 0.14, clap, r * 0.28, r * 0.5, C['paper'], 1.5))
    if not swing:
        out.append(rim_arc(x, cy + r * 0.15, r * 0.82, 200, 250))
    body = ''.join(out)
    if not swing:
        return body
    out = [g(None, body, transform=f'rotate({f(swing)} {f(x)} {f(y)})')]
    # The swing told by shape: arcs trailing the bell and the ring of its sound at the mouth.
    side = 1 if swing > 0 else -1
    for k in range(3):
        rr = r * 1.05 + k * 9
        out.append(path(f'M{f(x + side * rr * 0.62)} {f(cy - rr * 0.2)} Q{f(x + side * rr * 0.9)} {f(cy + rr * 0.25)} '
                        f'{f(x + side * rr * 0.7)} {f(cy + rr * 0.72)}', lw=LW_DET, extra='stroke-opacity="0.6"'))
    reach = cy + r * 0.8 - y
    mx, my = x - reach * math.sin(math.radians(swing)), y + reach * math.cos(math.radians(swing))
    for dx in (-1, 1):
        out.append(path(f'M{f(mx + dx * r * 0.7)} {f(my + r * 0.1)} l{f(dx * 10)} {f(6)} M{f(mx + dx * r * 0.5)} {f(my + r * 0.35)} '
                        f'l{f(dx * 8)} {f(10)}', lw=LW_DET, extra=f'stroke="{C["verm_d"]}"'))
    return ''.join(out)


def bells(pressed):
    out = []
    for i, (x, y, r, rings) in enumerate(BELLS):
        out.append(hanging_bell(x, y, r, rings, swing=(16 if i == 0 else 12) if pressed == i + 1 else 0))
    return ''.join(out)


for _k, _name, _title in ((0, 'rest', 'The wind chime\'s two glass bells, still'),
                          (1, 'small', 'The wind chime: the small bell swinging'),
                          (2, 'big', 'The wind chime: the big bell swinging')):
    add(f'bells-{_name}', 400, 220, _title, lambda k=_k: bells(k))


# =============================================================================================
# The toy drawer: six candles in front of the paper lantern, and the picture blocks.

# 90 wide with the candle in the middle 60: its control, the picture's own box, takes a finger.
@piece('candle', 90, 130, 'A white candle painted with a plum blossom, unlit')
def candle():
    out = [path('M9 14 C10 60 16 100 17 128 L43 128 C44 100 50 60 51 14 Z', 'url(#candleWax)', LW_OBJ),
           ellipse(30, 14, 21, 4.5, '#fbf4e4', LW_DET),
           path('M30 13 Q29 7 32 3', lw=2.5, extra='stroke="#2a1e1a"')]
    for k in range(5):
        a = math.radians(-90 + k * 72)
        out.append(circle(30 + math.cos(a) * 5.5, 56 + math.sin(a) * 5.5, 4.6, C['verm'], 1.2))
    out.append(circle(30, 56, 2.2, C['amber'], 0))
    out.append(path('M22 68 Q18 80 24 92 M24 78 q-6 2 -8 -4', lw=1.6, extra=f'stroke="{C["moss_d"]}"'))
    out.append(path('M18 112 H42', lw=1.5, extra=f'stroke="{C["verm"]}" stroke-opacity="0.8"'))
    out.append(rim([(14, 104), (12, 20), (22, 12)]))
    grad = ('<linearGradient id="candleWax" x1="0" y1="0" x2="1" y2="0">'
            '<stop offset="0" stop-color="#fffaf0"/><stop offset="0.55" stop-color="#efe4cc"/>'
            '<stop offset="1" stop-color="#c4b28c"/></linearGradient>')
    return g(None, *out, transform='translate(15 0)'), grad


@piece('candle-flame', 100, 120, 'A candle flame and the halo it casts on the lantern paper')
def candle_flame():
    halo, grad = soft_glow('candleHalo', 50, 62, 48, 56, 0.8)
    return halo + flame_shape(50, 82, 38), grad


BLOCK_FIELD = (10, 8, 80, 30)


def picture_block(field_fill, scene, seed):
    """A wooden picture block of the drawer: a hinoki block framing a small painted field."""
    x, y, w, h = BLOCK_FIELD
    out = [rect(2, 2, 96, 42, 'url(#hinokiH)', LW_OBJ, rx=6),
           grain(5, 4, 90, 4, n=1, seed=seed, color=C['cedar_d'], opacity=0.4),
           rect(x, y, w, h, field_fill, LW_DET, rx=3),
           g(None, scene, extra='clip-path="url(#blockField)"'),
           rect(x, y, w, h, 'none', LW_DET, rx=3),
           rim([(5, 38), (5, 5), (92, 5)])]
    return ''.join(out), f'<clipPath id="blockField"><rect x="{x}" y="{y}" width="{w}" height="{h}" rx="3"/></clipPath>'


MOON_PHASES = (0.0, 0.14, 0.3, 0.5, 0.74, 1.0)


def moon_block(step):
    cx, cy, r = 50, 23, 11
    p = MOON_PHASES[step]
    out = [circle(20, 14, 1.2, '#f4e7c8', 0), circle(78, 30, 1.2, '#f4e7c8', 0), circle(84, 13, 0.9, '#f4e7c8', 0)]
    if step == 5:
        out.append(circle(cx, cy, r + 4, 'none', 1.5, extra='stroke="#f3e2b8" stroke-opacity="0.6"'))
    out.append(circle(cx, cy, r, '#3a4468', 1.5))
    if p >= 1.0:
        out.append(circle(cx, cy, r, '#f3e2b8', 1.5))
    elif p > 0:
        rx = r * abs(1 - 2 * p)
        sweep = 0 if p < 0.5 else 1
        out.append(path(f'M{cx} {cy - r} A{r} {r} 0 0 1 {cx} {cy + r} A{f(rx)} {r} 0 0 {sweep} {cx} {cy - r} Z', '#f3e2b8', 1.5))
    else:
        out.append(circle(cx, cy, r - 2.5, 'none', 1, extra='stroke="#8a93b4" stroke-dasharray="2 2.5"'))
    return picture_block(C['indigo_d'], ''.join(out), 11 + step)


def plum_block(step):
    cx, cy = 50, 22
    out = [path('M8 38 Q30 30 48 24 Q66 18 92 10', lw=3, extra=f'stroke="{B.N["bark"]}"'),
           path('M66 18 q6 -8 14 -8', lw=2, extra=f'stroke="{B.N["bark"]}"')]
    if step == 0:
        out.append(circle(cx, cy, 3.2, C['verm_d'], 1.2))
    elif step == 1:
        out.append(ellipse(cx, cy - 1, 4.6, 5.6, C['verm_d'], 1.4))
        out.append(path(f'M{cx - 4} {cy + 3} l-2 3 M{cx + 4} {cy + 3} l2 3', lw=1.4, extra=f'stroke="{C["moss_d"]}"'))
    elif step == 2:
        out.append(path(f'M{cx} {cy - 9} C{cx + 7} {cy - 4} {cx + 6} {cy + 5} {cx} {cy + 5} C{cx - 6} {cy + 5} {cx - 7} {cy - 4} '
                        f'{cx} {cy - 9} Z', C['verm'], 1.4))
        out.append(path(f'M{cx} {cy - 9} Q{cx + 2} {cy - 3} {cx} {cy + 2}', lw=1.2, extra='stroke="#f3bccb"'))
        out.append(path(f'M{cx - 5} {cy + 4} l-2 3 M{cx + 5} {cy + 4} l2 3', lw=1.4, extra=f'stroke="{C["moss_d"]}"'))
    else:
        petals = {3: (3, 5.0, 4.2), 4: (5, 5.6, 4.4), 5: (5, 7.2, 5.6)}[step]
        n, dist, pr = petals
        start = -90 if step != 3 else -150
        spread = 72 if step != 3 else 60
        for k in range(n):
            a = math.radians(start + k * spread)
            out.append(circle(cx + math.cos(a) * dist, cy + math.sin(a) * dist, pr, '#fbe3e6', 1.2))
        out.append(circle(cx, cy, 2.6 if step == 5 else 2, C['verm'], 0))
        if step == 5:
            for k in range(5):
                a = math.radians(-54 + k * 72)
                out.append(line(cx + math.cos(a) * 2.5, cy + math.sin(a) * 2.5, cx + math.cos(a) * 5, cy + math.sin(a) * 5,
                                1, C['verm_d']))
    return picture_block(C['paper'], ''.join(out), 21 + step)


CRANE_WINGS = ((190, None, 15), (198, 250, 16), (206, 268, 17), (214, 286, 18), (220, 300, 19), (226, 314, 20))


def crane_wing(x, y, ang, length, lw=1.2):
    a = math.radians(ang)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    tip = (x + ux * length, y + uy * length)
    p1 = (x + ux * length * 0.45 + nx * 4.5, y + uy * length * 0.45 + ny * 4.5)
    p2 = (x + ux * length * 0.5 - nx * 3, y + uy * length * 0.5 - ny * 3)
    k = (x + ux * length * 0.72, y + uy * length * 0.72)
    out = path(f'M{f(x)} {f(y)} Q{f(p1[0])} {f(p1[1])} {f(tip[0])} {f(tip[1])} Q{f(p2[0])} {f(p2[1])} {f(x)} {f(y)} Z',
               '#fbf6ea', lw)
    out += path(f'M{f(k[0] + nx * 2.4)} {f(k[1] + ny * 2.4)} L{f(tip[0])} {f(tip[1])} L{f(k[0] - nx * 1.6)} {f(k[1] - ny * 1.6)} Z',
                C['ink'], 0)
    return out


def crane_block(step):
    near, far, length = CRANE_WINGS[step]
    sx, sy = 46, 26
    out = [path('M10 37 Q50 34 90 37', lw=1.5, extra=f'stroke="{C["moss_d"]}"')]
    if far is not None:
        out.append(crane_wing(sx + 3, sy - 1, far, length * 0.85))
    out += [line(46, 31, 44, 37, 1.5), line(50, 31, 52, 37, 1.5),
            ellipse(47, 28, 10, 5, '#fbf6ea', 1.4),
            path('M30 30 L37 27 L38 31 Z', C['ink'], 1),
            path('M55 26 Q61 22 59 16 Q58 12 62 12', lw=2.2),
            path('M55 26 Q61 22 59 16 Q58 12 62 12', lw=1, extra='stroke="#fbf6ea"'),
            path('M62 11 L69 13 L62 14 Z', C['hinoki'], 0.8),
            circle(61.5, 11.4, 1.6, C['verm'], 0)]
    out.append(crane_wing(sx, sy, near, length))
    return picture_block('#e6ecf0', ''.join(out), 31 + step)


LANTERN_STEPS = (('#6f6558', 0), ('#6f6558', 1), ('#a08a60', 6), ('#d2a868', 9), ('#f2c878', 10), ('#ffe2a4', 11))


def lantern_block(step):
    cx, cy = 50, 23
    paper, fh = LANTERN_STEPS[step]
    out = []
    if step >= 4:
        out.append(circle(cx, cy, 17, 'url(#blockGlow)', 0))
    if step == 5:
        for k in range(8):
            a = math.radians(k * 45 + 22.5)
            out.append(line(cx + math.cos(a) * 15, cy + math.sin(a) * 14, cx + math.cos(a) * 21, cy + math.sin(a) * 19,
                            1.8, C['amber_l']))
    out.append(line(cx, 6, cx, 10, 1.5, C['paper_d']))
    out.append(ellipse(cx, cy, 11, 11.5, paper, 1.5))
    out.append(path(f'M{cx - 10} {cy - 4} Q{cx} {cy - 2} {cx + 10} {cy - 4} M{cx - 11} {cy + 1} Q{cx} {cy + 3} {cx + 11} {cy + 1} '
                    f'M{cx - 10} {cy + 6} Q{cx} {cy + 8} {cx + 10} {cy + 6}', lw=0.9, extra='stroke-opacity="0.5"'))
    if step == 1:
        out.append(circle(cx, cy + 4, 1.8, C['amber'], 0))
        out.append(path(f'M{cx - 3.5} {cy + 4} h7 M{cx} {cy + 0.5} v7', lw=0.9, extra=f'stroke="{C["amber_l"]}"'))
    elif fh:
        out.append(flame_shape(cx, cy + 6, fh, lw=1))
    out.append(rect(cx - 5.5, cy - 13.5, 11, 3.5, C['lacq'], 1))
    out.append(rect(cx - 5.5, cy + 10, 11, 3.5, C['lacq'], 1))
    body, clip = picture_block(C['indigo_d'], ''.join(out), 41 + step)
    grad = ('<radialGradient id="blockGlow" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0.4" stop-color="#ffd98a" stop-opacity="0.7"/>'
            '<stop offset="1" stop-color="#f0a53a" stop-opacity="0"/></radialGradient>')
    return body, clip + grad


SKIES = ('#1d2440', '#2f3a5e', '#56628a', '#a0665a', '#d9a267', '#f0c880')
SUN_Y = (None, 37, 33, 29, 24, 15)


def sunrise_block(step):
    cx = 50
    out = []
    if step <= 1:
        out += [circle(24, 13, 1.1, '#f4e7c8', 0), circle(72, 12, 1.1, '#f4e7c8', 0)]
    sy = SUN_Y[step]
    if sy is not None:
        if step == 5:
            for k in range(10):
                a = math.radians(k * 36)
                out.append(line(cx + math.cos(a) * 11.5, sy + math.sin(a) * 11.5, cx + math.cos(a) * 16, sy + math.sin(a) * 16,
                                1.6, C['verm']))
        out.append(circle(cx, sy, 9, C['verm'] if step >= 3 else '#e07a4c', 1.5))
    out.append(path('M8 40 V24 Q28 17 41 28 Q50 34 59 28 Q72 17 92 24 V40 Z', C['moss_d'], 1.5))
    out.append(path('M14 33 q6 -4 12 0 M66 33 q6 -4 12 0', lw=1, extra=f'stroke="{C["moss_l"]}" stroke-opacity="0.7"'))
    return picture_block(SKIES[step], ''.join(out), 51 + step)


for _stem, _fn, _what in (('moon', moon_block, ('a new moon', 'a thin crescent', 'a crescent', 'a half moon',
                                                   'a gibbous moon', 'the full moon')),
                          ('plum', plum_block, ('a tight plum bud', 'a swelling bud', 'a bud showing pink',
                                                'three petals opening', 'five petals opening', 'a plum blossom open')),
                          ('crane', crane_block, ('a crane with folded wings', 'a crane lifting a wing',
                                                  'a crane raising its wings', 'a crane opening its wings',
                                                  'a crane spreading its wings', 'a crane with wings spread wide')),
                          ('lantern', lantern_block, ('a dark lantern', 'a lantern with a spark', 'a lantern with a small flame',
                                                      'a lantern burning', 'a lantern glowing', 'a lantern fully lit')),
                          ('sunrise', sunrise_block, ('a hill at night', 'the sun\'s edge over the hill',
                                                      'the sun rising', 'half the sun risen', 'the sun nearly up',
                                                      'the sun risen over the hill'))):
    for _step in range(6):
        add(f'toy-{_stem}-{_step}', 100, 46, f'A picture block of the toy drawer: {_what[_step]} (step {_step + 1} of 6)',
            lambda fn=_fn, st=_step: fn(st))


# =============================================================================================

def render(name):
    w, h, title, fn = PIECES[name]
    res = fn()
    body, extra = res if isinstance(res, tuple) else (res, '')
    return K.document(w, h, body, title, extra_defs=extra, name=f'board-{name}')


def main(argv):
    args = argv[1:]
    png_dir = artlib.png_option(args)
    names = args or sorted(PIECES)
    written = []
    for name in names:
        if name not in PIECES:
            sys.exit(f'unknown piece {name}')
        written.append(artlib.write_svg(os.path.join(OUT, f'{name}.svg'), render(name)))
    print(f'{len(written)} piece(s) written to {os.path.relpath(OUT, ROOT)}')
    artlib.render_pngs(written, png_dir, zoom=2)


if __name__ == '__main__':
    main(sys.argv)
