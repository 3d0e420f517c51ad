"""Pitch names and the two pentatonic scales the house's music and cues are written in."""

_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# The in-scale on E: dusky, with the two half steps F-E and C-B that its phrases fall through.
MIYAKO = ("E", "F", "A", "B", "C")
# The yo scale on E: open and bright, without half steps.
YO = ("E", "F#", "A", "B", "C#")


def freq(name):
    """Equal-tempered frequency of a name such as "E4", "F#5" or "Bb3" (A4 = 440 Hz)."""
    letter, rest = name[0], name[1:]
    shift = rest.count("#") - rest.count("b")
    octave = int(rest.strip("#b"))
    midi = 12 * (octave + 1) + _STEPS[letter] + shift
    return 440.0 * 2 ** ((midi - 69) / 12)


def run(scale, start_octave, count, first=0):
    """`count` successive notes of a scale upwards, starting at its degree `first`."""
    out = []
    for k in range(first, first + count):
        name = scale[k % len(scale)]
        out.append(f"{name}{start_octave + k // len(scale) + _wraps(scale, k % len(scale))}")
    return out


def _wraps(scale, degree):
    """1 when a degree lies past C above the scale's root (C of the next octave number)."""
    root = _STEPS[scale[0][0]]
    return 1 if _STEPS[scale[degree][0]] < root else 0
