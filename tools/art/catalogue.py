#!/usr/bin/env python3
"""The catalogue of every word the player reads, and the pictures written once per language.

The words live in gettext PO files at the top of the tree: po/yashiki.pot holds the English (each
entry's msgid) and po/<code>.po a translation (its msgstr). Entries are named by their msgctxt
("menu/hints", "hint/07/clue"), which is what the generators ask for, so no generator carries
the English itself. Each entry's translator comment says where the words appear and how much
room they have.

A picture whose drawing changes with the language is written to assets/lang/<code>/<path>, one
copy per language, and never to assets/<path>; a picture that reads the same in every language
is written once, to assets/<path>. The game resolves a path to the language's copy where one
exists (docs/scene-format.md).

    tools/art/catalogue.py --check     # every entry translated, against the template's English,
                                       # and the hint pages' English as docs/walkthrough.md has it
"""

import contextlib
import os
import random
import re
import sys

import artlib

PO_DIR = os.path.join(artlib.ROOT, 'po')
TEMPLATE = os.path.join(PO_DIR, 'yashiki.pot')
LANGUAGES = ('en', 'ja')
ASSETS = os.path.dirname(artlib.PICS)


def _unquote(s):
    return re.sub(r'\\(.)', lambda m: {'n': '\n', 't': '\t'}.get(m.group(1), m.group(1)), s)


def read_po(path):
    """The entries of a PO file as {msgctxt: (msgid, msgstr, comment)}; exits naming the line at a fault.
    A translation marked fuzzy counts as none, as gettext has it."""
    entries, cur, field, comment = {}, {}, None, []

    def close(lineno):
        if 'msgid' not in cur:
            return
        ctx = cur.get('msgctxt')
        if ctx is None and cur['msgid'] == '':
            return                                  # the header
        if ctx is None:
            sys.exit(f'{path}:{lineno}: entry "{cur["msgid"][:30]}" has no msgctxt')
        if ctx in entries:
            sys.exit(f'{path}:{lineno}: msgctxt "{ctx}" appears twice')
        msgstr = '' if cur.get('fuzzy') else cur.get('msgstr', '')
        entries[ctx] = (cur['msgid'], msgstr, '\n'.join(comment))

    with open(path, encoding='utf-8') as fh:
        lines = fh.read().split('\n')
    for n, raw in enumerate(lines, 1):
        ln = raw.strip()
        if not ln:
            close(n)
            cur, field, comment = {}, None, []
        elif ln.startswith('#.'):
            comment.append(ln[2:].strip())
        elif ln.startswith('#,'):
            cur['fuzzy'] = 'fuzzy' in re.split(r'[,\s]+', ln[2:])
        elif ln.startswith('#'):
            continue
        else:
            m = re.match(r'^(msgctxt|msgid|msgstr)\s+"(.*)"$', ln)
            if m:
                field = m.group(1)
                cur[field] = _unquote(m.group(2))
            elif ln.startswith('"') and ln.endswith('"') and field:
                cur[field] += _unquote(ln[1:-1])
            else:
                sys.exit(f'{path}:{n}: cannot read "{ln[:40]}"')
    close(len(lines))
    return entries


_TABLES = {}
_current = ['en']
_asked = []         # the entries the picture being drawn has asked for


def _table(code):
    if code not in _TABLES:
        template = read_po(TEMPLATE)
        if code == 'en':
            _TABLES[code] = {k: v[0] for k, v in template.items()}
        else:
            path = os.path.join(PO_DIR, f'{code}.po')
            _TABLES[code] = {k: v[1] for k, v in read_po(path).items() if v[1]}
            missing = [k for k in template if k not in _TABLES[code]]
            if missing:
                sys.exit(f'{path}: no translation for ' + ', '.join(missing[:8])
                         + (' ...' if len(missing) > 8 else ''))
    return _TABLES[code]


def tr(ctx, **fields):
    """The words of the catalogue entry `ctx` in the language being drawn, with {fields} filled in."""
    table = _table(_current[0])
    _asked.append(ctx)
    if ctx not in table:
        sys.exit(f'catalogue: no entry "{ctx}" in {TEMPLATE}')
    return table[ctx].format(**fields) if fields else table[ctx]


def language():
    return _current[0]


def japanese():
    return _current[0] == 'ja'


@contextlib.contextmanager
def drawing_in(code):
    saved = _current[0]
    _current[0] = code
    try:
        yield
    finally:
        _current[0] = saved


def localized_path(rel, code):
    """Where the copy in language `code` of the picture at assets/<rel> lives."""
    return os.path.join(ASSETS, 'lang', code, rel)


def _says_the_same(contexts):
    """Whether these entries read alike in every language (a name, a number)."""
    return all(len({_table(code)[c] for code in LANGUAGES}) == 1 for c in contexts)


def write_picture(path, make):
    """Writes the picture make() draws at `path` (under assets/): once when it asks the catalogue
    for nothing that reads differently by language, else once per language under assets/lang/.
    Returns the files written."""
    before = random.getstate()
    _asked.clear()
    with drawing_in(LANGUAGES[0]):
        drawn = {LANGUAGES[0]: make()}
    if _says_the_same(_asked):
        return write_copies(path, drawn)
    # Each language draws from the same random numbers (scattered grain, snow), so only the
    # words differ; what follows goes on from where the first language's drawing left them.
    after = random.getstate()
    for code in LANGUAGES[1:]:
        random.setstate(before)
        with drawing_in(code):
            drawn[code] = make()
    random.setstate(after)
    return write_copies(path, drawn)


def write_copies(path, drawn):
    """Writes {code: SVG} for the picture at `path` (under assets/): the one common file when a
    single drawing or identical ones are given, else each language's copy; removes the others."""
    rel = os.path.relpath(path, ASSETS)
    copies = {code: localized_path(rel, code) for code in LANGUAGES}
    common = len(set(drawn.values())) == 1
    stale = list(copies.values()) if common else [path]
    for file in stale:
        if os.path.exists(file):
            os.remove(file)
    if common:
        return [artlib.write_svg(path, next(iter(drawn.values())))]
    return [artlib.write_svg(copies[code], drawn[code]) for code in LANGUAGES]


def contexts():
    """Every entry's name, in the template's order."""
    return list(_table('en'))


def problems():
    """What is wrong with the translations against the template, one line each."""
    found = []
    template = read_po(TEMPLATE)
    for code in LANGUAGES[1:]:
        path = os.path.relpath(os.path.join(PO_DIR, f'{code}.po'), artlib.ROOT)
        translation = read_po(os.path.join(artlib.ROOT, path))
        for ctx, (msgid, _, _) in template.items():
            if ctx not in translation:
                found.append(f'{path}: no entry "{ctx}"')
            elif translation[ctx][0] != msgid:
                found.append(f'{path}: "{ctx}" translates an old English text; update its msgid')
            elif not translation[ctx][1]:
                found.append(f'{path}: "{ctx}" is not translated')
        found += [f'{path}: "{ctx}" is not in the template' for ctx in translation if ctx not in template]
    return found


WALKTHROUGH = os.path.join(artlib.ROOT, 'docs', 'walkthrough.md')


def _section(text, title):
    m = re.search(r'^## *\d*\.? *' + title + r'\s*$', text, re.M)
    if not m:
        return ''
    rest = text[m.end():]
    nxt = re.search(r'^## ', rest, re.M)
    return rest[:nxt.start()] if nxt else rest


def _prose(raw):
    body = ' '.join(raw.split()).replace('`', '').replace('**', '')
    body = re.sub(r"(\w)'(\w)", '\\1\u2019\\2', body)          # apostrophes
    return re.sub(r'"(\S[^"]*)"', '\u201c\\1\u201d', body)        # quotation marks


def walkthrough_hints():
    """The hint pages' English as docs/walkthrough.md sets it out, {msgctxt: text}."""
    with open(WALKTHROUGH, encoding='utf-8') as fh:
        text = fh.read()
    found = {}
    for m in re.finditer(r'\*\*Page (\d+)\.\*\*(.*?)(?=\n\s*\n|\*\*Page \d+\.\*\*|\Z)',
                         _section(text, 'The hint pages'), re.S):
        found[f'hint/{int(m.group(1)):02d}/answer'] = _prose(m.group(2))
    for m in re.finditer(r'\*\*Page (\d+): (.+?)\.\*\*\s*Nudge:(.*?)Clue:(.*?)(?=\n\s*\n|\Z)',
                         _section(text, 'The hint steps'), re.S):
        for part, raw in zip(('puzzle', 'nudge', 'clue'), m.groups()[1:]):
            found[f'hint/{int(m.group(1)):02d}/{part}'] = _prose(raw)
    return found


def walkthrough_problems():
    """Where the walkthrough's hint text and the catalogue's English have drifted apart."""
    english = {k: v[0] for k, v in read_po(TEMPLATE).items() if k.startswith('hint/')}
    told = walkthrough_hints()
    return [f'docs/walkthrough.md and po/yashiki.pot differ at "{k}"'
            for k in sorted(set(english) | set(told)) if english.get(k) != told.get(k)]


if __name__ == '__main__':
    if sys.argv[1:] != ['--check']:
        sys.exit('usage: catalogue.py --check')
    wrong = problems() + walkthrough_problems()
    for line in wrong:
        print(line)
    sys.exit(1 if wrong else 0)
