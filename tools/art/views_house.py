"""The house: the first room (front and rear), its close-ups, the entrance hall and its close-ups."""

import math

from artlib import (C, LW_OBJ, LW_DET, LW_TEX, f, rect, poly, pline, path, line, circle, ellipse, g, rim,
                    rim_rect, glow, shade, shade_rect, grain, hatch, knot, clip, persp_x)
import parts as P
from registry import view

# The first room is seen in one-point perspective: vanishing point and back wall.
VX, VY = 350, 240
BX0, BY0, BX1, BY1 = 160, 60, 540, 390


def px(xb, y):
    """x at height y of the floor line that starts at (xb, BY1) on the back wall's foot."""
    return persp_x(VX, VY, xb, BY1, y)


def cx_(xb, y):
    """x at height y of the ceiling line that starts at (xb, BY0)."""
    return persp_x(VX, VY, xb, BY0, y)


def wall_y(x, y_back, side):
    """Height on a side wall at screen x of a horizontal line that meets the back corner at y_back."""
    xb = BX0 if side == 'L' else BX1
    return VY + (y_back - VY) * (x - VX) / (xb - VX)


def tatami_floor(gid='floor'):
    """Tatami mats in perspective over the first room's floor."""
    floor = [(BX0, BY1), (BX1, BY1), (700, wall_y(700, BY1, 'R')), (700, 600), (0, 600), (0, wall_y(0, BY1, 'L'))]
    out = [poly(floor, 'url(#tatamiFloor)', LW_OBJ)]
    rows = [(BY1, 430, 4, 'radial', 0), (430, 515, 2, 'cross', 0), (515, 600, 4, 'radial', 0.5)]
    weave = ''
    seams = ''
    heri = ''
    for y0, y1, n, kind, off in rows:
        xs = [BX0 + (BX1 - BX0) * (i + off) / n for i in range(-1, n + 2)]
        xs = [min(max(x, BX0), BX1) for x in xs]
        xs = sorted(set(xs))
        for a, b in zip(xs, xs[1:]):
            q = [(px(a, y0), y0), (px(b, y0), y0), (px(b, y1), y1), (px(a, y1), y1)]
            if kind == 'radial':
                for k in range(1, 9):
                    xb = a + (b - a) * k / 9
                    weave += f'M{f(px(xb, y0))} {y0}L{f(px(xb, y1))} {y1}'
                heri += f'M{f(q[0][0])} {y0}L{f(q[3][0])} {y1}M{f(q[1][0])} {y0}L{f(q[2][0])} {y1}'
            else:
                yy = y0 + 5
                while yy < y1 - 2:
                    weave += f'M{f(px(a, yy))} {f(yy)}L{f(px(b, yy))} {f(yy)}'
                    yy += 5 + (yy - y0) * 0.03
                heri += f'M{f(q[0][0])} {y0 + 2}L{f(q[1][0])} {y0 + 2}M{f(q[3][0])} {y1 - 2}L{f(q[2][0])} {y1 - 2}'
                seams += f'M{f(q[1][0])} {y0}L{f(q[2][0])} {y1}'
        seams += f'M{f(px(BX0, y1))} {y1}L{f(px(BX1, y1))} {y1}'
    out.append(f'<path d="{weave}" fill="none" stroke="{C["tatami_d"]}" stroke-opacity="0.7" stroke-width="1"/>')
    out.append(f'<path d="{heri}" fill="none" stroke="{C["cedar_d"]}" stroke-width="5" stroke-linecap="butt"/>')
    out.append(f'<path d="{seams}" fill="none" stroke="{C["ink"]}" stroke-opacity="0.6" stroke-width="{LW_DET}"/>')
    return g(gid, *out)


def room_shell(left='', right='', ceiling_extra=''):
    """Ceiling and the two side walls of the first room."""
    ctop_l, ctop_r = cx_(BX0, 0), cx_(BX1, 0)
    ceil = [(ctop_l, 0), (ctop_r, 0), (BX1, BY0), (BX0, BY0)]
    boards = ''
    for i in range(1, 8):
        xb = BX0 + (BX1 - BX0) * i / 8
        boards += f'M{f(xb)} {BY0}L{f(cx_(xb, 0))} 0'
    ceiling = g('ceiling', poly(ceil, 'url(#ceiling)', LW_OBJ),
                f'<path d="{boards}" fill="none" stroke="{C["ink"]}" stroke-opacity="0.45" stroke-width="{LW_DET}"/>',
                poly([(cx_(BX0, 0) - 30, 0), (cx_(BX1, 0) + 30, 0), (cx_(BX1, 22) + 10, 22), (cx_(BX0, 22) - 10, 22)],
                     'url(#cedarH)', LW_OBJ),
                ceiling_extra)
    lw_poly = [(0, 0), (ctop_l, 0), (BX0, BY0), (BX0, BY1), (0, wall_y(0, BY1, 'L'))]
    rw_poly = [(700, 0), (ctop_r, 0), (BX1, BY0), (BX1, BY1), (700, wall_y(700, BY1, 'R'))]

    def side(gid, pl, sidec, extra):
        xb = BX0 if sidec == 'L' else BX1
        xe = 0 if sidec == 'L' else 700
        fill = 'url(#wallClayH)' if sidec == 'L' else 'url(#wallClayHR)'
        out = [poly(pl, fill, LW_OBJ)]
        # Lintel beam (nageshi) and skirting along the side wall.
        out.append(poly([(xe, wall_y(xe, 104, sidec)), (xb, 104), (xb, 116), (xe, wall_y(xe, 116, sidec))],
                        'url(#cedarH)', LW_DET))
        out.append(poly([(xe, wall_y(xe, BY1 - 10, sidec)), (xb, BY1 - 10), (xb, BY1), (xe, wall_y(xe, BY1, sidec))],
                        C['cedar_d'], LW_DET))
        out.append(extra)
        return g(gid, *out)

    return ceiling + '\n' + side('wall-left', lw_poly, 'L', left) + '\n' + side('wall-right', rw_poly, 'R', right)


def side_quad(side, x_near, x_far, y_top_back, y_bot_back):
    """A rectangle on a side wall, as a quad between screen x positions, given by its heights at the back corner."""
    return [(x_near, wall_y(x_near, y_top_back, side)), (x_far, wall_y(x_far, y_top_back, side)),
            (x_far, wall_y(x_far, y_bot_back, side)), (x_near, wall_y(x_near, y_bot_back, side))]


def lantern_row(gid, side, crests):
    """Three hanging lanterns along a side wall, near to far."""
    spots = [(42, 0.56), (96, 0.45), (136, 0.37)] if side == 'L' else [(658, 0.56), (604, 0.45), (564, 0.37)]
    out = []
    for (x, s), cr in reversed(list(zip(spots, crests))):
        top = wall_y(x, 116, side)
        y = top + 70 + 80 * s
        out.append(P.lantern(None, x, y, s, cr, cord=(y - top - 80 * s) / s))
    return g(gid, *out)


def back_wall_frame(out):
    """Corner posts and lintel of the back wall."""
    out.append(P.post(BX0, BY0, 12, BY1 - BY0))
    out.append(P.post(BX1 - 12, BY0, 12, BY1 - BY0))
    out.append(P.beam(BX0, 104, BX1 - BX0, 12, seed=8))
    out.append(rect(BX0, BY1 - 10, BX1 - BX0, 10, C['cedar_d'], LW_DET))


def ranma(x, y, w, h, gid='ranma'):
    """Carved transom: an openwork cloud band over a doorway."""
    out = [rect(x, y, w, h, C['cedar'], LW_OBJ), rect(x + 6, y + 5, w - 12, h - 10, '#3a2418', LW_DET)]
    d = ''
    n = 5
    for i in range(n):
        cx = x + 6 + (w - 12) * (i + 0.5) / n
        cy = y + h / 2 + (3 if i % 2 else -3)
        d += (f'M{f(cx - 24)} {f(cy + 4)} q4 -12 14 -8 q6 -10 16 -2 q10 -4 12 8 q-10 6 -20 4 q-12 6 -22 -2 Z')
    out.append(path(d, C['hinoki'], LW_DET))
    return g(gid, *out)


def maeup_wall():
    out = [rect(0, 0, 700, 600, 'url(#wallClay)', 0),
           P.clay_strokes(6, 80, 90, 440, seed=31, n=9), P.clay_strokes(604, 80, 90, 440, seed=32, n=9),
           ranma(120, -6, 460, 54),
           P.beam(-10, 48, 720, 20, seed=33),
           P.post(98, 48, 22, 496), P.post(580, 48, 22, 496)]
    return out


def lens_view(inner, frame_fill='#3a2a22'):
    """A magnifier held over a surface: the magnified surface inside a brass ring, dark outside."""
    out = [rect(0, 0, 700, 600, frame_fill, 0)]
    out.append(clip('lensclip', '<circle cx="350" cy="300" r="236"/>'))
    out.append(g('magnified', *inner, extra='clip-path="url(#lensclip)"'))
    out.append('<circle cx="350" cy="300" r="236" fill="url(#lens)"/>')
    out.append(circle(350, 300, 246, 'none', 22, extra=f'stroke="{C["brass"]}"'))
    out.append(circle(350, 300, 257, 'none', LW_OBJ))
    out.append(circle(350, 300, 235, 'none', LW_DET))
    out.append(path('M190 150 A220 220 0 0 1 330 86', lw=6, extra='stroke="#ffffff" stroke-opacity="0.35"'))
    out.append(g('handle', poly([(540, 500), (575, 470), (720, 610), (690, 640)], C['cedar_d'], LW_OBJ)))
    return out


def tatami_close(y0=300, seed=101):
    """Tatami seen close and from above at an angle: one mat edge with its cloth border."""
    out = [poly([(-10, y0), (710, y0), (710, 610), (-10, 610)], 'url(#tatamiFloor)', LW_OBJ)]
    d = ''
    for i in range(-20, 40):
        xb = 350 + (i - 10) * 26
        d += f'M{f(xb)} {y0}L{f(350 + (xb - 350) * 1.9)} 600'
    out.append(f'<path d="{d}" fill="none" stroke="{C["tatami_d"]}" stroke-opacity="0.7" stroke-width="1"/>')
    out.append(line(-10, y0 + (600 - y0) * 0.55, 710, y0 + (600 - y0) * 0.55, 8, C['cedar_d']))
    return out


def wall_close(seed=151):
    return [rect(0, 0, 700, 600, 'url(#wallClay)', 0), P.clay_strokes(10, 10, 680, 580, seed=seed, n=26)]


def corner_backdrop(side='L', seed=81):
    """A back corner of the front room, close: back wall, a side wall with its paper window, tatami."""
    out = [rect(0, 0, 700, 600, 'url(#wallClay)', 0), P.clay_strokes(10, 60, 680, 360, seed=seed, n=14)]
    if side == 'L':
        out.append(poly([(-10, -60), (230, 0), (230, 440), (-10, 640)], 'url(#wallClayH)', LW_OBJ))
        out.append(P.quad_shoji([(10, 40), (160, 90), (160, 360), (10, 380)], cols=2, rows=4, gid='window'))
        out.append(P.post(222, -10, 22, 454))
        fl = [(230, 440), (710, 440), (710, 640), (-10, 640)]
        corner = 230
    else:
        out.append(poly([(470, 0), (710, -60), (710, 640), (470, 440)], 'url(#wallClayHR)', LW_OBJ))
        out.append(P.quad_shoji([(540, 90), (690, 40), (690, 380), (540, 360)], cols=2, rows=4, gid='window'))
        out.append(P.post(456, -10, 22, 454))
        fl = [(-10, 440), (470, 440), (710, 640), (-10, 640)]
        corner = 470
    out.append(P.beam(-10, 0, 720, 24, seed=seed))
    out.append(poly(fl, 'url(#tatamiFloor)', LW_OBJ))
    d = ''
    for i in range(-14, 16):
        xb = corner + i * 40
        d += f'M{f(xb)} 440L{f(corner + (xb - corner) * 1.9 + (150 if side == "L" else -150))} 600'
    out.append(f'<path d="{d}" fill="none" stroke="{C["tatami_d"]}" stroke-opacity="0.7" stroke-width="1"/>')
    out.append(line(-10, 520, 710, 520, 5, C['cedar_d']))
    out.append(rect(-10, 430, 720, 12, C['cedar_d'], LW_DET))
    return out


def lantern_row(gid, side):
    """Three hanging lanterns in a corner of the front room, near to far; unlit, plain paper."""
    spots = [(42, 0.56), (96, 0.45), (136, 0.37)] if side == 'L' else [(658, 0.56), (604, 0.45), (564, 0.37)]
    out = []
    for x, s in reversed(spots):
        top = wall_y(x, 116, side)
        y = top + 70 + 80 * s
        out.append(P.lantern(None, x, y, s, None, cord=(y - top - 80 * s) / s))
    return g(gid, *out)


# =============================================================================================
# MAE: the front of the first room.

@view('MAE', 'The front of the tatami room at dusk')
def mae():
    left = P.quad_shoji(side_quad('L', 14, 140, 170, 330), cols=2, rows=4, gid='window-left')
    right = P.quad_shoji(side_quad('R', 686, 560, 170, 330), cols=2, rows=4, gid='window-right')
    out = [room_shell(left, right)]
    back = [rect(BX0, BY0, BX1 - BX0, BY1 - BY0, 'url(#wallClay)', LW_OBJ),
            P.clay_strokes(BX0 + 12, 120, 60, 260, seed=2, n=6), P.clay_strokes(478, 120, 50, 260, seed=4, n=6)]
    back_wall_frame(back)
    back.append(ranma(234, 64, 232, 40))
    back.append(P.post(222, 116, 12, 274))
    back.append(P.post(466, 116, 12, 274))
    back.append(g('sliding-doors',
                  P.fusuma(234, 116, 117, 270, motif=0, pull_right=True),
                  P.fusuma(349, 116, 117, 270, motif=1, pull_right=False),
                  rim([(238, 380), (238, 120), (462, 120)])))
    # Wainscot along the foot of the back wall, with the panel that hides something.
    back.append(rect(172, 350, 50, 30, C['hinoki'], LW_DET))
    back.append(rect(478, 350, 50, 30, C['hinoki'], LW_DET))
    out.append(g('back-wall', *back))
    out.append(tatami_floor())
    out.append(glow(350, 330, 300, 200))
    out.append(lantern_row('lantern-left', 'L'))
    out.append(lantern_row('lantern-right', 'R'))
    out.append(g('garden-stone', shade('M250 596 Q350 574 450 596 Z', C['ink'], 0.35), P.garden_stone(None, 350, 590, 0.62)))
    out.append(g('bamboo-stand', shade('M20 585 Q120 560 220 585 L220 592 L20 592 Z', C['ink'], 0.35),
                 P.bamboo_stand(None, 116, 580, 0.55)))
    out.append(g('dango-box', shade('M196 596 Q236 586 280 596 Z', C['ink'], 0.35), P.dango_box(None, 238, 594, 0.42)))
    out.append(g('cabinet', shade('M470 584 L680 584 L690 596 L460 596 Z', C['ink'], 0.4),
                 P.low_cabinet(None, 470, 432, 182, 152, 0.7)))
    return '\n'.join(out), ''


# =============================================================================================
# USIRO: the rear of the first room, with the last door.

@view('USIRO', 'The rear of the tatami room: the heavy door, the safe, the carved transom')
def usiro():
    left = P.quad_shoji(side_quad('L', 14, 140, 170, 330), cols=2, rows=4, gid='window-left')
    right = P.quad_shoji(side_quad('R', 686, 560, 170, 330), cols=2, rows=4, gid='window-right')
    out = [room_shell(left, right)]
    back = [rect(BX0, BY0, BX1 - BX0, BY1 - BY0, 'url(#wallClay)', LW_OBJ),
            P.clay_strokes(BX0 + 14, 124, 80, 250, seed=12, n=7), P.clay_strokes(450, 124, 80, 250, seed=13, n=7)]
    back.append(glow(350, 250, 230, 190))
    back_wall_frame(back)
    back.append(P.post(246, 116, 14, 274))
    back.append(P.post(440, 116, 14, 274))
    back.append(g('door', P.plank_door(None, 260, 118, 180, 268, keyplate=False),
                  P.blossom_plate(398, 252, 17)))
    back.append(P.transom8('transom', 196, 64, 308, 40, 0.5))
    back.append(g('safe-shelf', P.high_shelf(None, 466, 266, 66, 0.6),
                  P.iron_safe('safe', 476, 224, 46, 42, 0.45)))
    out.append(g('back-wall', *back))
    out.append(tatami_floor())
    out.append(glow(350, 470, 330, 150))
    return '\n'.join(out), ''


@view('3X3PASS', 'The iron safe: nine brass studs and a handle')
def pass3x3():
    out = wall_close()
    out.append(rect(40, 520, 620, 40, 'url(#hinokiH)', LW_OBJ))
    out.append(shade_rect(60, 556, 600, 14, C['ink'], 0.35))
    out.append(glow(350, 280, 330, 260))
    out.append(shade_rect(108, 56, 520, 470, C['ink'], 0.4, rx=10))
    out.append(P.iron_safe('safe', 90, 40, 520, 480))
    return '\n'.join(out), ''


@view('3X3PASSOPEN', 'The iron safe, opened')
def pass3x3open():
    out = wall_close()
    out.append(rect(40, 520, 620, 40, 'url(#hinokiH)', LW_OBJ))
    out.append(shade_rect(60, 556, 600, 14, C['ink'], 0.35))
    out.append(shade_rect(108, 56, 520, 470, C['ink'], 0.4, rx=10))
    out.append(P.iron_safe('safe', 90, 40, 520, 480, door_open=True))
    out.append(poly([(121, 406), (579, 406), (579, 491), (121, 491)], '#3a3633', LW_DET))
    return '\n'.join(out), ''


@view('UE', 'High on the rear wall: the carved transom above the door')
def ue():
    out = wall_close(seed=161)
    out.append(rect(-10, -10, 720, 50, 'url(#ceiling)', LW_OBJ))
    out.append(glow(350, 260, 340, 200))
    out.append(P.beam(-10, 130, 720, 16, seed=164))
    out.append(shade_rect(20, 380, 660, 14, C['ink'], 0.35))
    out.append(P.transom8('transom', 20, 144, 660, 236))
    out.append(P.beam(-10, 380, 720, 40, seed=163))
    out.append(P.post(70, 420, 34, 200))
    out.append(P.post(596, 420, 34, 200))
    out.append(g('door-top', P.plank_door(None, 104, 420, 492, 760, keyplate=False)))
    return '\n'.join(out), ''


@view('KURO', 'The heavy dark door and its great blossom keyhole')
def kuro():
    out = wall_close(seed=171)
    out.append(P.beam(-10, -10, 720, 40, seed=172))
    out.append(P.post(50, 30, 50, 600))
    out.append(P.post(600, 30, 50, 600))
    out.append(glow(350, 320, 330, 300))
    out.append(g('door', P.plank_door(None, 100, 30, 500, 600, keyplate=False)))
    out.append(g('keyhole', shade(P.blossom_shape(358, 332, 110), C['ink'], 0.4), P.blossom_plate(350, 322, 110)))
    out.append(rect(-10, 580, 720, 30, C['cedar_d'], LW_OBJ))
    return '\n'.join(out), ''


# =============================================================================================
# The bamboo stand and the dango box.

@view('TAKE', 'The bamboo flower stand: five tubes, and the dango box at its foot')
def take():
    out = corner_backdrop('L')
    out.append(glow(380, 300, 320, 260))
    out.append(g('bamboo-stand', shade('M90 560 Q350 530 620 560 L620 574 L90 574 Z', C['ink'], 0.4),
                 P.bamboo_stand(None, 350, 556, 1.55)))
    out.append(g('dango-box', shade('M500 592 Q590 574 690 592 Z', C['ink'], 0.45), P.dango_box(None, 596, 590, 0.95)))
    return '\n'.join(out), ''


@view('DANGOPASS', 'The dango box, shaped like a little dango stall')
def dangopass():
    out = [rect(0, 0, 700, 600, 'url(#wallClay)', 0), P.clay_strokes(10, 20, 680, 300, seed=91, n=12),
           poly([(-10, 380), (710, 380), (710, 610), (-10, 610)], 'url(#tatamiFloor)', LW_OBJ),
           hatch(0, 384, 700, 600, 7, vertical=False, color=C['tatami_d'], opacity=0.8, lw=1),
           rect(-10, 370, 720, 12, C['cedar_d'], LW_DET)]
    out.append(glow(350, 330, 320, 240))
    out.append(shade('M130 566 Q350 526 620 566 L620 584 L130 584 Z', C['ink'], 0.4))
    out.append(P.dango_box('box', 340, 566, 3.3))
    return '\n'.join(out), ''


@view('DANGOPASSUP', 'The front of the dango box: three dango on a skewer, and a wooden peg')
def dangopassup():
    out = [rect(0, 0, 700, 600, 'url(#hinokiH)', 0), grain(0, 0, 700, 600, n=14, seed=97, color=C['cedar_d'], opacity=0.35)]
    out.append(shade_rect(150, 40, 420, 530, C['ink'], 0.3, rx=30))
    out.append(rect(140, 30, 420, 530, C['cedar_d'], LW_OBJ, rx=28))
    out.append(line(350, 40, 350, 550, 14, C['ink']))
    out.append(line(350, 40, 350, 550, 9, C['hinoki']))
    balls = [('#e9a7a0', 'blossom', 150), ('#f6efdf', 'moon', 295), ('#9aa85a', 'leaf', 440)]
    for i, (fill, kind, cy) in enumerate(balls):
        out.append(g(f'dango-{i + 1}', circle(350, cy, 66, fill, LW_OBJ), P.stamp(kind, 350, cy, 40),
                     path(f'M312 {cy - 30} q16 -22 42 -24', lw=5, extra='stroke="#ffffff" stroke-opacity="0.7"')))
    out.append(g('peg', rect(600, 262, 64, 76, C['cedar_d'], LW_OBJ, rx=8), circle(632, 300, 22, C['hinoki_l'], LW_OBJ),
                 circle(626, 294, 6, '#ffffff', 0, extra='fill-opacity="0.5"')))
    return '\n'.join(out), ''


def dango_open(closer=False):
    out = [rect(0, 0, 700, 600, 'url(#wallClay)', 0), P.clay_strokes(10, 20, 680, 200, seed=92, n=8)]
    out.append(poly([(90, 130), (130, 10), (570, 10), (610, 130)], 'url(#lacquerRed)', LW_OBJ))
    out.append(line(130, 10, 570, 10, 6))
    inner, fl = P.box_interior('box-inside', 110, 140, 590, 520, 120, 'url(#hinokiH)', C['hinoki'], C['cedar'], rim_w=26)
    out.append(inner)
    out.append(grain(fl[0], fl[1], fl[2] - fl[0], fl[3] - fl[1], n=5, seed=94, color=C['ink'], opacity=0.3))
    out.append(g('nailed-plank', P.plank(200, 246, 300, 110, seed=95)))
    return out


@view('DANGOPASSOPEN', 'The dango box, opened')
def dangopassopen():
    return '\n'.join(dango_open()), ''


@view('KUGI', 'The empty dango box: its back wall a nailed plank')
def kugi():
    out = [rect(0, 0, 700, 600, C['cedar'], 0)]
    inner, fl = P.box_interior('box-inside', 40, 60, 660, 560, 90, 'url(#hinokiH)', C['hinoki'], C['cedar'], rim_w=40)
    out.append(inner)
    out.append(grain(fl[0], fl[1], fl[2] - fl[0], fl[3] - fl[1], n=6, seed=96, color=C['ink'], opacity=0.3))
    out.append(shade_rect(206, 250, 300, 120, C['ink'], 0.4, rx=4))
    out.append(g('nailed-plank', P.plank(200, 240, 300, 120, seed=95), rim_rect(200, 240, 300, 120)))
    return '\n'.join(out), ''


# =============================================================================================
# The cabinet: the tiered box and the bamboo panel.

@view('WAISU', 'The low cabinet: the tiered box on its shelf, the bamboo panel below')
def waisu():
    out = corner_backdrop('R', seed=104)
    out.append(glow(330, 330, 330, 260))
    out.append(shade('M70 560 L600 560 L640 580 L40 580 Z', C['ink'], 0.4))
    out.append(P.low_cabinet('cabinet', 80, 170, 470, 390, 1.0))
    return '\n'.join(out), ''


@view('JUBAKO', 'The lid of the tiered box from above: nine lacquer squares and a knob hole')
def jubako_view():
    out = [rect(0, 0, 700, 600, '#3a2418', 0), grain(0, 0, 700, 600, n=12, seed=111, color=C['ink'], opacity=0.4)]
    out.append(shade_rect(120, 70, 490, 490, C['ink'], 0.5, rx=14))
    out.append(rect(100, 50, 500, 500, 'url(#lacquer)', LW_OBJ, rx=14))
    out.append(rect(112, 62, 476, 476, 'none', LW_DET, extra=f'stroke="{C["verm"]}"'.replace('stroke="#', 'stroke="#')))
    cells = {(1, 0): 1, (2, 1): 2, (0, 2): 3, (1, 2): 4}
    x0, y0, cw = 125, 75, 150
    for j in range(3):
        for i in range(3):
            x, y = x0 + i * cw, y0 + j * cw
            out.append(rect(x + 4, y + 4, cw - 8, cw - 8, '#2e2220', LW_DET, rx=6))
            out.append(rect(x + 10, y + 10, cw - 20, cw - 20, 'none', 1.5, extra=f'stroke="{C["brass"]}" stroke-opacity="0.6"'))
            n = cells.get((i, j))
            if n:
                pos = {1: [(0.5, 0.5)], 2: [(0.32, 0.4), (0.68, 0.6)], 3: [(0.28, 0.32), (0.72, 0.36), (0.5, 0.7)],
                       4: [(0.3, 0.3), (0.7, 0.3), (0.3, 0.7), (0.7, 0.7)]}[n]
                for u, v in pos:
                    out.append(P.plover(x + cw * u, y + cw * v, 22))
            else:
                out.append(P.waves(x + 16, y + 16, cw - 32, cw - 32))
    out.append(g('knob-hole', ellipse(350, 300, 22, 22, '#0e0a0a', LW_DET),
                 path('M332 296 A22 22 0 0 1 368 296', lw=3, extra=f'stroke="{C["brass"]}" stroke-opacity="0.6"')))
    out.append(rim([(106, 540), (106, 56), (594, 56)]))
    return '\n'.join(out), ''


def tier_lid(depth, lines):
    """Looking down into the tiered box once the upper tiers are lifted away: the next tier's lid."""
    out = [rect(0, 0, 700, 600, '#3a2418', 0), grain(0, 0, 700, 600, n=12, seed=121, color=C['ink'], opacity=0.4)]
    out.append(shade_rect(110, 60, 500, 500, C['ink'], 0.5, rx=14))
    out.append(rect(90, 40, 520, 500, 'url(#lacquer)', LW_OBJ, rx=14))
    inset = 24 + depth
    out.append(rect(90 + inset, 40 + inset, 520 - 2 * inset, 500 - 2 * inset, C['verm_d'], LW_DET, rx=8))
    out.append(poly([(90 + inset, 40 + inset), (610 - inset, 40 + inset), (610 - inset - 14, 40 + inset + 22),
                     (90 + inset + 14, 40 + inset + 22)], '#5e1c17', LW_DET))
    lx0, ly0, lx1, ly1 = 104 + inset, 62 + inset + 8, 596 - inset, 526 - inset
    lid = [rect(lx0, ly0, lx1 - lx0, ly1 - ly0, 'url(#lacquer)', LW_OBJ, rx=8)]
    for k in range(lines):
        lid.append(rect(lx0 + 12 + k * 10, ly0 + 12 + k * 10, lx1 - lx0 - 24 - k * 20, ly1 - ly0 - 24 - k * 20, 'none',
                        LW_DET, rx=6, extra=f'stroke="{C["verm"]}"'))
    lid.append(rim([(lx0 + 4, ly1 - 8), (lx0 + 4, ly0 + 4), (lx1 - 8, ly0 + 4)]))
    out.append(g('lid', *lid))
    return out


@view('JUBAKO1', 'The tiered box, first tier lifted off: the lid of the second tier')
def jubako1():
    return '\n'.join(tier_lid(0, 1)), ''


@view('JUBAKO2', 'The tiered box, second tier lifted off: the lid of the third tier')
def jubako2():
    return '\n'.join(tier_lid(16, 2)), ''


def jubako3_body():
    out = [rect(0, 0, 700, 600, '#3a2418', 0), grain(0, 0, 700, 600, n=12, seed=131, color=C['ink'], opacity=0.4)]
    out.append(shade('M70 560 L650 560 L660 580 L60 580 Z', C['ink'], 0.5))
    # Top of the tier (the panel where the buttons stand), and its front face below.
    out.append(poly([(110, 40), (590, 40), (640, 410), (60, 410)], 'url(#lacquer)', LW_OBJ))
    out.append(poly([(128, 56), (572, 56), (616, 394), (84, 394)], 'none', LW_DET, extra=f'stroke="{C["verm"]}"'))
    out.append(rect(60, 410, 580, 150, 'url(#lacquer)', LW_OBJ))
    out.append(line(70, 424, 630, 424, LW_DET, C['verm']))
    # The clasp, middle of the front.
    out.append(g('clasp', rect(300, 400, 64, 74, 'url(#brass)', LW_OBJ, rx=8), circle(332, 452, 9, C['ink'], 0)))
    # The small side drawer at the right of the front.
    out.append(g('side-drawer', rect(470, 450, 140, 86, '#2e2220', LW_OBJ, rx=4), line(480, 460, 600, 460, LW_DET, C['verm']),
                 circle(540, 496, 13, 'none', 5, extra=f'stroke="{C["brass"]}"'),
                 rim_rect(470, 450, 140, 86)))
    return out


@view('JUBAKO3', 'The third tier of the tiered box: its clasp and a small side drawer')
def jubako3():
    out = jubako3_body()
    out.append(rect(170, 120, 360, 240, '#2e2220', LW_DET, rx=10))
    return '\n'.join(out), ''


@view('JUBAKO3OPEN', 'The third tier of the tiered box, opened')
def jubako3open():
    out = jubako3_body()
    out.append(P.cavity(150, 110, 400, 260))
    out.append(g('panel-up', poly([(150, 110), (550, 110), (580, 20), (120, 20)], '#2e2220', LW_OBJ)))
    return '\n'.join(out), ''


@view('TYOTINPASS', 'The side drawer of the tiered box: a toy lantern with six candles, and picture blocks')
def tyotinpass():
    out = [rect(0, 0, 700, 600, '#2e2220', 0)]
    out.append(rect(14, 10, 672, 580, C['verm_d'], LW_OBJ, rx=10))
    out.append(rect(30, 24, 640, 552, '#6a231c', LW_DET, rx=6))
    # The paper lantern across the top, a crane painted faintly on it.
    out.append(g('lantern', rect(44, 36, 612, 150, 'url(#lanternPaper)', LW_OBJ, rx=20),
                 hatch(44, 52, 656, 176, 22, vertical=False, opacity=0.28, lw=LW_DET),
                 rect(36, 30, 628, 18, C['lacq'], LW_DET, rx=6), rect(36, 176, 628, 16, C['lacq'], LW_DET, rx=6),
                 path('M250 120 q60 -60 110 -20 q40 -40 120 -30 q-70 10 -90 50 q-30 30 -60 10 q-40 6 -80 -10 Z',
                      '#cdbd98', LW_DET, extra='stroke-opacity="0.5"'),
                 path('M360 100 q14 -22 30 -22 q6 4 0 8', lw=LW_DET, extra='stroke-opacity="0.5"')))
    # Six candle holders, marked with one to six dots.
    for i in range(6):
        cx = 95 + i * 102
        out.append(g(f'holder-{i + 1}', ellipse(cx, 226, 34, 10, C['brass'], LW_DET), rect(cx - 12, 210, 24, 14, C['brass'], LW_DET),
                     P.dots(cx, 250, i + 1, r=3.2, gap=9, color=C['paper'])))
    # Five strips, each with four places for picture blocks.
    for j in range(5):
        y = 270 + j * 60
        out.append(rect(60, y, 580, 54, '#3a1410', LW_DET, rx=6))
        for i in range(4):
            out.append(rect(120 + i * 120, y + 5, 100, 44, '#2a0e0b', 1.5, rx=4))
    return '\n'.join(out), ''


def bamboo_panel(open_=False):
    out = [rect(0, 0, 700, 600, 'url(#cedarH)', 0), grain(0, 0, 700, 600, n=10, seed=141, color=C['ink'], opacity=0.3)]
    out.append(rect(70, 40, 560, 520, C['cedar_d'], LW_OBJ, rx=6))
    if not open_:
        # One tube drawn once in <defs>, set five times.
        for i in range(5):
            out.append(f'<use id="tube-{i + 1}" xlink:href="#bamboo-tube" x="{140 + i * 105}" y="0"/>')
        out.append(g('toggle', rect(640, 270, 46, 60, C['cedar_d'], LW_OBJ, rx=6),
                     rect(648, 250, 28, 100, 'url(#bambooG)', LW_OBJ, rx=12), line(646, 300, 678, 300, 4, C['moss_d'])))
        out.append(rim([(76, 552), (76, 46), (624, 46)]))
    else:
        out.append(P.cavity(84, 54, 532, 492))
        out.append(g('panel-open', poly([(84, 54), (10, 20), (10, 580), (84, 546)], C['cedar'], LW_OBJ),
                     *[poly([(20, 40 + k * 0), (20, 40), (20, 40)], 'none', 0) for k in range(0)]))
        for i in range(5):
            x0 = 14 + i * 14
            out.append(line(x0 + 6, 36 + i * 6, x0 + 6, 564 - i * 6, 9, C['moss']))
    return out


TUBE_DEF = g('bamboo-tube', rect(-42, 56, 84, 488, 'url(#bambooG)', LW_OBJ, rx=16),
             line(-43, 170, 43, 166, 5, C['moss_d']), line(-43, 430, 43, 426, 5, C['moss_d']),
             rect(-22, 230, 44, 110, '#20160f', LW_DET, rx=20))


@view('TAKEPASS', 'The bamboo panel of the cabinet: five tube lamps and a toggle')
def takepass():
    return '\n'.join(bamboo_panel()), TUBE_DEF


@view('TAKEPASSOPEN', 'The bamboo panel, opened')
def takepassopen():
    return '\n'.join(bamboo_panel(open_=True)), ''


# =============================================================================================
# MAEUP and the things around the sliding doors.

@view('MAEUP', 'The sliding doors, close: the wainscot panel and the stone slab at their foot')
def maeup():
    out = maeup_wall()
    out.append(glow(350, 300, 340, 280))
    out.append(g('sliding-doors',
                 P.fusuma(120, 68, 231, 466, motif=0),
                 P.fusuma(349, 68, 231, 466, motif=1, pull_right=False),
                 rim([(125, 526), (125, 73), (575, 73)])))
    out.append(rect(90, 534, 520, 12, C['cedar_d'], LW_DET))
    # Wainscot along the foot of both wall strips; on the left, the panel with a round hollow.
    out.append(rect(-10, 440, 110, 100, C['hinoki'], LW_OBJ))
    out.append(rect(600, 440, 110, 100, C['hinoki'], LW_OBJ))
    out.append(g('hidden-panel', rect(10, 452, 76, 76, 'url(#hinokiH)', LW_DET, rx=2),
                 grain(12, 454, 72, 72, n=3, seed=34, color=C['cedar_d'], opacity=0.35),
                 circle(48, 490, 9, '#2a1e1a', LW_DET), rim_rect(10, 452, 76, 76)))
    out.append(poly([(-10, 546), (710, 546), (710, 610), (-10, 610)], 'url(#tatamiFloor)', LW_OBJ))
    out.append(hatch(0, 550, 700, 600, 6, vertical=False, color=C['tatami_d'], opacity=0.8, lw=1))
    holes = [(250 + 100 * i, 562 + 22 * j, 9) for j in range(2) for i in range(3)]
    out.append(g('stone-slab', shade('M200 596 Q350 586 500 596 L500 604 L200 604 Z', C['ink'], 0.4),
                 P.stone_slab(None, 206, 548, 288, 50, holes, seed=35),
                 circle(490, 574, 10, 'none', 4, extra=f'stroke="{C["stone_d"]}"'),
                 rim([(214, 590), (214, 552), (486, 552)])))
    return '\n'.join(out), ''


def wainscot_close(seed=41):
    out = [rect(0, 0, 700, 600, 'url(#wallClay)', 0), P.clay_strokes(10, 10, 680, 90, seed=seed, n=8),
           P.beam(-10, 96, 720, 22, seed=seed + 1),
           rect(-10, 118, 720, 440, C['hinoki'], LW_OBJ), grain(0, 122, 700, 432, n=10, seed=seed + 2, color=C['cedar_d']),
           P.post(600, -10, 80, 620), rect(-10, 556, 720, 60, 'url(#tatamiFloor)', LW_OBJ)]
    return out


@view('KAKURE', 'The wainscot panel beside the doors: a round hollow in it')
def kakure():
    out = wainscot_close()
    out.append(shade_rect(136, 156, 360, 340, C['ink'], 0.25, rx=4))
    out.append(g('panel', rect(120, 140, 360, 340, 'url(#hinokiH)', LW_OBJ, rx=4),
                 grain(124, 146, 352, 328, n=8, seed=44, color=C['cedar_d'], opacity=0.4), knot(200, 400, 8),
                 g('hollow', circle(300, 310, 44, '#2a1e1a', LW_OBJ),
                   path('M262 300 A40 40 0 0 1 338 300', lw=6, extra=f'stroke="{C["ink"]}" stroke-opacity="0.8"'),
                   path('M266 330 A40 40 0 0 0 334 330', lw=3, extra=f'stroke="{C["hinoki_l"]}"')),
                 rim_rect(120, 140, 360, 340, inset=6)))
    return '\n'.join(out), ''


def shutter_box(x, y, w, h, gid='shutter-box', big=False):
    """The small box with eight wooden shutters in a row (closed)."""
    out = [rect(x, y, w, h, 'url(#cedarH)', LW_OBJ, rx=6 if not big else 10)]
    pad = w * 0.04
    sw_ = (w - 2 * pad) / 8
    for i in range(8):
        sx = x + pad + i * sw_
        out.append(rect(sx + sw_ * 0.08, y + h * 0.18, sw_ * 0.84, h * 0.64, C['hinoki'], LW_DET if big else 1.5, rx=3))
        out.append(line(sx + sw_ * 0.5, y + h * 0.22, sx + sw_ * 0.5, y + h * 0.78, 1.5 if big else 1, C['cedar_d']))
        out.append(circle(sx + sw_ * 0.5, y + h * 0.5, max(2, sw_ * 0.06), C['cedar_d'], 0))
    out.append(rim([(x + 4, y + h - 6), (x + 4, y + 4), (x + w - 6, y + 4)]))
    return g(gid, *out)


@view('KAKUREOPEN', 'The hiding place behind the wainscot panel, opened')
def kakureopen():
    out = wainscot_close()
    out.append(rect(112, 132, 376, 356, C['cedar'], LW_OBJ, rx=4))
    out.append(P.cavity(124, 144, 352, 332))
    # The panel slid aside to the right.
    out.append(g('panel-aside', rect(488, 140, 110, 340, 'url(#hinokiH)', LW_OBJ, rx=4),
                 grain(492, 146, 102, 328, n=3, seed=45, vertical=True, color=C['cedar_d'], opacity=0.4),
                 circle(548, 310, 30, '#2a1e1a', LW_DET)))
    out.append(g('box', shade('M150 412 L420 412 L432 426 L140 426 Z', C['ink'], 0.5), shutter_box(150, 320, 270, 92)))
    return '\n'.join(out), ''


@view('KAKUREPASS', 'The small box behind the panel: eight wooden shutters and a latch')
def kakurepass():
    out = [rect(0, 0, 700, 600, 'url(#dark)', 0),
           poly([(0, 520), (700, 520), (700, 600), (0, 600)], '#4a3426', LW_OBJ)]
    out.append(shade_rect(30, 480, 660, 50, C['ink'], 0.5, rx=20))
    out.append(shutter_box(20, 150, 660, 220, big=True))
    out.append(rect(20, 370, 660, 120, 'url(#cedarH)', LW_OBJ, rx=6))
    out.append(g('latch', rect(310, 396, 80, 60, C['hinoki'], LW_OBJ, rx=8), rect(330, 414, 40, 24, C['cedar_d'], LW_DET, rx=4)))
    return '\n'.join(out), ''


@view('ISIPASS', 'The stone slab with six hollows, from above, and its iron ring')
def isipass():
    out = [rect(0, 0, 700, 600, 'url(#tatamiFloor)', 0),
           hatch(0, 0, 700, 600, 7, vertical=True, color=C['tatami_d'], opacity=0.7, lw=1),
           rect(-10, -10, 720, 40, C['cedar_d'], LW_OBJ)]
    holes = [(150 + 200 * i, 190 + 220 * j, 62) for j in range(2) for i in range(3)]
    out.append(shade('M40 80 L680 90 L690 560 L50 580 Z', C['ink'], 0.35))
    out.append(P.stone_slab('stone-slab', 24, 56, 652, 508, holes, seed=36))
    out.append(g('iron-ring', circle(350, 530, 12, '#3a3836', LW_DET), ellipse(350, 552, 36, 22, 'none', 13),
                 ellipse(350, 552, 36, 22, 'none', 7, extra='stroke="#6b6862"')))
    return '\n'.join(out), ''


# =============================================================================================
# The garden stone and the lanterns.

def stone_backdrop():
    return [rect(0, 0, 700, 600, 'url(#wallClay)', 0), P.clay_strokes(10, 20, 680, 300, seed=61, n=14),
            rect(-10, 330, 720, 14, C['cedar_d'], LW_DET),
            poly([(-10, 344), (710, 344), (710, 610), (-10, 610)], 'url(#tatamiFloor)', LW_OBJ),
            hatch(0, 348, 700, 600, 8, vertical=False, color=C['tatami_d'], opacity=0.8, lw=1),
            line(-10, 470, 710, 470, 6, C['cedar_d'])]


@view('ISI', 'The garden stone: its flat top carved with two rows of squares')
def isi():
    out = stone_backdrop()
    out.append(glow(350, 360, 320, 220))
    out.append(shade('M60 548 Q350 500 640 548 L640 566 L60 566 Z', C['ink'], 0.4))
    out.append(P.garden_stone('stone', 350, 548, 2.6))
    return '\n'.join(out), ''


@view('KAKUDAI1', 'The front of the garden stone through the magnifier: a row of tiny carved signs')
def kakudai1():
    import random
    rnd = random.Random(71)
    inner = [rect(0, 0, 700, 600, 'url(#stoneDark)', 0)]
    d = ''
    for _ in range(140):
        x, y = rnd.uniform(100, 600), rnd.uniform(60, 540)
        d += f'M{f(x)} {f(y)} q{f(rnd.uniform(4, 14))} {f(rnd.uniform(-3, 3))} {f(rnd.uniform(10, 26))} {f(rnd.uniform(-2, 2))}'
    inner.append(f'<path d="{d}" fill="none" stroke="#a9a69c" stroke-opacity="0.3" stroke-width="1.5" stroke-linecap="round"/>')
    # ○ × × ○ × ○ ○ ×, cut into the stone.
    signs = 'oxxoxoox'
    for k, ch in enumerate(signs):
        cx, cy = 168 + k * 52, 300
        if ch == 'o':
            inner.append(circle(cx, cy, 17, 'none', 10, extra='stroke="#2a2826"'))
            inner.append(circle(cx, cy, 17, 'none', 4, extra='stroke="#d8d4c8"'))
        else:
            for a, b in (((-15, -15), (15, 15)), ((15, -15), (-15, 15))):
                inner.append(line(cx + a[0], cy + a[1], cx + b[0], cy + b[1], 10, '#2a2826'))
                inner.append(line(cx + a[0], cy + a[1], cx + b[0], cy + b[1], 4, '#d8d4c8'))
    out = [rect(0, 0, 700, 600, 'url(#stoneDark)', 0)] + lens_view(inner, frame_fill='#3d3b37')[1:]
    return '\n'.join(out), ''


def lantern_wall(side):
    out = [rect(0, 0, 700, 600, 'url(#wallClay)', 0), P.clay_strokes(10, 240, 680, 330, seed=51 if side == 'L' else 52, n=18)]
    out.append(P.beam(-10, 26, 720, 26, seed=53))
    out.append(rect(-10, 0, 720, 26, 'url(#ceiling)', LW_OBJ))
    wx = 60 if side == 'L' else 440
    out.append(P.shoji(wx, 260, 200, 240, cols=2, rows=4, gid='window'))
    out.append(poly([(-10, 540), (710, 540), (710, 610), (-10, 610)], 'url(#tatamiFloor)', LW_OBJ))
    out.append(hatch(0, 544, 700, 600, 6, vertical=False, color=C['tatami_d'], opacity=0.8, lw=1))
    out.append(rect(-10, 528, 720, 12, C['cedar_d'], LW_DET))
    out.append(glow(350, 200, 320, 180))
    # One lantern drawn once in <defs>, hung three times.
    lan = [f'<use id="lantern-{i + 1}" xlink:href="#lantern-unlit" x="{x}" y="140"/>' for i, x in enumerate((150, 350, 550))]
    out.append(g('lanterns', *lan))
    return out


LANTERN_DEF = P.lantern('lantern-unlit', 0, 0, 0.92, None, cord=20)


@view('TYOTIN1', 'Three paper lanterns in the left corner, unlit')
def tyotin1():
    return '\n'.join(lantern_wall('L')), LANTERN_DEF


@view('TYOTIN2', 'Three paper lanterns in the right corner, unlit')
def tyotin2():
    return '\n'.join(lantern_wall('R')), LANTERN_DEF
