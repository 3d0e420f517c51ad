#!/usr/bin/env python3
"""Draws the game's own screens and things: title, inventory and items, item close-ups, fades,
the sliding closet door, the book's pages, the menu, the ending and the game screen's frame.

    tools/art/ui.py                     # everything
    tools/art/ui.py items closeups      # only these folders (title ui items closeups fade
                                        #   transitions book menu ending)
    tools/art/ui.py --png DIR           # also render every picture written to DIR (needs rsvg-convert)

Pictures go to assets/pictures/<folder>/. The hint pages have their own script, hint_pages.py.
"""

import math
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import artlib
from artlib import C, f, rect, circle, ellipse, path, line, poly, grain, rim, glow
import parts as P
import ui_kit as K
import items as I

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
PICS = os.path.join(ROOT, 'assets', 'pictures')

PICTURES = {}   # relative path -> function returning the SVG text


def picture(rel):
    def deco(fn):
        PICTURES[rel] = fn
        return fn
    return deco


def doc(w, h, body, title, lt=None, defs=''):
    return K.document(w, h, body, title, lt, defs)


# =============================================================================================
# Inventory: the slot, the selection frame, the cover, item icons, pickups, close-ups.

SLOT = 140
ICON_SCALE = 0.6              # the 200-box item inside the slot's 112 recess
ICON_ZOOM = {1: 1.12, 3: 1.1, 10: 1.05, 11: 1.18, 17: 1.15, 22: 1.1, 23: 1.04, 24: 1.08, 12: 1.05, 13: 1.05, 14: 1.05}
ICON_PEN = I.Pen(5.4, 3.0)
PICKUP_PEN = I.Pen(5.5, 3.0)
CLOSE_PEN = I.Pen(2.0, 1.0, close=True)


def slot_base():
    out = [rect(4, 4, 132, 132, 'url(#uiCedar)', 3, rx=16),
           rect(14, 14, 112, 112, 'url(#uiSlot)', 2, rx=10)]
    # a faint weave on the recess floor and the lip's lit edge
    d = ''.join(f'M18 {y}H122' for y in range(26, 124, 9))
    out.append(f'<path d="{d}" stroke="#7a6048" stroke-opacity="0.22" stroke-width="1.2"/>')
    out.append(artlib.shade_rect(16, 16, 108, 10, C['ink'], 0.25, rx=6))
    out.append('<path d="M18 134 H122" stroke="#1a1210" stroke-opacity="0.5" stroke-width="2"/>')
    out.append('<path d="M20 7 H120" stroke="#e6c996" stroke-opacity="0.35" stroke-width="2" stroke-linecap="round"/>')
    return '\n'.join(out)


@picture('ui/slot-empty.svg')
def slot_empty():
    return doc(SLOT, SLOT, slot_base(), 'An empty inventory slot')


def icon(n, fn, title):
    z = ICON_ZOOM.get(n, 1.0)
    k = ICON_SCALE * z
    pen = I.Pen(ICON_PEN.o / z, ICON_PEN.d / z)
    body = slot_base() + (f'\n<g clip-path="url(#recess)"><g transform="translate({f(70 - 100 * k)} {f(71 - 100 * k)}) '
                          f'scale({f(k)})">{fn(pen)}</g></g>')
    return doc(SLOT, SLOT, body, f'Inventory slot holding the {title}',
               defs=I.CLIPS + '<clipPath id="recess"><rect x="15" y="15" width="110" height="110" rx="9"/></clipPath>')


for _n, (_title, _fn) in I.ITEMS.items():
    PICTURES[f'items/icon-{_n:02d}.svg'] = (lambda n=_n, fn=_fn, t=_title: icon(n, fn, t))
    PICTURES[f'items/pickup-{_n:02d}.svg'] = (
        lambda n=_n, fn=_fn, t=_title: doc(200, 200, fn(PICKUP_PEN), f'The {t}, lying where it can be picked up', defs=I.CLIPS))
PICTURES['items/icon-16-full.svg'] = lambda: icon(16, I.item16_full, 'wooden dipper, full of hot water')
PICTURES['items/icon-blank.svg'] = lambda: icon(0, I.item_blank, 'plain wooden tag')
PICTURES['items/pickup-blank.svg'] = lambda: doc(200, 200, I.item_blank(PICKUP_PEN), 'A plain wooden tag')


@picture('ui/slot-used.svg')
def slot_used():
    """Laid over a slot whose item has done its work: a dark veil, hatching and a ticked seal."""
    out = [f'<rect x="14" y="14" width="112" height="112" rx="10" fill="{C["ink"]}" fill-opacity="0.62"/>',
           '<clipPath id="usedClip"><rect x="14" y="14" width="112" height="112" rx="10"/></clipPath>']
    d = ''.join(f'M{x} 14 L{x - 112} 126' for x in range(14, 252, 14))
    out.append(f'<path d="{d}" clip-path="url(#usedClip)" stroke="#f4e7c8" stroke-opacity="0.12" stroke-width="3"/>')
    out.append(K.seal(104, 104, 21, 'tick', lw=2))
    return doc(SLOT, SLOT, '\n'.join(out), 'Cover of a used-up slot')


@picture('ui/slot-selected.svg')
def slot_selected():
    """The selection frame: lantern light around the slot and a small glass that invites a closer look."""
    out = [f'<rect x="6" y="6" width="128" height="128" rx="15" fill="none" stroke="{C["amber"]}" stroke-opacity="0.35" stroke-width="10"/>',
           f'<rect x="7" y="7" width="126" height="126" rx="14" fill="none" stroke="#ffd98a" stroke-width="5"/>',
           f'<rect x="3.5" y="3.5" width="133" height="133" rx="17" fill="none" stroke="{C["ink"]}" stroke-width="2"/>',
           f'<rect x="11" y="11" width="118" height="118" rx="11" fill="none" stroke="{C["ink"]}" stroke-width="1.5" stroke-opacity="0.7"/>']
    for cx, cy, sx, sy in ((8, 8, 1, 1), (132, 8, -1, 1), (8, 132, 1, -1), (132, 132, -1, -1)):
        out.append(f'<path d="M{cx} {cy + sy * 26} V{cy + sy * 6} Q{cx} {cy} {cx + sx * 6} {cy} H{cx + sx * 26}" fill="none" '
                   f'stroke="{C["ink"]}" stroke-width="8" stroke-linecap="round"/>')
        out.append(f'<path d="M{cx} {cy + sy * 26} V{cy + sy * 6} Q{cx} {cy} {cx + sx * 6} {cy} H{cx + sx * 26}" fill="none" '
                   f'stroke="url(#itBrass)" stroke-width="4.5" stroke-linecap="round"/>')
    out.append(circle(114, 26, 17, C['paper'], 2.5))
    out.append(K.icon_mark('lens', 114, 26, 11, C['ink']))
    return doc(SLOT, SLOT, '\n'.join(out), 'Selection frame: tap again to look at the item')


# The close-up panel, 330 x 290 scene units drawn at 660 x 580: the item's picture (400 x 400)
# is centred 40 px above the panel's middle and the back control (220 x 80) 240 px below it.

@picture('ui/closeup-panel.svg')
def closeup_panel():
    W, H = 660, 580
    out = [f'<rect x="6" y="12" width="{W - 8}" height="{H - 12}" rx="24" fill="#0e0a08" fill-opacity="0.55"/>',
           rect(4, 4, W - 8, H - 8, 'url(#uiLacquer)', 4, rx=22),
           rect(14, 14, W - 28, H - 28, 'none', 2, rx=16, extra=f'stroke="{C["brass"]}" stroke-opacity="0.8"'),
           rect(30, 30, W - 60, 450, 'url(#uiPaper)', 3, rx=10),
           rect(30, 30, W - 60, 450, 'url(#uiPaperEdge)', 0, rx=10),
           K.paper_fibres(36, 36, W - 72, 438, seed=7, n=50),
           ellipse(330, 250, 250, 220, 'url(#uiGlow)', 0)]
    # the silk cushion the item is shown on
    out.append(path('M150 420 Q150 384 200 378 L460 378 Q510 384 510 420 Q510 452 460 456 L200 456 Q150 452 150 420 Z',
                    C['indigo'], 3))
    out.append(path('M176 412 Q330 396 484 412', 'none', 2, extra=f'stroke="{C["indigo_l"]}"'))
    for x in (168, 492):
        out.append(circle(x, 386, 7, C['verm'], 2))
    # brass corner fittings and the lower band for the back control
    for cx, cy in ((22, 22), (W - 22, 22), (22, H - 22), (W - 22, H - 22)):
        out.append(circle(cx, cy, 6, 'url(#brass)', 1.5))
    out.append(f'<path d="M40 8 H{W - 40}" stroke="#e6c996" stroke-opacity="0.3" stroke-width="2"/>')
    return doc(W, H, '\n'.join(out), 'The panel an item is looked at on')


@picture('ui/closeup-back.svg')
def closeup_back():
    lt = K.Lettering()
    return doc(220, 80, K.plaque(4, 2, 212, 72, 'Back', lt, size=34, icon='back'), 'Back', lt)


def closeup(fn, title):
    body = f'<g transform="scale(2)">{fn(CLOSE_PEN)}</g>'
    return doc(400, 400, body, title, defs=I.CLIPS)


for _n, (_title, _fn) in I.ITEMS.items():
    PICTURES[f'closeups/item-{_n:02d}.svg'] = (lambda fn=_fn, t=_title: closeup(fn, f'The {t}, close up'))
PICTURES['closeups/item-16-full.svg'] = lambda: closeup(I.item16_full, 'The wooden dipper, full of steaming hot water')
PICTURES['closeups/item-blank.svg'] = lambda: closeup(I.item_blank, 'A plain wooden tag')


@picture('closeups/item-15-open.svg')
def letter_open():
    lt = K.Lettering()
    body = f'<g transform="scale(2)">{I.item15_open(CLOSE_PEN, lt)}</g>'
    return doc(400, 400, body, 'The letter unfolded: "Small marks hide on the stone of the front room and on the hanging '
               'scroll of the hall. Read them through the glass."', lt, defs=I.CLIPS)


@picture('closeups/none.svg')
def closeup_none():
    return doc(400, 400, '', 'Nothing')


# =============================================================================================
# The title screen, 720 x 1280: the house at dusk in snow, its name, the controls.

TW, TH = 720, 1280

SKY = '''<linearGradient id="tSky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#10142a"/><stop offset="0.3" stop-color="#222b4c"/>
      <stop offset="0.42" stop-color="#3d3f66"/><stop offset="0.5" stop-color="#6b4f6e"/>
      <stop offset="0.56" stop-color="#b06a5e"/><stop offset="0.6" stop-color="#e39a5c"/></linearGradient>
    <linearGradient id="tSnow" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#7d86aa"/><stop offset="0.3" stop-color="#4d5680"/>
      <stop offset="1" stop-color="#1b2038"/></linearGradient>
    <linearGradient id="tRoof" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#2c2f44"/><stop offset="1" stop-color="#1b1c2a"/></linearGradient>
    <linearGradient id="tWall" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#3b3344"/><stop offset="1" stop-color="#2a2433"/></linearGradient>
    <linearGradient id="tShoji" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#ffd98a"/><stop offset="1" stop-color="#f0a53a"/></linearGradient>
    <radialGradient id="tWarm" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#f0a53a" stop-opacity="0.55"/>
      <stop offset="1" stop-color="#f0a53a" stop-opacity="0"/></radialGradient>
    <radialGradient id="tMoon" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#fff6dc" stop-opacity="0.45"/>
      <stop offset="1" stop-color="#fff6dc" stop-opacity="0"/></radialGradient>
    <radialGradient id="tVignette" cx="0.5" cy="0.45" r="0.75">
      <stop offset="0.6" stop-color="#0b0a12" stop-opacity="0"/>
      <stop offset="1" stop-color="#0b0a12" stop-opacity="0.6"/></radialGradient>'''


def stars(rnd, n, y1):
    d = ''
    for _ in range(n):
        x, y = rnd.uniform(10, TW - 10), rnd.uniform(10, y1)
        r = rnd.uniform(0.8, 2.0)
        d += f'M{f(x - r)} {f(y)}a{f(r)} {f(r)} 0 1 0 {f(2 * r)} 0a{f(r)} {f(r)} 0 1 0 {f(-2 * r)} 0'
    return f'<path d="{d}" fill="#fff6dc" fill-opacity="0.8"/>'


def hills(rnd, base, amp, fill, step=(60, 120), x0=-20, x1=TW + 20, bottom=None):
    d = f'M{x0} {base}'
    x = x0
    while x < x1:
        x2 = x + rnd.uniform(*step)
        d += f' Q{f((x + x2) / 2)} {f(base - rnd.uniform(amp * 0.4, amp))} {f(x2)} {f(base - rnd.uniform(0, amp * 0.35))}'
        x = x2
    d += f' L{x1} {bottom or TH} L{x0} {bottom or TH} Z'
    return f'<path d="{d}" fill="{fill}"/>'


def snow_cap(d_top, lw=6):
    return f'<path d="{d_top}" fill="none" stroke="#dfe6f2" stroke-width="{f(float(lw))}" stroke-linecap="round" stroke-opacity="0.9"/>'


def shoji_window(x, y, w, h, cols=3, rows=3, lit=True):
    out = [rect(x, y, w, h, 'url(#tShoji)' if lit else '#4a4358', 3)]
    d = ''
    for i in range(1, cols):
        d += f'M{f(x + w * i / cols)} {f(y)}V{f(y + h)}'
    for j in range(1, rows):
        d += f'M{f(x)} {f(y + h * j / rows)}H{f(x + w)}'
    out.append(f'<path d="{d}" stroke="#5a3a26" stroke-width="2"/>')
    return ''.join(out)


def pine(x, y, s=1.0, fill='#161a26'):
    """A garden pine in silhouette: a leaning trunk and flat cloud pads of needles under snow."""
    out = [f'<path d="M{f(x)} {f(y)} q{f(-10 * s)} {f(-60 * s)} {f(16 * s)} {f(-110 * s)} q{f(20 * s)} {f(-40 * s)} {f(-6 * s)} {f(-90 * s)}" '
           f'fill="none" stroke="{fill}" stroke-width="{f(14 * s)}" stroke-linecap="round"/>']
    for dx, dy, rx, ry in ((-40, -100, 70, 20), (40, -150, 60, 18), (-20, -200, 55, 17), (14, -246, 40, 14)):
        out.append(f'<ellipse cx="{f(x + dx * s)}" cy="{f(y + dy * s)}" rx="{f(rx * s)}" ry="{f(ry * s)}" fill="{fill}"/>')
        out.append(f'<path d="M{f(x + (dx - rx * 0.8) * s)} {f(y + (dy - ry * 0.55) * s)} Q{f(x + dx * s)} {f(y + (dy - ry * 1.25) * s)} '
                   f'{f(x + (dx + rx * 0.8) * s)} {f(y + (dy - ry * 0.55) * s)}" fill="none" stroke="#dfe6f2" stroke-opacity="0.8" '
                   f'stroke-width="{f(5 * s)}" stroke-linecap="round"/>')
    return ''.join(out)


def bare_cherry(x, y, s=1.0, fill='#1a1a28', buds=True, seed=7, bloom=False):
    rnd = random.Random(seed)
    out, tips = [], []

    def branch(x0, y0, ang, ln, w, depth):
        x1 = x0 + math.cos(ang) * ln
        y1 = y0 + math.sin(ang) * ln
        out.append(f'<path d="M{f(x0)} {f(y0)} Q{f((x0 + x1) / 2 + rnd.uniform(-8, 8))} {f((y0 + y1) / 2)} {f(x1)} {f(y1)}" '
                   f'fill="none" stroke="{fill}" stroke-width="{f(w)}" stroke-linecap="round"/>')
        if depth > 0:
            for da in (-0.45, 0.4):
                branch(x1, y1, ang + da + rnd.uniform(-0.15, 0.15), ln * rnd.uniform(0.6, 0.75), w * 0.62, depth - 1)
        else:
            tips.append((x1, y1))
    branch(x, y, -math.pi / 2 - 0.12, 110 * s, 16 * s, 4)
    for x1, y1 in tips:
        if bloom:
            for _ in range(3):
                bx, by = x1 + rnd.uniform(-14, 14) * s, y1 + rnd.uniform(-12, 10) * s
                out.append(circle(bx, by, rnd.uniform(9, 15) * s, rnd.choice(['#f2b8c6', '#f7cfd8', '#e89aae']), 0))
        elif buds:
            out.append(circle(x1, y1, 2.2 * s, '#d9899a', 0))
    return ''.join(out)


def stone_lantern_silhouette(x, y, s=1.0, lit=True, fill='#22242f'):
    out = [rect(x - 12 * s, y - 70 * s, 24 * s, 70 * s, fill, 0),
           rect(x - 30 * s, y - 84 * s, 60 * s, 14 * s, fill, 0),
           rect(x - 24 * s, y - 124 * s, 48 * s, 40 * s, fill, 0),
           poly([(x - 44 * s, y - 124 * s), (x, y - 150 * s), (x + 44 * s, y - 124 * s)], fill, 0),
           circle(x, y - 156 * s, 7 * s, fill, 0)]
    if lit:
        out.append(ellipse(x, y - 104 * s, 60 * s, 50 * s, 'url(#tWarm)', 0))
        out.append(rect(x - 12 * s, y - 116 * s, 24 * s, 24 * s, 'url(#tShoji)', 0))
    out.append(snow_cap(f'M{f(x - 40 * s)} {f(y - 126 * s)} L{f(x)} {f(y - 148 * s)} L{f(x + 40 * s)} {f(y - 126 * s)}', 5 * s))
    return ''.join(out)


def house_at_dusk(cx, base, snow=True, door_open=False):
    """The house seen from its garden: a great tiled roof, warm paper windows, the door lit."""
    out = []
    cap = snow_cap if snow else (lambda d, lw=6: '')

    def X(v):
        return cx + v

    def Y(v):
        return base + v
    out.append(ellipse(X(0), Y(10), 320, 70, 'url(#tWarm)', 0))
    out.append(rect(X(-262), Y(-26), 524, 26, '#3a3a44', 3))
    out.append(rect(X(-262), Y(-48), 524, 22, '#4a3426', 3))
    out.append(rect(X(-240), Y(-196), 480, 150, 'url(#tWall)', 4))
    for i in range(7):
        xx = -240 + i * 80
        out.append(rect(X(xx) - 5, Y(-196), 10, 150, '#24180f', 2))
    for i in range(6):
        xx = -240 + i * 80 + 10
        if i in (2, 3):
            continue
        out.append(shoji_window(X(xx), Y(-180), 60, 120, 2, 4, lit=(i != 0)))
    out.append(rect(X(-70), Y(-182), 140, 136, '#24180f', 3))
    if door_open:
        out.append(rect(X(-60), Y(-172), 120, 124, '#ffe7a8', 2))
        out.append(shoji_window(X(-118), Y(-172), 60, 124, 2, 5))
        out.append(shoji_window(X(58), Y(-172), 60, 124, 2, 5))
    else:
        out.append(shoji_window(X(-62), Y(-172), 60, 124, 2, 5))
        out.append(shoji_window(X(2), Y(-172), 60, 124, 2, 5))
    out.append(ellipse(X(0), Y(-110), 160, 120, 'url(#tWarm)', 0))
    out.append(path(f'M{X(-300)} {Y(-194)} Q{X(-290)} {Y(-200)} {X(-270)} {Y(-206)} L{X(-232)} {Y(-240)} L{X(232)} {Y(-240)} '
                    f'L{X(270)} {Y(-206)} Q{X(290)} {Y(-200)} {X(300)} {Y(-194)} Z', 'url(#tRoof)', 4))
    d = ''.join(f'M{f(X(x))} {Y(-238)}L{f(X(x * 1.2))} {Y(-200)}' for x in range(-220, 230, 18))
    out.append(f'<path d="{d}" stroke="#3c4058" stroke-width="2"/>')
    out.append(cap(f'M{X(-296)} {Y(-198)} Q{X(-280)} {Y(-204)} {X(-262)} {Y(-208)} L{X(262)} {Y(-208)} Q{X(280)} {Y(-204)} {X(296)} {Y(-198)}', 7))
    out.append(cap(f'M{X(-228)} {Y(-242)} H{X(228)}', 5))
    out.append(path(f'M{X(-96)} {Y(-198)} Q{X(-60)} {Y(-200)} {X(-40)} {Y(-236)} Q{X(0)} {Y(-272)} {X(40)} {Y(-236)} '
                    f'Q{X(60)} {Y(-200)} {X(96)} {Y(-198)} Z', 'url(#tRoof)', 4))
    out.append(path(f'M{X(-72)} {Y(-206)} Q{X(-48)} {Y(-210)} {X(-34)} {Y(-234)} Q{X(0)} {Y(-262)} {X(34)} {Y(-234)} '
                    f'Q{X(48)} {Y(-210)} {X(72)} {Y(-206)}', 'none', 3, extra='stroke="#6b4a32"'))
    out.append(cap(f'M{X(-92)} {Y(-202)} Q{X(-58)} {Y(-204)} {X(-40)} {Y(-240)} Q{X(0)} {Y(-276)} {X(40)} {Y(-240)} '
                   f'Q{X(58)} {Y(-204)} {X(92)} {Y(-202)}', 6))
    out.append(rect(X(-160), Y(-330), 320, 96, 'url(#tWall)', 4))
    for i in range(5):
        out.append(rect(X(-160 + i * 80) - 4, Y(-330), 8, 96, '#24180f', 2))
    for i in range(4):
        out.append(shoji_window(X(-150 + i * 80), Y(-318), 60, 70, 3, 2, lit=(i in (1, 2))))
    out.append(path(f'M{X(-330)} {Y(-318)} Q{X(-318)} {Y(-326)} {X(-296)} {Y(-336)} L{X(-150)} {Y(-446)} L{X(150)} {Y(-446)} '
                    f'L{X(296)} {Y(-336)} Q{X(318)} {Y(-326)} {X(330)} {Y(-318)} Z', 'url(#tRoof)', 4))
    d = ''
    for k in range(-15, 16):
        d += f'M{f(X(k * 10))} {Y(-444)}L{f(X(k * 20.5))} {Y(-330)}'
    out.append(f'<path d="{d}" stroke="#3c4058" stroke-width="2"/>')
    out.append(poly([(X(-84), Y(-446)), (X(0), Y(-500)), (X(84), Y(-446))], '#4a3426', 4))
    out.append(poly([(X(-64), Y(-450)), (X(0), Y(-486)), (X(64), Y(-450))], '#3a281c', 2))
    out.append(circle(X(0), Y(-462), 10, C['brass'], 2))
    out.append(path(f'M{X(-100)} {Y(-440)} L{X(0)} {Y(-506)} L{X(100)} {Y(-440)}', 'none', 10, extra='stroke="#1b1c2a"'))
    out.append(rect(X(-156), Y(-452), 312, 12, '#1b1c2a', 3, rx=3))
    for sx in (-1, 1):
        out.append(path(f'M{X(sx * 150)} {Y(-452)} q{sx * 14} -4 {sx * 16} -20 q{sx * -4} 10 {sx * -16} 20 Z', '#1b1c2a', 3))
    out.append(cap(f'M{X(-324)} {Y(-322)} Q{X(-312)} {Y(-330)} {X(-292)} {Y(-340)} L{X(292)} {Y(-340)} Q{X(312)} {Y(-330)} {X(324)} {Y(-322)}', 8))
    out.append(cap(f'M{X(-150)} {Y(-455)} H{X(150)}', 6))
    out.append(cap(f'M{X(-96)} {Y(-444)} L{X(0)} {Y(-508)} L{X(96)} {Y(-444)}', 5))
    out.append(line(X(-92), Y(-196), X(-92), Y(-176), 2))
    out.append(ellipse(X(-92), Y(-150), 40, 40, 'url(#tWarm)', 0))
    out.append(ellipse(X(-92), Y(-156), 14, 20, 'url(#tShoji)', 2.5))
    out.append(rect(X(-100), Y(-178), 16, 5, C['lacq'], 1.5))
    out.append(rect(X(-100), Y(-137), 16, 5, C['lacq'], 1.5))
    return '\n'.join(out)


def stepping_stones(snow=True, stone='#3b3f52', under='#161a2a'):
    out = []
    pts = [(360, 790, 36, 9), (346, 830, 44, 11), (372, 878, 52, 13), (340, 936, 62, 16), (380, 1006, 74, 19),
           (334, 1090, 88, 22), (390, 1190, 104, 27)]
    for x, y, rx, ry in pts:
        out.append(ellipse(x, y + ry * 0.35, rx, ry, under, 0))
        out.append(ellipse(x, y, rx, ry, stone, 3))
        if snow:
            out.append(path(f'M{f(x - rx * 0.8)} {f(y - ry * 0.2)} Q{f(x)} {f(y - ry * 1.3)} {f(x + rx * 0.8)} {f(y - ry * 0.2)}',
                            'none', max(3, ry * 0.35), extra='stroke="#dfe6f2" stroke-opacity="0.85"'))
    return '\n'.join(out)


def snowflakes(rnd, n, y0, y1, rmin=1.2, rmax=3.2, op=0.75, color='#f4f6fb'):
    d = ''
    for _ in range(n):
        x, y = rnd.uniform(0, TW), rnd.uniform(y0, y1)
        r = rnd.uniform(rmin, rmax)
        d += f'M{f(x - r)} {f(y)}a{f(r)} {f(r)} 0 1 0 {f(2 * r)} 0a{f(r)} {f(r)} 0 1 0 {f(-2 * r)} 0'
    return f'<path d="{d}" fill="{color}" fill-opacity="{op}"/>'


def fence(x0, x1, y, h, snow=True):
    """A low bamboo fence in the foreground, dark against the snow."""
    out = [rect(x0, y, x1 - x0, h, '#14161f', 0)]
    d = ''.join(f'M{x} {y}V{y + h}' for x in range(int(x0) + 8, int(x1), 14))
    out.append(f'<path d="{d}" stroke="#2a2e40" stroke-width="3"/>')
    for yy in (y + h * 0.3, y + h * 0.7):
        out.append(rect(x0, yy - 5, x1 - x0, 10, '#2a2030', 2))
    if snow:
        out.append(snow_cap(f'M{x0} {y + 2} H{x1}', 6))
    return ''.join(out)


def title_name(lt):
    """The game's name: 屋敷 large, YASHIKI in spaced capitals under it."""
    out = [ellipse(360, 300, 300, 170, 'url(#tMoon)', 0),
           lt.text(360, 318, '屋敷', 176, 'serif-bold', C['ink'], anchor='middle', stroke=C['ink'], stroke_w=18),
           lt.text(360, 318, '屋敷', 176, 'serif-bold', C['paper'], anchor='middle'),
           K.seal(560, 300, 24, 'blossom')]
    y = 408
    out.append(lt.text(360, y, 'YASHIKI', 64, 'serif-bold', C['ink'], anchor='middle', spacing=22, stroke=C['ink'], stroke_w=10))
    out.append(lt.text(360, y, 'YASHIKI', 64, 'serif-bold', '#ffd98a', anchor='middle', spacing=22))
    w = K.Lettering.width('YASHIKI', 64, 'serif-bold', 22)
    for sx in (-1, 1):
        x0 = 360 + sx * (w / 2 + 18)
        out.append(line(x0, y - 22, x0 + sx * 46, y - 22, 3, '#ffd98a', extra='stroke-opacity="0.8"'))
        out.append(circle(x0 + sx * 56, y - 22, 4, '#ffd98a', 0))
    return '\n'.join(out)


@picture('title/title.svg')
def title_picture():
    rnd = random.Random(12)
    lt = K.Lettering()
    out = [rect(0, 0, TW, TH, 'url(#tSky)', 0), stars(rnd, 90, 520)]
    out.append(circle(120, 150, 90, 'url(#tMoon)', 0))
    out.append('<path d="M132 108 A44 44 0 1 0 150 190 A36 36 0 1 1 132 108 Z" fill="#fff3d2"/>')
    out.append(hills(rnd, 660, 80, '#4b4266', bottom=900))
    out.append(hills(rnd, 700, 60, '#34304f', step=(80, 140), bottom=900))
    out.append(path('M-10 720 Q200 700 360 716 Q540 730 730 706 L730 1290 L-10 1290 Z', 'url(#tSnow)', 0))
    out.append(bare_cherry(96, 760, 1.15))
    out.append(pine(630, 772, 1.2))
    out.append(stone_lantern_silhouette(150, 800, 0.9))
    out.append(house_at_dusk(360, 770))
    out.append(stepping_stones())
    out.append(fence(-10, 250, 1110, 70))
    out.append(fence(470, 730, 1120, 64))
    out.append(title_name(lt))
    out.append(snowflakes(rnd, 70, 0, TH, 1.0, 2.4, 0.55))
    out.append(snowflakes(rnd, 20, 0, TH, 2.6, 4.2, 0.7))
    out.append(rect(0, 0, TW, TH, 'url(#tVignette)', 0))
    return doc(TW, TH, '\n'.join(out), 'Yashiki: the old house at dusk, under snow', lt, defs=SKY)


@picture('title/new-game.svg')
def title_new_game():
    lt = K.Lettering()
    return doc(360, 100, K.plaque(6, 4, 348, 88, 'New game', lt, size=40), 'New game', lt)


@picture('title/continue.svg')
def title_continue():
    lt = K.Lettering()
    return doc(360, 100, K.plaque(6, 4, 348, 88, 'Continue', lt, size=40), 'Continue', lt)


@picture('title/continue-dim.svg')
def title_continue_dim():
    lt = K.Lettering()
    return doc(360, 100, K.plaque(6, 4, 348, 88, 'Continue', lt, size=40, dim=True), 'Continue (no saved game yet)', lt)


@picture('title/privacy.svg')
def title_privacy():
    lt = K.Lettering()
    label = 'Privacy policy'
    w = K.Lettering.width(label, 28, 'serif')
    out = [rect(2, 4, 316, 52, '#0e0a12', 0, rx=26, extra='fill-opacity="0.55"'),
           lt.text(160, 40, label, 28, 'serif', '#f4e7c8', anchor='middle'),
           line(160 - w / 2, 46, 160 + w / 2, 46, 2, '#f4e7c8', extra='stroke-opacity="0.7"')]
    return doc(320, 60, '\n'.join(out), label, lt)


@picture('title/bell.svg')
def title_bell():
    """The little bell that rings a tune: a brass bell on a vermilion cord, a tassel below."""
    out = [circle(60, 66, 54, 'url(#uiGlow)', 0),
           line(60, 0, 60, 30, 5, C['verm']),
           circle(60, 30, 6, C['verm'], 2),
           circle(60, 64, 30, 'url(#itBrass)', 4),
           path('M31 60 Q60 70 89 60', 'none', 3, extra=f'stroke="{C["cedar_d"]}"'),
           path('M36 52 Q60 60 84 52', 'none', 2, extra='stroke="#fff3c8" stroke-opacity="0.6"'),
           circle(60, 78, 6, C['ink'], 0),
           line(60, 78, 60, 90, 4),
           path('M40 44 A26 26 0 0 1 66 36', 'none', 3, extra='stroke="#fff3c8" stroke-opacity="0.85"'),
           path('M60 94 L54 116 M60 94 L60 118 M60 94 L66 116', 'none', 4, extra=f'stroke="{C["verm"]}"'),
           rect(54, 92, 12, 6, C['verm'], 1.5, rx=2)]
    return doc(120, 120, '\n'.join(out), 'A bell that plays a tune')


@picture('title/confirm-panel.svg')
def title_confirm_panel():
    return doc(600, 360, K.paper_panel(8, 8, 584, 340, rx=20, inner=20), 'The panel asking before a new game')


@picture('title/confirm-text.svg')
def title_confirm_text():
    lt = K.Lettering()
    out = [lt.text(260, 50, 'Start a new game?', 42, 'serif-bold', C['ink'], anchor='middle'),
           lt.text(260, 100, 'The saved progress will be lost.', 28, 'serif', C['verm_d'], anchor='middle')]
    return doc(520, 120, '\n'.join(out), 'Start a new game? The saved progress will be lost.', lt)


@picture('title/confirm-yes.svg')
def title_confirm_yes():
    lt = K.Lettering()
    return doc(220, 90, K.plaque(4, 3, 212, 80, 'Yes', lt, size=38), 'Yes', lt)


@picture('title/confirm-no.svg')
def title_confirm_no():
    lt = K.Lettering()
    return doc(220, 90, K.plaque(4, 3, 212, 80, 'No', lt, size=38), 'No', lt)


@picture('title/fade-in.svg')
def title_fade_in():
    return doc(TW, TH, rect(0, 0, TW, TH, '#0d0a10', 0), 'Night before the title appears')


@picture('title/fade-out.svg')
def title_fade_out():
    """The dark the title fades into while the house opens: a lantern's last glow and the seal."""
    out = [rect(0, 0, TW, TH, '#0d0a10', 0),
           ellipse(360, 640, 220, 220, 'url(#uiGlow)', 0, extra='opacity="0.35"'),
           K.seal(360, 640, 34, 'blossom')]
    return doc(TW, TH, '\n'.join(out), 'The house opens')



def main(argv):
    args = argv[1:]
    png_dir = None
    if '--png' in args:
        i = args.index('--png')
        png_dir = args[i + 1]
        del args[i:i + 2]
    groups = set(args)
    chosen = [r for r in PICTURES if not groups or r.split('/')[0] in groups]
    if not chosen:
        sys.exit('ui.py: nothing to draw for ' + ' '.join(sorted(groups)))
    written = []
    for rel in chosen:
        svg = PICTURES[rel]()
        full = os.path.join(PICS, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w', encoding='utf-8') as fh:
            fh.write(svg)
        written.append(rel)
    print(f'{len(written)} picture(s) written under {os.path.relpath(PICS, ROOT)}')
    if png_dir:
        for rel in written:
            out = os.path.join(png_dir, rel[:-4] + '.png')
            os.makedirs(os.path.dirname(out), exist_ok=True)
            subprocess.run(['rsvg-convert', os.path.join(PICS, rel), '-o', out], check=True)


if __name__ == '__main__':
    main(sys.argv)
