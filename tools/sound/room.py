"""A small mono Schroeder reverb (damped combs, then all-passes) for the sense of a wooden room."""
import math

from dsp import samples

COMBS = (0.0297, 0.0371, 0.0411, 0.0437)
ALLPASSES = ((0.0050, 0.7), (0.0017, 0.7))


def _comb(x, out, delay, gain, damp):
    buf, idx, low = [0.0] * delay, 0, 0.0
    for i, s in enumerate(x):
        y = buf[idx]
        low = y + damp * (low - y)
        buf[idx] = s + gain * low
        idx = idx + 1 if idx + 1 < delay else 0
        out[i] += y


def _allpass(x, delay, gain):
    buf, idx, out = [0.0] * delay, 0, [0.0] * len(x)
    for i, s in enumerate(x):
        b = buf[idx]
        v = s + gain * b
        buf[idx] = v
        out[i] = b - gain * v
        idx = idx + 1 if idx + 1 < delay else 0
    return out


def reverb(x, sr, t60=1.2, damp=0.3, wet=0.2, size=1.0):
    """The dry signal plus `wet` times a diffuse tail that decays by 60 dB in t60 seconds."""
    tail = [0.0] * len(x)
    for d in COMBS:
        delay = max(1, samples(d * size, sr))
        _comb(x, tail, delay, 10 ** (-3 * delay / (sr * t60)), damp)
    for d, g in ALLPASSES:
        tail = _allpass(tail, max(1, samples(d * size, sr)), g)
    norm = wet * math.sqrt(1.0 - 10 ** (-6 * COMBS[0] * size / t60)) / 2
    return [s + norm * t for s, t in zip(x, tail)]

