"""The things the player carries: one drawing per item, in a 200 x 200 box centred on (100, 100).

Every drawing takes a Pen, which carries the two line widths (outline and detail, in the box's
units) for the size the item is shown at, and whether the view is close enough for the small
details: the same object at every size, the close-up only adding what the slot cannot hold.
"""

import math
import random

import artlib
from artlib import C, f
import parts as P
import ui_kit as K
from catalogue import tr

ITEM_DEFS = {
    'itLacquerBall': '''<radialGradient id="itLacquerBall" cx="0.36" cy="0.32" r="0.78">
      <stop offset="0" stop-color="#5a4a44"/><stop offset="0.45" stop-color="#2a1f1c"/>
      <stop offset="1" stop-color="#110b0a"/></radialGradient>''',
    'itIron': '''<linearGradient id="itIron" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#7a7770"/><stop offset="0.5" stop-color="#4f4d48"/>
      <stop offset="1" stop-color="#2e2c29"/></linearGradient>''',
    'itStone': '''<radialGradient id="itStone" cx="0.38" cy="0.32" r="0.8">
      <stop offset="0" stop-color="#c2bfb4"/><stop offset="0.55" stop-color="#8c8a82"/>
      <stop offset="1" stop-color="#55534d"/></radialGradient>''',
    'itGranite': '''<radialGradient id="itGranite" cx="0.36" cy="0.3" r="0.8">
      <stop offset="0" stop-color="#d4d0c6"/><stop offset="0.55" stop-color="#9d9a90"/>
      <stop offset="1" stop-color="#5a5852"/></radialGradient>''',
    'itGlass': '''<radialGradient id="itGlass" cx="0.35" cy="0.3" r="0.8">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.95"/>
      <stop offset="0.5" stop-color="#bcd3dc" stop-opacity="0.85"/>
      <stop offset="1" stop-color="#5c7d92" stop-opacity="0.9"/></radialGradient>''',
    'itBulb': '''<radialGradient id="itBulb" cx="0.38" cy="0.34" r="0.75">
      <stop offset="0" stop-color="#fffaf0" stop-opacity="0.95"/>
      <stop offset="0.6" stop-color="#efe3c4" stop-opacity="0.85"/>
      <stop offset="1" stop-color="#b9a57c" stop-opacity="0.9"/></radialGradient>''',
    'itOrbWave': '''<radialGradient id="itOrbWave" cx="0.36" cy="0.32" r="0.8">
      <stop offset="0" stop-color="#6f7ca6"/><stop offset="0.6" stop-color="#2f3a5e"/>
      <stop offset="1" stop-color="#161c33"/></radialGradient>''',
    'itOrbFlame': '''<radialGradient id="itOrbFlame" cx="0.36" cy="0.32" r="0.8">
      <stop offset="0" stop-color="#e8785c"/><stop offset="0.6" stop-color="#b03a26"/>
      <stop offset="1" stop-color="#5e1c14"/></radialGradient>''',
    'itOrbStar': '''<radialGradient id="itOrbStar" cx="0.36" cy="0.32" r="0.8">
      <stop offset="0" stop-color="#a9b66a"/><stop offset="0.6" stop-color="#5f6d33"/>
      <stop offset="1" stop-color="#2e361a"/></radialGradient>''',
    'itWater': '''<linearGradient id="itWater" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#8fb3c4"/><stop offset="0.5" stop-color="#c9dfe6"/>
      <stop offset="1" stop-color="#7fa2b5"/></linearGradient>''',
    'itBrass': '''<linearGradient id="itBrass" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#f6d585"/><stop offset="0.45" stop-color="#c99440"/>
      <stop offset="1" stop-color="#7e5620"/></linearGradient>''',
    'itLensGlass': '''<radialGradient id="itLensGlass" cx="0.38" cy="0.34" r="0.75">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.7"/>
      <stop offset="0.7" stop-color="#cfe0e6" stop-opacity="0.45"/>
      <stop offset="1" stop-color="#7f9fb0" stop-opacity="0.6"/></radialGradient>''',
}
K.EXTRA_DEFS.update(ITEM_DEFS)


class Pen:
    """Line widths in the 200-box units for one display size, and the level of detail."""

    def __init__(self, o, d, close=False):
        self.o, self.d, self.close = o, d, close

    def t(self):
        return self.d * 0.6


def sheen(cx, cy, rx, ry, rot=-30, op=0.45):
    return (f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="#ffffff" fill-opacity="{op}" '
            f'transform="rotate({rot} {f(cx)} {f(cy)})"/>')


def ground(cx=100, cy=176, rx=64, ry=10):
    """The soft shadow an item casts on what it lies on."""
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="url(#uiShadow)"/>'


def rim_arc(cx, cy, r, a0, a1, w):
    """The pale hinoki rim along the lit (upper left) edge of a round thing."""
    p0 = (cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0)))
    p1 = (cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1)))
    return (f'<path d="M{f(p0[0])} {f(p0[1])} A{f(r)} {f(r)} 0 0 1 {f(p1[0])} {f(p1[1])}" fill="none" '
            f'stroke="#f3dcae" stroke-opacity="0.85" stroke-width="{f(w)}" stroke-linecap="round"/>')


def tf(inner, transform):
    return f'<g transform="{transform}">{inner}</g>'


# ---------------------------------------------------------------------------------------------
# The items.

def item1(p):
    """Black wooden ball."""
    out = [ground(100, 170, 58, 10), artlib.circle(100, 104, 60, 'url(#itLacquerBall)', p.o)]
    if p.close:
        out.append(f'<path d="M58 88 Q100 70 142 90 M52 110 Q100 92 148 112 M60 132 Q100 118 140 134" fill="none" '
                   f'stroke="#6a5448" stroke-opacity="0.5" stroke-width="{f(p.t())}"/>')
    out += [sheen(78, 80, 20, 11, op=0.35), rim_arc(100, 104, 52, 190, 260, p.d)]
    return ''.join(out)


def item2(p):
    """Iron ring handle on its staple plate."""
    out = [ground(100, 176, 56, 8),
           artlib.rect(78, 22, 44, 34, 'url(#itIron)', p.o, rx=6),
           artlib.circle(88, 39, 4, '#2a2826', p.d * 0.6), artlib.circle(112, 39, 4, '#2a2826', p.d * 0.6),
           artlib.path('M92 54 Q92 70 100 70 Q108 70 108 54', 'none', p.o * 1.6, extra='stroke="#3a3834"'),
           f'<path fill-rule="evenodd" d="M100 60 a56 56 0 1 0 0.01 0 Z M100 76 a40 40 0 1 1 -0.01 0 Z" fill="url(#itIron)" '
           f'class="o" stroke="#2a1e1a" stroke-width="{f(p.o)}"/>']
    if p.close:
        out.append(f'<path d="M58 104 A46 46 0 0 1 100 66" fill="none" stroke="#a9a69c" stroke-opacity="0.7" stroke-width="{f(p.d * 1.5)}" stroke-linecap="round"/>')
    out.append(rim_arc(100, 116, 52, 185, 250, p.d))
    return ''.join(out)


def item3(p):
    """Lacquered lid knob with its peg."""
    out = [ground(100, 172, 50, 9),
           artlib.rect(88, 112, 24, 52, 'url(#hinokiV)', p.o, rx=3),
           artlib.ellipse(100, 114, 30, 9, '#8e2a22', p.d),
           artlib.path('M48 104 Q48 52 100 50 Q152 52 152 104 Q152 118 100 118 Q48 118 48 104 Z', 'url(#lacquerRed)', p.o),
           artlib.path('M54 100 Q100 112 146 100', 'none', p.d, extra=f'stroke="{C["brass"]}"')]
    if p.close:
        out.append(artlib.rect(90, 140, 20, 4, C['cedar_d'], 0))
        out.append(artlib.grain(90, 120, 20, 40, n=2, seed=3, vertical=True, color=C['cedar_d'], opacity=0.5))
    out += [sheen(82, 70, 18, 8, op=0.4), f'<path d="M54 96 Q56 58 100 55" fill="none" stroke="#f3dcae" stroke-opacity="0.8" '
                                           f'stroke-width="{f(p.d)}" stroke-linecap="round"/>']
    return ''.join(out)


def stone_token(shape, p, seed):
    """A flat garden-stone piece, seen a little from above, with its edge below."""
    rnd = random.Random(seed)
    if shape == 'triangle':
        top = 'M100 34 L168 148 Q170 154 162 154 L38 154 Q30 154 33 148 Z'
        side = 'M33 148 L33 164 Q34 172 42 172 L158 172 Q168 172 168 164 L168 148 Q170 154 162 154 L38 154 Q30 154 33 148 Z'
        rim_d = 'M40 146 L98 44'
    elif shape == 'square':
        top = 'M44 42 Q40 42 40 48 L40 140 Q40 148 48 148 L152 148 Q160 148 160 140 L160 48 Q160 42 154 42 Z'
        side = 'M40 140 L40 158 Q40 168 50 168 L150 168 Q160 168 160 158 L160 140 Q160 148 152 148 L48 148 Q40 148 40 140 Z'
        rim_d = 'M46 138 L46 50 L150 48'
    else:
        top = 'M100 36 C144 36 164 64 164 96 C164 128 140 150 100 150 C60 150 36 128 36 96 C36 64 56 36 100 36 Z'
        side = 'M36 96 C36 128 60 150 100 150 C140 150 164 128 164 96 L164 112 C164 146 140 168 100 168 C60 168 36 146 36 112 Z'
        rim_d = 'M46 104 C44 68 64 46 100 44'
    out = [ground(100, 174, 66, 9),
           artlib.path(side, '#5f5d57', p.o), artlib.path(top, 'url(#itStone)', p.o)]
    if p.close:
        d = ''
        for _ in range(26):
            x, y = rnd.uniform(60, 140), rnd.uniform(70, 140)
            d += f'M{f(x)} {f(y)}h{f(rnd.uniform(2, 5))}'
        out.append(f'<path d="{d}" stroke="#4a4844" stroke-opacity="0.5" stroke-width="{f(p.d)}" stroke-linecap="round"/>')
        out.append(f'<path d="M62 120 q16 -6 30 2" fill="none" stroke="{C["moss"]}" stroke-opacity="0.6" stroke-width="{f(p.d * 1.5)}" stroke-linecap="round"/>')
    out.append(f'<path d="{rim_d}" fill="none" stroke="#f3dcae" stroke-opacity="0.8" stroke-width="{f(p.d)}" stroke-linecap="round"/>')
    return ''.join(out)


def item4(p):
    return stone_token('triangle', p, 4)


def item5(p):
    return stone_token('round', p, 5)


def item6(p):
    return stone_token('square', p, 6)


def item7(p):
    """The wind chime's glass clapper: a glass ball on a vermilion cord, its paper strip below."""
    out = [artlib.line(100, 10, 100, 120, p.d * 1.6, C['verm']),
           artlib.circle(100, 14, 5, C['verm'], p.d * 0.6),
           artlib.circle(100, 70, 34, 'url(#itGlass)', p.o),
           sheen(88, 58, 11, 6, op=0.7)]
    if p.close:
        out.append(f'<path d="M74 78 q13 -8 26 0 q13 8 26 0" fill="none" stroke="{C["verm"]}" stroke-opacity="0.7" stroke-width="{f(p.d)}"/>')
    out += [artlib.rect(80, 118, 40, 70, C['paper'], p.o, rx=2),
            artlib.rect(86, 124, 28, 58, C['hinoki_l'], p.d * 0.6, rx=1),
            f'<path d="M88 140 q6 -5 12 0 q6 5 12 0 M88 156 q6 -5 12 0 q6 5 12 0" fill="none" stroke="{C["indigo"]}" stroke-width="{f(p.d)}"/>',
            rim_arc(100, 70, 28, 190, 260, p.d)]
    return ''.join(out)


def item8(p):
    """Bamboo walking stick, lying across, its crook at the top."""
    L, w = 176, 15
    inner = [artlib.rect(-L / 2, -w / 2, L, w, 'url(#bambooH)', p.o, rx=5)]
    for x in (-60, -14, 32):
        inner.append(artlib.line(x, -w / 2 - 1, x + 2, w / 2 + 1, p.d * 1.4, C['moss_d']))
        if p.close:
            inner.append(f'<path d="M{x + 4} {-w / 2 + 3} q6 3 0 {w - 6}" fill="none" stroke="#c8d28a" stroke-opacity="0.6" stroke-width="{f(p.t())}"/>')
    inner.append(artlib.path(f'M{L / 2 - 4} 0 C{L / 2 + 20} -2 {L / 2 + 26} -30 {L / 2 + 6} -38 C{L / 2 - 8} -44 {L / 2 - 18} -34 {L / 2 - 16} -24',
                             'none', w * 0.85, extra=f'stroke="{C["moss_d"]}"'))
    inner.append(artlib.path(f'M{L / 2 - 4} 0 C{L / 2 + 20} -2 {L / 2 + 26} -30 {L / 2 + 6} -38 C{L / 2 - 8} -44 {L / 2 - 18} -34 {L / 2 - 16} -24',
                             'none', w * 0.55, extra=f'stroke="{C["moss"]}"'))
    inner.append(artlib.rect(-L / 2 - 4, -w / 2 - 1, 10, w + 2, C['cedar_d'], p.d, rx=3))
    inner.append(f'<path d="M{-L / 2 + 10} {-w / 2 + 3} H{L / 2 - 10}" stroke="#f3dcae" stroke-opacity="0.75" stroke-width="{f(p.d)}" stroke-linecap="round"/>')
    return ground(100, 172, 76, 8) + tf(''.join(inner), 'translate(92 108) rotate(-38)')


def item9(p):
    """The pull handle of the attic hatch: an iron bow on a wooden base, a square peg beneath."""
    out = [ground(100, 178, 70, 8),
           artlib.rect(88, 136, 24, 34, C['cedar'], p.o, rx=2),
           artlib.rect(36, 112, 128, 30, 'url(#cedarH)', p.o, rx=6),
           artlib.path('M56 114 L56 78 Q56 50 100 50 Q144 50 144 78 L144 114', 'none', p.o * 3.2, extra='stroke="#2a1e1a"'),
           artlib.path('M56 114 L56 78 Q56 50 100 50 Q144 50 144 78 L144 114', 'none', p.o * 1.9, extra='stroke="#5a5852"'),
           artlib.path('M60 100 L60 80 Q60 56 98 55', 'none', p.d, extra='stroke="#a9a69c"'),
           artlib.circle(50, 127, 5, 'url(#itBrass)', p.d * 0.7), artlib.circle(150, 127, 5, 'url(#itBrass)', p.d * 0.7)]
    if p.close:
        out.append(artlib.grain(40, 116, 120, 22, n=3, seed=9, color=C['ink'], opacity=0.35, lw=p.t()))
    out.append(f'<path d="M42 136 L42 118 L156 118" fill="none" stroke="#f3dcae" stroke-opacity="0.75" stroke-width="{f(p.d)}" stroke-linecap="round"/>')
    return ''.join(out)


def item10(p):
    """An old light bulb: a pear of glass, a filament, a brass screw base."""
    out = [ground(100, 182, 40, 7),
           artlib.path('M100 18 C140 18 160 48 156 80 C153 104 126 116 122 140 L78 140 C74 116 47 104 44 80 C40 48 60 18 100 18 Z',
                       'url(#itBulb)', p.o),
           artlib.path('M88 140 L92 98 L86 84 M112 140 L108 98 L114 84', 'none', p.d, extra='stroke="#6a5a44"'),
           artlib.path('M86 84 l6 -8 l6 8 l6 -8 l6 8 l4 -6', 'none', p.d * 1.2, extra='stroke="#7a4a20"'),
           artlib.rect(78, 138, 44, 34, 'url(#itBrass)', p.o, rx=3)]
    for y in (146, 154, 162):
        out.append(artlib.line(78, y, 122, y - 3, p.d, C['cedar_d']))
    out += [artlib.path('M90 172 L94 184 L106 184 L110 172 Z', C['ink'], p.d),
            sheen(74, 52, 14, 24, rot=20, op=0.55)]
    return ''.join(out)


def flower_mark(cx, cy, r, lw, color):
    """The flower stamp of the wafers: five petal rings around a dot (as on the sweets box)."""
    out = []
    for k in range(5):
        a = math.radians(-90 + k * 72)
        out.append(f'<circle cx="{f(cx + math.cos(a) * r * 0.55)}" cy="{f(cy + math.sin(a) * r * 0.55)}" r="{f(r * 0.42)}" '
                   f'fill="none" stroke="{color}" stroke-width="{f(lw)}"/>')
    out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 0.18)}" fill="{color}"/>')
    return ''.join(out)


MONAKA_MARKS = ('plain', 'flower', 'flower', 'flower', 'plain', 'flower')


def item11(p):
    """The monaka: a long toasted wafer stamped with six marks in a row (plain, flower x3, plain, flower)."""
    out = [ground(100, 150, 88, 12),
           artlib.path('M16 96 C16 62 40 52 100 52 C160 52 184 62 184 96 C184 130 160 142 100 142 C40 142 16 130 16 96 Z',
                       '#8a5a36', p.o),
           artlib.path('M16 92 C16 58 40 48 100 48 C160 48 184 58 184 92 C184 124 160 134 100 134 C40 134 16 124 16 92 Z',
                       '#d9ae72', p.o)]
    # the wafer's pressed lattice, faint, around the stamp band
    lat = ''
    for x in range(30, 176, 12):
        lat += f'M{x} 58 L{x + 8} 126'
    out.append(f'<path d="{lat}" clip-path="url(#monakaClip)" fill="none" stroke="#a9783f" stroke-opacity="0.35" stroke-width="{f(p.t())}"/>')
    out.append(artlib.rect(26, 70, 148, 42, '#e6c48c', p.d * 0.8, rx=18))
    r = 10 if p.close else 10.5
    for i, kind in enumerate(MONAKA_MARKS):
        cx = 40 + i * 24
        cy = 90 if p.close else 91
        if kind == 'plain':
            out.append(artlib.circle(cx, cy, r * 0.8, 'none', p.d * 1.3, extra=f'stroke="{C["cedar_d"]}"'))
        else:
            out.append(flower_mark(cx, cy, r * 1.15, p.d * 1.1, C['cedar_d']))
        if p.close:
            out.append(P.dots(cx, 122, i + 1, r=1.15, gap=3.1, color=C['cedar_d']))
    out.append(f'<path d="M24 88 C24 64 46 56 100 56" fill="none" stroke="#f3dcae" stroke-opacity="0.85" stroke-width="{f(p.d)}" stroke-linecap="round"/>')
    return ''.join(out)


def orb(p, fill, pattern):
    out = [ground(100, 172, 56, 9), artlib.circle(100, 102, 60, fill, p.o)]
    clipped = f'<g clip-path="url(#orbClip)">{pattern}</g>'
    out.append(clipped)
    out += [sheen(76, 74, 18, 10, op=0.45), rim_arc(100, 102, 53, 190, 255, p.d)]
    return ''.join(out)


def item12(p):
    """Orb with a wave pattern: white wave crests on deep indigo."""
    d = ''
    r = 14
    for row, y in enumerate(range(62, 170, 20)):
        off = (row % 2) * r
        for x in range(30 - off, 176, 2 * r):
            d += f'M{x - r} {y} A{r} {r} 0 0 1 {x + r} {y}'
            d += f'M{x - r * 0.55} {y} A{r * 0.55} {r * 0.55} 0 0 1 {x + r * 0.55} {y}'
    pat = f'<path d="{d}" fill="none" stroke="#eef0f4" stroke-opacity="0.9" stroke-width="{f(p.d * 1.2)}"/>'
    return orb(p, 'url(#itOrbWave)', pat)


def flame_shape(cx, cy, h):
    w = h * 0.45
    return (f'M{f(cx)} {f(cy - h)} C{f(cx + w * 0.3)} {f(cy - h * 0.6)} {f(cx + w)} {f(cy - h * 0.45)} {f(cx + w * 0.8)} {f(cy - h * 0.1)} '
            f'C{f(cx + w * 0.7)} {f(cy + h * 0.05)} {f(cx + w * 0.3)} {f(cy + h * 0.05)} {f(cx)} {f(cy)} '
            f'C{f(cx - w * 0.3)} {f(cy + h * 0.05)} {f(cx - w * 0.7)} {f(cy + h * 0.05)} {f(cx - w * 0.8)} {f(cy - h * 0.1)} '
            f'C{f(cx - w)} {f(cy - h * 0.45)} {f(cx - w * 0.3)} {f(cy - h * 0.6)} {f(cx)} {f(cy - h)} Z')


def item13(p):
    """Orb with a flame pattern: three amber flames on vermilion."""
    pat = ''
    for cx, cy, h in ((100, 128, 62), (62, 146, 40), (138, 146, 40)):
        pat += f'<path d="{flame_shape(cx, cy, h)}" fill="{C["amber"]}" stroke="#2a1e1a" stroke-width="{f(p.d)}" stroke-linejoin="round"/>'
        pat += f'<path d="{flame_shape(cx, cy - h * 0.05, h * 0.5)}" fill="#fff1c4"/>'
    return orb(p, 'url(#itOrbFlame)', pat)


def star_path(cx, cy, r, k=0.45):
    pts = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        rr = r if i % 2 == 0 else r * k
        pts.append(f'{f(cx + math.cos(a) * rr)},{f(cy + math.sin(a) * rr)}')
    return 'M' + ' L'.join(pts) + ' Z'


def item14(p):
    """Orb with a star: a pale gold five-pointed star on moss green."""
    pat = (f'<path d="{star_path(100, 106, 42)}" fill="#f2d88e" stroke="#2a1e1a" stroke-width="{f(p.d * 1.2)}" stroke-linejoin="round"/>'
           f'<path d="{star_path(100, 106, 16)}" fill="#fff6d8"/>')
    return orb(p, 'url(#itOrbStar)', pat)


def item15(p):
    """The folded letter, tied with a thin vermilion cord."""
    out = [ground(100, 170, 72, 10),
           tf(''.join([
               artlib.rect(-62, -50, 124, 100, C['paper_d'], p.o, rx=2),
               artlib.path('M-62 -50 L0 8 L62 -50', 'none', p.d, extra=f'stroke="{C["cedar"]}"'),
               artlib.path('M-62 50 L-14 4 M62 50 L14 4', 'none', p.d * 0.8, extra=f'stroke="{C["cedar"]}" stroke-opacity="0.6"'),
               artlib.poly([(-62, -50), (62, -50), (0, 10)], C['paper'], p.o),
               artlib.line(-70, -4, 70, 14, p.d * 1.6, C['verm']),
               artlib.circle(0, 6, 9, C['verm'], p.d),
               f'<path d="{P.blossom_shape(0, 6, 6.5)}" fill="#f4e7c8"/>',
               f'<path d="M-56 -46 L56 -46" stroke="#f3dcae" stroke-opacity="0.8" stroke-width="{f(p.d)}" stroke-linecap="round"/>',
           ]), 'translate(100 102) rotate(-8)')]
    if p.close:
        out.append(f'<path d="M150 60 q8 -4 12 4" fill="none" stroke="{C["ink"]}" stroke-opacity="0.4" stroke-width="{f(p.d)}" stroke-linecap="round"/>')
    return ''.join(out)


def item15_open(p, lt):
    """The letter unfolded: its few lines, and a small drawing of a glass over a stone and a scroll."""
    out = [ground(100, 188, 90, 8),
           tf(''.join([
               artlib.rect(-88, -88, 176, 176, C['paper'], p.o, rx=2),
               artlib.line(-88, -30, 88, -30, p.t(), C['cedar'], extra='stroke-opacity="0.4"'),
               artlib.line(-88, 30, 88, 30, p.t(), C['cedar'], extra='stroke-opacity="0.4"'),
               K.paper_fibres(-84, -84, 168, 168, seed=15, n=40, length=(2.5, 6), width=0.6),
           ]), 'translate(100 100) rotate(-2)')]
    words = tr('letter/text')
    size = 13.4
    lines = K.wrap(words, size, 158, 'serif')
    y = 34
    text = ''
    for ln in lines:
        text += lt.text(26, y, ln, size, 'serif', C['ink'])
        y += size * 1.34
    out.append(tf(text, 'rotate(-2 100 100)'))
    # a tiny sketch: a lens over the stone and the scroll
    sk = (f'<g transform="rotate(-2 100 100)" fill="none" stroke="{C["ink"]}" stroke-width="{f(p.d * 0.9)}" stroke-linecap="round" stroke-linejoin="round">'
          f'<path d="M30 180 Q30 168 48 166 Q68 168 68 180 Z" fill="{C["stone_l"]}"/>'
          f'<rect x="128" y="152" width="16" height="30" fill="{C["paper_d"]}"/><path d="M124 152 h24 M124 182 h24"/>'
          f'<circle cx="98" cy="168" r="10" fill="#cfe0e6" fill-opacity="0.5"/><path d="M105 175 l8 8"/>'
          f'<path d="M62 170 Q76 160 86 164 M110 162 Q118 156 126 158" stroke-dasharray="2 4"/></g>')
    out.append(sk)
    out.append(K.seal(172, 170, 9, 'blossom'))
    return ''.join(out)


def dipper(p, full=False):
    """The wooden dipper: a round hinoki cup bound with a hoop, its long handle."""
    out = [ground(94, 172, 70, 10)]
    handle = tf(artlib.rect(0, -5, 112, 10, 'url(#hinokiH)', p.o, rx=4), 'translate(86 114) rotate(-40)')
    out.append(handle)
    out += [artlib.path('M24 102 L30 160 Q60 174 90 160 L96 102 Z', 'url(#hinokiV)', p.o),
            artlib.path('M27 128 Q60 138 93 128', 'none', p.d * 1.6, extra=f'stroke="{C["cedar_d"]}"'),
            artlib.path('M29 148 Q60 158 91 148', 'none', p.d * 1.6, extra=f'stroke="{C["cedar_d"]}"'),
            artlib.ellipse(60, 102, 36, 11, C['cedar'] if not full else '#6d98ad', p.o)]
    if full:
        out.append(artlib.ellipse(60, 103, 30, 8, 'url(#itWater)', 0))
        out.append(f'<path d="M44 102 q8 -3 16 0 M62 105 q6 -2 12 0" fill="none" stroke="#ffffff" stroke-opacity="0.8" stroke-width="{f(p.d)}" stroke-linecap="round"/>')
        for k, x in enumerate((44, 62, 80)):
            out.append(f'<path d="M{x} 86 c-8 -10 8 -16 0 -26 c-8 -10 8 -16 0 -26" fill="none" stroke="#ffffff" '
                       f'stroke-opacity="{0.55 - k * 0.1}" stroke-width="{f(p.d * 2.2)}" stroke-linecap="round"/>')
    else:
        out.append(artlib.ellipse(60, 104, 30, 7, C['cedar_d'], 0))
    if p.close:
        out.append(artlib.grain(34, 110, 52, 46, n=4, seed=16, vertical=True, color=C['cedar_d'], opacity=0.35, lw=p.t()))
    out.append(f'<path d="M30 110 L34 154" stroke="#f3dcae" stroke-opacity="0.8" stroke-width="{f(p.d)}" stroke-linecap="round"/>')
    return ''.join(out)


def item16(p):
    return dipper(p, full=False)


def item16_full(p):
    return dipper(p, full=True)


def key_shape(p, bow, length=112, bit='small', fill='url(#itBrass)'):
    """A key lying across: bow on the left at (0, 0), shaft to the right, bit hanging down."""
    out = [artlib.rect(18, -6, length, 12, fill, p.o, rx=4)]
    if bit == 'small':
        out.append(artlib.path(f'M{length - 10} 4 V26 H{length + 12} V16 H{length + 4} V4 Z', fill, p.o))
    else:
        out.append(artlib.path(f'M{length - 24} 4 V34 H{length - 12} V24 H{length - 4} V34 H{length + 12} V4 Z', fill, p.o))
    out.append(bow)
    out.append(f'<path d="M22 -3 H{length + 8}" stroke="#fff3c8" stroke-opacity="0.7" stroke-width="{f(p.d)}" stroke-linecap="round"/>')
    return ''.join(out)


def item17(p):
    """Small brass key."""
    bow = (f'<path fill-rule="evenodd" d="M0 -24 a24 24 0 1 0 0.01 0 Z M0 -9 a9 9 0 1 1 -0.01 0 Z" fill="url(#itBrass)" '
           f'stroke="#2a1e1a" stroke-width="{f(p.o)}" stroke-linejoin="round"/>')
    return ground(100, 160, 60, 8) + tf(key_shape(p, bow, 86), 'translate(60 104) rotate(-14)')


def item23(p):
    """The house key: a great brass key whose bow is a cherry blossom, a vermilion cord tied to it."""
    bl = P.blossom_shape(0, 0, 40)
    bow = (f'<path d="{bl}" fill="url(#itBrass)" stroke="#2a1e1a" stroke-width="{f(p.o)}" stroke-linejoin="round"/>'
           f'<circle cx="0" cy="0" r="9" fill="#2a1e1a"/>'
           f'<path d="{P.blossom_shape(0, 0, 26)}" fill="none" stroke="#7e5620" stroke-width="{f(p.d)}"/>')
    cord = (f'<path d="M-30 -26 q-22 -16 -10 -30 q10 8 6 22 M-30 -26 q-4 -26 14 -24 q-2 12 -14 24 M-30 -26 q-14 26 -6 44 '
            f'M-30 -26 q4 24 16 36" fill="none" stroke="{C["verm"]}" stroke-width="{f(p.d * 2)}" stroke-linecap="round" stroke-linejoin="round"/>')
    return ground(100, 170, 74, 9) + tf(cord + key_shape(p, bow, 118, bit='big'), 'translate(64 98) rotate(-10) scale(0.86)')


def item24(p):
    """The bath key: a brass key whose round bow carries a wave emblem."""
    bow = (artlib.circle(0, 0, 34, 'url(#itBrass)', p.o) + artlib.circle(0, 0, 25, '#d9a955', p.d) +
           f'<path d="M-18 -6 q6 -8 12 0 q6 8 12 0 q6 -8 12 0 M-18 6 q6 -8 12 0 q6 8 12 0 q6 -8 12 0" fill="none" '
           f'stroke="{C["ink"]}" stroke-width="{f(p.d * 1.4)}" stroke-linecap="round"/>')
    return ground(100, 166, 70, 9) + tf(key_shape(p, bow, 104), 'translate(62 104) rotate(-14) scale(0.92)')


def item18(p):
    """The magnifying lens: glass in a dark cedar ring, a turned handle."""
    out = [ground(104, 176, 70, 9),
           tf(artlib.rect(-8, 0, 16, 70, 'url(#cedarH)', p.o, rx=6) + artlib.rect(-10, -6, 20, 14, 'url(#itBrass)', p.d, rx=3),
              'translate(124 128) rotate(-40)'),
           artlib.circle(86, 86, 56, C['cedar_d'], p.o),
           artlib.circle(86, 86, 44, 'url(#itLensGlass)', p.d),
           sheen(70, 68, 16, 8, op=0.75)]
    if p.close:
        out.append(f'<path d="M58 98 A32 32 0 0 0 90 118" fill="none" stroke="#ffffff" stroke-opacity="0.5" stroke-width="{f(p.d * 1.2)}" stroke-linecap="round"/>')
    out.append(rim_arc(86, 86, 52, 190, 260, p.d))
    return ''.join(out)


def item19(p):
    """The blossom seal: a square seal of cedar standing beside the blossom it prints."""
    out = [ground(100, 176, 74, 9)]
    # its print on the paper, vermilion
    out.append(artlib.rect(104, 104, 64, 64, C['paper'], p.d, rx=2))
    out.append(artlib.rect(110, 110, 52, 52, C['verm'], 0, rx=4))
    out.append(f'<path d="{P.blossom_shape(136, 136, 21)}" fill="{C["paper"]}"/>')
    out.append(artlib.circle(136, 136, 4, C['verm'], 0))
    # the seal: handle and block, the carved face shown at its foot
    out += [artlib.path('M44 40 Q44 24 66 24 Q88 24 88 40 L92 64 L40 64 Z', 'url(#cedarH)', p.o),
            artlib.rect(34, 62, 64, 84, 'url(#woodV)', p.o, rx=4),
            artlib.line(34, 76, 98, 76, p.d, C['ink']),
            artlib.rect(34, 138, 64, 14, C['verm'], p.o, rx=2),
            f'<path d="M40 140 V74 M40 66 H92" stroke="#f3dcae" stroke-opacity="0.75" stroke-width="{f(p.d)}" stroke-linecap="round" fill="none"/>']
    out.append(f'<path d="{P.blossom_shape(66, 106, 20)}" fill="none" stroke="#e6c996" stroke-opacity="0.7" stroke-width="{f(p.d)}"/>')
    return ''.join(out)


def item20(p):
    """The crowbar: an iron bar with a claw at one end and a flat chisel at the other."""
    d = 'M-80 0 L64 0 C84 0 92 -14 88 -30 C86 -38 78 -42 72 -38'
    inner = [artlib.path(d, 'none', 20 + p.o * 2, extra='stroke="#2a1e1a"'),
             artlib.path(d, 'none', 20, extra='stroke="#55534d"'),
             artlib.path('M-80 -6 L62 -6 C76 -6 82 -14 82 -24', 'none', p.d * 1.5, extra='stroke="#a9a69c"'),
             artlib.path('M-82 -10 L-100 0 L-82 10 Z', '#4a4844', p.o)]
    return ground(100, 170, 80, 8) + tf(''.join(inner), 'translate(96 112) rotate(-28)')


def item21(p):
    """The plank pried off the box's back: a board with two bent nails."""
    inner = [artlib.rect(-84, -22, 168, 44, 'url(#hinokiH)', p.o, rx=3),
             artlib.grain(-80, -18, 160, 36, n=4, seed=21, color=C['cedar_d'], opacity=0.5, lw=p.t() * 1.4),
             artlib.path('M-70 -10 l-4 -18 l10 -6 M66 8 l6 -16 l10 0', 'none', p.d * 1.6, extra='stroke="#4a4844"'),
             artlib.circle(-70, -10, 3, '#2a2826', 0), artlib.circle(66, 8, 3, '#2a2826', 0),
             f'<path d="M-80 18 V-18 H80" fill="none" stroke="#f3dcae" stroke-opacity="0.75" stroke-width="{f(p.d)}" stroke-linecap="round"/>']
    if p.close:
        inner.append(artlib.path('M20 -22 l-6 10 l8 6', 'none', p.d, extra=f'stroke="{C["cedar_d"]}"'))
    return ground(100, 160, 84, 10) + tf(''.join(inner), 'translate(100 100) rotate(-16)')


def item22(p):
    """The granite stone ball."""
    rnd = random.Random(22)
    out = [ground(100, 170, 58, 10), artlib.circle(100, 104, 60, 'url(#itGranite)', p.o)]
    dd, ll = '', ''
    n = 70 if p.close else 26
    for _ in range(n):
        a, r = rnd.uniform(0, 2 * math.pi), 52 * math.sqrt(rnd.random())
        x, y = 100 + math.cos(a) * r, 104 + math.sin(a) * r
        if rnd.random() < 0.6:
            dd += f'M{f(x)} {f(y)}h0.1'
        else:
            ll += f'M{f(x)} {f(y)}h0.1'
    out.append(f'<path d="{dd}" stroke="#3a3834" stroke-opacity="0.7" stroke-width="{f(p.d * 2.2)}" stroke-linecap="round"/>')
    out.append(f'<path d="{ll}" stroke="#f4f0e6" stroke-opacity="0.7" stroke-width="{f(p.d * 1.8)}" stroke-linecap="round"/>')
    out += [sheen(80, 80, 18, 10, op=0.35), rim_arc(100, 104, 52, 190, 255, p.d)]
    return ''.join(out)


def item_blank(p):
    """A plain wooden tag with nothing on it (the unused entries)."""
    return (ground(100, 168, 50, 8) +
            artlib.path('M60 70 L100 40 L140 70 L140 156 L60 156 Z', 'url(#hinokiH)', p.o) +
            artlib.circle(100, 64, 6, C['cedar_d'], p.d))


ITEMS = {
    1: ('black wooden ball', item1), 2: ('iron ring handle', item2), 3: ('lacquered lid knob', item3),
    4: ('triangular stone', item4), 5: ('round stone', item5), 6: ('square stone', item6),
    7: ('glass clapper of the wind chime', item7), 8: ('bamboo walking stick', item8),
    9: ('pull handle of the attic hatch', item9), 10: ('light bulb', item10), 11: ('monaka', item11),
    12: ('orb with a wave pattern', item12), 13: ('orb with a flame pattern', item13), 14: ('orb with a star', item14),
    15: ('folded letter', item15), 16: ('wooden dipper', item16), 17: ('small brass key', item17),
    18: ('magnifying lens', item18), 19: ('blossom seal', item19), 20: ('crowbar', item20), 21: ('plank', item21),
    22: ('granite stone ball', item22), 23: ('house key with a blossom bow', item23),
    24: ('bath key with a wave emblem', item24),
}

CLIPS = ('<clipPath id="orbClip"><circle cx="100" cy="102" r="58"/></clipPath>'
         '<clipPath id="monakaClip"><path d="M18 92 C18 60 42 50 100 50 C158 50 182 60 182 92 C182 122 158 132 100 132 '
         'C42 132 18 122 18 92 Z"/></clipPath>')
