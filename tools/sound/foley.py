"""Recipes for the house's physical sounds: wood, creaks, doors, stone, metal, paper, water, fire.
Each takes the sample rate and a seeded random source and returns raw samples."""
import math

from dsp import (bandpass, biquad, highpass, line_env, lowpass, mix_into, multiplied, noise,
                 one_pole_lowpass, resonators, samples, scaled, silence, swept_bandpass)
from instruments import click, friction, modes


def _strike(partials, seconds, sr, rng, tick_cutoff, tick=0.4):
    out = modes(partials, seconds, sr)
    mix_into(out, click(0.005, sr, rng, tick_cutoff, tick), 0)
    return out


def wood_knock(sr, rng):
    """A hard wooden block struck: a clear, short 'kon'."""
    return _strike([(740, 1.0, 0.22), (1810, 0.55, 0.12), (2960, 0.35, 0.07), (4400, 0.2, 0.04)],
                   0.35, sr, rng, 2000.0)


def wood_tap(sr, rng):
    """A smaller, brighter tap of wood on wood, for board buttons."""
    return _strike([(1240, 1.0, 0.12), (2890, 0.5, 0.06), (4700, 0.25, 0.035)],
                   0.22, sr, rng, 3000.0, 0.3)


def dull_tap(sr, rng):
    """A fingertip on something that does not give: a low, muffled double thud, softer than a knock."""
    out = _strike([(210, 1.0, 0.07), (470, 0.45, 0.04), (990, 0.15, 0.02)], 0.24, sr, rng, 700.0, 0.25)
    mix_into(out, scaled(_strike([(190, 1.0, 0.05), (430, 0.3, 0.03)], 0.12, sr, rng, 600.0, 0.2), 0.45),
             samples(0.075, sr))
    return out


def _rough_noise(seconds, sr, rng, cutoff, bumps):
    """Low noise whose level jitters `bumps` times a second: wood or stone rubbing."""
    n = samples(seconds, sr)
    wobble = one_pole_lowpass([rng.random() for _ in range(n)], bumps, sr)
    return multiplied(_dark(noise(n, rng), cutoff, sr), [0.3 + 2.5 * w for w in wobble])


def _dark(x, cutoff, sr):
    """A steep low-pass: noise with its hiss taken away."""
    return biquad(biquad(x, lowpass(cutoff, 0.7, sr)), lowpass(cutoff, 0.7, sr))


def drawer_slide(sr, rng):
    """A wooden drawer or shelf board drawn out, stopping with a knock."""
    out = silence(0.65, sr)
    rub = _rough_noise(0.4, sr, rng, 900.0, 30.0)
    mix_into(out, multiplied(rub, line_env([(0, 0), (0.06, 1), (0.3, 0.8), (0.4, 0)],
                                           len(rub), sr)), 0, 0.8)
    mix_into(out, _strike([(420, 1.0, 0.16), (1130, 0.5, 0.08), (2350, 0.2, 0.05)],
                          0.25, sr, rng, 1500.0, 0.3), samples(0.38, sr), 0.9)
    return out


def sliding_door(sr, rng):
    """A paper door running along its wooden groove and touching the post."""
    out = silence(1.05, sr)
    n = samples(0.8, sr)
    air = _dark(swept_bandpass(noise(n, rng), line_env([(0, 400), (0.4, 900), (0.8, 500)], n, sr),
                               1.2, sr), 2500.0, sr)
    runner = _rough_noise(0.8, sr, rng, 260.0, 18.0)
    env = line_env([(0, 0), (0.15, 1), (0.6, 0.8), (0.8, 0)], n, sr)
    mix_into(out, multiplied([0.6 * a + 0.5 * r for a, r in zip(air, runner)], env), 0)
    mix_into(out, _strike([(300, 1.0, 0.14), (720, 0.5, 0.08), (1500, 0.2, 0.04)],
                          0.25, sr, rng, 1200.0, 0.2), samples(0.78, sr), 0.6)
    return out


def _creak(seconds, sr, rng, rate_points, level_points, body, jitter):
    n = samples(seconds, sr)
    pulses = friction(line_env(rate_points, n, sr), line_env(level_points, n, sr), sr, rng, jitter)
    return _dark(resonators(one_pole_lowpass(pulses, 4000.0, sr), body, sr), 3500.0, sr)


def door_creak(sr, rng):
    """Old hinges and a wooden frame complaining as a door swings."""
    return _creak(0.8, sr, rng, [(0, 160), (0.35, 420), (0.8, 260)],
                  [(0, 0), (0.08, 1), (0.55, 0.8), (0.8, 0)],
                  [(420, 8, 1.0), (980, 10, 0.7), (1650, 12, 0.5), (2600, 14, 0.3)], 0.08)


def attic_creak(sr, rng):
    """A floorboard of the attic giving under weight: lower, slower, in two swells."""
    return _creak(1.3, sr, rng, [(0, 70), (0.4, 190), (0.7, 110), (1.1, 170), (1.3, 90)],
                  [(0, 0), (0.12, 1), (0.5, 0.5), (0.75, 0.9), (1.3, 0)],
                  [(260, 7, 1.0), (610, 9, 0.8), (1180, 10, 0.5), (2100, 12, 0.25)], 0.2)


def stone_clack(sr, rng):
    """A stone slab shifted with a short grind, then knocking on stone and settling."""
    out = silence(0.6, sr)
    grind = biquad(_rough_noise(0.3, sr, rng, 4000.0, 45.0), bandpass(1200, 0.8, sr))
    mix_into(out, multiplied(grind, line_env([(0, 0), (0.05, 1), (0.3, 0)], len(grind), sr)), 0,
             0.7)
    hard = [(2150, 1.0, 0.05), (3700, 0.7, 0.035), (5600, 0.5, 0.02), (1300, 0.4, 0.06)]
    mix_into(out, _strike(hard, 0.15, sr, rng, 3500.0, 0.6), samples(0.28, sr))
    mix_into(out, _strike(hard, 0.15, sr, rng, 3500.0, 0.6), samples(0.37, sr), 0.35)
    return out


def metal_clank(sr, rng):
    """A small iron fitting knocked: inharmonic ring over a dull thunk."""
    out = _strike([(1180, 1.0, 0.5), (2790, 0.6, 0.32), (3370, 0.45, 0.25), (5210, 0.3, 0.15),
                   (7060, 0.2, 0.1)], 0.6, sr, rng, 4000.0, 0.5)
    mix_into(out, modes([(420, 0.8, 0.08)], 0.15, sr), 0)
    return out


def latch_open(sr, rng):
    """A latch lifted with a metal tick, then the wooden door leaving its frame."""
    out = silence(0.35, sr)
    mix_into(out, _strike([(3200, 1.0, 0.03), (4850, 0.6, 0.02)], 0.06, sr, rng, 5000.0, 0.5), 0,
             0.7)
    mix_into(out, _strike([(520, 1.0, 0.1), (1300, 0.5, 0.06), (2600, 0.2, 0.03)], 0.25, sr, rng,
                          1500.0, 0.3), samples(0.08, sr))
    return out


def _crackles(out, count, span, sr, rng, length, cutoff, level):
    """Scatters short high-passed noise grains over the first `span` seconds of out."""
    for _ in range(count):
        grain = click(length * (0.3 + rng.random()), sr, rng, cutoff, level * rng.random() ** 1.5)
        mix_into(out, grain, samples(rng.random() * span, sr))


def paper_rustle(sr, rng):
    """A sheet of paper handled: a soft hiss broken by many tiny crinkles."""
    n = samples(0.45, sr)
    env = line_env([(0, 0), (0.04, 1), (0.25, 0.7), (0.45, 0)], n, sr)
    out = scaled(multiplied(noise(n, rng), env), 0.25)
    _crackles(out, 70, 0.38, sr, rng, 0.004, 1800.0, 1.0)
    return biquad(biquad(out, highpass(700, 0.7, sr)), lowpass(9000, 0.7, sr))


def book_page(sr, rng):
    """A page turned: a swish rising and falling, a few crinkles, and the page landing."""
    out = silence(0.5, sr)
    n = samples(0.42, sr)
    swish = swept_bandpass(noise(n, rng), line_env([(0, 900), (0.22, 3500), (0.42, 1800)], n, sr),
                           1.5, sr)
    mix_into(out, multiplied(swish, line_env([(0, 0), (0.22, 1), (0.42, 0)], n, sr)), 0)
    _crackles(out, 14, 0.32, sr, rng, 0.003, 2500.0, 0.5)
    flap = one_pole_lowpass(noise(samples(0.04, sr), rng), 300.0, sr)
    mix_into(out, [s * (1 - i / len(flap)) ** 2 for i, s in enumerate(flap)], samples(0.34, sr),
             2.0)
    return out


def _bubble(sr, rng):
    """One bubble: a short sine whose pitch rises as it reaches the surface."""
    f0, life = 400.0 + 1200.0 * rng.random() ** 2, 0.01 + 0.03 * rng.random()
    n, phase, out = samples(life * 3, sr), 0.0, []
    for i in range(n):
        t = i / sr
        phase += 2 * math.pi * f0 * (1.0 + 0.6 * t / (life * 3)) / sr
        out.append(math.sin(phase) * math.exp(-t / life))
    return out


def water(sr, rng):
    """Water scooped and poured: a soft splash bed and a scatter of bubbles."""
    out = silence(1.2, sr)
    n = samples(1.0, sr)
    bed = biquad(biquad(noise(n, rng), lowpass(1200, 0.7, sr)), highpass(200, 0.7, sr))
    mix_into(out, multiplied(bed, line_env([(0, 0), (0.08, 1), (0.5, 0.5), (1.0, 0)], n, sr)), 0,
             0.6)
    for _ in range(28):
        t = 0.9 * rng.random() ** 1.3
        mix_into(out, _bubble(sr, rng), samples(t, sr), 0.15 + 0.35 * rng.random())
    return out


def candle_fire(sr, rng):
    """A wick catching: a soft flare of flame, then a few crackles."""
    out = silence(0.7, sr)
    n = samples(0.65, sr)
    flare = _dark(swept_bandpass(noise(n, rng), line_env([(0, 300), (0.08, 1200), (0.65, 450)],
                                                          n, sr), 0.9, sr), 3000.0, sr)
    mix_into(out, multiplied(flare, line_env([(0, 0), (0.03, 1), (0.2, 0.5), (0.65, 0)], n, sr)),
             0)
    _crackles(out, 9, 0.55, sr, rng, 0.0015, 2000.0, 0.9)
    return out
