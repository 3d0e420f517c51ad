"""A tiny sequencer: phrases written as text, voices that play them, a drone, and seamless loops.

A phrase is a string of tokens `PITCH[ornament]/BEATS`, bars optionally split by `|`:
  "E4/1"  a note for one beat        "E3+B3/2"  a strum, lowest string first
  "-/2"   two beats of rest          "B4~/2"    with vibrato after the pluck (yuri)
  "F4^/1" bent up a half step by pressing the string behind the bridge (oshi)"""
import math
from dataclasses import dataclass

from dsp import TAU, mix_into, samples
from scale import freq

STRUM_GAP = 0.03


@dataclass
class Part:
    voice: object          # voice(freq, seconds, sr, rng, velocity, pitch) -> samples
    ring: float            # seconds every note is rendered for
    velocity: float
    phrase: str
    start_beat: float = 0.0


@dataclass
class Note:
    time: float
    name: str
    ornament: str


def parse(phrase, bpm, start_beat=0.0):
    """Notes of a phrase with their onset in seconds; every strummed string is its own note."""
    notes, beat = [], start_beat
    for token in phrase.replace("|", " ").split():
        pitch, beats = token.split("/")
        if pitch != "-":
            ornament = pitch[-1] if pitch[-1] in "~^" else ""
            for k, name in enumerate(pitch.rstrip("~^").split("+")):
                notes.append(Note(beat * 60.0 / bpm + k * STRUM_GAP, name, ornament))
        beat += float(beats)
    return notes


def _pitch_curve(ornament, seconds, sr):
    if not ornament:
        return None
    curve = []
    for i in range(samples(seconds, sr)):
        t = i / sr
        if ornament == "~":
            curve.append(1.0 + 0.007 * min(1.0, max(0.0, t - 0.25) / 0.3) * math.sin(TAU * 5.5 * t))
        else:
            ramp = min(1.0, max(0.0, (t - 0.22) / 0.18))
            curve.append(2 ** ((0.5 - 0.5 * math.cos(math.pi * ramp)) / 12))
    return curve


def render_part(part, bpm, length, sr, rng):
    """One part into a buffer of `length` samples (notes past the end are cut)."""
    out = [0.0] * length
    for note in parse(part.phrase, bpm, part.start_beat):
        curve = _pitch_curve(note.ornament, part.ring, sr)
        sound = part.voice(freq(note.name), part.ring, sr, rng, part.velocity, curve)
        mix_into(out, sound, samples(note.time, sr))
    return out


def fold(x, loop_len):
    """Wraps everything past the loop's end onto its start, as a loop that has been playing
    forever hears the tails of its last notes over its first ones."""
    out = list(x[:loop_len])
    for i in range(loop_len, len(x)):
        out[i % loop_len] += x[i]
    return out


def drone(voices, loop_len, sr, breaths):
    """Soft held tones (freq, level) tuned to a whole number of cycles per loop, each swelling
    `breaths` times per loop at its own phase, so the loop's end meets its start exactly."""
    out = [0.0] * loop_len
    seconds = loop_len / sr
    for k, (f, level) in enumerate(voices):
        tone = [0.0] * loop_len
        for harmonic, weight in ((1, 1.0), (2, 0.3), (3, 0.1)):
            cycles = round(f * harmonic * seconds)
            for i in range(loop_len):
                tone[i] += weight * math.sin(TAU * (cycles * i % loop_len) / loop_len)
        for i in range(loop_len):
            swell = 0.65 + 0.35 * math.sin(TAU * (breaths * i % loop_len) / loop_len + 2.0 * k)
            out[i] += level * swell * tone[i]
    return out
