"""Signal building blocks on plain lists of floats: noise, envelopes, filters, mixing, fades."""
import math

TAU = 2.0 * math.pi


def samples(seconds, sr):
    return int(round(seconds * sr))


def silence(seconds, sr):
    return [0.0] * samples(seconds, sr)


def noise(n, rng):
    return [rng.random() * 2.0 - 1.0 for _ in range(n)]


def mix_into(dest, src, start, gain=1.0):
    """Adds src into dest from sample `start`; whatever falls past the end of dest is dropped."""
    start = max(0, start)
    end = min(len(dest), start + len(src))
    if end > start:
        dest[start:end] = [d + gain * s for d, s in zip(dest[start:end], src)]


def scaled(x, gain):
    return [gain * s for s in x]


def multiplied(x, env):
    return [a * b for a, b in zip(x, env)]


def summed(*signals):
    out = [0.0] * max(len(s) for s in signals)
    for s in signals:
        mix_into(out, s, 0)
    return out


def line_env(points, n, sr):
    """Piecewise-linear envelope through (seconds, value) points, held after the last."""
    out = [points[-1][1]] * n
    for (t0, v0), (t1, v1) in zip(points, points[1:]):
        i0, i1 = min(n, samples(t0, sr)), min(n, samples(t1, sr))
        span = max(1, i1 - i0)
        for i in range(i0, i1):
            out[i] = v0 + (v1 - v0) * (i - i0) / span
    return out


def fade(x, sr, fade_in=0.003, fade_out=0.03):
    """Raised-cosine fades at both ends, so a clip starts and stops without a click."""
    y = list(x)
    n_in, n_out = min(len(y), samples(fade_in, sr)), min(len(y), samples(fade_out, sr))
    for i in range(n_in):
        y[i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_in)
    for i in range(n_out):
        y[len(y) - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_out)
    return y


def one_pole_lowpass(x, cutoff, sr):
    a = 1.0 - math.exp(-TAU * cutoff / sr)
    out, y = [0.0] * len(x), 0.0
    for i, s in enumerate(x):
        y += a * (s - y)
        out[i] = y
    return out


def dc_block(x, sr, cutoff=25.0):
    r = math.exp(-TAU * cutoff / sr)
    out, x1, y1 = [0.0] * len(x), 0.0, 0.0
    for i, s in enumerate(x):
        y1 = s - x1 + r * y1
        x1 = s
        out[i] = y1
    return out


def biquad(x, coeffs):
    b0, b1, b2, a1, a2 = coeffs
    out, x1, x2, y1, y2 = [0.0] * len(x), 0.0, 0.0, 0.0, 0.0
    for i, s in enumerate(x):
        y = b0 * s + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, s, y1, y
        out[i] = y
    return out


def _normalised(b0, b1, b2, a0, a1, a2):
    return (b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0)


def lowpass(freq, q, sr):
    w = TAU * freq / sr
    alpha, c = math.sin(w) / (2 * q), math.cos(w)
    return _normalised((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha)


def highpass(freq, q, sr):
    w = TAU * freq / sr
    alpha, c = math.sin(w) / (2 * q), math.cos(w)
    return _normalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha)


def bandpass(freq, q, sr):
    """Band-pass with 0 dB at the centre: a resonant body when q is high."""
    w = TAU * freq / sr
    alpha, c = math.sin(w) / (2 * q), math.cos(w)
    return _normalised(alpha, 0.0, -alpha, 1 + alpha, -2 * c, 1 - alpha)


def high_shelf(freq, gain_db, q, sr):
    a = 10 ** (gain_db / 40)
    w = TAU * freq / sr
    alpha, c = math.sin(w) / (2 * q), math.cos(w)
    r = 2 * math.sqrt(a) * alpha
    return _normalised(a * ((a + 1) + (a - 1) * c + r), -2 * a * ((a - 1) + (a + 1) * c),
                       a * ((a + 1) + (a - 1) * c - r), (a + 1) - (a - 1) * c + r,
                       2 * ((a - 1) - (a + 1) * c), (a + 1) - (a - 1) * c - r)


def resonators(x, bank, sr):
    """Sum of band-pass resonances (freq, q, gain): the body a strike or friction excites."""
    return summed(*(scaled(biquad(x, bandpass(f, q, sr)), g) for f, q, g in bank))


def swept_bandpass(x, freqs, q, sr):
    """State-variable band-pass whose centre follows freqs sample by sample."""
    out, low, band, damp = [0.0] * len(x), 0.0, 0.0, 1.0 / q
    for i, s in enumerate(x):
        f = 2.0 * math.sin(math.pi * min(freqs[i], sr / 6) / sr)
        low += f * band
        high = s - low - damp * band
        band += f * high
        out[i] = band
    return out


def soft_clip(x, drive):
    """Gentle saturation that lifts the body of a transient relative to its peak."""
    k = math.tanh(drive)
    return [math.tanh(drive * s) / k for s in x]
