"""The hot-spring bath's things: rocks, water, the fence, stone lanterns, buckets, the bench, the
three-tier shelf, the cherry tree, blossoms and petals.

Like parts.py, each part is drawn in its own coordinates and placed with translate + scale; line
widths are divided by the scale so close-ups keep the 4 px / 2 px lines of the wide views.
The night colours of the bath are added to the shared gradient table here, so a bath view's
file carries them like any other gradient it uses.
"""

import math
import random

import artlib
from artlib import (C, LW_OBJ, LW_DET, LW_TEX, f, rect, poly, pline, path, line, circle, ellipse, g, rim,
                    glow, shade, shade_rect, grain, hatch, knot)
from parts import place, ow, dw

# Night tints used only outside (shades of the palette's dusk indigo, stone grey and cedar).
N = {
    'sky0': '#121830',
    'sky1': '#1d2440',
    'water': '#2c4656',
    'water_d': '#1a2c3a',
    'water_l': '#6f8ea0',
    'steam': '#e9eef0',
    'fence': '#4a3020',
    'fence_l': '#6a4630',
    'rock': '#6d6b66',
    'rock_d': '#45443f',
    'mud': '#6a4a30',
    'mud_d': '#3f2b1c',
    'ice': '#dfeef3',
    'ice_d': '#9fbccb',
    'snow': '#f4f6f8',
    'petal': '#f3bccb',
    'petal_d': '#d98aa0',
    'petal_l': '#fde4ea',
    'bark': '#3d2a22',
    'fire': '#ffe7a8',
}

artlib.DEFS.update({
    'nightSky': '''<linearGradient id="nightSky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#121830"/><stop offset="0.6" stop-color="#1d2440"/>
      <stop offset="1" stop-color="#2f3a5e"/></linearGradient>''',
    'onsenWater': '''<linearGradient id="onsenWater" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#3b5868"/><stop offset="0.5" stop-color="#2c4656"/>
      <stop offset="1" stop-color="#1a2c3a"/></linearGradient>''',
    'waterClose': '''<linearGradient id="waterClose" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#2c4656"/><stop offset="1" stop-color="#1a2c3a"/></linearGradient>''',
    'wetFloor': '''<linearGradient id="wetFloor" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#4b4a48"/><stop offset="1" stop-color="#2e2d2c"/></linearGradient>''',
    'fenceWood': '''<linearGradient id="fenceWood" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#3a2618"/><stop offset="0.5" stop-color="#5a3a26"/>
      <stop offset="1" stop-color="#4a3020"/></linearGradient>''',
    'rockG': '''<radialGradient id="rockG" cx="0.38" cy="0.3" r="0.8">
      <stop offset="0" stop-color="#9a978e"/><stop offset="0.55" stop-color="#6d6b66"/>
      <stop offset="1" stop-color="#3a3935"/></radialGradient>''',
    'rockWarm': '''<radialGradient id="rockWarm" cx="0.6" cy="0.3" r="0.8">
      <stop offset="0" stop-color="#a8998a"/><stop offset="0.55" stop-color="#76706a"/>
      <stop offset="1" stop-color="#3e3a36"/></radialGradient>''',
    'lanternStone': '''<linearGradient id="lanternStone" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#a3a096"/><stop offset="0.45" stop-color="#7f7d76"/>
      <stop offset="1" stop-color="#4f4d48"/></linearGradient>''',
    'soft': '''<filter id="soft" x="-30%" y="-30%" width="160%" height="160%">
      <feGaussianBlur stdDeviation="7"/></filter>''',
    'softer': '''<filter id="softer" x="-40%" y="-40%" width="180%" height="180%">
      <feGaussianBlur stdDeviation="14"/></filter>''',
    'fireGlow': '''<radialGradient id="fireGlow" cx="0.5" cy="0.55" r="0.6">
      <stop offset="0" stop-color="#fff2c0"/><stop offset="0.5" stop-color="#ffd98a"/>
      <stop offset="1" stop-color="#f0a53a"/></radialGradient>''',
    'mudG': '''<radialGradient id="mudG" cx="0.5" cy="0.45" r="0.6">
      <stop offset="0" stop-color="#8a6440"/><stop offset="0.7" stop-color="#6a4a30"/>
      <stop offset="1" stop-color="#3f2b1c"/></radialGradient>''',
    'iceG': '''<linearGradient id="iceG" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#f2f8fa" stop-opacity="0.95"/><stop offset="0.5" stop-color="#cfe2ea" stop-opacity="0.8"/>
      <stop offset="1" stop-color="#8fb0c2" stop-opacity="0.9"/></linearGradient>''',
    'steamG': '''<radialGradient id="steamG" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#eef2f3" stop-opacity="0.55"/>
      <stop offset="0.6" stop-color="#e3eaec" stop-opacity="0.22"/>
      <stop offset="1" stop-color="#e3eaec" stop-opacity="0"/></radialGradient>''',
    'moonGlow': '''<radialGradient id="moonGlow" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#dfe6f0" stop-opacity="0.45"/>
      <stop offset="1" stop-color="#dfe6f0" stop-opacity="0"/></radialGradient>''',
    'nightVignette': '''<radialGradient id="nightVignette" cx="0.5" cy="0.5" r="0.75">
      <stop offset="0.6" stop-color="#0d1124" stop-opacity="0"/>
      <stop offset="1" stop-color="#0d1124" stop-opacity="0.45"/></radialGradient>''',
    'bucketWood': '''<linearGradient id="bucketWood" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#e2bf88"/><stop offset="0.45" stop-color="#c9995e"/>
      <stop offset="1" stop-color="#8a5a36"/></linearGradient>''',
    'cupRed': '''<radialGradient id="cupRed" cx="0.5" cy="0.4" r="0.6">
      <stop offset="0" stop-color="#d8664a"/><stop offset="1" stop-color="#8e2a22"/></radialGradient>''',
    'sakeG': '''<radialGradient id="sakeG" cx="0.45" cy="0.4" r="0.6">
      <stop offset="0" stop-color="#f7e6c4"/><stop offset="1" stop-color="#d9a267"/></radialGradient>''',
    'paperOld': '''<linearGradient id="paperOld" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#f4e7c8"/><stop offset="1" stop-color="#e2cfa4"/></linearGradient>''',
    'atticDark': '''<linearGradient id="atticDark" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#1c1412"/><stop offset="1" stop-color="#3b2a20"/></linearGradient>''',
})


# ---------------------------------------------------------------------------------------------
# Small geometry helpers.

def smooth_closed(pts_):
    """A closed path through the midpoints of a polygon, the corners as control points."""
    n = len(pts_)
    mids = [((pts_[i][0] + pts_[(i + 1) % n][0]) / 2, (pts_[i][1] + pts_[(i + 1) % n][1]) / 2) for i in range(n)]
    d = f'M{f(mids[-1][0])} {f(mids[-1][1])}'
    for i in range(n):
        d += f' Q{f(pts_[i][0])} {f(pts_[i][1])} {f(mids[i][0])} {f(mids[i][1])}'
    return d + ' Z'


def blob(cx, cy, rx, ry, seed=1, n=9, jitter=0.18, flat_bottom=False):
    """Points of an irregular rounded outline (a rock, a puddle)."""
    rnd = random.Random(seed)
    out = []
    for i in range(n):
        a = -math.pi / 2 + 2 * math.pi * i / n + rnd.uniform(-0.2, 0.2)
        k = 1 + rnd.uniform(-jitter, jitter)
        x, y = cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)
        if flat_bottom and y > cy + ry * 0.55:
            y = cy + ry * 0.55 + (y - cy - ry * 0.55) * 0.25
        out.append((x, y))
    return out


# ---------------------------------------------------------------------------------------------
# Rocks and water.

_CLIPS = [0]


def uid(prefix):
    """A fresh id for a clip path inside one file."""
    _CLIPS[0] += 1
    return f'{prefix}{_CLIPS[0]}'


def rock(gid, cx, cy, rx, ry, seed=1, fill='url(#rockG)', tappable=False, moss=True, lw=LW_OBJ):
    """An irregular rounded rock with a lit top edge, a few cracks and a patch of moss."""
    pts_ = blob(cx, cy, rx, ry, seed=seed, n=9, jitter=0.16, flat_bottom=True)
    cid = uid('rk')
    d = smooth_closed(pts_)
    rnd = random.Random(seed * 7 + 3)
    out = [path(d, fill, lw)]
    # Shadowed underside.
    out.append(f'<path d="{d}" fill="#1a1614" fill-opacity="0.28" clip-path="url(#{cid})"/>')
    out.append(f'<clipPath id="{cid}"><rect x="{f(cx - rx * 1.4)}" y="{f(cy + ry * 0.2)}" '
               f'width="{f(rx * 2.8)}" height="{f(ry * 1.5)}"/></clipPath>')
    # Cracks.
    dd = ''
    for _ in range(2):
        sx, sy = cx + rnd.uniform(-rx * 0.5, rx * 0.4), cy + rnd.uniform(-ry * 0.3, ry * 0.3)
        dd += f'M{f(sx)} {f(sy)} l{f(rnd.uniform(rx * 0.1, rx * 0.3))} {f(rnd.uniform(-ry * 0.15, ry * 0.2))} ' \
              f'l{f(rnd.uniform(rx * 0.05, rx * 0.2))} {f(rnd.uniform(-ry * 0.1, ry * 0.15))}'
    out.append(f'<path d="{dd}" fill="none" stroke="{C["ink"]}" stroke-opacity="0.45" stroke-width="{LW_TEX * 1.3}" '
               f'stroke-linecap="round"/>')
    # Lit top edge (cool moonlight), not a tap rim.
    a0, a1 = pts_[-2], pts_[0]
    out.append(path(f'M{f(cx - rx * 0.7)} {f(cy - ry * 0.35)} Q{f(cx - rx * 0.45)} {f(cy - ry * 0.85)} {f(cx)} {f(cy - ry * 0.88)}',
                    lw=LW_DET, extra='stroke="#c9ccd0" stroke-opacity="0.55"'))
    if moss:
        mx, my = cx + rnd.uniform(-rx * 0.3, rx * 0.2), cy - ry * 0.72
        out.append(path(f'M{f(mx - rx * 0.3)} {f(my + 4)} q{f(rx * 0.15)} {f(-ry * 0.2)} {f(rx * 0.3)} {f(-ry * 0.06)} '
                        f'q{f(rx * 0.15)} {f(-ry * 0.12)} {f(rx * 0.28)} {f(ry * 0.05)} q{f(-rx * 0.28)} {f(ry * 0.12)} '
                        f'{f(-rx * 0.58)} {f(ry * 0.02)} Z', C['moss'], LW_TEX, extra='fill-opacity="0.85"'))
    if tappable:
        out.append(path(f'M{f(cx - rx * 0.85)} {f(cy + ry * 0.1)} Q{f(cx - rx * 0.8)} {f(cy - ry * 0.7)} {f(cx - rx * 0.1)} '
                        f'{f(cy - ry * 0.95)}', lw=LW_DET, cls='rim'))
    return g(gid, *out)


def ripples(x0, y0, x1, y1, seed=1, n=14, color='#9fb7c4', opacity=0.45, lw=1.6, clip_id=None):
    """Short curved highlights on a water surface."""
    rnd = random.Random(seed)
    d = ''
    for _ in range(n):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        ln = rnd.uniform(18, 50) * (0.6 + 0.6 * (y - y0) / max(1, (y1 - y0)))
        d += f'M{f(x)} {f(y)} q{f(ln / 2)} {f(-3)} {f(ln)} 0'
    cp = f' clip-path="url(#{clip_id})"' if clip_id else ''
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-opacity="{opacity}" stroke-width="{f(lw)}" '
            f'stroke-linecap="round"{cp}/>')


def reflection(cx, y0, y1, w, color='#f0a53a', opacity=0.5, seed=1):
    """A broken vertical streak of warm light on the water under a lantern."""
    rnd = random.Random(seed)
    out = ''
    y = y0
    while y < y1:
        ww = w * rnd.uniform(0.4, 1.0) * (1 - 0.5 * (y - y0) / max(1, (y1 - y0)))
        out += f'M{f(cx - ww / 2 + rnd.uniform(-3, 3))} {f(y)} h{f(ww)}'
        y += rnd.uniform(7, 12)
    return f'<path d="{out}" fill="none" stroke="{color}" stroke-opacity="{opacity}" stroke-width="3" stroke-linecap="round"/>'


def mist(cx, cy, rx, ry, opacity=1.0):
    """A soft translucent patch of steam (no outline)."""
    return (f'<ellipse cx="{f(float(cx))}" cy="{f(float(cy))}" rx="{f(float(rx))}" ry="{f(float(ry))}" '
            f'fill="url(#steamG)" fill-opacity="{f(float(opacity))}"/>')


def wisp(x, y, h, sway=20, w=14, opacity=0.35, seed=1):
    """A rising steam wisp: a broad, blurred, curling ribbon that thins as it rises."""
    rnd = random.Random(seed)
    s1, s2 = sway * rnd.uniform(0.6, 1.2), -sway * rnd.uniform(0.6, 1.2)
    d = f'M{f(x)} {f(y)} C{f(x + s1)} {f(y - h * 0.3)} {f(x + s2)} {f(y - h * 0.6)} {f(x + s1 * 0.5)} {f(y - h)}'
    d2 = f'M{f(x)} {f(y)} C{f(x + s1)} {f(y - h * 0.25)} {f(x + s2 * 0.8)} {f(y - h * 0.45)} {f(x + s2 * 0.3)} {f(y - h * 0.55)}'
    return (f'<path d="{d}" fill="none" stroke="#eef2f3" stroke-opacity="{f(opacity * 0.7)}" stroke-width="{f(w * 1.6)}" '
            f'stroke-linecap="round" filter="url(#softer)"/>'
            f'<path d="{d2}" fill="none" stroke="#ffffff" stroke-opacity="{f(opacity)}" stroke-width="{f(w * 1.4)}" '
            f'stroke-linecap="round" filter="url(#soft)"/>')


def night_sky(x, y, w, h, seed=3, moon=None, stars=26):
    """Night sky: gradient, a few stars, an optional moon with its halo."""
    rnd = random.Random(seed)
    out = [rect(x, y, w, h, 'url(#nightSky)', 0)]
    d = ''
    for _ in range(stars):
        sx, sy, r = rnd.uniform(x, x + w), rnd.uniform(y, y + h * 0.8), rnd.uniform(0.8, 1.8)
        d += f'M{f(sx - r)} {f(sy)} a{f(r)} {f(r)} 0 1 0 {f(2 * r)} 0 a{f(r)} {f(r)} 0 1 0 {f(-2 * r)} 0'
    out.append(f'<path d="{d}" fill="#dfe6f0" fill-opacity="0.7"/>')
    if moon:
        mx, my, mr = moon
        out.append(f'<circle cx="{f(mx)}" cy="{f(my)}" r="{f(mr * 3.2)}" fill="url(#moonGlow)"/>')
        out.append(circle(mx, my, mr, '#f1ead2', LW_DET))
        out.append(circle(mx + mr * 0.3, my - mr * 0.2, mr * 0.22, '#ddd3b4', 0))
        out.append(circle(mx - mr * 0.35, my + mr * 0.3, mr * 0.14, '#ddd3b4', 0))
    return g('sky', *out)


# ---------------------------------------------------------------------------------------------
# The fence.

def fence(gid, x0, x1, top, bottom, board=34, seed=5, rails=(0.22, 0.7), cap=True):
    """A tall wooden board fence with two split-bamboo rails tied with dark cord."""
    out = [rect(x0, top, x1 - x0, bottom - top, 'url(#fenceWood)', LW_OBJ)]
    rnd = random.Random(seed)
    d = ''
    x = x0 + board
    while x < x1 - 2:
        d += f'M{f(x)} {f(top + 2)}V{f(bottom - 2)}'
        x += board
    out.append(f'<path d="{d}" fill="none" stroke="{C["ink"]}" stroke-opacity="0.8" stroke-width="{LW_DET}"/>')
    out.append(grain(x0 + 4, top + 6, x1 - x0 - 8, bottom - top - 12, n=int((x1 - x0) / 22), seed=seed, vertical=True,
                     color='#2a1e1a', opacity=0.25))
    for t in rails:
        ry = top + (bottom - top) * t
        out.append(rect(x0 - 6, ry - 7, x1 - x0 + 12, 14, 'url(#bambooH)', LW_DET, rx=6))
        xx = x0 + board * 1.5
        k = 0
        while xx < x1 - board:
            if k % 3 == 0:
                out.append(path(f'M{f(xx - 5)} {f(ry - 9)} l10 18 M{f(xx + 5)} {f(ry - 9)} l-10 18', lw=3,
                                extra=f'stroke="{C["lacq"]}"'))
            xx += board
            k += 1
    if cap:
        out.append(rect(x0 - 8, top - 12, x1 - x0 + 16, 14, C['cedar_d'], LW_OBJ, rx=3))
        out.append(line(x0 - 4, top - 9, x1 + 4, top - 9, 1.5, C['hinoki'], extra='stroke-opacity="0.5"'))
    return g(gid, *out)


# ---------------------------------------------------------------------------------------------
# The stone lantern.

def stone_lantern(gid, x, y, s=1.0, lit=True, carving='', base_text='', tappable=True, glow_r=1.0):
    """A stone lantern on a two-step plinth; (x, y) the bottom middle; 200 wide, 340 high at scale 1.
    `carving` is markup drawn on the pillar face (local box -32..32 x -176..-52);
    `base_text` words carved on the plinth front."""
    o, d = ow(s), dw(s)
    out = []
    if lit:
        out.append(f'<ellipse cx="0" cy="-238" rx="{f(150 * glow_r)}" ry="{f(130 * glow_r)}" fill="url(#glow)"/>')
    # Plinth.
    out.append(rect(-86, -28, 172, 28, 'url(#lanternStone)', o, rx=4))
    out.append(rect(-66, -52, 132, 26, 'url(#lanternStone)', o, rx=3))
    if base_text:
        out.append(f'<text x="0" y="-10" text-anchor="middle" font-family="DejaVu Serif, serif" font-size="16" '
                   f'font-weight="bold" letter-spacing="1" fill="{C["ink"]}" fill-opacity="0.8">{base_text}</text>')
    # Pillar.
    out.append(path('M-34 -52 L-30 -180 L30 -180 L34 -52 Z', 'url(#lanternStone)', o))
    out.append(line(-22, -60, -20, -172, d * 0.7, '#c9c6bc', extra='stroke-opacity="0.5"'))
    if carving:
        out.append(carving)
    # Middle platform.
    out.append(path('M-36 -178 L-74 -200 L74 -200 L36 -178 Z', 'url(#lanternStone)', o))
    out.append(rect(-78, -212, 156, 14, 'url(#lanternStone)', o, rx=3))
    # Light box with its window.
    out.append(rect(-52, -282, 104, 72, 'url(#lanternStone)', o, rx=3))
    if lit:
        out.append(rect(-28, -270, 56, 48, 'url(#fireGlow)', d, rx=2))
        out.append(path('M0 -230 q-9 -8 -4 -20 q3 -7 4 -14 q2 8 5 13 q5 11 -5 21 Z', '#fff8e0', d * 0.6,
                        extra='stroke="#f0a53a"'))
    else:
        out.append(rect(-28, -270, 56, 48, '#2a2422', d, rx=2))
    out.append(line(0, -270, 0, -222, d, C['ink'], extra='stroke-opacity="0.5"'))
    out.append(line(-28, -246, 28, -246, d, C['ink'], extra='stroke-opacity="0.5"'))
    # Roof with curled corners, and the jewel.
    out.append(path('M-112 -284 Q-118 -268 -100 -270 L100 -270 Q118 -268 112 -284 Q70 -296 32 -338 L-32 -338 '
                    'Q-70 -296 -112 -284 Z', 'url(#lanternStone)', o))
    out.append(path('M-104 -276 Q-60 -286 -40 -276 M104 -276 Q60 -286 40 -276', lw=d, extra='stroke-opacity="0.4"'))
    out.append(line(-96, -270, 96, -270, d * 2.5, '#3a3935'))
    out.append(path('M-32 -338 Q-70 -298 -108 -284 Q-66 -300 -24 -338 Z', C['moss'], d * 0.6, extra='fill-opacity="0.8"'))
    out.append(rect(-16, -348, 32, 14, 'url(#lanternStone)', o, rx=4))
    out.append(path('M-14 -348 Q-16 -370 0 -384 Q16 -370 14 -348 Z', 'url(#lanternStone)', o))
    # Moss at the foot.
    out.append(path('M-86 -2 q20 -14 40 -4 q18 -10 34 0 L-12 0 Z', C['moss'], d * 0.6, extra='fill-opacity="0.8"'))
    if tappable:
        out.append(rim([(-80, -6), (-80, -22)], d))
        out.append(rim([(-28, -60), (-26, -172)], d))
        out.append(rim([(-100, -280), (-60, -296), (-26, -330)], d))
    return place(gid, x, y, s, *out)


# ---------------------------------------------------------------------------------------------
# Buckets.

def bucket(gid, x, y, s=1.0, hoops=2, dots=0, content='dark', tappable=False, bold_hoops=False):
    """A stave bucket; (x, y) the bottom middle; 100 wide, 96 high at scale 1.
    `hoops`: one or two bands; `dots`: the branded count on its front; content 'dark', 'snow', 'water'.
    `bold_hoops`: wide black iron bands with a bright edge, to be counted from afar through snow."""
    o, d = ow(s), dw(s)
    out = [shade('M-56 2 Q0 14 56 2 Q0 -6 -56 2 Z', C['ink'], 0.4)]
    body = 'M-50 -86 L-42 -4 Q0 6 42 -4 L50 -86 Z'
    out.append(path(body, 'url(#bucketWood)', o))
    # Staves.
    dd = ''
    for k in range(-3, 4):
        xt, xb = k * 14.5, k * 12.2
        dd += f'M{f(xt)} {f(-84 + abs(k) * 0.6)} L{f(xb)} {f(-2 + abs(k) * 0.2)}'
    out.append(f'<path d="{dd}" fill="none" stroke="{C["cedar_d"]}" stroke-opacity="0.6" stroke-width="{f(d * 0.8)}"/>')
    # Hoops.
    ys = [-20, -66] if hoops == 2 else [-42]
    half, band, edge = (9, '#1c1816', '#e8d2a0') if bold_hoops else (5, C['lacq'], '#8a7a60')
    for hy in ys:
        t = (hy + 86) / 86.0
        hw = 50 - 8 * t
        out.append(path(f'M{f(-hw - 1)} {f(hy - half)} Q0 {f(hy + 8 - half)} {f(hw + 1)} {f(hy - half)} L{f(hw + 1)} {f(hy + half)} '
                        f'Q0 {f(hy + 8 + half)} {f(-hw - 1)} {f(hy + half)} Z', band, d))
        out.append(path(f'M{f(-hw + 4)} {f(hy + 3 - half)} Q0 {f(hy + 10 - half)} {f(hw - 4)} {f(hy + 3 - half)}', lw=d * 0.7,
                        extra=f'stroke="{edge}" stroke-opacity="0.8"'))
    # Branded dots, in a row on the front (burnt into the wood).
    if dots:
        by = -43 if hoops == 2 else -64
        sp = 13
        x0_ = -sp * (dots - 1) / 2
        for i in range(dots):
            out.append(circle(x0_ + i * sp, by, 4.6, C['ink'], 0))
    # Rim and content.
    out.append(ellipse(0, -86, 50, 12, C['hinoki'], o))
    if content == 'snow':
        out.append(path('M-44 -86 Q-30 -104 -6 -100 Q20 -108 42 -88 Q0 -78 -44 -86 Z', N['snow'], d))
        out.append(path('M-30 -96 Q-10 -102 8 -98', lw=d * 0.7, extra='stroke="#b9c7d0"'))
    elif content == 'water':
        out.append(ellipse(0, -85, 43, 8.5, 'url(#waterClose)', d))
    else:
        out.append(ellipse(0, -85, 43, 8.5, '#2a1e1a', d))
    if tappable:
        out.append(rim([(-44, -14), (-50, -80), (-30, -94)], d))
    return place(gid, x, y, s, *out)


# ---------------------------------------------------------------------------------------------
# The bench and the three-tier shelf.

def bench(gid, x, y, w, s=1.0, depth=46, h=70, tappable=True):
    """A long slatted wooden bench seen from the front and a little above; (x, y) the front-left of the seat."""
    o, d = ow(s) * s, dw(s) * s
    out = []
    # Legs.
    for lx in (x + 16, x + w - 40):
        out.append(rect(lx, y + 10, 24, h, C['cedar_d'], o))
        out.append(rect(lx + depth * 0.5, y - depth * 0.6 + 10, 18, h - 6, '#3a2618', o))
    out.append(rect(x + 30, y + h * 0.62, w - 60, 10, C['cedar'], d))
    # Seat top and front edge.
    out.append(poly([(x, y), (x + depth * 0.7, y - depth), (x + w + depth * 0.7, y - depth), (x + w, y)], 'url(#hinokiH)', o))
    dd = ''
    for k in (1, 2, 3):
        t = k / 4
        dd += f'M{f(x + depth * 0.7 * t)} {f(y - depth * t)}H{f(x + w + depth * 0.7 * t)}'
    out.append(f'<path d="{dd}" fill="none" stroke="{C["cedar_d"]}" stroke-width="{f(d)}"/>')
    out.append(rect(x, y, w, 14, C['cedar'], o))
    out.append(poly([(x + w, y), (x + w + depth * 0.7, y - depth), (x + w + depth * 0.7, y - depth + 14), (x + w, y + 14)],
                    C['cedar_d'], d))
    if tappable:
        out.append(rim([(x + 6, y - 3), (x + depth * 0.7 + 4, y - depth + 3), (x + w + depth * 0.7 - 8, y - depth + 3)], d))
    return g(gid, *out)


def sandan(gid, x, y, w, h, s=1.0, tappable=True):
    """The three-tier shelf: a standing wooden cabinet, three compartments one above the other.
    (x, y) top-left of its front.  Tier 3 (top) shows three round cups carved on its door, tier 2
    a drawer with a keyhole plate, tier 1 (bottom) a panel of six small tiles."""
    o, d = ow(s) * s, dw(s) * s
    side = w * 0.16
    out = [poly([(x, y), (x + side, y - side * 0.6), (x + w + side, y - side * 0.6), (x + w, y)], C['hinoki_l'], o),
           poly([(x + w, y), (x + w + side, y - side * 0.6), (x + w + side, y + h - side * 0.6), (x + w, y + h)], C['cedar'], o),
           rect(x, y, w, h, 'url(#hinokiH)', o),
           grain(x + 3, y + 3, w - 6, h - 6, n=5, seed=int(w), vertical=True, color=C['cedar_d'], opacity=0.3)]
    th = h / 3
    for i in range(3):
        ty = y + i * th
        out.append(rect(x + w * 0.08, ty + th * 0.14, w * 0.84, th * 0.72, C['hinoki'], d, rx=3 * s))
        if i < 2:
            out.append(line(x, ty + th, x + w, ty + th, o * 0.8, C['cedar_d']))
    # Tier 3 (top): three cups carved.
    cy3 = y + th * 0.5
    for k, r in enumerate((0.07, 0.095, 0.12)):
        cx3 = x + w * (0.24 + k * 0.26)
        out.append(ellipse(cx3, cy3, w * r, w * r * 0.5, C['verm_d'], d))
    # Tier 2: drawer pull and keyhole plate.
    cy2 = y + th * 1.5
    out.append(rect(x + w * 0.42, cy2 - th * 0.17, w * 0.16, th * 0.34, 'url(#brass)', d, rx=3 * s))
    out.append(circle(x + w * 0.5, cy2 - th * 0.04, w * 0.018, C['ink'], 0))
    out.append(rect(x + w * 0.492, cy2 - th * 0.02, w * 0.016, th * 0.1, C['ink'], 0))
    # Tier 1: six small tiles.
    for j in range(2):
        for i in range(3):
            tx = x + w * (0.2 + i * 0.22)
            tyy = y + th * 2 + th * (0.24 + j * 0.28)
            out.append(rect(tx, tyy, w * 0.16, th * 0.22, C['hinoki_l'], d * 0.8, rx=2 * s))
    # Feet.
    out.append(rect(x + 6 * s, y + h, w * 0.12, 10 * s, C['cedar_d'], d))
    out.append(rect(x + w - w * 0.12 - 6 * s, y + h, w * 0.12, 10 * s, C['cedar_d'], d))
    if tappable:
        out.append(rim([(x + 4, y + h - 8), (x + 4, y + 4), (x + w - 8, y + 4)], d))
    return g(gid, *out)


# ---------------------------------------------------------------------------------------------
# The cherry tree and its blossoms.

def branch_tree(x, y, length, angle, width, depth, seed, spread=0.55, shrink=0.72, bend=0.25, ceiling=None, floor=None):
    """A recursive branching: list of segments (x0, y0, x1, y1, w) and the list of twig tips.
    Branches that reach above `ceiling` (or below `floor`) turn level, so a crown keeps to its band."""
    rnd = random.Random(seed)
    segs, tips = [], []

    def level(a):
        target = 0.0 if math.cos(a) >= 0 else (-math.pi if math.sin(a) <= 0 else math.pi)
        return a + (target - a) * 0.7

    def grow(x0, y0, ln, ang, w, dep):
        # Each branch is drawn as three bent segments.
        pts_ = [(x0, y0)]
        a = ang
        for _ in range(3):
            a += rnd.uniform(-bend, bend)
            nx, ny = pts_[-1][0] + ln / 3 * math.cos(a), pts_[-1][1] + ln / 3 * math.sin(a)
            if (ceiling is not None and ny < ceiling and math.sin(a) < 0) or (floor is not None and ny > floor and math.sin(a) > 0):
                a = level(a)
                nx, ny = pts_[-1][0] + ln / 3 * math.cos(a), pts_[-1][1] + ln / 3 * math.sin(a)
            pts_.append((nx, ny))
        for k in range(3):
            wk = w * (1 - 0.22 * k / 3)
            segs.append((pts_[k][0], pts_[k][1], pts_[k + 1][0], pts_[k + 1][1], wk))
        ex, ey = pts_[-1]
        if dep == 0 or w < 1.6:
            tips.append((ex, ey))
            return
        n = 2 if rnd.random() < 0.65 else 3
        for i in range(n):
            na = a + (i - (n - 1) / 2) * spread + rnd.uniform(-0.15, 0.15)
            grow(ex, ey, ln * shrink * rnd.uniform(0.85, 1.1), na, w * 0.62, dep - 1)
        # A short side twig halfway.
        if dep >= 2 and rnd.random() < 0.7:
            mx, my = pts_[1]
            sa = a + rnd.choice((-1, 1)) * rnd.uniform(0.7, 1.1)
            grow(mx, my, ln * 0.45, sa, w * 0.45, 0)

    grow(x, y, length, angle, width, depth)
    return segs, tips


def spreading_tree(x, y, trunk, limbs, seed, width=28, ceiling=None, floor=None, shrink=0.7, spread=0.55):
    """A cherry's habit: a short trunk, then wide limbs (angle in degrees, length, depth) spreading from it."""
    tx, ty = x + trunk[0], y + trunk[1]
    segs = [(x, y, (x + tx) / 2 + 3, (y + ty) / 2, width), ((x + tx) / 2 + 3, (y + ty) / 2, tx, ty, width * 0.9)]
    tips = []
    for k, (ang, ln, dep) in enumerate(limbs):
        s_, t_ = branch_tree(tx, ty, ln, math.radians(ang), width * 0.62, dep, seed=seed + k * 13, spread=spread,
                             shrink=shrink, bend=0.2, ceiling=ceiling, floor=floor)
        segs += s_
        tips += t_
    return segs, tips


def draw_branches(segs, bark=None, ink=None):
    """Tapered branches: an ink stroke under a bark stroke, round joints."""
    bark = bark or N['bark']
    ink = ink or C['ink']
    under, over, light = [], [], []
    for x0, y0, x1, y1, w in segs:
        under.append(f'<line x1="{f(x0)}" y1="{f(y0)}" x2="{f(x1)}" y2="{f(y1)}" stroke="{ink}" '
                     f'stroke-width="{f(w + 4)}" stroke-linecap="round"/>')
        over.append(f'<line x1="{f(x0)}" y1="{f(y0)}" x2="{f(x1)}" y2="{f(y1)}" stroke="{bark}" '
                    f'stroke-width="{f(w)}" stroke-linecap="round"/>')
        if w > 7:
            light.append(f'<line x1="{f(x0 - w * 0.2)}" y1="{f(y0 - w * 0.15)}" x2="{f(x1 - w * 0.2)}" y2="{f(y1 - w * 0.15)}" '
                         f'stroke="#7a6a66" stroke-opacity="0.6" stroke-width="{f(max(1.2, w * 0.14))}" stroke-linecap="round"/>')
    return '<g>' + ''.join(under) + ''.join(over) + ''.join(light) + '</g>'


def buds(tips, r=2.6, color='#8e4a52'):
    """Small closed winter buds at the twig ends."""
    return ''.join(circle(x, y, r, color, 1.2) for x, y in tips)


def flower(cx, cy, r, rot=0.0, fill=None, lw=1.5):
    """A five-petal blossom, each petal notched at its tip; r is the flower's radius."""
    fill = fill or N['petal']
    d = ''
    for i in range(5):
        a = math.radians(rot + i * 72 - 90)
        ca, sa = math.cos(a), math.sin(a)
        # Petal from the centre out, two lobes at the tip.
        def P(u, v):
            return cx + ca * u * r - sa * v * r, cy + sa * u * r + ca * v * r
        p0, c1, t1, nt, t2, c2 = P(0.12, 0), P(0.55, -0.62), P(1.0, -0.24), P(0.84, 0), P(1.0, 0.24), P(0.55, 0.62)
        d += (f'M{f(p0[0])} {f(p0[1])} Q{f(c1[0])} {f(c1[1])} {f(t1[0])} {f(t1[1])} L{f(nt[0])} {f(nt[1])} '
              f'L{f(t2[0])} {f(t2[1])} Q{f(c2[0])} {f(c2[1])} {f(p0[0])} {f(p0[1])} Z')
    out = f'<path d="{d}" fill="{fill}" stroke="{C["ink"]}" stroke-width="{f(lw)}" stroke-linejoin="round"/>'
    out += circle(cx, cy, r * 0.2, N['petal_d'], 0)
    for i in range(5):
        a = math.radians(rot + i * 72 - 54)
        out += circle(cx + math.cos(a) * r * 0.32, cy + math.sin(a) * r * 0.32, max(0.8, r * 0.06), C['verm'], 0)
    return out


def petal(cx, cy, r, rot=0.0, fill=None, lw=1.2, opacity=1.0):
    """One loose petal, notched at its tip."""
    fill = fill or N['petal']
    a = math.radians(rot)
    ca, sa = math.cos(a), math.sin(a)

    def P(u, v):
        return cx + ca * u * r - sa * v * r, cy + sa * u * r + ca * v * r
    p0, c1, t1, nt, t2, c2 = P(-1, 0), P(-0.1, -0.95), P(1.0, -0.35), P(0.72, 0), P(1.0, 0.35), P(-0.1, 0.95)
    d = (f'M{f(p0[0])} {f(p0[1])} Q{f(c1[0])} {f(c1[1])} {f(t1[0])} {f(t1[1])} L{f(nt[0])} {f(nt[1])} '
         f'L{f(t2[0])} {f(t2[1])} Q{f(c2[0])} {f(c2[1])} {f(p0[0])} {f(p0[1])} Z')
    op = f' fill-opacity="{f(opacity)}"' if opacity < 1 else ''
    return (f'<path d="{d}" fill="{fill}"{op} stroke="{C["ink"]}" stroke-opacity="{f(0.8 * opacity)}" '
            f'stroke-width="{f(lw)}" stroke-linejoin="round"/>')


FLOWER_SYMBOLS = {
    'fl': lambda: flower(0, 0, 10, lw=1.4),
    'flPale': lambda: flower(0, 0, 10, fill=N['petal_l'], lw=1.4),
}


def flower_defs():
    """The blossom drawn once (radius 10), for pictures that repeat it with <use>."""
    return ''.join(f'<g id="{k}">{fn()}</g>' for k, fn in FLOWER_SYMBOLS.items())


def use_flower(x, y, r, rot=0.0, kind='fl'):
    return (f'<use xlink:href="#{kind}" href="#{kind}" transform="translate({f(x)} {f(y)}) rotate({f(rot)}) '
            f'scale({f(r / 10)})"/>')


def bloom_clusters(tips, r=9, seed=1, per=(2, 4), spread=1.3, skip=0.0, symbols=False):
    """Clusters of blossoms at twig tips, with a few buds. With `symbols` the flowers are <use> of
    the shared blossom (the picture must carry flower_defs())."""
    rnd = random.Random(seed)
    out = []
    for x, y in tips:
        if rnd.random() < skip:
            continue
        n = rnd.randint(*per)
        for _ in range(n):
            fx, fy = x + rnd.uniform(-r, r) * spread, y + rnd.uniform(-r, r) * spread
            fr, rot = r * rnd.uniform(0.75, 1.1), rnd.uniform(0, 72)
            if symbols:
                out.append(use_flower(fx, fy, fr, rot, 'fl' if rnd.random() < 0.7 else 'flPale'))
            else:
                out.append(flower(fx, fy, fr, rot=rot, lw=max(1.0, r * 0.14)))
        out.append(circle(x + rnd.uniform(-r, r) * 1.8, y + rnd.uniform(-r, r) * 1.6, r * 0.3, N['petal_d'], 1.0))
    return ''.join(out)


# ---------------------------------------------------------------------------------------------
# Sake cups, the scroll, cards.

def sake_cup(gid, cx, cy, r, s=1.0, content='snow'):
    """A shallow lacquered sake cup seen from above at an angle; r its radius.
    Its inside is the ellipse (cx, cy + ry * 0.08, r * 0.86, ry * 0.8), ry = r / 2."""
    ry = r * 0.5

    def on(t, k=1.0):
        a = math.radians(t)
        return cx + r * k * math.cos(a), cy + ry * k * math.sin(a)
    a0, a1 = on(196), on(262)
    out = [ellipse(cx, cy + ry * 0.55, r * 0.45, ry * 0.3, C['verm_d'], LW_DET),
           path(f'M{f(cx - r)} {f(cy)} Q{f(cx - r * 0.9)} {f(cy + ry * 1.3)} {f(cx)} {f(cy + ry * 1.25)} '
                f'Q{f(cx + r * 0.9)} {f(cy + ry * 1.3)} {f(cx + r)} {f(cy)} Z', 'url(#cupRed)', LW_OBJ),
           ellipse(cx, cy, r, ry, C['verm'], LW_OBJ),
           ellipse(cx, cy + ry * 0.08, r * 0.86, ry * 0.8, 'url(#cupRed)', LW_DET),
           path(f'M{f(a0[0])} {f(a0[1])} A{f(r)} {f(ry)} 0 0 1 {f(a1[0])} {f(a1[1])}', lw=LW_DET,
                extra=f'stroke="{C["amber_l"]}" stroke-opacity="0.9"')]
    if content == 'snow':
        iy = cy + ry * 0.08
        out.append(ellipse(cx, iy, r * 0.8, ry * 0.72, N['snow'], LW_DET * 0.8))
        out.append(path(f'M{f(cx - r * 0.62)} {f(iy + ry * 0.1)} Q{f(cx - r * 0.3)} {f(iy - ry * 0.95)} {f(cx + r * 0.1)} '
                        f'{f(iy - ry * 0.6)} Q{f(cx + r * 0.5)} {f(iy - ry * 0.8)} {f(cx + r * 0.64)} {f(iy + ry * 0.12)} '
                        f'Q{f(cx)} {f(iy + ry * 0.5)} {f(cx - r * 0.62)} {f(iy + ry * 0.1)} Z', '#ffffff', LW_DET * 0.8))
        out.append(path(f'M{f(cx - r * 0.5)} {f(iy + ry * 0.2)} Q{f(cx)} {f(iy + ry * 0.5)} {f(cx + r * 0.52)} {f(iy + ry * 0.22)}',
                        lw=2, extra='stroke="#aebfca" stroke-opacity="0.9"'))
    return g(gid, *out)


def pine_motif(cx, cy, r, lw=2.0, fill=None):
    """A stylised pine: three tiers of rounded needles over a crooked trunk."""
    fill = fill or C['moss_d']
    out = [path(f'M{f(cx - r * 0.1)} {f(cy + r)} Q{f(cx + r * 0.2)} {f(cy + r * 0.4)} {f(cx - r * 0.05)} {f(cy - r * 0.3)}',
                lw=lw * 2.2, extra=f'stroke="{N["bark"]}"')]
    for k, (ox, oy, w) in enumerate(((0, -0.55, 0.55), (-0.25, -0.1, 0.7), (0.2, 0.3, 0.6))):
        x0, y0, ww = cx + ox * r, cy + oy * r, w * r
        out.append(path(f'M{f(x0 - ww)} {f(y0 + ww * 0.25)} Q{f(x0 - ww * 0.5)} {f(y0 - ww * 0.5)} {f(x0)} {f(y0 - ww * 0.35)} '
                        f'Q{f(x0 + ww * 0.5)} {f(y0 - ww * 0.5)} {f(x0 + ww)} {f(y0 + ww * 0.25)} Z', fill, lw))
    return ''.join(out)


def crane_motif(cx, cy, r, lw=2.0):
    """A crane in flight: white body, wide wings with dark tips, a red crown."""
    out = [path(f'M{f(cx - r)} {f(cy - r * 0.1)} Q{f(cx - r * 0.4)} {f(cy - r * 0.9)} {f(cx + r * 0.05)} {f(cy - r * 0.1)} '
                f'Q{f(cx + r * 0.45)} {f(cy - r * 0.95)} {f(cx + r * 1.0)} {f(cy - r * 0.3)} '
                f'Q{f(cx + r * 0.4)} {f(cy + r * 0.1)} {f(cx + r * 0.05)} {f(cy + r * 0.15)} '
                f'Q{f(cx - r * 0.4)} {f(cy + r * 0.1)} {f(cx - r)} {f(cy - r * 0.1)} Z', '#fbf6ea', lw),
           path(f'M{f(cx - r)} {f(cy - r * 0.1)} Q{f(cx - r * 0.8)} {f(cy - r * 0.4)} {f(cx - r * 0.65)} {f(cy - r * 0.45)} '
                f'L{f(cx - r * 0.6)} {f(cy - r * 0.12)} Z', C['ink'], lw * 0.6),
           path(f'M{f(cx + r * 1.0)} {f(cy - r * 0.3)} Q{f(cx + r * 0.9)} {f(cy - r * 0.55)} {f(cx + r * 0.75)} {f(cy - r * 0.62)} '
                f'L{f(cx + r * 0.7)} {f(cy - r * 0.28)} Z', C['ink'], lw * 0.6),
           path(f'M{f(cx)} {f(cy + r * 0.1)} L{f(cx + r * 0.05)} {f(cy + r * 0.75)}', lw=lw * 1.2),
           path(f'M{f(cx + r * 0.05)} {f(cy + r * 0.15)} Q{f(cx - r * 0.15)} {f(cy + r * 0.45)} {f(cx - r * 0.35)} {f(cy + r * 0.55)}',
                lw=lw),
           circle(cx + r * 0.05, cy + r * 0.78, r * 0.09, C['verm'], lw * 0.5)]
    return ''.join(out)


def moon_motif(cx, cy, r, lw=2.0):
    """A full moon over a low dark hill line."""
    return (circle(cx, cy - r * 0.15, r * 0.6, '#f3e2b8', lw) +
            path(f'M{f(cx - r)} {f(cy + r * 0.75)} Q{f(cx - r * 0.4)} {f(cy + r * 0.25)} {f(cx)} {f(cy + r * 0.55)} '
                 f'Q{f(cx + r * 0.5)} {f(cy + r * 0.2)} {f(cx + r)} {f(cy + r * 0.6)} V{f(cy + r)} H{f(cx - r)} Z',
                 C['indigo'], lw))


def card(gid, x, y, w, h, face='pine', rot=0, s=1.0):
    """A playing card from the bath's set: a white border, a picture field; or its dark patterned back."""
    o, dd = LW_OBJ, LW_DET
    out = [shade_rect(x + 6, y + 8, w, h, C['ink'], 0.4, rx=8)]
    if face == 'back':
        out.append(rect(x, y, w, h, C['indigo'], o, rx=8))
        out.append(rect(x + 8, y + 8, w - 16, h - 16, 'none', dd, rx=5, extra=f'stroke="{C["amber"]}"'))
        pat = ''
        step = 18
        yy = y + 18
        row = 0
        while yy < y + h - 12:
            xx = x + 16 + (step / 2 if row % 2 else 0)
            while xx < x + w - 12:
                pat += f'M{f(xx)} {f(yy - 5)} l5 5 l-5 5 l-5 -5 Z'
                xx += step
            yy += step * 0.8
            row += 1
        out.append(f'<path d="{pat}" fill="#56628a" stroke="{C["amber"]}" stroke-opacity="0.6" stroke-width="1"/>')
    else:
        out.append(rect(x, y, w, h, '#f7efdc', o, rx=8))
        bg = {'pine': '#cfd9a8', 'crane': '#e9d7a8', 'moon': '#2f3a5e'}[face]
        out.append(rect(x + 8, y + 8, w - 16, h - 16, bg, dd, rx=4))
        cx, cy, r = x + w / 2, y + h / 2, w * 0.36
        if face == 'pine':
            out.append(pine_motif(cx, cy + r * 0.1, r * 1.1, lw=2))
        elif face == 'crane':
            out.append(circle(cx + r * 0.45, cy - r * 0.9, r * 0.32, C['verm'], 1.5))
            out.append(crane_motif(cx - r * 0.05, cy + r * 0.05, r * 0.95, lw=2))
        else:
            out.append(moon_motif(cx, cy, r * 1.1, lw=2))
    t = f'rotate({rot} {f(x + w / 2)} {f(y + h / 2)})' if rot else None
    return g(gid, *out, transform=t)


def ice_block(gid, x, y, w, h):
    """A block of clear ice, faceted, with the dark shape of what is frozen inside left to the caller."""
    out = [poly([(x + w * 0.06, y + h * 0.12), (x + w * 0.3, y), (x + w * 0.92, y + h * 0.04), (x + w, y + h * 0.3),
                 (x + w * 0.96, y + h * 0.94), (x + w * 0.62, y + h), (x + w * 0.04, y + h * 0.96), (x, y + h * 0.5)],
                'url(#iceG)', LW_OBJ),
           path(f'M{f(x + w * 0.3)} {f(y)} L{f(x + w * 0.36)} {f(y + h * 0.2)} L{f(x + w)} {f(y + h * 0.3)} '
                f'M{f(x + w * 0.36)} {f(y + h * 0.2)} L{f(x + w * 0.06)} {f(y + h * 0.12)}', lw=LW_DET,
                extra='stroke="#ffffff" stroke-opacity="0.9"'),
           path(f'M{f(x + w * 0.12)} {f(y + h * 0.3)} l{f(w * 0.12)} {f(h * 0.3)} M{f(x + w * 0.8)} {f(y + h * 0.5)} '
                f'l{f(-w * 0.1)} {f(h * 0.25)} l{f(w * 0.06)} {f(h * 0.1)}', lw=1.5, extra='stroke="#ffffff" stroke-opacity="0.8"')]
    return g(gid, *out)
