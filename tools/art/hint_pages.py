#!/usr/bin/env python3
"""Sets the hint pages from the walkthrough's text as pictures: a paper scroll per page.

    tools/art/hint_pages.py                  # every page, from docs/walkthrough.md
    tools/art/hint_pages.py --png DIR        # also render each page to DIR (needs rsvg-convert)

Reads the section "The hint pages" of docs/walkthrough.md ("**Page N.** text", one paragraph each)
and writes assets/pictures/hints/page-NN.svg (700 x 1000, the hint viewer's size) for every page,
plus hints/blank.svg, an empty scroll for the viewer's unused entries. Re-run it whenever the
text changes: the type size is chosen so that the longest page still fits, and every page uses it.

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

ROOT = artlib.ROOT
OUT = os.path.join(ROOT, 'assets', 'pictures', 'hints')
SOURCE = os.path.join(ROOT, 'docs', 'walkthrough.md')

W, H = 700, 1000
TEXT_X0, TEXT_X1 = 78, 622          # the written column
TEXT_TOP, TEXT_BOTTOM = 236, 800    # first baseline area, last baseline limit
SIZES = [44, 42, 40, 38, 36, 35, 34, 33, 32, 30]
LEADING = 1.5


def read_pages(md_path=SOURCE):
    with open(md_path, encoding='utf-8') as fh:
        text = fh.read()
    m = re.search(r'^## *\d*\.? *The hint pages\s*$', text, re.M)
    if not m:
        sys.exit('hint_pages: no section "The hint pages" in ' + md_path)
    sec = text[m.end():]
    nxt = re.search(r'^## ', sec, re.M)
    if nxt:
        sec = sec[:nxt.start()]
    pages = {}
    for pm in re.finditer(r'\*\*Page (\d+)\.\*\*(.*?)(?=\n\s*\n|\*\*Page \d+\.\*\*|\Z)', sec, re.S):
        body = ' '.join(pm.group(2).split())
        body = body.replace('`', '').replace('**', '')
        body = re.sub(r"(\w)'(\w)", '\\1\u2019\\2', body)          # apostrophes
        body = re.sub(r'"(\S[^"]*)"', '\u201c\\1\u201d', body)       # quotation marks
        pages[int(pm.group(1))] = body
    if not pages:
        sys.exit('hint_pages: no "**Page N.**" paragraphs found')
    n = max(pages) + 1
    missing = [i for i in range(n) if i not in pages]
    if missing:
        sys.exit(f'hint_pages: pages missing from the text: {missing}')
    return [pages[i] for i in range(n)]


def typeset(body, size):
    """Paragraph lines at this size, or None when they do not fit the column."""
    lines = K.wrap(body, size, TEXT_X1 - TEXT_X0, 'serif')
    lh = size * LEADING
    if TEXT_TOP + lh * (len(lines) - 1) > TEXT_BOTTOM:
        return None
    return lines


def pick_size(pages):
    for s in SIZES:
        if all(typeset(p, s) for p in pages):
            return s
    return SIZES[-1]


def heading(index, count):
    if index == 0:
        return 'How to play'
    if index == count - 1:
        return 'Well done'
    return f'Hint {index}'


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
    # the paper
    out.append(rect(58, 108, W - 116, 700, 'url(#uiPaper)', 3))
    out.append(rect(58, 108, W - 116, 700, 'url(#uiPaperEdge)', 0))
    out.append(K.paper_fibres(64, 114, W - 128, 688, seed=seed, n=70))
    out.append(line(58, 118, W - 58, 118, 1.5, C['verm'], extra='stroke-opacity="0.6"'))
    out.append(line(58, 798, W - 58, 798, 1.5, C['verm'], extra='stroke-opacity="0.6"'))
    # rollers with knobs
    for y, hgt in ((30, 22), (862, 26)):
        out.append(rect(20, y, W - 40, hgt, 'url(#cedarH)', 3, rx=hgt / 2))
        out.append(artlib.grain(30, y + 4, W - 60, hgt - 8, n=2, seed=y, color=C['ink'], opacity=0.3))
        for x in (6, W - 30):
            out.append(rect(x, y - 4, 24, hgt + 8, 'url(#brass)', 3, rx=7))
    return '\n'.join(out)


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


def page_svg(index, count, body, size, lt=None):
    lt = lt or K.Lettering()
    out = [scroll_backdrop(seed=index + 11), ink_wash(index)]
    # heading with a vermilion seal carrying the page's number of the series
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
    if body:
        lines = typeset(body, size) or K.wrap(body, size, TEXT_X1 - TEXT_X0, 'serif')
        lh = size * LEADING
        # centre the block in the column's height
        block = lh * (len(lines) - 1)
        y = TEXT_TOP + size + max(0, (TEXT_BOTTOM - TEXT_TOP - block - size) / 2) * 0.45
        for ln in lines:
            out.append(lt.text(TEXT_X0, y, ln, size, 'serif', C['ink']))
            y += lh
    # the hint's number among the hints, small, on the lower mount
    if 0 < index < count - 1:
        out.append(lt.text(W / 2, 842, f'{index} / {count - 2}', 26, 'serif-bold', C['paper'], anchor='middle'))
    words = f'{title}. {body}' if body else 'An empty hint scroll'
    return K.document(W, H, '\n'.join(out), words, lt, name=f'hint-page-{index:02d}')


def main(argv):
    args = argv[1:]
    png_dir = artlib.png_option(args)
    pages = read_pages()
    size = pick_size(pages)
    written = [artlib.write_svg(os.path.join(OUT, f'page-{i:02d}.svg'), page_svg(i, len(pages), body, size))
               for i, body in enumerate(pages)]
    blank = K.document(W, H, scroll_backdrop(), 'An empty hint scroll', K.Lettering(), name='hint-page-blank')
    written.append(artlib.write_svg(os.path.join(OUT, 'blank.svg'), blank))
    print(f'{len(pages)} hint pages at {size} px type -> {os.path.relpath(OUT, ROOT)}')
    artlib.render_pngs(written, png_dir)


if __name__ == '__main__':
    main(sys.argv)
