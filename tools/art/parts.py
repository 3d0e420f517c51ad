"""The house's furniture and fittings, drawn once and placed in every view that shows them.

Each part is drawn in its own local coordinates and placed with translate + scale. Line widths
inside a part are divided by the scale, so a part keeps the house's 4 px / 2 px lines however
large a close-up shows it: a close-up shows the same object, only bigger.
"""

import math

from artlib import (C, LW_OBJ, LW_DET, LW_TEX, f, rect, poly, pline, path, line, circle, ellipse,
                    g, rim, glow, shade, shade_rect, grain, hatch, knot)


def ow(s):
    """Local width of an object outline at scale s: 4 px on screen, lighter for things drawn small."""
    screen = LW_OBJ if s >= 0.8 else max(1.6, LW_OBJ * (s / 0.8) ** 0.6)
    return screen / s


def dw(s):
    """Local width of a detail line at scale s: 2 px on screen, lighter for things drawn small."""
    screen = LW_DET if s >= 0.8 else max(1.0, LW_DET * (s / 0.8) ** 0.6)
    return screen / s


def place(gid, x, y, s, *kids):
    t = f'translate({f(float(x))} {f(float(y))})'
    if s != 1:
        t += f' scale({f(float(s))})'
    return g(gid, *kids, transform=t)


# ---------------------------------------------------------------------------------------------
# Paper and wood surfaces (absolute coordinates).

def shoji(x, y, w, h, cols=3, rows=4, paper='url(#paperCool)', frame=None, gid=None, lw_frame=LW_OBJ):
    """A paper screen: light wooden frame, kumiko grid, paper panes."""
    frame = frame or C['hinoki']
    fw = 9
    out = [rect(x, y, w, h, frame, lw_frame),
           rect(x + fw, y + fw, w - 2 * fw, h - 2 * fw, paper, LW_DET)]
    ix, iy, iw, ih = x + fw, y + fw, w - 2 * fw, h - 2 * fw
    d = ''
    for i in range(1, cols):
        xx = ix + iw * i / cols
        d += f'M{f(xx)} {f(iy)}V{f(iy + ih)}'
    for j in range(1, rows):
        yy = iy + ih * j / rows
        d += f'M{f(ix)} {f(yy)}H{f(ix + iw)}'
    out.append(f'<path d="{d}" fill="none" stroke="{C["hinoki"]}" stroke-width="5"/>')
    out.append(f'<path d="{d}" fill="none" stroke="{C["ink"]}" stroke-opacity="0.55" stroke-width="1.2"/>')
    return g(gid, *out)


def quad_lerp(q, u, v):
    """Bilinear point in a quad given as (top-left, top-right, bottom-right, bottom-left)."""
    (ax, ay), (bx, by), (cx, cy), (dx, dy) = q
    tx, ty = ax + (bx - ax) * u, ay + (by - ay) * u
    bx2, by2 = dx + (cx - dx) * u, dy + (cy - dy) * u
    return tx + (bx2 - tx) * v, ty + (by2 - ty) * v


def quad_shoji(q, cols=3, rows=4, paper='url(#paperCool)', gid=None):
    """A paper screen seen at an angle on a side wall."""
    out = [poly(q, C['hinoki'], LW_OBJ)]
    inner = [quad_lerp(q, 0.06, 0.04), quad_lerp(q, 0.94, 0.04), quad_lerp(q, 0.94, 0.96), quad_lerp(q, 0.06, 0.96)]
    out.append(poly(inner, paper, LW_DET))
    d = ''
    for i in range(1, cols):
        u = i / cols
        a, b = quad_lerp(inner, u, 0), quad_lerp(inner, u, 1)
        d += f'M{f(a[0])} {f(a[1])}L{f(b[0])} {f(b[1])}'
    for j in range(1, rows):
        v = j / rows
        a, b = quad_lerp(inner, 0, v), quad_lerp(inner, 1, v)
        d += f'M{f(a[0])} {f(a[1])}L{f(b[0])} {f(b[1])}'
    out.append(f'<path d="{d}" fill="none" stroke="{C["hinoki"]}" stroke-width="4"/>')
    out.append(f'<path d="{d}" fill="none" stroke="{C["ink"]}" stroke-opacity="0.5" stroke-width="1.2"/>')
    return g(gid, *out)


def fusuma(x, y, w, h, motif=0, gid=None, pull_right=True):
    """A sliding door of gold-washed paper in a thin lacquer frame, with a round recessed pull."""
    out = [rect(x, y, w, h, C['lacq'], LW_OBJ),
           rect(x + 7, y + 7, w - 14, h - 14, 'url(#fusuma)', LW_DET)]
    ix, iy, iw, ih = x + 7, y + 7, w - 14, h - 14
    # Painted motif: layered hills in soft ink wash and pine, continued across both doors.
    if motif in (0, 1):
        base = iy + ih * 0.62
        if motif == 0:
            d1 = (f'M{f(ix)} {f(base)} Q{f(ix + iw * 0.35)} {f(base - ih * 0.22)} {f(ix + iw * 0.7)} {f(base - ih * 0.08)} '
                  f'T{f(ix + iw)} {f(base - ih * 0.16)} V{f(iy + ih)} H{f(ix)} Z')
            d2 = (f'M{f(ix)} {f(base + ih * 0.14)} Q{f(ix + iw * 0.5)} {f(base)} {f(ix + iw)} {f(base + ih * 0.1)} '
                  f'V{f(iy + ih)} H{f(ix)} Z')
        else:
            d1 = (f'M{f(ix)} {f(base - ih * 0.16)} Q{f(ix + iw * 0.3)} {f(base - ih * 0.3)} {f(ix + iw * 0.6)} {f(base - ih * 0.12)} '
                  f'T{f(ix + iw)} {f(base - ih * 0.04)} V{f(iy + ih)} H{f(ix)} Z')
            d2 = (f'M{f(ix)} {f(base + ih * 0.1)} Q{f(ix + iw * 0.5)} {f(base + ih * 0.02)} {f(ix + iw)} {f(base + ih * 0.16)} '
                  f'V{f(iy + ih)} H{f(ix)} Z')
        out.append(f'<path d="{d1}" fill="#8a7a58" fill-opacity="0.45"/>')
        out.append(f'<path d="{d2}" fill="#5a4a36" fill-opacity="0.45"/>')
        # A low moon on the left door, a flight of birds on the right.
        if motif == 0:
            out.append(circle(ix + iw * 0.3, iy + ih * 0.22, iw * 0.13, '#f3dfae', LW_DET, extra='stroke-opacity="0.6"'))
        else:
            for k in range(3):
                bx, by = ix + iw * (0.3 + 0.14 * k), iy + ih * (0.2 + 0.05 * (k % 2))
                out.append(path(f'M{f(bx - 9)} {f(by)} q5 -6 9 0 q4 -6 9 0', lw=LW_DET))
    # Paper seams.
    out.append(hatch(ix, iy + ih / 4, ix + iw, iy + ih, ih / 4, vertical=False, opacity=0.12))
    # Round pull.
    px = x + w - 22 if pull_right else x + 22
    py = y + h * 0.52
    out.append(circle(px, py, 11, C['lacq'], LW_DET))
    out.append(circle(px, py, 6, C['brass'], 1.5))
    return g(gid, *out)


def post(x, y, w, h, gid=None, fill='url(#woodV)'):
    """A square timber post."""
    return g(gid, rect(x, y, w, h, fill, LW_OBJ), grain(x + 2, y, w - 4, h, n=3, seed=int(x + y), vertical=True,
                                                         color=C['ink'], opacity=0.3))


def beam(x, y, w, h, gid=None, fill='url(#cedarH)', seed=3):
    return g(gid, rect(x, y, w, h, fill, LW_OBJ), grain(x, y + 2, w, h - 4, n=2, seed=seed, color=C['ink'], opacity=0.3))


def clay_strokes(x, y, w, h, seed=5, n=10):
    """Short trowel strokes on a clay wall."""
    import random
    rnd = random.Random(seed)
    d = ''
    for _ in range(n):
        sx, sy = rnd.uniform(x + 8, x + w - 30), rnd.uniform(y + 8, y + h - 8)
        ln = rnd.uniform(12, 28)
        d += f'M{f(sx)} {f(sy)} q{f(ln / 2)} {f(rnd.uniform(-3, 3))} {f(ln)} 0'
    return f'<path d="{d}" fill="none" stroke="{C["ink"]}" stroke-opacity="0.14" stroke-width="1.5" stroke-linecap="round"/>'


# ---------------------------------------------------------------------------------------------
# Lanterns.

LANTERN_BODY = 'M-26 -64 C-62 -52 -62 52 -26 64 L26 64 C62 52 62 -52 26 -64 Z'


def crest(kind, cx, cy, r, s=1, fill=None):
    """A simple crest: circle, triangle, diamond, three dots, square. Shape first, colour second."""
    fill = fill or C['verm']
    w = LW_DET / s
    if kind == 'circle':
        return circle(cx, cy, r, 'none', w * 2.5, extra=f'stroke="{fill}"')
    if kind == 'triangle':
        return poly([(cx, cy - r), (cx + r * 0.95, cy + r * 0.7), (cx - r * 0.95, cy + r * 0.7)], fill, w)
    if kind == 'diamond':
        return poly([(cx, cy - r), (cx + r * 0.8, cy), (cx, cy + r), (cx - r * 0.8, cy)], fill, w)
    if kind == 'square':
        return rect(cx - r * 0.75, cy - r * 0.75, r * 1.5, r * 1.5, fill, w)
    if kind == 'dots':
        return ''.join(circle(cx + dx * r * 0.6, cy + dy * r * 0.55, r * 0.32, fill, w)
                       for dx, dy in ((0, -1), (-0.9, 0.6), (0.9, 0.6)))
    if kind == 'wave':
        return path(f'M{f(cx - r)} {f(cy)} q{f(r / 2)} {f(-r * 0.6)} {f(r)} 0 t{f(r)} 0', lw=w * 2.2,
                    extra=f'stroke="{fill}"')
    return ''


def lantern(gid, x, y, s=1.0, crest_kind=None, cord=60):
    """A hanging paper lantern (unlit), centred on (x, y); 104 x 156 at scale 1."""
    o, d = ow(s), dw(s)
    out = [line(0, -78 - cord, 0, -78, d * 1.5)]
    out.append(path(LANTERN_BODY, 'url(#lanternPaper)', o))
    # Ribs.
    ribs = ''
    for yy in range(-52, 60, 12):
        t = yy / 64.0
        hw = 26 + 34 * math.sqrt(max(0.0, 1 - t * t)) * 0.93
        ribs += f'M{f(-hw)} {yy} Q0 {f(yy + 5)} {f(hw)} {yy}'
    out.append(f'<path d="{ribs}" fill="none" stroke="{C["ink"]}" stroke-opacity="0.45" stroke-width="{f(d * 0.8)}"/>')
    out.append(shade('M26 -64 C62 -52 62 52 26 64 C44 40 44 -40 26 -64 Z', C['ink'], 0.15))
    if crest_kind:
        out.append(crest(crest_kind, 0, 2, 17, s))
    out.append(rect(-28, -80, 56, 17, C['lacq'], o, rx=3))
    out.append(rect(-28, 63, 56, 17, C['lacq'], o, rx=3))
    out.append(line(-22, -72, 22, -72, d * 0.8, C['brass']))
    out.append(line(-22, 71, 22, 71, d * 0.8, C['brass']))
    out.append(rim([(-40, 40), (-50, 0), (-40, -42)], d))
    return place(gid, x, y, s, *out)


def andon(gid, x, y, s=1.0):
    """A standing paper lantern on legs, its top open (a flame can be set inside); base at y."""
    o, d = ow(s), dw(s)
    out = []
    # Legs and frame.
    out.append(rect(-70, -250, 140, 200, 'url(#lanternPaper)', o))
    out.append(hatch(-70, -250, 70, -50, 35, vertical=True, opacity=0.25, lw=d))
    out.append(rect(-78, -258, 156, 14, C['cedar_d'], o))
    out.append(rect(-78, -56, 156, 14, C['cedar_d'], o))
    out.append(rect(-78, -258, 12, 258, C['cedar_d'], o))
    out.append(rect(66, -258, 12, 258, C['cedar_d'], o))
    out.append(rect(-66, -30, 132, 10, C['cedar'], d))
    # The window cut in the paper front, where the flame dish shows.
    out.append(rect(-40, -190, 80, 96, '#3a2a22', d))
    out.append(rect(-30, -112, 60, 10, C['stone_d'], d))
    out.append(rim([(-72, -40), (-72, -256), (70, -256)], d))
    return place(gid, x, y, s, *out)


# ---------------------------------------------------------------------------------------------
# The first room's furniture.

def zaisu(gid, x, y, s=1.0, cushion='url(#cushion)'):
    """A legless floor chair in three-quarter view; (x, y) is the front of the seat on the floor."""
    o, d = ow(s), dw(s)
    out = []
    # Backrest frame, leaning back.
    out.append(path('M20 -30 L60 -200 Q64 -214 80 -212 L170 -200 Q184 -196 182 -182 L160 -20 Z', C['cedar'], o))
    out.append(path('M40 -50 L72 -186 L160 -176 L142 -40 Z', cushion, d))
    out.append(grain(60, -195, 110, 150, n=3, seed=7, vertical=True, color=C['ink'], opacity=0.2))
    # Seat base.
    out.append(poly([(-90, -10), (150, -40), (200, -20), (-40, 12)], C['cedar_d'], o))
    out.append(poly([(-40, 12), (200, -20), (200, 0), (-40, 32)], C['cedar'], o))
    # Seat cushion.
    out.append(path('M-70 -20 Q20 -60 150 -50 Q190 -42 178 -24 Q60 -6 -28 4 Q-80 4 -70 -20 Z', cushion, o))
    out.append(path('M-50 -14 Q40 -42 150 -36', lw=d, extra='stroke-opacity="0.5"'))
    out.append(circle(55, -28, 4, C['verm'], d))
    out.append(rim([(-66, -22), (20, -54), (140, -50)], d))
    return place(gid, x, y, s, *out)


def jubako(gid, x, y, s=1.0, tiers=3, lid=True, knob=False):
    """The tiered lacquer box: three square tiers and a lid whose knob is missing (a hole), vermilion trim.
    (x, y) is the middle of its bottom edge; 130 wide, about 150 high at scale 1."""
    o, d = ow(s), dw(s)
    out = []
    w, th, depth = 130, 38, 26
    top = -tiers * th - (14 if lid else 0)
    out.append(poly([(-w / 2, top), (-w / 2 + depth, top - depth * 0.55), (w / 2 + depth, top - depth * 0.55), (w / 2, top)],
                    '#3a2c28', o))
    out.append(poly([(w / 2, top), (w / 2 + depth, top - depth * 0.55), (w / 2 + depth, -depth * 0.55), (w / 2, 0)],
                    '#16100e', o))
    for i in range(tiers):
        y0 = -(i + 1) * th
        out.append(rect(-w / 2, y0, w, th, 'url(#lacquer)', o))
        out.append(line(-w / 2 + 6, y0 + 6, w / 2 - 6, y0 + 6, d, C['verm']))
        out.append(line(w / 2 + 2, y0 - 1, w / 2 + depth - 2, y0 - depth * 0.55 + 1, d * 0.8, C['verm']))
    if lid:
        out.append(rect(-w / 2 - 3, top, w + 6, 14, '#3a2c28', o))
        out.append(line(-w / 2 + 2, top + 7, w / 2 - 2, top + 7, d * 0.8, C['brass']))
        cx, cy = depth / 2, top - depth * 0.28
        if knob:
            out.append(ellipse(cx, cy - 4, 9, 6, C['verm'], d))
        else:
            out.append(ellipse(cx, cy, 7, 3.5, '#0e0a0a', d))
    out.append(rim([(-w / 2 + 4, -6), (-w / 2 + 4, top + 4), (w / 2 - 6, top + 4)], d))
    return place(gid, x, y, s, *out)


def bamboo_tube(gid, x, y, s=1.0, window=True):
    """A thick bamboo section lying on its side, with a small lamp window; (x, y) its centre."""
    o, d = ow(s), dw(s)
    out = [rect(-90, -26, 180, 52, 'url(#bambooH)', o, rx=12)]
    out.append(line(-40, -24, -40, 24, d * 1.4, C['moss_d']))
    out.append(line(48, -24, 48, 24, d * 1.4, C['moss_d']))
    out.append(ellipse(-90, 0, 9, 26, C['hinoki_l'], o))
    out.append(ellipse(-90, 0, 5, 18, C['moss_d'], d))
    if window:
        out.append(rect(-28, -12, 66, 24, '#3b3028', d, rx=4))
        for k in range(4):
            out.append(circle(-18 + k * 15, 0, 4, C['stone_l'], d * 0.7))
    out.append(rim([(-80, -18), (80, -18)], d))
    return place(gid, x, y, s, *out)


def tray(gid, x, y, w, h, s=1.0):
    """A low lacquered tray on the floor (top face seen from above)."""
    o, d = ow(s), dw(s)
    return place(gid, x, y, s,
                 poly([(0, 0), (w, 0), (w + h * 0.6, -h), (h * 0.6, -h)], C['verm_d'], o),
                 poly([(0, 0), (w, 0), (w, 10), (0, 10)], '#5e1c17', o),
                 poly([(8, -4), (w - 4, -4), (w + h * 0.6 - 10, -h + 6), (h * 0.6 + 4, -h + 6)], 'url(#lacquerRed)', d))


def bamboo_plant(gid, x, y, s=1.0, height=440):
    """Bamboo culms in a glazed pot; (x, y) is the bottom middle of the pot."""
    o, d = ow(s), dw(s)
    out = []
    culms = [(-34, 0.95, -4), (-6, 1.0, 3), (22, 0.88, 8), (44, 0.72, -2)]
    for cx, hf, lean in culms:
        top = -90 - height * hf
        w = 17
        out.append(path(f'M{cx - w / 2} -90 L{cx + lean - w / 2} {f(top)} L{cx + lean + w / 2} {f(top)} L{cx + w / 2} -90 Z',
                        'url(#bambooG)', o))
        n = int(height * hf / 70)
        for k in range(1, n + 1):
            yy = -90 - k * 70
            xx = cx + lean * (k * 70) / (height * hf)
            out.append(line(xx - w / 2 - 1, yy, xx + w / 2 + 1, yy - 2, d * 1.4, C['moss_d']))
    # Leaves: sprays of pointed blades hanging from twigs at the upper nodes.
    import random
    rnd = random.Random(11)
    leaves = ''
    twigs = ''
    for cx, hf, lean in culms:
        n = int(height * hf / 70)
        for k in range(max(2, n - 3), n + 1):
            yy = -90 - k * 70
            xx = cx + lean * (k * 70) / (height * hf)
            side = 1 if (k + int(cx)) % 2 else -1
            tx, ty = xx + side * rnd.uniform(18, 34), yy - rnd.uniform(6, 16)
            twigs += f'M{f(xx)} {f(yy)} L{f(tx)} {f(ty)}'
            for j in range(rnd.randint(3, 4)):
                ang = math.radians((20 + j * 28 + rnd.uniform(-8, 8)) if side > 0 else (160 - j * 28 + rnd.uniform(-8, 8)))
                ln, wd = rnd.uniform(34, 48), rnd.uniform(6, 8)
                ca, sa = math.cos(ang), math.sin(ang)
                ex, ey = tx + ln * ca, ty + ln * sa
                mx, my = tx + ln * 0.45 * ca, ty + ln * 0.45 * sa
                nx, ny = -sa * wd, ca * wd
                leaves += (f'M{f(tx)} {f(ty)} Q{f(mx + nx)} {f(my + ny)} {f(ex)} {f(ey)} '
                           f'Q{f(mx - nx)} {f(my - ny)} {f(tx)} {f(ty)}Z')
    out.append(f'<path d="{twigs}" fill="none" stroke="{C["moss_d"]}" stroke-width="{f(d * 1.2)}"/>')
    out.append(f'<path d="{leaves}" fill="{C["moss"]}" class="o" stroke="#2a1e1a" stroke-width="{f(d)}"/>')
    # Pot.
    out.append(path('M-78 -96 L78 -96 L64 -6 Q60 0 50 0 L-50 0 Q-60 0 -64 -6 Z', 'url(#ceramic)', o))
    out.append(rect(-84, -108, 168, 16, '#3e5058', o, rx=4))
    out.append(path('M-60 -56 Q0 -44 60 -56', lw=d, extra=f'stroke="{C["paper_d"]}" stroke-opacity="0.6"'))
    out.append(shade_rect(-78, -92, 156, 6, C['ink'], 0.3))
    return place(gid, x, y, s, *out)


def dango(cx, cy, r, s=1.0, kinds=('pink', 'white', 'green')):
    """Dango on a skewer: balls in a row, each its own tone and its own mark."""
    d = LW_DET / s
    fills = {'pink': '#e9a7a0', 'white': '#f6efdf', 'green': '#9aa85a'}
    n = len(kinds)
    out = [line(cx - r * (n + 0.3), cy, cx + r * (n + 0.6), cy, d * 1.6, C['hinoki'])]
    for i, k in enumerate(kinds):
        bx = cx - r * (n - 1) + i * 2 * r
        out.append(circle(bx, cy, r * 0.95, fills[k], d * 1.3))
        out.append(path(f'M{f(bx - r * 0.45)} {f(cy - r * 0.35)} q{f(r * 0.2)} {f(-r * 0.25)} {f(r * 0.45)} {f(-r * 0.2)}',
                        lw=d * 0.9, extra='stroke="#ffffff" stroke-opacity="0.8"'))
    return ''.join(out)


def dango_box(gid, x, y, s=1.0, lid_open=False):
    """The little box shaped like a dango stall: a roof for a lid, and on its front a recessed panel with
    three dango on an upright skewer and a wooden peg. (x, y) bottom middle; 120 x 130 at scale 1."""
    o, d = ow(s), dw(s)
    out = []
    out.append(poly([(60, -90), (76, -104), (76, -14), (60, 0)], C['cedar'], o))
    out.append(rect(-60, -90, 120, 90, 'url(#hinokiH)', o))
    out.append(grain(-58, -86, 116, 82, n=4, seed=21, color=C['cedar_d'], opacity=0.35))
    out.append(rect(-34, -82, 50, 74, C['cedar_d'], d, rx=5))
    out.append(line(-9, -80, -9, -10, d * 1.3, C['hinoki']))
    for k, fill in enumerate(('#e9a7a0', '#f6efdf', '#9aa85a')):
        out.append(circle(-9, -66 + k * 22, 9.5, fill, d))
    out.append(rect(28, -54, 14, 12, C['hinoki_l'], d, rx=3))
    if not lid_open:
        # The roof: two boards over a ridge, with a short cloth hanging at the front.
        out.append(poly([(-72, -88), (-44, -128), (90, -128), (88, -100), (72, -88)], C['verm_d'], o))
        out.append(poly([(-72, -88), (-44, -128), (64, -128), (72, -88)], 'url(#lacquerRed)', o))
        out.append(line(-44, -128, 90, -128, d * 1.5))
        out.append(rim([(-66, -92), (-42, -124), (60, -124)], d))
    else:
        out.append(poly([(-60, -90), (60, -90), (76, -104), (-44, -104)], '#3a2418', o))
        out.append(poly([(-72, -100), (-56, -170), (80, -170), (72, -100)], 'url(#lacquerRed)', o))
    out.append(rim_box(-60, -90, 120, 90, d))
    return place(gid, x, y, s, *out)


def rim_box(x, y, w, h, lw):
    return rim([(x + 4, y + h - 8), (x + 4, y + 4), (x + w - 8, y + 4)], lw)


def stone_on_stand(gid, x, y, s=1.0):
    """A smooth dark stone on a carved wooden stand; (x, y) bottom middle; about 130 x 80."""
    o, d = ow(s), dw(s)
    out = [path('M-66 0 L-58 -22 L58 -22 L66 0 Z', C['cedar_d'], o),
           rect(-70, -4, 140, 8, C['cedar'], d),
           path('M-52 -20 C-62 -60 -20 -86 10 -80 C48 -76 68 -48 54 -20 Z', 'url(#stoneDark)', o),
           path('M-26 -64 C-12 -74 8 -74 20 -70', lw=d, extra='stroke="#c9c6bc" stroke-opacity="0.7"'),
           path('M-30 -40 Q0 -50 34 -38', lw=d * 0.8, extra='stroke-opacity="0.5"'),
           rim([(-48, -26), (-50, -52), (-20, -76)], d)]
    return place(gid, x, y, s, *out)


def round_window(cx, cy, r, gid=None, moon=True):
    """A round window onto the dusk, with a bamboo lattice."""
    out = [circle(cx, cy, r + 10, C['clay_d'], LW_OBJ),
           circle(cx, cy, r, 'url(#dusk)', LW_DET)]
    out.append(f'<clipPath id="rw{int(cx)}"><circle cx="{f(float(cx))}" cy="{f(float(cy))}" r="{f(float(r))}"/></clipPath>')
    inner = []
    if moon:
        inner.append(circle(cx + r * 0.35, cy - r * 0.35, r * 0.16, '#f3e2b8', 0))
    # Distant pines.
    inner.append(path(f'M{f(cx - r)} {f(cy + r * 0.5)} q{f(r * 0.3)} {f(-r * 0.3)} {f(r * 0.6)} {f(-r * 0.1)} '
                      f'q{f(r * 0.4)} {f(-r * 0.35)} {f(r * 0.8)} {f(-r * 0.05)} q{f(r * 0.3)} {f(-r * 0.2)} {f(r * 0.6)} 0 '
                      f'V{f(cy + r)} H{f(cx - r)} Z', C['indigo_d'], 0))
    d = ''
    for k in (-2, -1, 0, 1, 2):
        d += f'M{f(cx + k * r * 0.36)} {f(cy - r)}V{f(cy + r)}'
    for k in (-1, 1):
        d += f'M{f(cx - r)} {f(cy + k * r * 0.4)}H{f(cx + r)}'
    inner.append(f'<path d="{d}" fill="none" stroke="{C["hinoki"]}" stroke-width="4"/>')
    inner.append(f'<path d="{d}" fill="none" stroke="{C["ink"]}" stroke-opacity="0.5" stroke-width="1"/>')
    out.append(g(None, *inner, extra=f'clip-path="url(#rw{int(cx)})"'))
    out.append(circle(cx, cy, r, 'none', LW_OBJ))
    return g(gid, *out)


# ---------------------------------------------------------------------------------------------
# Doors, boxes and housings.

def plank_door(gid, x, y, w, h, keyplate=True, s=1.0):
    """The heavy dark plank door: lacquered boards, iron bands with rivets, a brass lock plate."""
    o, d = ow(s) * s, dw(s) * s
    out = [rect(x, y, w, h, 'url(#lacquer)', o)]
    n = 5
    for i in range(1, n):
        xx = x + w * i / n
        out.append(line(xx, y + 3, xx, y + h - 3, d, '#0e0a0a'))
    out.append(grain(x + 4, y + 4, w - 8, h - 8, n=7, seed=int(w), vertical=True, color='#5a4a44', opacity=0.35))
    for yy in (y + h * 0.18, y + h * 0.78):
        out.append(rect(x - 2, yy, w + 4, h * 0.06, '#4a4844', d))
        for k in range(6):
            out.append(circle(x + w * (k + 0.5) / 6, yy + h * 0.03, max(2.5, w * 0.018), C['stone_l'], d * 0.6))
    if keyplate:
        kx, ky = x + w * 0.78, y + h * 0.5
        pw, ph = w * 0.16, h * 0.2
        out.append(rect(kx - pw / 2, ky - ph / 2, pw, ph, 'url(#brass)', d, rx=pw * 0.2))
        out.append(circle(kx, ky - ph * 0.08, pw * 0.14, C['ink'], 0))
        out.append(poly([(kx - pw * 0.08, ky - ph * 0.05), (kx + pw * 0.08, ky - ph * 0.05), (kx + pw * 0.12, ky + ph * 0.22),
                         (kx - pw * 0.12, ky + ph * 0.22)], C['ink'], 0))
    out.append(rim([(x + 5, y + h - 10), (x + 5, y + 5), (x + w - 10, y + 5)], d))
    return g(gid, *out)


def lock_box_small(gid, x, y, w, h, grid=3):
    """A small wall-mounted wooden lock box (wide views), its face marked with its button grid."""
    out = [rect(x, y, w, h, 'url(#hinokiH)', LW_OBJ, rx=3),
           rect(x + 5, y + 5, w - 10, h - 10, C['cedar_d'], LW_DET, rx=2)]
    cw = (w - 16) / grid
    ch = (h - 16) / grid
    for i in range(grid):
        for j in range(grid):
            out.append(rect(x + 8 + i * cw + 1.2, y + 8 + j * ch + 1.2, cw - 2.4, ch - 2.4, C['paper_d'], 1))
    for cx, cy in ((x, y), (x + w, y), (x, y + h), (x + w, y + h)):
        out.append(circle(cx, cy, 3.5, C['brass'], 1.2))
    out.append(rim([(x + 3, y + h - 5), (x + 3, y + 3), (x + w - 5, y + 3)]))
    return g(gid, *out)


def high_shelf(gid, x, y, w, s=1.0):
    """A small shelf high on the wall on two brackets; (x, y) its top-left."""
    o, d = ow(s), dw(s)
    out = [rect(x, y, w, 12, 'url(#hinokiH)', o),
           poly([(x + 14, y + 12), (x + 30, y + 12), (x + 14, y + 36)], C['cedar'], d),
           poly([(x + w - 14, y + 12), (x + w - 30, y + 12), (x + w - 14, y + 36)], C['cedar'], d)]
    return g(gid, *out)


def screw(cx, cy, r=9, s=1.0, present=True):
    """A round-headed screw, or the empty hole it leaves."""
    d = dw(s) * s
    if not present:
        return circle(cx, cy, r * 0.55, '#1a1210', d)
    return (circle(cx, cy, r, 'url(#brass)', d) +
            line(cx - r * 0.6, cy - r * 0.3, cx + r * 0.6, cy + r * 0.3, d, C['ink']))


def stone_slab(gid, x, y, w, h, hollows=(), s=1.0, seed=3):
    """A flat stepping stone seen from above with round hollows cut into it."""
    o, d = ow(s) * s, dw(s) * s
    k = min(w, h) * 0.12
    out = [path(f'M{f(x + k)} {f(y)} L{f(x + w - k * 1.3)} {f(y + 2)} Q{f(x + w)} {f(y + k * 0.3)} {f(x + w - 2)} {f(y + k * 1.2)} '
                f'L{f(x + w)} {f(y + h - k)} Q{f(x + w - 4)} {f(y + h)} {f(x + w - k)} {f(y + h - 2)} L{f(x + k * 1.4)} {f(y + h)} '
                f'Q{f(x)} {f(y + h - 4)} {f(x + 2)} {f(y + h - k * 1.3)} L{f(x)} {f(y + k)} Q{f(x + 3)} {f(y + 2)} {f(x + k)} {f(y)} Z',
                'url(#stoneG)', o)]
    import random
    rnd = random.Random(seed)
    dd = ''
    for _ in range(int(w * h / 9000) + 4):
        sx, sy = rnd.uniform(x + 10, x + w - 40), rnd.uniform(y + 10, y + h - 10)
        dd += f'M{f(sx)} {f(sy)} q{f(rnd.uniform(8, 20))} {f(rnd.uniform(-4, 4))} {f(rnd.uniform(20, 40))} {f(rnd.uniform(-3, 3))}'
    out.append(f'<path d="{dd}" fill="none" stroke="{C["stone_d"]}" stroke-opacity="0.5" stroke-width="{f(LW_TEX * s)}"/>')
    for hx, hy, hr in hollows:
        out.append(circle(hx, hy, hr, C['stone_d'], d))
        out.append(path(f'M{f(hx - hr * 0.85)} {f(hy + hr * 0.2)} A{f(hr)} {f(hr)} 0 0 1 {f(hx + hr * 0.85)} {f(hy + hr * 0.2)}',
                        lw=d * 2, extra=f'stroke="{C["ink"]}" stroke-opacity="0.35"'))
        out.append(path(f'M{f(hx - hr * 0.7)} {f(hy + hr * 0.7)} A{f(hr)} {f(hr)} 0 0 0 {f(hx + hr * 0.7)} {f(hy + hr * 0.7)}',
                        lw=d * 1.5, extra=f'stroke="{C["stone_l"]}" stroke-opacity="0.9"'))
    return g(gid, *out)


def lock_face(gid, x, y, w, h, material='hinoki', border=26, corners=True, s=1.0, face=None):
    """A lock's housing, face on: a framed panel whose calm middle holds the board laid on top."""
    o, d = ow(s) * s, dw(s) * s
    mats = {
        'hinoki': ('url(#hinokiH)', C['hinoki_l'], C['cedar_d']),
        'cedar': ('url(#cedarH)', C['hinoki'], C['ink']),
        'lacquer': ('url(#lacquer)', '#3a2c28', '#0e0a0a'),
        'bamboo': ('url(#bambooH)', C['moss_l'], C['moss_d']),
        'red': ('url(#lacquerRed)', '#d8664a', C['verm_d']),
    }
    frame, face0, grainc = mats[material]
    face = face or face0
    out = [rect(x, y, w, h, frame, o, rx=8),
           grain(x + 4, y + 4, w - 8, border - 6, n=2, seed=int(x), color=grainc, opacity=0.35),
           grain(x + 4, y + h - border + 2, w - 8, border - 6, n=2, seed=int(y), color=grainc, opacity=0.35),
           rect(x + border, y + border, w - 2 * border, h - 2 * border, face, d, rx=4),
           shade_rect(x + border, y + border, w - 2 * border, 8, C['ink'], 0.22),
           shade_rect(x + border, y + border, 8, h - 2 * border, C['ink'], 0.15)]
    if material in ('hinoki', 'cedar'):
        out.append(grain(x + border + 10, y + border + 14, w - 2 * border - 20, h - 2 * border - 28, n=6, seed=int(w + h),
                         color=grainc, opacity=0.18))
    if corners:
        for cx, cy, sx, sy in ((x, y, 1, 1), (x + w, y, -1, 1), (x, y + h, 1, -1), (x + w, y + h, -1, -1)):
            out.append(path(f'M{f(cx + sx * 4)} {f(cy + sy * 4)} h{f(sx * 44)} l{f(-sx * 10)} {f(sy * 10)} h{f(-sx * 24)} '
                            f'v{f(sy * 24)} l{f(-sx * 10)} {f(sy * 10)} Z', 'url(#brass)', d))
            out.append(circle(cx + sx * 16, cy + sy * 16, 3.5, C['ink'], 0))
    out.append(rim([(x + 6, y + h - 14), (x + 6, y + 6), (x + w - 14, y + 6)], d))
    return g(gid, *out)


def cavity(x, y, w, h, gid=None, s=1.0):
    """A dark hollow behind something opened: deep shadow at the top, a lit floor at the bottom."""
    d = dw(s) * s
    return g(gid, rect(x, y, w, h, 'url(#dark)', ow(s) * s),
             poly([(x, y + h), (x + w, y + h), (x + w - w * 0.08, y + h - h * 0.22), (x + w * 0.08, y + h - h * 0.22)],
                  '#4a3426', d),
             poly([(x, y), (x + w * 0.08, y + h * 0.1), (x + w * 0.08, y + h - h * 0.22), (x, y + h)], '#160f0d', d),
             poly([(x + w, y), (x + w - w * 0.08, y + h * 0.1), (x + w - w * 0.08, y + h - h * 0.22), (x + w, y + h)], '#1f1512', d),
             line(x + w * 0.08, y + h * 0.1, x + w - w * 0.08, y + h * 0.1, d, '#3a2a22'))


def box_interior(gid, x0, y0, x1, y1, depth, rim_fill, wall_fill, floor_fill, rim_w=18, s=1.0):
    """An open box seen from the front and above: rim, the inner back and side walls, the floor."""
    o, d = ow(s) * s, dw(s) * s
    fx0, fy0, fx1, fy1 = x0 + depth * 0.55, y0 + depth * 1.25, x1 - depth * 0.55, y1 - depth * 0.1
    out = [rect(x0 - rim_w, y0 - rim_w, x1 - x0 + 2 * rim_w, y1 - y0 + 2 * rim_w, rim_fill, o, rx=6),
           rect(x0, y0, x1 - x0, y1 - y0, wall_fill, d),
           poly([(x0, y0), (x1, y0), (fx1, fy0), (fx0, fy0)], wall_fill, d),
           shade(f'M{f(x0)} {f(y0)} L{f(x1)} {f(y0)} L{f(fx1)} {f(fy0)} L{f(fx0)} {f(fy0)} Z', C['ink'], 0.45),
           poly([(x0, y0), (fx0, fy0), (fx0, fy1), (x0, y1)], wall_fill, d),
           shade(f'M{f(x0)} {f(y0)} L{f(fx0)} {f(fy0)} L{f(fx0)} {f(fy1)} L{f(x0)} {f(y1)} Z', C['ink'], 0.25),
           poly([(x1, y0), (fx1, fy0), (fx1, fy1), (x1, y1)], wall_fill, d),
           shade(f'M{f(x1)} {f(y0)} L{f(fx1)} {f(fy0)} L{f(fx1)} {f(fy1)} L{f(x1)} {f(y1)} Z', C['ink'], 0.32),
           rect(fx0, fy0, fx1 - fx0, fy1 - fy0, floor_fill, d)]
    return g(gid, *out), (fx0, fy0, fx1, fy1)


def nail(cx, cy, r=8, s=1.0):
    d = dw(s) * s
    return circle(cx, cy, r, C['stone'], d) + circle(cx - r * 0.25, cy - r * 0.25, r * 0.35, C['stone_l'], 0)


def plank(x, y, w, h, seed=1, s=1.0, nails=True, fill='url(#hinokiH)'):
    o = ow(s) * s
    out = [rect(x, y, w, h, fill, o, rx=3), grain(x + 3, y + 3, w - 6, h - 6, n=4, seed=seed, color=C['cedar_d'], opacity=0.4)]
    if nails:
        r = min(w, h) * 0.07
        for nx, ny in ((x + r * 2.2, y + r * 2.2), (x + w - r * 2.2, y + r * 2.2), (x + r * 2.2, y + h - r * 2.2),
                       (x + w - r * 2.2, y + h - r * 2.2)):
            out.append(nail(nx, ny, r, s))
    return ''.join(out)


# ---------------------------------------------------------------------------------------------
# The entrance hall's things.

def hanging_scroll(gid, x, y, w, h, s=1.0, painting=True):
    """A hanging scroll: cord, top rod, mounting cloth, painted paper, weighted bottom roller."""
    o, d = ow(s) * s, dw(s) * s
    out = [path(f'M{f(x + w * 0.2)} {f(y)} L{f(x + w / 2)} {f(y - h * 0.06)} L{f(x + w * 0.8)} {f(y)}', lw=d),
           circle(x + w / 2, y - h * 0.06, 3 * s, C['brass'], d * 0.6),
           rect(x - w * 0.04, y - 3 * s, w * 1.08, h * 0.025 + 6 * s, C['cedar_d'], d),
           rect(x, y, w, h, '#5b6a5a', o),
           rect(x + w * 0.1, y + h * 0.16, w * 0.8, h * 0.68, 'url(#paperWarm)', d),
           line(x, y + h * 0.13, x + w, y + h * 0.13, d, '#3e4a3e'),
           line(x, y + h * 0.87, x + w, y + h * 0.87, d, '#3e4a3e'),
           rect(x - w * 0.08, y + h, w * 1.16, h * 0.035 + 4 * s, C['lacq'], o, rx=3 * s)]
    if painting:
        px0, py0, pw, ph = x + w * 0.1, y + h * 0.16, w * 0.8, h * 0.68
        # A moon over two ink peaks and a boat: the scroll's own picture.
        out.append(circle(px0 + pw * 0.7, py0 + ph * 0.16, pw * 0.11, 'none', d, extra='stroke-opacity="0.7"'))
        out.append(path(f'M{f(px0)} {f(py0 + ph * 0.62)} L{f(px0 + pw * 0.28)} {f(py0 + ph * 0.3)} L{f(px0 + pw * 0.5)} '
                        f'{f(py0 + ph * 0.55)} L{f(px0 + pw * 0.7)} {f(py0 + ph * 0.4)} L{f(px0 + pw)} {f(py0 + ph * 0.66)} '
                        f'V{f(py0 + ph * 0.72)} H{f(px0)} Z', '#6d6458', 0, extra='fill-opacity="0.55"'))
        out.append(path(f'M{f(px0 + pw * 0.12)} {f(py0 + ph * 0.72)} L{f(px0 + pw * 0.28)} {f(py0 + ph * 0.3)} '
                        f'L{f(px0 + pw * 0.4)} {f(py0 + ph * 0.45)}', lw=d, extra='stroke-opacity="0.6"'))
        out.append(path(f'M{f(px0 + pw * 0.35)} {f(py0 + ph * 0.85)} h{f(pw * 0.3)} l{f(-pw * 0.05)} {f(ph * 0.04)} '
                        f'h{f(-pw * 0.2)} Z', C['ink'], d * 0.6))
        out.append(line(px0 + pw * 0.2, py0 + ph * 0.8, px0 + pw * 0.8, py0 + ph * 0.8, d * 0.7, C['ink'],
                        extra='stroke-opacity="0.4"'))
        out.append(rect(px0 + pw * 0.78, py0 + ph * 0.74, pw * 0.1, pw * 0.1, C['verm'], 0))
    out.append(rim([(x + 3 * s, y + h - 4 * s), (x + 3 * s, y + 3 * s)], d))
    return g(gid, *out)


def pot(gid, x, y, s=1.0, lid=True, knob=False):
    """The glazed jar with a vermilion cord at the neck and a flat lid; (x, y) its bottom middle; 100 x 130."""
    o, d = ow(s), dw(s)
    out = [path('M-30 -112 C-70 -100 -62 -20 -32 0 L32 0 C62 -20 70 -100 30 -112 Z', 'url(#ceramic)', o),
           path('M-44 -70 Q0 -58 44 -70', lw=d, extra='stroke="#c9d4d6" stroke-opacity="0.5"'),
           rect(-31, -122, 62, 12, '#3e5058', o, rx=3),
           line(-30, -108, 30, -108, d * 1.6, C['verm']),
           path('M12 -108 q6 12 -2 22 M16 -108 q10 10 6 24', lw=d, extra=f'stroke="{C["verm"]}"')]
    if lid:
        out.append(ellipse(0, -124, 36, 8, C['cedar'], o))
        if knob:
            out.append(circle(0, -134, 8, C['brass'], d))
        else:
            out.append(ellipse(0, -126, 7, 3, C['ink'], d * 0.6))
    # The painted shoulder: six circles in two rows, three of them gilded around a small orb.
    sh = []
    for j in range(2):
        for i in range(3):
            k = j * 3 + i
            cx, cy = -21 + 21 * i, -95 + 14 * j
            if k in (0, 3, 5):
                sh.append(circle(cx, cy, 5.2, C['brass'], d * 0.7))
                sh.append(circle(cx, cy, 2.3, '#e8eef0', d * 0.4))
            else:
                sh.append(circle(cx, cy, 5.2, 'none', d * 0.7, extra=f'stroke="{C["paper"]}"'))
    out.append(g('shoulder', *sh))
    out.append(rim([(-44, -40), (-48, -80), (-30, -104)], d))
    return place(gid, x, y, s, *out)


def ladder(gid, x0, y0, x1, y1, width=70, rungs=8, s=1.0):
    """A wooden ladder from its foot (x0, y0) up to its top (x1, y1)."""
    o, d = ow(s) * s, dw(s) * s
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy)
    nx, ny = -dy / ln * width / 2, dx / ln * width / 2
    out = []
    for k in range(1, rungs + 1):
        t = k / (rungs + 1)
        ax, ay = x0 + dx * t + nx, y0 + dy * t + ny
        bx, by = x0 + dx * t - nx, y0 + dy * t - ny
        out.append(line(ax, ay, bx, by, 9 * s, C['ink']))
        out.append(line(ax, ay, bx, by, 5 * s, C['hinoki']))
    for sgn in (1, -1):
        sx, sy = nx * sgn, ny * sgn
        out.append(line(x0 + sx, y0 + sy, x1 + sx, y1 + sy, 14 * s, C['ink']))
        out.append(line(x0 + sx, y0 + sy, x1 + sx, y1 + sy, 9 * s, C['hinoki']))
    out.append(line(x0 + nx * 1.1, y0 + ny, x1 + nx * 1.1, y1 + ny, 2 * s, C['hinoki_l']))
    return g(gid, *out)


def book(gid, x, y, w, h, s=1.0, open_=False):
    """A bound book lying closed (cover and stitched spine), or open."""
    o, d = ow(s) * s, dw(s) * s
    if not open_:
        out = [rect(x, y + h * 0.86, w, h * 0.14, C['paper'], d),
               rect(x, y, w, h * 0.9, C['indigo'], o, rx=2 * s),
               rect(x + w * 0.7, y + h * 0.1, w * 0.18, h * 0.55, C['paper'], d)]
        for k in range(4):
            out.append(line(x + w * (0.08 + k * 0.0), y + h * (0.15 + k * 0.2), x + w * 0.16, y + h * (0.15 + k * 0.2),
                            d, C['paper']))
        return g(gid, *out)
    out = [path(f'M{f(x)} {f(y + h * 0.08)} Q{f(x + w * 0.25)} {f(y)} {f(x + w / 2)} {f(y + h * 0.08)} '
                f'Q{f(x + w * 0.75)} {f(y)} {f(x + w)} {f(y + h * 0.08)} L{f(x + w)} {f(y + h)} '
                f'Q{f(x + w * 0.75)} {f(y + h * 0.92)} {f(x + w / 2)} {f(y + h)} Q{f(x + w * 0.25)} {f(y + h * 0.92)} '
                f'{f(x)} {f(y + h)} Z', C['paper'], o),
           line(x + w / 2, y + h * 0.08, x + w / 2, y + h, d)]
    return g(gid, *out)


def zabuton(gid, x, y, w, h, s=1.0, tilt=0.25, fill='url(#cushion)'):
    """A plump floor cushion seen from the front and above: rounded, quilted, a tuft in the middle,
    small tassels at the corners. (x, y) top-left of its bounding box."""
    o, d = ow(s) * s, dw(s) * s
    k = w * tilt
    p = [(x + k, y), (x + w - k * 0.2, y), (x + w, y + h), (x, y + h)]
    (ax, ay), (bx, by), (cx, cy), (dx_, dy_) = p
    bulge = h * 0.14

    def outline(sc):
        mx, my = (ax + bx + cx + dx_) / 4, (ay + by + cy + dy_) / 4
        q = [(mx + (px_ - mx) * sc, my + (py_ - my) * sc) for px_, py_ in p]
        (a1, a2), (b1, b2), (c1, c2), (d1, d2) = q
        bb = bulge * sc
        return (f'M{f(a1)} {f(a2)} Q{f((a1 + b1) / 2)} {f(a2 - bb)} {f(b1)} {f(b2)} '
                f'Q{f(b1 + w * 0.05 * sc)} {f((b2 + c2) / 2)} {f(c1)} {f(c2)} Q{f((c1 + d1) / 2)} {f(c2 + bb * 1.2)} {f(d1)} {f(d2)} '
                f'Q{f(d1 - w * 0.02 * sc)} {f((d2 + a2) / 2)} {f(a1)} {f(a2)} Z')
    side = (f'M{f(dx_)} {f(dy_)} Q{f((cx + dx_) / 2)} {f(cy + bulge * 1.2)} {f(cx)} {f(cy)} L{f(cx)} {f(cy + h * 0.18)} '
            f'Q{f((cx + dx_) / 2)} {f(cy + h * 0.18 + bulge * 1.4)} {f(dx_)} {f(dy_ + h * 0.18)} Z')
    out = [path(side, fill, o), shade(side, C['ink'], 0.4), path(outline(1.0), fill, o),
           path(outline(0.72), 'none', d, extra='stroke="#ffffff" stroke-opacity="0.25" stroke-dasharray="6 5"')]
    mx, my = (ax + bx + cx + dx_) / 4, (ay + by + cy + dy_) / 4
    t = max(3.0, w * 0.02)
    out.append(path(f'M{f(mx - t)} {f(my)} l{f(t)} {f(-t * 0.6)} l{f(t)} {f(t * 0.6)} l{f(-t)} {f(t * 0.6)} Z', C['verm'], d))
    for px_, py_ in p:
        ts = max(3.0, w * 0.03)
        out.append(path(f'M{f(px_)} {f(py_)} l{f(-ts / 2)} {f(ts)} h{f(ts)} Z', C['verm'], d))
    out.append(path(f'M{f(ax + 6 * s)} {f(ay + 3 * s)} Q{f((ax + bx) / 2)} {f(ay - bulge * 0.7)} {f(bx - 10 * s)} {f(by + 3 * s)}',
                    lw=d, cls='rim'))
    return g(gid, *out)


def geta(gid, cx, cy, s=1.0, strap=None, rot=0, teeth=True):
    """A wooden sandal seen from above (toe up at rot 0): a pale sole, its strap, the two teeth showing at the edge.
    150 long, 66 wide at scale 1."""
    o, d = ow(s), dw(s)
    strap = strap or C['verm']
    out = []
    if teeth:
        out.append(rect(-33, -70, 66, 16, C['cedar'], o))
        out.append(rect(-33, 40, 66, 16, C['cedar'], o))
        out.append(shade_rect(-30, 60, 60, 18, C['ink'], 0.3, rx=6))
    out.append(rect(-33, -75, 66, 150, 'url(#hinokiH)', o, rx=16))
    out.append(grain(-28, -70, 56, 140, n=4, seed=7, vertical=True, color=C['cedar_d'], opacity=0.35))
    out.append(path('M0 -50 Q-6 -10 -26 22 M0 -50 Q6 -10 26 22', lw=12 / s, extra=f'stroke="{C["ink"]}"'))
    out.append(path('M0 -50 Q-6 -10 -26 22 M0 -50 Q6 -10 26 22', lw=8 / s, extra=f'stroke="{strap}"'))
    out.append(circle(0, -50, 5, strap, d))
    out.append(rim([(-28, 50), (-28, -62), (-16, -72)], d))
    t = f'translate({f(float(cx))} {f(float(cy))})'
    if rot:
        t += f' rotate({rot})'
    if s != 1:
        t += f' scale({f(float(s))})'
    return g(gid, *out, transform=t)


def bath_door(gid, x, y, w, h, s=1.0):
    """The sliding door to the bath: cedar frame, a lattice of frosted panes above, boards below, a keyhole plate."""
    o, d = ow(s) * s, dw(s) * s
    out = [rect(x, y, w, h, 'url(#cedarH)', o),
           rect(x + w * 0.1, y + h * 0.06, w * 0.8, h * 0.46, 'url(#paperCool)', d)]
    dd = ''
    for i in range(1, 4):
        dd += f'M{f(x + w * 0.1 + w * 0.8 * i / 4)} {f(y + h * 0.06)}v{f(h * 0.46)}'
    for j in range(1, 5):
        dd += f'M{f(x + w * 0.1)} {f(y + h * 0.06 + h * 0.46 * j / 5)}h{f(w * 0.8)}'
    out.append(f'<path d="{dd}" fill="none" stroke="{C["cedar_d"]}" stroke-width="{f(4 * s)}"/>')
    out.append(rect(x + w * 0.1, y + h * 0.58, w * 0.8, h * 0.36, C['cedar'], d))
    for i in range(1, 4):
        out.append(line(x + w * 0.1 + w * 0.8 * i / 4, y + h * 0.58, x + w * 0.1 + w * 0.8 * i / 4, y + h * 0.94, d,
                        C['cedar_d']))
    # Steam light through the panes.
    out.append(ellipse(x + w * 0.5, y + h * 0.32, w * 0.32, h * 0.14, '#f3e3c0', 0, extra='fill-opacity="0.14"'))
    kx, ky = x + w * 0.18, y + h * 0.66
    out.append(rect(kx - w * 0.06, ky - h * 0.05, w * 0.12, h * 0.1, 'url(#brass)', d, rx=3 * s))
    out.append(circle(kx, ky - h * 0.012, w * 0.018, C['ink'], 0))
    out.append(rect(kx - w * 0.008, ky - h * 0.01, w * 0.016, h * 0.03, C['ink'], 0))
    out.append(rim([(x + 4 * s, y + h - 8 * s), (x + 4 * s, y + 4 * s), (x + w - 8 * s, y + 4 * s)], d))
    return g(gid, *out)


def bench(gid, x, y, w, h, s=1.0, handle=False, drawer=0.38):
    """A low wooden bench-chest with one drawer in its front; (x, y) top-left of its front."""
    o, d = ow(s) * s, dw(s) * s
    top = h * 0.22
    out = [poly([(x, y), (x + top, y - top * 0.8), (x + w + top, y - top * 0.8), (x + w, y)], C['hinoki_l'], o),
           poly([(x + w, y), (x + w + top, y - top * 0.8), (x + w + top, y + h - top * 0.8), (x + w, y + h)], C['cedar'], o),
           rect(x, y, w, h, 'url(#hinokiH)', o),
           grain(x + 4, y + 4, w - 8, h - 8, n=3, seed=int(w), color=C['cedar_d'], opacity=0.3),
           rect(x + w * (drawer - 0.24), y + h * 0.2, w * 0.48, h * 0.6, C['hinoki'], d),
           shade_rect(x + w * (drawer - 0.24), y + h * 0.2, w * 0.48, h * 0.06, C['ink'], 0.25)]
    hx, hy = x + w * drawer, y + h * 0.5
    if handle:
        out.append(rect(hx - w * 0.08, hy - h * 0.06, w * 0.16, h * 0.12, C['brass'], d, rx=3 * s))
    else:
        for sx in (-1, 1):
            out.append(circle(hx + sx * w * 0.06, hy, max(1.5, h * 0.035), C['ink'], 0))
    out.append(rim([(x + 4 * s, y + h - 6 * s), (x + 4 * s, y + 3 * s), (x + w - 6 * s, y + 3 * s)], d))
    return g(gid, *out)


def plate(gid, cx, cy, rx, ry, s=1.0):
    """A shallow round plate on the table, seen at an angle."""
    o, d = ow(s) * s, dw(s) * s
    return g(gid, ellipse(cx, cy + ry * 0.18, rx, ry, '#d9d2c2', o),
             ellipse(cx, cy, rx, ry, '#f2ede2', o),
             ellipse(cx, cy + ry * 0.06, rx * 0.7, ry * 0.66, '#e4ddcf', d),
             path(f'M{f(cx - rx * 0.8)} {f(cy - ry * 0.2)} A{f(rx)} {f(ry)} 0 0 1 {f(cx - rx * 0.1)} {f(cy - ry * 0.92)}',
                  lw=d, cls='rim'),
             path(f'M{f(cx - rx * 0.55)} {f(cy + ry * 0.5)} q{f(rx * 0.1)} {f(-ry * 0.1)} {f(rx * 0.2)} 0', lw=d,
                  extra=f'stroke="{C["indigo"]}"'))


def geta_box(gid, x, y, w, h, s=1.0):
    """The small sandal lock: a box whose lid is a sandal sole with its strap; (x, y) top-left of the front."""
    o, d = ow(s) * s, dw(s) * s
    top = h * 0.55
    out = [poly([(x, y), (x + top * 0.5, y - top), (x + w + top * 0.5, y - top), (x + w, y)], 'url(#hinokiH)', o),
           rect(x, y, w, h, C['cedar'], o),
           grain(x + 2, y + 2, w - 4, h - 4, n=2, seed=int(x), color=C['ink'], opacity=0.3)]
    # Strap on the lid.
    lx0, ly0 = x + w * 0.25 + top * 0.35, y - top * 0.7
    out.append(path(f'M{f(lx0)} {f(ly0)} Q{f(lx0 + w * 0.2)} {f(ly0 + top * 0.1)} {f(lx0 + w * 0.42)} {f(ly0 - top * 0.2)} '
                    f'M{f(lx0)} {f(ly0)} Q{f(lx0 + w * 0.22)} {f(ly0 + top * 0.45)} {f(lx0 + w * 0.5)} {f(ly0 + top * 0.45)}',
                    lw=6 * s, extra=f'stroke="{C["verm"]}"'))
    out.append(rect(x + w * 0.15, y + h * 0.3, w * 0.7, h * 0.4, '#3b3028', d, rx=3 * s))
    for k in range(3):
        out.append(circle(x + w * (0.3 + k * 0.2), y + h * 0.5, h * 0.1, '#5a4e40', d * 0.7))
    out.append(rim([(x + 3 * s, y + h - 4 * s), (x + 3 * s, y + 3 * s), (x + w - 5 * s, y + 3 * s)], d))
    return g(gid, *out)


def wall_lamp(gid, x, y, s=1.0, bulb=False):
    """A lamp fitting: a bracket from the wall, a glass shade, and under it the socket, empty;
    (x, y) the socket's mouth, where a bulb would hang."""
    o, d = ow(s), dw(s)
    out = [rect(-14, -96, 28, 30, C['cedar_d'], o, rx=4),
           line(0, -66, 0, -40, 6),
           path('M-54 -8 Q-50 -44 0 -48 Q50 -44 54 -8 Z', '#e9e4d4', o, extra='fill-opacity="0.9"'),
           path('M-42 -16 Q-38 -36 -10 -40', lw=d, cls='rim'),
           rect(-13, -14, 26, 14, 'url(#brass)', d, rx=3),
           ellipse(0, 0, 13, 5, '#1a1210', d),
           line(-11, -10, 11, -10, d * 0.7), line(-11, -5, 11, -5, d * 0.7)]
    if bulb:
        out.append(circle(0, 22, 18, '#fff2c0', d))
    return place(gid, x, y, s, *out)


# ---------------------------------------------------------------------------------------------
# Parts that carry the house's clues (shapes first, colour second).

def flame(cx, cy, h, s=1.0, glow_r=None):
    """A candle flame with its halo; (cx, cy) the wick, h its height."""
    d = dw(s)
    w = h * 0.42
    out = []
    if glow_r is None:
        glow_r = h * 1.3
    out.append(ellipse(cx, cy - h * 0.45, glow_r, glow_r * 1.05, 'url(#glow)', 0))
    out.append(path(f'M{f(cx)} {f(cy - h)} C{f(cx + w * 0.9)} {f(cy - h * 0.45)} {f(cx + w)} {f(cy)} {f(cx)} {f(cy)} '
                    f'C{f(cx - w)} {f(cy)} {f(cx - w * 0.9)} {f(cy - h * 0.45)} {f(cx)} {f(cy - h)} Z', C['amber'], d))
    out.append(path(f'M{f(cx)} {f(cy - h * 0.6)} C{f(cx + w * 0.45)} {f(cy - h * 0.3)} {f(cx + w * 0.4)} {f(cy - h * 0.05)} '
                    f'{f(cx)} {f(cy - h * 0.05)} C{f(cx - w * 0.4)} {f(cy - h * 0.05)} {f(cx - w * 0.45)} {f(cy - h * 0.3)} '
                    f'{f(cx)} {f(cy - h * 0.6)} Z', '#fff1c4', 0))
    return ''.join(out)


def moss_tuft(cx, cy, w, s=1.0):
    d = dw(s)
    return path(f'M{f(cx - w / 2)} {f(cy)} q{f(w * 0.1)} {f(-w * 0.4)} {f(w * 0.25)} {f(-w * 0.2)} q{f(w * 0.1)} {f(-w * 0.45)} '
                f'{f(w * 0.28)} {f(-w * 0.12)} q{f(w * 0.12)} {f(-w * 0.35)} {f(w * 0.25)} {f(-w * 0.05)} q{f(w * 0.1)} '
                f'{f(-w * 0.15)} {f(w * 0.22)} {f(w * 0.37)} Z', C['moss'], d)


TUBE_HEIGHTS = (210, 250, 280, 240, 200)


def bamboo_stand(gid, x, y, s=1.0, burning=(1, 4, 5)):
    """The bamboo flower stand: five cut tubes standing in a row on a wooden base; through the window of
    a burning tube a candle flame shows, a dark one is stuffed with moss. (x, y) bottom middle; 330 wide."""
    o, d = ow(s), dw(s)
    out = [rect(-168, -28, 336, 28, 'url(#cedarH)', o, rx=4), grain(-164, -24, 328, 20, n=2, seed=5, color=C['ink'])]
    for i, hgt in enumerate(TUBE_HEIGHTS):
        n = i + 1
        cx = -128 + i * 64
        top = -28 - hgt
        out.append(rect(cx - 25, top, 50, hgt, 'url(#bambooG)', o))
        out.append(ellipse(cx, top, 25, 7, C['hinoki_l'], o))
        out.append(ellipse(cx, top, 18, 4, C['moss_d'], d))
        for ny in (top + hgt * 0.55, top + hgt * 0.85):
            out.append(line(cx - 26, ny, cx + 26, ny - 2, d * 1.5, C['moss_d']))
        wy0, wy1 = top + 34, top + 96
        out.append(rect(cx - 14, wy0, 28, wy1 - wy0, '#20160f', d, rx=12))
        if n in burning:
            out.append(rect(cx - 4, wy1 - 22, 8, 18, C['paper'], d * 0.7))
            out.append(flame(cx, wy1 - 22, 26, s, glow_r=30))
        else:
            out.append(moss_tuft(cx, wy1 - 2, 26, s))
            out.append(moss_tuft(cx - 2, wy1 - 20, 22, s))
    out.append(rim([(-164, -6), (-164, -24), (164, -24)], d))
    return place(gid, x, y, s, *out)


def stamp(kind, cx, cy, r, s=1.0, color=None):
    """The stamps of the dango balls and wafers: blossom (five petals), moon (full disc), leaf, flower."""
    d = dw(s)
    color = color or C['ink']
    if kind in ('blossom', 'flower'):
        out = []
        for k in range(5):
            a = math.radians(-90 + k * 72)
            px, py = cx + math.cos(a) * r * 0.55, cy + math.sin(a) * r * 0.55
            out.append(circle(px, py, r * 0.42, 'none', d, extra=f'stroke="{color}"'))
        out.append(circle(cx, cy, r * 0.18, color, 0))
        return ''.join(out)
    if kind == 'moon':
        return circle(cx, cy, r * 0.7, 'none', d * 1.4, extra=f'stroke="{color}"')
    if kind == 'leaf':
        return (path(f'M{f(cx - r * 0.8)} {f(cy + r * 0.5)} Q{f(cx - r * 0.6)} {f(cy - r * 0.7)} {f(cx + r * 0.8)} {f(cy - r * 0.6)} '
                     f'Q{f(cx + r * 0.5)} {f(cy + r * 0.6)} {f(cx - r * 0.8)} {f(cy + r * 0.5)} Z', 'none', d * 1.2,
                     extra=f'stroke="{color}"') +
                line(cx - r * 0.8, cy + r * 0.5, cx + r * 0.4, cy - r * 0.3, d, color))
    if kind == 'plain':
        return circle(cx, cy, r * 0.75, 'none', d, extra=f'stroke="{color}" stroke-opacity="0.5"')
    return ''


def dots(cx, cy, n, r=4, gap=12, color=None, s=1.0):
    """A row of n dots centred on (cx, cy): the house's way of numbering its signs."""
    color = color or C['ink']
    x0 = cx - gap * (n - 1) / 2
    return ''.join(circle(x0 + k * gap, cy, r, color, 0) for k in range(n))


def plover(cx, cy, r, s=1.0, color=None):
    """A small plover in flight: a round body and two swept wings."""
    color = color or C['brass']
    d = dw(s)
    return path(f'M{f(cx - r)} {f(cy - r * 0.2)} Q{f(cx - r * 0.4)} {f(cy - r * 0.9)} {f(cx)} {f(cy)} '
                f'Q{f(cx + r * 0.4)} {f(cy - r * 0.9)} {f(cx + r)} {f(cy - r * 0.2)} Q{f(cx + r * 0.3)} {f(cy + r * 0.1)} '
                f'{f(cx + r * 0.1)} {f(cy + r * 0.5)} Q{f(cx)} {f(cy + r * 0.7)} {f(cx - r * 0.1)} {f(cy + r * 0.5)} '
                f'Q{f(cx - r * 0.3)} {f(cy + r * 0.1)} {f(cx - r)} {f(cy - r * 0.2)} Z', color, d)


def waves(x, y, w, h, s=1.0, color=None, rows=2):
    """Plain wave pattern in a square: stacked arcs."""
    color = color or C['brass']
    d = dw(s)
    out = ''
    r = w / 6
    for j in range(rows):
        yy = y + h * (j + 1) / (rows + 1)
        for i in range(3):
            cx = x + r + i * 2 * r
            out += f'M{f(cx - r)} {f(yy)} A{f(r)} {f(r)} 0 0 1 {f(cx + r)} {f(yy)}'
    return f'<path d="{out}" fill="none" stroke="{color}" stroke-opacity="0.7" stroke-width="{f(d)}"/>'


def blossom_shape(cx, cy, r):
    """Outline of a five-petal blossom (notched petals), as a path."""
    d = ''
    for k in range(5):
        a0 = math.radians(-90 + k * 72 - 36)
        a1 = math.radians(-90 + k * 72 + 36)
        am = math.radians(-90 + k * 72)
        p0 = (cx + math.cos(a0) * r * 0.45, cy + math.sin(a0) * r * 0.45)
        p1 = (cx + math.cos(a1) * r * 0.45, cy + math.sin(a1) * r * 0.45)
        tip_l = (cx + math.cos(am - 0.12) * r, cy + math.sin(am - 0.12) * r)
        tip_r = (cx + math.cos(am + 0.12) * r, cy + math.sin(am + 0.12) * r)
        notch = (cx + math.cos(am) * r * 0.88, cy + math.sin(am) * r * 0.88)
        c0 = (cx + math.cos(a0 + 0.15) * r * 1.05, cy + math.sin(a0 + 0.15) * r * 1.05)
        c1 = (cx + math.cos(a1 - 0.15) * r * 1.05, cy + math.sin(a1 - 0.15) * r * 1.05)
        if k == 0:
            d += f'M{f(p0[0])} {f(p0[1])}'
        d += (f' Q{f(c0[0])} {f(c0[1])} {f(tip_l[0])} {f(tip_l[1])} L{f(notch[0])} {f(notch[1])} L{f(tip_r[0])} {f(tip_r[1])}'
              f' Q{f(c1[0])} {f(c1[1])} {f(p1[0])} {f(p1[1])}')
    return d + ' Z'


def iron_safe(gid, x, y, w, h, s=1.0, studs=True, door_open=False):
    """The small iron safe: riveted body, nine brass studs in three rows, a handle on the right."""
    o, d = ow(s) * s, dw(s) * s
    out = [rect(x, y, w, h, '#4d4b47', o, rx=6 * s),
           rect(x + w * 0.06, y + h * 0.06, w * 0.88, h * 0.88, '#5f5d58', d, rx=4 * s)]
    for k in range(6):
        for yy in (y + h * 0.03, y + h * 0.97):
            out.append(circle(x + w * (0.1 + k * 0.16), yy, max(1.5, w * 0.012), C['stone_l'], d * 0.5))
    if door_open:
        out.append(rect(x + w * 0.06, y + h * 0.06, w * 0.88, h * 0.88, 'url(#dark)', d, rx=4 * s))
        out.append(poly([(x + w * 0.06, y + h * 0.06), (x - w * 0.2, y - h * 0.02), (x - w * 0.2, y + h * 1.02),
                         (x + w * 0.06, y + h * 0.94)], '#5f5d58', o))
    else:
        if studs:
            for j in range(3):
                for i in range(3):
                    cx, cy = x + w * (0.28 + 0.2 * i), y + h * (0.28 + 0.22 * j)
                    out.append(circle(cx, cy, w * 0.065, 'url(#brass)', d))
                    out.append(circle(cx - w * 0.02, cy - w * 0.02, w * 0.018, '#fff0c0', 0))
        hx = x + w * 0.86
        out.append(rect(hx - w * 0.035, y + h * 0.38, w * 0.07, h * 0.3, '#2f2d2a', d, rx=3 * s))
        out.append(rect(hx - w * 0.02, y + h * 0.42, w * 0.04, h * 0.22, 'url(#brass)', d * 0.8, rx=2 * s))
    out.append(rim([(x + 4 * s, y + h - 8 * s), (x + 4 * s, y + 4 * s), (x + w - 8 * s, y + 4 * s)], d))
    return g(gid, *out)


def transom8(gid, x, y, w, h, s=1.0):
    """The carved transom over the last door: eight windows in a row; 3 to 6 carved as flames,
    1, 2, 7 and 8 as crossed slats."""
    o, d = ow(s) * s, dw(s) * s
    out = [rect(x, y, w, h, 'url(#cedarH)', o), grain(x + 2, y + 2, w - 4, h - 4, n=2, seed=int(w), color=C['ink'])]
    cw = (w - 18 * s) / 8
    for i in range(8):
        wx = x + 9 * s + i * cw + cw * 0.08
        wy, ww, wh = y + h * 0.16, cw * 0.84, h * 0.68
        out.append(rect(wx, wy, ww, wh, '#1d140f', d, rx=ww * 0.18))
        if i in (2, 3, 4, 5):
            fx, fy = wx + ww / 2, wy + wh * 0.92
            fh = wh * 0.8
            fw = ww * 0.34
            out.append(path(f'M{f(fx)} {f(fy - fh)} C{f(fx + fw * 1.1)} {f(fy - fh * 0.5)} {f(fx + fw)} {f(fy)} {f(fx)} {f(fy)} '
                            f'C{f(fx - fw)} {f(fy)} {f(fx - fw * 1.1)} {f(fy - fh * 0.5)} {f(fx)} {f(fy - fh)} Z',
                            C['hinoki'], d))
            out.append(path(f'M{f(fx)} {f(fy - fh * 0.55)} C{f(fx + fw * 0.5)} {f(fy - fh * 0.3)} {f(fx + fw * 0.4)} {f(fy - fh * 0.05)} '
                            f'{f(fx)} {f(fy - fh * 0.05)} C{f(fx - fw * 0.4)} {f(fy - fh * 0.05)} {f(fx - fw * 0.5)} {f(fy - fh * 0.3)} '
                            f'{f(fx)} {f(fy - fh * 0.55)} Z', C['cedar'], d * 0.7))
        else:
            out.append(line(wx + ww * 0.12, wy + wh * 0.1, wx + ww * 0.88, wy + wh * 0.9, max(3 * s, ww * 0.14), C['ink']))
            out.append(line(wx + ww * 0.88, wy + wh * 0.1, wx + ww * 0.12, wy + wh * 0.9, max(3 * s, ww * 0.14), C['ink']))
            out.append(line(wx + ww * 0.12, wy + wh * 0.1, wx + ww * 0.88, wy + wh * 0.9, max(1.5 * s, ww * 0.09), C['hinoki']))
            out.append(line(wx + ww * 0.88, wy + wh * 0.1, wx + ww * 0.12, wy + wh * 0.9, max(1.5 * s, ww * 0.09), C['hinoki']))
    out.append(rim([(x + 4 * s, y + h - 6 * s), (x + 4 * s, y + 4 * s), (x + w - 6 * s, y + 4 * s)], d))
    return g(gid, *out)


def garden_stone(gid, x, y, s=1.0, carving=True):
    """The garden stone: a flat-topped boulder; its top carved with two rows of three squares, a circle
    top-left, a square bottom-middle, a triangle bottom-right. (x, y) bottom middle; 240 x 150 at scale 1."""
    o, d = ow(s), dw(s)
    out = [path('M-120 -60 C-126 -20 -110 -4 -80 0 L84 0 C114 -4 126 -24 118 -62 Z', 'url(#stoneDark)', o),
           path('M-120 -62 C-112 -92 -70 -108 0 -108 C70 -108 112 -94 118 -64 C96 -44 50 -36 0 -36 C-52 -36 -100 -44 -120 -62 Z',
                'url(#stoneG)', o)]
    out.append(path('M-96 -30 q20 8 40 4 M30 -24 q24 4 50 -6 M-60 -12 q30 6 60 2', lw=d,
                    extra=f'stroke="{C["ink"]}" stroke-opacity="0.45"'))
    # Tiny signs on the front face: too small to read without the lens.
    for k in range(8):
        out.append(circle(-52 + k * 15, -18, 1.6, C['ink'], 0, extra='fill-opacity="0.5"'))
    if carving:
        # The grid on the top face, in perspective: two rows of three squares.
        def tp(u, v):
            # u 0..1 across, v 0..1 from back to front of the top face
            xl, xr = -86 + 10 * v, 86 - 8 * v
            yy = -96 + 46 * v
            return xl + (xr - xl) * u, yy
        cells = ''
        for j in range(2):
            for i in range(3):
                a, b = tp(i / 3 + 0.03, j / 2 + 0.06), tp((i + 1) / 3 - 0.03, j / 2 + 0.06)
                c, e = tp((i + 1) / 3 - 0.03, (j + 1) / 2 - 0.06), tp(i / 3 + 0.03, (j + 1) / 2 - 0.06)
                cells += f'M{f(a[0])} {f(a[1])}L{f(b[0])} {f(b[1])}L{f(c[0])} {f(c[1])}L{f(e[0])} {f(e[1])}Z'
        out.append(f'<path d="{cells}" fill="#6f6d66" fill-opacity="0.55" stroke="{C["ink"]}" stroke-width="{f(d)}" '
                   f'stroke-linejoin="round"/>')

        def centre(i, j):
            return tp((i + 0.5) / 3, (j + 0.5) / 2)
        c1 = centre(0, 0)
        out.append(ellipse(c1[0], c1[1], 11, 6, 'none', d * 1.5, extra=f'stroke="{C["paper"]}"'))
        c5 = centre(1, 1)
        out.append(poly([(c5[0] - 10, c5[1] - 5), (c5[0] + 10, c5[1] - 5), (c5[0] + 11, c5[1] + 6), (c5[0] - 11, c5[1] + 6)],
                        'none', d * 1.5, extra=f'stroke="{C["paper"]}"'))
        c6 = centre(2, 1)
        out.append(poly([(c6[0], c6[1] - 7), (c6[0] + 12, c6[1] + 6), (c6[0] - 12, c6[1] + 6)], 'none', d * 1.5,
                        extra=f'stroke="{C["paper"]}"'))
    out.append(rim([(-114, -64), (-80, -96), (0, -104)], d))
    return place(gid, x, y, s, *out)


def low_cabinet(gid, x, y, w, h, s=1.0, box=True, knob=False):
    """The low cabinet of the front room: an open shelf above with the tiered box, and a lower door
    made of five bamboo tubes. (x, y) top-left of its front."""
    o, d = ow(s) * s, dw(s) * s
    dep = w * 0.14
    out = [poly([(x, y), (x + dep, y - dep * 0.7), (x + w + dep, y - dep * 0.7), (x + w, y)], C['hinoki_l'], o),
           poly([(x + w, y), (x + w + dep, y - dep * 0.7), (x + w + dep, y + h - dep * 0.7), (x + w, y + h)], C['cedar'], o),
           rect(x, y, w, h, 'url(#cedarH)', o),
           rect(x + w * 0.06, y + h * 0.08, w * 0.88, h * 0.38, '#3a2418', d)]
    # Lower door: five small bamboo tubes.
    dx0, dy0, dw_, dh = x + w * 0.06, y + h * 0.52, w * 0.88, h * 0.42
    panel = [rect(dx0, dy0, dw_, dh, C['cedar_d'], d)]
    tw = dw_ / 5
    for i in range(5):
        tx = dx0 + i * tw + tw * 0.1
        panel.append(rect(tx, dy0 + dh * 0.06, tw * 0.8, dh * 0.88, 'url(#bambooG)', d, rx=tw * 0.2))
        panel.append(rect(tx + tw * 0.28, dy0 + dh * 0.3, tw * 0.24, dh * 0.3, '#20160f', d * 0.7, rx=tw * 0.1))
    out.append(g('bamboo-panel', *panel))
    out.append(rim([(x + 3 * s, y + h - 5 * s), (x + 3 * s, y + 3 * s), (x + w - 5 * s, y + 3 * s)], d))
    if box:
        bs = (h * 0.36) / 150
        out.append(jubako('tiered-box', x + w / 2, y + h * 0.46 - 2 * s, bs))
    return g(gid, *out)


def blossom_plate(cx, cy, r, s=1.0):
    """The great keyhole of the last door: a brass plate cut as a five-petal blossom."""
    d = dw(s) if r > 40 else 1.5
    o = ow(s) if r > 40 else 2
    return (path(blossom_shape(cx, cy, r), 'url(#brass)', o) +
            path(blossom_shape(cx, cy, r * 0.72), 'none', d, extra=f'stroke="{C["ink"]}" stroke-opacity="0.5"') +
            circle(cx, cy - r * 0.12, r * 0.16, C['ink'], 0) +
            poly([(cx - r * 0.09, cy - r * 0.06), (cx + r * 0.09, cy - r * 0.06), (cx + r * 0.14, cy + r * 0.32),
                  (cx - r * 0.14, cy + r * 0.32)], C['ink'], 0))


# ---------------------------------------------------------------------------------------------
# The entrance hall's furniture, as the walkthrough has it.

def small_lantern(cx, cy, r, s=1.0, lit=False):
    """A small box lantern (on the shoe cabinet's door): a paper face in a dark frame."""
    o, d = ow(s) * s, dw(s) * s
    out = [rect(cx - r * 0.7, cy - r, r * 1.4, r * 2, C['lacq'], o, rx=r * 0.15),
           rect(cx - r * 0.55, cy - r * 0.8, r * 1.1, r * 1.6, 'url(#lanternPaper)' if not lit else '#ffe4a0', d),
           line(cx - r * 0.55, cy, cx + r * 0.55, cy, d * 0.8, C['ink']),
           line(cx, cy - r * 0.8, cx, cy + r * 0.8, d * 0.8, C['ink']),
           rect(cx - r * 0.3, cy - r * 1.2, r * 0.6, r * 0.22, C['lacq'], d)]
    return ''.join(out)


def shrine(gid, x, y, w, s=1.0, dish=True):
    """A small household shrine shelf: a roofed box on a ledge; an offering dish on the ledge in front.
    (x, y) bottom-left of the ledge; w its width."""
    o, d = ow(s) * s, dw(s) * s
    h = w * 0.9
    out = [rect(x, y - w * 0.08, w, w * 0.08, 'url(#hinokiH)', o),
           rect(x + w * 0.2, y - w * 0.08 - h * 0.55, w * 0.6, h * 0.55, C['hinoki_l'], o),
           rect(x + w * 0.34, y - w * 0.08 - h * 0.45, w * 0.32, h * 0.45, C['cedar_d'], d),
           line(x + w * 0.5, y - w * 0.08 - h * 0.45, x + w * 0.5, y - w * 0.08, d, C['hinoki']),
           poly([(x + w * 0.08, y - w * 0.08 - h * 0.55), (x + w * 0.5, y - w * 0.08 - h * 0.9),
                 (x + w * 0.92, y - w * 0.08 - h * 0.55)], C['cedar'], o),
           line(x + w * 0.3, y - w * 0.08 - h * 0.98, x + w * 0.7, y - w * 0.08 - h * 0.82, d * 1.6, C['cedar_d']),
           line(x + w * 0.7, y - w * 0.08 - h * 0.98, x + w * 0.3, y - w * 0.08 - h * 0.82, d * 1.6, C['cedar_d'])]
    if dish:
        out.append(ellipse(x + w * 0.5, y - w * 0.11, w * 0.22, w * 0.05, '#f2ede2', d))
    return g(gid, *out)


def shoe_cabinet(gid, x, y, w, h, s=1.0, top=True):
    """The shoe cabinet: a tall wooden cabinet whose door carries four small lanterns and a plate,
    with a pull on the right; on top a cushion and the little shrine with its dish. (x, y) top-left."""
    o, d = ow(s) * s, dw(s) * s
    dep = w * 0.12
    out = [poly([(x, y), (x + dep, y - dep * 0.7), (x + w + dep, y - dep * 0.7), (x + w, y)], C['hinoki_l'], o),
           poly([(x + w, y), (x + w + dep, y - dep * 0.7), (x + w + dep, y + h - dep * 0.7), (x + w, y + h)], C['cedar'], o),
           rect(x, y, w, h, 'url(#hinokiH)', o),
           grain(x + 3, y + 3, w - 6, h - 6, n=5, seed=int(w), vertical=True, color=C['cedar_d'], opacity=0.3),
           rect(x + w * 0.06, y + h * 0.06, w * 0.88, h * 0.84, C['hinoki'], d)]
    for i in range(4):
        out.append(small_lantern(x + w * (0.2 + 0.2 * i), y + h * 0.32, w * 0.065, s))
    out.append(rect(x + w * 0.3, y + h * 0.58, w * 0.4, h * 0.12, C['hinoki_l'], d, rx=2 * s))
    out.append(hatch(x + w * 0.34, y + h * 0.615, x + w * 0.66, y + h * 0.665, h * 0.025, vertical=False, opacity=0.45,
                     lw=max(0.8, d * 0.6)))
    out.append(rect(x + w * 0.86, y + h * 0.4, w * 0.05, h * 0.2, C['cedar_d'], d, rx=2 * s))
    out.append(rim([(x + 3 * s, y + h - 5 * s), (x + 3 * s, y + 3 * s), (x + w - 5 * s, y + 3 * s)], d))
    if top:
        out.append(zabuton(None, x + w * 0.02, y - h * 0.1, w * 0.44, h * 0.1, s, tilt=0.2))
        out.append(shrine(None, x + w * 0.52, y - dep * 0.2, w * 0.42, s))
    return g(gid, *out)


def cushion_chest(gid, x, y, w, h, s=1.0, cushions=True, windows=True):
    """The low chest under a pile of cushions, two dice windows in its front, a hasp on its lid."""
    o, d = ow(s) * s, dw(s) * s
    out = [rect(x, y, w, h, 'url(#cedarH)', o, rx=4 * s),
           grain(x + 3, y + 3, w - 6, h - 6, n=3, seed=int(w + 1), color=C['ink'], opacity=0.3),
           rect(x - 4 * s, y - h * 0.1, w + 8 * s, h * 0.12, C['cedar_d'], o)]
    if windows:
        for cx in (x + w * 0.3, x + w * 0.7):
            out.append(rect(cx - w * 0.13, y + h * 0.2, w * 0.26, h * 0.62, '#3a2418', d, rx=3 * s))
            out.append(rect(cx - w * 0.11, y + h * 0.25, w * 0.22, h * 0.52, C['paper_d'], d * 0.7, rx=2 * s))
    out.append(rect(x + w * 0.46, y - h * 0.1, w * 0.08, h * 0.24, 'url(#brass)', d, rx=2 * s))
    if cushions:
        fills = ['url(#cushion)', '#6e7d3c', '#8e2a22']
        for k in range(3):
            cy = y - h * 0.1 - (k + 1) * h * 0.22
            out.append(zabuton(None, x + w * (0.02 + 0.03 * k), cy, w * (0.94 - 0.05 * k), h * 0.2, s, tilt=0.06,
                               fill=fills[k]))
    out.append(rim([(x + 3 * s, y + h - 5 * s), (x + 3 * s, y + 3 * s), (x + w - 5 * s, y + 3 * s)], d))
    return g(gid, *out)


def closet(gid, x, y, w, h, s=1.0):
    """The closet: a plain sliding door of paper-covered panels in a cedar frame (shut)."""
    o, d = ow(s) * s, dw(s) * s
    out = [rect(x, y, w, h, C['cedar_d'], o),
           rect(x + w * 0.06, y + h * 0.03, w * 0.88, h * 0.94, '#d6c49c', d)]
    for k in (1, 2, 3):
        out.append(line(x + w * 0.06, y + h * 0.03 + h * 0.94 * k / 4, x + w * 0.94, y + h * 0.03 + h * 0.94 * k / 4, d, C['cedar']))
    out.append(ellipse(x + w * 0.16, y + h * 0.5, w * 0.05, h * 0.035, C['lacq'], d))
    out.append(rim([(x + 3 * s, y + h - 5 * s), (x + 3 * s, y + 3 * s), (x + w - 5 * s, y + 3 * s)], d))
    return g(gid, *out)


def reading_desk(gid, x, y, w, h, s=1.0, book_=True):
    """A low reading desk with a book lying open on it. (x, y) top-left of the desk top."""
    o, d = ow(s) * s, dw(s) * s
    out = [poly([(x, y), (x + w * 0.1, y - h * 0.25), (x + w * 1.1, y - h * 0.25), (x + w, y)], C['hinoki_l'], o),
           rect(x, y, w, h * 0.14, 'url(#hinokiH)', o),
           rect(x + w * 0.06, y + h * 0.14, w * 0.08, h * 0.86, C['cedar'], d),
           rect(x + w * 0.86, y + h * 0.14, w * 0.08, h * 0.86, C['cedar'], d)]
    if book_:
        bx, by = x + w * 0.2, y - h * 0.22
        out.append(path(f'M{f(bx)} {f(by + h * 0.2)} L{f(bx + w * 0.08)} {f(by)} L{f(bx + w * 0.68)} {f(by)} '
                        f'L{f(bx + w * 0.62)} {f(by + h * 0.2)} Z', C['paper'], d))
        out.append(line(bx + w * 0.37, by, bx + w * 0.34, by + h * 0.2, d))
    out.append(rim([(x + 3 * s, y + 2 * s), (x + w - 5 * s, y + 2 * s)], d))
    return g(gid, *out)


def iron_plate(gid, cx, cy, rx, ry, s=1.0, sockets=True):
    """The round iron plate under the floor slab: six sockets in two rows of three, a boss in the middle,
    a small lever at its rim."""
    o, d = ow(s) * s, dw(s) * s
    out = [ellipse(cx, cy + ry * 0.05, rx, ry, '#2f2d2a', o),
           ellipse(cx, cy, rx, ry, '#55524d', o),
           ellipse(cx, cy, rx * 0.9, ry * 0.88, 'none', d, extra=f'stroke="{C["stone_l"]}" stroke-opacity="0.5"')]
    for k in range(10):
        a = 2 * math.pi * k / 10
        out.append(circle(cx + math.cos(a) * rx * 0.95, cy + math.sin(a) * ry * 0.94, max(1.5, rx * 0.014), C['stone_l'], 0))
    if sockets:
        for j in range(2):
            for i in range(3):
                sx, sy = cx + rx * (-0.62 + 0.62 * i), cy + ry * (-0.33 + 0.66 * j)
                out.append(circle(sx, sy, rx * 0.17, '#1e1c1a', d))
                out.append(path(f'M{f(sx - rx * 0.15)} {f(sy + rx * 0.04)} A{f(rx * 0.17)} {f(rx * 0.17)} 0 0 0 {f(sx + rx * 0.15)} '
                                f'{f(sy + rx * 0.04)}', lw=d, extra=f'stroke="{C["stone_l"]}" stroke-opacity="0.6"'))
    # The boss that opens the plate, drawn as the one thing on it to press: a brass bar across
    # between the rows of sockets, riveted at its ends, and a domed brass knob in its middle
    # with a lit rim and a glint.
    bh = ry * 0.09
    out.append(rect(cx - rx * 0.78, cy - bh, rx * 1.56, 2 * bh, 'url(#brass)', o, rx=bh))
    for bx in (cx - rx * 0.7, cx + rx * 0.7):
        out.append(circle(bx, cy, bh * 0.45, '#7e5620', 0))
    out.append(circle(cx, cy + rx * 0.012, rx * 0.088, C['ink'], 0, extra='fill-opacity="0.5"'))
    out.append(circle(cx, cy, rx * 0.085, 'url(#brass)', o))
    out.append(circle(cx, cy, rx * 0.055, 'none', d, extra='stroke="#fff0c0" stroke-opacity="0.7"'))
    out.append(circle(cx - rx * 0.028, cy - rx * 0.03, rx * 0.018, '#fff6d8', 0))
    out.append(g(None, rect(cx - rx * 0.05, cy + ry * 0.86, rx * 0.1, ry * 0.2, '#3a3836', d, rx=2 * s),
                 circle(cx, cy + ry * 1.08, rx * 0.045, C['stone'], d)))
    return g(gid, *out)


def monaka_box(gid, cx, cy, rx, ry, s=1.0, lid=True):
    """The lacquered sweets box shaped like a monaka: a round box whose lid is painted with a dish holding
    a monaka, two wafer buttons set in it, and a cord tie at its front."""
    o, d = ow(s) * s, dw(s) * s
    out = [ellipse(cx, cy + ry * 0.14, rx, ry, '#16100e', o), ellipse(cx, cy, rx, ry, 'url(#lacquer)', o),
           ellipse(cx, cy, rx * 0.92, ry * 0.9, 'none', d, extra=f'stroke="{C["verm"]}"')]
    if lid:
        # The painted offering at the top of the lid.
        px_, py_ = cx, cy - ry * 0.55
        out.append(ellipse(px_, py_, rx * 0.2, ry * 0.1, '#e8e2d2', d))
        out.append(ellipse(px_, py_ - ry * 0.05, rx * 0.09, ry * 0.07, C['hinoki_l'], d))
        # Two wafer buttons.
        for bx, kind in ((cx - rx * 0.38, 'plain'), (cx + rx * 0.38, 'flower')):
            out.append(circle(bx, cy + ry * 0.02, rx * 0.21, C['hinoki_l'], o))
            out.append(circle(bx, cy + ry * 0.02, rx * 0.16, 'none', d, extra=f'stroke="{C["cedar"]}"'))
            out.append(stamp(kind, bx, cy + ry * 0.02, rx * 0.14, s, C['cedar_d']))
        # The tie.
        tx, ty = cx, cy + ry * 0.62
        out.append(path(f'M{f(tx)} {f(ty)} q{f(-rx * 0.12)} {f(-ry * 0.12)} {f(-rx * 0.2)} 0 q{f(rx * 0.08)} {f(ry * 0.14)} '
                        f'{f(rx * 0.2)} 0 q{f(rx * 0.12)} {f(-ry * 0.12)} {f(rx * 0.2)} 0 q{f(-rx * 0.08)} {f(ry * 0.14)} {f(-rx * 0.2)} 0',
                        C['verm'], d))
        out.append(line(tx - rx * 0.05, ty, tx - rx * 0.12, ty + ry * 0.2, d * 2, C['verm']))
        out.append(line(tx + rx * 0.05, ty, tx + rx * 0.12, ty + ry * 0.2, d * 2, C['verm']))
    out.append(path(f'M{f(cx - rx * 0.8)} {f(cy - ry * 0.3)} A{f(rx)} {f(ry)} 0 0 1 {f(cx - rx * 0.1)} {f(cy - ry * 0.98)}',
                    lw=d, cls='rim'))
    return g(gid, *out)


def sandal_rack(gid, x, y, w, h, s=1.0):
    """A low slatted rack for sandals on the stone floor. (x, y) top-left of its top."""
    o, d = ow(s) * s, dw(s) * s
    out = [rect(x, y, w, h * 0.16, 'url(#hinokiH)', o),
           rect(x + w * 0.03, y + h * 0.16, w * 0.05, h * 0.84, C['cedar'], d),
           rect(x + w * 0.92, y + h * 0.16, w * 0.05, h * 0.84, C['cedar'], d),
           rect(x, y + h * 0.6, w, h * 0.1, C['cedar'], d)]
    return g(gid, *out)
