"""The instruments every clip and loop is built from: plucked strings, struck modes, friction."""
import math

from dsp import (TAU, bandpass, biquad, highpass, mix_into, noise, one_pole_lowpass, resonators,
                 samples, scaled)

# A paulownia-wood box: two broad low resonances that warm up the thin string tone.
KOTO_BODY = ((210.0, 2.5, 0.5), (470.0, 3.0, 0.35), (1150.0, 4.0, 0.15))


def _excitation(period, rng, brightness, pick, sr):
    """A burst of noise one period long, softened and notched as if plucked at `pick`."""
    n = max(2, int(period))
    burst = one_pole_lowpass(noise(n, rng), brightness, sr)
    gap = max(1, int(pick * n))
    burst = [burst[k] - (burst[k - gap] if k >= gap else 0.0) for k in range(n)]
    mean = sum(burst) / n
    return [s - mean for s in burst]


def pluck(freq, seconds, sr, rng, t60=2.0, tone=0.5, pick=0.15, brightness=6000.0, pitch=None):
    """Karplus-Strong string with a fractional, optionally moving delay (pitch: multipliers)."""
    n, period = samples(seconds, sr), sr / freq
    lowest = min(pitch) if pitch else 1.0
    size = 1 << int(math.ceil(math.log2(period / lowest + 8)))
    mask, buf = size - 1, [0.0] * size
    start = _excitation(period, rng, brightness, pick, sr)
    buf[:len(start)] = start
    delays = [period / p - tone for p in pitch] if pitch else [period - tone] * n
    gain, prev, w, out = 10 ** (-3.0 / (t60 * freq)), 0.0, len(start), [0.0] * n
    for i in range(n):
        r = w - delays[i]
        i0 = math.floor(r)
        a = buf[i0 & mask]
        y = a + (buf[(i0 + 1) & mask] - a) * (r - i0)
        buf[w & mask] = gain * ((1.0 - tone) * y + tone * prev)
        prev = y
        w += 1
        out[i] = y
    return out


def click(seconds, sr, rng, cutoff, level=1.0):
    """A short high-passed noise tick: the nail, pick or striker touching first."""
    n = max(2, samples(seconds, sr))
    tick = biquad(noise(n, rng), highpass(cutoff, 0.7, sr))
    return [level * s * (1.0 - i / n) ** 2 for i, s in enumerate(tick)]


def koto(freq, seconds, sr, rng, velocity=1.0, pitch=None):
    """A koto-like string plucked with a hard pick: bright attack, a few seconds of ring."""
    t60 = max(1.2, 3.4 - freq / 400.0)
    string = pluck(freq, seconds, sr, rng, t60=t60, tone=0.42, pick=0.11,
                   brightness=2500.0 + 5000.0 * velocity, pitch=pitch)
    mix_into(string, click(0.004, sr, rng, 2500.0, 0.25), 0)
    return scaled(string, velocity)


def shamisen(freq, seconds, sr, rng, velocity=1.0, pitch=None):
    """A short, buzzy string with the thud of the plectrum on a skin."""
    string = pluck(freq, seconds, sr, rng, t60=0.9, tone=0.2, pick=0.07, brightness=7000.0,
                   pitch=pitch)
    buzz = [s + 0.35 * s * abs(s) for s in string]
    thud = biquad(noise(samples(0.03, sr), rng), bandpass(190.0, 2.0, sr))
    mix_into(buzz, [s * (1.0 - i / len(thud)) ** 3 * 0.8 for i, s in enumerate(thud)], 0)
    return scaled(buzz, velocity)


def koto_body(x, sr, amount=0.6):
    return [s + amount * b for s, b in zip(x, resonators(x, KOTO_BODY, sr))]


def modes(partials, seconds, sr):
    """Sum of decaying sines (freq, amp, t60), each starting at zero: bells, bars, plates."""
    n = samples(seconds, sr)
    out = [0.0] * n
    for freq, amp, t60 in partials:
        if freq >= sr * 0.45:
            continue
        r, w = math.exp(-6.907755 / (t60 * sr)), TAU * freq / sr
        c, r2 = 2.0 * r * math.cos(w), r * r
        y1, y2 = amp * r * math.sin(w), 0.0
        for i in range(1, min(n, int(t60 * sr * 1.7))):
            out[i] += y1
            y1, y2 = c * y1 - r2 * y2, y1
    return out


def bell_partials(fundamental, ratios, t60, beat=0.0, brightness=1.0):
    """Partials of a struck bowl: higher ones weaker and shorter, each split into a beating pair."""
    out = []
    for k, ratio in enumerate(ratios):
        amp, life = brightness ** k / (1.0 + 0.6 * k), t60 / (1.0 + 0.9 * k)
        freq = fundamental * ratio
        out.append((freq, amp * 0.5, life))
        out.append((freq + beat * (1.0 + 0.4 * k), amp * 0.5, life))
    return out


def friction(rate, level, sr, rng, jitter=0.15):
    """Stick-slip impulses whose rate (Hz) and height follow the given per-sample curves."""
    out, phase, scale = [0.0] * len(rate), 0.0, 1.0
    for i, r in enumerate(rate):
        phase += r * scale / sr
        if phase >= 1.0:
            phase -= 1.0
            out[i] = level[i] * (0.6 + 0.4 * rng.random())
            scale = 1.0 + jitter * (rng.random() * 2.0 - 1.0)
    return out
