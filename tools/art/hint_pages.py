#!/usr/bin/env python3
"""Sets the hint pages from the catalogue's words as pictures: a paper scroll per page, in three steps.

    tools/art/hint_pages.py                  # every page, from docs/walkthrough.md
    tools/art/hint_pages.py --png DIR        # also render each picture to DIR (needs rsvg-convert)

Reads the entries "hint/NN/puzzle", "…/nudge", "…/clue" and "…/answer" of the catalogue (po/, see
catalogue.py; the English first came from docs/walkthrough.md) and writes, for every page and in
every language, under assets/lang/<code>/pictures/hints/:

    page-NN.svg         the page (700 x 1000, the viewer's size): its puzzle and nudge
    page-NN-clue.svg    the paper (584 x 700) laid over it on the first tap
    page-NN-answer.svg  the paper laid over it on the second tap

plus assets/pictures/hints/blank.svg, an empty scroll for the viewer's unused entries. The paper pictures repeat
the page's paper exactly, so the step changes only the writing. Each step's type size is chosen so
that its longest text still fits, and every page of that language uses it. Re-run it whenever the text changes.

The viewer's page controls (back, close, forward) lie over the band below the scroll's lower
roller (y 895 to 985); the pages leave that band to them.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import artlib
from artlib import C, f, rect, circle, ellipse, line, path
import ui_kit as K
import catalogue as T
from catalogue import tr

ROOT = artlib.ROOT
OUT = os.path.join(ROOT, 'assets', 'pictures', 'hints')

W, H = 700, 1000
PAPER = (58, 108, 584, 700)         # x, y, width, height of the paper on the page
TEXT_X0, TEXT_X1 = 82, 618          # the written column
TEXT_TOP = 316                      # where the first step's writing starts
TEXT_BOTTOM = 716                   # the last baseline, above the cue
CUE_Y = 762                         # the centre of the cue to tap for more
SIZES = [40, 38, 36, 35, 34, 33, 32, 31, 30, 29, 28]
LEADING = 1.42
LABEL_SIZE = 25
STEPS = ('nudge', 'clue', 'answer')
PARTS = ('puzzle',) + STEPS


def label(step):
    return tr(f'hints/label-{step}')


def cue_words(step):
    return tr({'nudge': 'hints/cue-clue', 'clue': 'hints/cue-answer'}[step])


def has_cue(step):
    return step != 'answer'


def read_pages():
    """Each page in the language being drawn, as {'puzzle', 'nudge', 'clue', 'answer'}."""
    count = 0
    while f'hint/{count:02d}/puzzle' in T.contexts():
        count += 1
    if not count:
        sys.exit(f'hint_pages: no entry "hint/00/puzzle" in {T.TEMPLATE}')
    return [{part: tr(f'hint/{i:02d}/{part}') for part in PARTS} for i in range(count)]


def lines_of(body, size):
    return K.wrap(body, size, TEXT_X1 - TEXT_X0, 'serif')


def layout(blocks, bottom):
    """The baselines of each block's title and lines, or None when the last line falls below `bottom`.

    blocks: (title, text, size) in reading order."""
    placed, y = [], TEXT_TOP
    for title, body, size in blocks:
        y += LABEL_SIZE
        label_y = y
        y += size * 0.5
        rows = []
        for ln in lines_of(body, size):
            y += size * LEADING if rows else size * 1.15
            rows.append((y, ln))
        placed.append((title, label_y, size, rows))
        y += size * 0.9
    last = placed[-1][3][-1][0]
    return placed if last <= bottom else None


QUIET = 25      # the nudge again, small, above the clue


def step_blocks(page, step, size):
    if step == 'clue':
        return [(label('nudge'), page['nudge'], QUIET), (label('clue'), page['clue'], size)]
    return [(label(step), page[step], size)]


def step_bottom(step):
    # the answer has no cue below it, so it may run down to the ink wash
    return TEXT_BOTTOM if has_cue(step) else 772


def pick_size(pages, step):
    for s in SIZES:
        if all(layout(step_blocks(p, step, s), step_bottom(step)) for p in pages):
            return s
    sys.exit(f'hint_pages: some {step} is too long for the page even at {SIZES[-1]} px')


def heading(index, count):
    if index == 0:
        return tr('hints/how-to-play')
    if index == count - 1:
        return tr('hints/well-done')
    return tr('hints/numbered', n=index)


def scroll_backdrop(seed=1):
    """The hanging scroll: rollers, a brocade mount in dusk indigo, the paper, a cord."""
    out = []
    # the viewer's dark wooden backing and the controls' band
    out.append(rect(0, 0, W, H, 'url(#uiLacquer)', 0))
    out.append(f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#uiGlow)" opacity="0.5"/>')
    out.append(rect(6, 896, W - 12, 92, 'url(#uiCedar)', 4, rx=14))
    out.append(artlib.grain(14, 902, W - 28, 80, n=4, seed=seed + 5, color=C['ink'], opacity=0.35))
    out.append(f'<path d="M20 900 H{W - 20}" stroke="#e6c996" stroke-opacity="0.3" stroke-width="2"/>')
    # hanging cord and top roller
    out.append(path('M250 40 L350 6 L450 40', 'none', 3, extra=f'stroke="{C["verm"]}"'))
    out.append(circle(350, 8, 6, C['brass'], 2))
    # brocade mount
    out.append(rect(28, 44, W - 56, 820, C['indigo'], 4, rx=4))
    d = ''
    for yy in range(60, 860, 26):
        for xx in (44, W - 44):
            d += f'M{xx - 6} {yy}l6 -6l6 6l-6 6z'
    out.append(f'<path d="{d}" fill="none" stroke="{C["brass"]}" stroke-opacity="0.45" stroke-width="1.5"/>')
    out.append(rect(28, 44, W - 56, 70, C['indigo_d'], 2))
    out.append(rect(28, 800, W - 56, 64, C['indigo_d'], 2))
    out.append(paper(seed))
    # rollers with knobs
    for y, hgt in ((30, 22), (862, 26)):
        out.append(rect(20, y, W - 40, hgt, 'url(#cedarH)', 3, rx=hgt / 2))
        out.append(artlib.grain(30, y + 4, W - 60, hgt - 8, n=2, seed=y, color=C['ink'], opacity=0.3))
        for x in (6, W - 30):
            out.append(rect(x, y - 4, 24, hgt + 8, 'url(#brass)', 3, rx=7))
    return '\n'.join(out)


def paper(seed):
    """The scroll's paper, the same on the page and on the steps laid over it."""
    return '\n'.join([
        rect(58, 108, W - 116, 700, 'url(#uiPaper)', 3),
        rect(58, 108, W - 116, 700, 'url(#uiPaperEdge)', 0),
        K.paper_fibres(64, 114, W - 128, 688, seed=seed, n=70),
        line(58, 118, W - 58, 118, 1.5, C['verm'], extra='stroke-opacity="0.6"'),
        line(58, 798, W - 58, 798, 1.5, C['verm'], extra='stroke-opacity="0.6"'),
    ])


def ink_wash(seed):
    """A faint ink-wash landscape at the foot of the paper: hills, a pine, the house's roof."""
    import random
    rnd = random.Random(seed)
    out = []
    for k, (base, amp, op) in enumerate(((770, 60, 0.08), (790, 40, 0.11))):
        d = f'M60 {base}'
        x = 60
        while x < W - 60:
            x2 = min(W - 60, x + rnd.uniform(70, 130))
            peak = base - rnd.uniform(amp * 0.4, amp)
            d += f' Q{f((x + x2) / 2)} {f(peak)} {f(x2)} {f(base - rnd.uniform(0, amp * 0.3))}'
            x = x2
        d += f' L{W - 60} 806 L60 806 Z'
        out.append(f'<path d="{d}" fill="{C["ink"]}" fill-opacity="{op}"/>')
    # the roof of the house, small, on the right or the left
    rx = 470 if seed % 2 else 150
    out.append(f'<path d="M{rx - 70} 776 L{rx - 40} 748 L{rx + 40} 748 L{rx + 70} 776 Z M{rx - 50} 776 h100 v22 h-100 Z" '
               f'fill="{C["ink"]}" fill-opacity="0.16"/>')
    out.append(f'<rect x="{rx - 30}" y="{780}" width="18" height="12" fill="{C["amber"]}" fill-opacity="0.35"/>')
    # a pine on the other side
    px = 170 if seed % 2 else 540
    out.append(f'<path d="M{px - 4} 802 Q{px + 8} 776 {px - 2} 756 Q{px - 8} 740 {px + 6} 728" fill="none" '
               f'stroke="{C["ink"]}" stroke-opacity="0.16" stroke-width="6" stroke-linecap="round"/>')
    for dx, dy, rx_, ry_ in ((-16, 758, 34, 9), (16, 744, 28, 8), (-4, 728, 20, 7)):
        out.append(f'<ellipse cx="{px + dx}" cy="{dy}" rx="{rx_}" ry="{ry_}" fill="{C["ink"]}" fill-opacity="0.14"/>')
    return '\n'.join(out)


def heading_block(index, count, page, step, lt):
    """The page's heading, the puzzle it is for and three dots for the steps shown so far."""
    out = []
    title = heading(index, count)
    hs = 44
    tw = K.Lettering.width(title, hs, 'serif-bold')
    seal_r = 30
    gap = 18
    total = tw + gap + seal_r * 2
    x0 = W / 2 - total / 2
    out.append(K.seal(x0 + seal_r, 170, seal_r, 'blossom'))
    out.append(lt.text(x0 + seal_r * 2 + gap, 186, title, hs, 'serif-bold', C['ink']))
    out.append(line(150, 214, W - 150, 214, 2, C['ink'], extra='stroke-opacity="0.35"'))
    out.append(lt.text(W / 2, 262, page['puzzle'], 34, 'serif-bold', C['cedar_d'], anchor='middle'))
    reached = STEPS.index(step)
    for k in range(len(STEPS)):
        cx = W / 2 + (k - 1) * 34
        fill = C['verm'] if k <= reached else 'none'
        out.append(f'<circle cx="{f(cx)}" cy="292" r="8" fill="{fill}" stroke="{C["verm"]}" stroke-width="2.5"/>')
    return out


def cue(text, lt):
    """A vermilion pill with a fingertip's ripple: the sign that the paper answers a tap."""
    size = 28
    tw = K.Lettering.width(text, size, 'serif-bold')
    w, h = tw + 96, 56
    x, y = W / 2 - w / 2, CUE_Y - h / 2
    ix, iy = x + 38, CUE_Y
    return '\n'.join([
        f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(h / 2)}" fill="#fbf3de" '
        f'stroke="{C["verm"]}" stroke-width="3"/>',
        f'<circle cx="{f(ix)}" cy="{f(iy)}" r="6" fill="{C["verm"]}"/>',
        f'<circle cx="{f(ix)}" cy="{f(iy)}" r="12" fill="none" stroke="{C["verm"]}" stroke-width="2.5"/>',
        f'<path d="M{f(ix - 18)} {f(iy - 12)} A21 21 0 0 1 {f(ix + 18)} {f(iy - 12)}" fill="none" '
        f'stroke="{C["verm"]}" stroke-width="2.5" stroke-linecap="round" stroke-opacity="0.6"/>',
        lt.text(x + 64, CUE_Y + size * 0.36, text, size, 'serif-bold', C['verm']),
    ])


def writing(index, count, page, step, size, lt):
    """Everything written on the paper at this step."""
    out = heading_block(index, count, page, step, lt)
    placed = layout(step_blocks(page, step, size), step_bottom(step))
    for words, label_y, sz, rows in placed:
        quiet = step == 'clue' and words == label('nudge')
        out.append(lt.text(TEXT_X0, label_y, words, LABEL_SIZE, 'serif-bold', C['verm']))
        for y, ln in rows:
            out.append(lt.text(TEXT_X0, y, ln, sz, 'serif', C['cedar_d'] if quiet else C['ink']))
    if has_cue(step):
        out.append(cue(cue_words(step), lt))
    return out


def words_of(index, count, page, step):
    said = [heading(index, count), page['puzzle']]
    said += [page['nudge']] if step != 'answer' else []
    said += [page['clue']] if step == 'clue' else []
    said += [page['answer']] if step == 'answer' else []
    said += [cue_words(step)] if has_cue(step) else []
    if T.japanese():
        return '\u3000'.join(said)
    return '. '.join(s.rstrip('.') for s in said) + '.'


def page_svg(index, count, page, size, lt=None):
    """The page itself: the scroll with its puzzle and nudge."""
    lt = lt or K.Lettering()
    out = [scroll_backdrop(seed=index + 11), ink_wash(index)]
    out += writing(index, count, page, 'nudge', size, lt)
    # the hint's number among the hints, small, on the lower mount
    if 0 < index < count - 1:
        out.append(lt.text(W / 2, 842, f'{index} / {count - 2}', 26, 'serif-bold', C['paper'], anchor='middle'))
    return K.document(W, H, '\n'.join(out), words_of(index, count, page, 'nudge'), lt,
                      name=f'hint-page-{index:02d}')


def step_svg(index, count, page, step, size):
    """The paper of a later step, to lay over the page's paper."""
    lt = K.Lettering()
    x, y, w, h = PAPER
    out = [paper(index + 11), ink_wash(index)] + writing(index, count, page, step, size, lt)
    body = f'<g transform="translate({-x} {-y})">\n' + '\n'.join(out) + '\n</g>'
    return K.document(w, h, body, words_of(index, count, page, step), lt,
                      name=f'hint-page-{index:02d}-{step}')


def pictures():
    """What the pages look like in the language being drawn: {file name: SVG}."""
    pages = read_pages()
    count = len(pages)
    sizes = {step: pick_size(pages, step) for step in STEPS}
    drawn = {}
    for i, page in enumerate(pages):
        drawn[f'page-{i:02d}.svg'] = page_svg(i, count, page, sizes['nudge'])
        for step in STEPS[1:]:
            drawn[f'page-{i:02d}-{step}.svg'] = step_svg(i, count, page, step, sizes[step])
    drawn['blank.svg'] = K.document(W, H, scroll_backdrop(), 'An empty hint scroll', K.Lettering(),
                                    name='hint-page-blank')
    print(f'{T.language()}: {count} hint pages in three steps at '
          + ', '.join(f'{k} {v} px' for k, v in sizes.items()))
    return drawn


def main(argv):
    args = argv[1:]
    png_dir = artlib.png_option(args)
    drawn = {}
    for code in T.LANGUAGES:
        with T.drawing_in(code):
            drawn[code] = pictures()
    written = []
    for name in drawn[T.LANGUAGES[0]]:
        written += T.write_copies(os.path.join(OUT, name), {code: drawn[code][name] for code in T.LANGUAGES})
    print(f'{len(written)} hint pictures -> {os.path.relpath(OUT, ROOT)} and assets/lang/*/pictures/hints')
    artlib.render_pngs(written, png_dir)


if __name__ == '__main__':
    main(sys.argv)
