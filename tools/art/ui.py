#!/usr/bin/env python3
"""Draws the game's own screens and things: title, inventory and items, item close-ups, fades,
the sliding closet door, the book's pages, the menu, the ending and the game screen's frame.

    tools/art/ui.py                     # everything
    tools/art/ui.py items closeups      # only these folders (title ui items closeups fade
                                        #   transitions book menu ending feedback tabs)
    tools/art/ui.py --png DIR           # also render every picture written to DIR (needs rsvg-convert)

Pictures go to assets/pictures/<folder>/, or once per language to assets/lang/<code>/pictures/<folder>/
when they carry words (catalogue.py). The hint pages have their own script, hint_pages.py.
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import artlib
from artlib import C, f, rect, circle, ellipse, path, line, poly, grain, rim, glow
import parts as P
import ui_kit as K
import items as I
import catalogue as T
from catalogue import tr

ROOT = artlib.ROOT
PICS = artlib.PICS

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
    out.append(path('M170 404 Q170 380 210 376 L450 376 Q490 380 490 404 Q490 428 450 432 L210 432 Q170 428 170 404 Z',
                    'url(#cushion)', 3))
    out.append(path('M190 400 Q330 388 470 400', 'none', 2, extra=f'stroke="{C["indigo_l"]}"'))
    for x in (182, 478):
        out.append(path(f'M{x} 384 l-8 -8 M{x} 384 l8 -8', 'none', 3, extra=f'stroke="{C["verm"]}"'))
        out.append(circle(x, 384, 5, C['verm'], 2))
    # brass corner fittings and the lower band for the back control
    for cx, cy in ((22, 22), (W - 22, 22), (22, H - 22), (W - 22, H - 22)):
        out.append(circle(cx, cy, 6, 'url(#brass)', 1.5))
    out.append(f'<path d="M40 8 H{W - 40}" stroke="#e6c996" stroke-opacity="0.3" stroke-width="2"/>')
    return doc(W, H, '\n'.join(out), 'The panel an item is looked at on')


@picture('ui/closeup-back.svg')
def closeup_back():
    lt = K.Lettering()
    return doc(220, 80, K.plaque(4, 2, 212, 72, tr('button/back'), lt, size=34, icon='back'), tr('button/back'), lt)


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
    return doc(400, 400, body, f'The letter unfolded: "{tr("letter/text")}"', lt, defs=I.CLIPS)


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


def pine(x, y, s=1.0, fill='#151824', seed=3, snow=True):
    """A garden pine in silhouette: a leaning trunk and layered pads of needles, snow on their tops."""
    rnd = random.Random(seed)
    out = [f'<path d="M{f(x - 8 * s)} {f(y)} C{f(x - 20 * s)} {f(y - 70 * s)} {f(x + 34 * s)} {f(y - 120 * s)} {f(x + 6 * s)} {f(y - 200 * s)} '
           f'C{f(x - 6 * s)} {f(y - 236 * s)} {f(x + 10 * s)} {f(y - 260 * s)} {f(x + 4 * s)} {f(y - 280 * s)}" '
           f'fill="none" stroke="{fill}" stroke-width="{f(18 * s)}" stroke-linecap="round"/>']
    pads = ((-46, -96, 78), (44, -150, 70), (-30, -206, 60), (18, -256, 44))
    for dx, dy, w in pads:
        px, py = x + dx * s, y + dy * s
        d = ''
        for k in range(7):
            t = k / 6
            cx_ = px + (t - 0.5) * w * s * 1.6
            cy_ = py - math.sin(t * math.pi) * 10 * s + rnd.uniform(-3, 3) * s
            r = (14 + math.sin(t * math.pi) * 12) * s
            d += f'M{f(cx_ - r)} {f(cy_)}a{f(r)} {f(r * 0.75)} 0 1 0 {f(2 * r)} 0a{f(r)} {f(r * 0.75)} 0 1 0 {f(-2 * r)} 0'
        out.append(f'<path d="{d}" fill="{fill}"/>')
        if snow:
            out.append(f'<path d="M{f(px - w * s * 0.7)} {f(py - 10 * s)} Q{f(px)} {f(py - 32 * s)} {f(px + w * s * 0.7)} {f(py - 10 * s)}" '
                       f'fill="none" stroke="#c9d2e4" stroke-opacity="0.55" stroke-width="{f(4 * s)}" stroke-linecap="round"/>')
        else:
            out.append(f'<path d="M{f(px - w * s * 0.6)} {f(py - 12 * s)} Q{f(px)} {f(py - 30 * s)} {f(px + w * s * 0.6)} {f(py - 12 * s)}" '
                       f'fill="none" stroke="#4a5a30" stroke-opacity="0.8" stroke-width="{f(4 * s)}" stroke-linecap="round"/>')
    return ''.join(out)


def bare_cherry(x, y, s=1.0, fill='#1a1a28', buds=True, seed=7, bloom=False):
    rnd = random.Random(seed)
    out, tips = [], []

    def branch(x0, y0, ang, ln, w, depth):
        x1 = x0 + math.cos(ang) * ln
        y1 = y0 + math.sin(ang) * ln
        out.append(f'<path d="M{f(x0)} {f(y0)} Q{f((x0 + x1) / 2 + rnd.uniform(-8, 8))} {f((y0 + y1) / 2)} {f(x1)} {f(y1)}" '
                   f'fill="none" stroke="{fill}" stroke-width="{f(w)}" stroke-linecap="round"/>')
        if depth <= 1:
            tips.append((x1, y1))
        if depth > 0:
            for da in (-0.45, 0.4):
                branch(x1, y1, ang + da + rnd.uniform(-0.15, 0.15), ln * rnd.uniform(0.6, 0.75), w * 0.62, depth - 1)
    branch(x, y, -math.pi / 2 + 0.18, 110 * s, 16 * s, 4)
    for x1, y1 in tips:
        if bloom:
            for _ in range(5):
                bx, by = x1 + rnd.uniform(-20, 20) * s, y1 + rnd.uniform(-16, 12) * s
                out.append(circle(bx, by, rnd.uniform(9, 17) * s, rnd.choice(['#f2b8c6', '#f7cfd8', '#e89aae', '#fbe1e7']), 0,
                                  extra='fill-opacity="0.92"'))
        elif buds:
            out.append(circle(x1, y1, 2.2 * s, '#d9899a', 0))
    return ''.join(out)


def stone_lantern_silhouette(x, y, s=1.0, lit=True, fill='#22242f', snow=True):
    out = [rect(x - 12 * s, y - 70 * s, 24 * s, 70 * s, fill, 0),
           rect(x - 30 * s, y - 84 * s, 60 * s, 14 * s, fill, 0),
           rect(x - 24 * s, y - 124 * s, 48 * s, 40 * s, fill, 0),
           poly([(x - 44 * s, y - 124 * s), (x, y - 150 * s), (x + 44 * s, y - 124 * s)], fill, 0),
           circle(x, y - 156 * s, 7 * s, fill, 0)]
    if lit:
        out.append(ellipse(x, y - 104 * s, 60 * s, 50 * s, 'url(#tWarm)', 0))
        out.append(rect(x - 12 * s, y - 116 * s, 24 * s, 24 * s, 'url(#tShoji)', 0))
    if snow:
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


def stepping_stones(snow=True, stone='#2e3142', under='#151827'):
    out = []
    pts = [(352, 796, 34, 8), (374, 830, 40, 10), (340, 872, 48, 12), (382, 928, 58, 15), (330, 1000, 70, 18),
           (388, 1090, 84, 22), (340, 1200, 100, 26)]
    for x, y, rx, ry in pts:
        out.append(ellipse(x, y + ry * 0.3, rx, ry, under, 0))
        out.append(path(f'M{f(x - rx)} {f(y)} Q{f(x - rx)} {f(y - ry)} {f(x - rx * 0.2)} {f(y - ry)} Q{f(x + rx)} {f(y - ry * 1.1)} '
                        f'{f(x + rx)} {f(y)} Q{f(x + rx * 0.9)} {f(y + ry)} {f(x)} {f(y + ry)} Q{f(x - rx)} {f(y + ry * 0.9)} {f(x - rx)} {f(y)} Z',
                        stone, 3))
        if snow:
            out.append(path(f'M{f(x - rx * 0.7)} {f(y - ry * 0.35)} Q{f(x - rx * 0.1)} {f(y - ry * 1.05)} {f(x + rx * 0.55)} {f(y - ry * 0.5)}',
                            'none', max(2.5, ry * 0.28), extra='stroke="#c9d2e4" stroke-opacity="0.7"'))
    return '\n'.join(out)


def snow_drifts(rnd, y0, y1, n=14):
    """Soft ridges of snow on the garden floor, lighter on their tops."""
    out = []
    for _ in range(n):
        y = rnd.uniform(y0, y1)
        x = rnd.uniform(-40, TW)
        w = rnd.uniform(90, 220) * (0.5 + (y - y0) / (y1 - y0))
        out.append(f'<path d="M{f(x)} {f(y)} Q{f(x + w / 2)} {f(y - w * 0.12)} {f(x + w)} {f(y)}" fill="none" '
                   f'stroke="#9aa4c4" stroke-opacity="0.25" stroke-width="3" stroke-linecap="round"/>')
    return ''.join(out)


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


def title_name(lt, y0=250):
    """The game's name: 屋敷 large, YASHIKI in spaced capitals under it."""
    out = [ellipse(360, y0 - 40, 300, 160, 'url(#tMoon)', 0),
           lt.text(360, y0, tr('title/name'), 172, 'serif-bold', C['ink'], anchor='middle', stroke=C['ink'], stroke_w=18),
           lt.text(360, y0, tr('title/name'), 172, 'serif-bold', C['paper'], anchor='middle'),
           K.seal(556, y0 - 18, 23, 'blossom')]
    y = y0 + 88
    reading = tr('title/reading')
    out.append(lt.text(360, y, reading, 60, 'serif-bold', C['ink'], anchor='middle', spacing=22, stroke=C['ink'], stroke_w=10))
    out.append(lt.text(360, y, reading, 60, 'serif-bold', '#ffd98a', anchor='middle', spacing=22))
    w = K.Lettering.width(reading, 60, 'serif-bold', 22)
    for sx in (-1, 1):
        x0 = 360 + sx * (w / 2 + 18)
        out.append(line(x0, y - 21, x0 + sx * 46, y - 21, 3, '#ffd98a', extra='stroke-opacity="0.8"'))
        out.append(circle(x0 + sx * 56, y - 21, 4, '#ffd98a', 0))
    return '\n'.join(out)


def garden_scene(rnd, spring=False):
    """The house at dusk seen from the garden, the ground and the trees, without the name."""
    out = [rect(0, 0, TW, TH, 'url(#tSky)', 0)]
    if spring:
        out.append(circle(560, 640, 150, 'url(#tMoon)', 0))
        out.append(circle(560, 652, 50, '#fff0c8', 0))
    else:
        out.append(stars(rnd, 90, 520))
        out.append(circle(112, 132, 86, 'url(#tMoon)', 0))
        out.append('<path d="M124 92 A42 42 0 1 0 142 170 A34 34 0 1 1 124 92 Z" fill="#fff3d2"/>')
    out.append(hills(rnd, 650, 80, '#8a6f8e' if spring else '#4b4266', bottom=900))
    out.append(hills(rnd, 700, 56, '#5e5378' if spring else '#34304f', step=(80, 140), bottom=900))
    out.append(path('M-10 730 Q200 712 360 724 Q540 736 730 716 L730 1290 L-10 1290 Z', 'url(#tSnow)', 0))
    out.append(snow_drifts(rnd, 760, 1240))
    out.append(bare_cherry(86, 780, 1.1, bloom=spring))
    out.append(f'<g transform="translate(360 782) scale(0.76)">{house_at_dusk(0, 0, snow=not spring, door_open=spring)}</g>')
    out.append(pine(646, 800, 1.05, snow=not spring))
    out.append(stone_lantern_silhouette(172, 812, 0.8, snow=not spring))
    out.append(stepping_stones(snow=not spring))
    out.append(fence(-10, 230, 1116, 66, snow=not spring))
    out.append(fence(490, 730, 1124, 60, snow=not spring))
    return out


@picture('title/title.svg')
def title_picture():
    rnd = random.Random(12)
    lt = K.Lettering()
    out = garden_scene(rnd)
    out.append(title_name(lt))
    out.append(snowflakes(rnd, 70, 0, TH, 1.0, 2.4, 0.55))
    out.append(snowflakes(rnd, 20, 0, TH, 2.6, 4.2, 0.7))
    out.append(rect(0, 0, TW, TH, 'url(#tVignette)', 0))
    return doc(TW, TH, '\n'.join(out), 'Yashiki: the old house at dusk, under snow', lt, defs=SKY)


@picture('title/new-game.svg')
def title_new_game():
    lt = K.Lettering()
    return doc(360, 100, K.plaque(6, 4, 348, 88, tr('title/new-game'), lt, size=40), tr('title/new-game'), lt)


@picture('title/continue.svg')
def title_continue():
    lt = K.Lettering()
    return doc(360, 100, K.plaque(6, 4, 348, 88, tr('title/continue'), lt, size=40), tr('title/continue'), lt)


@picture('title/continue-dim.svg')
def title_continue_dim():
    lt = K.Lettering()
    return doc(360, 100, K.plaque(6, 4, 348, 88, tr('title/continue'), lt, size=40, dim=True), 'Continue (no saved game yet)', lt)


@picture('title/privacy.svg')
def title_privacy():
    lt = K.Lettering()
    label = tr('title/privacy')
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
    out = [lt.text(260, 50, tr('confirm/question'), 42, 'serif-bold', C['ink'], anchor='middle'),
           lt.text(260, 100, tr('confirm/warning'), 28, 'serif', C['verm_d'], anchor='middle')]
    return doc(520, 120, '\n'.join(out), tr('confirm/question') + ' ' + tr('confirm/warning'), lt)


@picture('title/confirm-yes.svg')
def title_confirm_yes():
    lt = K.Lettering()
    return doc(220, 90, K.plaque(4, 3, 212, 80, tr('confirm/yes'), lt, size=38), tr('confirm/yes'), lt)


@picture('title/confirm-no.svg')
def title_confirm_no():
    lt = K.Lettering()
    return doc(220, 90, K.plaque(4, 3, 212, 80, tr('confirm/no'), lt, size=38), tr('confirm/no'), lt)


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


# =============================================================================================
# The game screen's frame and its controls.

@picture('ui/game-frame.svg')
def game_frame():
    """Behind everything of the game screen: the advert lintel, the view's frame, the controls beam,
    the inventory tray and the floor of the bottom row (the layout of the game scene)."""
    rnd = random.Random(5)
    out = [rect(0, 0, 720, 1280, '#1c1712', 0),
           grain(0, 0, 720, 1280, n=30, seed=3, vertical=True, color='#3a2a1e', opacity=0.5, lw=2)]
    # the lintel of the advert strip: a dark beam with a wave pattern
    out.append(rect(-4, -4, 728, 102, 'url(#uiLacquer)', 3))
    d = ''
    for row, y in enumerate(range(30, 100, 18)):
        off = (row % 2) * 18
        for x in range(-18 + off, 740, 36):
            d += f'M{x - 18} {y}A18 18 0 0 1 {x + 18} {y}M{x - 10} {y}A10 10 0 0 1 {x + 10} {y}'
    out.append(f'<path d="{d}" fill="none" stroke="{C["brass"]}" stroke-opacity="0.16" stroke-width="2"/>')
    # the view's frame (the view picture covers 10..710 x 100..700)
    out.append(rect(1, 91, 718, 618, 'url(#uiCedar)', 3, rx=6))
    out.append(rect(8, 98, 704, 604, '#0e0a08', 2))
    for cx, cy in ((6, 96), (714, 96), (6, 704), (714, 704)):
        out.append(rect(cx - 6, cy - 6, 12, 12, 'url(#brass)', 1.5, rx=2))
    # the controls beam
    out.append(rect(-4, 712, 728, 92, 'url(#cedarH)', 3))
    out.append(grain(0, 716, 720, 84, n=5, seed=8, color=C['ink'], opacity=0.35))
    out.append('<path d="M0 715 H720" stroke="#e6c996" stroke-opacity="0.3" stroke-width="2"/>')
    out.append(artlib.shade_rect(0, 796, 720, 10, C['ink'], 0.5))
    # the inventory tray
    out.append(rect(10, 812, 700, 288, 'url(#uiLacquer)', 4, rx=18))
    out.append(rect(20, 820, 680, 272, 'none', 2, rx=12, extra=f'stroke="{C["brass"]}" stroke-opacity="0.55"'))
    out.append(line(34, 955, 686, 955, 2, C['brass'], extra='stroke-opacity="0.25"'))
    for cx, cy in ((24, 826), (696, 826), (24, 1086), (696, 1086)):
        out.append(circle(cx, cy, 5, 'url(#brass)', 1.5))
    # the floor of the bottom row: a tatami edge and boards
    out.append(rect(-4, 1108, 728, 176, 'url(#floorWood)', 3))
    out.append(grain(0, 1112, 720, 168, n=6, seed=11, color=C['ink'], opacity=0.3))
    out.append(rect(-4, 1108, 728, 18, C['cedar_d'], 3))
    d = ''.join(f'M{x} 1112 l8 10' for x in range(0, 720, 14))
    out.append(f'<path d="{d}" stroke="{C["brass"]}" stroke-opacity="0.3" stroke-width="2"/>')
    out.append(rect(0, 0, 720, 1280, 'url(#vignetteTall)', 0))
    defs = ('<radialGradient id="vignetteTall" cx="0.5" cy="0.5" r="0.75"><stop offset="0.7" stop-color="#0b0806" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#0b0806" stop-opacity="0.45"/></radialGradient>')
    return doc(720, 1280, '\n'.join(out), 'The frame of the game screen', defs=defs)


def button(w, h, words, title, icon='', size=None, dim=False):
    """A plaque lettered with the catalogue's entry `words` (none for an icon alone)."""
    lt = K.Lettering()
    label = tr(words) if words else ''
    return doc(w, h, K.plaque(4, 3, w - 8, h - 10, label, lt, size=size, icon=icon, dim=dim), title, lt)


PICTURES['ui/turn-left.svg'] = lambda: button(160, 90, '', 'Turn left', icon='left')
PICTURES['ui/turn-right.svg'] = lambda: button(160, 90, '', 'Turn right', icon='right')
PICTURES['ui/back.svg'] = lambda: button(220, 90, 'button/back', 'Back', icon='back', size=34)


# =============================================================================================
# The menu, the music switch, the hint question and the hint viewer's controls.

PICTURES['menu/menu-button.svg'] = lambda: button(200, 90, 'menu/button', 'Menu', icon='menu', size=34)
PICTURES['menu/hints.svg'] = lambda: button(320, 100, 'menu/hints', 'Hints', icon='scroll', size=38)
PICTURES['menu/reveal.svg'] = lambda: button(320, 100, 'menu/reveal', 'Show what can be tapped', icon='tap', size=28)
PICTURES['menu/close.svg'] = lambda: button(240, 90, 'menu/close', 'Close the menu', icon='close', size=34)
PICTURES['menu/quit.svg'] = lambda: button(240, 90, 'menu/quit', 'Quit the game', icon='exit', size=34)
PICTURES['menu/hint-watch.svg'] = lambda: button(200, 90, 'hints/watch', 'Watch the hints', size=34)
PICTURES['menu/hint-not-now.svg'] = lambda: button(200, 90, 'hints/not-now', 'Not now', size=34)
PICTURES['menu/page-back.svg'] = lambda: button(140, 90, '', 'The page before', icon='left')
PICTURES['menu/page-forward.svg'] = lambda: button(140, 90, '', 'The next page', icon='right')
PICTURES['menu/hint-close.svg'] = lambda: button(180, 90, 'hints/close', 'Close the hints', size=34)


def music_switch(on):
    """The music switch: a plaque with a note and a round lamp, lit while the music plays, crossed when not."""
    lt = K.Lettering()
    w, h = 320, 100
    label = tr('menu/music-on' if on else 'menu/music-off')
    out = [K.plaque(4, 3, w - 8, h - 10, '', lt)]
    out.append(K.icon_mark('note', 52, 47, 22, C['ink']))
    if not on:
        out.append(line(32, 72, 72, 22, 4, C['verm']))
    out.append(lt.text(86, 59, label, 34, 'serif-bold', C['ink']))
    cx, cy = 272, 46
    if on:
        out.append(circle(cx, cy, 30, 'url(#uiGlow)', 0))
        out.append(circle(cx, cy, 17, '#ffd98a', 3))
        out.append(circle(cx - 4, cy - 4, 6, '#fff6dc', 0))
    else:
        out.append(circle(cx, cy, 17, '#5a4a3a', 3))
        out.append(line(cx - 9, cy - 9, cx + 9, cy + 9, 4))
        out.append(line(cx + 9, cy - 9, cx - 9, cy + 9, 4))
    return doc(w, h, '\n'.join(out), label, lt)


PICTURES['menu/music-on.svg'] = lambda: music_switch(True)
PICTURES['menu/music-off.svg'] = lambda: music_switch(False)


def mute_switch(muted):
    """The switch for all sound: a speaker and the round lamp of the music switch, crossed while muted."""
    lt = K.Lettering()
    w, h = 320, 70
    label = tr('menu/muted') if muted else tr('menu/sound-on')
    out = [K.plaque(4, 3, w - 8, h - 10, '', lt)]
    out.append(K.icon_mark('speaker', 50, 32, 17, C['ink']))
    if muted:
        out.append(line(28, 52, 72, 12, 4, C['verm']))
    out.append(lt.text(86, 43, label, 28, 'serif-bold', C['ink']))
    cx, cy = 274, 32
    if muted:
        out.append(circle(cx, cy, 13, '#5a4a3a', 3))
        out.append(line(cx - 7, cy - 7, cx + 7, cy + 7, 3))
        out.append(line(cx + 7, cy - 7, cx - 7, cy + 7, 3))
    else:
        out.append(circle(cx, cy, 24, 'url(#uiGlow)', 0))
        out.append(circle(cx, cy, 13, '#ffd98a', 3))
        out.append(circle(cx - 3, cy - 3, 5, '#fff6dc', 0))
    return doc(w, h, '\n'.join(out), 'All sound muted' if muted else 'Sound on', lt)


PICTURES['menu/sound-on.svg'] = lambda: mute_switch(False)
PICTURES['menu/sound-muted.svg'] = lambda: mute_switch(True)
PICTURES['menu/softer.svg'] = lambda: button(70, 64, '', 'Softer', icon='minus')
PICTURES['menu/louder.svg'] = lambda: button(70, 64, '', 'Louder', icon='plus')


def volume_bar(level):
    """A volume: ten lamps in a lacquer strip, lit from the left up to the level."""
    w, h = 220, 44
    out = [rect(2, 4, w - 4, h - 8, 'url(#uiLacquer)', 3, rx=10)]
    for n in range(10):
        cx = 22 + n * 19.6
        if n < level:
            out.append(circle(cx, h / 2, 7, '#ffd98a', 2))
        else:
            out.append(circle(cx, h / 2, 6, '#3a2c22', 2))
    return doc(w, h, '\n'.join(out), f'Volume {level} of 10')


for _level in range(11):
    PICTURES[f'menu/volume-{_level:02d}.svg'] = (lambda n: lambda: volume_bar(n))(_level)


@picture('menu/panel.svg')
def menu_panel():
    lt = K.Lettering()
    W, H = 620, 1000
    out = [K.paper_panel(6, 6, W - 12, H - 12, rx=24, inner=24, lacquer=True)]
    out.append(K.paper_fibres(40, 40, W - 80, H - 80, seed=17, n=60))
    out.append(K.seal(W / 2 - 80, 92, 24, 'blossom'))
    out.append(lt.text(W / 2 - 44, 108, tr('menu/heading'), 48, 'serif-bold', C['ink']))
    out.append(line(120, 140, W - 120, 140, 2, C['ink'], extra='stroke-opacity="0.35"'))
    # the volumes, whose controls sit on the right of their names, under a rule
    out.append(line(120, 572, W - 120, 572, 2, C['ink'], extra='stroke-opacity="0.25"'))
    out.append(lt.text(64, 619, tr('menu/music'), 28, 'serif-bold', C['ink']))
    out.append(lt.text(64, 694, tr('menu/sounds'), 28, 'serif-bold', C['ink']))
    # a line about saving, in the free space
    out.append(lt.text(W / 2, 843, tr('menu/saving'), 24, 'serif', C['cedar_d'],
                       anchor='middle'))
    return doc(W, H, '\n'.join(out), tr('menu/heading'), lt)


@picture('menu/hint-check.svg')
def hint_check():
    lt = K.Lettering()
    W, H = 560, 400
    out = [K.paper_panel(6, 6, W - 12, H - 12, rx=22, inner=22),
           K.seal(W / 2, 78, 26, 'blossom'),
           lt.text(W / 2, 160, tr('hints/ask'), 42, 'serif-bold', C['ink'], anchor='middle')]
    out += lines_at(lt, W / 2, 204, 34, tr('hints/ask-why'), 26, 'serif', C['cedar_d'])
    return doc(W, H, '\n'.join(out), tr('hints/ask') + ' ' + tr('hints/ask-why').replace('\n', ' '), lt)


def lines_at(lt, x, y, step, words, size, key, fill):
    """The catalogue's lines (split at its line breaks), centred on x, the first baseline at y."""
    return [lt.text(x, y + n * step, ln, size, key, fill, anchor='middle') for n, ln in enumerate(words.split('\n'))]


# =============================================================================================
# The ending: the dark, the clear screen, the congratulation, the end screen and its controls.

DAWN = '''<linearGradient id="tSky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#5d74a8"/><stop offset="0.22" stop-color="#9c9cc4"/>
      <stop offset="0.38" stop-color="#e6aeb4"/><stop offset="0.5" stop-color="#ffcf9e"/>
      <stop offset="0.58" stop-color="#fff0c8"/></linearGradient>
    <linearGradient id="tSnow" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#8c9a6a"/><stop offset="0.35" stop-color="#5e6a3e"/>
      <stop offset="1" stop-color="#232914"/></linearGradient>''' + SKY[SKY.index('<linearGradient id="tRoof"'):]


@picture('ending/clear.svg')
def clear_screen():
    """Out of the house: the garden at daybreak in spring, the door open behind you, petals falling."""
    rnd = random.Random(31)
    out = garden_scene(rnd, spring=True)
    petals = []
    for _ in range(60):
        x, y = rnd.uniform(0, TW), rnd.uniform(0, TH)
        r = rnd.uniform(4, 9)
        a = rnd.uniform(0, 180)
        petals.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(r)}" ry="{f(r * 0.55)}" fill="{rnd.choice(["#f7cfd8", "#f2b8c6", "#fde6ec"])}" '
                      f'transform="rotate({f(a)} {f(x)} {f(y)})" fill-opacity="0.9"/>')
    out += petals
    out.append(rect(0, 0, TW, TH, 'url(#tVignette)', 0))
    return doc(TW, TH, '\n'.join(out), 'Outside at last: the garden at daybreak, in blossom', defs=DAWN)


@picture('ending/congratulation.svg')
def congratulation():
    lt = K.Lettering()
    W, H = 600, 200
    out = [f'<rect x="10" y="18" width="{W - 16}" height="{H - 24}" rx="10" fill="#0e0a08" fill-opacity="0.35"/>',
           rect(6, 10, W - 12, H - 24, 'url(#uiPaper)', 3, rx=8),
           rect(6, 10, W - 12, 16, C['verm'], 3, rx=4),
           rect(6, H - 30, W - 12, 16, C['verm'], 3, rx=4),
           lt.text(W / 2, 104, tr('ending/escaped'), 58, 'serif-bold', C['ink'], anchor='middle'),
           lt.text(W / 2, 148, tr('ending/congratulations'), 30, 'serif', C['verm_d'], anchor='middle', spacing=4)]
    for x in (40, W - 40):
        out.append(K.seal(x, 98, 20, 'blossom'))
    return doc(W, H, '\n'.join(out), tr('ending/escaped') + ' ' + tr('ending/congratulations'), lt)


@picture('ending/end-panel.svg')
def end_panel():
    lt = K.Lettering()
    W, H = 600, 400
    out = [K.paper_panel(6, 6, W - 12, H - 12, rx=22, inner=22, lacquer=True),
           lt.text(W / 2, 156, tr('ending/thanks'), 38, 'serif-bold', C['ink'], anchor='middle')]
    out += lines_at(lt, W / 2, 200, 32, tr('ending/review'), 25, 'serif', C['cedar_d'])
    return doc(W, H, '\n'.join(out), tr('ending/thanks'), lt)


PICTURES['ending/store-page.svg'] = lambda: button(240, 100, 'ending/store-page', 'Open the store page', size=32)
PICTURES['ending/to-title.svg'] = lambda: button(240, 100, 'ending/to-title', 'Back to the title', icon='house', size=34)
PICTURES['ending/no-adverts.svg'] = lambda: button(420, 70, 'ending/no-adverts', 'No more adverts', size=28)


@picture('ending/fade-dark.svg')
def ending_fade():
    return doc(TW, TH, rect(0, 0, TW, TH, '#0d0a10', 0), 'Darkness between the house and the morning')


# =============================================================================================
# The fades: FADE to the dark of the house (ink closing in from the corners), FADE2 to blossom light.

def fade_dark(k):
    t = k / 13
    if k == 0:
        return doc(TW, TH, '', 'No fade')
    if k == 13:
        return doc(TW, TH, rect(0, 0, TW, TH, '#0d0a10', 0), 'The fade at its darkest')
    centre = t ** 1.6
    edge = min(1.0, t * 1.6)
    mid = min(1.0, (centre + edge) / 2 + 0.05)
    defs = (f'<radialGradient id="fd" cx="0.5" cy="0.5" r="0.62"><stop offset="0" stop-color="#0d0a10" stop-opacity="{f(centre)}"/>'
            f'<stop offset="0.6" stop-color="#0d0a10" stop-opacity="{f(mid)}"/>'
            f'<stop offset="1" stop-color="#0d0a10" stop-opacity="{f(edge)}"/></radialGradient>')
    return doc(TW, TH, rect(0, 0, TW, TH, 'url(#fd)', 0), f'Fade to dark, step {k} of 13', defs=defs)


def fade_bright(k):
    t = k / 13
    if k == 0:
        return doc(TW, TH, '', 'No fade')
    rnd = random.Random(40 + 0)
    centre = min(1.0, t * 1.4)
    edge = t ** 1.4
    defs = (f'<radialGradient id="fb" cx="0.5" cy="0.42" r="0.7"><stop offset="0" stop-color="#fff6f2" stop-opacity="{f(centre)}"/>'
            f'<stop offset="0.55" stop-color="#fbe3ea" stop-opacity="{f(min(1.0, (centre + edge) / 2))}"/>'
            f'<stop offset="1" stop-color="#f4cfdc" stop-opacity="{f(edge)}"/></radialGradient>')
    out = [rect(0, 0, TW, TH, 'url(#fb)', 0)]
    if k == 13:
        out = [rect(0, 0, TW, TH, '#fbe9ee', 0)]
    # petals: the same petals every step, more of them showing as the light grows
    for i in range(80):
        x, y = rnd.uniform(0, TW), rnd.uniform(0, TH)
        r = rnd.uniform(10, 22)
        a = rnd.uniform(0, 180)
        if i / 80 < t:
            out.append(f'<path d="M{f(x - r)} {f(y)} Q{f(x)} {f(y - r * 0.8)} {f(x + r)} {f(y)} Q{f(x)} {f(y + r * 0.8)} {f(x - r)} {f(y)} Z" '
                       f'fill="{rnd.choice(["#eea4b8", "#e28aa2", "#f4bccb"])}" fill-opacity="{f(0.4 + 0.5 * t)}" '
                       f'transform="rotate({f(a)} {f(x)} {f(y)})"/>')
        else:
            rnd.choice([0, 1, 2])
    return doc(TW, TH, '\n'.join(out), f'Fade to blossom light, step {k} of 13', defs=defs)


for _k in range(14):
    PICTURES[f'fade/fade_{_k:02d}.svg'] = (lambda k=_k: fade_dark(k))
    PICTURES[f'fade/fade2_{_k:02d}.svg'] = (lambda k=_k: fade_bright(k))


# =============================================================================================
# The closet of the entrance hall, sliding open in five steps (200 x 420).

CLOSET_OPEN = [0, 34, 70, 106, 140, 166]   # how far the door has slid to the right


def closet_frame(k, lt):
    W, H = 200, 420
    out = []
    # the inside: an upper and a lower shelf, the note pinned on the back wall, bedding below
    inner = [rect(10, 10, 180, 400, '#3a2a20', 0),
             rect(10, 10, 180, 400, 'url(#closetDark)', 0),
             rect(10, 210, 180, 14, 'url(#hinokiH)', 3),
             artlib.shade_rect(10, 224, 180, 10, C['ink'], 0.45)]
    # the note, pinned with a vermilion tack
    note = [rect(26, 40, 148, 148, C['paper'], 3, rx=2),
            K.paper_fibres(30, 44, 140, 140, seed=9, n=18, length=(3, 7), width=0.8),
            circle(100, 48, 6, C['verm'], 2)]
    words = tr('closet/note')
    size = 21
    lines = K.wrap(words, size, 136, 'serif-bold')
    while len(lines) > 4 and size > 16:
        size -= 1
        lines = K.wrap(words, size, 136, 'serif-bold')
    y = 114 - (len(lines) - 1) * size * 1.3 / 2 + size * 0.35
    for ln in lines:
        note.append(lt.text(100, y, ln, size, 'serif-bold', C['ink'], anchor='middle'))
        y += size * 1.3
    inner += note
    # bedding: folded futons in indigo and vermilion, a pillow
    for j, (fill, hgt) in enumerate(((C['indigo'], 48), ('#e8dcc0', 40), (C['verm_d'], 44), (C['indigo_l'], 40))):
        y0 = 404 - (j + 1) * 44
        inner.append(rect(18, y0, 164, hgt, fill, 3, rx=12))
        inner.append(line(30, y0 + hgt / 2, 170, y0 + hgt / 2, 1.5, C['ink'], extra='stroke-opacity="0.3"'))
    inner.append(ellipse(140, 236 + 0, 30, 0.1, 'none', 0))
    out.append('<g clip-path="url(#closetIn)">' + ''.join(inner) + '</g>')
    # the door, slid k steps to the right, clipped by the frame
    dx = CLOSET_OPEN[k]
    door = [rect(10 + dx, 10, 180, 400, '#d6c49c', 3),
            artlib.grain(14 + dx, 14, 172, 392, n=5, seed=2, vertical=True, color=C['cedar'], opacity=0.2)]
    for j in (1, 2, 3):
        yy = 10 + 400 * j / 4
        door.append(line(10 + dx, yy, 190 + dx, yy, 3, C['cedar']))
    door.append(rect(10 + dx, 10, 180, 400, 'none', 4, extra=f'stroke="{C["cedar_d"]}"'))
    door.append(ellipse(36 + dx, 210, 9, 15, C['lacq'], 2))
    door.append(ellipse(36 + dx, 210, 4, 8, C['brass'], 0))
    door.append(artlib.shade_rect(4 + dx, 10, 8, 400, C['ink'], 0.35) if dx else '')
    door.append(rim([(14 + dx, 404), (14 + dx, 14), (186 + dx, 14)]))
    out.append('<g clip-path="url(#closetIn)">' + ''.join(door) + '</g>')
    # the frame
    out.append(f'<path fill-rule="evenodd" d="M0 0 H{W} V{H} H0 Z M10 10 V410 H190 V10 Z" fill="{C["cedar_d"]}" '
               f'stroke="{C["ink"]}" stroke-width="3"/>')
    out.append(rim([(3, H - 6), (3, 3), (W - 6, 3)]))
    defs = ('<clipPath id="closetIn"><rect x="10" y="10" width="180" height="400"/></clipPath>'
            '<linearGradient id="closetDark" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1a1210" stop-opacity="0.6"/>'
            '<stop offset="0.5" stop-color="#1a1210" stop-opacity="0.1"/><stop offset="1" stop-color="#1a1210" stop-opacity="0.5"/></linearGradient>')
    return doc(W, H, '\n'.join(out), ['The closet, shut', 'The closet door begins to slide', 'The closet door sliding',
                                       'The closet door sliding', 'The closet nearly open',
                                       f'The closet open: bedding and a pinned note, "{words}"'][k],
               lt, defs=defs)


for _k in range(6):
    PICTURES[f'transitions/closet-{_k}.svg'] = (lambda k=_k: closet_frame(k, K.Lettering()))


# =============================================================================================
# The book on the reading desk: ten spreads, 420 x 320, laid over the book of the view "HINT".

def book_text(n):
    return tr(f'book/page-{n}')


def book_pages():
    """The two pages of the open spread, curved like the book of the view beneath."""
    left = 'M6 26 Q106 8 210 22 L210 316 Q106 300 6 314 Z'
    right = 'M210 22 Q314 8 414 26 L414 314 Q314 300 210 316 Z'
    out = [path(left, 'url(#bookL)', 3), path(right, 'url(#bookR)', 3)]
    for x0, sgn in ((6, 1), (414, -1)):
        for k in range(1, 4):
            out.append(f'<path d="M{x0 + sgn * k * 2} {26 + k * 2} V{314 - k * 2}" stroke="#c9b48a" stroke-width="1"/>')
    out.append(line(210, 22, 210, 316, 2, C['ink'], extra='stroke-opacity="0.6"'))
    return '\n'.join(out)


BOOK_DEFS = ('<linearGradient id="bookL" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#f4e7c8"/>'
             '<stop offset="0.85" stop-color="#efdfbb"/><stop offset="1" stop-color="#cdb68a"/></linearGradient>'
             '<linearGradient id="bookR" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#cdb68a"/>'
             '<stop offset="0.15" stop-color="#efdfbb"/><stop offset="1" stop-color="#f4e7c8"/></linearGradient>')


def page_text(lt, x0, x1, y0, y1, words, sizes=(22, 21, 20, 19, 18, 17)):
    for s in sizes:
        lines = K.wrap(words, s, x1 - x0, 'serif')
        if len(lines) * s * 1.32 <= y1 - y0:
            break
    lh = s * 1.32
    y = y0 + ((y1 - y0) - len(lines) * lh) / 2 + s
    out = []
    for ln in lines:
        out.append(lt.text(x0, y, ln, s, 'serif', C['ink']))
        y += lh
    return ''.join(out)


def sketch(d, lw=3, fill='none'):
    return (f'<path d="{d}" fill="{fill}" stroke="{C["ink"]}" stroke-width="{lw}" stroke-linecap="round" '
            f'stroke-linejoin="round" stroke-opacity="0.85"/>')


def book_drawing(n):
    """The left page's ink drawing for page n, centred on (108, 168)."""
    if n == 1:    # the lamp with its empty socket
        return (sketch('M108 70 V104') + sketch('M70 140 Q72 104 108 104 Q144 104 146 140 Z', fill='#e6d6b0') +
                sketch('M98 140 h20 v14 h-20 z', fill='#2a1e1a') + sketch('M80 200 l56 -30 M80 170 l56 30', 2.5) +
                f'<circle cx="108" cy="186" r="30" fill="none" stroke="{C["verm"]}" stroke-width="3" stroke-dasharray="6 6"/>')
    if n == 2:    # a sandal turned over, a lantern branded on its sole
        return (sketch('M78 80 Q108 66 138 80 L144 250 Q108 266 72 250 Z', 3, '#e6d6b0') +
                sketch('M96 140 h24 v40 h-24 z M92 140 h32 M92 180 h32') +
                sketch('M108 128 q-6 -8 0 -16 q6 8 0 16') + sketch('M84 224 h48', 2))
    if n == 3:    # the hanging scroll, its lower edge lifted
        return (sketch('M68 64 H148 M74 64 V232 H142 V64', 3, '#efe2c0') + sketch('M78 232 Q108 262 140 236', 3) +
                sketch('M88 96 q20 -20 40 0 M84 132 q24 -14 48 0', 2) + sketch('M100 250 q8 -8 16 0', 2))
    if n == 4:    # the sweets box with its two wafers, and the dish
        return (sketch('M52 92 H164 Q172 92 172 100 V156 Q172 164 164 164 H52 Q44 164 44 156 V100 Q44 92 52 92 Z', 3, '#4a3a34') +
                f'<circle cx="80" cy="128" r="20" fill="#e6c48c" stroke="{C["ink"]}" stroke-width="3"/>' +
                f'<circle cx="136" cy="128" r="20" fill="#e6c48c" stroke="{C["ink"]}" stroke-width="3"/>' +
                f'<circle cx="80" cy="128" r="12" fill="none" stroke="{C["cedar_d"]}" stroke-width="2"/>' +
                I.flower_mark(136, 128, 14, 2, C['cedar_d']) +
                sketch('M60 236 Q108 258 156 236 Q108 218 60 236 Z', 3, '#f4f0e6') +
                sketch('M108 176 V206 M98 196 l10 12 l10 -12', 2.5))
    if n == 5:    # the wind chime and its glass ball
        return (sketch('M108 60 V84') + sketch('M78 128 Q78 84 108 84 Q138 84 138 128 Z', 3, '#dbe8ec') +
                sketch('M108 128 V160') + sketch('M96 160 h24 v60 h-24 z') +
                f'<circle cx="160" cy="220" r="14" fill="#dbe8ec" stroke="{C["ink"]}" stroke-width="3"/>' +
                sketch('M146 206 Q128 170 120 140', 2) + sketch('M124 150 l-4 -12 l12 4', 2))
    if n == 6:    # the beam, a handle caught on it, a long stick
        return (sketch('M40 96 H176 M40 118 H176') + sketch('M96 118 q0 18 14 18 q14 0 14 -18', 3) +
                sketch('M60 250 L120 140', 5) + sketch('M80 70 l6 10 M104 64 v12 M128 70 l-6 10', 2))
    if n == 8:    # three orbs
        return (sketch('M74 120 a24 24 0 1 0 0.1 0', 3, '#c4cce0') + sketch('M142 120 a24 24 0 1 0 0.1 0', 3, '#e8b0a0') +
                sketch('M108 190 a24 24 0 1 0 0.1 0', 3, '#c6cf9a') +
                sketch('M58 140 q8 -6 16 0 q8 6 16 0', 2) + sketch('M142 152 q-10 -12 0 -26 q10 14 0 26', 2) +
                sketch(I.star_path(108, 214, 12), 2))
    if n == 9:    # the bath key and steam
        return (sketch('M60 170 a22 22 0 1 0 0.1 0', 3, '#e8c47a') + sketch('M52 190 q6 -6 12 0 q6 6 12 0', 2) +
                sketch('M82 186 H170 M158 186 v18 h12 v-10', 4) +
                sketch('M96 120 q-10 -14 0 -28 q10 -14 0 -28 M116 120 q-10 -14 0 -28 q10 -14 0 -28 M136 120 q-10 -14 0 -28 q10 -14 0 -28', 3))
    return ''


def book_spread(n):
    lt = K.Lettering()
    out = [book_pages()]
    if n == 0:
        # the endpaper: a faint hemp-leaf pattern; the title page with the hall drawn small
        d = ''
        for j in range(6):
            for i in range(4):
                cx, cy = 34 + i * 48, 52 + j * 46
                for a in range(6):
                    ang = math.radians(a * 60)
                    d += f'M{f(cx)} {f(cy)}l{f(math.cos(ang) * 20)} {f(math.sin(ang) * 20)}'
        out.append(f'<path d="{d}" clip-path="url(#leftPage)" stroke="{C["indigo"]}" stroke-opacity="0.22" stroke-width="1.5"/>')
        out += lines_at(lt, 312, 96, 38, tr('book/title'), 30, 'serif-bold', C['ink'])
        out.append(f'<g transform="translate(312 226) scale(0.5)">'
                   f'{sketch("M-120 -70 H120 V90 H-120 Z", 5)}{sketch("M-110 90 L-70 -70 M-96 40 H-78 M-88 0 H-74 M-82 -36 H-70", 4)}'
                   f'{sketch("M-40 -56 h36 v80 h-36 z M-22 -56 v80", 4)}{sketch("M30 -60 h70 v150 h-70 z M30 10 h70", 4)}'
                   f'{sketch("M-120 90 H120", 6)}</g>')
        out.append(K.seal(372, 284, 12, 'blossom'))
    elif n == 7:
        out.append(page_text(lt, 34, 192, 60, 170, tr('book/plate')))
        out.append(sketch('M60 230 q40 -30 90 -6', 2.5))
        out.append(sketch('M142 214 l8 10 l-12 4', 2.5))
        # the plate: six sockets in two rows of three, orbs drawn in top-left, bottom-left, bottom-right
        cx, cy = 312, 170
        out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="86" ry="96" fill="#e9dcc0" stroke="{C["ink"]}" stroke-width="3.5"/>')
        out.append(circle(cx, cy, 8, 'none', 2.5))
        for j, yy in enumerate((cy - 44, cy + 44)):
            for i, xx in enumerate((cx - 50, cx, cx + 50)):
                k = j * 3 + i
                out.append(f'<circle cx="{xx}" cy="{yy}" r="19" fill="none" stroke="{C["ink"]}" stroke-width="3"/>')
                if k in (0, 3, 5):
                    out.append(f'<circle cx="{xx}" cy="{yy}" r="13" fill="{C["ink"]}" fill-opacity="0.8"/>')
                    out.append(f'<circle cx="{xx - 4}" cy="{yy - 4}" r="3.5" fill="#f4e7c8"/>')
    else:
        out.append(book_drawing(n))
        out.append(page_text(lt, 232, 398, 44, 296, book_text(n)))
    if n:
        out.append(lt.text(26, 300, str(2 * n), 14, 'serif', C['cedar_d']))
        out.append(lt.text(394, 300, str(2 * n + 1), 14, 'serif', C['cedar_d'], anchor='end'))
    title = 'The book: ' + (f'its title page, "{tr("book/title")}"'.replace('\n', ' ') if n == 0 else
                            'a sketch of the iron plate, orbs in the top-left, bottom-left and bottom-right sockets'
                            if n == 7 else f'"{book_text(n)}"')
    defs = BOOK_DEFS + '<clipPath id="leftPage"><path d="M6 26 Q106 8 210 22 L210 316 Q106 300 6 314 Z"/></clipPath>'
    return doc(420, 320, '\n'.join(out), title, lt, defs=defs)


for _k in range(10):
    PICTURES[f'book/page-{_k:02d}.svg'] = (lambda k=_k: book_spread(k))


# =============================================================================================
# The lines a dead tap shows for a moment at the foot of the view: a slip of paper.

FEEDBACK = ('out-of-reach', 'fits-here', 'nailed', 'locked', 'done-here', 'stuck', 'empty', 'too-small',
            'pours-over', 'into-pool')   # each the catalogue's entry "feedback/<slug>" and the picture's name


def feedback_line(slug):
    lt = K.Lettering()
    text = tr(f'feedback/{slug}')
    W, H = 560, 84
    out = [K.paper_panel(4, 4, W - 8, H - 12, rx=14, inner=10),
           lt.text(W / 2, H / 2 + 8, text, 32, 'serif-bold', C['ink'], anchor='middle')]
    return doc(W, H, '\n'.join(out), text, lt)


for _slug in FEEDBACK:
    PICTURES[f'feedback/{_slug}.svg'] = (lambda slug=_slug: feedback_line(slug))


# The browser's screens for a game open in two tabs: only one tab saves, the other offers to take over.
TAB_CARD = (640, 500)
TAB_TEXTS = {
    'tabs/open-elsewhere.svg': ('Open in another tab',
                                'This game is already being played in another tab of this browser, '
                                'and only one tab can keep your progress. Play here to carry it on '
                                'in this tab instead.'),
    'tabs/moved-elsewhere.svg': ('Now playing in another tab',
                                 'The game was opened in another tab and carries on there, with '
                                 'your progress. This tab no longer saves. Play here to bring it back.'),
}


def tab_card(title, body):
    w, h = TAB_CARD
    lt = K.Lettering()
    out = [K.paper_panel(8, 8, w - 16, h - 16, rx=20, inner=20),
           lt.text(w / 2, 96, title, 36, 'serif-bold', C['ink'], anchor='middle'),
           K.seal(w / 2, 134, 13, 'blossom')]
    for k, row in enumerate(K.wrap(body, 27, w - 130)):
        out.append(lt.text(w / 2, 196 + k * 42, row, 27, 'serif', C['verm_d'], anchor='middle'))
    return doc(w, h, '\n'.join(out), title + '. ' + body, lt)


for _rel, (_title, _body) in TAB_TEXTS.items():
    PICTURES[_rel] = (lambda t=_title, b=_body: tab_card(t, b))


@picture('tabs/play-here.svg')
def tab_play_here():
    lt = K.Lettering()
    return doc(320, 100, K.plaque(4, 3, 312, 90, 'Play here', lt, size=40), 'Play here', lt)


def main(argv):
    args = argv[1:]
    png_dir = artlib.png_option(args)
    groups = set(args)
    chosen = [r for r in PICTURES if not groups or r.split('/')[0] in groups]
    if not chosen:
        sys.exit('ui.py: nothing to draw for ' + ' '.join(sorted(groups)))
    written = [w for rel in chosen for w in T.write_picture(os.path.join(PICS, rel), PICTURES[rel])]
    print(f'{len(written)} picture(s) written under {os.path.relpath(PICS, ROOT)} and assets/lang/*/pictures')
    artlib.render_pngs(written, png_dir, under=T.ASSETS)


if __name__ == '__main__':
    main(sys.argv)
