#!/usr/bin/env python3
"""Draws the lit paper lanterns, the opened sliding doors and the clues they carry.

    tools/art/lanterns.py             # rewrite every picture below
    tools/art/lanterns.py --png DIR   # also render each one to DIR (needs rsvg-convert)

objects/lantern-lit.svg          a lantern of "TYOTIN1" and "TYOTIN2" burning (the six Tyotin_N)
clues/lantern-sign-1 ... -6.svg  the ink sign painted on each lit lantern: moon over one dot, moon
                                 over two, sun over three, sun over four, moon over five, and the
                                 tiered box (lock 5's clue)
objects/door-slid.svg            the front door of "MAEUP" slid across the back one (Tobira_2)
objects/door-opening.svg         the doorway it leaves, the entrance hall beyond (Tobira_1)
clues/tea-house-poster.svg       the old poster pasted on the slid door: leaf, blossom, moon, leaf,
                                 blossom, numbered by one to five dots (lock 1's clue)

Fusuma open by sliding the front door over the back one, so the opened doors of "MAEUP" show the
right-hand door stacked over the left-hand one and the right half of the frame open.

Every picture's viewBox is its object's rectangle, read from the scene files: the doors and the
poster are drawn in their view's picture coordinates, the lantern and its signs in coordinates
centred on the lantern. A drawing that would spill out of its object stops the script, so the
scene and the pictures cannot drift apart unnoticed.
"""

import json
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import artlib
from artlib import C, LW_OBJ, LW_DET, f, rect, poly, path, line, circle, ellipse, g, rim, shade
import parts as P

ROOT = artlib.ROOT
PICS = artlib.PICS
SCENE = os.path.join(ROOT, 'assets', 'scenes', 'GameScene')

# The lanterns of "TYOTIN1"/"TYOTIN2" are one drawing hung three times, at this scale and cord
# (views_house.LANTERN_DEF); the lit one must lie exactly over it.
LANTERN_SCALE = 0.92
LANTERN_CORD = 20

# The closed doors of "MAEUP" (views_house.maeup): two fusuma in one frame, the right one in front.
DOOR_Y, DOOR_W, DOOR_H = 68, 231, 466
LEFT_DOOR_X = 120
FRAME_X1 = 580          # the right post's inner face
SLID_X = LEFT_DOOR_X + 6  # the front door stops a finger short of the post: the back door's edge shows

# Gradients of this file: lit paper and its halo, the poster's aged paper, the dim hall.
DEFS = {
    'lanternLit': '''<radialGradient id="lanternLit" cx="0.45" cy="0.55" r="0.62">
      <stop offset="0" stop-color="#fff8dc"/><stop offset="0.45" stop-color="#ffe09a"/>
      <stop offset="0.85" stop-color="#f5b24e"/><stop offset="1" stop-color="#e0902e"/></radialGradient>''',
    'candleCore': '''<radialGradient id="candleCore" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#fffdf0" stop-opacity="0.85"/>
      <stop offset="1" stop-color="#fff2c8" stop-opacity="0"/></radialGradient>''',
    'lanternHalo': '''<radialGradient id="lanternHalo" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#ffd98a" stop-opacity="0.85"/>
      <stop offset="0.5" stop-color="#f0a53a" stop-opacity="0.38"/>
      <stop offset="1" stop-color="#f0a53a" stop-opacity="0"/></radialGradient>''',
    'posterPaper': '''<linearGradient id="posterPaper" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#f4e7c8"/><stop offset="0.7" stop-color="#ead5a8"/>
      <stop offset="1" stop-color="#d9bf8c"/></linearGradient>''',
    'hallWall': '''<linearGradient id="hallWall" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#2c2220"/><stop offset="0.5" stop-color="#5e4a3a"/>
      <stop offset="1" stop-color="#6f5a46"/></linearGradient>''',
    'hallFloor': '''<linearGradient id="hallFloor" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#4a4844"/><stop offset="1" stop-color="#6c6a63"/></linearGradient>''',
    'spill': '''<radialGradient id="spill" cx="0.5" cy="1" r="0.9">
      <stop offset="0" stop-color="#ffd98a" stop-opacity="0.45"/>
      <stop offset="1" stop-color="#f0a53a" stop-opacity="0"/></radialGradient>''',
}

LIT_PAPER = '#fdebbd'   # the lit paper right round a painted mark


# ---------------------------------------------------------------------------------------------
# Where the objects lie: their rectangles, read from the scene.

def scene_objects():
    """Every object of the game scene's view and clue files, by name, with its parent's name."""
    found = {}

    def walk(objects, parent):
        for o in objects:
            found[o['name']] = (o, parent)
            walk(o.get('children', []), o['name'])

    with open(os.path.join(SCENE, 'views.json'), encoding='utf-8') as fh:
        walk(json.load(fh)['objects'], 'move')
    clues = os.path.join(SCENE, 'clues')
    for name in sorted(os.listdir(clues)):
        with open(os.path.join(clues, name), encoding='utf-8') as fh:
            part = json.load(fh)
        walk(part['objects'], part.get('parent'))
    return found


def view_rect(found, name):
    """(x, y, w, h) of an object in its view picture's coordinates (origin top-left, y down)."""
    obj, parent = found[name]
    x, y = obj.get('position', [0, 0])[:2]
    while not parent.startswith('View_'):
        obj_p, parent = found[parent]
        px, py = obj_p.get('position', [0, 0])[:2]
        x, y = x + px, y + py
    w, h = obj['size']
    return 350 + x - w / 2, 300 - y - h / 2, w, h


def local_rect(found, name, anchor):
    """(x, y, w, h) of an object in coordinates centred on the object named anchor."""
    x, y, w, h = view_rect(found, name)
    ax, ay, aw, ah = view_rect(found, anchor)
    return x - (ax + aw / 2), y - (ay + ah / 2), w, h


def inside(box, rect_, what):
    """Stop when the drawn box (x0, y0, x1, y1) spills out of the object's rectangle."""
    x, y, w, h = rect_
    x0, y0, x1, y1 = box
    if x0 < x - 0.5 or y0 < y - 0.5 or x1 > x + w + 0.5 or y1 > y + h + 0.5:
        sys.exit(f'{what}: the drawing ({f(x0)}, {f(y0)})-({f(x1)}, {f(y1)}) does not fit its object '
                 f'({f(x)}, {f(y)}) {f(w)} x {f(h)}; move or resize the object in the scene')


def document(rel, title, rect_, body):
    name = rel.rsplit('/', 1)[-1][:-4]
    x, y, w, h = rect_
    used = set(re.findall(r'url\(#([A-Za-z][\w-]*)\)', body))
    defs = [artlib.DEFS[k] for k in artlib.DEFS if k in used and k not in DEFS]
    defs += [DEFS[k] for k in DEFS if k in used]
    block = '\n    '.join(defs)
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
     width="{f(float(w))}" height="{f(float(h))}" viewBox="{f(float(x))} {f(float(y))} {f(float(w))} {f(float(h))}" id="overlay-{name}">
  <title>{title}</title>
  {artlib.STYLE}
  <defs>
    {block}
  </defs>
{body}
</svg>
'''


# ---------------------------------------------------------------------------------------------
# The lit lantern, in px around its centre.

def lantern_half_width(y):
    """Half the width of the lantern's paper at height y (px from its centre), from LANTERN_BODY."""
    s = LANTERN_SCALE
    ly = y / s
    if abs(ly) >= 64:
        return 26 * s
    # The body's sides are cubics (-26,-64) (-62,-52) (-62,52) (-26,64); find t for this height.
    lo, hi = 0.0, 1.0
    for _ in range(40):
        t = (lo + hi) / 2
        yt = -64 * (1 - t) ** 3 - 52 * 3 * (1 - t) ** 2 * t + 52 * 3 * (1 - t) * t ** 2 + 64 * t ** 3
        lo, hi = (t, hi) if yt < ly else (lo, t)
    t = lo
    xt = 26 * (1 - t) ** 3 + 62 * 3 * (1 - t) ** 2 * t + 62 * 3 * (1 - t) * t ** 2 + 26 * t ** 3
    return xt * s


def lantern_lit():
    """The view's own lantern drawing (parts.lantern) with its paper lit by a candle inside.

    The unlit drawing is reused as it is, so the two can never differ in shape: only the paper's
    fill changes, the candle's brightness goes between the paper and its ribs, and the tap rim goes,
    since nothing here is tapped."""
    s = LANTERN_SCALE
    d = P.dw(s)
    drawn = P.lantern(None, 0, 0, s, None, cord=LANTERN_CORD)
    paper = re.search(r'<path [^>]*fill="url\(#lanternPaper\)"[^>]*/>', drawn)
    if not paper:
        sys.exit('objects/lantern-lit.svg: parts.lantern no longer fills its paper with #lanternPaper')
    core = ellipse(0, 12, 40, 50, 'url(#candleCore)', 0)
    drawn = drawn[:paper.end()] + '\n' + core + drawn[paper.end():]
    drawn = drawn.replace('url(#lanternPaper)', 'url(#lanternLit)')
    drawn = re.sub(r'<polyline [^>]*class="rim"[^>]*/>', '', drawn)
    # Where paper meets the caps, the light catches their rims.
    glint = (line(-20, -62, 20, -62, d * 1.4, C['amber_l']) + line(-20, 62, 20, 62, d * 1.4, C['amber_l']))
    drawn = drawn[:drawn.rindex('</g>')] + glint + '\n</g>'
    halo = ellipse(0, 4, 100, 108, 'url(#lanternHalo)', 0)
    return g('lantern-lit', halo, drawn), (-100, -104, 100, 112)


def crescent(cx, cy, r):
    """A crescent moon, horns to the upper right: a disc with a smaller disc bitten out of it."""
    r2, ox, oy = r * 0.86, r * 0.42, -r * 0.3
    dist = math.hypot(ox, oy)
    # Where the two circles cross, on either side of the line between their centres.
    a = (r * r - r2 * r2 + dist * dist) / (2 * dist)
    hh = math.sqrt(r * r - a * a)
    ux, uy = ox / dist, oy / dist
    mx, my = cx + ux * a, cy + uy * a
    p1 = (mx - uy * hh, my + ux * hh)
    p2 = (mx + uy * hh, my - ux * hh)
    return (f'M{f(p1[0])} {f(p1[1])} A{f(r)} {f(r)} 0 1 1 {f(p2[0])} {f(p2[1])} '
            f'A{f(r2)} {f(r2)} 0 1 0 {f(p1[0])} {f(p1[1])} Z')


def sun(cx, cy, r):
    """A sun: a disc and eight rays."""
    rays = ''
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        rays += (f'M{f(cx + math.cos(a) * r * 1.4)} {f(cy + math.sin(a) * r * 1.4)}'
                 f'L{f(cx + math.cos(a) * r * 1.95)} {f(cy + math.sin(a) * r * 1.95)}')
    return rays


def painted(marks_fill, marks_line, lw):
    """Ink marks on lit paper, each set off from the ribs by a band of plain paper."""
    out = []
    for d, fill in marks_fill:
        out.append(path(d, LIT_PAPER, lw + 5, extra=f'stroke="{LIT_PAPER}"'))
    for d, w in marks_line:
        out.append(path(d, lw=w + 5, extra=f'stroke="{LIT_PAPER}"'))
    for d, fill in marks_fill:
        out.append(path(d, fill, lw))
    for d, w in marks_line:
        out.append(path(d, lw=w))
    return out


def dot_row(cy, n, r=5.5, gap=14):
    x0 = -gap * (n - 1) / 2
    return [circle(x0 + k * gap, cy, r + 2.5, LIT_PAPER, 0) for k in range(n)] + \
           [circle(x0 + k * gap, cy, r, C['ink'], 0) for k in range(n)]


def tiered_box_drawing(cx, cy, w):
    """The tiered box painted in ink: black lacquer tiers under a lid, vermilion trim, the red knob."""
    th, depth = w * 0.27, w * 0.26
    x0 = cx - w / 2 - depth / 4
    x1 = x0 + w
    bottom = cy + 1.5 * th
    tiers_top = bottom - 3 * th
    lid_top = tiers_top - th * 0.55
    rise = depth * 0.55
    front = f'M{f(x0)} {f(tiers_top)}H{f(x1)}V{f(bottom)}H{f(x0)}Z'
    lid = f'M{f(x0 - 2)} {f(lid_top)}H{f(x1 + 2)}V{f(tiers_top)}H{f(x0 - 2)}Z'
    top = (f'M{f(x0 - 2)} {f(lid_top)}L{f(x0 - 2 + depth)} {f(lid_top - rise)}H{f(x1 + 2 + depth)}'
           f'L{f(x1 + 2)} {f(lid_top)}Z')
    side = (f'M{f(x1 + 2)} {f(lid_top)}L{f(x1 + 2 + depth)} {f(lid_top - rise)}L{f(x1 + depth)} {f(bottom - rise)}'
            f'L{f(x1)} {f(bottom)}Z')
    out = painted([(top, C['ink_soft']), (side, '#140e0c'), (lid, C['ink']), (front, C['ink'])], [], 2.5)
    seams = trim = ''
    for k in range(3):
        yy = tiers_top + k * th
        seams += f'M{f(x0 + 2)} {f(yy)}H{f(x1 - 1)}L{f(x1 + depth - 1)} {f(yy - rise)}'
    for k in range(3):
        yy = tiers_top + k * th + 4
        trim += f'M{f(x0 + 4)} {f(yy)}H{f(x1 - 4)}'
    out.append(path(seams, lw=1.5, extra=f'stroke="{LIT_PAPER}"'))
    out.append(path(trim, lw=2, extra=f'stroke="{C["verm"]}"'))
    out.append(ellipse(cx + depth / 4, lid_top - rise / 2 - 2, 6, 3.6, C['verm'], 1.5))
    band = (2.5 + 5) / 2
    return out, (x0 - 2 - band, lid_top - rise - band, x1 + 2 + depth + band, bottom + band)


SIGNS = [
    (1, 'moon', 1), (2, 'moon', 2), (3, 'sun', 3), (4, 'sun', 4), (5, 'moon', 5), (6, 'box', 0),
]


def lantern_sign(kind, dots):
    """One lantern's sign in px round the lantern's centre: a large mark, and under it its dots.
    Also the boxes (x0, y0, x1, y1) its parts cover, paper bands included."""
    out = []
    if kind == 'moon':
        out += painted([(crescent(-2, -16, 23), C['ink'])], [], 2)
        boxes = [(-2 - 23 - 3.5, -16 - 23 - 3.5, -2 + 23 + 3.5, -16 + 23 + 3.5)]
    elif kind == 'sun':
        disc = 'M-15 -16a15 15 0 1 0 30 0a15 15 0 1 0 -30 0Z'
        out += painted([(disc, C['verm'])], [(sun(0, -16, 15), 4)], 3)
        boxes = [(-34, -50, 34, 18)]
    else:
        marks, box = tiered_box_drawing(0, 2, 52)
        out += marks
        boxes = [box]
    if dots:
        out += dot_row(30, dots)
        half = 14 * (dots - 1) / 2 + 8
        boxes.append((-half, 22, half, 38))
    return out, boxes


# ---------------------------------------------------------------------------------------------
# The opened doors of "MAEUP", in its picture coordinates.

def door_slid():
    """The right-hand door, slid left across the left-hand one; the back door's edge shows at the post."""
    x = SLID_X
    out = [rect(LEFT_DOOR_X, DOOR_Y, DOOR_W, DOOR_H, C['lacq'], LW_OBJ)]
    # Its shadow on the back door's edge and on the hall floor beyond its leading edge.
    out.append(shade(f'M{x + DOOR_W} {DOOR_Y + 2}h8v{DOOR_H - 4}h-8Z', C['ink'], 0.45))
    out.append(P.fusuma(x, DOOR_Y, DOOR_W, DOOR_H, motif=1, pull_right=False))
    clip_id = 'slidclip'
    out.append(artlib.clip(clip_id, f'<rect x="{LEFT_DOOR_X - 2}" y="{DOOR_Y - 2}" width="{SLID_X - LEFT_DOOR_X + DOOR_W + 12}" '
                                    f'height="{DOOR_H + 4}"/>'))
    out.append(f'<rect width="700" height="600" fill="url(#vignette)" clip-path="url(#{clip_id})"/>')
    return g('door-slid', *out), (LEFT_DOOR_X - 2, DOOR_Y - 2, SLID_X + DOOR_W + 10, DOOR_Y + DOOR_H + 2)


def door_opening():
    """The right half of the frame, open: the entrance hall beyond, dim and cool, lit at the sill."""
    x0, x1 = LEFT_DOOR_X + DOOR_W, FRAME_X1 - 2
    y0, y1 = DOOR_Y + 2, DOOR_Y + DOOR_H - 2
    vx, vy = 400, 250          # the hall's vanishing point, a little right of the room's
    wall_foot = 404            # where the hall's far wall meets its stone floor
    step = 478                 # the far edge of the raised wooden floor beyond the sill
    out = [artlib.clip('doorway', f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}"/>')]
    hall = [rect(x0, y0, x1 - x0, y1 - y0, 'url(#hallWall)', 0)]
    # Far wall: a beam, a post, and a lattice window on the dusk outside.
    hall.append(rect(x0 - 4, 118, x1 - x0 + 8, 14, C['cedar_d'], LW_DET))
    hall.append(rect(386, 118, 14, wall_foot - 118, C['cedar_d'], LW_DET))
    hall.append(P.shoji(430, 170, 110, 170, cols=3, rows=4, paper='url(#dusk)', frame=C['cedar'], lw_frame=LW_DET))
    # Stone floor, laid in slabs.
    hall.append(poly([(x0, wall_foot), (x1, wall_foot), (x1, step), (x0, step)], 'url(#hallFloor)', LW_DET))
    seams = ''
    for xb in (300, 380, 460, 540, 620):
        seams += f'M{f(xb)} {wall_foot}L{f(vx + (xb - vx) * (step - vy) / (wall_foot - vy))} {step}'
    seams += f'M{x0} 436H{x1}'
    hall.append(path(seams, lw=1.5, extra=f'stroke="{C["ink"]}" stroke-opacity="0.6"'))
    # Dusk from the window, cool on the stones.
    hall.append(poly([(432, wall_foot + 2), (538, wall_foot + 2), (566, 452), (420, 452)], C['indigo_l'], 0,
                     extra='fill-opacity="0.3"'))
    # The raised wooden floor between the sill and the step down, boards running into the hall.
    hall.append(poly([(x0, step), (x1, step), (x1, y1 + 4), (x0, y1 + 4)], 'url(#hinokiH)', LW_DET))
    boards = ''
    for xb in range(330, 640, 34):
        boards += f'M{f(xb)} {step}L{f(vx + (xb - vx) * (y1 - vy) / (step - vy))} {y1 + 4}'
    hall.append(path(boards, lw=1.2, extra=f'stroke="{C["cedar_d"]}" stroke-opacity="0.6"'))
    hall.append(line(x0, step, x1, step, 3, C['hinoki_l']))
    # The inner face of the right post, seen at a slant.
    hall.append(poly([(x1 + 2, y0 - 2), (x1 - 12, y0 + 10), (x1 - 12, y1 - 6), (x1 + 2, y1 + 2)], 'url(#woodV)', LW_DET))
    # The hall is dark towards its ceiling; the room's light spills over the sill.
    hall.append(rect(x0, y0, x1 - x0, 80, C['ink'], 0, extra='fill-opacity="0.35"'))
    hall.append(ellipse((x0 + x1) / 2, y1 + 10, 180, 150, 'url(#spill)', 0))
    hall.append('<rect width="700" height="600" fill="url(#vignette)"/>')
    out.append(g('hall', *hall, extra='clip-path="url(#doorway)"'))
    out.append(shade(f'M{x0} {y0}H{x0 + 14}V{y1}H{x0}Z', C['ink'], 0.45))
    # The doorway is what a tap here walks through: its lit edge under the lintel and at the door.
    out.append(rim([(x0 + 12, y1 - 8), (x0 + 12, y0 + 4), (x1 - 16, y0 + 4)]))
    return g('doorway', *out), (x0, y0 - 2, x1 + 2, y1 + 4)


# ---------------------------------------------------------------------------------------------
# The tea-house poster, in its own coordinates (0, 0) to (w, h).

BALLS = {'leaf': '#9aa85a', 'blossom': '#e9a7a0', 'moon': '#f6efdf'}
POSTER_ROWS = ['leaf', 'blossom', 'moon', 'leaf', 'blossom']


def parasol(cx, cy, r):
    """The red parasol of an open-air tea-house, over its bench."""
    out = [line(cx, cy - r * 0.1, cx + r * 0.15, cy + r * 1.25, 2.5, C['cedar_d'])]
    canopy = f'M{f(cx - r)} {f(cy + r * 0.25)} Q{f(cx - r * 0.8)} {f(cy - r * 0.75)} {f(cx)} {f(cy - r * 0.8)} ' \
             f'Q{f(cx + r * 0.8)} {f(cy - r * 0.75)} {f(cx + r)} {f(cy + r * 0.25)} Z'
    out.append(path(canopy, 'url(#lacquerRed)', 2.5))
    ribs = ''.join(f'M{f(cx)} {f(cy - r * 0.8)}L{f(cx + r * k)} {f(cy + r * 0.25)}' for k in (-0.55, 0, 0.55))
    out.append(path(ribs, lw=1.2, extra=f'stroke="{C["verm_d"]}"'))
    bench_y = cy + r * 1.1
    out.append(rect(cx - r * 1.05, bench_y, r * 2.1, 7, C['verm'], 2))
    out.append(path(f'M{f(cx - r * 0.9)} {f(bench_y + 7)}v10M{f(cx + r * 0.9)} {f(bench_y + 7)}v10', lw=2.5))
    return out


def tea_house_poster(w, h):
    """An old poster: a tea-house parasol at the head, then five dango, each beside its count of dots."""
    out = [shade(f'M6 8 H{w + 3} V{h + 4} H6 Z', C['ink'], 0.35)]
    edge = (f'M2 2 H{w - 3} L{w - 1} {h * 0.4} L{w - 3} {h - 22} L{w - 22} {h - 2} '
            f'L3 {h - 3} L1 {h * 0.6} Z')
    out.append(path(edge, 'url(#posterPaper)', LW_DET))
    # The corner that has lifted from the door: its back shows.
    out.append(poly([(w - 3, h - 22), (w - 22, h - 2), (w - 26, h - 24)], C['paper_d'], LW_DET))
    out.append(rect(9, 9, w - 18, h - 30, 'none', 2, extra=f'stroke="{C["verm"]}"'))
    out.append(rect(14, 14, w - 28, h - 40, 'none', 1.2, extra=f'stroke="{C["verm"]}"'))
    for px_, py_ in ((6, 6), (w - 8, 6)):
        out.append(circle(px_, py_, 3, C['stone_d'], 1))
    out += parasol(w / 2, 38, 34)
    out.append(line(24, 90, w - 24, 90, 2))
    top, row_h = 100, 58
    for i, kind in enumerate(POSTER_ROWS):
        cy = top + row_h * (i + 0.5)
        bx = 42
        out.append(circle(bx, cy, 21, BALLS[kind], 2.5))
        out.append(P.stamp(kind, bx, cy, 14, s=0.8))
        out.append(path(f'M{bx - 12} {f(cy - 9)} q5 -8 14 -9', lw=2.5, extra='stroke="#ffffff" stroke-opacity="0.75"'))
        n = i + 1
        for k in range(n):
            out.append(circle(80 + k * 15, cy, 5.5, C['ink'], 0))
    return g('tea-house-poster', *out), (0, 0, w + 3, h + 4)


# ---------------------------------------------------------------------------------------------

def pictures():
    """(relative path, title, viewBox rect, markup) for every picture of this file."""
    found = scene_objects()
    out = []

    lanterns = [f'Tyotin_{n}' for n in range(1, 7)]
    sizes = {tuple(found[n][0]['size']) for n in lanterns}
    if len(sizes) != 1:
        sys.exit(f'the six lanterns share one picture and need one size, not {sorted(sizes)}')
    w, h = sizes.pop()
    lantern_rect = (-w / 2, -h / 2, w, h)
    body, box = lantern_lit()
    inside(box, lantern_rect, 'objects/lantern-lit.svg')
    out.append(('objects/lantern-lit.svg', 'A paper lantern burning', lantern_rect, body))

    for n, kind, dots in SIGNS:
        rel = f'clues/lantern-sign-{n}.svg'
        r = local_rect(found, f'Clue_LanternSign{n}', f'Tyotin_{n}')
        marks, boxes = lantern_sign(kind, dots)
        for box in boxes:
            inside(box, r, rel)
            # Painted on the paper: no part of the sign may reach past the lantern's sides.
            for y in (box[1], box[3]):
                if max(abs(box[0]), abs(box[2])) > lantern_half_width(y) + 0.5:
                    sys.exit(f'{rel}: the sign is wider than the lantern at height {y}')
        what = {'moon': 'a crescent moon', 'sun': 'a sun'}.get(kind, 'a drawing of the tiered box')
        title = f'Lantern sign {n}: {what}' + (f' over {dots} dot{"s" if dots > 1 else ""}' if dots else '')
        out.append((rel, title, r, g(f'lantern-sign-{n}', *marks)))

    body, box = door_slid()
    r = view_rect(found, 'Tobira_2')
    inside(box, r, 'objects/door-slid.svg')
    out.append(('objects/door-slid.svg', 'The front sliding door, slid across the back one', r, body))

    body, box = door_opening()
    r = view_rect(found, 'Tobira_1')
    inside(box, r, 'objects/door-opening.svg')
    out.append(('objects/door-opening.svg', 'The open half of the doorway: the entrance hall beyond', r, body))

    r = view_rect(found, 'Clue_Poster')
    pw, ph = r[2] - 3, r[3] - 4
    body, _ = tea_house_poster(pw, ph)
    out.append(('clues/tea-house-poster.svg', 'A tea-house poster: leaf, blossom, moon, leaf, blossom, with one to five dots',
                (0, 0, r[2], r[3]), body))
    return out


def main(argv):
    args = argv[1:]
    png_dir = artlib.png_option(args)
    written = [artlib.write_svg(os.path.join(PICS, rel), document(rel, title, r, body))
               for rel, title, r, body in pictures()]
    print(f'{len(written)} picture(s) written to {os.path.relpath(PICS, ROOT)}')
    artlib.render_pngs(written, png_dir, zoom=2)


if __name__ == '__main__':
    main(sys.argv)
