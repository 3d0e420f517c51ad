#!/usr/bin/env python3
"""Draws the house adverts the game shows in place of an advertising network's.

    tools/art/ads.py             # both adverts, in every language
    tools/art/ads.py --png DIR   # also render each picture written to DIR (needs rsvg-convert)

assets/ads/more-games-banner.svg (720 x 100, under the game screen) and
assets/ads/more-games-interstitial.svg (640 x 1040, between title and game), lettered from the
catalogue's entries "ads/…" once per language under assets/lang/<code>/ads/ (catalogue.py).
ads/close.svg, the advert's close cross, has no words and is drawn by hand.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import artlib
import catalogue as T
from catalogue import tr
import ui_kit as K

ADS = os.path.join(T.ASSETS, 'ads')
PAPER, PALE = '#f4e7c8', '#e6c996'


def document(w, h, title, lt, body):
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
  <title>{title}</title>
  <desc>{lt.desc()}</desc>
  <defs>
    {lt.defs()}
  </defs>
{body}
</svg>
'''


def fitted(lt, x, y, words, size, key, fill, room):
    """One centred line, made smaller until it fits `room` px."""
    while size > 12 and K.Lettering.width(words, size, key) > room:
        size -= 1
    return lt.text(x, y, words, size, key, fill, anchor='middle')


def one_line(words):
    """The lines joined: by a space in English, directly in Japanese."""
    return ('' if K.is_cjk(words) else ' ').join(words.split('\n'))


def banner():
    lt = K.Lettering()
    body = f'''  <rect width="720" height="100" fill="#5a3a26"/>
  <rect x="4" y="4" width="712" height="92" rx="10" fill="#8a5a36" stroke="#2a1e1a" stroke-width="4"/>
  <line x1="14" y1="12" x2="706" y2="12" stroke="#e6c996" stroke-width="2" stroke-linecap="round"/>
  <g transform="translate(58 50)">
    <circle r="40" fill="#f0a53a" fill-opacity="0.25"/>
    <rect x="-6" y="-38" width="12" height="8" fill="#2a1e1a"/>
    <ellipse rx="20" ry="28" fill="#f4e7c8" stroke="#2a1e1a" stroke-width="3"/>
    <path d="M-20 -8 H20 M-20 8 H20" stroke="#c4432c" stroke-width="2"/>
    <rect x="-6" y="28" width="12" height="8" fill="#2a1e1a"/>
  </g>
  {fitted(lt, 386, 47, one_line(tr('ads/more-games')), 30, 'serif-bold', PAPER, 580)}
  {fitted(lt, 386, 78, tr('ads/tagline'), 20, 'serif', PALE, 580)}'''
    return document(720, 100, 'House banner: more games from our studio', lt, body)


def interstitial():
    lt = K.Lettering()
    lines = tr('ads/more-games').split('\n')
    words = '\n  '.join(fitted(lt, 320, 850 + 55 * n, ln, 46, 'serif-bold', PAPER, 560) for n, ln in enumerate(lines))
    tagline = fitted(lt, 320, 850 + 55 * len(lines), tr('ads/tagline'), 24, 'serif', PALE, 560)
    body = f'''  <defs>
    <linearGradient id="dusk" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#2f3a5e"/><stop offset="1" stop-color="#5a3a26"/>
    </linearGradient>
    <radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#f0a53a" stop-opacity="0.7"/>
      <stop offset="1" stop-color="#f0a53a" stop-opacity="0"/>
    </radialGradient>
  </defs>
  <rect x="2" y="2" width="636" height="1036" rx="24" fill="url(#dusk)" stroke="#2a1e1a" stroke-width="4"/>
  <circle cx="470" cy="170" r="46" fill="#f4e7c8" fill-opacity="0.85"/>
  <g stroke="#2a1e1a" stroke-width="4" stroke-linejoin="round">
    <path d="M70 520 L320 360 L570 520 Z" fill="#231a18"/>
    <rect x="110" y="520" width="420" height="220" fill="#c7a57a"/>
    <rect x="150" y="560" width="150" height="150" fill="#f4e7c8"/>
    <rect x="340" y="560" width="150" height="150" fill="#f4e7c8"/>
  </g>
  <g stroke="#2a1e1a" stroke-width="2">
    <path d="M225 560 V710 M150 610 H300 M150 660 H300"/>
    <path d="M415 560 V710 M340 610 H490 M340 660 H490"/>
  </g>
  <circle cx="320" cy="635" r="120" fill="url(#glow)"/>
  <rect x="70" y="740" width="500" height="16" fill="#5a3a26" stroke="#2a1e1a" stroke-width="4"/>
  {words}
  {tagline}'''
    return document(640, 1040, 'House interstitial: more games from our studio', lt, body)


def main(argv):
    png_dir = artlib.png_option(argv[1:])
    written = T.write_picture(os.path.join(ADS, 'more-games-banner.svg'), banner)
    written += T.write_picture(os.path.join(ADS, 'more-games-interstitial.svg'), interstitial)
    print(f'{len(written)} advert picture(s) written under assets/lang/*/ads')
    artlib.render_pngs(written, png_dir)


if __name__ == '__main__':
    main(sys.argv)
