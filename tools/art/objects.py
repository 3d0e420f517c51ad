#!/usr/bin/env python3
"""Draws the objects laid over the house's views: what an item leaves where it was used (the ball
in the panel, the knob on the lid, the bulb burning, the ring in the slab...), the clues that
appear with a flag (the monaka on the dish, the tally behind the plank), the crowbar at work, the
things the use controls cover, and the few flag objects the game never shows.

    tools/art/objects.py            # every object picture
    tools/art/objects.py --check    # only check that the scene lays each one where it is drawn
    tools/art/objects.py --png DIR  # also render every picture written to DIR (needs rsvg-convert)

An object is drawn in the coordinates of the view it lies on (700 x 600, y down): its SVG's
viewBox is the object's rectangle in that view, so a drawing made at the view's scale keeps the
house's 4 px / 2 px lines and lands exactly on what the view shows. The scene's rectangles are
checked against these boxes on every run. The use controls show the very thing the view draws
under them (a socket, a hollow, a keyhole): the view's own picture seen through that thing's
outline, so run this again after a view changes. Pictures go to assets/pictures/objects/.
"""

import html
import math
import os
import re
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import quoteattr

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import artlib
from artlib import C, LW_OBJ, LW_DET, f, rect, poly, path, line, circle, ellipse, g, rim, shade, shade_rect, grain
import parts as P
import items as I
import ui_kit as K
import views_hall

ROOT = artlib.ROOT
PICS = artlib.PICS
VIEWS = os.path.join(PICS, 'views')
INVENTORY = os.path.join(ROOT, 'assets', 'scenes', 'GameScene', 'inventory')

SVG_NS = 'http://www.w3.org/2000/svg'
XLINK_NS = 'http://www.w3.org/1999/xlink'
ET.register_namespace('', SVG_NS)
ET.register_namespace('xlink', XLINK_NS)

RIM = '#f3dcae'
IRON = '#5a5852'
IRON_L = '#a9a69c'
GROOVE = '#3a2414'      # a cut in pale wood
GROOVE_L = '#f0d7a6'    # the lit lower lip of the cut

# Extra gradients of this module (a picture carries only those it uses).
DEFS = {
    'bulbLit': '''<radialGradient id="bulbLit" cx="0.5" cy="0.45" r="0.6">
      <stop offset="0" stop-color="#ffffff"/><stop offset="0.45" stop-color="#fff3c8"/>
      <stop offset="1" stop-color="#f6c66a"/></radialGradient>''',
    'roomLight': '''<radialGradient id="roomLight" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#ffd98a" stop-opacity="0.5"/>
      <stop offset="0.45" stop-color="#f0a53a" stop-opacity="0.2"/>
      <stop offset="1" stop-color="#f0a53a" stop-opacity="0"/></radialGradient>''',
    'lightCone': '''<linearGradient id="lightCone" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#ffe7a8" stop-opacity="0.35"/>
      <stop offset="1" stop-color="#ffe7a8" stop-opacity="0"/></linearGradient>''',
    'barIron': '''<linearGradient id="barIron" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#7a7770"/><stop offset="0.5" stop-color="#55534d"/>
      <stop offset="1" stop-color="#2e2c29"/></linearGradient>''',
    'stain': '''<radialGradient id="stain" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#3a2a20" stop-opacity="0.55"/>
      <stop offset="0.75" stop-color="#3a2a20" stop-opacity="0.35"/>
      <stop offset="1" stop-color="#3a2a20" stop-opacity="0"/></radialGradient>''',
}

PICTURES = {}   # file name -> (title, view or None, box (x, y, w, h) or size (w, h), function)


def picture(name, title, view, box):
    """Register a picture lying on `view` over `box` (picture coordinates), or, with no view, a
    picture of its own of size `box` (w, h)."""
    def deco(fn):
        PICTURES[name] = (title, view, box, fn)
        return fn
    return deco


def document(name, title, body, view, box, extra=''):
    """A self-contained SVG whose viewBox is the object's rectangle in its view."""
    if view:
        x, y, w, h = box
    else:
        x, y, (w, h) = 0, 0, box
    used = set(re.findall(r'url\(#([A-Za-z][\w-]*)\)', body + extra))
    known = {**artlib.DEFS, **I.ITEM_DEFS, **K.EXTRA_DEFS, **DEFS}
    defs = [known[k] for k in known if k in used and f'id="{k}"' not in extra]
    if view and (x < 0 or y < 0 or x + w > artlib.W or y + h > artlib.H):
        # Only the view's own frame may be painted: beyond it lie the neighbouring views.
        defs.append(f'<clipPath id="inView"><rect width="{artlib.W}" height="{artlib.H}"/></clipPath>')
        body = f'<g clip-path="url(#inView)">\n{body}\n</g>'
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
     width="{f(float(w))}" height="{f(float(h))}" viewBox="{f(float(x))} {f(float(y))} {f(float(w))} {f(float(h))}" id="object-{name}">
  <title>{html.escape(title)}</title>
  {artlib.STYLE}
  <defs>
    {chr(10).join('    ' + d for d in defs).strip()}
    {extra}
  </defs>
{body}
</svg>
'''


# ---------------------------------------------------------------------------------------------
# What a use control covers: the thing as its view draws it, copied out of the view's SVG.

def _strip_ns(text):
    return text.replace(f' xmlns="{SVG_NS}"', '').replace(f' xmlns:xlink="{XLINK_NS}"', '')


def from_view(view, gid, skip=()):
    """The view's picture seen only through the silhouette of its element `gid`: exactly what the
    view shows there (with whatever the view lays over it, its light and its corners), and nothing
    around it. `skip` names top-level groups that lie wholly outside the silhouette (they would only
    weigh the file down)."""
    root = ET.parse(os.path.join(VIEWS, f'{view}.svg')).getroot()
    parents = {c: p for p in root.iter() for c in p}
    found = [e for e in root.iter() if e.get('id') == gid]
    if len(found) != 1:
        sys.exit(f'{view}.svg: expected one element with id "{gid}", found {len(found)}')
    # The silhouette: the element as placed by the groups around it, turned white for the mask.
    shape = f'<use xlink:href="#{gid}"/>'
    anc = parents.get(found[0])
    while anc is not None and anc is not root:
        a = ' '.join(f'{k}={quoteattr(v)}' for k, v in anc.attrib.items() if k != 'id')
        shape = f'<g {a}>{shape}</g>' if a else shape
        anc = parents.get(anc)
    defs, body = [], []
    for el in root:
        tag = el.tag.split('}')[-1]
        if tag == 'defs':
            defs += [_strip_ns(ET.tostring(d, encoding='unicode')).strip() for d in el]
        elif tag not in ('title', 'style', 'desc') and el.get('id') not in skip:
            body.append(_strip_ns(ET.tostring(el, encoding='unicode')).strip())
    defs.append('<filter id="silhouette" x="0" y="0" width="1" height="1" filterUnits="userSpaceOnUse">'
                '<feColorMatrix type="matrix" values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 1 0"/></filter>')
    defs.append(f'<mask id="thing" maskUnits="userSpaceOnUse" x="0" y="0" width="{artlib.W}" height="{artlib.H}">'
                f'<g filter="url(#silhouette)">{shape}</g></mask>')
    return '<g mask="url(#thing)">\n' + '\n'.join(body) + '\n</g>', '\n    '.join(defs)


USE_CONTROLS = [
    # (file, title, view, element id, the control's box[, groups to leave out])
    ('kakure-hollow', 'The round hollow in the wainscot panel', 'KAKURE', 'hollow', (245, 255, 110, 110)),
    ('niwayuka-hollow', 'The round hollow in the stepping floor', 'NIWAYUKA', 'hollow', (280, 230, 140, 140)),
    ('jubako-knob-hole', 'The hole in the lid of the tiered box, where its knob is missing', 'JUBAKO', 'knob-hole',
     (295, 245, 110, 110)),
    ('denki-socket', 'The lamp fitting over the sandal corner, its socket empty', 'DENKI', 'lamp-fitting',
     (261, 0.5, 178, 119)),
    ('hasigo-socket', 'The attic hatch, its handle socket empty', 'HASIGO', 'hatch', (152, 22, 396, 100)),
    ('hurin-chime', 'The wind chime, its big bell without its clapper', 'HURIN', 'wind-chime', (212, 172, 306, 294)),
    ('kagiana-keyhole', 'The keyhole of the bath door', 'KAGIANA', 'keyhole-plate', (278, 178, 144, 240)),
    ('sandan-keyhole', 'The keyhole of the shelf\'s drawer', 'SANDAN2', 'keyhole-plate', (290, 220, 120, 160)),
    ('kugi-plank', 'The plank nailed over the back wall of the dango box', 'KUGI', 'nailed-plank',
     (198, 238, 304, 124)),
    ('monaka-dish', 'The empty offering dish', 'MONAKA', 'dish', (158, 390.5, 384, 131)),
    ('yuka-socket', 'The empty ring socket of the floor slab', 'YUKA', 'socket', (274, 246, 152, 108)),
    ('benti-frozen-box', 'The lock box frozen in a block of ice', 'BENTI', 'frozen-box', (70, 206, 250, 214)),
    ('benti-mud', 'The hot mud between the bench and the stepping floor', 'BENTI', 'mud', (260, 110, 420, 180)),
    ('onsen-water', 'The water of the pool', 'ONSEN', 'pool', (110, 330, 470, 220), ('sky', 'cherry-tree')),
]


def _use_control(view, gid, skip):
    def fn():
        return from_view(view, gid, skip)
    return fn


for _file, _title, _view, _gid, _box, *_skip in USE_CONTROLS:
    PICTURES[_file] = (_title, _view, _box, _use_control(_view, _gid, tuple(_skip[0]) if _skip else ()))


# ---------------------------------------------------------------------------------------------
# Shared small drawings, in the look of the items (items.py) they show in place.

def lacquer_ball(cx, cy, r, lw=LW_OBJ, detail=True):
    """Item 1, the black wooden ball, at radius r."""
    k = r / 60
    inner = [artlib.circle(100, 104, 60, 'url(#itLacquerBall)', lw / k)]
    if detail:
        inner.append(f'<path d="M58 88 Q100 70 142 90 M52 110 Q100 92 148 112 M60 132 Q100 118 140 134" fill="none" '
                     f'stroke="#6a5448" stroke-opacity="0.5" stroke-width="{f(1.2 / k)}"/>')
    inner += [I.sheen(78, 80, 20, 11, op=0.35), I.rim_arc(100, 104, 52, 190, 260, min(LW_DET, lw) / k)]
    return f'<g transform="translate({f(cx)} {f(cy)}) scale({f(k)}) translate(-100 -104)">{"".join(inner)}</g>'


def glass_ball(cx, cy, r, lw=LW_OBJ, wave=True):
    """Item 7, the glass clapper, at radius r."""
    out = [circle(cx, cy, r, 'url(#itGlass)', lw)]
    if wave:
        out.append(path(f'M{f(cx - r * 0.7)} {f(cy + r * 0.22)} q{f(r * 0.35)} {f(-r * 0.22)} {f(r * 0.7)} 0 '
                        f'q{f(r * 0.35)} {f(r * 0.22)} {f(r * 0.7)} 0', lw=max(1.0, lw / 2),
                        extra=f'stroke="{C["verm"]}" stroke-opacity="0.7"'))
    out.append(I.sheen(cx - r * 0.35, cy - r * 0.35, r * 0.33, r * 0.18, op=0.7))
    if r > 10:
        out.append(I.rim_arc(cx, cy, r * 0.82, 190, 260, LW_DET))
    return ''.join(out)


def iron_ring(cx, cy, rx, ry, t, lw=LW_OBJ):
    """Item 2's ring lying flat, seen at an angle: an ellipse of rx, ry with a band t wide."""
    ix, iy = rx - t, ry - t * ry / rx
    d = (f'M{f(cx - rx)} {f(cy)} a{f(rx)} {f(ry)} 0 1 0 {f(2 * rx)} 0 a{f(rx)} {f(ry)} 0 1 0 {f(-2 * rx)} 0 Z '
         f'M{f(cx - ix)} {f(cy)} a{f(ix)} {f(iy)} 0 1 1 {f(2 * ix)} 0 a{f(ix)} {f(iy)} 0 1 1 {f(-2 * ix)} 0 Z')
    hl_rx, hl_ry = rx - t * 0.45, ry - t * 0.45 * ry / rx
    a0, a1 = math.radians(195), math.radians(255)
    p0 = (cx + hl_rx * math.cos(a0), cy + hl_ry * math.sin(a0))
    p1 = (cx + hl_rx * math.cos(a1), cy + hl_ry * math.sin(a1))
    return (f'<path fill-rule="evenodd" d="{d}" fill="url(#itIron)" class="o" stroke="{C["ink"]}" stroke-width="{f(lw)}"/>'
            f'<path d="M{f(p0[0])} {f(p0[1])} A{f(hl_rx)} {f(hl_ry)} 0 0 1 {f(p1[0])} {f(p1[1])}" fill="none" '
            f'stroke="{IRON_L}" stroke-opacity="0.8" stroke-width="{f(max(1.0, lw * 0.6))}" stroke-linecap="round"/>')


def iron_bow(d, w_out, w_in, highlight=None):
    """An iron bar bent along the path d (item 9's bow): ink, iron, a lit edge."""
    out = [path(d, lw=w_out, extra=f'stroke="{C["ink"]}"'), path(d, lw=w_in, extra=f'stroke="{IRON}"')]
    if highlight:
        out.append(path(highlight, lw=max(1.0, w_in * 0.3), extra=f'stroke="{IRON_L}"'))
    return ''.join(out)


BULB_GLASS = 'M100 18 C140 18 160 48 156 80 C153 104 126 116 122 140 L78 140 C74 116 47 104 44 80 C40 48 60 18 100 18 Z'


def lit_bulb(x, y, k):
    """Item 10 screwed into a socket whose mouth is at (x, y), burning; k is the item's scale."""
    o, d = LW_OBJ / k, LW_DET / k
    inner = [artlib.ellipse(100, 70, 74, 74, 'url(#glow)', 0),
             artlib.path(BULB_GLASS, 'url(#bulbLit)', o),
             artlib.path('M88 140 L92 98 L86 84 M112 140 L108 98 L114 84', 'none', d, extra='stroke="#8a6a40"'),
             artlib.path('M86 84 l6 -8 l6 8 l6 -8 l6 8 l4 -6', 'none', d * 3.2, extra=f'stroke="{C["amber"]}" stroke-opacity="0.6"'),
             artlib.path('M86 84 l6 -8 l6 8 l6 -8 l6 8 l4 -6', 'none', d * 1.3, extra='stroke="#ffffff"'),
             artlib.rect(78, 138, 44, 34, 'url(#itBrass)', o, rx=3)]
    for yy in (146, 154, 162):
        inner.append(artlib.line(78, yy, 122, yy - 3, d, C['cedar_d']))
    # Rays: the burning bulb differs from the dark one by shape, not by its colour alone.
    for a in (0, 45, 135, 180, 225, 270, 315):     # none towards the socket
        r0, r1 = 78, 98
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        inner.append(artlib.line(100 + ca * r0, 74 + sa * r0, 100 + ca * r1, 74 + sa * r1, d * 3, C['ink']))
        inner.append(artlib.line(100 + ca * r0, 74 + sa * r0, 100 + ca * r1, 74 + sa * r1, d * 1.6, C['amber_l']))
    return f'<g transform="translate({f(x)} {f(y)}) rotate(180) scale({f(k)}) translate(-100 -172)">{"".join(inner)}</g>'


def lamp_shade_lit(x, y, s):
    """The glass shade of parts.wall_lamp (placed at x, y, s) glowing from within."""
    return P.place(None, x, y, s, path('M-54 -8 Q-50 -44 0 -48 Q50 -44 54 -8 Z', '#fff3cf', 0, extra='fill-opacity="0.6"'),
                   path('M-48 -10 Q-40 -34 0 -38 Q40 -34 48 -10 Z', '#ffffff', 0, extra='fill-opacity="0.45"'))


def tally(cx, top, n, h, gap, lw=6):
    """One tally group of n strokes cut into pale wood: a dark groove with its lit lower lip."""
    out = []
    x0 = cx - gap * (n - 1) / 2
    for k in range(n):
        x = x0 + k * gap
        out.append(line(x, top, x, top + h, lw, GROOVE))
        out.append(line(x + lw * 0.3, top + lw * 0.6, x + lw * 0.3, top + h, max(1.0, lw * 0.28), GROOVE_L))
    return ''.join(out)


TALLY = (1, 2, 3, 2, 3, 1)


# ---------------------------------------------------------------------------------------------
# The front room.

# The wainscot panel of "KAKURE" and its hollow (views_house.kakure).
PANEL = (120, 140, 360, 340)
HOLLOW = (300, 310, 44)


def seam(x, y, w, h, gap=4, lw=3, rx=4):
    """The dark gap that shows round a panel once it is loose, and its shadow on the right and below."""
    return (shade(f'M{f(x + w)} {f(y + gap)} h{f(gap + 3)} v{f(h + 3)} h{f(-w - 3)} v{f(-gap - 3)} h{f(w - gap)} Z',
                  C['ink'], 0.35) +
            rect(x - gap / 2 - lw / 2, y - gap / 2 - lw / 2, w + gap + lw, h + gap + lw, 'none', lw, rx=rx + 2,
                 extra='stroke="#140e0c" stroke-opacity="0.9"'))


@picture('kakure-ball-seated', 'The wooden ball seated in the hollow; the panel has come loose, a seam round it',
         'KAKURE', (110, 130, 380, 360))
def kakure_ball():
    x, y, w, h = PANEL
    cx, cy, r = HOLLOW
    out = [seam(x, y, w, h, gap=5, lw=3),
           circle(cx + 5, cy + 6, r - 3, C['ink'], 0, extra='fill-opacity="0.55"'),
           lacquer_ball(cx, cy - 2, r - 4)]
    return '\n'.join(out), ''


@picture('maeup-ball-seated', 'The wooden ball in the wainscot panel, seen from the doors', 'MAEUP', (4, 444, 92, 92))
def maeup_ball():
    # views_house.maeup: the panel 10..86 x 452..528, its hollow r 9 at (48, 490).
    out = [seam(10, 452, 76, 76, gap=3, lw=2, rx=2),
           circle(49, 491, 8, C['ink'], 0, extra='fill-opacity="0.5"'),
           lacquer_ball(48, 489.5, 8.2, lw=2, detail=False)]
    return '\n'.join(out), ''


@picture('jubako-knob', 'The lid knob fitted in the hole of the tiered box\'s lid, seen from above', 'JUBAKO',
         (300, 250, 100, 100))
def jubako_knob():
    cx, cy = 350, 300
    out = [ellipse(cx + 7, cy + 8, 31, 29, C['ink'], 0, extra='fill-opacity="0.4"'),
           circle(cx, cy, 31, '#8e2a22', LW_OBJ),
           circle(cx, cy, 26, 'none', LW_DET, extra=f'stroke="{C["brass"]}"'),
           circle(cx, cy - 2, 22, 'url(#lacquerRed)', LW_DET),
           I.sheen(cx - 9, cy - 11, 9, 5, op=0.45),
           I.rim_arc(cx, cy, 28.5, 190, 260, LW_DET)]
    return '\n'.join(out), ''


def waisu_hole():
    """Where parts.low_cabinet sets the tiered box's lid hole in "WAISU"."""
    x, y, w, h = 80, 170, 470, 390          # views_house.waisu: the low cabinet
    bs = (h * 0.36) / 150                   # the tiered box's scale on the shelf
    bx, by = x + w / 2, y + h * 0.46 - 2
    top = -3 * 38 - 14                      # parts.jubako: three tiers and the lid
    return bx + 13 * bs, by + (top - 26 * 0.28) * bs, bs


@picture('waisu-knob', 'The tiered box on its shelf, its lid knob fitted', 'WAISU', (314, 206, 24, 24))
def waisu_knob():
    hx, hy, s = waisu_hole()
    rx = 8.2 * s
    out = [ellipse(hx, hy, rx, 3.6 * s, '#8e2a22', 1.4),
           path(f'M{f(hx - rx * 0.92)} {f(hy - 0.4)} Q{f(hx - rx * 0.9)} {f(hy - 8.6 * s)} {f(hx)} {f(hy - 9 * s)} '
                f'Q{f(hx + rx * 0.9)} {f(hy - 8.6 * s)} {f(hx + rx * 0.92)} {f(hy - 0.4)} Z', 'url(#lacquerRed)', 1.6),
           path(f'M{f(hx - rx * 0.85)} {f(hy - 1.6)} Q{f(hx)} {f(hy + 0.6)} {f(hx + rx * 0.85)} {f(hy - 1.6)}', lw=1,
                extra=f'stroke="{C["brass"]}"'),
           path(f'M{f(hx - rx * 0.6)} {f(hy - 3.4)} Q{f(hx - rx * 0.5)} {f(hy - 7.4 * s)} {f(hx - 1)} {f(hy - 7.8 * s)}',
                lw=1.2, extra=f'stroke="{RIM}" stroke-opacity="0.85"')]
    return '\n'.join(out), ''


@picture('kugi-bared-wall', 'The back wall of the dango box bared by the plank, carved with six tallies: '
         '|, ||, |||, ||, |||, |', 'KUGI', (198, 238, 304, 124))
def kugi_bared_wall():
    x, y, w, h = 200, 240, 300, 120         # where views_house.kugi nails the plank
    out = [rect(x, y, w, h, '#dcb77f', LW_DET, rx=3, extra=f'stroke="{C["cedar_d"]}"'),
           grain(x + 4, y + 4, w - 8, h - 8, n=5, seed=211, color=C['cedar'], opacity=0.35),
           shade_rect(x + 2, y + 2, w - 4, 8, C['ink'], 0.3)]
    r = min(w, h) * 0.07
    for nx, ny in ((x + r * 2.2, y + r * 2.2), (x + w - r * 2.2, y + r * 2.2), (x + r * 2.2, y + h - r * 2.2),
                   (x + w - r * 2.2, y + h - r * 2.2)):
        out.append(circle(nx, ny, 3, '#2a1a12', 0))
        out.append(path(f'M{f(nx - 5)} {f(ny + 4)} q5 3 10 0', lw=1.2, extra=f'stroke="{GROOVE_L}"'))
    for k, n in enumerate(TALLY):
        cx = 240 + k * 44
        out.append(tally(cx, 266, n, 50, 9))
        out.append(P.dots(cx, 338, k + 1, r=2.4, gap=6.5, color=C['cedar_d']))
    return '\n'.join(out), ''


@picture('kugi-crowbar', 'The crowbar at work, its flat end wedged under the plank\'s edge', 'KUGI', (480, 85, 160, 280))
def kugi_crowbar():
    # The bar of item 20: iron with an ink edge, a lit side, the claw curled at its upper end.
    tip = (503, 322)
    top = (604, 138)
    dx, dy = top[0] - tip[0], top[1] - tip[1]
    ln = math.hypot(dx, dy)
    ux, uy = dx / ln, dy / ln
    nx, ny = -uy, ux
    end = (top[0] + ux * 2 - nx * 26, top[1] + uy * 2 - ny * 26)
    claw = (f'M{f(tip[0])} {f(tip[1])} L{f(top[0])} {f(top[1])} C{f(top[0] + ux * 20)} {f(top[1] + uy * 20)} '
            f'{f(top[0] + ux * 22 - nx * 24)} {f(top[1] + uy * 22 - ny * 24)} {f(end[0])} {f(end[1])}')
    bar = 17
    out = [shade(f'M{f(tip[0] + 2)} {f(tip[1] + 12)} L{f(top[0] + 14)} {f(top[1] + 14)} l8 4 L{f(tip[0] + 8)} {f(tip[1] + 18)} Z',
                 C['ink'], 0.3),
           # the plank's edge lifted off the wall, a dark gap under it
           poly([(497, 300), (506, 304), (506, 350), (497, 352)], '#1a1210', LW_DET),
           path(claw, lw=bar + 2 * LW_OBJ, extra=f'stroke="{C["ink"]}" stroke-linecap="butt"'),
           path(claw, lw=bar, extra='stroke="url(#barIron)" stroke-linecap="butt"'),
           line(tip[0] + nx * 5 + ux * 6, tip[1] + ny * 5 + uy * 6, top[0] + nx * 5, top[1] + ny * 5, LW_DET * 1.2, IRON_L),
           # the claw's split end
           poly([(end[0] + nx * 0.5 - ux * 0.5, end[1] + ny * 0.5 - uy * 0.5), (end[0] - ux * 4 + nx * 5, end[1] - uy * 4 + ny * 5),
                 (end[0] - ux * 4 - nx * 5, end[1] - uy * 4 - ny * 5)], C['ink'], 0),
           # the flat end, wedged under the plank
           poly([(tip[0] - ux * 2 + nx * 9, tip[1] - uy * 2 + ny * 9), (tip[0] - ux * 9, tip[1] - uy * 9),
                 (tip[0] - ux * 2 - nx * 9, tip[1] - uy * 2 - ny * 9)], '#4a4844', LW_DET)]
    return '\n'.join(out), ''


# The dango box of "DANGOPASS": parts.dango_box at (340, 566), scale 3.3. Its right side face runs
# from (538, 269)-(538, 566) at the front edge to (591, 223)-(591, 520) at the back edge.
SIDE_X0, SIDE_X1, SIDE_SLOPE = 538.0, 590.8, -0.875


@picture('dangopass-tally', 'The plank leaning aside, the side of the dango box bared: tallies |, ||, |||, ||, |||, |, '
         'top to bottom', 'DANGOPASS', (530, 215, 170, 365))
def dangopass_tally():
    sx = f'matrix(1 {f(SIDE_SLOPE)} 0 1 0 {f(-SIDE_SLOPE * SIDE_X0)})'
    wd = SIDE_X1 - SIDE_X0
    # On the side face, in its own skewed frame: x across the face, y down.
    face = [rect(SIDE_X0 + 7, 326, wd - 14, 232, '#dcb77f', LW_DET, rx=2, extra=f'stroke="{C["cedar_d"]}"'),
            grain(SIDE_X0 + 9, 330, wd - 18, 224, n=2, seed=212, vertical=True, color=C['cedar'], opacity=0.35)]
    for px_, py_ in ((SIDE_X0 + 13, 334), (SIDE_X1 - 13, 334), (SIDE_X0 + 13, 550), (SIDE_X1 - 13, 550)):
        face.append(circle(px_, py_, 2.4, '#2a1a12', 0))
    # Each group in a carved cell of its own, so that the rows read apart in this narrow face.
    for k, n in enumerate(TALLY):
        top = 342 + k * 35.5
        face.append(rect(SIDE_X0 + 11, top, wd - 22, 28, 'none', 1.5, rx=3, extra=f'stroke="{GROOVE}" stroke-opacity="0.7"'))
        face.append(tally(SIDE_X0 + wd / 2, top + 6, n, 16, 7, lw=3.2))
    out = [g(None, *face, transform=sx)]
    # The plank (item 21: a board and two bent nails), leaning against the box, its foot on the mats.
    plank = [rect(-22, -96, 44, 192, 'url(#hinokiH)', LW_OBJ, rx=3),
             grain(-18, -92, 36, 184, n=3, seed=213, vertical=True, color=C['cedar_d'], opacity=0.45),
             path('M-10 -78 l-16 -4 l-5 9 M8 74 l15 5 l2 10', lw=LW_DET * 1.3, extra='stroke="#4a4844"'),
             circle(-10, -78, 2.4, '#2a2826', 0), circle(8, 74, 2.4, '#2a2826', 0),
             rim([(-18, 88), (-18, -92), (16, -92)])]
    out.append(shade('M600 566 L690 566 L700 578 L612 578 Z', C['ink'], 0.4))
    out.append(g(None, *plank, transform='translate(636 468) rotate(-16)'))
    return '\n'.join(out), ''


# ---------------------------------------------------------------------------------------------
# The entrance hall.

@picture('denki-bulb-lit', 'The bulb burning in the lamp fitting, lighting the wall', 'DENKI', (0, 0, 700, 600))
def denki_bulb():
    # views_hall.denki: the lamp fitting at (350, 110), scale 1.6; its socket's mouth is that point.
    out = [ellipse(350, 200, 430, 380, 'url(#roomLight)', 0),
           path('M264 98 L436 98 L640 600 L60 600 Z', 'url(#lightCone)', 0),
           ellipse(350, 570, 240, 22, 'url(#glow)', 0),
           lamp_shade_lit(350, 110, 1.6),
           lit_bulb(350, 102, 0.55)]
    return '\n'.join(out), ''


def geta_on_rack(cx, base, strap):
    """A sandal lying on the rack, seen low from the front: its front tooth standing on the board,
    the sole's edge, the sole's top running away to the toe, the strap's V pointing to it."""
    top = (f'M{f(cx - 35)} {f(base - 18)} L{f(cx - 29)} {f(base - 40)} Q{f(cx - 28)} {f(base - 46)} {f(cx - 20)} {f(base - 46)} '
           f'L{f(cx + 20)} {f(base - 46)} Q{f(cx + 28)} {f(base - 46)} {f(cx + 29)} {f(base - 40)} L{f(cx + 35)} {f(base - 18)} Z')
    v = (f'M{f(cx)} {f(base - 40)} Q{f(cx - 6)} {f(base - 31)} {f(cx - 25)} {f(base - 23)} M{f(cx)} {f(base - 40)} '
         f'Q{f(cx + 6)} {f(base - 31)} {f(cx + 25)} {f(base - 23)}')
    out = [rect(cx - 27, base - 12, 54, 12, C['cedar'], LW_DET),
           rect(cx - 36, base - 20, 72, 9, C['hinoki'], LW_DET, rx=3),
           path(top, 'url(#hinokiH)', LW_DET),
           path(f'M{f(cx - 14)} {f(base - 44)} L{f(cx - 17)} {f(base - 22)} M{f(cx + 12)} {f(base - 44)} L{f(cx + 15)} {f(base - 22)}',
                lw=1, extra=f'stroke="{C["cedar_d"]}" stroke-opacity="0.5"'),
           path(v, lw=8, extra=f'stroke="{C["ink"]}"'),
           path(v, lw=4.5, extra=f'stroke="{strap}"'),
           circle(cx, base - 40, 3.4, strap, 1.5),
           rim([(cx - 32, base - 21), (cx - 27, base - 41), (cx - 19, base - 44)])]
    return ''.join(out)


@picture('getahiki-lit', 'The sandal corner lit: the lamp burns over a rack with four sandals', 'GETAHIKI',
         (0, 0, 700, 600))
def getahiki_lit():
    out = views_hall.lit_corner()
    out.append(rect(-10, 250, 720, 20, C['cedar_d'], LW_DET))
    out.append(path('M290 96 L410 96 L640 600 L60 600 Z', 'url(#lightCone)', 0))
    # The rack of views_hall.getahiki, at its place, and the four sandals of "GETA" on it.
    out.append(shade_rect(130, 504, 460, 14, C['ink'], 0.45, rx=6))
    out.append(P.sandal_rack('rack', 120, 360, 460, 150, 1.0))
    out.append(g('sandals', *[g(f'sandal-{i + 1}', geta_on_rack(120 + 460 * u, 366, views_hall.STRAPS[i]))
                              for i, u in enumerate((0.16, 0.39, 0.61, 0.84))]))
    out.append(P.wall_lamp('lamp-fitting', 350, 92, 1.0))
    out.append(lamp_shade_lit(350, 92, 1.0))
    out.append(lit_bulb(350, 87, 0.55 / 1.6))
    return '\n'.join(out), ''


def chime_clapper(chime):
    """The big bell's clapper (item 7) where views_hall hangs the chime (x, y, scale), and its box."""
    x, y, s = chime
    bx, by, r, _ = views_hall.BIG_BELL
    # In "HURINUP"'s coordinates the clapper runs from its string's top to its strip's foot, 24 wide.
    x0, y0, x1, y1 = bx - 12, by + 16 + r * 0.2 - 2, bx + 12, by + 16 + r * 2.45 + 3
    left, top = math.floor(x + (x0 - 350) * s), math.floor(y + (y0 - 34) * s)
    box = (left, top, math.ceil(x + (x1 - 350) * s) - left, math.ceil(y + (y1 - 34) * s) - top)
    body = g('clapper', views_hall.bell_clapper(bx, by, r, views_hall.chime_k(s)), transform=views_hall.chime_at(x, y, s))
    return box, body


@picture('hurin-clapper', 'The glass clapper hanging in the wind chime\'s big bell', 'HURIN',
         chime_clapper(views_hall.HURIN_CHIME)[0])
def hurin_clapper():
    return chime_clapper(views_hall.HURIN_CHIME)[1], ''


@picture('genkan-clapper', 'The wind chime at the eaves with its glass clapper', 'GENKAN',
         chime_clapper(views_hall.GENKAN_CHIME)[0])
def genkan_clapper():
    return chime_clapper(views_hall.GENKAN_CHIME)[1], ''


@picture('genkan-ring', 'The iron ring handle fitted in the floor slab', 'GENKAN', (498, 474, 64, 44))
def genkan_ring():
    # views_hall.floor_slab(420, 452, 220, 88, s=0.7): the socket at (530, 496).
    out = [ellipse(532, 513, 18, 5.5, C['ink'], 0, extra='fill-opacity="0.4"'),
           rect(525, 492, 10, 6, 'url(#itIron)', 1.2, rx=1.5),
           path('M527.5 497 L527.5 503 Q530 506 532.5 503 L532.5 497', lw=2.4, extra='stroke="#3a3834"'),
           iron_ring(530, 509, 16, 6, 4.5, lw=2),
           path('M515 508 Q517 503 527 503', lw=1.4, cls='rim')]
    return '\n'.join(out), ''


@picture('yuka-ring', 'The iron ring handle fitted in the socket of the floor slab', 'YUKA', (275, 240, 150, 120))
def yuka_ring():
    # views_hall.yuka: the socket at (350, 300), 74 x 52, its hole 34 x 24.
    out = [ellipse(357, 336, 60, 22, C['ink'], 0, extra='fill-opacity="0.4"'),
           rect(328, 284, 44, 22, 'url(#itIron)', LW_DET, rx=4),
           circle(336, 295, 3.5, '#2a2826', 1), circle(364, 295, 3.5, '#2a2826', 1),
           path('M342 302 L342 312 Q350 320 358 312 L358 302', lw=7, extra='stroke="#3a3834"'),
           iron_ring(350, 328, 60, 26, 15),
           path('M294 326 Q298 308 324 303', lw=LW_DET, cls='rim')]
    return '\n'.join(out), ''


@picture('hasigo-handle', 'The pull handle fitted on the attic hatch', 'HASIGO', (280, 45, 140, 80))
def hasigo_handle():
    # views_hall.hasigo: the hatch's socket at (350, 72). The handle's base is fixed over it and the
    # iron bow hangs down from the hatch.
    out = [rect(306, 61, 88, 22, 'url(#cedarH)', LW_OBJ, rx=6),
           grain(310, 64, 80, 16, n=2, seed=221, color=C['ink'], opacity=0.35),
           circle(316, 72, 4, 'url(#itBrass)', 1.4), circle(384, 72, 4, 'url(#itBrass)', 1.4),
           iron_bow('M324 80 L324 96 Q324 116 350 116 Q376 116 376 96 L376 80', 11, 6,
                    highlight='M322 84 L322 98 Q322 112 340 115'),
           rim([(310, 78), (310, 65), (388, 65)])]
    return '\n'.join(out), ''


@picture('genkan-hatch-handle', 'The attic hatch with its pull handle, at the top of the ladder', 'GENKAN',
         (96, 24, 80, 34))
def genkan_hatch_handle():
    # views_hall.genkan: the hatch 98..174 x 26..56, half behind the beam; the ladder's rails pass
    # in front of it at about x 119 and x 149.
    out = [rect(129, 35, 14, 5, C['cedar'], 1.2, rx=1.5),
           iron_bow('M131.5 39 L131.5 43 Q131.5 48 136 48 Q140.5 48 140.5 43 L140.5 39', 3.4, 1.8),
           line(130, 35.6, 142, 35.6, 1, RIM),
           rim([(101, 49), (101, 29), (113, 29)], 1.6), rim([(156, 29), (171, 29)], 1.6)]
    return '\n'.join(out), ''


@picture('monaka-on-dish', 'The monaka on the offering dish, stamped: plain, flower, flower, flower, plain, flower',
         'MONAKA', (225, 315, 250, 160))
def monaka_on_dish():
    # Item 11 at 1.3 times its box, lying on views_hall.monaka's dish (centre (350, 450)); its six
    # marks read left to right, numbered with dots below as the close-up numbers them.
    k = 1.3
    inner = I.item11(I.Pen(LW_OBJ / k, LW_DET / k))
    inner += ''.join(P.dots(40 + i * 24, 122, i + 1, r=1.8, gap=4.2, color=C['cedar_d']) for i in range(6))
    body = f'<g transform="translate({f(350 - 100 * k)} {f(452 - 142 * k)}) scale({k})">{inner}</g>'
    return body, I.CLIPS


# ---------------------------------------------------------------------------------------------
# Flag objects no handler ever shows; drawn on their own, as the labels name them.

@picture('wine', 'A bottle of wine', None, (100, 160))
def wine():
    out = [ellipse(50, 152, 34, 6, C['ink'], 0, extra='fill-opacity="0.3"'),
           path('M40 8 L60 8 L60 46 Q82 58 82 84 L82 146 Q82 152 76 152 L24 152 Q18 152 18 146 L18 84 Q18 58 40 46 Z',
                '#2f3d24', LW_OBJ),
           rect(38, 2, 24, 12, C['cedar'], LW_DET, rx=3),
           rect(24, 92, 52, 40, C['paper'], LW_DET, rx=2),
           path('M32 104 h36 M32 114 h36 M38 124 h24', lw=1.5, extra=f'stroke="{C["verm"]}"'),
           path('M28 82 Q28 64 44 54', lw=LW_DET, cls='rim'),
           I.sheen(30, 80, 4, 14, rot=0, op=0.3)]
    return '\n'.join(out), ''


@picture('screw', 'A brass screw', None, (60, 60))
def screw():
    out = [circle(32, 33, 22, C['ink'], 0, extra='fill-opacity="0.3"'),
           circle(30, 30, 22, 'url(#brass)', LW_OBJ),
           line(15, 23, 45, 37, 5, C['ink']),
           I.rim_arc(30, 30, 17, 190, 260, LW_DET)]
    return '\n'.join(out), ''


@picture('screw-second', 'A second screw, of iron, with a cross head', None, (60, 60))
def screw_second():
    out = [circle(32, 33, 22, C['ink'], 0, extra='fill-opacity="0.3"'),
           circle(30, 30, 22, 'url(#itIron)', LW_OBJ),
           line(18, 18, 42, 42, 5, C['ink']), line(42, 18, 18, 42, 5, C['ink']),
           I.rim_arc(30, 30, 17, 190, 260, LW_DET)]
    return '\n'.join(out), ''


@picture('pliers', 'A pair of pliers', None, (140, 80))
def pliers():
    out = [ellipse(72, 70, 60, 6, C['ink'], 0, extra='fill-opacity="0.3"'),
           path('M6 36 L52 31 M6 36 L52 41', 'none', 9 + LW_OBJ, extra=f'stroke="{C["ink"]}"'),
           path('M6 36 L52 31 M6 36 L52 41', 'none', 9, extra='stroke="#55534d"'),
           path('M52 36 L136 14 M52 36 L136 62', 'none', 12 + LW_OBJ, extra=f'stroke="{C["ink"]}"'),
           path('M62 33 L136 14 M62 39 L136 62', 'none', 12, extra=f'stroke="{C["verm_d"]}"'),
           circle(52, 36, 8, 'url(#itIron)', LW_DET),
           path('M12 33 L48 29', lw=1.5, extra=f'stroke="{IRON_L}"')]
    return '\n'.join(out), ''


@picture('fire', 'A small fire: one flame', None, (120, 140))
def fire():
    return P.flame(60, 124, 96, glow_r=60), ''


@picture('fire-second', 'A second fire: two flames side by side', None, (120, 140))
def fire_second():
    return P.flame(42, 126, 72, glow_r=40) + P.flame(80, 124, 92, glow_r=48), ''


@picture('stain', 'A dark stain soaked into the floor', None, (180, 120))
def stain():
    out = [path('M30 64 Q24 30 66 26 Q96 12 124 30 Q160 34 154 66 Q162 96 124 98 Q96 112 62 98 Q24 96 30 64 Z',
                'url(#stain)', 0),
           path('M44 62 Q42 40 70 38 Q96 28 118 42 Q142 46 138 66 Q142 86 116 88 Q94 98 68 88 Q42 86 44 62 Z', 'none', 1.5,
                extra='stroke="#3a2a20" stroke-opacity="0.45"'),
           ellipse(150, 96, 8, 5, '#3a2a20', 0, extra='fill-opacity="0.4"'),
           ellipse(22, 86, 5, 3, '#3a2a20', 0, extra='fill-opacity="0.4"')]
    return '\n'.join(out), ''


@picture('scribble', 'A charcoal scribble on the wall', None, (160, 100))
def scribble():
    ch = '#2b2522'
    out = [path('M14 60 C30 20 50 80 66 40 S96 20 104 56 S136 84 148 30', lw=5, extra=f'stroke="{ch}"'),
           path('M22 78 C50 66 80 92 112 74 S140 64 150 72', lw=3.5, extra=f'stroke="{ch}" stroke-opacity="0.8"'),
           path('M40 24 l10 14 M56 18 l-6 16 M120 20 q10 10 2 22', lw=3, extra=f'stroke="{ch}" stroke-opacity="0.7"')]
    return '\n'.join(out), ''


# ---------------------------------------------------------------------------------------------
# The scene must lay each picture over the box it is drawn for.

def check_scene():
    problems = []
    laid = artlib.laid_pictures(INVENTORY, 'pictures/objects/')
    for name in sorted(set(PICTURES) - {n for n, _, _, _ in laid}):
        problems.append(f'{name}.svg is laid by no object of the scene')
    for name, obj, view, box in laid:
        if name not in PICTURES:
            continue
        _, pview, pbox, _ = PICTURES[name]
        if pview is None:
            if abs(box[2] / box[3] - pbox[0] / pbox[1]) > 0.15:
                problems.append(f'{obj}: {name}.svg is {pbox[0]} x {pbox[1]}, the object {box[2]} x {box[3]}')
            continue
        if pview != view or any(abs(a - b) > 0.01 for a, b in zip(box, pbox)):
            problems.append(f'{obj} in "{view}": the scene lays {name}.svg over {box}, it is drawn for "{pview}" {pbox}')
    return problems


def main(argv):
    args = argv[1:]
    png_dir = artlib.png_option(args)
    if '--check' not in args:
        out_dir = os.path.join(PICS, 'objects')
        written = []
        for name, (title, view, box, fn) in PICTURES.items():
            body, extra = fn()
            svg = document(name, title, body, view, box, extra)
            written.append(artlib.write_svg(os.path.join(out_dir, f'{name}.svg'), svg))
        print(f'{len(written)} picture(s) written to {os.path.relpath(out_dir, ROOT)}')
        artlib.render_pngs(written, png_dir)
    problems = check_scene()
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        sys.exit(1)


if __name__ == '__main__':
    main(sys.argv)
