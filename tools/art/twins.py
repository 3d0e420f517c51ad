#!/usr/bin/env python3
"""Draws the wide views' twins: what a lock or an item changed, drawn again in every wider view
where the same thing stands, so that no view contradicts its close-ups (the dango box opened in
"MAE", "TAKE" and "DANGOPASS", the lamp burning in "GENKAN", the shelf's drawers pulled out...).

    tools/art/twins.py            # every twin picture
    tools/art/twins.py --check    # only check that the scene lays each one where it is drawn
    tools/art/twins.py --png DIR  # also render every picture written to DIR (needs rsvg-convert)

Most twins are the wide view itself drawn again with one part in its changed state (the same part
function of parts.py called with its opened or lit option), cut to the part's rectangle: so the
twin matches the view pixel for pixel round the part, and the part looks as it does in the view.
A twin's SVG viewBox is its object's rectangle in its view (700 x 600, y down); the scene files
under assets/scenes/GameScene/twins/ lay each picture over that rectangle (those in twins/over/ over
the flag objects they change), and StateTwin shows it while its flag is set. The scene's rectangles are checked against these boxes on every run.
Pictures go to assets/pictures/twins/.
"""

import contextlib
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import artlib
from artlib import C, LW_DET, LW_OBJ, circle, ellipse, g, line, path, poly, rect, rim, shade
import parts as P
import bath_parts as B
import lanterns as L
import objects as O
import views_house  # noqa: F401  (registers the front room)
import views_hall as VH  # (also registers the entrance hall)
import views_bath as V
from registry import VIEWS

ROOT = artlib.ROOT
OUT = os.path.join(artlib.PICS, 'twins')
SCENE = os.path.join(ROOT, 'assets', 'scenes', 'GameScene', 'twins')
HOUSE_VIGNETTE = artlib.vignette()
BATH_VIGNETTE = '<rect id="corners" width="700" height="600" fill="url(#vignette)"/>'

PICTURES = {}   # file name -> (title, view, box (x, y, w, h), function returning (body, extra defs))


def twin(name, title, view, box):
    def deco(fn):
        PICTURES[name] = (title, view, box, fn)
        return fn
    return deco


@contextlib.contextmanager
def changed(module, name, replacement):
    """Within the block, `module.name` is `replacement(original)`."""
    original = getattr(module, name)
    setattr(module, name, replacement(original))
    try:
        yield
    finally:
        setattr(module, name, original)


def with_options(**options):
    """A part function that always gets these keyword options."""
    return lambda part: (lambda *a, **k: part(*a, **{**k, **options}))


def view_again(view, *changes, extra_body=''):
    """The view's whole drawing, with each (module, part, replacement) in force while it is drawn,
    the extra markup over it, and the view's own soft corners last."""
    _, fn = VIEWS[view]
    with contextlib.ExitStack() as stack:
        for module, name, replacement in changes:
            stack.enter_context(changed(module, name, replacement))
        body, extra = fn()
    corners = BATH_VIGNETTE if fn.__module__ == 'views_bath' else HOUSE_VIGNETTE
    return body + '\n' + extra_body + '\n' + corners, extra


def document(name, title, view, box, body, extra):
    """The view's own document, its viewBox cut to the twin's rectangle."""
    x, y, w, h = box
    used = set(re.findall(r'url\(#([A-Za-z][\w-]*)\)', body + extra))
    known = {**O.I.ITEM_DEFS, **O.K.EXTRA_DEFS, **L.DEFS, **O.DEFS}
    own = ''.join(d for k, d in known.items() if k in used and k not in artlib.DEFS and f'id="{k}"' not in extra)
    svg = artlib.document(name, title, body, extra + own)
    head = f'width="700" height="600" viewBox="0 0 700 600" id="view-{name}"'
    if head not in svg:
        sys.exit('twins.py: artlib.document no longer starts its SVG as this script expects')
    f = artlib.f
    return svg.replace(head, f'width="{f(float(w))}" height="{f(float(h))}" '
                             f'viewBox="{f(float(x))} {f(float(y))} {f(float(w))} {f(float(h))}" id="twin-{name}"')


# ---------------------------------------------------------------------------------------------
# Lock 1: the dango box, its roof lid lifted.

DANGO_OPEN = (P, 'dango_box', with_options(lid_open=True))


@twin('mae-dango-box-open', 'The dango box on the front room\'s floor, its lid lifted', 'MAE', (196, 516, 92, 84))
def mae_dango_box():
    return view_again('MAE', DANGO_OPEN)


@twin('take-dango-box-open', 'The dango box beside the bamboo stand, its lid lifted', 'TAKE', (520, 420, 180, 180))
def take_dango_box():
    return view_again('TAKE', DANGO_OPEN)


@twin('dangopass-box-open', 'The dango box, its roof lid lifted', 'DANGOPASS', (80, 0, 540, 600))
def dangopass_box():
    return view_again('DANGOPASS', DANGO_OPEN)


# ---------------------------------------------------------------------------------------------
# Lock 4: the six lanterns of the front room burn.

def lit_lantern(lantern):
    """parts.lantern with its paper lit from inside, as lanterns.py lights the corners' lanterns."""
    def lit(gid, x, y, s=1.0, crest_kind=None, cord=60):
        drawn = lantern(gid, x, y, s, crest_kind, cord)
        paper = re.search(r'<path [^>]*fill="url\(#lanternPaper\)"[^>]*/>', drawn)
        if not paper:
            sys.exit('twins.py: parts.lantern no longer fills its paper with #lanternPaper')
        core = ellipse(0, 12, 40, 50, 'url(#candleCore)', 0)
        halo = ellipse(0, 4, 108, 117, 'url(#lanternHalo)', 0)
        drawn = drawn[:paper.start()] + halo + '\n' + drawn[paper.start():paper.end()] + '\n' + core + drawn[paper.end():]
        return drawn.replace('url(#lanternPaper)', 'url(#lanternLit)')
    return lit


LANTERNS_LIT = (P, 'lantern', lit_lantern)


@twin('mae-lanterns-left-lit', 'The three lanterns of the front room\'s left corner, burning', 'MAE', (0, 96, 180, 160))
def mae_lanterns_left():
    return view_again('MAE', LANTERNS_LIT)


@twin('mae-lanterns-right-lit', 'The three lanterns of the front room\'s right corner, burning', 'MAE',
      (520, 96, 180, 160))
def mae_lanterns_right():
    return view_again('MAE', LANTERNS_LIT)


# ---------------------------------------------------------------------------------------------
# The front room's small things, seen again from the room: the ball seated in the wainscot panel
# (tama_In, as "MAEUP" shows it) and the knob fitted on the tiered box's lid (tama2_In, as "WAISU").

@twin('mae-ball-seated', 'The wooden ball in the wainscot panel at the foot of the doors', 'MAE', (184, 354, 26, 22))
def mae_ball():
    # views_house.mae: the hidden panel 172..222 x 350..380; its hollow at the middle, as in "MAEUP".
    return g('ball', O.seam(173, 351, 48, 28, gap=1.5, lw=1, rx=1), O.lacquer_ball(197, 365, 3.6, lw=1, detail=False)), ''


MAE_CABINET = (470, 432, 182, 152, 0.7)    # views_house.mae's low cabinet: x, y, w, h, scale


def mae_hole():
    """Where parts.low_cabinet sets the tiered box's lid hole in "MAE" (objects.waisu_hole's sums)."""
    x, y, w, h, s = MAE_CABINET
    bs = (h * 0.36) / 150
    bx, by = x + w / 2, y + h * 0.46 - 2 * s
    top = -3 * 38 - 14
    return bx + 13 * bs, by + (top - 26 * 0.28) * bs, bs


@twin('mae-jubako-knob', 'The tiered box in the front room\'s cabinet, its lid knob fitted', 'MAE', (560, 445, 12, 8))
def mae_knob():
    with changed(O, 'waisu_hole', lambda _: mae_hole):
        return O.waisu_knob()


# ---------------------------------------------------------------------------------------------
# Lock 2: the safe in the rear wall, its door swung open.

@twin('usiro-safe-open', 'The little safe on its shelf in the rear wall, its door open', 'USIRO', (440, 212, 94, 60))
def usiro_safe():
    return view_again('USIRO', (P, 'iron_safe', with_options(door_open=True)))


# ---------------------------------------------------------------------------------------------
# Lock 10: the sweets box in the cushion chest, its lid off.

@twin('zabutonpassopen-sweets-box-open', 'The sweets box in the cushion chest, its lid off', 'ZABUTONPASSOPEN',
      (280, 300, 360, 230))
def zabutonpassopen_sweets_box():
    return view_again('ZABUTONPASSOPEN', (P, 'monaka_box', opened_sweets_box))


def opened_sweets_box(monaka_box):
    """views_hall.monakapassopen's opened box (its red lining, the lid laid aside behind it), drawn
    at the place and size of the closed box it replaces."""
    def opened(gid, cx, cy, rx, ry, s=1.0):
        kx, ky = rx / 320, ry / 250      # monakapass draws the box at rx 320, ry 250 round (350, 290)

        def at(x, y):
            return cx + (x - 350) * kx, cy + (y - 290) * ky
        lx, ly = at(560, 100)
        out = [monaka_box(None, lx, ly, rx * 0.5, ry * 0.45, s * 0.6)]
        for x, y, erx, ery, fill, lw in ((350, 330, 320, 230, '#16100e', P.ow(s) * s),
                                         (350, 316, 300, 212, 'url(#lacquerRed)', P.ow(s) * s),
                                         (350, 340, 250, 160, C['verm_d'], P.dw(s) * s)):
            ex, ey = at(x, y)
            out.append(ellipse(ex, ey, erx * kx, ery * ky, fill, lw))
        (ax, ay), (bx, _) = at(100, 316), at(600, 316)
        f = artlib.f
        out.append(shade(f'M{f(ax)} {f(ay)} A{f(250 * kx)} {f(160 * ky)} 0 0 1 {f(bx)} {f(ay)} '
                         f'A{f(250 * kx)} {f(120 * ky)} 0 0 0 {f(ax)} {f(ay)} Z', C['ink'], 0.35))
        return g(gid, *out)
    return opened



# ---------------------------------------------------------------------------------------------
# Lock 6: the sliding doors of the front room, slid open on the entrance hall, as "MAEUP" shows
# them (lanterns.py): the right-hand door over the left one, the right half of the frame open.

MAE_DOORS = (234, 116, 117, 270)   # views_house.mae: each door's x, y, width, height; the right one at x + 115


@twin('mae-doors-open', 'The front room\'s sliding doors slid open, the entrance hall beyond', 'MAE',
      (230, 112, 240, 278))
def mae_doors():
    x, y, w, h = MAE_DOORS
    x0, x1 = x + w - 2, x + 2 * w - 4 - 2       # the open half, as the right door left it
    sx = (x1 - x0) / (L.FRAME_X1 - 2 - (L.LEFT_DOOR_X + L.DOOR_W))
    sy = (h - 4) / (L.DOOR_H - 4)
    tx, ty = x0 - (L.LEFT_DOOR_X + L.DOOR_W) * sx, y + 2 - (L.DOOR_Y + 2) * sy
    f = artlib.f
    hall, _ = L.door_opening()
    doors = [rect(x, y, w, h, C['lacq'], P.ow(0.5)),
             shade(f'M{f(x + w + 3)} {f(y + 2)}h5v{f(h - 4)}h-5Z', C['ink'], 0.45),
             P.fusuma(x + 3, y, w, h, motif=1, pull_right=False),
             g('hall-beyond', hall, transform=f'matrix({f(sx)} 0 0 {f(sy)} {f(tx)} {f(ty)})')]
    return view_again('MAE', extra_body='\n'.join(doors))


# ---------------------------------------------------------------------------------------------
# Lock 6: the three stones left seated in the stone slab at the doors' foot, as "ISIPASS" held them
# when the lock opened (spot 1 the round stone, spot 5 the square one, spot 6 the triangle), seen in
# "MAEUP", whose slab has the same six hollows small (views_house.maeup).

MAEUP_SEATED_STONES = ((O.I.item5, 250, 562), (O.I.item6, 350, 584), (O.I.item4, 450, 584))


@twin('maeup-stones-seated', 'The three stones seated in the slab at the foot of the doors', 'MAEUP', (238, 549, 224, 48))
def maeup_stones():
    k = 0.15
    stones = []
    for item, x, y in MAEUP_SEATED_STONES:
        drawn = re.sub(r'<ellipse [^>]*url\(#uiShadow\)[^>]*/>', '', item(O.I.Pen(1.6 / k, 1 / k)))
        stones.append(g(None, drawn, transform=f'translate({artlib.f(x - 100 * k)} {artlib.f(y - 104 * k)}) scale({k})'))
    return g('stones', *stones), ''


# ---------------------------------------------------------------------------------------------
# Lock 3: the bamboo panel of the low cabinet, swung open on its left hinges (as "TAKEPASSOPEN").

def opened_bamboo_panel(low_cabinet):
    def opened(gid, x, y, w, h, s=1.0, box=True, knob=False):
        o, d = P.ow(s) * s, P.dw(s) * s
        dx0, dy0, dw_, dh = x + w * 0.06, y + h * 0.52, w * 0.88, h * 0.42   # parts.low_cabinet's lower door
        flap = dw_ * 0.13
        panel = [P.cavity(dx0, dy0, dw_, dh, s=s),
                 poly([(dx0, dy0), (dx0 - flap, dy0 - dh * 0.06), (dx0 - flap, dy0 + dh * 1.06), (dx0, dy0 + dh)],
                      C['cedar'], o)]
        for i in range(5):
            u = (i + 0.5) / 5
            panel.append(line(dx0 - flap * u, dy0 - dh * 0.06 * u + dh * 0.06, dx0 - flap * u, dy0 + dh * (1 + 0.06 * u) - dh * 0.06,
                              max(1.0, flap * 0.12), C['moss']))
        drawn = low_cabinet(gid, x, y, w, h, s, box, knob)
        return drawn[:drawn.rindex('</g>')] + g('bamboo-panel-open', *panel) + '\n</g>'
    return opened


BAMBOO_OPEN = (P, 'low_cabinet', opened_bamboo_panel)


@twin('mae-bamboo-panel-open', 'The low cabinet\'s bamboo panel, swung open', 'MAE', (462, 500, 196, 84))
def mae_bamboo_panel():
    return view_again('MAE', BAMBOO_OPEN)


@twin('waisu-bamboo-panel-open', 'The low cabinet\'s bamboo panel, swung open', 'WAISU', (40, 356, 500, 200))
def waisu_bamboo_panel():
    return view_again('WAISU', BAMBOO_OPEN)


# ---------------------------------------------------------------------------------------------
# The bulb fitted (tama3_In): the hall's lamp burns and lights the sandal corner under it.

def lit_wall_lamp(wall_lamp):
    def lit(gid, x, y, s=1.0, bulb=False):
        light = [ellipse(x, y + 60 * s / 0.5, 120 * s / 0.5, 160 * s / 0.5, 'url(#roomLight)', 0),
                 path(f'M{artlib.f(x - 12)} {artlib.f(y)} L{artlib.f(x + 12)} {artlib.f(y)} L96 372 L0 452 L0 {artlib.f(y + 40)} Z',
                      'url(#lightCone)', 0)]
        return '\n'.join([*light, wall_lamp(gid, x, y, s, bulb), O.lamp_shade_lit(x, y, s), O.lit_bulb(x, y - 5 * s, 0.55 / 1.6 * s)])
    return lit


@twin('genkan-lamp-lit', 'The lamp of the entrance hall burning over the sandal corner', 'GENKAN', (0, 140, 104, 320))
def genkan_lamp():
    return view_again('GENKAN', (P, 'wall_lamp', lit_wall_lamp))


# ---------------------------------------------------------------------------------------------
# Lock 7: the shoe cabinet's door swung open on its shelf (as "GETAPASSOPEN").

def opened_shoe_cabinet(shoe_cabinet):
    def opened(gid, x, y, w, h, s=1.0, top=True):
        o, d = P.ow(s) * s, P.dw(s) * s
        inner, fl = P.box_interior('inside', x + w * 0.08, y + h * 0.06, x + w * 0.92, y + h * 0.94, w * 0.1,
                                   C['hinoki'], C['cedar'], C['cedar_d'], rim_w=w * 0.03, s=s)
        door = [inner, rect(fl[0], y + h * 0.48, fl[2] - fl[0], h * 0.025, C['hinoki'], d),
                poly([(x + 1, y + 2), (x - w * 0.07, y - h * 0.03), (x - w * 0.07, y + h * 1.03), (x + 1, y + h - 2)],
                     C['hinoki'], o)]
        drawn = shoe_cabinet(gid, x, y, w, h, s, top)
        return drawn[:drawn.rindex('</g>')] + g('door-open', *door) + '\n</g>'
    return opened


CABINET_OPEN = (P, 'shoe_cabinet', opened_shoe_cabinet)


@twin('genkan-shoe-cabinet-open', 'The shoe cabinet of the entrance hall, its door open', 'GENKAN', (490, 204, 96, 166))
def genkan_shoe_cabinet():
    return view_again('GENKAN', CABINET_OPEN)


@twin('waisu2-shoe-cabinet-open', 'The shoe cabinet, its door open on its shelf', 'WAISU2', (116, 240, 420, 340))
def waisu2_shoe_cabinet():
    return view_again('WAISU2', CABINET_OPEN)


# ---------------------------------------------------------------------------------------------
# Lock 8: the cushion chest's lid up, its cushions folded inside (as "ZABUTONPASSOPEN").

def opened_cushion_chest(cushion_chest):
    def opened(gid, x, y, w, h, s=1.0, cushions=True, windows=True):
        o, d = P.ow(s) * s, P.dw(s) * s
        top = y - h * 0.1
        lid = poly([(x - 4 * s, top), (x + w * 0.06, top - h * 0.62), (x + w * 0.94, top - h * 0.62), (x + w + 4 * s, top)],
                   'url(#cedarH)', o)
        mouth = [rect(x, top - h * 0.02, w, h * 0.16, '#2a1a12', d),
                 P.zabuton(None, x + w * 0.06, top - h * 0.05, w * 0.4, h * 0.12, s, tilt=0.05, fill='#8e2a22'),
                 ellipse(x + w * 0.7, top + h * 0.05, w * 0.2, h * 0.07, '#16100e', d)]
        drawn = cushion_chest(gid, x, y, w, h, s, False, windows)
        return lid + '\n' + drawn[:drawn.rindex('</g>')] + g('chest-open', *mouth) + '\n</g>'
    return opened


@twin('genkan-cushion-chest-open', 'The cushion chest of the entrance hall, its lid up', 'GENKAN', (146, 410, 218, 164))
def genkan_cushion_chest():
    return view_again('GENKAN', (P, 'cushion_chest', opened_cushion_chest))


# ---------------------------------------------------------------------------------------------
# Lock 17: the iron plate under the floor slab swung aside, the hollow beneath it (as "ORBPASSOPEN").

def opened_iron_plate(iron_plate):
    def opened(gid, cx, cy, rx, ry, s=1.0, sockets=True):
        kx, ky = rx / 320, ry / 250       # orbpass draws the plate at rx 320, ry 250 round (350, 296)

        def at(x, y):
            return cx + (x - 350) * kx, cy + (y - 296) * ky
        (hx, hy), (fx, fy), (px, py) = at(350, 380), at(350, 420), at(350, 90)
        out = [ellipse(hx, hy, 270 * kx, 170 * ky, '#0e0a0a', P.ow(s) * s),
               ellipse(fx, fy, 220 * kx, 110 * ky, '#3a3430', P.dw(s) * s),
               iron_plate(None, px, py, 300 * kx, 90 * ky, s * 0.8, sockets=False)]
        return g(gid, *out)
    return opened


@twin('yukaopen-plate-open', 'The iron plate under the slab swung aside, a hollow beneath it', 'YUKAOPEN',
      (120, 300, 360, 230))
def yukaopen_plate():
    return view_again('YUKAOPEN', (P, 'iron_plate', opened_iron_plate))


# ---------------------------------------------------------------------------------------------
# Lock 15: the spout runs dry in the bath's wide views.

def without(drawn, *dropped):
    """A drawing function that draws nothing for these argument lists."""
    return lambda *a, **k: '' if a in dropped or (a[:1] in dropped) else drawn(*a, **k)


@twin('onsen-spout-dry', 'The bamboo spout over the pool, dry', 'ONSEN', (248, 252, 66, 82))
def onsen_spout():
    return view_again('ONSEN', (V, 'path', lambda p: without(p, ('M266 262 Q274 280 276 318',))),
                      (B, 'mist', lambda m: without(m, (280, 318, 30, 10, 0.8))))


@twin('onsenup-spout-dry', 'The bamboo spout at the back of the pool, dry', 'ONSENUP', (262, 230, 96, 150))
def onsenup_spout():
    return view_again('ONSENUP', (V, 'path', lambda p: without(p, ('M276 240 Q292 290 296 360',),
                                                               ('M278 242 Q290 290 292 360',))),
                      (B, 'mist', lambda m: without(m, (300, 362, 50, 14, 0.9))))


# ---------------------------------------------------------------------------------------------
# The three-tier shelf of the bath: each tier opened in every view that shows the shelf. Tier 3
# (top, lock 14) a red door swung left, tier 2 (the small key) its drawer pulled out, tier 1
# (bottom, lock 12) its tile panel folded down.

def opened_tier(tier):
    def with_tier(sandan):
        def opened(gid, x, y, w, h, s=1.0, tappable=True):
            o, d = P.ow(s) * s, P.dw(s) * s
            th = h / 3
            ty = y + (3 - tier) * th
            fx, fy, fw, fh = x + w * 0.08, ty + th * 0.14, w * 0.84, th * 0.72    # parts.sandan's tier face
            if tier == 3:
                out = [P.cavity(fx, fy, fw, fh, s=s),
                       poly([(fx, fy), (x - w * 0.02, fy - th * 0.08), (x - w * 0.02, fy + fh + th * 0.08), (fx, fy + fh)],
                            C['verm_d'], d)]
            elif tier == 2:
                out = [rect(fx, fy, fw, fh * 0.5, C['cedar_d'], d),
                       rect(x + w * 0.03, fy + fh * 0.4, w * 0.94, fh * 0.72, 'url(#hinokiH)', o, rx=3 * s),
                       rect(x + w * 0.42, fy + fh * 0.62, w * 0.16, fh * 0.26, 'url(#brass)', d, rx=2 * s)]
            else:
                out = [P.cavity(fx, fy, fw, fh, s=s),
                       poly([(fx, fy + fh), (fx + fw, fy + fh), (fx + fw + w * 0.04, ty + th * 0.99), (fx - w * 0.04, ty + th * 0.99)],
                            C['hinoki_l'], d)]
            drawn = sandan(gid, x, y, w, h, s, tappable)
            return drawn[:drawn.rindex('</g>')] + g(f'tier-{tier}-open', *out) + '\n</g>'
        return opened
    return (B, 'sandan', with_tier)


def tier_box(shelf, tier):
    x, y, w, h = shelf
    th = h / 3
    return (x - w * 0.05, y + (3 - tier) * th, w * 1.05, th)


SHELVES = {'SANDAN': V.SHELF, 'BENTIHIKI': (506, 196, 120, 270), 'ONSEN': (8, 226, 70, 112)}
TIER_STATES = {3: 'its top door open', 2: 'its drawer pulled out', 1: 'its tile panel folded down'}

for _view, _shelf in SHELVES.items():
    for _tier, _state in TIER_STATES.items():
        twin(f'{_view.lower()}-shelf-tier{_tier}-open', f'The three-tier shelf, {_state}', _view, tier_box(_shelf, _tier))(
            lambda view=_view, tier=_tier: view_again(view, opened_tier(tier)))


# ---------------------------------------------------------------------------------------------
# The ice melted (water_In): the box stands free on the bench of "BENTIHIKI".

@twin('bentihiki-box-thawed', 'The box on the bench freed of its ice, in its meltwater', 'BENTIHIKI', (136, 324, 144, 112))
def bentihiki_box():
    box = [path('M146 428 Q180 416 214 420 Q252 414 272 428 Q246 438 206 436 Q166 438 146 428 Z', '#8fb0c2', LW_DET,
                extra='fill-opacity="0.75" stroke="#3e5a6a" stroke-opacity="0.6"'),
           poly([(170, 376), (179, 366), (255, 366), (246, 376)], C['cedar'], LW_DET),
           poly([(246, 376), (255, 366), (255, 414), (246, 424)], C['cedar_d'], LW_DET),
           rect(170, 376, 76, 48, 'url(#cedarH)', LW_DET),
           rect(177, 384, 62, 26, C['lacq'], 1.2, rx=2)]
    for i in range(4):
        for j in range(2):
            box.append(rect(180 + i * 14.6, 387 + j * 11.5, 11, 9, '#3a2c28', 0.8))
    box.append(rect(168, 415, 80, 4, '#4a4844', 1.2))
    return view_again('BENTIHIKI', (B, 'ice_block', lambda ice: lambda *a, **k: ''), extra_body=g('box-thawed', *box))


def swung_face(fx, fy, fw, fh, flap, lw=LW_OBJ):
    """A lacquered face swung open on its left hinges, the hollow behind it (as the opened locks show)."""
    return [P.cavity(fx, fy, fw, fh),
            poly([(fx, fy), (fx - flap, fy - fh * 0.12), (fx - flap, fy + fh * 1.12), (fx, fy + fh)], C['lacq'], lw),
            poly([(fx - 2, fy + 3), (fx - flap * 0.85, fy - fh * 0.05), (fx - flap * 0.85, fy + fh * 1.05), (fx - 2, fy + fh - 3)],
                 '#3a2c28', LW_DET)]


@twin('bentihiki-box-open', 'The thawed box on the bench, its face of windows swung open', 'BENTIHIKI',
      (150, 376, 96, 42))
def bentihiki_box_open():
    return g('box-open', *swung_face(177, 384, 62, 26, 18, LW_DET)), ''


# ---------------------------------------------------------------------------------------------
# Lock 16: the card lock behind the spout, its face swung open (as "KARUTAPASSOPEN").

@twin('yukuti-card-lock-open', 'The card lock behind the dry spout, its face swung open', 'YUKUTI', (222, 210, 200, 226))
def yukuti_card_lock():
    x, y, w, h = V.PANEL
    return g('card-lock-open', *swung_face(x + 16, y + 16, w - 32, h - 32, 30)), ''


# ---------------------------------------------------------------------------------------------
# The stone ball seated (tama5_In) in the stepping floor's hollow, seen from the bench.

def ball_in_hollow(cx, cy, r):
    return g('ball', circle(cx, cy - r * 0.35, r, 'url(#stoneG)', LW_DET),
             path(f'M{artlib.f(cx - r * 0.6)} {artlib.f(cy - r * 0.7)} Q{artlib.f(cx - r * 0.3)} {artlib.f(cy - r * 1.1)} '
                  f'{artlib.f(cx + r * 0.1)} {artlib.f(cy - r * 1.1)}', lw=1.5, extra='stroke="#e4e2da" stroke-opacity="0.85"'))


@twin('benti-ball-seated', 'The stone ball seated in the stepping floor beyond the mud', 'BENTI', (310, 30, 90, 70))
def benti_ball():
    return view_again('BENTI', extra_body=ball_in_hollow(355, 72, 24))


@twin('bentihiki-ball-seated', 'The stone ball seated in the stepping floor beyond the mud', 'BENTIHIKI', (276, 260, 38, 36))
def bentihiki_ball():
    x, y, w, h = V.FLOOR
    return view_again('BENTIHIKI', extra_body=ball_in_hollow(x + w / 2, y + h / 2, h * 0.22))


# ---------------------------------------------------------------------------------------------
# Lock 13: the thawed box's face of windows swung open on its left hinges (as "BATUDETOKUOPEN"),
# drawn over the thawed box of "BENTI" (objects/bath-box-thawed.svg), which stands 20 lower.

@twin('benti-box-open', 'The box on the bench, its face of windows swung open', 'BENTI', (80, 296, 190, 104))
def benti_box_open():
    x, y, w, h = V.BOX
    y += 20
    fx, fy, fw, fh = x + w * 0.1, y + h * 0.18, w * 0.8, h * 0.56     # lock_box_front's lacquered face
    out = [P.cavity(fx, fy, fw, fh),
           poly([(fx, fy), (fx - w * 0.16, fy - h * 0.08), (fx - w * 0.16, fy + fh + h * 0.08), (fx, fy + fh)], C['lacq'], LW_OBJ),
           poly([(fx - 3, fy + 5), (fx - w * 0.14, fy - h * 0.03), (fx - w * 0.14, fy + fh + h * 0.03), (fx - 3, fy + fh - 5)],
                '#3a2c28', LW_DET)]
    return g('box-open', *out), ''


# ---------------------------------------------------------------------------------------------
# The monaka offered (monaka_In): on the shrine's dish on top of the shoe cabinet, as "MONAKA" shows it.

def monaka_on_shrine(x, y, w):
    """objects/monaka-on-dish.svg, scaled from the dish of "MONAKA" to that of parts.shrine(x, y, w)."""
    k = (w * 0.22) / 190
    dx, dy = x + w * 0.5, y - w * 0.11
    body, extra = O.monaka_on_dish()
    return g('monaka', body, transform=f'translate({artlib.f(dx - 350 * k)} {artlib.f(dy - 450 * k)}) scale({artlib.f(k)})'), extra


@twin('waisu2-monaka-on-dish', 'The monaka on the little shrine\'s dish', 'WAISU2', (432, 209, 48, 31))
def waisu2_monaka():
    return monaka_on_shrine(376, 252, 160)        # views_hall.waisu2's shrine


@twin('genkan-monaka-on-dish', 'The monaka on the shrine\'s dish on top of the shoe cabinet', 'GENKAN', (552, 195, 13, 9))
def genkan_monaka():
    w, dep = 80, 80 * 0.12                        # views_hall.genkan's shoe cabinet at (500, 208), 80 wide
    return monaka_on_shrine(500 + w * 0.52, 208 - dep * 0.2, w * 0.42)


# ---------------------------------------------------------------------------------------------
# Lock 5: the third tier's top panel swung up off its hollow (as "JUBAKO3OPEN"), seen from above
# in "JUBAKO2", the tier's lid in the middle of views_house.tier_lid(16, 2).

@twin('jubako2-tier-open', 'The third tier of the tiered box seen from above, its top panel swung up', 'JUBAKO2',
      (148, 104, 404, 354))
def jubako2_tier_open():
    x0, y0, x1, y1 = 184, 150, 516, 446       # inside the lid's two vermilion lines
    opened = [P.cavity(x0, y0, x1 - x0, y1 - y0),
              poly([(x0, y0), (x1, y0), (x1 + 30, y0 - 42), (x0 - 30, y0 - 42)], 'url(#lacquer)', LW_OBJ),
              line(x0 - 18, y0 - 30, x1 + 18, y0 - 30, LW_DET, C['verm'])]
    return view_again('JUBAKO2', extra_body=g('tier-open', *opened))


# ---------------------------------------------------------------------------------------------
# Lock 11: the chime's big bell turned aside on its string, its clapper in it, as "HURINUP2" shows it,
# in the views that see the chime from further off. Laid over the clapper (Tama4_Go, Tama4Hiki_Go),
# which the opened lock needs and which hangs upright in the bell before.

def tipped_bell_box(chime):
    """Round the big bell upright and turned aside ("HURINUP"'s 390..632 x 150..360), where views_hall
    hangs the chime (x, y, scale)."""
    x, y, s = chime
    left, top = math.floor(x + (390 - 350) * s), math.floor(y + (150 - 34) * s)
    return left, top, math.ceil(x + (632 - 350) * s) - left, math.ceil(y + (360 - 34) * s) - top


for _view, _chime in (('HURIN', VH.HURIN_CHIME), ('GENKAN', VH.GENKAN_CHIME)):
    twin(f'{_view.lower()}-big-bell-tipped', 'The wind chime, its big bell turned aside on its string', _view,
         tipped_bell_box(_chime))(
        lambda view=_view: view_again(view, (VH, 'two_bell_chime', with_options(clapper=True, tipped=True))))


# ---------------------------------------------------------------------------------------------
# Not a changed state but a thing still waiting in its place: the hatch's pull handle (item 9) lodged
# on the hall's great beam, as "TEN" shows it, drawn larger than the beam's scale with a glint so the
# hall shows there is something up there to knock down. A PlaceCue hides it once the handle falls.

@twin('genkan-beam-handle', 'The pull handle lodged on top of the hall\'s great beam, glinting', 'GENKAN', (326, 16, 52, 46))
def genkan_beam_handle():
    k, beam_top = 0.24, 50                  # views_hall.genkan's beam: 720 x 20 from y 50
    drawn = re.sub(r'<ellipse [^>]*url\(#uiShadow\)[^>]*/>', '', O.I.item9(O.I.Pen(1.6 / k, 1 / k)))  # it lies on no floor
    handle = g('handle', drawn, transform=f'translate({artlib.f(350 - 100 * k)} {artlib.f(beam_top - 138 * k)}) scale({k})')
    glint = path('M368 18 l2.2 6.8 l6.8 2.2 l-6.8 2.2 l-2.2 6.8 l-2.2 -6.8 l-6.8 -2.2 l6.8 -2.2 Z', '#fff6d8', 0,
                 extra='fill-opacity="0.95"')
    return g('beam-handle', handle, glint), ''


# ---------------------------------------------------------------------------------------------
# The scene must lay each picture over the box it is drawn for.

def check_scene():
    problems = []
    laid = artlib.laid_pictures(SCENE, 'pictures/twins/')
    for name in sorted(set(PICTURES) - {n for n, _, _, _ in laid}):
        _, view, box, _ = PICTURES[name]
        x, y, w, h = box
        problems.append(f'{name}.svg is laid by no object of the scene; in "{view}" its object is at '
                        f'[{artlib.f(x + w / 2 - artlib.W / 2)}, {artlib.f(artlib.H / 2 - y - h / 2)}], size [{w}, {h}]')
    for name, obj, view, box in laid:
        if name not in PICTURES:
            problems.append(f'{obj} shows twins/{name}.svg, which this script does not draw')
            continue
        _, pview, pbox, _ = PICTURES[name]
        if pview != view or any(abs(a - b) > 0.01 for a, b in zip(box, pbox)):
            problems.append(f'{obj} in "{view}": the scene lays {name}.svg over {box}, it is drawn for "{pview}" {pbox}')
    return problems


def main(argv):
    args = argv[1:]
    png_dir = artlib.png_option(args)
    if '--check' not in args:
        written = []
        for name, (title, view, box, fn) in PICTURES.items():
            body, extra = fn()
            written.append(artlib.write_svg(os.path.join(OUT, f'{name}.svg'), document(name, title, view, box, body, extra)))
        print(f'{len(written)} picture(s) written to {os.path.relpath(OUT, ROOT)}')
        artlib.render_pngs(written, png_dir)
    problems = check_scene()
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        sys.exit(1)


if __name__ == '__main__':
    main(sys.argv)
