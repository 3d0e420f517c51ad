"""The kit of the game's own screens: lettering, paper, wood plaques and the document wrapper.

Lettering is set from the Debian font package fonts-noto-cjk (Noto Serif CJK JP, whose Latin
letters are a book serif) and written into each picture as outlines: a picture never depends on
the fonts of the machine or the browser that shows it, so a page set here wraps and reads the same
everywhere. Each picture names the face it was lettered in (in its <desc>) and keeps its words
in its <title>.

Needs fontTools (Debian: python3-fonttools) and fonts-noto-cjk when run.
"""

import html
import math
import os
import re
import sys

try:
    from fontTools.ttLib import TTCollection, TTFont
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.pens.transformPen import TransformPen
except ImportError:  # the pyenv interpreter has no fontTools; Debian's python3-fonttools does
    sys.path.append('/usr/lib/python3/dist-packages')
    from fontTools.ttLib import TTCollection, TTFont
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.pens.transformPen import TransformPen

import artlib
from artlib import C, f

FONT_DIRS = ['/usr/share/fonts/opentype/noto']
FACE_FILES = {
    'serif': ('NotoSerifCJK-Regular.ttc', 'Noto Serif CJK JP'),
    'serif-bold': ('NotoSerifCJK-Bold.ttc', 'Noto Serif CJK JP'),
    'sans-bold': ('NotoSansCJK-Bold.ttc', 'Noto Sans CJK JP'),
}


def _find(name):
    for d in FONT_DIRS:
        p = os.path.join(d, name)
        if os.path.exists(p):
            return p
    sys.exit(f'ui_kit: font file {name} not found; install it with: apt-get install fonts-noto-cjk')


class Face:
    """One typeface: its outlines, advances and pair kerning, in font units (y up)."""

    def __init__(self, key):
        fname, family = FACE_FILES[key]
        coll = TTCollection(_find(fname), lazy=True)
        font = next(ft for ft in coll.fonts if ft['name'].getDebugName(1) == family)
        self.key, self.family = key, family
        self.weight = 'Bold' if 'bold' in key else 'Regular'
        self.font = font
        self.upm = font['head'].unitsPerEm
        self.cmap = font.getBestCmap()
        self.glyphs = font.getGlyphSet()
        self.hmtx = font['hmtx']
        self.ascent = font['hhea'].ascent
        self._paths = {}
        self._kern = None

    def glyph(self, ch):
        gn = self.cmap.get(ord(ch))
        if gn is None:
            gn = self.cmap.get(ord('?'))
        return gn

    def advance(self, gn):
        return self.hmtx[gn][0]

    def outline(self, gn):
        if gn not in self._paths:
            pen = SVGPathPen(self.glyphs, ntos=lambda v: str(int(round(v))))
            self.glyphs[gn].draw(pen)
            self._paths[gn] = pen.getCommands()
        return self._paths[gn]

    def kerning(self, a, b):
        if self._kern is None:
            self._kern = _read_kerning(self.font)
        return self._kern(a, b)


def _read_kerning(font):
    """Pair adjustments of the GPOS 'kern' feature (formats 1 and 2), as a lookup function."""
    if 'GPOS' not in font:
        return lambda a, b: 0
    gpos = font['GPOS'].table
    lookups = set()
    for fr in gpos.FeatureList.FeatureRecord:
        if fr.FeatureTag == 'kern':
            lookups.update(fr.Feature.LookupListIndex)
    pairs, classes = {}, []
    for li in sorted(lookups):
        lk = gpos.LookupList.Lookup[li]
        subs = lk.SubTable
        if lk.LookupType == 9:
            subs = [s.ExtSubTable for s in subs]
        for st in subs:
            if getattr(st, 'LookupType', 2) != 2:
                continue
            cov = st.Coverage.glyphs
            if st.Format == 1:
                for first, ps in zip(cov, st.PairSet):
                    for pv in ps.PairValueRecord:
                        v = getattr(pv.Value1, 'XAdvance', 0) or 0
                        if v and (first, pv.SecondGlyph) not in pairs:
                            pairs[(first, pv.SecondGlyph)] = v
            elif st.Format == 2:
                classes.append((set(cov), st.ClassDef1.classDefs, st.ClassDef2.classDefs, st.Class1Record))

    def lookup(a, b):
        if (a, b) in pairs:
            return pairs[(a, b)]
        for cov, cd1, cd2, recs in classes:
            if a in cov:
                c1, c2 = cd1.get(a, 0), cd2.get(b, 0)
                try:
                    v = getattr(recs[c1].Class2Record[c2].Value1, 'XAdvance', 0) or 0
                except (IndexError, AttributeError):
                    v = 0
                if v:
                    return v
        return 0
    return lookup


_FACES = {}


def face(key='serif'):
    if key not in _FACES:
        _FACES[key] = Face(key)
    return _FACES[key]


class Lettering:
    """Collects the glyph outlines one picture uses and sets lines of text as <use> of them."""

    def __init__(self):
        self.used = {}      # (face key, glyph name) -> id
        self.faces = set()

    def _gid(self, fc, gn):
        k = (fc.key, gn)
        if k not in self.used:
            self.used[k] = f'{fc.key[0]}{"b" if "bold" in fc.key else ""}{len(self.used)}'
        self.faces.add(f'{fc.family} {fc.weight}')
        return self.used[k]

    @staticmethod
    def width(s, size, key='serif', spacing=0.0):
        fc = face(key)
        total, prev = 0, None
        for ch in s:
            gn = fc.glyph(ch)
            if prev is not None:
                total += fc.kerning(prev, gn)
            total += fc.advance(gn)
            prev = gn
        return total * size / fc.upm + spacing * max(0, len(s) - 1)

    def text(self, x, y, s, size, key='serif', fill=None, anchor='start', spacing=0.0, extra='',
             stroke=None, stroke_w=0):
        """One line of text with its baseline at y. anchor: start, middle or end."""
        fc = face(key)
        k = size / fc.upm
        w = self.width(s, size, key, spacing)
        if anchor == 'middle':
            x -= w / 2
        elif anchor == 'end':
            x -= w
        uses, pen, prev = [], 0.0, None
        for ch in s:
            gn = fc.glyph(ch)
            if prev is not None:
                pen += fc.kerning(prev, gn)
            if ch != ' ' and fc.outline(gn):
                uses.append(f'<use xlink:href="#{self._gid(fc, gn)}" x="{int(round(pen))}"/>')
            pen += fc.advance(gn) + spacing / k
            prev = gn
        fill = fill or C['ink']
        paint = f'fill="{fill}"'
        if stroke:
            paint += (f' stroke="{stroke}" stroke-width="{stroke_w / k:.1f}" stroke-linejoin="round"')
        ks = f'{k:.6g}'
        return (f'<g transform="translate({f(float(x))} {f(float(y))}) scale({ks} -{ks})" {paint}{(" " + extra) if extra else ""}>'
                + ''.join(uses) + '</g>')

    def vtext(self, x, y, s, size, key='serif', fill=None, extra=''):
        """One column of Japanese set vertically, top to bottom, centred on x, its top at y."""
        out = []
        for n, ch in enumerate(s):
            w = self.width(ch, size, key)
            out.append(self.text(x - w / 2, y + (n + 0.88) * size, ch, size, key, fill, extra=extra))
        return ''.join(out)

    def inline(self):
        """The glyph outlines as a <defs> to carry inside a picture's body."""
        return f'<defs>{self.defs()}</defs>' if self.used else ''

    def defs(self):
        out = []
        for (key, gn), gid in self.used.items():
            out.append(f'<path id="{gid}" d="{face(key).outline(gn)}"/>')
        return '\n    '.join(out)

    def desc(self):
        if not self.faces:
            return ''
        return 'Lettering outlined from ' + ', '.join(sorted(self.faces)) + ' (Debian fonts-noto-cjk).'


NO_LINE_START = set('、。，．,.：:；;！!？?）)」』〕】ー〜…・ぁぃぅぇぉっゃゅょァィゥェォッャュョ')
NO_LINE_END = set('（(「『〔【')


def is_cjk(s):
    return any('\u3000' <= ch <= '\u9fff' or '\uff00' <= ch <= '\uffef' for ch in s)


def wrap_cjk(s, size, width, key='serif'):
    """Japanese wraps between any two characters, keeping runs of Latin letters and digits whole
    and the line-break rules: no closing mark or small kana starts a line, no opening mark ends one."""
    tokens = re.findall(r'[A-Za-z0-9○×]+|.', s)
    lines, cur = [], ''
    for i, tok in enumerate(tokens):
        if tok == ' ' and not cur:
            continue
        trial = cur + tok
        if cur and Lettering.width(trial, size, key) > width and tok[0] not in NO_LINE_START \
                and cur[-1] not in NO_LINE_END:
            lines.append(cur.rstrip())
            cur = tok.lstrip()
        else:
            cur = trial
    if cur:
        lines.append(cur)
    return lines


def wrap(s, size, width, key='serif'):
    """Greedy wrap to a width in px, by words (or characters in Japanese); returns the lines."""
    if is_cjk(s):
        return wrap_cjk(s, size, width, key)
    words = s.split()
    lines, cur = [], ''
    for w in words:
        trial = (cur + ' ' + w) if cur else w
        if cur and Lettering.width(trial, size, key) > width:
            lines.append(cur)
            cur = w
        else:
            cur = trial
    if cur:
        lines.append(cur)
    return lines


# ---------------------------------------------------------------------------------------------
# The document.

EXTRA_DEFS = {
    'uiPaper': '''<linearGradient id="uiPaper" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#f8eed6"/><stop offset="1" stop-color="#ead8b0"/></linearGradient>''',
    'uiPaperEdge': '''<radialGradient id="uiPaperEdge" cx="0.5" cy="0.45" r="0.75">
      <stop offset="0.6" stop-color="#8a5a36" stop-opacity="0"/>
      <stop offset="1" stop-color="#8a5a36" stop-opacity="0.28"/></radialGradient>''',
    'uiPlaque': '''<linearGradient id="uiPlaque" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#e2bf88"/><stop offset="0.55" stop-color="#c9995e"/>
      <stop offset="1" stop-color="#a87a46"/></linearGradient>''',
    'uiPlaqueDim': '''<linearGradient id="uiPlaqueDim" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#8d7a62"/><stop offset="1" stop-color="#6a5a48"/></linearGradient>''',
    'uiLacquer': '''<linearGradient id="uiLacquer" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#3a2c28"/><stop offset="0.5" stop-color="#261c19"/>
      <stop offset="1" stop-color="#1a1210"/></linearGradient>''',
    'uiCedar': '''<linearGradient id="uiCedar" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#6e4a30"/><stop offset="1" stop-color="#4a2f1f"/></linearGradient>''',
    'uiSlot': '''<radialGradient id="uiSlot" cx="0.5" cy="0.42" r="0.7">
      <stop offset="0" stop-color="#5b4532"/><stop offset="1" stop-color="#33241a"/></radialGradient>''',
    'uiGlow': '''<radialGradient id="uiGlow" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#ffd98a" stop-opacity="0.6"/>
      <stop offset="0.55" stop-color="#f0a53a" stop-opacity="0.2"/>
      <stop offset="1" stop-color="#f0a53a" stop-opacity="0"/></radialGradient>''',
    'uiShadow': '''<radialGradient id="uiShadow" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#1a1210" stop-opacity="0.45"/>
      <stop offset="1" stop-color="#1a1210" stop-opacity="0"/></radialGradient>''',
}


def document(w, h, body, title, lettering=None, extra_defs='', name=''):
    """A self-contained SVG of w x h with the gradients its markup uses and its glyph outlines."""
    used = set(re.findall(r'url\(#([A-Za-z][\w-]*)\)', body + extra_defs))
    defs = [artlib.DEFS[k] for k in artlib.DEFS if k in used]
    defs += [EXTRA_DEFS[k] for k in EXTRA_DEFS if k in used]
    glyphs = lettering.defs() if lettering else ''
    desc = lettering.desc() if lettering else ''
    desc_el = f'\n  <desc>{html.escape(desc)}</desc>' if desc else ''
    ident = f' id="{name}"' if name else ''
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
     width="{f(float(w))}" height="{f(float(h))}" viewBox="0 0 {f(float(w))} {f(float(h))}"{ident}>
  <title>{html.escape(title)}</title>{desc_el}
  {artlib.STYLE}
  <defs>
    {chr(10).join('    ' + d for d in defs).strip()}
    {extra_defs}
    {glyphs}
  </defs>
{body}
</svg>
'''


# ---------------------------------------------------------------------------------------------
# Shared pieces of the screens.

def plaque(x, y, w, h, label, lt, size=None, dim=False, key='serif-bold', icon='', rx=None):
    """A tappable wooden plaque: hinoki board in a dark cedar edge, ink lettering, pale rim top-left."""
    rx = h * 0.22 if rx is None else rx
    fill = 'url(#uiPlaqueDim)' if dim else 'url(#uiPlaque)'
    ink = '#4a3c30' if dim else C['ink']
    out = [
        f'<rect x="{f(x + 3)}" y="{f(y + 6)}" width="{f(w)}" height="{f(h)}" rx="{f(rx)}" fill="#1a1210" fill-opacity="0.45"/>',
        artlib.rect(x, y, w, h, C['cedar_d'], 4, rx=rx),
        artlib.rect(x + 6, y + 6, w - 12, h - 12, fill, 2, rx=max(2, rx - 5)),
        artlib.grain(x + 10, y + 10, w - 20, h - 20, n=3, seed=int(w + h), color=C['cedar_d'], opacity=0.25),
    ]
    if not dim:
        out.append(artlib.rim([(x + 10, y + h - 14), (x + 10, y + 10), (x + w - 14, y + 10)], 2))
    if label:
        size = fitting_size(label, size or h * 0.42, w - 32, key, icon)
        cx = x + w / 2
        if icon:
            iw = size * 1.1
            tw = Lettering.width(label, size, key)
            left = cx - (iw + size * 0.35 + tw) / 2
            out.append(icon_mark(icon, left + iw / 2, y + h / 2, size * 0.55, ink))
            out.append(lt.text(left + iw + size * 0.35, y + h / 2 + size * 0.36, label, size, key, ink))
        else:
            out.append(lt.text(cx, y + h / 2 + size * 0.36, label, size, key, ink, anchor='middle'))
    elif icon:
        out.append(icon_mark(icon, x + w / 2, y + h / 2, h * 0.28, ink))
    return '\n'.join(out)


def fitting_size(label, size, room, key, icon):
    """The type size, at most `size`, at which the label (after its icon) fits `room` px."""
    def needed(sz):
        return Lettering.width(label, sz, key) + (sz * 1.45 if icon else 0)
    while size > 12 and needed(size) > room:
        size -= 1
    return size


def icon_mark(kind, cx, cy, r, color):
    """Small ink signs used on plaques: arrows, a cross, a lens, a note, a bell."""
    sw = max(3, r * 0.32)
    st = f'fill="none" stroke="{color}" stroke-width="{f(sw)}" stroke-linecap="round" stroke-linejoin="round"'
    if kind in ('left', 'right'):
        s = -1 if kind == 'left' else 1
        return (f'<path d="M{f(cx - s * r * 0.9)} {f(cy)} H{f(cx + s * r * 0.8)} M{f(cx + s * r * 0.15)} {f(cy - r * 0.7)} '
                f'L{f(cx + s * r * 0.85)} {f(cy)} L{f(cx + s * r * 0.15)} {f(cy + r * 0.7)}" {st}/>')
    if kind == 'back':   # a hooked arrow turning back
        return (f'<path d="M{f(cx + r * 0.9)} {f(cy + r * 0.75)} V{f(cy)} Q{f(cx + r * 0.9)} {f(cy - r * 0.6)} {f(cx + r * 0.2)} {f(cy - r * 0.6)} '
                f'H{f(cx - r * 0.8)} M{f(cx - r * 0.25)} {f(cy - r * 1.15)} L{f(cx - r * 0.85)} {f(cy - r * 0.6)} '
                f'L{f(cx - r * 0.25)} {f(cy - r * 0.05)}" {st}/>')
    if kind == 'close':
        return (f'<path d="M{f(cx - r * 0.62)} {f(cy - r * 0.62)} L{f(cx + r * 0.62)} {f(cy + r * 0.62)} '
                f'M{f(cx + r * 0.62)} {f(cy - r * 0.62)} L{f(cx - r * 0.62)} {f(cy + r * 0.62)}" {st}/>')
    if kind == 'down':
        return (f'<path d="M{f(cx - r * 0.8)} {f(cy - r * 0.35)} L{f(cx)} {f(cy + r * 0.45)} L{f(cx + r * 0.8)} {f(cy - r * 0.35)}" {st}/>')
    if kind == 'lens':
        return (f'<circle cx="{f(cx - r * 0.2)}" cy="{f(cy - r * 0.2)}" r="{f(r * 0.6)}" {st}/>'
                f'<path d="M{f(cx + r * 0.25)} {f(cy + r * 0.25)} L{f(cx + r * 0.9)} {f(cy + r * 0.9)}" {st}/>')
    if kind == 'note':
        return (f'<path d="M{f(cx - r * 0.35)} {f(cy + r * 0.7)} m{f(-r * 0.35)} 0 a{f(r * 0.35)} {f(r * 0.27)} 0 1 0 {f(r * 0.7)} 0 '
                f'a{f(r * 0.35)} {f(r * 0.27)} 0 1 0 {f(-r * 0.7)} 0 M{f(cx)} {f(cy + r * 0.7)} V{f(cy - r * 0.9)} '
                f'Q{f(cx + r * 0.3)} {f(cy - r * 0.3)} {f(cx + r * 0.8)} {f(cy - r * 0.3)}" {st}/>')
    if kind == 'scroll':
        return (f'<rect x="{f(cx - r * 0.75)}" y="{f(cy - r * 0.8)}" width="{f(r * 1.5)}" height="{f(r * 1.6)}" rx="{f(r * 0.15)}" {st}/>'
                f'<path d="M{f(cx - r * 0.4)} {f(cy - r * 0.3)} H{f(cx + r * 0.4)} M{f(cx - r * 0.4)} {f(cy + r * 0.1)} H{f(cx + r * 0.4)} '
                f'M{f(cx - r * 0.4)} {f(cy + r * 0.5)} H{f(cx + r * 0.15)}" {st}/>')
    if kind == 'menu':
        return (f'<path d="M{f(cx - r * 0.8)} {f(cy - r * 0.6)} H{f(cx + r * 0.8)} M{f(cx - r * 0.8)} {f(cy)} H{f(cx + r * 0.8)} '
                f'M{f(cx - r * 0.8)} {f(cy + r * 0.6)} H{f(cx + r * 0.8)}" {st}/>')
    if kind == 'tap':   # a fingertip's ring in a frame's corners: what can be tapped
        k = r * 0.3
        return (f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 0.28)}" fill="{color}"/>'
                f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 0.55)}" {st}/>'
                f'<path d="M{f(cx - r)} {f(cy - r + k)} V{f(cy - r)} H{f(cx - r + k)} M{f(cx + r - k)} {f(cy - r)} H{f(cx + r)} '
                f'V{f(cy - r + k)} M{f(cx + r)} {f(cy + r - k)} V{f(cy + r)} H{f(cx + r - k)} M{f(cx - r + k)} {f(cy + r)} '
                f'H{f(cx - r)} V{f(cy + r - k)}" {st}/>')
    if kind == 'house':
        return (f'<path d="M{f(cx - r)} {f(cy - r * 0.05)} L{f(cx)} {f(cy - r * 0.9)} L{f(cx + r)} {f(cy - r * 0.05)} '
                f'M{f(cx - r * 0.65)} {f(cy - r * 0.3)} V{f(cy + r * 0.8)} H{f(cx + r * 0.65)} V{f(cy - r * 0.3)} '
                f'M{f(cx - r * 0.2)} {f(cy + r * 0.8)} V{f(cy + r * 0.25)} H{f(cx + r * 0.2)} V{f(cy + r * 0.8)}" {st}/>')
    if kind in ('minus', 'plus'):
        d = f'M{f(cx - r * 0.7)} {f(cy)} H{f(cx + r * 0.7)}'
        if kind == 'plus':
            d += f' M{f(cx)} {f(cy - r * 0.7)} V{f(cy + r * 0.7)}'
        return f'<path d="{d}" {st}/>'
    if kind == 'speaker':   # a loudspeaker with two waves
        return (f'<path d="M{f(cx - r * 0.9)} {f(cy - r * 0.3)} H{f(cx - r * 0.5)} L{f(cx)} {f(cy - r * 0.8)} V{f(cy + r * 0.8)} '
                f'L{f(cx - r * 0.5)} {f(cy + r * 0.3)} H{f(cx - r * 0.9)} Z" {st}/>'
                f'<path d="M{f(cx + r * 0.35)} {f(cy - r * 0.35)} Q{f(cx + r * 0.6)} {f(cy)} {f(cx + r * 0.35)} {f(cy + r * 0.35)} '
                f'M{f(cx + r * 0.6)} {f(cy - r * 0.7)} Q{f(cx + r * 1.05)} {f(cy)} {f(cx + r * 0.6)} {f(cy + r * 0.7)}" {st}/>')
    if kind == 'exit':   # a doorway and an arrow leaving through it
        return (f'<path d="M{f(cx + r * 0.1)} {f(cy - r * 0.55)} V{f(cy - r * 0.9)} H{f(cx - r * 0.9)} V{f(cy + r * 0.9)} '
                f'H{f(cx + r * 0.1)} V{f(cy + r * 0.55)} M{f(cx - r * 0.35)} {f(cy)} H{f(cx + r * 0.95)} '
                f'M{f(cx + r * 0.5)} {f(cy - r * 0.45)} L{f(cx + r * 0.95)} {f(cy)} L{f(cx + r * 0.5)} {f(cy + r * 0.45)}" {st}/>')
    if kind == 'store':   # a little shop curtain over a doorway
        return (f'<path d="M{f(cx - r)} {f(cy - r * 0.75)} H{f(cx + r)} M{f(cx - r * 0.85)} {f(cy - r * 0.75)} V{f(cy - r * 0.05)} '
                f'M{f(cx - r * 0.28)} {f(cy - r * 0.75)} V{f(cy - r * 0.05)} M{f(cx + r * 0.28)} {f(cy - r * 0.75)} V{f(cy - r * 0.05)} '
                f'M{f(cx + r * 0.85)} {f(cy - r * 0.75)} V{f(cy - r * 0.05)} M{f(cx - r * 0.7)} {f(cy + r * 0.85)} '
                f'V{f(cy + r * 0.3)} H{f(cx + r * 0.7)} V{f(cy + r * 0.85)}" {st}/>')
    return ''


def paper_panel(x, y, w, h, frame=C['cedar_d'], rx=14, inner=18, lacquer=False):
    """A panel of warm paper in a wooden (or lacquered) frame with a soft drop shadow."""
    fr = 'url(#uiLacquer)' if lacquer else 'url(#uiCedar)'
    out = [
        f'<rect x="{f(x + 6)}" y="{f(y + 12)}" width="{f(w)}" height="{f(h)}" rx="{f(rx)}" fill="#0e0a08" fill-opacity="0.5"/>',
        artlib.rect(x, y, w, h, fr, 4, rx=rx),
        artlib.rect(x + inner, y + inner, w - 2 * inner, h - 2 * inner, 'url(#uiPaper)', 2, rx=max(2, rx - 8)),
        artlib.rect(x + inner, y + inner, w - 2 * inner, h - 2 * inner, 'url(#uiPaperEdge)', 0, rx=max(2, rx - 8)),
        # the frame's lit top edge
        f'<path d="M{f(x + rx)} {f(y + 4)} H{f(x + w - rx)}" stroke="#e6c996" stroke-opacity="0.35" stroke-width="2" fill="none"/>',
    ]
    # corner fittings of brass
    for cx, cy in ((x + inner / 2, y + inner / 2), (x + w - inner / 2, y + inner / 2),
                   (x + inner / 2, y + h - inner / 2), (x + w - inner / 2, y + h - inner / 2)):
        out.append(artlib.circle(cx, cy, max(3, inner * 0.22), C['brass'], 1.5))
    return '\n'.join(out)


def paper_fibres(x, y, w, h, seed=3, n=40, color='#b89a6a', opacity=0.35, length=(6, 16), width=1.2):
    """Short fibre strokes of hand-made paper."""
    import random
    rnd = random.Random(seed)
    d = ''
    for _ in range(n):
        px, py = rnd.uniform(x, x + w), rnd.uniform(y, y + h)
        a = rnd.uniform(0, math.pi)
        ln = rnd.uniform(*length)
        d += f'M{f(px)} {f(py)}l{f(math.cos(a) * ln)} {f(math.sin(a) * ln)}'
    return f'<path d="{d}" fill="none" stroke="{color}" stroke-opacity="{opacity}" stroke-width="{f(float(width))}" stroke-linecap="round"/>'


def seal(cx, cy, r, mark='blossom', color=None, lw=3):
    """A round vermilion seal with a mark cut out of it."""
    color = color or C['verm']
    out = [artlib.circle(cx, cy, r, color, 0),
           f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 0.84)}" fill="none" stroke="#f4e7c8" stroke-width="{f(lw)}"/>']
    if mark == 'blossom':
        import parts as P
        out.append(f'<path d="{P.blossom_shape(cx, cy, r * 0.62)}" fill="#f4e7c8"/>')
        out.append(artlib.circle(cx, cy, r * 0.14, color, 0))
    elif mark == 'tick':
        out.append(f'<path d="M{f(cx - r * 0.45)} {f(cy + r * 0.02)} L{f(cx - r * 0.1)} {f(cy + r * 0.38)} L{f(cx + r * 0.5)} {f(cy - r * 0.4)}" '
                   f'fill="none" stroke="#f4e7c8" stroke-width="{f(r * 0.2)}" stroke-linecap="round" stroke-linejoin="round"/>')
    return '\n'.join(out)


def knot_cord(x0, y0, x1, y1, color=None, lw=5):
    color = color or C['verm']
    return (f'<path d="M{f(x0)} {f(y0)} Q{f((x0 + x1) / 2)} {f(max(y0, y1) + 20)} {f(x1)} {f(y1)}" fill="none" '
            f'stroke="{color}" stroke-width="{f(lw)}" stroke-linecap="round"/>')
