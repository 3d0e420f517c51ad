"""The bath's effect objects and clue objects: pictures laid over the views."""

import re

import artlib
from artlib import C, f, rect, circle, ellipse, path, line, g

PICTURES = {}


def picture(rel, title):
    def deco(fn):
        PICTURES[rel] = (title, fn)
        return fn
    return deco


def overlay_document(rel, title, body, extra=''):
    """A transparent 700 x 600 picture (no vignette, no background)."""
    name = rel.rsplit('/', 1)[-1][:-4]
    used = set(re.findall(r'url\(#([A-Za-z][\w-]*)\)', body + extra))
    defs = '\n    '.join(artlib.DEFS[k] for k in artlib.DEFS if k in used)
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="700" height="600" viewBox="0 0 700 600" id="overlay-{name}">
  <title>{title}</title>
  {artlib.STYLE}
  <defs>
    {defs}
    {extra}
  </defs>
{body}
</svg>
'''


import math
import random

import bath_parts as B
from bath_parts import N
import views_bath as V
from artlib import LW_OBJ, LW_DET, rim, shade, shade_rect, poly


# ---------------------------------------------------------------------------------------------
# Weather and light laid over the views (children of the view window, 700 x 600).

@picture('effects/snow.svg', 'Snow falling')
def snow():
    rnd = random.Random(1)
    far, mid, near = '', '', ''
    for _ in range(140):
        x, y = rnd.uniform(0, 700), rnd.uniform(0, 600)
        r = rnd.uniform(1.0, 2.2)
        far += f'M{f(x - r)} {f(y)}a{f(r)} {f(r)} 0 1 0 {f(2 * r)} 0a{f(r)} {f(r)} 0 1 0 {f(-2 * r)} 0'
    for _ in range(60):
        x, y = rnd.uniform(0, 700), rnd.uniform(0, 600)
        r = rnd.uniform(2.6, 4.0)
        mid += f'M{f(x - r)} {f(y)}a{f(r)} {f(r)} 0 1 0 {f(2 * r)} 0a{f(r)} {f(r)} 0 1 0 {f(-2 * r)} 0'
    out = [f'<path d="{far}" fill="#eef2f6" fill-opacity="0.7"/>',
           f'<path d="{mid}" fill="#ffffff" fill-opacity="0.85" stroke="#9fb0c4" stroke-opacity="0.5" stroke-width="0.8"/>']
    # A few near flakes, larger and soft, and six-armed crystals.
    for _ in range(14):
        x, y = rnd.uniform(0, 700), rnd.uniform(0, 600)
        near += f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(rnd.uniform(5, 8))}" fill="#ffffff" fill-opacity="0.55" filter="url(#snowBlur)"/>'
    out.append(near)
    for _ in range(9):
        x, y, r = rnd.uniform(20, 680), rnd.uniform(20, 580), rnd.uniform(6, 9)
        a0 = rnd.uniform(0, 60)
        d = ''
        for k in range(6):
            a = math.radians(a0 + k * 60)
            ex, ey = x + r * math.cos(a), y + r * math.sin(a)
            d += f'M{f(x)} {f(y)}L{f(ex)} {f(ey)}'
            for t, s_ in ((0.55, 0.35),):
                bx, by = x + r * t * math.cos(a), y + r * t * math.sin(a)
                for sgn in (-1, 1):
                    b = a + sgn * math.radians(45)
                    d += f'M{f(bx)} {f(by)}l{f(r * s_ * math.cos(b))} {f(r * s_ * math.sin(b))}'
        out.append(f'<path d="{d}" fill="none" stroke="#ffffff" stroke-opacity="0.9" stroke-width="1.6" stroke-linecap="round"/>')
    extra = '<filter id="snowBlur" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="1.6"/></filter>'
    return g('snow', *out), extra


@picture('effects/blossom.svg', 'Cherry petals drifting')
def blossom():
    rnd = random.Random(2)
    out = []
    for _ in range(46):
        x, y = rnd.uniform(0, 700), rnd.uniform(0, 560)
        r = rnd.uniform(5, 10)
        fill = rnd.choice((N['petal'], N['petal'], N['petal_l'], '#efa9bb'))
        out.append(B.petal(x, y, r, rot=rnd.uniform(0, 360), fill=fill, lw=1.1, opacity=rnd.uniform(0.75, 1.0)))
    for _ in range(5):
        out.append(B.flower(rnd.uniform(30, 670), rnd.uniform(20, 400), rnd.uniform(9, 12), rot=rnd.uniform(0, 72), lw=1.3))
    # Petals settled on the water and the ground, low in the picture.
    for _ in range(16):
        x, y = rnd.uniform(0, 700), rnd.uniform(520, 595)
        out.append(B.petal(x, y, rnd.uniform(5, 8), rot=rnd.uniform(-30, 30), fill=N['petal_l'], lw=1, opacity=0.85))
    return g('blossom', *out), ''


@picture('effects/steam.svg', 'Steam rising from the hot water')
def steam():
    rnd = random.Random(3)
    out = [B.mist(150, 570, 260, 70, 0.9), B.mist(540, 575, 260, 70, 0.8), B.mist(350, 480, 240, 50, 0.45)]
    for k in range(7):
        x = 60 + k * 96 + rnd.uniform(-24, 24)
        y = rnd.uniform(540, 600)
        out.append(B.wisp(x, y, rnd.uniform(120, 220), sway=rnd.uniform(40, 70), w=rnd.uniform(14, 20),
                          opacity=rnd.uniform(0.16, 0.24), seed=k + 10))
    out.append(B.mist(90, 250, 130, 60, 0.3))
    out.append(B.mist(610, 210, 150, 60, 0.28))
    return g('steam', *out), ''


SPARKLE_AT = (430, 60)   # on top of the transom of the rear wall, where the orb lies


@picture('effects/sparkle.svg', 'A glint on the transom')
def sparkle():
    x, y = SPARKLE_AT
    out = [f'<circle cx="{x}" cy="{y}" r="26" fill="url(#glintGlow)"/>']
    for r, w, rot in ((22, 3.2, 0), (12, 2.2, 45)):
        d = ''
        for k in range(4):
            a = math.radians(rot + k * 90)
            d += (f'M{f(x)} {f(y)} L{f(x + r * math.cos(a - 0.18) * 0.3)} {f(y + r * math.sin(a - 0.18) * 0.3)} '
                  f'L{f(x + r * math.cos(a))} {f(y + r * math.sin(a))} '
                  f'L{f(x + r * math.cos(a + 0.18) * 0.3)} {f(y + r * math.sin(a + 0.18) * 0.3)} Z')
        out.append(f'<path d="{d}" fill="#fffbe8" stroke="#f0c870" stroke-width="1" stroke-linejoin="round"/>')
    out.append(circle(x, y, 3, '#ffffff', 0))
    out.append(circle(x - 34, y + 10, 2.2, '#fffbe8', 0))
    out.append(circle(x + 28, y - 14, 1.8, '#fffbe8', 0))
    extra = '''<radialGradient id="glintGlow" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#fff3c0" stop-opacity="0.8"/><stop offset="1" stop-color="#f0a53a" stop-opacity="0"/></radialGradient>'''
    return g('sparkle', *out), extra


# ---------------------------------------------------------------------------------------------
# The spout's water (view "YUKUTI").

def stream_path(mx, my, bottom, w_top, w_bottom):
    return (f'M{f(mx - w_top / 2)} {f(my)} C{f(mx - w_top / 2 - 4)} {f(my + 80)} {f(mx - w_bottom / 2)} {f(bottom - 120)} '
            f'{f(mx - w_bottom / 2)} {f(bottom)} L{f(mx + w_bottom / 2)} {f(bottom)} '
            f'C{f(mx + w_bottom / 2)} {f(bottom - 120)} {f(mx + w_top / 2 + 4)} {f(my + 80)} {f(mx + w_top / 2)} {f(my)} Z')


def curtain_path(mx, top, bottom, w_top, w_bottom, wave=6, seed=1):
    """A sheet of falling water, its edges gently wavering."""
    rnd = random.Random(seed)
    n = 8
    left, right = [], []
    for k in range(n + 1):
        t = k / n
        y = top + (bottom - top) * t
        w = w_top + (w_bottom - w_top) * (t ** 0.7)
        left.append((mx - w / 2 + rnd.uniform(-wave, wave), y))
        right.append((mx + w / 2 + rnd.uniform(-wave, wave), y))
    d = f'M{f(right[0][0])} {f(right[0][1])}'
    for a, b in zip(right, right[1:]):
        d += f' Q{f(a[0] + 4)} {f((a[1] + b[1]) / 2)} {f(b[0])} {f(b[1])}'
    for a, b in zip(reversed(left), list(reversed(left))[1:]):
        d += f' L{f(a[0])} {f(a[1])}' if a is left[-1] else ''
        d += f' Q{f(a[0] - 4)} {f((a[1] + b[1]) / 2)} {f(b[0])} {f(b[1])}'
    return d + ' Z'


@picture('effects/water.svg', 'Hot water pouring from the spout, a curtain over the panel')
def water():
    mx, my = V.SPOUT_MOUTH
    cx = mx + 4
    bottom = 494
    out = []
    # The jet from the mouth to the ledge over the panel.
    out.append(path(f'M{cx - 14} {my + 4} Q{cx - 18} {my + 40} {cx - 30} 214 L{cx + 34} 214 Q{cx + 18} {my + 40} {cx + 16} {my + 4} Z',
                    '#cfe2ea', LW_DET, extra='fill-opacity="0.8" stroke="#3e5a6a" stroke-opacity="0.7"'))
    # The curtain over the panel.
    sheet = curtain_path(cx, 208, bottom, 120, 232, seed=4)
    out.append(path(sheet, '#a9c8d6', 0, extra='fill-opacity="0.5"'))
    out.append(path(curtain_path(cx, 208, bottom, 70, 150, wave=4, seed=5), '#dbe9ef', 0, extra='fill-opacity="0.35"'))
    rnd = random.Random(6)
    d = ''
    for k in range(22):
        t = rnd.uniform(0.05, 0.95)
        x = cx + (t - 0.5) * (130 + 90 * rnd.random())
        y0 = rnd.uniform(214, 420)
        d += f'M{f(x)} {f(y0)} q{f(rnd.uniform(-2, 2))} 20 {f(rnd.uniform(-3, 3))} {f(rnd.uniform(30, 70))}'
    out.append(f'<path d="{d}" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="2.2" stroke-linecap="round"/>')
    out.append(path(sheet, lw=LW_DET, extra='stroke="#3e5a6a" stroke-opacity="0.55"'))
    out.append(path(f'M{cx - 66} 212 Q{cx} 200 {cx + 70} 212', lw=5, extra='stroke="#ffffff" stroke-opacity="0.8"'))
    # The splash where it meets the pool.
    out.append(ellipse(cx, bottom + 4, 150, 18, '#eef4f6', LW_DET, extra='fill-opacity="0.7" stroke="#3e5a6a" stroke-opacity="0.6"'))
    for k in range(10):
        a = math.radians(196 + k * 16)
        out.append(circle(cx + 160 * math.cos(a), bottom + 2 + 34 * math.sin(a), rnd.uniform(3, 6), '#ffffff', 1,
                          extra='stroke="#3e5a6a" stroke-opacity="0.5"'))
    out.append(B.mist(cx, bottom - 8, 190, 36, 0.9))
    return g('water', *out), ''


@picture('effects/spout-flow.svg', 'The spout\'s water, glinting (the blinking picture)')
def spout_flow():
    mx, my = V.SPOUT_MOUTH
    cx = mx + 4
    rnd = random.Random(5)
    d = ''
    for k in range(20):
        t = rnd.uniform(0.1, 0.9)
        y0 = rnd.uniform(220, 430)
        w = 120 + 110 * (y0 - 208) / 286
        d += f'M{f(cx + (t - 0.5) * w)} {f(y0)} v{f(rnd.uniform(16, 40))}'
    d += f'M{cx - 4} {my + 14} v30 M{cx + 6} {my + 30} v24'
    out = [f'<path d="{d}" fill="none" stroke="#ffffff" stroke-opacity="0.95" stroke-width="3" stroke-linecap="round"/>']
    for _ in range(14):
        out.append(circle(cx + rnd.uniform(-130, 130), 492 + rnd.uniform(-26, 4), rnd.uniform(2, 4), '#ffffff', 0,
                          extra='fill-opacity="0.9"'))
    return g('spout-flow', *out), ''


DRY_CLIP = 'M200 136 L500 136 L500 524 L200 524 Z'


@picture('effects/spout-dry.svg', 'The spout run dry, the card lock bared')
def spout_dry():
    """The middle of "YUKUTI" drawn again without water, covering the running water beneath."""
    body = '\n'.join(V.yukuti_back())
    mx, my = V.SPOUT_MOUTH
    out = [f'<g clip-path="url(#dryClip)">{body}</g>',
           # A last drop at the mouth, a dark wet streak on the rock, a calm ring on the pool.
           path(f'M{mx + 6} {my + 18} q-6 12 0 18 q6 -6 0 -18 Z', '#dbe9ef', LW_DET, extra='stroke="#3e5a6a"'),
           ellipse(mx + 4, 500, 60, 8, 'none', LW_DET, extra='stroke="#9fb7c4" stroke-opacity="0.7"'),
           ellipse(mx + 4, 500, 110, 14, 'none', 1.5, extra='stroke="#9fb7c4" stroke-opacity="0.4"')]
    x, y, w, h = V.PANEL
    out.append(rim([(x + 4, y + h - 20), (x + 4, y + 12), (x + w - 20, y + 4)], LW_DET + 1))
    extra = f'<clipPath id="dryClip"><path d="{DRY_CLIP}"/></clipPath>'
    return g('spout-dry', *out), extra


# ---------------------------------------------------------------------------------------------
# The blossom of the event.

@picture('effects/scroll-bloom.svg', 'The hand scroll\'s tree in bloom, the seal stamped')
def scroll_bloom():
    segs, tips = V.makimono_tree()
    out = [B.bloom_clusters(tips, r=10, seed=6, per=(2, 4), symbols=True)]
    sx, sy, ss = V.SEAL
    out.append(rect(sx, sy, ss, ss, C['verm'], LW_DET, rx=3, extra='fill-opacity="0.92"'))
    out.append(rect(sx + 6, sy + 6, ss - 12, ss - 12, 'none', 2, extra='stroke="#f4e7c8"'))
    out.append(B.flower(sx + ss / 2, sy + ss / 2, ss * 0.3, rot=10, fill='#f4e7c8', lw=1.5))
    # A few petals already falling on the painted ground.
    rnd = random.Random(7)
    for _ in range(8):
        out.append(B.petal(rnd.uniform(180, 460), rnd.uniform(400, 460), 6, rot=rnd.uniform(0, 360), lw=1))
    return g('scroll-bloom', *out), B.flower_defs()


@picture('effects/bloom-tree.svg', 'The cherry tree over the fence in bloom')
def bloom_tree():
    segs, tips = V.onsen_tree()
    return g('bloom-tree', B.bloom_clusters(tips, r=9, seed=8, per=(3, 5), spread=1.4, symbols=True)), B.flower_defs()


@picture('effects/bloom-branch.svg', 'A blooming branch over the spout')
def bloom_branch():
    segs, tips = V.onsenup_branch()
    return g('bloom-branch', B.bloom_clusters(tips, r=12, seed=9, per=(2, 4), spread=1.3, symbols=True)), B.flower_defs()


@picture('effects/bloom-fallen.svg', 'The branch over the bench corner in bloom, petals fallen')
def bloom_fallen():
    segs, tips = V.bentihiki_branch()
    out = [B.bloom_clusters(tips, r=10, seed=10, per=(2, 4), symbols=True)]
    rnd = random.Random(11)
    # Petals fallen on the bench, the floor and the fence's cap.
    for _ in range(26):
        out.append(B.petal(rnd.uniform(20, 690), rnd.uniform(500, 596), rnd.uniform(5, 8), rot=rnd.uniform(0, 360),
                           fill=rnd.choice((N['petal'], N['petal_l'])), lw=1))
    for _ in range(10):
        out.append(B.petal(rnd.uniform(130, 520), rnd.uniform(394, 410), rnd.uniform(4, 6), rot=rnd.uniform(-20, 20),
                           fill=N['petal_l'], lw=1))
    return g('bloom-fallen', *out), B.flower_defs()


# ---------------------------------------------------------------------------------------------
# Clue objects.

@picture('clues/cup-petals.svg', 'Petals in the sake cups: one, two and three')
def cup_petals():
    """Lock 14's clue: the cups of "SAKAZUKI" filled with sake; one petal in the small cup, two in the
    middle one, three in the large one. Painted over each cup's inside, hiding the snow."""
    out = []
    for (x, y, r), n in zip(V.CUPS, (1, 2, 3)):
        ry = r * 0.5
        out.append(ellipse(x, y + ry * 0.08, r * 0.86, ry * 0.8, 'url(#sakeG)', LW_DET))
        out.append(path(f'M{f(x - r * 0.6)} {f(y - ry * 0.25)} q{f(r * 0.3)} {f(-ry * 0.25)} {f(r * 0.6)} {f(-ry * 0.2)}',
                        lw=2, extra='stroke="#ffffff" stroke-opacity="0.8"'))
        spots = {1: [(0, 0.05)], 2: [(-0.32, 0.05), (0.32, 0.02)], 3: [(-0.45, 0.12), (0, -0.15), (0.45, 0.12)]}[n]
        for k, (u, v) in enumerate(spots):
            out.append(B.petal(x + u * r, y + v * r, r * 0.2 + 6, rot=(k * 70 - 20), lw=1.8))
    return g('cup-petals', *out), ''


# ---------------------------------------------------------------------------------------------
# Objects of the bath's views that follow a flag (each drawn over its view, 700 x 600).

@picture('objects/bath-box-thawed.svg', 'The box on the bench freed of its ice, in a puddle of meltwater')
def box_thawed():
    """Over "BENTI": the ice block gone, the box standing in its meltwater."""
    body = '\n'.join(V.benti_back())
    x, y, w, h = V.BOX
    out = [f'<g clip-path="url(#thawClip)">{body}</g>',
           path('M40 420 Q120 392 210 404 Q300 396 352 420 Q300 446 190 444 Q80 448 40 420 Z', '#8fb0c2', LW_DET,
                extra='fill-opacity="0.75" stroke="#3e5a6a" stroke-opacity="0.6"'),
           B.ripples(60, 408, 330, 436, seed=21, n=8, color='#ffffff', opacity=0.7),
           *V.lock_box_front(x, y + 20, w, h),
           rim([(x + 4, y + h + 12), (x + 4, y + 24), (x + w - 8, y + 24)])]
    rnd = random.Random(22)
    for _ in range(8):
        out.append(ellipse(rnd.uniform(x + 8, x + w - 8), rnd.uniform(y + 26, y + h + 14), 3, 4, '#dfeef3', 1,
                           extra='fill-opacity="0.85" stroke-opacity="0.5"'))
    extra = '<clipPath id="thawClip"><path d="M56 190 L336 190 L336 452 L56 452 Z"/></clipPath>'
    return g('box-thawed', *out), extra


def plank(x0, y0, x1, y1, w0, w1, lw=LW_OBJ):
    """A board lying across, from its near end (x0, y0), w0 wide, to its far end (x1, y1), w1 wide."""
    near_l, near_r, far_l, far_r = (x0 - w0 / 2, y0), (x0 + w0 / 2, y0), (x1 - w1 / 2, y1), (x1 + w1 / 2, y1)
    th0 = w0 * 0.12
    out = [shade(f'M{f(near_l[0] + 10)} {f(y0 + th0 + 8)} L{f(near_r[0] + 10)} {f(y0 + th0 + 8)} L{f(far_r[0] + 4)} {f(y1 + 6)} '
                 f'L{f(far_l[0] + 4)} {f(y1 + 6)} Z', C['ink'], 0.35),
           poly([near_l, near_r, (near_r[0], y0 + th0), (near_l[0], y0 + th0)], C['cedar_d'], lw),
           poly([near_l, near_r, far_r, far_l], 'url(#hinokiH)', lw)]
    for t in (0.33, 0.66):
        a = (near_l[0] + (near_r[0] - near_l[0]) * t, y0)
        b = (far_l[0] + (far_r[0] - far_l[0]) * t, y1)
        out.append(line(a[0], a[1], b[0], b[1], 1.2, C['cedar_d'], extra='stroke-opacity="0.5"'))
    out.append(rim([(near_l[0] + 3, y0 - 3), (far_l[0] + 2, y1 + 3)], LW_DET))
    return out


@picture('objects/bath-plank.svg', 'The plank laid across the hot mud')
def plank_near():
    """Over "BENTI": from the bench's edge between the two boxes across the mud to the stepping floor,
    with damp footprints going along it: it is to be walked on."""
    return g('plank', *plank(370, 478, 356, 100, 100, 44), footprints(370, 478, 356, 100)), ''


def footprints(x0, y0, x1, y1):
    """Bare damp feet, left and right by turns, smaller as they go, from the near end to the far."""
    out = []
    for k in range(5):
        t = 0.1 + 0.19 * k
        s = 1 - 0.55 * t
        x = x0 + (x1 - x0) * t + (7 if k % 2 else -7) * s
        y = y0 + (y1 - y0) * t
        out.append(ellipse(x, y, 6.5 * s, 12 * s, '#5a4a38', 0, extra='fill-opacity="0.4"'))
        for dx, dy, r in ((-4.5, -15, 2.4), (-1, -17, 2.2), (2.4, -16.5, 2), (5, -14.5, 1.8)):
            out.append(circle(x + dx * s, y + dy * s, r * s, '#5a4a38', 0, extra='fill-opacity="0.4"'))
    return ''.join(out)


@picture('objects/bath-plank-far.svg', 'The plank across the hot mud, from afar')
def plank_far():
    """Over "BENTIHIKI": the same plank seen from the bench corner."""
    return g('plank', *plank(300, 390, 296, 296, 36, 24, lw=LW_DET)), ''


@picture('objects/bath-ball-seated.svg', 'The stone ball seated in the stepping floor')
def ball_seated():
    """Over "NIWAYUKA": the granite ball in the round hollow."""
    out = [circle(350, 300, 50, 'url(#stoneG)', LW_OBJ),
           path('M318 280 Q332 262 356 262', lw=LW_DET, extra='stroke="#e4e2da" stroke-opacity="0.85"'),
           ellipse(372, 320, 6, 4, C['stone_d'], 0), ellipse(334, 318, 4, 3, C['stone_d'], 0),
           ellipse(360, 288, 3, 2, C['stone_d'], 0),
           rim([(306, 296), (318, 270), (344, 256)], LW_DET)]
    return g('ball-seated', *out), ''
