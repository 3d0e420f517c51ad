"""Levels: a K-weighted short-window loudness so that clips of any shape sound about as loud."""
import math

from dsp import biquad, high_shelf, highpass, samples


def _k_weighted(x, sr):
    """The usual broadcast weighting: ears favour the presence region and ignore the rumble."""
    return biquad(biquad(x, high_shelf(1681.97, 4.0, 0.7072, sr)), highpass(38.135, 0.5003, sr))


def loudness_db(x, sr, window=0.2):
    """Loudest K-weighted mean power over any `window` seconds, in dB (a clip shorter than the
    window counts as padded with silence, as a short sound is heard as a quieter one)."""
    power = [s * s for s in _k_weighted(x, sr)]
    width = max(1, samples(window, sr))
    prefix = [0.0]
    for p in power:
        prefix.append(prefix[-1] + p)
    hop = max(1, width // 8)
    best = max(prefix[min(len(power), i + width)] - prefix[i]
               for i in range(0, max(1, len(power) - width + 1), hop))
    return 10.0 * math.log10(max(best / width, 1e-12)) - 0.691


def peak(x):
    return max(abs(s) for s in x)


def normalise(x, sr, target_db, ceiling_db=-3.0, window=0.2):
    """Scales x to the target loudness, or less if its peak would pass the ceiling."""
    gain = min(10 ** ((target_db - loudness_db(x, sr, window)) / 20),
               10 ** (ceiling_db / 20) / max(peak(x), 1e-9))
    return [gain * s for s in x]
