"""The music: the house at night before the blossoms, the bath after them, and the title tune."""
import math

from cues import RIN_RATIOS
from dsp import TAU, fade, mix_into, samples, scaled, summed
from instruments import bell_partials, click, koto, koto_body, modes, shamisen
from music import Part, drone, fold, render_part
from room import reverb
from scale import freq

TAIL = 7.0  # seconds of ringing strings and room after a loop's last beat, folded onto its start


def wood(f, seconds, sr, rng, velocity, pitch=None):
    """A soft wooden clapper; the written pitch only sets how small the block sounds."""
    out = modes([(f, 1.0, 0.12), (f * 2.43, 0.45, 0.06), (f * 3.9, 0.2, 0.035)], seconds, sr)
    mix_into(out, click(0.004, sr, rng, 2500.0, 0.3), 0)
    return scaled(out, velocity)


def rin(f, seconds, sr, rng, velocity, pitch=None):
    return scaled(modes(bell_partials(f, RIN_RATIOS, 3.0, 1.5, 0.45), seconds, sr), velocity)


def cricket(f, seconds, sr, rng, velocity, pitch=None):
    """One chirp of a bell cricket: three quick pulses of a high, pure tone."""
    out = [0.0] * samples(seconds, sr)
    pulse = samples(0.016, sr)
    for k in range(3):
        start = samples(0.032 * k, sr)
        for i in range(min(pulse, len(out) - start)):
            out[start + i] += math.sin(TAU * f * i / sr) * math.sin(math.pi * i / pulse)
    return scaled(out, velocity)


HOUSE_BPM, HOUSE_BEATS = 60, 72
HOUSE = [
    Part(koto, 3.2, 0.55, "-/2 B4/1 C5/1 | B4~/2 A4/1 F4/1 | E4~/4 | -/4 |"
                          "E5/1.5 C5/.5 B4~/2 | A4/1 B4/.5 A4/.5 F4/2 | E4/2 F4/1 A4/1 | B4~/4 |"
                          "-/4 | A4/1 B4/1 C5/1 E5/1 | F5/2 E5/1 C5/1 | B4~/4 | -/2 C5/1 B4/1 |"
                          "B4^/2 A4/2 | A4/1 F4/1 E4/2 | -/4 | B3/1 E4/1 F4/1 A4/1 | E4~/4"),
    Part(koto, 3.5, 0.32, "E3+B3/8 | A2/8 | E3/8 | B2+E3/8 | E3+B3/8 | A2/4 F3/4 | E3/8 | B2/8 |"
                          "E2+B2/8"),
    Part(cricket, 0.12, 0.06, "D8/.5 -/10.5 D8/.5 -/.5 D8/.5 -/17.5 D8/.5 -/9.5 D8/.5 -/.5 "
                              "D8/.5 -/14.5 D8/.5 -/15.5"),
]


def _blossom_bass():
    """The shamisen's figure under each bar, following the bar's root."""
    figure = "{r}2/1 {f}3/.5 {r}3/.5 {f}3/1 {r}3/1"
    roots = "E E A B E E A E A B E E A A B E E A B E E A B E"
    fifths = {"E": "B", "A": "E", "B": "F#"}
    return " | ".join(figure.format(r=r, f=fifths[r]) for r in roots.split())


BLOSSOM_BPM, BLOSSOM_BEATS = 96, 96
BLOSSOM = [
    Part(koto, 2.6, 0.6, "E5/1 F#5/.5 E5/.5 C#5/1 B4/1 | A4/1 B4/.5 C#5/.5 B4/2 |"
                         "E5/.5 F#5/.5 A5/1 F#5/.5 E5/.5 C#5/1 | B4~/3 -/1 |"
                         "A4/.5 B4/.5 C#5/1 E5/1 C#5/.5 B4/.5 | A4/1 F#4/1 E4/2 |"
                         "F#4/.5 A4/.5 B4/1 C#5/.5 B4/.5 A4/1 | B4~/3 -/1 |"
                         "C#5/1 E5/1 F#5/1 A5/1 | B5/2 A5/.5 F#5/.5 E5/1 |"
                         "F#5/.5 E5/.5 C#5/1 B4/.5 C#5/.5 E5/1 | F#5~/3 -/1 |"
                         "A5/1 F#5/.5 E5/.5 F#5/1 E5/.5 C#5/.5 | B4/1 C#5/1 E5/2 |"
                         "C#5/.5 B4/.5 A4/1 F#4/.5 A4/.5 B4/1 | A4~/3 -/1 |"
                         "E4/.5 F#4/.5 A4/.5 B4/.5 C#5/1 E5/1 | F#5/1 E5/.5 C#5/.5 B4/2 |"
                         "A4/1 C#5/1 B4/.5 A4/.5 F#4/1 | E4~/3 -/1 | -/4 |"
                         "B4/.5 C#5/.5 E5/1 C#5/.5 B4/.5 A4/1 | F#4/1 A4/.5 B4/.5 E5/2 |"
                         "E4+B4+E5/3 -/1"),
    Part(shamisen, 1.2, 0.15, _blossom_bass()),
    Part(wood, 0.3, 0.32, " | ".join(["E5/1.5 E5/.5 -/2 | B4/1 -/3"] * 12)),
    Part(rin, 3.0, 0.12, "E6/48 B5/32 E6/16"),
]


def _loop(parts, bpm, beats, sr, rng, drones, breaths):
    """Renders parts through the room into a loop whose end runs straight into its start."""
    loop = samples(beats * 60.0 / bpm, sr)
    strings = summed(*(render_part(p, bpm, loop + samples(TAIL, sr), sr, rng) for p in parts))
    room = reverb(koto_body(strings, sr, 0.4), sr, t60=2.2, wet=0.35)
    return summed(fold(room, loop), drone(drones, loop, sr, breaths))


def bgm_house(sr, rng):
    """Calm and sparse: a koto alone in the dark house, a low drone, a cricket outside."""
    return _loop(HOUSE, HOUSE_BPM, HOUSE_BEATS, sr, rng,
                 [(freq("E2"), 0.025), (freq("B2"), 0.018), (freq("E3"), 0.01)], 6)


def bgm_blossom(sr, rng):
    """Brighter and livelier: the open yo scale, a shamisen figure, clappers and a bell."""
    return _loop(BLOSSOM, BLOSSOM_BPM, BLOSSOM_BEATS, sr, rng,
                 [(freq("E3"), 0.018), (freq("B3"), 0.012), (freq("E4"), 0.006)], 4)


TITLE = Part(koto, 3.0, 0.7, "E4/.5 F4/.5 A4/.5 B4/.5 | C5/1 B4~/1 | A4/.5 F4/.5 E4/1 |"
                             "E3+B3+E4/2")


def title_tune(sr, rng):
    """A short phrase of the in-scale, ending on an open strum."""
    strings = render_part(TITLE, 84, samples(6.5, sr), sr, rng)
    return fade(reverb(koto_body(strings, sr), sr, t60=1.8, wet=0.3), sr, fade_out=1.2)
