"""Recipes for the tonal cues: bells, chimes, button taps, the unlock arpeggio and chord, the
blossom shimmer and the comic spring. Each takes the sample rate and a seeded random source."""
import math

from dsp import (TAU, biquad, fade, line_env, lowpass, mix_into, multiplied, noise, samples,
                 silence, swept_bandpass)
from foley import latch_open
from instruments import bell_partials, click, koto, koto_body, modes
from room import reverb
from scale import YO, freq, run

RIN_RATIOS = (1.0, 2.76, 5.40, 8.93)


def _rin(fundamental, seconds, sr, rng, t60, beat, brightness, tick=0.3):
    out = modes(bell_partials(fundamental, RIN_RATIOS, t60, beat, brightness), seconds, sr)
    mix_into(out, click(0.003, sr, rng, 4000.0, tick), 0)
    return out


def _arpeggio(names, gap, seconds, sr, rng, velocity=0.8, rising=0.0):
    """Koto plucks one after another, `gap` seconds apart, optionally growing louder."""
    out = silence(seconds, sr)
    for k, name in enumerate(names):
        note = koto(freq(name), seconds - k * gap, sr, rng, min(1.0, velocity + rising * k))
        mix_into(out, note, samples(k * gap, sr))
    return koto_body(out, sr)


def small_bell(sr, rng):
    """A little shrine bell shaken once: a bright strike and two softer jingles."""
    out = silence(1.6, sr)
    for k, (t, level) in enumerate(((0.0, 1.0), (0.07, 0.45), (0.13, 0.25))):
        bell = _rin(freq("E6") * (1.0 + 0.012 * k), 1.6 - t, sr, rng, 1.5, 2.5, 0.55)
        mix_into(out, bell, samples(t, sr), level)
    return reverb(out, sr, t60=1.0, wet=0.25)


def game_start(sr, rng):
    """A deep temple bell with a rin above it: the game begins."""
    partials = bell_partials(freq("E3"), (1.0, 2.0, 2.61, 3.9, 5.3), 4.0, 0.7, 0.6)
    out = modes(partials + [(freq("E2"), 0.6, 5.0)], 2.0, sr)
    thump = biquad(noise(samples(0.05, sr), rng), lowpass(220, 0.7, sr))
    mix_into(out, [s * (1 - i / len(thump)) ** 2 for i, s in enumerate(thump)], 0, 1.5)
    mix_into(out, _rin(freq("E5"), 2.0, sr, rng, 3.0, 1.2, 0.5), 0, 0.35)
    return reverb(out, sr, t60=2.2, wet=0.35)


def item_get(sr, rng):
    """A gentle two-note chime, rising a fourth."""
    out = silence(1.0, sr)
    for k, name in enumerate(("B5", "E6")):
        chime = fade(modes(bell_partials(freq(name), RIN_RATIOS[:3], 0.9, 0.0, 0.3), 1.0, sr), sr,
                     0.004, 0.0)
        mix_into(out, chime, samples(0.09 * k, sr), 0.8 + 0.2 * k)
    return reverb(out, sr, t60=0.9, wet=0.3)


def button_press(sr, rng):
    """A short, soft click with a little wooden thock under it."""
    out = modes([(1650, 1.0, 0.05), (3400, 0.4, 0.03), (520, 0.7, 0.04)], 0.15, sr)
    mix_into(out, click(0.003, sr, rng, 3000.0, 0.35), 0)
    return out


def soft_tap(sr, rng):
    """A muted string touched and damped at once: a round, pitched 'pon'."""
    out = modes([(freq("E5"), 1.0, 0.18), (2 * freq("E5"), 0.25, 0.08)], 0.25, sr)
    mix_into(out, click(0.003, sr, rng, 2500.0, 0.2), 0)
    return out


def unlock(sr, rng):
    """The lock gives way: a latch, then a quick bright run up the strings."""
    out = silence(1.1, sr)
    mix_into(out, latch_open(sr, rng), 0, 0.5)
    mix_into(out, _arpeggio(["A4", "B4", "E5", "A5", "B5", "E6"], 0.05, 1.0, sr, rng, 0.7, 0.05),
             samples(0.08, sr))
    return reverb(out, sr, t60=1.0, wet=0.25)


def last_unlock(sr, rng):
    """The last door: a wide strum from the lowest string up, crowned by a bell."""
    out = silence(2.0, sr)
    mix_into(out, latch_open(sr, rng), 0, 0.5)
    chord = ["E2", "B2", "E3", "B3", "E4", "A4", "B4", "E5", "B5"]
    mix_into(out, _arpeggio(chord, 0.03, 1.9, sr, rng, 0.9), samples(0.1, sr))
    mix_into(out, _rin(freq("E6"), 1.6, sr, rng, 2.5, 1.5, 0.5), samples(0.4, sr), 0.3)
    return reverb(out, sr, t60=2.0, wet=0.35)


def blossom_shimmer(sr, rng):
    """Wind through the blossoms, a rising glissando of high strings and a bell at the top."""
    out = silence(2.0, sr)
    n = samples(1.8, sr)
    wind = swept_bandpass(biquad(noise(n, rng), lowpass(3000, 0.7, sr)),
                          line_env([(0, 500), (0.7, 1800), (1.8, 900)], n, sr), 1.2, sr)
    mix_into(out, multiplied(wind, line_env([(0, 0), (0.6, 1), (1.8, 0)], n, sr)), 0, 0.35)
    mix_into(out, _arpeggio(run(YO, 5, 8), 0.07, 1.85, sr, rng, 0.35, 0.08), samples(0.15, sr))
    mix_into(out, _rin(freq("E6"), 1.2, sr, rng, 1.8, 2.0, 0.5), samples(0.75, sr), 0.3)
    return reverb(out, sr, t60=2.0, wet=0.45)


def comic_spring(sr, rng):
    """A spring let go: a wobbling, falling twang for a surprise that is only a joke."""
    n = samples(0.65, sr)
    out, phase = [0.0] * n, 0.0
    for i in range(n):
        t = i / sr
        wobble = 0.5 * math.exp(-t / 0.15) * math.sin(TAU * 9.0 * t)
        phase += TAU * 260.0 * 2 ** (wobble - 0.4 * t) / sr
        tone = sum(math.sin(k * phase) / k for k in range(1, 7))
        out[i] = tone * math.exp(-t / 0.22)
    return swept_bandpass(out, line_env([(0, 2500), (0.65, 600)], n, sr), 1.5, sr)
