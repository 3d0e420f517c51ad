"""Shared drawing kit for Yashiki's pictures.

Every view is a self-contained 700 x 600 SVG. This module holds what all of them share: the
palette, the gradients (each file only carries the ones it uses), the line weights and small
helpers that write clean, readable SVG markup. The pieces of furniture live in parts.py and the
views themselves in views.py.
"""

import json
import math
import os
import random
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

W, H = 700, 600

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
PICS = os.path.join(ROOT, 'assets', 'pictures')

# The palette of docs/art-direction.md, plus the few tints used for shading.
C = {
    'ink': '#2a1e1a',
    'cedar_d': '#5a3a26',
    'cedar': '#8a5a36',
    'hinoki': '#c9995e',
    'hinoki_l': '#e6c996',
    'tatami': '#b8ad66',
    'tatami_d': '#948a4c',
    'clay': '#c7a57a',
    'clay_d': '#9c7c58',
    'paper': '#f4e7c8',
    'paper_d': '#dcc9a2',
    'amber': '#f0a53a',
    'amber_l': '#ffd98a',
    'indigo': '#2f3a5e',
    'indigo_d': '#1d2440',
    'indigo_l': '#56628a',
    'verm': '#c4432c',
    'verm_d': '#8e2a22',
    'moss': '#6e7d3c',
    'moss_l': '#9aa85a',
    'moss_d': '#4a5628',
    'stone': '#8c8a82',
    'stone_d': '#5f5d57',
    'stone_l': '#b3b0a6',
    'lacq': '#231a18',
    'brass': '#c08a35',
    'ink_soft': '#4a3a30',
}

# Line weights at the 700 x 600 view size.
LW_OBJ = 4      # outlines of objects and room parts
LW_DET = 2      # inner details
LW_TEX = 1.2    # surface texture

# ---------------------------------------------------------------------------------------------
# Shared gradients. A view file carries only the ones its markup refers to.

DEFS = {
    'wallClay': '''<linearGradient id="wallClay" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#7d6246"/><stop offset="0.45" stop-color="#c7a57a"/>
      <stop offset="1" stop-color="#b8966c"/></linearGradient>''',
    'wallClayH': '''<linearGradient id="wallClayH" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#6f5540"/><stop offset="1" stop-color="#b4936b"/></linearGradient>''',
    'wallClayHR': '''<linearGradient id="wallClayHR" x1="1" y1="0" x2="0" y2="0">
      <stop offset="0" stop-color="#6f5540"/><stop offset="1" stop-color="#b4936b"/></linearGradient>''',
    'ceiling': '''<linearGradient id="ceiling" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#3b2a20"/><stop offset="1" stop-color="#6b4a32"/></linearGradient>''',
    'floorWood': '''<linearGradient id="floorWood" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#b7864f"/><stop offset="1" stop-color="#7a5132"/></linearGradient>''',
    'tatamiFloor': '''<linearGradient id="tatamiFloor" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#c4b872"/><stop offset="1" stop-color="#8f8548"/></linearGradient>''',
    'doma': '''<linearGradient id="doma" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#7f7b72"/><stop offset="1" stop-color="#55524c"/></linearGradient>''',
    'dusk': '''<linearGradient id="dusk" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#1d2440"/><stop offset="0.55" stop-color="#2f3a5e"/>
      <stop offset="0.85" stop-color="#5b4a6e"/><stop offset="1" stop-color="#a0665a"/></linearGradient>''',
    'paperCool': '''<linearGradient id="paperCool" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#76809f"/><stop offset="0.7" stop-color="#a09fab"/><stop offset="1" stop-color="#b9ab9c"/></linearGradient>''',
    'paperWarm': '''<linearGradient id="paperWarm" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#f8ecd0"/><stop offset="1" stop-color="#e6d3a8"/></linearGradient>''',
    'fusuma': '''<linearGradient id="fusuma" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#d9c08a"/><stop offset="1" stop-color="#c4a36a"/></linearGradient>''',
    'lacquer': '''<linearGradient id="lacquer" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#3a2c28"/><stop offset="0.5" stop-color="#231a18"/>
      <stop offset="1" stop-color="#16100e"/></linearGradient>''',
    'lacquerRed': '''<linearGradient id="lacquerRed" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#c4432c"/><stop offset="1" stop-color="#8e2a22"/></linearGradient>''',
    'brass': '''<linearGradient id="brass" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#f0c870"/><stop offset="0.5" stop-color="#c08a35"/>
      <stop offset="1" stop-color="#7e5620"/></linearGradient>''',
    'stoneG': '''<radialGradient id="stoneG" cx="0.4" cy="0.35" r="0.75">
      <stop offset="0" stop-color="#b3b0a6"/><stop offset="0.6" stop-color="#8c8a82"/>
      <stop offset="1" stop-color="#5f5d57"/></radialGradient>''',
    'stoneDark': '''<radialGradient id="stoneDark" cx="0.4" cy="0.35" r="0.8">
      <stop offset="0" stop-color="#7a7870"/><stop offset="1" stop-color="#3f3d39"/></radialGradient>''',
    'woodV': '''<linearGradient id="woodV" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#6b4630"/><stop offset="0.35" stop-color="#8a5a36"/>
      <stop offset="1" stop-color="#4e3222"/></linearGradient>''',
    'hinokiV': '''<linearGradient id="hinokiV" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#e2bf88"/><stop offset="0.5" stop-color="#c9995e"/>
      <stop offset="1" stop-color="#a37644"/></linearGradient>''',
    'hinokiH': '''<linearGradient id="hinokiH" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#dcb67e"/><stop offset="1" stop-color="#b3844e"/></linearGradient>''',
    'cedarH': '''<linearGradient id="cedarH" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#9a6840"/><stop offset="1" stop-color="#6a4428"/></linearGradient>''',
    'bambooG': '''<linearGradient id="bambooG" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#4a5628"/><stop offset="0.35" stop-color="#9aa85a"/>
      <stop offset="0.6" stop-color="#6e7d3c"/><stop offset="1" stop-color="#3b4520"/></linearGradient>''',
    'bambooH': '''<linearGradient id="bambooH" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#4a5628"/><stop offset="0.3" stop-color="#a3b163"/>
      <stop offset="0.6" stop-color="#6e7d3c"/><stop offset="1" stop-color="#3b4520"/></linearGradient>''',
    'lanternPaper': '''<radialGradient id="lanternPaper" cx="0.4" cy="0.4" r="0.7">
      <stop offset="0" stop-color="#eadbb6"/><stop offset="1" stop-color="#b9a47c"/></radialGradient>''',
    'glow': '''<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#ffd98a" stop-opacity="0.55"/>
      <stop offset="0.5" stop-color="#f0a53a" stop-opacity="0.18"/>
      <stop offset="1" stop-color="#f0a53a" stop-opacity="0"/></radialGradient>''',
    'dark': '''<radialGradient id="dark" cx="0.5" cy="0.45" r="0.6">
      <stop offset="0" stop-color="#0e0a0a"/><stop offset="1" stop-color="#2a1e1a"/></radialGradient>''',
    'glass': '''<radialGradient id="glass" cx="0.35" cy="0.3" r="0.8">
      <stop offset="0" stop-color="#eef3f4" stop-opacity="0.95"/>
      <stop offset="0.6" stop-color="#a9c2cc" stop-opacity="0.75"/>
      <stop offset="1" stop-color="#56708a" stop-opacity="0.8"/></radialGradient>''',
    'ceramic': '''<radialGradient id="ceramic" cx="0.35" cy="0.35" r="0.8">
      <stop offset="0" stop-color="#8ea0a6"/><stop offset="0.6" stop-color="#4f6670"/>
      <stop offset="1" stop-color="#2c3a42"/></radialGradient>''',
    'cushion': '''<radialGradient id="cushion" cx="0.45" cy="0.4" r="0.75">
      <stop offset="0" stop-color="#56628a"/><stop offset="1" stop-color="#2f3a5e"/></radialGradient>''',
    'lens': '''<radialGradient id="lens" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0.8" stop-color="#ffffff" stop-opacity="0"/>
      <stop offset="1" stop-color="#2a1e1a" stop-opacity="0.45"/></radialGradient>''',
    'vignette': '''<radialGradient id="vignette" cx="0.5" cy="0.48" r="0.72">
      <stop offset="0.55" stop-color="#2a1e1a" stop-opacity="0"/>
      <stop offset="1" stop-color="#1a1210" stop-opacity="0.5"/></radialGradient>''',
}

STYLE = '''<style>
    .o { stroke-linejoin: round; stroke-linecap: round; }
    .n { fill: none; }
    .rim { fill: none; stroke: #f3dcae; stroke-linecap: round; stroke-linejoin: round; stroke-opacity: 0.9; }
  </style>'''


def f(v):
    """A number, short."""
    if isinstance(v, float):
        s = f'{v:.2f}'.rstrip('0').rstrip('.')
        return '0' if s in ('-0', '') else s
    return str(v)


def pts(points):
    return ' '.join(f'{f(float(x))},{f(float(y))}' for x, y in points)


def attrs(fill=None, w=None, cls='o', extra=''):
    a = []
    if cls:
        a.append(f'class="{cls}"')
        if 'stroke="' not in extra:
            a.append('stroke="#2a1e1a"')
    if fill is not None:
        a.append(f'fill="{fill}"')
    if w is not None:
        a.append(f'stroke-width="{f(float(w))}"')
    if extra:
        a.append(extra)
    return ' '.join(a)


def rect(x, y, w, h, fill, lw=LW_OBJ, rx=0, cls='o', extra=''):
    r = f' rx="{f(float(rx))}"' if rx else ''
    if lw == 0:
        cls = ''
    return (f'<rect x="{f(float(x))}" y="{f(float(y))}" width="{f(float(w))}" height="{f(float(h))}"{r} '
            f'{attrs(fill, lw if lw else None, cls, extra)}/>')


def poly(points, fill, lw=LW_OBJ, cls='o', extra=''):
    if lw == 0:
        cls = ''
    return f'<polygon points="{pts(points)}" {attrs(fill, lw if lw else None, cls, extra)}/>'


def pline(points, lw=LW_DET, color=None, extra=''):
    st = f' stroke="{color or C["ink"]}"'
    return f'<polyline points="{pts(points)}" class="o n" stroke-width="{f(float(lw))}"{st} {extra}/>'.replace(' />', '/>')


def path(d, fill='none', lw=LW_OBJ, cls='o', extra=''):
    if lw == 0:
        cls = ''
    if fill == 'none' and cls == 'o':
        cls = 'o n'
        fill = None
    return f'<path d="{d}" {attrs(fill, lw if lw else None, cls, extra)}/>'


def line(x1, y1, x2, y2, lw=LW_DET, color=None, extra=''):
    st = f' stroke="{color or C["ink"]}"'
    return (f'<line x1="{f(float(x1))}" y1="{f(float(y1))}" x2="{f(float(x2))}" y2="{f(float(y2))}" '
            f'class="o" stroke-width="{f(float(lw))}"{st}{(" " + extra) if extra else ""}/>')


def circle(cx, cy, r, fill, lw=LW_OBJ, cls='o', extra=''):
    if lw == 0:
        cls = ''
    return f'<circle cx="{f(float(cx))}" cy="{f(float(cy))}" r="{f(float(r))}" {attrs(fill, lw if lw else None, cls, extra)}/>'


def ellipse(cx, cy, rx, ry, fill, lw=LW_OBJ, cls='o', extra=''):
    if lw == 0:
        cls = ''
    return (f'<ellipse cx="{f(float(cx))}" cy="{f(float(cy))}" rx="{f(float(rx))}" ry="{f(float(ry))}" '
            f'{attrs(fill, lw if lw else None, cls, extra)}/>')


def g(gid, *kids, transform=None, extra=''):
    a = []
    if gid:
        a.append(f'id="{gid}"')
    if transform:
        a.append(f'transform="{transform}"')
    if extra:
        a.append(extra)
    head = '<g' + ((' ' + ' '.join(a)) if a else '') + '>'
    body = '\n'.join(k for k in kids if k)
    return f'{head}\n{body}\n</g>'


def rim(points, lw=LW_DET):
    """The pale lit edge that marks something the player can tap."""
    return f'<polyline points="{pts(points)}" class="rim" stroke-width="{f(float(lw))}"/>'


def rim_rect(x, y, w, h, inset=4, lw=LW_DET):
    """Rim along the top and left edge of a box."""
    return rim([(x + inset, y + h - inset * 2), (x + inset, y + inset), (x + w - inset * 2, y + inset)], lw)


def glow(cx, cy, rx, ry=None):
    ry = ry if ry is not None else rx
    return f'<ellipse cx="{f(float(cx))}" cy="{f(float(cy))}" rx="{f(float(rx))}" ry="{f(float(ry))}" fill="url(#glow)"/>'


def shade(d, color='#2a1e1a', opacity=0.25):
    """A flat shadow or tint patch without outline."""
    return f'<path d="{d}" fill="{color}" fill-opacity="{opacity}"/>'


def shade_rect(x, y, w, h, color='#2a1e1a', opacity=0.25, rx=0):
    r = f' rx="{f(float(rx))}"' if rx else ''
    return (f'<rect x="{f(float(x))}" y="{f(float(y))}" width="{f(float(w))}" height="{f(float(h))}"{r} '
            f'fill="{color}" fill-opacity="{opacity}"/>')


def grain(x, y, w, h, n=6, seed=1, vertical=False, color='#5a3a26', opacity=0.45, lw=LW_TEX, wave=2.5):
    """Wood grain: n gently wavy lines across a board."""
    rnd = random.Random(seed)
    out = []
    for i in range(n):
        t = (i + 0.5 + rnd.uniform(-0.3, 0.3)) / n
        seg = []
        steps = 6
        if vertical:
            gx = x + w * t
            for k in range(steps + 1):
                yy = y + h * k / steps
                seg.append((gx + rnd.uniform(-wave, wave), yy))
        else:
            gy = y + h * t
            for k in range(steps + 1):
                xx = x + w * k / steps
                seg.append((xx, gy + rnd.uniform(-wave, wave)))
        # Smooth with quadratic midpoints.
        d = f'M{f(seg[0][0])} {f(seg[0][1])}'
        for a, b in zip(seg[1:-1], seg[2:]):
            mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
            d += f' Q{f(a[0])} {f(a[1])} {f(mx)} {f(my)}'
        d += f' L{f(seg[-1][0])} {f(seg[-1][1])}'
        out.append(d)
    return (f'<path d="{" ".join(out)}" fill="none" stroke="{color}" stroke-opacity="{opacity}" '
            f'stroke-width="{f(float(lw))}" stroke-linecap="round"/>')


def knot(cx, cy, r=6, color='#5a3a26'):
    return (f'<ellipse cx="{f(float(cx))}" cy="{f(float(cy))}" rx="{f(float(r * 1.6))}" ry="{f(float(r))}" fill="none" '
            f'stroke="{color}" stroke-opacity="0.5" stroke-width="{LW_TEX}"/>'
            f'<ellipse cx="{f(float(cx))}" cy="{f(float(cy))}" rx="{f(float(r * 0.7))}" ry="{f(float(r * 0.4))}" '
            f'fill="{color}" fill-opacity="0.5"/>')


def hatch(x0, y0, x1, y1, step, clip_id=None, angle=None, color='#2a1e1a', opacity=0.12, lw=LW_TEX, vertical=True):
    """Evenly spaced straight lines over a box (texture), optionally clipped."""
    out = []
    if vertical:
        x = x0
        while x <= x1:
            out.append(f'M{f(float(x))} {f(float(y0))}V{f(float(y1))}')
            x += step
    else:
        y = y0
        while y <= y1:
            out.append(f'M{f(float(x0))} {f(float(y))}H{f(float(x1))}')
            y += step
    clip = f' clip-path="url(#{clip_id})"' if clip_id else ''
    return (f'<path d="{"".join(out)}" fill="none" stroke="{color}" stroke-opacity="{opacity}" '
            f'stroke-width="{f(float(lw))}"{clip}/>')


def clip(cid, shape):
    return f'<clipPath id="{cid}">{shape}</clipPath>'


def vignette():
    return '<rect id="vignette" width="700" height="600" fill="url(#vignette)"/>'


def document(name, title, body, extra_defs=''):
    """Wrap a view's markup into a complete, self-contained SVG document."""
    used = set(re.findall(r'url\(#([A-Za-z][\w-]*)\)', body + extra_defs))
    defs = [DEFS[k] for k in DEFS if k in used]
    defs_block = '\n    '.join(defs)
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
     width="700" height="600" viewBox="0 0 700 600" id="view-{name}">
  <title>{title}</title>
  {STYLE}
  <defs>
    {defs_block}
    {extra_defs}
  </defs>
{body}
</svg>
'''


# ---------------------------------------------------------------------------------------------
# Perspective helpers for the room views.

def persp_x(vx, vy, x, y_from, y_to):
    """Where a line from the vanishing point through (x, y_from) meets the height y_to."""
    return vx + (x - vx) * (y_to - vy) / (y_from - vy)


# What every generator does with what it drew: check it, write it, and on request preview it.

def laid_pictures(folder, prefix):
    """Every object of the scene files under `folder` whose picture lies under `prefix`:
    (picture name without prefix and .svg, object, view, box in the view's pixels)."""
    found = []
    files = sorted(os.path.join(d, fn) for d, _, names in os.walk(folder) for fn in names if fn.endswith('.json'))
    for fn in files:
        with open(fn, encoding='utf-8') as fh:
            data = json.load(fh)
        view = data.get('parent', '')[len('View_'):]

        def walk(objs, ox, oy):
            for o in objs:
                px_, py_ = o.get('position', [0, 0])[:2]
                w, h = o.get('size', [0, 0])
                cx, cy = ox + px_, oy + py_
                pic = o.get('image', {}).get('picture')
                if isinstance(pic, str) and pic.startswith(prefix):
                    box = (cx - w / 2 + W / 2, H / 2 - cy - h / 2, w, h)
                    found.append((pic[len(prefix):-4], o['name'], view, box))
                walk(o.get('children', []), cx, cy)
        walk(data.get('objects', []), 0, 0)
    return found


def png_option(args):
    """Takes `--png DIR` out of the arguments; returns the folder to preview into, or None."""
    if '--png' not in args:
        return None
    i = args.index('--png')
    if i + 1 >= len(args):
        sys.exit('--png needs a folder')
    png_dir = args[i + 1]
    del args[i:i + 2]
    return png_dir


def write_svg(path, svg):
    """Writes one picture, after checking that its markup parses; returns the path."""
    try:
        ET.fromstring(svg.encode('utf-8'))
    except ET.ParseError as e:
        sys.exit(f'{os.path.relpath(path, ROOT)}: the markup does not parse: {e}')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as fh:
        fh.write(svg)
    return path


def render_pngs(files, png_dir, zoom=1, under=None):
    """Renders the pictures as PNGs into png_dir, named as under `under` (default: flat)."""
    if not png_dir:
        return
    for full in files:
        name = os.path.relpath(full, under) if under else os.path.basename(full)
        out = os.path.join(png_dir, name[:-4] + '.png')
        os.makedirs(os.path.dirname(out), exist_ok=True)
        subprocess.run(['rsvg-convert', '-z', str(zoom), full, '-o', out], check=True)
