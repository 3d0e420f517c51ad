"""The outdoor hot-spring bath at night, its close-ups, and the attic.

The bath is laid out once and every view looks at a part of it:

    fence along the back, a cherry tree leaning over it from outside (left of the middle);
    the pool in the middle, the spout coming out of the rocks at its back left;
    a stone lantern on the pool's right edge (the first);
    the bench corner on the left: bench, the three-tier shelf, the second lantern, hot mud and a
    stepping floor beyond the bench;
    the bucket corner on the right, against the bath-house wall: six buckets, the third lantern.

The pictures do not change with the season: snow and blossom are laid over them.
"""

import math
import random

from artlib import (C, LW_OBJ, LW_DET, LW_TEX, f, rect, poly, pline, path, line, circle, ellipse, g, rim,
                    rim_rect, glow, shade, shade_rect, grain, hatch, knot, clip)
import parts as P
import bath_parts as B
import ui_kit as K
from catalogue import tr
from bath_parts import N
from registry import view


# The cherry tree over the fence, as it is seen from the pool ("ONSEN"): its branches and tips are
# shared by the view (bare) and by the blossom laid over it.
def onsen_tree():
    return B.spreading_tree(250, 214, (6, -74), [(-168, 88, 3), (-130, 84, 3), (-88, 70, 3), (-48, 84, 3), (-14, 96, 3)],
                            seed=3, width=30, ceiling=26, floor=176)


def onsenup_branch():
    return B.branch_tree(-30, 34, 150, math.radians(4), 22, 4, seed=23, spread=0.5, shrink=0.7, bend=0.2,
                         ceiling=8, floor=88)


def bentihiki_branch():
    return B.branch_tree(730, 22, 126, math.radians(178), 20, 4, seed=31, spread=0.55, shrink=0.7, bend=0.2,
                         ceiling=8, floor=110)


# =============================================================================================
# ONSEN: the pool.

def pool_shape():
    return [(96, 360), (170, 318), (300, 304), (450, 306), (540, 322), (590, 366), (600, 440), (570, 520),
            (460, 566), (300, 574), (160, 556), (84, 500), (70, 420)]


def spring_rings(cx, cy):
    """Rings spreading where the spout's stream meets the pool, and a glint on them: the water is
    the thing to take from, not the spout."""
    out = []
    for rx, ry, op in ((22, 6, 0.9), (40, 10, 0.6), (60, 15, 0.35)):
        out.append(ellipse(cx, cy, rx, ry, 'none', 2.4, extra=f'stroke="#d8eef6" stroke-opacity="{op}"'))
    out.append(f'<path d="M{f(cx + 34)} {f(cy - 14)} l3 9 l9 3 l-9 3 l-3 9 l-3 -9 l-9 -3 l9 -3 Z" fill="#f4fbff" fill-opacity="0.9"/>')
    return ''.join(out)


@view('ONSEN', 'The outdoor hot spring at night')
def onsen():
    out = [B.night_sky(0, 0, 700, 260, seed=4, moon=(600, 72, 26))]
    segs, tips = onsen_tree()
    out.append(g('cherry-tree', B.draw_branches(segs), B.buds(tips)))
    # The bath-house wall on the right, with its eaves.
    out.append(g('bath-house', poly([(560, 120), (700, 60), (700, 470), (560, 420)], 'url(#wallClayHR)', LW_OBJ),
                 poly([(540, 118), (700, 40), (700, 70), (556, 132)], C['cedar_d'], LW_OBJ),
                 P.quad_shoji([(600, 170), (680, 140), (680, 300), (600, 310)], cols=2, rows=3, paper='url(#paperWarm)',
                              gid='bath-house-window'),
                 glow(640, 230, 90, 110)))
    out.append(B.fence('fence', -10, 576, 168, 330, board=30, seed=6))
    # Garden floor: wet flagstones.
    out.append(g('floor', rect(-10, 318, 720, 290, 'url(#wetFloor)', LW_OBJ),
                 *[B.rock(None, x, y, rx, ry, seed=sd, fill='#55534e', moss=False, lw=LW_DET)
                   for x, y, rx, ry, sd in ((40, 560, 60, 22, 41), (660, 560, 60, 22, 42), (20, 380, 40, 14, 43),
                                            (680, 500, 40, 14, 44))]))
    # Bench corner (left) with the shelf behind.
    out.append(g('bench-corner',
                 B.sandan(None, 8, 226, 70, 112, tappable=False),
                 B.bench(None, -30, 362, 150, depth=30, h=36),
                 rim([(4, 352), (24, 334), (120, 334)])))
    # Bucket corner (right).
    out.append(g('bucket-corner',
                 rect(610, 470, 110, 14, C['cedar'], LW_DET),
                 B.bucket(None, 640, 474, 0.5, hoops=2, bold_hoops=True),
                 B.bucket(None, 692, 474, 0.5, hoops=2, bold_hoops=True),
                 B.bucket(None, 666, 432, 0.5, hoops=1, bold_hoops=True),
                 rim([(618, 466), (618, 436), (636, 426)])))
    # Pool.
    pool = pool_shape()
    d = B.smooth_closed(pool)
    out.append(g('pool', path(d, 'url(#onsenWater)', LW_OBJ),
                 f'<clipPath id="poolClip"><path d="{d}"/></clipPath>',
                 B.ripples(110, 330, 620, 560, seed=5, n=26, clip_id='poolClip'),
                 B.reflection(508, 338, 470, 26, seed=2),
                 spring_rings(275, 350)))
    # Rocks round the pool: the back (spout rocks), the sides, the front.
    back = [(150, 318, 50, 26, 1), (330, 300, 46, 18, 2), (420, 304, 40, 16, 3), (548, 322, 46, 22, 4),
            (594, 384, 26, 34, 5), (596, 470, 24, 36, 6), (80, 420, 30, 44, 7), (84, 500, 32, 34, 8)]
    out.append(g('rocks', *[B.rock(None, x, y, rx, ry, seed=sd) for x, y, rx, ry, sd in back]))
    # The spout rocks at the back left, the bamboo spout pouring into the pool.
    out.append(g('spout-rocks',
                 B.rock(None, 230, 286, 74, 44, seed=11, tappable=True),
                 B.rock(None, 172, 262, 40, 30, seed=12),
                 line(188, 234, 262, 262, 16, C['ink']), line(188, 234, 262, 262, 11, C['moss']),
                 line(192, 232, 258, 257, 2, C['moss_l']),
                 ellipse(263, 262, 4, 7, C['moss_d'], LW_DET),
                 path('M266 262 Q274 280 276 318', lw=6, extra='stroke="#cfe0e8" stroke-opacity="0.75"'),
                 B.mist(280, 318, 30, 10, 0.8)))
    # The hand scroll on its rock and the cups' tray afloat, small, as "ONSENUP" shows them close.
    out.append(g('scroll-and-cups',
                 rect(392, 284, 52, 12, 'url(#paperOld)', LW_DET, rx=6), rect(392, 284, 13, 12, '#5b6a5a', 1.5, rx=5),
                 line(420, 284, 420, 296, 2, C['verm']),
                 *sake_tray(352, 348, 96, 20),
                 B.sake_cup(None, 326, 346, 8), B.sake_cup(None, 350, 346, 10), B.sake_cup(None, 378, 347, 13)))
    # Front rocks.
    front = [(120, 570, 80, 34, 21), (300, 590, 90, 30, 22), (480, 584, 80, 32, 23), (640, 560, 64, 40, 24)]
    out.append(g('front-rocks', *[B.rock(None, x, y, rx, ry, seed=sd) for x, y, rx, ry, sd in front]))
    # The first stone lantern on the right edge of the pool.
    out.append(B.stone_lantern('lantern', 508, 344, 0.5))
    # Steam over the water.
    out.append(g('steam', B.mist(250, 400, 140, 40, 0.7), B.mist(430, 460, 160, 40, 0.6),
                 B.wisp(200, 470, 90, sway=50, seed=1, opacity=0.2), B.wisp(400, 440, 100, sway=55, seed=2, opacity=0.18)))
    return '\n'.join(out), ''


# =============================================================================================
# ONSENUP: the back of the pool, close: the spout, the hand scroll on its rock, three cups.

def sake_tray(cx, cy, w, h, gid='cups'):
    """A floating lacquered tray, seen from above at an angle; returns the markup and the cup spots."""
    k = h * 0.5
    out = [B.mist(cx, cy + h * 0.4, w * 0.62, h * 0.9, 0.35),
           shade(f'M{f(cx - w / 2 - 6)} {f(cy + h / 2 + 10)} L{f(cx + w / 2 + 6)} {f(cy + h / 2 + 10)} '
                 f'L{f(cx + w / 2 - k)} {f(cy - h / 2 + 12)} L{f(cx - w / 2 + k)} {f(cy - h / 2 + 12)} Z', C['ink'], 0.35),
           poly([(cx - w / 2, cy + h / 2), (cx + w / 2, cy + h / 2), (cx + w / 2, cy + h / 2 + 12),
                 (cx - w / 2, cy + h / 2 + 12)], C['lacq'], LW_OBJ),
           poly([(cx - w / 2, cy + h / 2), (cx + w / 2, cy + h / 2), (cx + w / 2 - k, cy - h / 2), (cx - w / 2 + k, cy - h / 2)],
                'url(#lacquer)', LW_OBJ),
           poly([(cx - w / 2 + 14, cy + h / 2 - 6), (cx + w / 2 - 14, cy + h / 2 - 6), (cx + w / 2 - k - 6, cy - h / 2 + 6),
                 (cx - w / 2 + k + 6, cy - h / 2 + 6)], 'none', LW_DET, extra=f'stroke="{C["verm"]}"'),
           B.ripples(cx - w / 2 - 30, cy + h / 2 + 12, cx + w / 2 + 30, cy + h / 2 + 30, seed=9, n=8, opacity=0.6)]
    return out


@view('ONSENUP', 'The back of the pool: the spout, the hand scroll and the sake cups')
def onsenup():
    out = [B.night_sky(0, 0, 700, 160, seed=7, stars=14)]
    segs, tips = onsenup_branch()
    out.append(g('branch', B.draw_branches(segs), B.buds(tips)))
    out.append(B.fence('fence', -10, 710, 96, 300, board=40, seed=8, rails=(0.25, 0.72)))
    # Water.
    out.append(g('pool', rect(-10, 296, 720, 314, 'url(#onsenWater)', LW_OBJ),
                 B.ripples(0, 350, 700, 600, seed=12, n=30),
                 B.reflection(560, 360, 560, 30, color='#dfe6f0', opacity=0.25, seed=4)))
    # Back rocks along the water line.
    out.append(g('back-rocks', *[B.rock(None, x, y, rx, ry, seed=sd) for x, y, rx, ry, sd in
                                 ((330, 316, 70, 30, 31), (450, 322, 60, 24, 32), (700, 320, 80, 40, 33))]))
    # The spout rocks on the left, the bamboo spout pouring.
    out.append(g('spout',
                 B.rock(None, 120, 330, 160, 96, seed=34),
                 B.rock(None, 60, 220, 90, 70, seed=35),
                 line(30, 170, 268, 236, 34, C['ink']), line(30, 170, 268, 236, 28, 'url(#bambooH)'),
                 line(30, 170, 268, 236, 28, C['moss']), line(34, 163, 264, 228, 4, C['moss_l'], extra='stroke-opacity="0.8"'),
                 line(120, 186, 124, 206, 3, C['moss_d']), line(200, 208, 204, 228, 3, C['moss_d']),
                 ellipse(270, 237, 8, 15, '#3b4520', LW_DET, extra='transform="rotate(15 270 237)"'),
                 # The forked stand holding it.
                 line(150, 320, 176, 200, 10, C['ink']), line(150, 320, 176, 200, 6, C['cedar']),
                 line(200, 320, 176, 200, 10, C['ink']), line(200, 320, 176, 200, 6, C['cedar']),
                 path('M166 204 l22 8 M164 212 l24 -4', lw=3, extra=f'stroke="{C["lacq"]}"'),
                 path('M276 240 Q292 290 296 360', lw=10, extra='stroke="#cfe0e8" stroke-opacity="0.7"'),
                 path('M278 242 Q290 290 292 360', lw=3, extra='stroke="#ffffff" stroke-opacity="0.8"'),
                 B.mist(300, 362, 50, 14, 0.9),
                 rim([(40, 160), (262, 222)])))
    # The flat rock on the right with the hand scroll lying on it.
    out.append(g('scroll-rock', B.rock(None, 560, 392, 150, 60, seed=36),
                 shade('M470 372 Q560 360 650 372 Q560 384 470 372 Z', C['ink'], 0.4)))
    out.append(g('hand-scroll',
                 rect(476, 330, 160, 34, 'url(#paperOld)', LW_OBJ, rx=16),
                 rect(476, 330, 40, 34, '#5b6a5a', LW_DET, rx=14),
                 ellipse(636, 347, 9, 17, C['hinoki_l'], LW_OBJ),
                 ellipse(636, 347, 4, 8, C['cedar_d'], LW_DET),
                 path('M560 330 v34 M566 330 v34', lw=3, extra=f'stroke="{C["verm"]}"'),
                 path('M566 364 q8 14 -2 22 M562 364 q-4 16 8 24', lw=2.5, extra=f'stroke="{C["verm"]}"'),
                 rim([(484, 356), (484, 338), (624, 336)])))
    # Three sake cups on a floating tray.
    tray = sake_tray(300, 500, 340, 70)
    cups = [B.sake_cup(None, 205, 492, 30), B.sake_cup(None, 296, 494, 40), B.sake_cup(None, 404, 496, 50)]
    out.append(g('cups', *tray, *cups, rim([(134, 532), (182, 468), (300, 468)])))
    out.append(g('steam', B.mist(200, 420, 200, 40, 0.6), B.mist(520, 460, 180, 50, 0.5)))
    return '\n'.join(out), ''


# =============================================================================================
# MAKIMONO: the hand scroll unrolled on its rock.

SCROLL = (70, 110, 630, 480)   # painting field of the hand scroll


def makimono_tree():
    x0, y0, x1, y1 = SCROLL
    segs, tips = B.branch_tree(300, 430, 120, math.radians(-80), 24, 4, seed=41, spread=0.7, shrink=0.7, bend=0.25)
    return segs, tips


SEAL = (520, 380, 64)  # x, y, size of the empty seal square on the painting


@view('MAKIMONO', 'The hand scroll, unrolled: a bare cherry tree and an empty seal square')
def makimono():
    out = [rect(0, 0, 700, 600, 'url(#rockG)', 0)]
    rnd = random.Random(5)
    d = ''
    for _ in range(30):
        x, y = rnd.uniform(0, 680), rnd.uniform(0, 600)
        d += f'M{f(x)} {f(y)} q{f(rnd.uniform(8, 20))} {f(rnd.uniform(-4, 4))} {f(rnd.uniform(20, 40))} 0'
    out.append(f'<path d="{d}" fill="none" stroke="{C["ink"]}" stroke-opacity="0.3" stroke-width="1.5"/>')
    out.append(shade_rect(40, 100, 640, 410, C['ink'], 0.45, rx=10))
    x0, y0, x1, y1 = SCROLL
    # Mounting: brocade band at the start, the paper, the rolled end.
    out.append(rect(x0 - 40, y0 - 20, x1 - x0 + 60, y1 - y0 + 40, '#5b6a5a', LW_OBJ))
    out.append(hatch(x0 - 40, y0 - 20, x0, y1 + 20, 8, vertical=True, color=C['amber'], opacity=0.3, lw=1.5))
    out.append(rect(x0, y0, x1 - x0, y1 - y0, 'url(#paperOld)', LW_DET))
    # Painting: a low hill, the bare tree, a moon.
    out.append(path(f'M{x0} 440 Q200 400 330 426 Q470 450 {x1} 420 V{y1} H{x0} Z', '#b9a77e', 0, extra='fill-opacity="0.7"'))
    out.append(path(f'M{x0} 440 Q200 400 330 426 Q470 450 {x1} 420', lw=LW_DET, extra='stroke-opacity="0.6"'))
    out.append(circle(560, 170, 34, 'none', LW_DET, extra='stroke-opacity="0.55"'))
    segs, tips = makimono_tree()
    out.append(g('painted-tree', B.draw_branches(segs, bark='#3a2e2a'), B.buds(tips, r=2.2, color='#6a4a44')))
    # A line of brush strokes (the painter's inscription) down the right.
    rnd = random.Random(44)
    for k in range(6):
        yy = 150 + k * 30
        out.append(path(f'M{f(600 + rnd.uniform(-2, 2))} {f(yy)} q{f(rnd.uniform(4, 8))} {f(rnd.uniform(2, 6))} '
                        f'{f(rnd.uniform(-2, 4))} {f(rnd.uniform(12, 18))}', lw=3, extra='stroke-opacity="0.65"'))
        if k % 2 == 0:
            out.append(circle(612, yy + 8, 2, C['ink'], 0, extra='fill-opacity="0.6"'))
    # The empty seal square: a faint frame where a seal belongs.
    sx, sy, ss = SEAL
    out.append(g('seal-square', rect(sx, sy, ss, ss, 'none', LW_DET, extra=f'stroke="{C["verm"]}" stroke-dasharray="6 5"'),
                 rim([(sx - 4, sy + ss + 4), (sx - 4, sy - 4), (sx + ss + 4, sy - 4)])))
    # Rollers.
    out.append(rect(x0 - 56, y0 - 34, 18, y1 - y0 + 68, C['cedar_d'], LW_OBJ, rx=6))
    out.append(rect(x1 + 16, y0 - 30, 40, y1 - y0 + 60, 'url(#paperOld)', LW_OBJ, rx=18))
    out.append(rect(x1 + 26, y0 - 44, 20, 16, C['hinoki_l'], LW_DET, rx=4))
    out.append(rect(x1 + 26, y1 + 28, 20, 16, C['hinoki_l'], LW_DET, rx=4))
    out.append(line(x1 + 36, y0 + 60, x1 + 80, y0 + 110, 4, C['verm']))
    return '\n'.join(out), ''


# =============================================================================================
# YUKUTI: the spout, close, and the panel behind its water.

SPOUT_MOUTH = (346, 150)
PANEL = (262, 218, 176, 210)   # the card lock's housing behind the falling water


def yukuti_back():
    """Everything of the spout's close-up except the running water (that is laid over it)."""
    out = [B.fence('fence', -10, 710, 0, 110, board=44, seed=51, rails=(0.5,), cap=False)]
    # The rock face.
    out.append(rect(-10, 90, 720, 400, '#3f3d39', LW_OBJ))
    for x, y, rx, ry, sd in ((90, 170, 140, 90, 52), (600, 180, 150, 100, 53), (120, 380, 150, 90, 54),
                             (590, 390, 150, 90, 55), (350, 120, 120, 50, 56), (350, 470, 200, 50, 57)):
        out.append(B.rock(None, x, y, rx, ry, seed=sd))
    # The housing of the card lock, set into the rock: a card-shaped frame, four small card windows.
    x, y, w, h = PANEL
    out.append(shade_rect(x - 14, y - 10, w + 28, h + 26, '#1a1614', 0.6, rx=20))
    out.append(g('card-lock', rect(x, y, w, h, 'url(#cedarH)', LW_OBJ, rx=18),
                 rect(x + 16, y + 16, w - 32, h - 32, C['lacq'], LW_DET, rx=10),
                 *[rect(x + 26 + i * 33, y + 60, 26, 40, '#efe4c8', LW_DET, rx=3) for i in range(4)],
                 *[circle(cx, cy, 5, 'url(#brass)', 1.5) for cx, cy in ((x + 12, y + 12), (x + w - 12, y + 12),
                                                                            (x + 12, y + h - 12), (x + w - 12, y + h - 12))],
                 rect(x + w / 2 - 14, y + h - 56, 28, 20, 'url(#brass)', 1.5, rx=4),
                 rim([(x + 6, y + h - 20), (x + 6, y + 14), (x + w - 20, y + 6)])))
    # Pool below.
    out.append(g('pool', rect(-10, 480, 720, 130, 'url(#waterClose)', LW_OBJ), B.ripples(0, 490, 700, 600, seed=58, n=18)))
    # The bamboo spout coming out of the rocks.
    mx, my = SPOUT_MOUTH
    out.append(g('spout', line(-20, 60, mx, my, 50, C['ink']), line(-20, 60, mx, my, 44, C['moss']),
                 line(-16, 48, mx - 4, my - 14, 8, C['moss_l'], extra='stroke-opacity="0.7"'),
                 line(120, 82, 118, 112, 4, C['moss_d']), line(250, 114, 248, 146, 4, C['moss_d']),
                 ellipse(mx + 2, my + 2, 12, 24, '#2a3216', LW_OBJ, extra=f'transform="rotate(14 {mx + 2} {my + 2})"'),
                 ellipse(mx + 3, my + 3, 6, 15, '#12160a', 0, extra=f'transform="rotate(14 {mx + 3} {my + 3})"'),
                 line(180, 96, 200, 190, 12, C['ink']), line(180, 96, 200, 190, 8, C['cedar']),
                 line(220, 106, 196, 190, 12, C['ink']), line(220, 106, 196, 190, 8, C['cedar']),
                 path('M186 104 l30 8 M184 114 l32 -6', lw=3, extra=f'stroke="{C["lacq"]}"')))
    return out


@view('YUKUTI', 'The bamboo spout, close, a panel behind its water')
def yukuti():
    out = yukuti_back()
    out.append(B.mist(350, 490, 160, 30, 0.8))
    return '\n'.join(out), ''


# =============================================================================================
# KARUTAPASS: the card lock in the rock, close.

def karuta_housing():
    out = [rect(0, 0, 700, 600, '#3f3d39', 0)]
    for x, y, rx, ry, sd in ((40, 40, 120, 90, 61), (680, 60, 120, 100, 62), (30, 560, 130, 90, 63), (690, 560, 120, 90, 64)):
        out.append(B.rock(None, x, y, rx, ry, seed=sd))
    out.append(shade_rect(36, 76, 650, 470, '#0e0a0a', 0.6, rx=40))
    out.append(rect(26, 60, 648, 480, 'url(#cedarH)', LW_OBJ, rx=40))
    out.append(grain(34, 66, 632, 40, n=2, seed=65, color=C['ink'], opacity=0.35))
    out.append(grain(34, 496, 632, 40, n=2, seed=66, color=C['ink'], opacity=0.35))
    for cx, cy in ((66, 100), (634, 100), (66, 500), (634, 500)):
        out.append(circle(cx, cy, 11, 'url(#brass)', LW_DET))
    # Water beads on the frame.
    rnd = random.Random(67)
    for _ in range(16):
        x, y = rnd.choice((rnd.uniform(40, 660), rnd.uniform(40, 660))), rnd.choice((rnd.uniform(64, 104), rnd.uniform(496, 536)))
        out.append(ellipse(x, y, 3, 4, '#cfe0e8', 1, extra='fill-opacity="0.7" stroke-opacity="0.5"'))
    return out


def karuta_latch(open_=False):
    """The latch: a brass ring pull on the right of the frame."""
    if open_:
        return ''
    return g('latch', rect(314, 492, 72, 26, 'url(#brass)', LW_DET, rx=6),
             circle(350, 526, 20, 'none', 7, extra=f'stroke="{C["ink"]}"'),
             circle(350, 526, 20, 'none', 4, extra=f'stroke="{C["brass"]}"'),
             rim([(318, 512), (318, 496), (380, 496)]))


@view('KARUTAPASS', 'The card lock, close')
def karutapass():
    out = karuta_housing()
    out.append(g('face', rect(74, 112, 552, 376, C['lacq'], LW_DET, rx=16),
                 shade_rect(74, 112, 552, 12, '#000000', 0.4, rx=8),
                 # Four card frames (the cards themselves lie over them) and the ledge they stand on.
                 *[rect(82 + i * 140, 152, 116, 176, '#140e0c', LW_DET, rx=8) for i in range(4)],
                 rect(96, 344, 508, 10, C['cedar_d'], LW_DET, rx=3)))
    out.append(karuta_latch())
    return '\n'.join(out), ''


@view('KARUTAPASSOPEN', 'The card lock, opened')
def karutapassopen():
    out = karuta_housing()
    out.append(P.cavity(74, 112, 552, 376))
    # The face swung open on its left hinges.
    out.append(g('face-open', poly([(74, 112), (8, 70), (8, 530), (74, 488)], C['lacq'], LW_OBJ),
                 poly([(66, 122), (16, 90), (16, 510), (66, 478)], '#3a2c28', LW_DET)))
    out.append(karuta_latch())
    return '\n'.join(out), ''


# =============================================================================================
# SAKAZUKI: the three cups on their floating tray, close.

CUPS = [(175, 330, 62), (345, 336, 86), (540, 344, 112)]   # small, middle, large: centre and radius


@view('SAKAZUKI', 'Three sake cups on a floating tray')
def sakazuki():
    out = [rect(0, 0, 700, 600, 'url(#waterClose)', 0), B.ripples(0, 0, 700, 600, seed=71, n=40, opacity=0.35)]
    for x, y, rx, ry, sd in ((60, 10, 130, 50, 74), (260, -4, 110, 40, 75), (470, 6, 130, 46, 76), (670, 14, 110, 52, 77)):
        out.append(B.rock(None, x, y, rx, ry, seed=sd))
    out.append(B.reflection(470, 60, 200, 40, seed=78, opacity=0.35))
    out.append(B.mist(350, 120, 360, 80, 0.5))
    cx, cy, w, h = 350, 360, 680, 250
    k = 60
    out.append(shade(f'M{cx - w / 2} {cy + h / 2 + 24} L{cx + w / 2} {cy + h / 2 + 24} L{cx + w / 2 - k} {cy - h / 2 + 24} '
                     f'L{cx - w / 2 + k} {cy - h / 2 + 24} Z', C['ink'], 0.45))
    out.append(poly([(cx - w / 2, cy + h / 2), (cx + w / 2, cy + h / 2), (cx + w / 2, cy + h / 2 + 22),
                     (cx - w / 2, cy + h / 2 + 22)], C['lacq'], LW_OBJ))
    out.append(poly([(cx - w / 2, cy + h / 2), (cx + w / 2, cy + h / 2), (cx + w / 2 - k, cy - h / 2),
                     (cx - w / 2 + k, cy - h / 2)], 'url(#lacquer)', LW_OBJ))
    out.append(poly([(cx - w / 2 + 24, cy + h / 2 - 12), (cx + w / 2 - 24, cy + h / 2 - 12), (cx + w / 2 - k - 12, cy - h / 2 + 12),
                     (cx - w / 2 + k + 12, cy - h / 2 + 12)], 'none', LW_DET, extra=f'stroke="{C["verm"]}"'))
    out.append(B.ripples(0, cy + h / 2 + 24, 700, 600, seed=73, n=12, opacity=0.6))
    for (x, y, r), gid in zip(CUPS, ('cup-small', 'cup-middle', 'cup-large')):
        out.append(B.sake_cup(gid, x, y, r))
    out.append(B.mist(120, 560, 200, 40, 0.5))
    return '\n'.join(out), ''


# =============================================================================================
# The three stone lanterns, close.

def carve(d, lw=2.5):
    """A line cut into stone: a dark groove with a lit lower lip."""
    return (f'<path d="{d}" fill="none" stroke="{C["ink"]}" stroke-opacity="0.85" stroke-width="{f(lw)}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="#c9c6bc" stroke-opacity="0.5" stroke-width="{f(lw * 0.45)}" '
            f'stroke-linecap="round" stroke-linejoin="round" transform="translate(0.8 1)"/>')


def carving_field():
    return rect(-28, -172, 56, 116, '#6f6d66', 1.2, rx=2, extra='fill-opacity="0.5"')


def carving_dipper():
    """On the first lantern's pillar: a dipper pouring hot water onto a block of ice."""
    # Local box -28..28 x -172..-56.
    out = [carving_field()]
    out.append(carve('M-24 -166 L4 -140', 2.6))                            # handle
    out.append(carve('M0 -146 L22 -130 L14 -116 L-6 -132 Z', 2.4))          # cup, tipped
    out.append(carve('M14 -114 q-2 10 -6 18 M19 -118 q2 12 -2 22 M9 -112 q-4 8 -8 14', 1.8))  # the pour
    out.append(carve('M-20 -92 L14 -92 L22 -84 L22 -60 L-12 -60 L-20 -68 Z M-20 -92 L-12 -84 L22 -84 M-12 -84 L-12 -60', 2.2))
    out.append(carve('M-18 -100 q-4 -5 0 -10 M-8 -102 q-4 -5 0 -10', 1.5))  # steam off the ice
    return ''.join(out)


def carving_cups():
    """On the second lantern's pillar: three cups, small, middle, large, under falling petals."""
    out = [carving_field()]
    for px_, py_, rot in ((-14, -160, 20), (10, -152, -30), (-4, -138, 60), (16, -124, 10), (-18, -120, -40)):
        a = math.radians(rot)
        ca, sa = math.cos(a), math.sin(a)
        r = 7
        out.append(carve(f'M{f(px_ - r * ca)} {f(py_ - r * sa)} Q{f(px_ - r * 0.2 * ca + r * sa)} {f(py_ - r * 0.2 * sa - r * ca)} '
                         f'{f(px_ + r * ca)} {f(py_ + r * sa)} Q{f(px_ - r * 0.2 * ca - r * sa)} {f(py_ - r * 0.2 * sa + r * ca)} '
                         f'{f(px_ - r * ca)} {f(py_ - r * sa)} Z', 1.6))
    for cx, r in ((-19, 5), (-5, 8), (14, 11)):
        out.append(carve(f'M{cx - r} -90 h{2 * r} q{-r * 0.3} {r * 0.9} {-r} {r * 0.9} q{-r * 0.7} 0 {-r} {-r * 0.9} Z', 2))
    out.append(carve('M-24 -70 H24', 1.8))
    return ''.join(out)


def carving_hoops():
    """On the third lantern's pillar: the words, and a bucket with its hoops."""
    lt = K.Lettering()
    out = [carving_field()]
    lines = tr('carving/hoops').split('\n')
    ink = 'fill-opacity="0.85"'
    for k, words in enumerate(lines):
        if K.is_cjk(words):     # columns read top to bottom, the first on the right
            out.append(lt.vtext(9 * (len(lines) - 1) - 18 * k, -170, words, 15, 'sans-bold', C['ink'], extra=ink))
        else:
            out.append(lt.text(0, -150 + k * 20, words, 13, 'sans-bold', C['ink'], anchor='middle', extra=ink))
    out.insert(0, lt.inline())
    out.append(carve('M-14 -96 L-11 -62 Q0 -59 11 -62 L14 -96 Z', 2))
    out.append(carve('M-14 -96 Q0 -92 14 -96', 1.6))
    out.append(carve('M-13.5 -88 Q0 -84 13.5 -88 M-12 -70 Q0 -66 12 -70', 3))
    return ''.join(out)


def lantern_close(gid, carving, base_text=''):
    return B.stone_lantern(gid, 350, 576, 1.44, carving=carving, base_text=base_text, glow_r=1.1)


@view('TOUROU1', 'The stone lantern by the pool, a dipper and ice carved on it')
def tourou1():
    out = [B.night_sky(0, 0, 700, 200, seed=81, moon=(600, 60, 22), stars=12),
           B.fence('fence', -10, 710, 140, 330, board=44, seed=82)]
    out.append(g('pool', rect(-10, 330, 720, 280, 'url(#onsenWater)', LW_OBJ), B.ripples(0, 340, 700, 600, seed=83, n=24)))
    out.append(B.reflection(350, 350, 560, 60, seed=84, opacity=0.45))
    for x, y, rx, ry, sd in ((80, 340, 120, 40, 85), (640, 350, 110, 46, 86), (60, 560, 120, 60, 87), (660, 570, 110, 50, 88)):
        out.append(B.rock(None, x, y, rx, ry, seed=sd))
    out.append(B.rock(None, 350, 580, 190, 50, seed=89, moss=True))
    out.append(lantern_close('lantern', carving_dipper()))
    out.append(B.mist(140, 460, 160, 40, 0.6))
    return '\n'.join(out), ''


@view('TOUROU2', 'The stone lantern by the bench, three cups and falling petals carved on it')
def tourou2():
    out = [B.night_sky(0, 0, 700, 160, seed=91, stars=12),
           B.fence('fence', -10, 710, 100, 420, board=44, seed=92, rails=(0.2, 0.65))]
    out.append(rect(-10, 400, 720, 210, 'url(#wetFloor)', LW_OBJ))
    # The bench's end on the right, the shelf's side behind it.
    out.append(rect(560, 140, 160, 300, 'url(#hinokiH)', LW_OBJ))
    out.append(grain(564, 144, 150, 292, n=4, seed=93, vertical=True, color=C['cedar_d'], opacity=0.3))
    out.append(rect(540, 420, 180, 26, C['cedar'], LW_OBJ))
    out.append(rect(560, 446, 26, 120, C['cedar_d'], LW_OBJ))
    for x, y, rx, ry, sd in ((90, 560, 120, 50, 94), (640, 590, 90, 40, 95)):
        out.append(B.rock(None, x, y, rx, ry, seed=sd, fill='#55534e', moss=False, lw=LW_DET))
    out.append(lantern_close('lantern', carving_cups()))
    return '\n'.join(out), ''


@view('TOUROU3', 'The stone lantern by the buckets, carved: count the hoops')
def tourou3():
    out = bath_house_wall(floor=440, towel=False)
    # Duckboard and the last bucket at the left edge.
    out.append(rect(-10, 470, 200, 18, C['cedar'], LW_DET))
    out.append(B.bucket(None, 60, 474, 1.3, hoops=1))
    out.append(bucket_dots(60, 474 - 1.3 * 62, 6, 6, 15))
    out.append(lantern_close('lantern', carving_hoops()))
    return '\n'.join(out), ''


# =============================================================================================
# BENTIHIKI: the bench corner.

MUD = (130, 296, 330, 84)    # x, y, w, h of the hot mud beyond the bench
FLOOR = (160, 258, 270, 42)  # the stepping floor beyond the mud


def hot_mud(x, y, w, h, seed=1, bubbles=6):
    """A pit of hot mud: a glossy brown surface with bubbles swelling and rings where they burst."""
    pts_ = B.blob(x + w / 2, y + h / 2, w / 2, h / 2, seed=seed, n=11, jitter=0.1)
    d = B.smooth_closed(pts_)
    rnd = random.Random(seed)
    out = [path(d, 'url(#mudG)', LW_OBJ)]
    out.append(path(f'M{f(x + w * 0.2)} {f(y + h * 0.3)} Q{f(x + w * 0.4)} {f(y + h * 0.18)} {f(x + w * 0.62)} {f(y + h * 0.28)}',
                    lw=3, extra='stroke="#b89068" stroke-opacity="0.5"'))
    for _ in range(bubbles):
        bx, by = rnd.uniform(x + w * 0.15, x + w * 0.85), rnd.uniform(y + h * 0.3, y + h * 0.75)
        r = rnd.uniform(0.05, 0.09) * h * 1.6
        out.append(path(f'M{f(bx - r)} {f(by)} A{f(r)} {f(r * 0.8)} 0 0 1 {f(bx + r)} {f(by)} Z', '#7a5636', LW_DET))
        out.append(path(f'M{f(bx - r * 0.5)} {f(by - r * 0.35)} q{f(r * 0.3)} {f(-r * 0.3)} {f(r * 0.6)} {f(-r * 0.15)}', lw=1.8,
                        extra='stroke="#e8cca8" stroke-opacity="0.9"'))
    for _ in range(bubbles):
        bx, by = rnd.uniform(x + w * 0.15, x + w * 0.85), rnd.uniform(y + h * 0.25, y + h * 0.8)
        rr = h * rnd.uniform(0.06, 0.12)
        out.append(ellipse(bx, by, rr, rr * 0.35, 'none', 1.6, extra='stroke="#2a1a10" stroke-opacity="0.7"'))
        out.append(ellipse(bx, by, rr * 1.7, rr * 0.6, 'none', 1.2, extra='stroke="#2a1a10" stroke-opacity="0.35"'))
    return out


def stepping_floor(x, y, w, h):
    """The stepping floor beyond the mud: a square of dark boards framed in stone, seen from afar."""
    k = h * 0.5
    out = [poly([(x, y + h), (x + w, y + h), (x + w - k, y), (x + k, y)], '#6a6862', LW_OBJ),
           poly([(x + 14, y + h - 6), (x + w - 14, y + h - 6), (x + w - k - 6, y + 6), (x + k + 6, y + 6)], C['cedar'], LW_DET)]
    d = ''
    for i in range(1, 6):
        t = i / 6
        d += f'M{f(x + 14 + (k - 8) * 0 + (w - 28) * t)} {f(y + h - 6)}L{f(x + k + 6 + (w - 2 * k - 12) * t)} {f(y + 6)}'
    out.append(f'<path d="{d}" fill="none" stroke="{C["ink"]}" stroke-opacity="0.6" stroke-width="1.5"/>')
    out.append(ellipse(x + w / 2, y + h / 2, w * 0.08, h * 0.16, '#2a1e1a', LW_DET))
    return out


@view('BENTIHIKI', 'The bench corner: bench, three-tier shelf, stone lantern')
def bentihiki():
    out = [B.night_sky(0, 0, 700, 140, seed=111, stars=14)]
    segs, tips = bentihiki_branch()
    out.append(g('branch', B.draw_branches(segs), B.buds(tips)))
    out.append(B.fence('fence', -10, 710, 80, 290, board=36, seed=112))
    out.append(g('floor', rect(-10, 270, 720, 340, 'url(#wetFloor)', LW_OBJ),
                 *[B.rock(None, x, y, rx, ry, seed=sd, fill='#55534e', moss=False, lw=LW_DET)
                   for x, y, rx, ry, sd in ((620, 560, 90, 26, 113), (300, 590, 110, 24, 114), (60, 580, 70, 20, 115))]))
    out.append(g('stepping-floor', *stepping_floor(*FLOOR)))
    mx, my, mw, mh = MUD
    stones = []
    for k in range(12):
        a = math.pi * (0.05 + 0.9 * k / 11)
        stones.append(B.rock(None, mx + mw / 2 - math.cos(a) * mw * 0.52, my + mh / 2 + math.sin(a) * mh * 0.5,
                             18, 9, seed=300 + k, fill='#5f5d57', moss=False, lw=LW_DET))
    out.append(g('mud', *hot_mud(*MUD, seed=116), *stones,
                 B.wisp(220, 330, 70, sway=30, seed=5, opacity=0.2), B.wisp(380, 320, 60, sway=30, seed=6, opacity=0.18)))
    # The second lantern on the far left.
    out.append(B.stone_lantern('lantern', 66, 468, 0.72))
    # The three-tier shelf on the right.
    out.append(shade('M500 470 L640 470 L660 480 L490 480 Z', C['ink'], 0.4))
    out.append(B.sandan('shelf', 506, 196, 120, 270))
    # The bench, with the frozen box and the card box on it.
    out.append(shade('M120 520 L500 520 L520 540 L100 540 Z', C['ink'], 0.45))
    out.append(B.bench('bench', 110, 432, 360, depth=40, h=80))
    out.append(g('frozen-box', B.ice_block(None, 150, 336, 116, 96),
                 rect(170, 368, 76, 50, C['cedar'], LW_DET, extra='fill-opacity="0.7"'),
                 rect(170, 368, 76, 12, C['cedar_d'], 1.5, extra='fill-opacity="0.7"')))
    out.append(g('card-box', rect(330, 390, 96, 34, C['verm_d'], LW_OBJ, rx=3),
                 poly([(330, 390), (342, 380), (438, 380), (426, 390)], C['verm'], LW_DET),
                 rect(362, 396, 32, 20, '#f7efdc', 1.5),
                 rim([(334, 418), (334, 394), (420, 394)])))
    return '\n'.join(out), ''


# =============================================================================================
# BENTI: the bench, close: the frozen box, the card box, the hot mud and the stepping floor.

def bench_top(y0=360):
    """The bench's seat seen from above and in front, filling the lower part of a close-up."""
    out = [poly([(-10, 600), (710, 600), (710, y0), (-10, y0)], 'url(#hinokiH)', LW_OBJ)]
    for k in range(1, 5):
        yy = y0 + (600 - y0) * k / 5
        out.append(line(-10, yy, 710, yy, 3, C['cedar_d']))
    out.append(grain(0, y0 + 4, 700, 600 - y0 - 8, n=10, seed=121, color=C['cedar_d'], opacity=0.3))
    out.append(rect(-10, y0 - 8, 720, 16, C['cedar'], LW_OBJ))
    return out


FROZEN = (70, 206, 250, 214)     # the ice block on the bench
BOX = (112, 270, 166, 110)       # the box inside it


def lock_box_front(x, y, w, h, frozen=False):
    """The iron-bound wooden box that stands on the bench (its ○× face turned to the front)."""
    out = [poly([(x, y), (x + w * 0.12, y - h * 0.22), (x + w * 1.12, y - h * 0.22), (x + w, y)], C['cedar'], LW_OBJ),
           poly([(x + w, y), (x + w * 1.12, y - h * 0.22), (x + w * 1.12, y + h * 0.78), (x + w, y + h)], C['cedar_d'], LW_OBJ),
           rect(x, y, w, h, 'url(#cedarH)', LW_OBJ),
           rect(x + w * 0.1, y + h * 0.18, w * 0.8, h * 0.56, C['lacq'], LW_DET, rx=3)]
    for i in range(4):
        for j in range(2):
            out.append(rect(x + w * (0.14 + i * 0.19), y + h * (0.24 + j * 0.25), w * 0.15, h * 0.19, '#3a2c28', 1.2))
    out.append(rect(x - 2, y + h * 0.84, w + 4, h * 0.08, '#4a4844', LW_DET))
    out.append(rect(x + w * 0.44, y + h * 0.78, w * 0.12, h * 0.18, '#4a4844', LW_DET, rx=2))
    return out


def benti_back():
    """The bench's close-up without the frozen box: the stepping floor, the mud, the bench top."""
    out = [rect(0, 0, 700, 600, 'url(#wetFloor)', 0)]
    # The stepping floor beyond the mud, at the top.
    out.append(g('stepping-floor', poly([(150, 120), (560, 120), (520, 20), (190, 20)], '#6a6862', LW_OBJ),
                 poly([(176, 112), (534, 112), (500, 30), (210, 30)], C['cedar'], LW_DET),
                 *[line(176 + 358 * t, 112, 210 + 290 * t, 30, 1.5, C['ink'], extra='stroke-opacity="0.6"')
                   for t in (0.2, 0.4, 0.6, 0.8)],
                 ellipse(355, 72, 30, 14, '#2a1e1a', LW_DET)))
    # The hot mud between, steaming.
    stones = [B.rock(None, 20 + k * 62, 326 + (k % 2) * 6, 34, 14, seed=320 + k, fill='#5f5d57', moss=False, lw=LW_DET)
              for k in range(12)]
    out.append(g('mud', *hot_mud(-60, 100, 820, 236, seed=122, bubbles=8), *stones,
                 B.wisp(200, 250, 110, sway=40, seed=7, opacity=0.2), B.wisp(480, 230, 120, sway=40, seed=8, opacity=0.2)))
    out += bench_top(360)
    return out


@view('BENTI', 'The bench: a box frozen in ice, a box of cards; hot mud beyond')
def benti():
    out = benti_back()
    # The frozen box on the left.
    x, y, w, h = BOX
    out.append(shade('M70 430 Q200 450 330 430 L330 418 L70 418 Z', C['ink'], 0.4))
    out.append(g('frozen-box', *lock_box_front(x, y, w, h), B.ice_block(None, *FROZEN),
                 rim([(82, 400), (74, 314), (96, 236), (150, 210)])))
    # The card box on the right: a red lacquer box, lid closed, a card drawn on its lid.
    out.append(shade('M420 470 L620 470 L640 486 L410 486 Z', C['ink'], 0.4))
    out.append(g('card-box', poly([(420, 400), (446, 374), (626, 374), (600, 400)], C['verm'], LW_OBJ),
                 rect(420, 400, 180, 72, 'url(#lacquerRed)', LW_OBJ, rx=3),
                 poly([(600, 400), (626, 374), (626, 446), (600, 472)], C['verm_d'], LW_OBJ),
                 line(430, 412, 590, 412, LW_DET, C['amber']),
                 B.card(None, 480, 414, 40, 52, 'crane'),
                 rim([(426, 466), (426, 404), (596, 404)])))
    return '\n'.join(out), ''


# =============================================================================================
# BATUDETOKU: the box freed of its ice, its face of eight windows.

def batu_backdrop():
    out = [rect(0, 0, 700, 600, 'url(#hinokiH)', 0)]
    for k in range(1, 6):
        out.append(line(-10, k * 100, 710, k * 100, 3, C['cedar_d']))
    out.append(grain(0, 0, 700, 600, n=12, seed=131, color=C['cedar_d'], opacity=0.3))
    # Meltwater spreading over the boards.
    out.append(path('M20 560 Q120 480 300 520 Q520 470 690 540 L690 600 L20 600 Z', '#8fb0c2', 0, extra='fill-opacity="0.35"'))
    out.append(B.ripples(40, 520, 680, 590, seed=132, n=10, color='#ffffff', opacity=0.5))
    return out


@view('BATUDETOKU', 'The box freed of its ice: eight windows')
def batudetoku():
    out = batu_backdrop() + batu_box()
    out.append(g('face', rect(86, 92, 528, 328, C['lacq'], LW_DET, rx=8),
                 shade_rect(86, 92, 528, 10, '#000000', 0.4, rx=6)))
    out.append(batu_latch())
    return '\n'.join(out), ''


def batu_box():
    out = [shade_rect(52, 46, 620, 500, C['ink'], 0.45, rx=12)]
    out.append(g('box', rect(36, 30, 628, 500, 'url(#cedarH)', LW_OBJ, rx=10),
                 grain(40, 34, 620, 40, n=2, seed=133, color=C['ink'], opacity=0.35),
                 rect(30, 40, 640, 22, '#4a4844', LW_DET), rect(30, 470, 640, 22, '#4a4844', LW_DET),
                 *[circle(60 + k * 116, 51, 4, C['stone_l'], 1.2) for k in range(6)],
                 *[circle(60 + k * 116, 481, 4, C['stone_l'], 1.2) for k in range(6)]))
    # Beads of meltwater on the wood.
    rnd = random.Random(134)
    for _ in range(14):
        out.append(ellipse(rnd.uniform(50, 650), rnd.choice((rnd.uniform(66, 86), rnd.uniform(500, 520))), 3, 4, '#dfeef3', 1,
                           extra='fill-opacity="0.8" stroke-opacity="0.5"'))
    return out


def batu_latch():
    """The latch: an iron hasp at the bottom middle."""
    return g('latch', rect(318, 430, 64, 84, '#4a4844', LW_DET, rx=6), circle(350, 486, 12, '#2a2826', LW_DET),
             rect(346, 486, 8, 18, '#2a2826', 0), rim([(322, 506), (322, 436), (376, 436)]))


@view('BATUDETOKUOPEN', 'The box freed of its ice, opened')
def batudetokuopen():
    out = batu_backdrop() + batu_box()
    out.append(P.cavity(86, 92, 528, 328))
    # The face of eight windows swung open on its left hinges.
    out.append(g('face-open', poly([(86, 92), (14, 50), (14, 466), (86, 420)], C['lacq'], LW_OBJ),
                 poly([(78, 104), (22, 72), (22, 446), (78, 410)], '#3a2c28', LW_DET),
                 *[poly([(74 - k * 13, 126 + k * 3), (64 - k * 13, 120 + k * 3), (64 - k * 13, 166 + k * 2), (74 - k * 13, 170 + k * 2)],
                        '#2a201c', 1.2) for k in range(4)]))
    out.append(batu_latch())
    return '\n'.join(out), ''


# =============================================================================================
# NIWAYUKA: the stepping floor, from above, its round hollow.

def floor_frame():
    out = [rect(0, 0, 700, 600, 'url(#mudG)', 0)]
    out += hot_mud(-40, 470, 780, 180, seed=141, bubbles=6)
    out.append(shade_rect(70, 40, 580, 460, C['ink'], 0.5, rx=14))
    out.append(rect(50, 24, 600, 460, '#6a6862', LW_OBJ, rx=12))
    rnd = random.Random(142)
    d = ''
    for _ in range(20):
        x, y = rnd.uniform(60, 620), rnd.choice((rnd.uniform(30, 60), rnd.uniform(450, 478)))
        d += f'M{f(x)} {f(y)} q8 -2 16 0'
    out.append(f'<path d="{d}" fill="none" stroke="{C["ink"]}" stroke-opacity="0.4" stroke-width="1.5"/>')
    return out


def floor_boards(x, y, w, h, seed=143):
    out = [rect(x, y, w, h, 'url(#cedarH)', LW_OBJ, rx=4)]
    for k in range(1, 6):
        out.append(line(x + w * k / 6, y + 3, x + w * k / 6, y + h - 3, LW_DET, C['ink'], extra='stroke-opacity="0.7"'))
    out.append(grain(x + 4, y + 4, w - 8, h - 8, n=12, seed=seed, vertical=True, color=C['ink'], opacity=0.25))
    return out


@view('NIWAYUKA', 'The stepping floor beyond the mud, a round hollow in it')
def niwayuka():
    out = floor_frame()
    out += floor_boards(90, 64, 520, 380)
    out.append(g('hollow', circle(350, 300, 66, '#3a2618', LW_OBJ), circle(350, 300, 52, '#1a1210', LW_DET),
                 path('M298 296 A52 52 0 0 1 402 296', lw=5, extra=f'stroke="{C["ink"]}" stroke-opacity="0.5"'),
                 path('M310 332 A52 52 0 0 0 390 332', lw=2.5, extra=f'stroke="{C["hinoki"]}" stroke-opacity="0.8"'),
                 rim([(290, 276), (312, 244), (350, 234)])))
    # The seam around the sliding part of the floor.
    out.append(rect(196, 184, 308, 232, 'none', LW_DET, extra='stroke-dasharray="2 6" stroke-opacity="0.8"'))
    return '\n'.join(out), ''


@view('NIWAYUKAOPEN', 'The stepping floor slid open: the bed of three wooden blocks')
def niwayukaopen():
    out = floor_frame()
    out += floor_boards(90, 64, 520, 380)
    # The middle of the floor slid back (up the picture), baring a bed with three sockets.
    out.append(P.cavity(120, 184, 460, 176))
    out.append(rect(130, 300, 440, 44, C['cedar_d'], LW_DET, rx=4))
    for i in range(3):
        cx = 200 + i * 150
        out.append(rect(cx - 62, 198, 124, 124, '#3a2618', LW_DET, rx=8))
        out.append(rect(cx - 54, 206, 108, 108, '#1f1512', 1.5, rx=6))
    out.append(shade_rect(160, 40, 400, 150, C['ink'], 0.5, rx=6))
    out.append(g('slid-panel', rect(150, 26, 400, 150, 'url(#cedarH)', LW_OBJ, rx=4),
                 *[line(150 + 400 * k / 5, 30, 150 + 400 * k / 5, 172, LW_DET, C['ink'], extra='stroke-opacity="0.6"')
                   for k in range(1, 5)],
                 grain(154, 30, 392, 142, n=8, seed=144, vertical=True, color=C['ink'], opacity=0.25),
                 circle(350, 100, 50, '#3a2618', LW_DET), circle(350, 100, 38, '#1a1210', LW_DET),
                 circle(350, 98, 34, 'url(#stoneG)', LW_OBJ),
                 path('M330 84 Q342 72 358 74', lw=LW_DET, extra='stroke="#e4e2da" stroke-opacity="0.8"')))
    # The latch: an iron ring on a plate in the boards below the bed.
    out.append(g('latch', rect(318, 440, 64, 30, '#4a4844', LW_DET, rx=5), circle(350, 455, 4, C['stone_l'], 1.2),
                 path('M332 468 A20 20 0 1 0 368 468', lw=9, extra=f'stroke="{C["ink"]}"'),
                 path('M332 468 A20 20 0 1 0 368 468', lw=5, extra='stroke="#6d6b66"'),
                 rim([(322, 466), (322, 444), (378, 444)])))
    return '\n'.join(out), ''


# =============================================================================================
# KARUTA: the four cards laid on the bench.

@view('KARUTA', 'Four cards laid on the bench: pine, crane, moon, one face down')
def karuta():
    out = [rect(0, 0, 700, 600, 'url(#hinokiH)', 0)]
    for k in range(1, 6):
        out.append(line(-10, k * 100 + 20, 710, k * 100 + 20, 3, C['cedar_d']))
    out.append(grain(0, 0, 700, 600, n=12, seed=151, color=C['cedar_d'], opacity=0.3))
    out.append(glow(350, 300, 360, 280))
    # The open card box at the top left, its lid at the top right.
    out.append(g('card-box', rect(40, 30, 250, 120, 'url(#lacquerRed)', LW_OBJ, rx=6),
                 rect(56, 44, 218, 92, '#3a1410', LW_DET, rx=4),
                 B.card(None, 70, 56, 50, 70, 'back', rot=-6), B.card(None, 100, 60, 50, 70, 'back', rot=4)))
    out.append(g('lid', rect(420, 24, 250, 120, 'url(#lacquerRed)', LW_OBJ, rx=6),
                 line(434, 40, 656, 40, LW_DET, C['amber']), line(434, 128, 656, 128, LW_DET, C['amber']),
                 B.card(None, 520, 44, 56, 76, 'crane')))
    # The four cards in a row.
    faces = ['pine', 'crane', 'moon', 'back']
    for i, fc in enumerate(faces):
        out.append(B.card(f'card-{i + 1}', 52 + i * 156, 216, 132, 190, fc, rot=(-2, 1, -1, 2)[i]))
    # Dots under the cards number them.
    for i in range(4):
        for k in range(i + 1):
            out.append(circle(118 + i * 156 - (i * 9) + k * 18, 440, 5.5, C['ink'], 0))
    return '\n'.join(out), ''


# =============================================================================================
# SANDAN: the three-tier shelf and its tiers.

SHELF = (190, 60, 320, 500)


@view('SANDAN', 'The three-tier shelf')
def sandan():
    out = [B.fence('fence', -10, 710, -20, 470, board=44, seed=161, rails=(0.2, 0.7), cap=False)]
    out.append(rect(-10, 460, 720, 150, 'url(#wetFloor)', LW_OBJ))
    out.append(glow(350, 300, 300, 260))
    x, y, w, h = SHELF
    out.append(shade(f'M{x - 20} {y + h + 14} L{x + w + 70} {y + h + 14} L{x + w + 40} {y + h - 10} L{x} {y + h - 10} Z',
                     C['ink'], 0.45))
    out.append(B.sandan('shelf', x, y, w, h))
    # Each tier its own lit rim (each is tapped on its own).
    th = h / 3
    for i in range(3):
        ty = y + i * th
        out.append(rim([(x + w * 0.08 + 4, ty + th * 0.86 - 6), (x + w * 0.08 + 4, ty + th * 0.14 + 4),
                        (x + w * 0.92 - 6, ty + th * 0.14 + 4)]))
    return '\n'.join(out), ''


def tier_backdrop(seed=171):
    """A tier of the shelf, close: its hinoki frame filling the view."""
    out = [rect(0, 0, 700, 600, 'url(#hinokiH)', 0),
           grain(0, 0, 700, 600, n=14, seed=seed, vertical=True, color=C['cedar_d'], opacity=0.35),
           rect(-10, -10, 720, 40, C['cedar_d'], LW_OBJ), rect(-10, 570, 720, 40, C['cedar_d'], LW_OBJ)]
    return out


@view('SANDAN1', 'The shelf\'s first tier: a panel of six bucket tiles')
def sandan1():
    out = tier_backdrop()
    out.append(P.lock_face('panel', 50, 60, 600, 470, material='hinoki', border=34, face=C['cedar_d']))
    for j in range(2):
        for i in range(3):
            out.append(rect(135 + i * 150 - 2, 115 + j * 140 - 2, 134, 134, '#3a2618', LW_DET, rx=8))
    # The latch: a wooden toggle below the tiles.
    out.append(g('latch', rect(300, 448, 100, 36, C['hinoki_l'], LW_OBJ, rx=16), circle(350, 466, 7, C['cedar_d'], LW_DET),
                 rim([(306, 476), (306, 456), (392, 452)])))
    return '\n'.join(out), ''


@view('SANDAN1OPEN', 'The shelf\'s first tier, opened')
def sandan1open():
    out = tier_backdrop()
    out.append(rect(50, 60, 600, 470, 'url(#hinokiH)', LW_OBJ, rx=8))
    out.append(P.cavity(84, 94, 532, 402))
    # The panel let down in front, on its hinges.
    out.append(poly([(84, 496), (616, 496), (660, 590), (40, 590)], 'url(#hinokiH)', LW_OBJ))
    out.append(poly([(110, 506), (590, 506), (620, 580), (80, 580)], C['cedar_d'], LW_DET))
    return '\n'.join(out), ''


@view('SANDAN2', 'The shelf\'s middle tier: a drawer with a keyhole')
def sandan2():
    out = tier_backdrop(seed=172)
    out.append(shade_rect(70, 100, 580, 420, C['ink'], 0.45, rx=8))
    out.append(g('drawer', rect(50, 80, 600, 420, 'url(#hinokiH)', LW_OBJ, rx=8),
                 grain(56, 86, 588, 408, n=8, seed=173, color=C['cedar_d'], opacity=0.35),
                 rect(80, 110, 540, 360, 'none', LW_DET, rx=6, extra=f'stroke="{C["cedar_d"]}"'),
                 rim_rect(50, 80, 600, 420, inset=6)))
    out.append(g('keyhole-plate', rect(290, 220, 120, 160, 'url(#brass)', LW_OBJ, rx=18),
                 rect(300, 230, 100, 140, 'none', 1.5, rx=12, extra='stroke-opacity="0.5"'),
                 circle(350, 286, 16, C['ink'], 0), poly([(340, 290), (360, 290), (368, 340), (332, 340)], C['ink'], 0),
                 rim([(296, 370), (296, 228), (400, 226)])))
    for cx in (120, 580):
        out.append(circle(cx, 290, 10, 'url(#brass)', LW_DET))
    return '\n'.join(out), ''


@view('SANDAN2OPEN', 'The shelf\'s middle tier, the drawer pulled out')
def sandan2open():
    out = tier_backdrop(seed=172)
    inner, fl = P.box_interior('drawer-inside', 90, 150, 610, 470, 80, 'url(#hinokiH)', C['hinoki'], C['cedar'], rim_w=28)
    out.append(inner)
    out.append(grain(fl[0], fl[1], fl[2] - fl[0], fl[3] - fl[1], n=5, seed=174, color=C['ink'], opacity=0.3))
    out.append(rect(62, 470, 576, 90, 'url(#hinokiH)', LW_OBJ, rx=6))
    out.append(rect(310, 490, 80, 50, 'url(#brass)', LW_DET, rx=10))
    out.append(circle(350, 508, 7, C['ink'], 0))
    return '\n'.join(out), ''


@view('SANDAN3', 'The shelf\'s top tier: three cup tiles and a small ladle')
def sandan3():
    out = tier_backdrop(seed=175)
    out.append(P.lock_face('panel', 40, 70, 620, 460, material='red', border=30, face='#3a1410'))
    for i in range(3):
        out.append(circle(180 + i * 170, 240, 78, '#2a0e0a', LW_DET))
    out.append(rect(270, 376, 160, 72, '#2a0e0a', LW_DET, rx=12))
    out.append(g('latch', rect(310, 494, 80, 40, 'url(#brass)', LW_OBJ, rx=10), circle(350, 514, 8, C['ink'], LW_DET),
                 rim([(316, 526), (316, 500), (382, 500)])))
    return '\n'.join(out), ''


@view('SANDAN3OPEN', 'The shelf\'s top tier, opened')
def sandan3open():
    out = tier_backdrop(seed=175)
    out.append(rect(40, 70, 620, 460, 'url(#lacquerRed)', LW_OBJ, rx=8))
    out.append(P.cavity(70, 100, 560, 400))
    out.append(g('door-open', poly([(70, 100), (14, 60), (14, 560), (70, 500)], C['verm_d'], LW_OBJ),
                 poly([(62, 112), (22, 82), (22, 540), (62, 490)], '#3a1410', LW_DET)))
    return '\n'.join(out), ''


# =============================================================================================
# OKEHIKI: the bucket corner; OKE: the first bucket.

BUCKETS = [(2, 1), (2, 2), (1, 3), (1, 4), (2, 5), (1, 6)]   # hoops, dots, left to right


def bucket_dots(cx, cy, n, r, gap):
    """Branded dots in rows of three (the count read at a glance), centred on (cx, cy)."""
    rows = [min(3, n - k) for k in range(0, n, 3)]
    y0 = cy - (len(rows) - 1) * gap / 2
    out = []
    for j, cnt in enumerate(rows):
        for i in range(cnt):
            out.append(circle(cx + (i - (cnt - 1) / 2) * gap, y0 + j * gap, r, C['ink'], 0))
    return ''.join(out)


def bath_house_wall(floor=470, towel=True):
    """The outside wall of the bath house: clay above a board wainscot, a towel rod, a small lattice window."""
    out = [rect(0, 0, 700, 600, 'url(#wallClay)', 0), P.clay_strokes(10, 60, 680, 160, seed=181, n=12),
           P.beam(-10, -10, 720, 46, seed=182)]
    out.append(rect(-10, 250, 720, floor - 250, 'url(#cedarH)', LW_OBJ))
    d = ''
    for k in range(1, 18):
        d += f'M{k * 42} 252V{floor - 2}'
    out.append(f'<path d="{d}" fill="none" stroke="{C["ink"]}" stroke-opacity="0.55" stroke-width="{LW_DET}"/>')
    out.append(rect(-10, 244, 720, 14, C['cedar_d'], LW_DET))
    out.append(g('window', rect(470, 70, 150, 120, C['cedar_d'], LW_OBJ), rect(482, 82, 126, 96, 'url(#paperWarm)', LW_DET),
                 hatch(482, 82, 608, 178, 21, vertical=True, color=C['cedar_d'], opacity=0.9, lw=4),
                 glow(545, 130, 110, 90)))
    if towel:
        out.append(g('towel', line(60, 120, 330, 120, 12, C['ink']), line(60, 120, 330, 120, 8, C['moss']),
                     path('M120 118 L120 210 Q150 222 180 210 L180 118 Z', C['paper'], LW_OBJ),
                     path('M124 160 q14 -10 26 0 t26 0 M124 186 q14 -10 26 0 t26 0', lw=LW_DET, extra=f'stroke="{C["indigo"]}"'),
                     circle(60, 120, 7, C['cedar_d'], LW_DET), circle(330, 120, 7, C['cedar_d'], LW_DET)))
    out.append(shade_rect(0, 0, 700, 600, N['sky1'], 0.3))
    out.append(rect(-10, floor, 720, 610 - floor, 'url(#wetFloor)', LW_OBJ))
    return out


@view('OKEHIKI', 'Six buckets by the wall, and the third stone lantern')
def okehiki():
    out = bath_house_wall()
    out.append(B.stone_lantern('lantern', 644, 540, 0.62))
    out.append(g('duckboard', rect(-10, 480, 606, 22, C['cedar'], LW_OBJ), rect(20, 502, 20, 34, C['cedar_d'], LW_DET),
                 rect(540, 502, 20, 34, C['cedar_d'], LW_DET), rect(280, 502, 20, 34, C['cedar_d'], LW_DET)))
    s = 0.94
    for i, (hoops, dots) in enumerate(BUCKETS):
        cx = 54 + i * 97
        mid = 484 - s * (43 if hoops == 2 else 62)
        out.append(g(f'bucket-{dots}', B.bucket(None, cx, 484, s, hoops=hoops, content='dark', tappable=(i == 0),
                                                       bold_hoops=True),
                     bucket_dots(cx, mid, dots, 5, 12.5)))
    return '\n'.join(out), ''


@view('OKE', 'The first bucket: full of snow, two hoops, one dot')
def oke():
    out = bath_house_wall()
    out.append(rect(-10, 500, 720, 30, C['cedar'], LW_OBJ))
    out.append(B.bucket('bucket', 350, 506, 4.2, hoops=2, dots=0, content='snow'))
    out.append(circle(350, 506 - 4.2 * 43, 16, C['ink'], 0))
    return '\n'.join(out), ''
