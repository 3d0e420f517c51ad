"""The attic over the entrance hall: rafters, old chests, and the song board nailed to a beam."""

import math

from artlib import (C, LW_OBJ, LW_DET, LW_TEX, f, rect, poly, pline, path, line, circle, ellipse, g, rim,
                    rim_rect, glow, shade, shade_rect, grain, hatch, knot)
import parts as P
import bath_parts as B
from registry import view


def song_board(x, y, w, h):
    """The board nailed to a beam: the chime's song, five bells in a row, each over one to five dots.
    Big bell (two rings), small bell (one ring): big, small, big, big, small."""
    out = [shade_rect(x + 8, y + 10, w, h, C['ink'], 0.5, rx=6),
           rect(x, y, w, h, 'url(#paperOld)', LW_OBJ, rx=6),
           grain(x + 4, y + 4, w - 8, h - 8, n=4, seed=7, color=C['cedar'], opacity=0.25)]
    for nx in (x + 16, x + w - 16):
        out.append(P.nail(nx, y + 16, 6))
        out.append(P.nail(nx, y + h - 16, 6))
    song = ['big', 'small', 'big', 'big', 'small']
    step = w / 5
    for i, kind in enumerate(song):
        cx = x + step * (i + 0.5)
        base = y + h * 0.6
        r = 34 if kind == 'big' else 17
        out.append(line(cx, y + 26, cx, base - r * 1.5, LW_DET))
        out.append(path(f'M{f(cx - r)} {f(base)} C{f(cx - r)} {f(base - r * 1.6)} {f(cx + r)} {f(base - r * 1.6)} '
                        f'{f(cx + r)} {f(base)} Z', '#b9ccd4', LW_OBJ))
        rings = 2 if kind == 'big' else 1
        for k in range(rings):
            yy = base - r * (0.35 + 0.4 * k)
            out.append(path(f'M{f(cx - r * 0.92)} {f(yy)} Q{f(cx)} {f(yy + r * 0.25)} {f(cx + r * 0.92)} {f(yy)}',
                            lw=3, extra=f'stroke="{C["verm"]}"'))
        out.append(line(cx, base, cx, base + r * 0.5, LW_DET))
        out.append(circle(cx, base + r * 0.5, 3.5, C['ink'], 0))
        # Dots below, numbering the bell.
        for k in range(i + 1):
            out.append(circle(cx + (k - i / 2) * 15, y + h - 28, 6, C['ink'], 0))
    return g('song-board', *out)


def chest(gid, x, y, w, h, seed=1):
    """An old long chest with iron corners."""
    top = h * 0.25
    out = [poly([(x, y), (x + top, y - top * 0.7), (x + w + top, y - top * 0.7), (x + w, y)], C['cedar'], LW_OBJ),
           poly([(x + w, y), (x + w + top, y - top * 0.7), (x + w + top, y + h - top * 0.7), (x + w, y + h)], '#3a2618', LW_OBJ),
           rect(x, y, w, h, 'url(#cedarH)', LW_OBJ),
           grain(x + 3, y + 3, w - 6, h - 6, n=4, seed=seed, color=C['ink'], opacity=0.3)]
    for cx, cy in ((x, y), (x + w - 24, y), (x, y + h - 24), (x + w - 24, y + h - 24)):
        out.append(rect(cx, cy, 24, 24, '#3a3836', LW_DET))
    out.append(rect(x + w / 2 - 20, y + h * 0.35, 40, 26, '#3a3836', LW_DET, rx=4))
    out.append(circle(x + w / 2, y + h * 0.35 + 13, 5, C['brass'], 1))
    return g(gid, *out)


@view('YANEURA', 'The attic: rafters, old chests, a board nailed to a beam')
def yaneura():
    out = [rect(0, 0, 700, 600, 'url(#atticDark)', 0)]
    # Roof boards under the rafters, sloping down to both sides.
    out.append(poly([(350, -40), (760, 300), (760, -40)], '#2e211a', 0))
    out.append(poly([(350, -40), (-60, 300), (-60, -40)], '#2e211a', 0))
    for k in range(-6, 7):
        if k == 0:
            continue
        x1 = 350 + k * 120
        out.append(line(350 + k * 8, -10, x1, 340 if abs(k) < 5 else 300, 14, C['ink']))
        out.append(line(350 + k * 8, -10, x1, 340 if abs(k) < 5 else 300, 9, '#4e3424'))
    # Purlins across the rafters, and a cobweb in the corner.
    for yy, x0, x1 in ((70, 230, 470), (150, 120, 580)):
        out.append(line(x0, yy, x1, yy, 14, C['ink']))
        out.append(line(x0, yy, x1, yy, 9, '#5a3a26'))
    web = ''
    for k in range(6):
        a = math.radians(5 + k * 16)
        web += f'M0 0 L{f(150 * math.cos(a))} {f(150 * math.sin(a))}'
    for r in (40, 75, 110):
        pts_ = [(r * math.cos(math.radians(5 + k * 16)), r * math.sin(math.radians(5 + k * 16))) for k in range(6)]
        web += 'M' + ' Q'.join(f'{f(x)} {f(y)}' if i == 0 else f'{f((pts_[i-1][0] + x) / 2 * 0.92)} {f((pts_[i-1][1] + y) / 2 * 0.92)} {f(x)} {f(y)}'
                              for i, (x, y) in enumerate(pts_))
    out.append(f'<path d="{web}" fill="none" stroke="#d8d0c0" stroke-opacity="0.35" stroke-width="1.2"/>')
    # A small window at the gable, night outside.
    out.append(rect(310, 30, 80, 60, 'url(#nightSky)', LW_OBJ))
    out.append(line(350, 30, 350, 90, 4, C['cedar_d']))
    out.append(line(310, 60, 390, 60, 4, C['cedar_d']))
    out.append(f'<path d="M310 90 L390 90 L460 340 L240 340 Z" fill="#9fb0d0" fill-opacity="0.07"/>')
    # The tie beam across, the board nailed on it.
    out.append(P.beam(-10, 190, 720, 44, seed=201))
    out.append(P.post(120, 234, 40, 300))
    out.append(P.post(540, 234, 40, 300))
    # Floor boards.
    out.append(poly([(-10, 430), (710, 430), (710, 610), (-10, 610)], 'url(#floorWood)', LW_OBJ))
    for k in range(-8, 9):
        out.append(line(350 + k * 40, 430, 350 + k * 110, 600, 1.5, C['ink'], extra='stroke-opacity="0.5"'))
    out.append(shade_rect(-10, 430, 720, 180, C['ink'], 0.35))
    # The hatch, lit from the hall below.
    out.append(poly([(270, 520), (430, 520), (450, 580), (250, 580)], C['amber'], LW_OBJ, extra='fill-opacity="0.85"'))
    out.append(glow(350, 540, 180, 80))
    out.append(line(270, 520, 250, 580, 3, C['cedar_d']))
    # Old chests, a bundle and a basket.
    out.append(chest('chest-left', -20, 400, 190, 110, seed=202))
    out.append(chest('chest-right', 520, 420, 170, 96, seed=203))
    out.append(g('basket', ellipse(470, 470, 46, 14, C['hinoki'], LW_OBJ),
                 path('M424 470 L432 520 Q470 530 508 520 L516 470', C['hinoki'], LW_OBJ),
                 hatch(428, 474, 512, 520, 8, vertical=True, color=C['cedar_d'], opacity=0.5, lw=1.2)))
    out.append(song_board(110, 206, 480, 206))
    out.append(glow(350, 310, 260, 140))
    return '\n'.join(out), ''
