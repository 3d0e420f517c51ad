"""The house: the entrance hall and its close-ups."""

import math
import random

from artlib import (C, LW_OBJ, LW_DET, LW_TEX, f, rect, poly, pline, path, line, circle, ellipse, g, rim,
                    rim_rect, glow, shade, shade_rect, grain, hatch, knot, clip)
import parts as P
import ui_kit as K
from catalogue import tr
from registry import view
from views_house import lens_view, wall_close

STRAPS = [C['verm'], C['indigo'], C['moss'], C['brass']]   # sandals 1 to 4


def stone_floor(x0, y0, x1, y1, seed=201, rows=5, gid='stone-floor'):
    """The hall's floor of dressed stone slabs, seen from above at a low angle."""
    rnd = random.Random(seed)
    out = [rect(x0, y0, x1 - x0, y1 - y0, 'url(#doma)', LW_OBJ)]
    ys = [y0]
    step = (y1 - y0) / sum(1 + 0.3 * k for k in range(rows))
    y = y0
    for k in range(rows):
        y += step * (1 + 0.3 * k)
        ys.append(y)
    d = ''.join(f'M{f(x0)} {f(yy)}H{f(x1)}' for yy in ys[1:-1])
    for k, (a, b) in enumerate(zip(ys, ys[1:])):
        n = 3 + k
        off = rnd.uniform(0, 1)
        for i in range(n + 1):
            xx = x0 + (x1 - x0) * (i + off) / n
            d += f'M{f(xx)} {f(a)}L{f(350 + (xx - 350) * (1 + (b - a) / 300))} {f(b)}'
    out.append(f'<path d="{d}" fill="none" stroke="#3a3834" stroke-opacity="0.7" stroke-width="{LW_DET}"/>')
    specks = ''
    for _ in range(80):
        sx, sy = rnd.uniform(x0, x1), rnd.uniform(y0 + 4, y1)
        specks += f'M{f(sx)} {f(sy)}h{f(rnd.uniform(4, 12))}'
    out.append(f'<path d="{specks}" fill="none" stroke="#a9a69c" stroke-opacity="0.35" stroke-width="1.5" stroke-linecap="round"/>')
    return g(gid, *out), ys


def floor_slab(x, y, w, h, gid='floor-slab', socket=True, s=1.0):
    """The big floor slab, a trapezoid in the floor, with its iron ring socket in the middle."""
    d = max(1.2, LW_DET * s)
    k = w * 0.05
    out = [poly([(x + k, y), (x + w - k, y), (x + w, y + h), (x, y + h)], 'url(#stoneG)', max(1.8, LW_OBJ * s)),
           poly([(x + k + 6 * s, y + 4 * s), (x + w - k - 6 * s, y + 4 * s), (x + w - 8 * s, y + h - 5 * s),
                 (x + 8 * s, y + h - 5 * s)], 'none', d, extra=f'stroke="{C["stone_l"]}" stroke-opacity="0.6"')]
    if socket:
        cx, cy = x + w / 2, y + h / 2
        out.append(ellipse(cx, cy, w * 0.09, h * 0.16, '#3a3836', d))
        out.append(ellipse(cx, cy, w * 0.045, h * 0.08, '#0e0a0a', d))
    out.append(rim([(x + k + 4 * s, y + 3 * s), (x + w - k - 4 * s, y + 3 * s)], d))
    return g(gid, *out)


# =============================================================================================
# GENKAN

@view('GENKAN', 'The entrance hall at dusk')
def genkan():
    out = []
    # Ceiling, the hatch, the great beam.
    out.append(g('ceiling', rect(-10, -10, 720, 72, 'url(#ceiling)', LW_OBJ), hatch(0, 0, 700, 60, 52, opacity=0.35, lw=LW_DET)))
    out.append(g('attic-hatch', rect(98, 26, 76, 30, '#0b0808', LW_OBJ), rect(98, 26, 76, 6, C['cedar_d'], LW_DET)))
    # Left side wall (in perspective) with the lamp fitting over the dark sandal corner.
    out.append(poly([(-10, -10), (100, 60), (100, 362), (-10, 450)], 'url(#wallClayH)', LW_OBJ))
    out.append(g('sandal-corner', poly([(0, 300), (96, 270), (96, 372), (0, 452)], '#1a1412', LW_DET),
                 P.sandal_rack(None, 6, 400, 88, 44, 0.5), shade('M0 300 L96 270 L96 372 L0 452 Z', '#000000', 0.35)))
    out.append(g('lamp-fitting', P.wall_lamp(None, 52, 200, 0.5)))
    # Back wall.
    out.append(rect(100, 56, 610, 310, 'url(#wallClay)', LW_OBJ))
    out.append(P.clay_strokes(110, 80, 590, 260, seed=202, n=16))
    out.append(glow(390, 230, 330, 200))
    # Alcove with scroll and pot.
    out.append(g('alcove', rect(170, 66, 132, 296, '#a5825c', LW_OBJ), shade_rect(174, 70, 124, 26, C['ink'], 0.3),
                 P.beam(170, 86, 132, 12, seed=204), P.post(164, 62, 10, 304), P.post(298, 62, 10, 304),
                 rect(170, 344, 132, 18, 'url(#hinokiH)', LW_OBJ)))
    out.append(g('scroll', scroll(0, 0, 240, 356), transform='translate(190 108) scale(0.38)'))
    out.append(P.pot('pot', 236, 344, 0.32))
    # Closet, reading desk, shoe cabinet, bath door.
    out.append(P.closet('closet', 312, 104, 92, 262, 0.6))
    out.append(P.reading_desk('reading-desk', 414, 318, 70, 48, 0.5))
    out.append(shade_rect(496, 362, 96, 8, C['ink'], 0.35))
    out.append(P.shoe_cabinet('shoe-cabinet', 500, 208, 80, 158, 0.5))
    out.append(P.post(594, 60, 10, 306))
    out.append(P.bath_door('bath-door', 604, 92, 100, 274, 0.55))
    # The great beam across the front of the ceiling, and the wind chime hanging from it.
    out.append(P.beam(-10, 50, 720, 20, seed=205, gid='beam'))
    out.append(g('wind-chime', line(450, 70, 450, GENKAN_CHIME[1], 1.6, C['verm']),
                 two_bell_chime(None, *GENKAN_CHIME, clapper=False)))
    out.append(rect(100, 362, 610, 8, C['cedar_d'], LW_DET))
    # The stone floor: the big slab with its socket, the cushion chest.
    fl, ys = stone_floor(-10, 370, 710, 610, rows=5)
    out.append(fl)
    out.append(shade('M420 540 L640 540 L650 552 L410 552 Z', C['ink'], 0.3))
    out.append(floor_slab(420, 452, 220, 88, s=0.7))
    out.append(g('cushion-chest', shade('M160 560 L350 560 L362 572 L150 572 Z', C['ink'], 0.4),
                 P.cushion_chest(None, 166, 490, 180, 70, 0.6)))
    # The ladder up to the hatch.
    out.append(P.ladder('ladder', 118, 440, 134, 34, width=42, rungs=9, s=0.7))
    return '\n'.join(out), ''


# =============================================================================================
# The shoe cabinet.

def hall_wall(floor_y=420, seed=211):
    out = [rect(0, 0, 700, floor_y, 'url(#wallClay)', 0), P.clay_strokes(10, 20, 680, floor_y - 40, seed=seed, n=18)]
    fl, ys = stone_floor(-10, floor_y, 710, 610, seed=seed, rows=3)
    out.append(fl)
    out.append(rect(-10, floor_y - 10, 720, 12, C['cedar_d'], LW_DET))
    return out


@view('WAISU2', 'The shoe cabinet, its cushion, and the little shrine with a dish on top')
def waisu2():
    out = hall_wall(540)
    out.append(glow(350, 300, 330, 260))
    out.append(shade('M140 576 L580 576 L600 592 L130 592 Z', C['ink'], 0.4))
    out.append(P.shoe_cabinet('shoe-cabinet', 150, 250, 380, 326, 1.0, top=False))
    out.append(g('cushion', P.zabuton(None, 160, 184, 190, 56, 1.0, tilt=0.18)))
    out.append(P.shrine('shrine', 376, 252, 160, 1.0))
    return '\n'.join(out), ''


def cabinet_door(open_=False):
    out = [rect(0, 0, 700, 600, 'url(#hinokiH)', 0), grain(0, 0, 700, 600, n=12, seed=241, vertical=True, color=C['cedar_d'])]
    out.append(rect(30, 30, 640, 540, C['hinoki'], LW_OBJ, rx=6))
    if not open_:
        out.append(grain(36, 36, 628, 528, n=9, seed=242, vertical=True, color=C['cedar_d'], opacity=0.35))
        for i, cx in enumerate((150, 283, 417, 550)):
            out.append(g(f'lantern-{i + 1}', P.small_lantern(cx, 260, 62)))
        out.append(g('plate', rect(230, 420, 240, 70, C['hinoki_l'], LW_OBJ, rx=6),
                     hatch(256, 440, 444, 474, 12, vertical=False, opacity=0.45, lw=2), rim_rect(230, 420, 240, 70)))
        out.append(g('pull', rect(626, 240, 26, 120, C['cedar_d'], LW_OBJ, rx=8), rect(632, 250, 14, 100, 'url(#brass)', LW_DET, rx=6)))
        out.append(rim([(36, 560), (36, 36), (660, 36)]))
    else:
        inner, fl = P.box_interior('inside', 60, 60, 640, 560, 80, C['hinoki'], C['cedar'], C['cedar_d'], rim_w=26)
        out.append(inner)
        out.append(rect(fl[0], 300, fl[2] - fl[0], 14, C['hinoki'], LW_DET))
        out.append(g('door-open', poly([(34, 40), (0, 10), (0, 600), (34, 580)], C['hinoki'], LW_OBJ)))
    return out


@view('GETAPASS', 'The shoe cabinet door: four small lanterns and a plate')
def getapass():
    return '\n'.join(cabinet_door()), ''


@view('GETAPASSOPEN', 'The shoe cabinet, opened')
def getapassopen():
    return '\n'.join(cabinet_door(open_=True)), ''


@view('GETAPASSUP', 'The plate on the shoe cabinet door')
def getapassup():
    out = [rect(0, 0, 700, 600, C['hinoki'], 0), grain(0, 0, 700, 600, n=12, seed=251, vertical=True, color=C['cedar_d'])]
    out.append(shade_rect(70, 150, 580, 320, C['ink'], 0.35, rx=16))
    out.append(rect(50, 130, 600, 320, C['hinoki_l'], LW_OBJ, rx=16))
    out.append(rect(72, 152, 556, 276, 'none', LW_DET, rx=10))
    for x, y in ((90, 170), (610, 170), (90, 410), (610, 410)):
        out.append(P.screw(x, y, 9))
    lt = K.Lettering()
    for n, words in enumerate(tr('sign/sandals').split('\n')):
        out.append(lt.text(350, 282 + n * 64, words, 44, 'serif', C['ink'], anchor='middle'))
    out.insert(0, lt.inline())
    out.append(P.small_lantern(350, 390, 14))
    return '\n'.join(out), ''


@view('ZABUTON', 'The cushion from the shoe cabinet: an embroidered grin, and no eyes')
def zabuton_view():
    out = [rect(0, 0, 700, 600, 'url(#hinokiH)', 0), grain(0, 0, 700, 600, n=10, seed=221, color=C['cedar_d'])]
    out.append(shade('M70 520 L640 520 L660 546 L60 546 Z', C['ink'], 0.4))
    out.append(P.zabuton('cushion', 60, 100, 580, 400, 1.0, tilt=0.08))
    # The grin: a wide stitched curve with little cross stitches; no eyes above it.
    out.append(path('M200 330 Q350 450 500 330', lw=14, extra=f'stroke="{C["ink"]}"'))
    out.append(path('M200 330 Q350 450 500 330', lw=8, extra=f'stroke="{C["paper"]}"'))
    for t in (0.12, 0.3, 0.5, 0.7, 0.88):
        x = (1 - t) ** 2 * 200 + 2 * (1 - t) * t * 350 + t * t * 500
        y = (1 - t) ** 2 * 330 + 2 * (1 - t) * t * 450 + t * t * 330
        out.append(line(x, y - 16, x, y + 16, 5, C['paper']))
    out.append(path('M186 318 q-8 10 2 20 M514 318 q8 10 -2 20', lw=5, extra=f'stroke="{C["paper"]}"'))
    return '\n'.join(out), ''


@view('MONAKA', 'The little shrine on top of the shoe cabinet, and its empty offering dish')
def monaka():
    out = [rect(0, 0, 700, 600, 'url(#wallClay)', 0), P.clay_strokes(10, 10, 680, 400, seed=231, n=14)]
    out.append(glow(350, 300, 320, 260))
    out.append(P.shrine('shrine', 170, 380, 360, 1.0, dish=False))
    out.append(poly([(-10, 380), (710, 380), (710, 610), (-10, 610)], C['hinoki_l'], LW_OBJ))
    out.append(grain(0, 384, 700, 220, n=6, seed=232, color=C['cedar_d']))
    out.append(shade('M170 490 Q350 540 530 490 L530 506 Q350 556 170 506 Z', C['ink'], 0.3))
    out.append(P.plate('dish', 350, 450, 190, 58, 1.0))
    return '\n'.join(out), ''


# =============================================================================================
# The sandal corner.

@view('GETAHIKI', 'The sandal corner, too dark to see into; a lamp fitting above')
def getahiki():
    out = [rect(0, 0, 700, 600, '#1a1412', 0), shade_rect(0, 0, 700, 260, '#3a2a22', 0.9)]
    out.append(P.clay_strokes(10, 10, 680, 200, seed=262, n=8))
    out.append(rect(-10, 250, 720, 20, '#2a1e1a', LW_DET))
    out.append(g('rack-shadow', P.sandal_rack(None, 120, 360, 460, 150, 1.0), shade_rect(0, 250, 700, 350, '#000000', 0.72)))
    out.append(P.wall_lamp('lamp-fitting', 350, 92, 1.0))
    return '\n'.join(out), ''


@view('DENKI', 'The lamp fitting over the sandal corner: its socket is empty')
def denki():
    out = [rect(0, 0, 700, 600, 'url(#wallClay)', 0), P.clay_strokes(10, 10, 680, 580, seed=271, n=24),
           shade_rect(0, 0, 700, 600, '#1a1210', 0.45)]
    out.append(line(350, -10, 350, 24, 6))
    out.append(P.wall_lamp('lamp-fitting', 350, 110, 1.6))
    out.append(rect(-10, 540, 720, 70, '#2a1e1a', LW_OBJ))
    return '\n'.join(out), ''


def lit_corner():
    out = [rect(0, 0, 700, 260, 'url(#wallClay)', 0), P.clay_strokes(10, 10, 680, 220, seed=263, n=10)]
    out.append(glow(350, 120, 340, 220))
    fl, ys = stone_floor(-10, 250, 710, 610, seed=264, rows=3)
    out.append(fl)
    return out


@view('GETA', 'The four sandals lying on their rack, lit')
def geta_view():
    out = lit_corner()
    out.append(shade_rect(46, 176, 620, 300, C['ink'], 0.4, rx=8))
    out.append(g('rack', rect(30, 160, 640, 300, 'url(#hinokiH)', LW_OBJ, rx=6),
                 *[line(30, 160 + k * 50, 670, 160 + k * 50, LW_DET, C['cedar_d']) for k in range(1, 6)],
                 rect(30, 460, 640, 26, C['cedar'], LW_OBJ)))
    out.append(g('sandals', *[g(f'sandal-{i + 1}', shade_rect(cx - 46, 200, 104, 230, C['ink'], 0.3, rx=24),
                                P.geta(None, cx, 310, 1.4, STRAPS[i], rot=0, teeth=False))
                              for i, cx in enumerate((125, 275, 425, 575))]))
    return '\n'.join(out), ''


def lantern_brand(cx, cy, r, burning):
    """The brand on a sole: a lantern, burning (flame and rays) or dark (crossed, no flame)."""
    out = [rect(cx - r * 0.6, cy - r, r * 1.2, r * 2, 'none', 6, rx=r * 0.2, extra='stroke="#4a2a16"'),
           line(cx - r * 0.35, cy - r * 1.15, cx + r * 0.35, cy - r * 1.15, 6, '#4a2a16'),
           line(cx - r * 0.35, cy + r * 1.15, cx + r * 0.35, cy + r * 1.15, 6, '#4a2a16')]
    if burning:
        out.append(path(f'M{f(cx)} {f(cy - r * 0.6)} C{f(cx + r * 0.35)} {f(cy - r * 0.2)} {f(cx + r * 0.3)} {f(cy + r * 0.45)} '
                        f'{f(cx)} {f(cy + r * 0.45)} C{f(cx - r * 0.3)} {f(cy + r * 0.45)} {f(cx - r * 0.35)} {f(cy - r * 0.2)} '
                        f'{f(cx)} {f(cy - r * 0.6)} Z', '#4a2a16', 0))
        for k in range(7):
            a = math.radians(-180 + k * 30)
            out.append(line(cx + math.cos(a) * r * 0.95, cy + math.sin(a) * r * 1.25, cx + math.cos(a) * r * 1.35,
                            cy + math.sin(a) * r * 1.65, 5, '#4a2a16'))
    else:
        out.append(line(cx - r * 0.45, cy - r * 0.7, cx + r * 0.45, cy + r * 0.7, 6, '#4a2a16'))
        out.append(line(cx + r * 0.45, cy - r * 0.7, cx - r * 0.45, cy + r * 0.7, 6, '#4a2a16'))
    return ''.join(out)


def geta_sole(n):
    out = lit_corner()
    strap = STRAPS[n - 1]
    out.append(shade_rect(52, 176, 616, 256, C['ink'], 0.35, rx=80))
    out.append(P.geta(f'sandal-{n}', 350, 300, 3.6, strap, rot=90, teeth=False))
    out.append(g('brand', lantern_brand(210, 300, 46, n in (2, 4)), P.dots(210, 395, n, r=7, gap=20, color='#4a2a16')))
    return out


@view('GETA1', 'Sandal 1: its sole branded with a dark lantern and one dot')
def geta1():
    return '\n'.join(geta_sole(1)), ''


@view('GETA2', 'Sandal 2: its sole branded with a burning lantern and two dots')
def geta2():
    return '\n'.join(geta_sole(2)), ''


@view('GETA3', 'Sandal 3: its sole branded with a dark lantern and three dots')
def geta3():
    return '\n'.join(geta_sole(3)), ''


@view('GETA4', 'Sandal 4: its sole branded with a burning lantern and four dots')
def geta4():
    return '\n'.join(geta_sole(4)), ''


# =============================================================================================
# The cushion chest and the sweets box.

@view('ZABUTONPASS', 'The cushion chest: a pile of cushions on a low chest with two dice windows')
def zabutonpass():
    out = hall_wall(470, seed=291)
    out.append(glow(350, 320, 330, 240))
    out.append(shade('M50 566 L650 566 L670 586 L30 586 Z', C['ink'], 0.45))
    out.append(P.cushion_chest('chest', 60, 330, 580, 236, 1.0))
    return '\n'.join(out), ''


@view('ZABUTONPASSOPEN', 'The cushion chest, opened: folded cushions and a lacquered sweets box')
def zabutonpassopen():
    out = hall_wall(470, seed=291)
    out.append(shade('M50 566 L650 566 L670 586 L30 586 Z', C['ink'], 0.45))
    # Cushions slid off to the left, lid up.
    out.append(P.zabuton(None, -60, 120, 200, 70, 1.0, tilt=0.1, fill='#6e7d3c'))
    out.append(poly([(60, 300), (100, 150), (600, 150), (640, 300)], 'url(#cedarH)', LW_OBJ))
    inner, fl = P.box_interior('inside', 70, 310, 630, 560, 60, 'url(#cedarH)', C['cedar_d'], C['cedar'], rim_w=14)
    out.append(inner)
    out.append(P.zabuton('folded-cushions', 96, 430, 170, 70, 1.0, tilt=0.05))
    out.append(P.zabuton(None, 104, 396, 160, 60, 1.0, tilt=0.05, fill='#8e2a22'))
    out.append(P.monaka_box('sweets-box', 430, 430, 140, 80, 0.8))
    return '\n'.join(out), ''


@view('MONAKAPASS', 'The sweets box: a plain wafer and a flowered wafer, its lid painted with an offering')
def monakapass():
    out = [rect(0, 0, 700, 600, C['cedar_d'], 0), grain(0, 0, 700, 600, n=10, seed=301, color=C['ink'], opacity=0.4)]
    out.append(shade('M60 420 Q350 640 640 420 L640 470 Q350 680 60 470 Z', C['ink'], 0.4))
    out.append(P.monaka_box('sweets-box', 350, 290, 320, 250, 1.0))
    return '\n'.join(out), ''


@view('MONAKAPASSOPEN', 'The sweets box, opened')
def monakapassopen():
    out = [rect(0, 0, 700, 600, C['cedar_d'], 0), grain(0, 0, 700, 600, n=10, seed=301, color=C['ink'], opacity=0.4)]
    out.append(shade('M60 420 Q350 640 640 420 L640 470 Q350 680 60 470 Z', C['ink'], 0.4))
    out.append(ellipse(350, 330, 320, 230, '#16100e', LW_OBJ))
    out.append(ellipse(350, 316, 300, 212, 'url(#lacquerRed)', LW_OBJ))
    out.append(ellipse(350, 340, 250, 160, C['verm_d'], LW_DET))
    out.append(shade('M100 316 A250 160 0 0 1 600 316 A250 120 0 0 0 100 316 Z', C['ink'], 0.35))
    out.append(g('lid-aside', P.monaka_box(None, 620, 80, 150, 90, 0.6)))
    return '\n'.join(out), ''


# =============================================================================================
# The ceiling beam.

@view('TEN', 'Looking up at the great beam of the entrance hall')
def ten():
    out = [rect(0, 0, 700, 600, 'url(#ceiling)', 0)]
    d = ''
    for i in range(-8, 9):
        d += f'M{f(350 + i * 60)} 0L{f(350 + i * 100)} 600'
    out.append(f'<path d="{d}" fill="none" stroke="{C["ink"]}" stroke-opacity="0.55" stroke-width="{LW_DET}"/>')
    out.append(grain(0, 0, 700, 600, n=14, seed=311, vertical=True, color=C['ink'], opacity=0.25))
    out.append(glow(350, 520, 360, 220))
    # The beam itself, massive, crossing the view.
    out.append(g('beam', poly([(-10, 120), (710, 120), (710, 250), (-10, 250)], 'url(#cedarH)', LW_OBJ),
                 poly([(-10, 250), (710, 250), (710, 300), (-10, 300)], '#4e3222', LW_OBJ),
                 grain(0, 126, 700, 118, n=5, seed=312, color=C['ink'], opacity=0.4),
                 knot(200, 180, 10, C['ink']), knot(560, 200, 8, C['ink']),
                 rim([(0, 124), (700, 124)])))
    out.append(shade_rect(-10, 300, 720, 30, C['ink'], 0.4))
    out.append(rect(-10, 500, 720, 110, 'url(#wallClay)', LW_OBJ))
    return '\n'.join(out), ''


# =============================================================================================
# The alcove: the scroll and the pot.

def alcove_back():
    out = [rect(0, 0, 700, 600, '#a5825c', 0), P.clay_strokes(10, 40, 680, 460, seed=321, n=18),
           shade_rect(0, 0, 700, 80, C['ink'], 0.3), P.beam(-10, 0, 720, 30, seed=322)]
    out.append(rect(-10, 556, 720, 60, 'url(#hinokiH)', LW_OBJ))
    out.append(grain(0, 560, 700, 40, n=2, seed=323, color=C['cedar_d'], opacity=0.4))
    return out


def pine_bamboo_plum(x, y, w, h, lw=2):
    """The scroll's painting: a pine on the left, bamboo in the middle, a plum branch on the right."""
    out = []
    # Pine: trunk and layered needle clouds.
    tx = x + w * 0.24
    out.append(path(f'M{f(tx)} {f(y + h)} Q{f(tx - w * 0.06)} {f(y + h * 0.6)} {f(tx + w * 0.04)} {f(y + h * 0.3)}', lw=lw * 2.5))
    for k, (u, v, r) in enumerate(((0.14, 0.34, 0.12), (0.3, 0.26, 0.1), (0.18, 0.52, 0.11), (0.32, 0.46, 0.08))):
        out.append(ellipse(x + w * u, y + h * v, w * r, h * r * 0.35, '#5a6a4a', lw * 0.8, extra='fill-opacity="0.75"'))
    # Bamboo: two stalks with nodes and leaves.
    for bx in (x + w * 0.5, x + w * 0.58):
        out.append(line(bx, y + h, bx + w * 0.01, y + h * 0.12, lw * 1.8))
        for k in range(1, 6):
            out.append(line(bx - w * 0.015, y + h * (1 - k * 0.16), bx + w * 0.02, y + h * (1 - k * 0.16), lw))
    for u, v, a in ((0.6, 0.2, 0.5), (0.46, 0.3, 2.6), (0.62, 0.44, 0.3), (0.44, 0.5, 2.8)):
        lx, ly = x + w * u, y + h * v
        ex, ey = lx + math.cos(a) * w * 0.1, ly + math.sin(a) * w * 0.04 + h * 0.03
        out.append(path(f'M{f(lx)} {f(ly)} Q{f((lx + ex) / 2)} {f(ly - h * 0.02)} {f(ex)} {f(ey)} Q{f((lx + ex) / 2)} {f(ly + h * 0.03)} '
                        f'{f(lx)} {f(ly)} Z', '#4a5a3a', lw * 0.7))
    # Plum: a crooked branch with five-petal blossoms.
    px0 = x + w * 0.95
    out.append(path(f'M{f(px0)} {f(y + h * 0.2)} L{f(x + w * 0.82)} {f(y + h * 0.34)} L{f(x + w * 0.86)} {f(y + h * 0.5)} '
                    f'L{f(x + w * 0.74)} {f(y + h * 0.62)}', lw=lw * 1.6))
    for u, v in ((0.84, 0.3), (0.8, 0.46), (0.9, 0.42), (0.74, 0.58)):
        out.append(path(P.blossom_shape(x + w * u, y + h * v, w * 0.035), '#d98a86', lw * 0.6))
    return ''.join(out)


def scroll(x, y, w, h, gid='scroll', lw=2):
    """The hanging scroll, whole: cord, roller, mounting, painting, weighted bottom roller."""
    out = [path(f'M{f(x + w * 0.2)} {f(y)} L{f(x + w / 2)} {f(y - 24)} L{f(x + w * 0.8)} {f(y)}', lw=lw),
           rect(x - 8, y - 6, w + 16, 14, C['cedar_d'], lw),
           rect(x, y, w, h, '#5b6a5a', LW_OBJ),
           rect(x + w * 0.1, y + h * 0.12, w * 0.8, h * 0.74, 'url(#paperWarm)', lw),
           pine_bamboo_plum(x + w * 0.1, y + h * 0.12, w * 0.8, h * 0.74, lw=lw),
           rect(x + w * 0.72, y + h * 0.8, w * 0.1, w * 0.1, C['verm'], 0),
           rect(x - 14, y + h, w + 28, 18, C['lacq'], LW_OBJ, rx=6),
           circle(x - 14, y + h + 9, 11, C['brass'], lw), circle(x + w + 14, y + h + 9, 11, C['brass'], lw),
           rim([(x + 3, y + h - 4), (x + 3, y + 3)])]
    return g(gid, *out)


def scroll_cues(x, y, w, h):
    """What tells the player the scroll hides two things: the top roller stands off the wall, its
    shadow showing a wooden panel edge behind it, with a brass knob glinting at its right end; the
    bottom roller is lifted at one corner and charcoal lines of a drawing run out from under it."""
    ch = '#2b2522'
    top = [shade_rect(x + 6, y + 8, w - 12, 10, C['ink'], 0.45),
           rect(x + w - 2, y + 10, 14, 34, C['hinoki_l'], LW_DET),
           line(x + w + 2, y + 14, x + w + 2, y + 40, 1.5, C['cedar_d']),
           circle(x + w + 16, y + 1, 9, 'url(#brass)', LW_DET), circle(x + w + 13, y - 2, 3, '#fff0c0', 0)]
    bottom = [shade('M%s %s L%s %s L%s %s Z' % (f(x + w - 70), f(y + h + 18), f(x + w + 14), f(y + h + 18), f(x + w + 14), f(y + h + 34)),
                    C['ink'], 0.35),
              path(f'M{f(x - 4)} {f(y + h + 22)} Q{f(x + 14)} {f(y + h + 40)} {f(x + 44)} {f(y + h + 44)}', lw=5, extra=f'stroke="{ch}"'),
              path(f'M{f(x + w + 4)} {f(y + h + 22)} Q{f(x + w - 14)} {f(y + h + 40)} {f(x + w - 44)} {f(y + h + 44)}', lw=5,
                   extra=f'stroke="{ch}"'),
              path(f'M{f(x + w - 60)} {f(y + h + 24)} l10 8 m4 -8 l-10 8', lw=3, extra=f'stroke="{ch}"')]
    return g('scroll-cues', *top, *bottom)


@view('KAKEZIKU1', 'The alcove: the hanging scroll of pine, bamboo and plum, and the pot below it')
def kakeziku1():
    out = alcove_back()
    out.append(glow(350, 300, 300, 280))
    out.append(scroll(230, 50, 240, 356))
    out.append(scroll_cues(230, 50, 240, 356))
    out.append(g('pot', shade('M270 560 Q350 546 430 560 Z', C['ink'], 0.4), P.pot(None, 350, 560, 1.0)))
    return '\n'.join(out), ''


def doodle(cx, cy, r):
    """The grandchild's charcoal doodle: a grinning face whose eyes are dice (two pips, four pips),
    sitting on a drawn cushion."""
    ch = '#2b2522'
    out = [circle(cx, cy, r, 'none', 7, extra=f'stroke="{ch}"'),
           path(f'M{f(cx - r * 0.55)} {f(cy + r * 0.25)} Q{f(cx)} {f(cy + r * 0.85)} {f(cx + r * 0.55)} {f(cy + r * 0.25)}', lw=7,
                extra=f'stroke="{ch}"'),
           path(f'M{f(cx - r * 0.45)} {f(cy + r * 0.35)} Q{f(cx)} {f(cy + r * 0.6)} {f(cx + r * 0.45)} {f(cy + r * 0.35)}', lw=4,
                extra=f'stroke="{ch}"')]
    for ex, pips in ((cx - r * 0.42, 2), (cx + r * 0.42, 4)):
        ey, es = cy - r * 0.22, r * 0.36
        out.append(rect(ex - es / 2, ey - es / 2, es, es, '#f4ecd8', 6, rx=6, extra=f'stroke="{ch}"'))
        spots = {2: [(-0.25, -0.25), (0.25, 0.25)], 4: [(-0.25, -0.25), (0.25, -0.25), (-0.25, 0.25), (0.25, 0.25)]}[pips]
        for u, v in spots:
            out.append(circle(ex + u * es, ey + v * es, es * 0.1, ch, 0))
    # The drawn cushion below.
    out.append(path(f'M{f(cx - r * 1.3)} {f(cy + r * 1.15)} Q{f(cx)} {f(cy + r * 0.95)} {f(cx + r * 1.3)} {f(cy + r * 1.15)} '
                    f'Q{f(cx + r * 1.4)} {f(cy + r * 1.5)} {f(cx + r * 1.2)} {f(cy + r * 1.6)} Q{f(cx)} {f(cy + r * 1.75)} '
                    f'{f(cx - r * 1.2)} {f(cy + r * 1.6)} Q{f(cx - r * 1.4)} {f(cy + r * 1.5)} {f(cx - r * 1.3)} {f(cy + r * 1.15)} Z',
                    'none', 6, extra=f'stroke="{ch}"'))
    return ''.join(out)


@view('KAKEZIKU2', 'Behind the lower edge of the scroll: a doodle on the wall')
def kakeziku2():
    out = [rect(0, 0, 700, 600, '#b89670', 0), P.clay_strokes(10, 10, 680, 580, seed=331, n=26)]
    # The scroll's lower part, lifted and held up at the top of the view.
    out.append(g('scroll-lifted', rect(90, -10, 520, 110, '#5b6a5a', LW_OBJ), rect(130, -10, 440, 80, 'url(#paperWarm)', LW_DET),
                 rect(70, 96, 560, 26, C['lacq'], LW_OBJ, rx=10), shade_rect(70, 122, 560, 30, C['ink'], 0.25)))
    out.append(g('doodle', doodle(350, 290, 110)))
    return '\n'.join(out), ''


def kakeziku3_body():
    out = alcove_back()
    out.append(rect(64, 60, 572, 380, C['cedar'], LW_OBJ, rx=6))
    # The top roller pulled down in front, with its knob (the latch) at the right end.
    out.append(g('scroll-top', rect(120, 452, 460, 100, '#5b6a5a', LW_OBJ), rect(160, 470, 380, 82, 'url(#paperWarm)', LW_DET),
                 rect(100, 440, 500, 22, C['cedar_d'], LW_OBJ, rx=8),
                 circle(612, 451, 18, 'url(#brass)', LW_OBJ), circle(606, 445, 5, '#fff0c0', 0)))
    return out


@view('KAKEZIKU3', 'Behind the top roller of the scroll: a small panel in the alcove wall')
def kakeziku3():
    out = kakeziku3_body()
    out.append(P.lock_face('panel', 78, 74, 544, 352, material='hinoki', border=28))
    return '\n'.join(out), ''


@view('KAKEZIKU3OPEN', 'Behind the top roller: the panel opened')
def kakeziku3open():
    out = kakeziku3_body()
    out.append(P.cavity(78, 74, 544, 352))
    return '\n'.join(out), ''


def sign(kind, cx, cy, r):
    """Tiny painted signs of the scroll: plum (blossom), pine (layered needles), bamboo (stalk and leaf)."""
    if kind == 'plum':
        return path(P.blossom_shape(cx, cy, r), '#d98a86', 3)
    if kind == 'pine':
        return (line(cx, cy + r, cx, cy - r * 0.2, 5) +
                ellipse(cx, cy - r * 0.3, r * 0.9, r * 0.32, '#5a6a4a', 3) + ellipse(cx, cy + r * 0.3, r * 1.1, r * 0.36, '#5a6a4a', 3))
    if kind == 'bamboo':
        return (line(cx - r * 0.2, cy + r, cx - r * 0.2, cy - r, 6) + line(cx - r * 0.45, cy, cx + r * 0.05, cy, 4) +
                path(f'M{f(cx - r * 0.2)} {f(cy - r * 0.4)} Q{f(cx + r * 0.4)} {f(cy - r * 0.8)} {f(cx + r)} {f(cy - r * 0.5)} '
                     f'Q{f(cx + r * 0.4)} {f(cy - r * 0.3)} {f(cx - r * 0.2)} {f(cy - r * 0.4)} Z', '#4a5a3a', 3))
    return ''


@view('KAKUDAI2', 'The lower corner of the scroll\'s painting through the magnifier: four tiny signs')
def kakudai2():
    rnd = random.Random(341)
    inner = [rect(0, 0, 700, 600, 'url(#paperWarm)', 0)]
    d = ''
    for _ in range(120):
        x, y = rnd.uniform(100, 600), rnd.uniform(60, 540)
        a = rnd.uniform(0, math.pi)
        ln = rnd.uniform(12, 30)
        d += f'M{f(x)} {f(y)} q{f(ln * 0.5 * math.cos(a))} {f(ln * 0.5 * math.sin(a) + 3)} {f(ln * math.cos(a))} {f(ln * math.sin(a))}'
    inner.append(f'<path d="{d}" fill="none" stroke="#b9a67e" stroke-opacity="0.6" stroke-width="1.2" stroke-linecap="round"/>')
    for k, kind in enumerate(('plum', 'pine', 'plum', 'bamboo')):
        cx = 200 + k * 100
        inner.append(sign(kind, cx, 270, 34))
        inner.append(P.dots(cx, 340, k + 1, r=6, gap=16))
    out = [rect(0, 0, 700, 600, '#cdb98f', 0)] + lens_view(inner, frame_fill='#cdb98f')[1:]
    return '\n'.join(out), ''


def pot_shoulder_circles(cx, cy, rx, ry, r, gilded=(0, 3, 5), orbs=True, lw=3):
    """Six circles in two rows on the pot's shoulder; the gilded ones hold a small drawn orb."""
    out = []
    for j in range(2):
        for i in range(3):
            k = j * 3 + i
            x, y = cx + rx * (-1 + i), cy + ry * (-0.5 + j)
            gold = k in gilded
            out.append(circle(x, y, r, C['brass'] if gold else 'none', lw, extra='' if gold else f'stroke="{C["paper"]}"'))
            if gold and orbs:
                out.append(circle(x, y, r * 0.45, '#e8eef0', lw * 0.7))
                out.append(circle(x - r * 0.15, y - r * 0.15, r * 0.12, '#ffffff', 0))
    return ''.join(out)


@view('TUBO', 'The pot in the alcove, its shoulder painted')
def tubo():
    out = alcove_back()
    out.append(glow(350, 340, 300, 260))
    out.append(shade('M170 560 Q350 532 530 560 Z', C['ink'], 0.45))
    out.append(P.pot('pot', 350, 560, 3.05))
    return '\n'.join(out), ''


@view('TUBOUP', 'The painted shoulder of the pot: six circles in two rows')
def tuboup():
    out = [rect(0, 0, 700, 600, '#a5825c', 0), P.clay_strokes(10, 10, 680, 580, seed=351, n=10)]
    out.append(path('M-20 620 C-20 200 120 120 350 110 C580 120 720 200 720 620 Z', 'url(#ceramic)', LW_OBJ))
    out.append(rect(200, -10, 300, 70, '#3e5058', LW_OBJ, rx=6))
    out.append(line(200, 70, 500, 70, 10, C['verm']))
    out.append(path('M120 230 Q200 150 330 134', lw=LW_DET, cls='rim'))
    out.append(g('circles', pot_shoulder_circles(350, 330, 170, 140, 56, lw=5)))
    return '\n'.join(out), ''


# =============================================================================================
# The wind chime.

def chime_back():
    out = [rect(0, 0, 700, 600, '#a5825c', 0), P.clay_strokes(10, 60, 680, 520, seed=361, n=18),
           P.beam(-10, -10, 720, 40, seed=362)]
    out.append(P.shoji(540, 90, 140, 300, cols=2, rows=3, gid='window'))
    return out


# The chime as "HURINUP" draws it (its pull cord, the small bell on the left and the big one on the
# right), seen again from further off: where its brass ring hangs in a view, and at what scale.
HURIN_CHIME = (350, 190, 0.85)
GENKAN_CHIME = (450, 80, 0.2)
BIG_BELL = (470, 160, 72, 2)      # "HURINUP"'s big bell: where its string hangs, its radius, its rings
SMALL_BELL = (230, 160, 36, 1)
BIG_BELL_TIP = -48                # how far the opened lock leaves the big bell turned aside (degrees)


def chime_k(s):
    """How much thicker the chime's lines are drawn at scale s, for outlines of parts.ow(s) on screen."""
    return P.ow(s) / LW_OBJ


def chime_at(x, y, s):
    """The transform that hangs "HURINUP"'s chime, its ring at (350, 34) there, from (x, y) at scale s."""
    return f'translate({f(x - 350 * s)} {f(y - 34 * s)}) scale({f(s)})'


def two_bell_chime(gid, x, y, s, clapper=True, tipped=False):
    """The wind chime with its ring at (x, y), at scale s of "HURINUP"; without `clapper` the big bell
    hangs empty (item 7 is its clapper), `tipped` turns the big bell aside as the opened lock leaves it."""
    k = chime_k(s)
    return g(gid, hurin_cord(k), g('small-bell', bell_on_string(*SMALL_BELL, k=k)), big_bell(clapper, tipped, k),
             transform=chime_at(x, y, s))


def big_bell(clapper=True, tipped=False, k=1.0):
    x, y, r, rings = BIG_BELL
    bell = bell_on_string(x, y, r, rings, k=k, clapper=clapper)
    return g('big-bell', bell, transform=f'rotate({BIG_BELL_TIP} {x} {y})' if tipped else None)


@view('HURIN', 'The wind chime at the eaves, its big bell without its glass clapper')
def hurin():
    out = chime_back()
    out.append(glow(350, 240, 260, 240))
    x, y, s = HURIN_CHIME
    out.append(g('wind-chime', line(x, 30, x, y, 12 * s * chime_k(s)), line(x, 30, x, y, 8 * s * chime_k(s), C['verm']),
                 two_bell_chime(None, x, y, s, clapper=False)))
    return '\n'.join(out), ''


@view('HURINUP', 'The wind chime close: its cord and the two glass bells')
def hurinup():
    out = [rect(0, 0, 700, 600, '#a5825c', 0), P.clay_strokes(10, 60, 680, 520, seed=363, n=18),
           P.beam(-10, -10, 720, 44, seed=364)]
    out.append(glow(350, 300, 320, 280))
    out.append(hurin_cord())
    return '\n'.join(out), ''


def hurin_cord(k=1.0):
    """The pull cord: a thick red-and-white braid from a brass ring, a knot with a tassel where it
    parts to the two bells, so it reads as the thing to pull. k thickens its lines."""
    braid = ''.join(f'M342 {y} L358 {y + 8}' for y in range(46, 118, 12))
    out = [line(350, 34, 350, 122, 12 * k), line(350, 34, 350, 122, 8 * k, C['verm']),
           f'<path d="{braid}" stroke="#f4ecd8" stroke-width="{f(3 * k)}" fill="none"/>',
           circle(350, 34, 12, 'url(#brass)', LW_DET * k), circle(346, 30, 3.5, '#fff0c0', 0),
           path('M350 130 L230 160 M350 130 L470 160', lw=4 * k),
           circle(350, 128, 11, C['verm'], LW_DET * k),
           path('M342 136 L336 196 L364 196 L358 136 Z', C['verm'], LW_DET * k),
           hatch(340, 150, 360, 194, 5, vertical=True, color=C['verm_d'], opacity=0.6, lw=1.2 * k)]
    return g('cord', *out)


def bell_on_string(x, y, r, rings, k=1.0, clapper=True):
    """A glass bell hung from (x, y) as the chime's board hangs it: string, dome, rings, clapper
    (without `clapper`, only the hook it hangs from). k thickens its lines."""
    top = y + 16
    cy = top + r * 0.8
    out = [line(x, y, x, top + 2, LW_DET * k), glass_bell(x, cy, r, rings, LW_OBJ * k, LW_DET * 2 * k)]
    if clapper:
        out.append(bell_clapper(x, y, r, k))
    else:
        out.append(circle(x, cy - r * 0.6, 2.5 * k, C['ink'], 0))
    return ''.join(out)


def bell_clapper(x, y, r, k=1.0):
    """The clapper of the bell of radius r hung from (x, y): its string, glass ball and paper strip."""
    cy = y + 16 + r * 0.8
    clap = cy + r * 0.8 + r * 0.35
    return ''.join([line(x, cy - r * 0.6, x, clap, 1.5 * k),
                    circle(x, cy + r * 0.72, max(4, r * 0.12), 'url(#glass)', LW_DET * k),
                    rect(x - r * 0.14, clap, r * 0.28, r * 0.5, C['paper'], 1.5 * k)])


def glass_bell(cx, cy, r, rings, lw=LW_OBJ, ring_lw=LW_DET * 2):
    out = [path(f'M{f(cx - r)} {f(cy + r * 0.8)} C{f(cx - r)} {f(cy - r * 0.5)} {f(cx - r * 0.6)} {f(cy - r * 0.8)} {f(cx)} {f(cy - r * 0.8)} '
                f'C{f(cx + r * 0.6)} {f(cy - r * 0.8)} {f(cx + r)} {f(cy - r * 0.5)} {f(cx + r)} {f(cy + r * 0.8)} Z', 'url(#glass)', lw)]
    for n in range(rings):
        yy = cy + r * (0.2 + 0.3 * n)
        out.append(path(f'M{f(cx - r * 0.95)} {f(yy)} Q{f(cx)} {f(yy + r * 0.15)} {f(cx + r * 0.95)} {f(yy)}', lw=ring_lw,
                        extra=f'stroke="{C["verm"]}"'))
    return ''.join(out)


@view('HURINUP2', 'The wind chime: the big bell tipped aside on its string, the small one still')
def hurinup2():
    out = [rect(0, 0, 700, 600, '#a5825c', 0), P.clay_strokes(10, 60, 680, 520, seed=365, n=18),
           P.beam(-10, -10, 720, 44, seed=366)]
    out.append(glow(350, 300, 320, 280))
    out.append(hurin_cord())
    # The bells at the size and the places the board shows them, still on their strings: the small
    # one at rest on the left, the big one on the right tipped up, its mouth turned to the middle.
    out.append(g('small-bell', bell_on_string(230, 160, 36, 1)))
    out.append(g('big-bell', bell_on_string(470, 160, 72, 2), transform='rotate(-48 470 160)'))
    return '\n'.join(out), ''


# =============================================================================================
# The floor slab and the iron plate beneath it.

@view('YUKA', 'The big floor slab, an empty ring socket in its middle')
def yuka():
    out = []
    fl, ys = stone_floor(-10, -10, 710, 610, seed=371, rows=4)
    out.append(fl)
    out.append(shade('M90 520 L620 520 L640 540 L70 540 Z', C['ink'], 0.4))
    out.append(g('slab', poly([(110, 90), (590, 90), (630, 520), (70, 520)], 'url(#stoneG)', LW_OBJ),
                 poly([(126, 104), (574, 104), (610, 504), (90, 504)], 'none', LW_DET, extra=f'stroke="{C["stone_l"]}" stroke-opacity="0.6"'),
                 rim([(116, 96), (584, 96)])))
    out.append(g('socket', ellipse(350, 300, 74, 52, '#3a3836', LW_OBJ), ellipse(350, 300, 34, 24, '#0e0a0a', LW_DET),
                 *[circle(350 + 58 * math.cos(a), 300 + 40 * math.sin(a), 4, C['stone_l'], 1) for a in (0.5, 2.1, 3.7, 5.3)]))
    return '\n'.join(out), ''


@view('YUKAOPEN', 'The floor slab lifted: the iron plate beneath')
def yukaopen():
    out = []
    fl, ys = stone_floor(-10, -10, 710, 610, seed=371, rows=4)
    out.append(fl)
    out.append(poly([(110, 230), (590, 230), (630, 560), (70, 560)], '#1a1412', LW_OBJ))
    out.append(poly([(110, 230), (590, 230), (600, 290), (100, 290)], '#0e0a0a', LW_DET))
    out.append(P.iron_plate('iron-plate', 300, 420, 170, 90, 0.7))
    # The slab stood up against the back.
    out.append(g('slab-up', poly([(110, 230), (590, 230), (560, 40), (140, 40)], 'url(#stoneG)', LW_OBJ),
                 ellipse(350, 140, 40, 24, '#3a3836', LW_DET)))
    return '\n'.join(out), ''


@view('ORBPASS', 'The iron plate: six sockets, a boss in the middle, a lever at its rim')
def orbpass():
    out = [rect(0, 0, 700, 600, '#1a1412', 0), shade_rect(0, 0, 700, 90, '#000000', 0.4)]
    out.append(P.iron_plate('iron-plate', 350, 296, 320, 250, 1.0))
    return '\n'.join(out), ''


@view('ORBPASSOPEN', 'The iron plate swung aside: a hollow beneath it')
def orbpassopen():
    out = [rect(0, 0, 700, 600, '#1a1412', 0)]
    out.append(ellipse(350, 380, 270, 170, '#0e0a0a', LW_OBJ))
    out.append(ellipse(350, 420, 220, 110, '#3a3430', LW_DET))
    out.append(g('plate-aside', P.iron_plate(None, 350, 90, 300, 90, 0.8, sockets=False)))
    return '\n'.join(out), ''


# =============================================================================================
# Ladder, book, keyhole.

@view('HASIGO', 'The ladder up to the attic hatch; the hatch has no handle')
def hasigo():
    out = [rect(0, 0, 700, 600, 'url(#wallClay)', 0), P.clay_strokes(10, 120, 680, 460, seed=381, n=20)]
    out.append(poly([(-10, -10), (710, -10), (710, 130), (-10, 130)], 'url(#ceiling)', LW_OBJ))
    out.append(g('hatch', poly([(180, 24), (520, 24), (546, 120), (154, 120)], C['cedar'], LW_OBJ),
                 grain(190, 30, 320, 84, n=3, seed=382, color=C['ink']),
                 ellipse(350, 72, 26, 14, '#0e0a0a', LW_DET), ellipse(350, 72, 40, 22, 'none', LW_DET),
                 rim([(160, 116), (184, 28), (516, 28)])))
    out.append(glow(350, 420, 320, 220))
    d = ''
    for k in range(9):
        t = k / 8
        y = 600 - 470 * t ** 0.9
        xl, xr = 150 + 70 * t, 550 - 70 * t
        d += f'M{f(xl)} {f(y)}H{f(xr)}'
    out.append(f'<path d="{d}" fill="none" stroke="{C["ink"]}" stroke-width="26" stroke-linecap="round"/>')
    out.append(f'<path d="{d}" fill="none" stroke="{C["hinoki"]}" stroke-width="19" stroke-linecap="round"/>')
    for x0, x1 in ((150, 226), (550, 474)):
        out.append(line(x0, 640, x1, 120, 40, C['ink']))
        out.append(line(x0, 640, x1, 120, 32, C['hinoki']))
        out.append(line(x0 - 10, 640, x1 - 10, 120, 4, C['hinoki_l']))
    return '\n'.join(out), ''


@view('HINT', 'The reading desk and the book lying open on it')
def hint():
    out = [rect(0, 0, 700, 600, 'url(#wallClay)', 0), P.clay_strokes(10, 10, 680, 100, seed=391, n=8)]
    out.append(poly([(-10, 110), (710, 110), (710, 610), (-10, 610)], C['hinoki_l'], LW_OBJ))
    out.append(grain(0, 116, 700, 490, n=10, seed=392, color=C['cedar_d'], opacity=0.35))
    out.append(glow(350, 300, 340, 280))
    out.append(shade('M150 470 L560 470 L580 490 L130 490 Z', C['ink'], 0.4))
    out.append(rect(128, 128, 444, 346, C['indigo'], LW_OBJ, rx=6))
    out.append(P.book('book', 140, 140, 420, 320, 1.0, open_=True))
    return '\n'.join(out), ''


@view('KAGIANA', 'The keyhole of the bath door, under a wave emblem')
def kagiana():
    out = [rect(0, 0, 700, 600, 'url(#cedarH)', 0)]
    for x in (0, 175, 350, 525, 700):
        out.append(line(x, 0, x, 600, LW_DET, C['cedar_d']))
    out.append(grain(0, 0, 700, 600, n=12, seed=401, vertical=True, color=C['ink'], opacity=0.3))
    out.append(glow(350, 300, 260, 240))
    out.append(shade_rect(290, 190, 132, 236, C['ink'], 0.35, rx=20))
    out.append(g('keyhole-plate', rect(280, 180, 140, 236, 'url(#brass)', LW_OBJ, rx=20),
                 path('M300 232 q12 -18 25 0 t25 0 t25 0 t25 0', lw=5, extra=f'stroke="{C["ink"]}"'),
                 path('M300 252 q12 -18 25 0 t25 0 t25 0 t25 0', lw=5, extra=f'stroke="{C["ink"]}"'),
                 circle(350, 310, 20, C['ink'], 0), poly([(338, 314), (362, 314), (372, 374), (328, 374)], C['ink'], 0),
                 *[circle(x, y, 6, C['brass'], LW_DET) for x, y in ((300, 200), (400, 200), (300, 396), (400, 396))],
                 rim([(286, 406), (286, 186), (414, 186)])))
    return '\n'.join(out), ''
