#!/usr/bin/env python3
"""Draws the pieces laid over the views: what the player places, pokes or knocks down.

    tools/art/pieces.py            # every piece
    tools/art/pieces.py --png DIR  # also render each picture written to DIR (needs rsvg-convert)

Pictures go to assets/pictures/pieces/:

- the stone slab "ISIPASS": an empty hollow, and a hollow holding the square, the triangular or
  the round stone (the same stones as their inventory icons);
- the iron plate "ORBPASS": an empty socket, an orb seated in its brass collar, the release lever;
- the walking stick poking up in "TEN" and "UE": a base piece, a middle piece and the two last
  beats, one knocking the hatch handle off the beam, one knocking the orb off the transom rail;
- what the stick is aimed at: the split in the beam that holds the handle, the little chock on the
  rail the orb rests in;
- the small plates nailed on the sandal soles ("GETA3", "GETA4") and their tags on the rack ("GETA").

Each picture is drawn at the size its scene object has (one unit, one pixel of the 700 x 600 view),
in the view's own coordinates minus the object's corner, so it lines up with the view beneath it.
"""

import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import artlib
from artlib import C, LW_OBJ, LW_DET, f, rect, path, line, circle, rim, shade, grain
import items as I
import ui_kit as K

ROOT = artlib.ROOT
OUT = os.path.join(ROOT, 'assets', 'pictures', 'pieces')

RIM = '#f3dcae'
BRAND = '#4a2a16'   # the burnt brown of the marks on the sandals

PIECE_DEFS = {
    'pcOrbLit': '''<radialGradient id="pcOrbLit" cx="0.38" cy="0.34" r="0.75">
      <stop offset="0" stop-color="#fffaf0"/><stop offset="0.55" stop-color="#f3dcae"/>
      <stop offset="1" stop-color="#d59a48"/></radialGradient>''',
    'pcSocketGlow': '''<radialGradient id="pcSocketGlow" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0.6" stop-color="#f0a53a" stop-opacity="0.55"/>
      <stop offset="1" stop-color="#f0a53a" stop-opacity="0"/></radialGradient>''',
}
K.EXTRA_DEFS.update(PIECE_DEFS)

PICTURES = {}   # file name -> function returning the SVG text


def picture(name):
    def deco(fn):
        PICTURES[name] = fn
        return fn
    return deco


def doc(w, h, body, title, name):
    return K.document(w, h, body, title, extra_defs=I.CLIPS, name=f'piece-{name}')


def arc(cx, cy, r, a0, a1, lw, color, opacity=1.0, sweep=1):
    """An arc of a circle between two angles (degrees, y down)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if abs(a1 - a0) > 180 else 0
    return (f'<path d="M{f(x0)} {f(y0)} A{f(r)} {f(r)} 0 {large} {sweep} {f(x1)} {f(y1)}" fill="none" stroke="{color}" '
            f'stroke-opacity="{f(opacity)}" stroke-width="{f(float(lw))}" stroke-linecap="round"/>')


def item_at(fn, pen, cx, cy, scale, rot=0, falling=False):
    """One of the items, drawn in its 200 box, centred on (cx, cy); a falling one without the
    shadow it casts where it lies."""
    t = f'translate({f(cx)} {f(cy)})'
    if rot:
        t += f' rotate({f(rot)})'
    t += f' scale({f(scale)}) translate(-100 -100)'
    body = fn(pen)
    if falling:
        body = re.sub(r'<ellipse [^>]*url\(#uiShadow\)[^>]*/>', '', body)
    return f'<g transform="{t}">{body}</g>'


# =============================================================================================
# The stone slab: six hollows, 150 x 150 each, the hollow of radius 62 in the middle.

HOLLOW = 150
HOLLOW_R = 62


def hollow(cx, cy, r):
    """The hollow as the slab cuts it (the same strokes as the view), with the tappable lip."""
    return ''.join([
        circle(cx, cy, r, C['stone_d'], LW_DET),
        path(f'M{f(cx - r * 0.85)} {f(cy + r * 0.2)} A{f(r)} {f(r)} 0 0 1 {f(cx + r * 0.85)} {f(cy + r * 0.2)}',
             lw=LW_DET * 2, extra=f'stroke="{C["ink"]}" stroke-opacity="0.35"'),
        path(f'M{f(cx - r * 0.7)} {f(cy + r * 0.7)} A{f(r)} {f(r)} 0 0 0 {f(cx + r * 0.7)} {f(cy + r * 0.7)}',
             lw=LW_DET * 1.5, extra=f'stroke="{C["stone_l"]}" stroke-opacity="0.9"'),
        arc(cx, cy, r + 3.5, 188, 262, LW_DET, RIM, 0.9),
    ])


@picture('hollow-empty.svg')
def hollow_empty():
    c = HOLLOW / 2
    return doc(HOLLOW, HOLLOW, hollow(c, c, HOLLOW_R), 'An empty hollow of the stone slab', 'hollow-empty')


def hollow_with(shape, title, seed):
    """A hollow with one of the three stones laid in it: the stone of its inventory icon, seen the
    same way, standing a little proud of the slab and shading the hollow on its far side."""
    c = HOLLOW / 2
    k = 0.6
    pen = I.Pen(LW_OBJ / k, LW_DET / k)
    out = [hollow(c, c, HOLLOW_R),
           f'<ellipse cx="{f(c + 8)}" cy="{f(c + 10)}" rx="{f(HOLLOW_R * 0.72)}" ry="{f(HOLLOW_R * 0.66)}" '
           f'fill="{C["ink"]}" fill-opacity="0.35"/>',
           item_at(lambda p: I.stone_token(shape, p, seed), pen, c, c + 1, k)]
    return doc(HOLLOW, HOLLOW, '\n'.join(out), title, f'hollow-{shape}')


@picture('hollow-square.svg')
def hollow_square():
    return hollow_with('square', 'The square stone laid in a hollow of the slab', 6)


@picture('hollow-triangle.svg')
def hollow_triangle():
    return hollow_with('triangle', 'The triangular stone laid in a hollow of the slab', 4)


@picture('hollow-round.svg')
def hollow_round():
    return hollow_with('round', 'The round stone laid in a hollow of the slab', 5)


# =============================================================================================
# The iron plate: a socket 120 x 120 (radius 54.4, as parts.iron_plate cuts it at this size),
# the seated orb 100 x 100 on it, the lever 160 x 80 over the plate's rim.

SOCKET = 120
SOCKET_R = 320 * 0.17


def socket(cx, cy, r):
    return ''.join([
        circle(cx, cy, r, '#1e1c1a', LW_DET),
        path(f'M{f(cx - r * 0.88)} {f(cy + r * 0.235)} A{f(r)} {f(r)} 0 0 0 {f(cx + r * 0.88)} {f(cy + r * 0.235)}',
             lw=LW_DET, extra=f'stroke="{C["stone_l"]}" stroke-opacity="0.6"'),
        arc(cx, cy, r + 3.5, 188, 262, LW_DET, RIM, 0.9),
    ])


@picture('socket-empty.svg')
def socket_empty():
    c = SOCKET / 2
    return doc(SOCKET, SOCKET, socket(c, c, SOCKET_R), 'An empty socket of the iron plate', 'socket-empty')


@picture('orb-seated.svg')
def orb_seated():
    """An orb sunk in a socket: its brass collar rises round it and it glows pale, as the pot's
    shoulder paints the seated orbs (a gold ring holding a pale ball)."""
    c = 50
    out = [circle(c, c, 46, 'url(#brass)', LW_DET),
           circle(c, c, 38, '#1e1c1a', LW_DET),
           circle(c, c, 40, 'url(#pcSocketGlow)', 0),
           circle(c + 3, c + 4, 32, C['ink'], 0, extra='fill-opacity="0.45"'),
           circle(c, c, 32, 'url(#pcOrbLit)', LW_OBJ),
           I.sheen(c - 11, c - 12, 10, 5.5, op=0.7),
           arc(c, c, 27, 192, 258, LW_DET, RIM, 0.9),
           arc(c, c, 42, 200, 250, LW_DET, '#fff1c4', 0.7)]
    for k in range(4):
        a = math.radians(45 + 90 * k)
        out.append(circle(c + 42 * math.cos(a), c + 42 * math.sin(a), 2.4, '#7e5620', 0))
    return doc(100, 100, '\n'.join(out), 'An orb seated in its socket, glowing in a brass collar', 'orb-seated')


# The three orbs as they sit in the plate, each keeping its own colour and mark, so that a player
# can tell which lies where: indigo with a wave (item 12), vermilion with a flame (item 13), moss
# green with a star (item 14).
SEATED_KINDS = {
    'wave': ('itOrbWave', 'the indigo orb with a wave'),
    'flame': ('itOrbFlame', 'the vermilion orb with a flame'),
    'star': ('itOrbStar', 'the green orb with a star'),
}


def orb_mark(kind, c):
    if kind == 'wave':
        d = ''.join(f'M{f(c - 18 + 12 * k)} {f(c + 4)} a6 6 0 0 1 12 0' for k in range(3))
        return (f'<path d="{d}" fill="none" stroke="#eef0f4" stroke-width="3.2" stroke-linecap="round"/>'
                f'<path d="M{f(c - 14)} {f(c + 13)} q7 -6 14 0 t14 0" fill="none" stroke="#eef0f4" stroke-width="2.4" stroke-opacity="0.8"/>')
    if kind == 'flame':
        return (f'<path d="{I.flame_shape(c, c + 14, 30)}" fill="{C["amber"]}" stroke="#2a1e1a" stroke-width="1.6" stroke-linejoin="round"/>'
                f'<path d="{I.flame_shape(c, c + 12, 14)}" fill="#fff1c4"/>')
    return (f'<path d="{I.star_path(c, c + 2, 19)}" fill="#f2d88e" stroke="#2a1e1a" stroke-width="1.6" stroke-linejoin="round"/>'
            f'<path d="{I.star_path(c, c + 2, 7)}" fill="#fff6d8"/>')


def seated_orb(kind):
    """An orb sunk in a socket, its brass collar risen round it, glowing in its own colour."""
    gradient, what = SEATED_KINDS[kind]
    c = 50
    out = [circle(c, c, 46, 'url(#brass)', LW_DET),
           circle(c, c, 38, '#1e1c1a', LW_DET),
           circle(c, c, 40, 'url(#pcSocketGlow)', 0),
           circle(c + 3, c + 4, 32, C['ink'], 0, extra='fill-opacity="0.45"'),
           circle(c, c, 32, f'url(#{gradient})', LW_OBJ),
           orb_mark(kind, c),
           I.sheen(c - 11, c - 12, 10, 5.5, op=0.7),
           arc(c, c, 27, 192, 258, LW_DET, RIM, 0.9),
           arc(c, c, 42, 200, 250, LW_DET, '#fff1c4', 0.7)]
    for k in range(4):
        a = math.radians(45 + 90 * k)
        out.append(circle(c + 42 * math.cos(a), c + 42 * math.sin(a), 2.4, '#7e5620', 0))
    return doc(100, 100, '\n'.join(out), f'Seated in its socket in a brass collar: {what}', f'orb-seated-{kind}')


for _kind in SEATED_KINDS:
    PICTURES[f'orb-seated-{_kind}.svg'] = (lambda k=_kind: seated_orb(k))


@picture('release-lever.svg')
def release_lever():
    """The small lever at the plate's rim, as the plate has it: plain iron, with no mark that
    would make it look like the way to open the plate (it only gives the orbs back)."""
    # parts.iron_plate at (350, 296), 320 x 250, seen from the control's corner (270, 505).
    lx, ly, lw_, lh = 350 - 16 - 270, 296 + 250 * 0.86 - 505, 32, 50
    kx, ky, kr = 80, 296 + 250 * 1.08 - 505, 320 * 0.045
    out = [rect(lx, ly, lw_, lh, '#3a3836', LW_DET, rx=2),
           circle(kx, ky, kr, C['stone'], LW_DET),
           rim([(lx + 3, ly + lh - 4), (lx + 3, ly + 3), (lx + lw_ - 4, ly + 3)]),
           arc(kx, ky, kr - 3, 195, 265, LW_DET, RIM, 0.9)]
    return doc(160, 80, '\n'.join(out), 'The release lever at the rim of the iron plate', 'release-lever')


# =============================================================================================
# The walking stick, poked upwards a beat at a time (five under the beam, four under the
# transom). Each beat shows the next piece 90 px higher and the pieces stay on screen, so together
# they make one pole growing upwards: every piece is the same bamboo, 24 px wide, its nodes on one
# 90 px rhythm (view y = 30 + 90 n) and open at the bottom, and each new tip covers the one below.

POLE_W = 24
NODE_Y0, NODE_STEP = 30, 90


def pole(cx, tip, bottom, top_in_view):
    """The bamboo from its tip (the dark ferrule of the stick's foot) down to bottom, in a picture
    whose top edge lies at view y top_in_view."""
    x0, x1 = cx - POLE_W / 2, cx + POLE_W / 2
    body = (f'M{f(x0)} {f(bottom)} L{f(x0)} {f(tip + 10)} Q{f(x0)} {f(tip)} {f(cx)} {f(tip)} '
            f'Q{f(x1)} {f(tip)} {f(x1)} {f(tip + 10)} L{f(x1)} {f(bottom)}')
    out = [f'<path d="{body} Z" fill="url(#bambooG)"/>']
    first = NODE_Y0 + NODE_STEP * math.ceil((top_in_view + tip + 26 - NODE_Y0) / NODE_STEP)
    y = first - top_in_view
    while y < bottom - 2:
        out.append(line(x0, y, x1, y, 3, C['moss_d']))
        out.append(line(x0 + 3, y + 3.5, x1 - 3, y + 3.5, 1.2, '#c8d28a', extra='stroke-opacity="0.6"'))
        y += NODE_STEP
    out.append(path(f'M{f(x0)} {f(tip + 16)} L{f(x0)} {f(tip + 10)} Q{f(x0)} {f(tip)} {f(cx)} {f(tip)} '
                    f'Q{f(x1)} {f(tip)} {f(x1)} {f(tip + 10)} L{f(x1)} {f(tip + 16)} Z', C['cedar_d'], LW_DET))
    out.append(path(body, lw=LW_OBJ))
    out.append(line(x0 + 5, tip + 22, x0 + 5, bottom, 1.6, '#d7dfa0', extra='stroke-opacity="0.45"'))
    return ''.join(out)


def knock(cx, cy):
    """Short strokes bursting from where the tip strikes."""
    out = []
    for a in (-160, -125, -90, -55, -20):
        r = math.radians(a)
        out.append(line(cx + math.cos(r) * 16, cy + math.sin(r) * 16, cx + math.cos(r) * 30, cy + math.sin(r) * 30,
                        3, C['paper'], extra='stroke-opacity="0.9"'))
    return ''.join(out)


def fall_trail(points):
    """The swish of something dropping, two soft strokes beside its path."""
    d = f'M{f(points[0][0])} {f(points[0][1])} Q{f(points[1][0])} {f(points[1][1])} {f(points[2][0])} {f(points[2][1])}'
    dd = (f'M{f(points[0][0] + 10)} {f(points[0][1] + 4)} Q{f(points[1][0] + 10)} {f(points[1][1] + 4)} '
          f'{f(points[2][0] + 8)} {f(points[2][1] - 6)}')
    return (f'<path d="{d}" fill="none" stroke="{C["paper"]}" stroke-opacity="0.75" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="{dd}" fill="none" stroke="{C["paper"]}" stroke-opacity="0.45" stroke-width="2" stroke-linecap="round" '
            f'stroke-dasharray="6 6"/>')


@picture('stick.svg')
def stick():
    # Pieces 2 to 4 (and the unused fifth of the transom): 40 x 160, tops at view y 330, 240, 150, 60.
    return doc(40, 160, pole(20, 3, 160, 330), 'The bamboo stick, poked one beat higher', 'stick')


@picture('stick-base.svg')
def stick_base():
    # The first beat: 40 x 200 from view y 420 down past the bottom edge of the view.
    return doc(40, 200, pole(20, 3, 200, 420), 'The bamboo stick, raised from below', 'stick-base')


@picture('stick-knocks-handle.svg')
def stick_knocks_handle():
    """The last beat under the ceiling beam: 220 x 240 from view (240, 60). The tip strikes where the
    handle sat and the handle tumbles off the beam."""
    ox, oy = 240, 60
    cx, tip = 350 - ox, 104 - oy
    out = [pole(cx, tip, 240, oy),
           knock(cx, tip - 2),
           fall_trail([(cx + 22, tip + 4), (cx + 58, tip + 18), (cx + 62, tip + 70)]),
           item_at(I.item9, I.Pen(5.5, 3.0), cx + 58, tip + 112, 0.4, rot=48, falling=True)]
    return doc(220, 240, '\n'.join(out), 'The stick knocks the handle off the beam', 'stick-knocks-handle')


@picture('stick-knocks-orb.svg')
def stick_knocks_orb():
    """The last beat under the transom: 200 x 240 from view (310, 60). The tip strikes where the orb
    sat in its chock and the star orb drops."""
    ox, oy = 310, 60
    cx, tip = 410 - ox, 112 - oy
    out = [pole(cx, tip, 240, oy),
           knock(cx, tip - 2),
           fall_trail([(cx + 18, tip - 2), (cx + 46, tip + 6), (cx + 52, tip + 52)]),
           item_at(I.item14, I.Pen(5.5, 3.0), cx + 54, tip + 84, 0.3, rot=-30, falling=True)]
    return doc(200, 240, '\n'.join(out), 'The stick knocks the star orb off the transom rail', 'stick-knocks-orb')


# =============================================================================================
# What the stick is aimed at, drawn over the item lying there (the control lies above it) and left
# behind once the item has fallen.

@picture('beam-split.svg')
def beam_split():
    """240 x 120 from view (230, 50): the beam's top edge (view y 120) has split where the handle's
    peg went in, and two splinters curl up over the ends of its base and hold it there."""
    ox, oy = 230, 50
    top = 120 - oy
    cx = 350 - ox
    out = [path(f'M{f(cx - 9)} {f(top - 1)} L{f(cx + 9)} {f(top - 1)} L{f(cx + 5)} {f(top + 10)} L{f(cx + 7)} {f(top + 18)} '
                f'L{f(cx + 2)} {f(top + 30)} L{f(cx + 3)} {f(top + 44)} L{f(cx - 1)} {f(top + 30)} L{f(cx - 4)} {f(top + 16)} '
                f'L{f(cx - 3)} {f(top + 9)} Z', '#1a1210', LW_DET),
           path(f'M{f(cx + 3)} {f(top + 44)} Q{f(cx + 6)} {f(top + 52)} {f(cx + 4)} {f(top + 60)}', lw=1.4,
                extra=f'stroke="{C["ink"]}" stroke-opacity="0.6"')]
    for side in (-1, 1):
        root = cx + side * 30
        out.append(path(f'M{f(root - side * 3)} {f(top + 1)} Q{f(root - side * 1)} {f(top - 16)} {f(root - side * 11)} {f(top - 26)} '
                        f'Q{f(root + side * 8)} {f(top - 18)} {f(root + side * 10)} {f(top + 1)} Z', C['hinoki_l'], LW_DET))
        out.append(path(f'M{f(root + side * 3)} {f(top - 2)} Q{f(root + side * 2)} {f(top - 12)} {f(root - side * 5)} {f(top - 19)}',
                        lw=1.2, extra=f'stroke="{C["cedar"]}" stroke-opacity="0.8"'))
    return doc(240, 120, '\n'.join(out), 'A split in the beam where the hatch handle is caught', 'beam-split')


@picture('rail-cradle.svg')
def rail_cradle():
    """160 x 110 from view (330, 60): a little wooden chock on the transom's top rail (view y 130),
    its top hollowed for the orb, so the orb sits in it rather than on a bare edge."""
    ox, oy = 330, 60
    rail = 130 - oy
    cx = 410 - ox
    out = [shade(f'M{f(cx - 24)} {f(rail)} L{f(cx + 28)} {f(rail)} L{f(cx + 30)} {f(rail + 6)} L{f(cx - 22)} {f(rail + 6)} Z', C['ink'], 0.4),
           path(f'M{f(cx - 22)} {f(rail + 3)} L{f(cx - 22)} {f(rail - 13)} L{f(cx - 15)} {f(rail - 13)} '
                f'Q{f(cx)} {f(rail - 1)} {f(cx + 15)} {f(rail - 13)} L{f(cx + 22)} {f(rail - 13)} L{f(cx + 22)} {f(rail + 3)} Z',
                'url(#hinokiH)', 3),
           line(cx - 18, rail - 5, cx - 8, rail - 4, 1.2, C['cedar_d'], extra='stroke-opacity="0.6"'),
           line(cx + 8, rail - 4, cx + 18, rail - 5, 1.2, C['cedar_d'], extra='stroke-opacity="0.6"')]
    return doc(160, 110, '\n'.join(out), 'A small wooden chock on the transom rail, hollowed to hold an orb', 'rail-cradle')


# =============================================================================================
# The sandal plates: small boards nailed on the soles, numbered by dots; the first set carries one
# stroke, the second two, so the sets differ by their marks as well as by their wood.

def sole_plate(size, n, strokes, fill):
    c = size / 2
    s = size / 120
    o = max(1.6, LW_OBJ * s ** 0.6)
    d = max(1.0, LW_DET * s ** 0.6)
    half = 50 * s
    out = [shade(f'M{f(c - half + 6 * s)} {f(c + half)} L{f(c + half + 6 * s)} {f(c + half)} L{f(c + half + 6 * s)} '
                 f'{f(c - half + 8 * s)} L{f(c + half)} {f(c - half + 8 * s)} L{f(c + half)} {f(c + half - 2 * s)} Z', C['ink'], 0.35),
           rect(c - half, c - half, half * 2, half * 2, fill, o, rx=8 * s),
           grain(c - half + 4 * s, c - half + 4 * s, half * 2 - 8 * s, half * 2 - 8 * s, n=3, seed=40 + n + strokes,
                          color=C['ink'], opacity=0.3, lw=max(0.8, 1.2 * s))]
    for i in range(strokes):
        x = c + (i - (strokes - 1) / 2) * 16 * s
        out.append(line(x, c - 28 * s, x, c - 4 * s, max(2.0, 7 * s), BRAND))
    gap = 18 * s
    x0 = c - gap * (n - 1) / 2
    for k in range(n):
        out.append(circle(x0 + k * gap, c + 22 * s, max(1.5, 6 * s), BRAND, 0))
    for sx in (-1, 1):
        for sy in (-1, 1):
            out.append(circle(c + sx * 38 * s, c + sy * 38 * s, max(1.4, 5 * s), 'url(#brass)', d))
    return out


for _set, _strokes, _fill, _word in ((1, 1, 'url(#cedarH)', 'one'), (2, 2, 'url(#hinokiH)', 'two')):
    for _n in (1, 2, 3):
        PICTURES[f'sole-plate-{_word}-{_n}.svg'] = (
            lambda n=_n, k=_strokes, fl=_fill, w=_word: doc(
                120, 120, '\n'.join(sole_plate(120, n, k, fl)),
                f'Sole plate {n} of the {w}-stroke set, nailed on a sandal', f'sole-plate-{w}-{n}'))
        PICTURES[f'sole-tag-{_word}-{_n}.svg'] = (
            lambda n=_n, k=_strokes, fl=_fill, w=_word: doc(
                40, 40, '\n'.join(sole_plate(40, n, k, fl)),
                f'Tag {n} of the {w}-stroke sole plates, on the sandal rack', f'sole-tag-{w}-{n}'))


def main(argv):
    args = argv[1:]
    png_dir = artlib.png_option(args)
    if args:
        sys.exit('usage: tools/art/pieces.py [--png DIR]')
    written = [artlib.write_svg(os.path.join(OUT, name), fn()) for name, fn in PICTURES.items()]
    print(f'{len(written)} picture(s) written to {os.path.relpath(OUT, ROOT)}')
    artlib.render_pngs(written, png_dir)


if __name__ == '__main__':
    main(sys.argv)
