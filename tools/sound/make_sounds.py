"""Synthesises every sound clip and music loop of the game into assets/sounds/ (and its README).

Run through tools/sound/make-sounds [--out DIR] [PREFIX...]; with prefixes, only the files whose
names start with one of them are rebuilt."""
import argparse
import math
import multiprocessing
import pathlib
import random
import tempfile
import zlib

from catalogue import CLIPS, readme
from dsp import dc_block, fade, scaled, soft_clip
from encode import to_ogg, write_wav
from loudness import loudness_db, normalise, peak

EFFECT_LOUDNESS, MUSIC_LOUDNESS = -18.0, -28.0
EFFECT_QUALITY, MUSIC_QUALITY = 3, 2
MUSIC_WINDOW = 3.0
FADE_OUT_SHARE = 0.25  # of an effect, faded out: by then it has decayed most of the way

ROOT = pathlib.Path(__file__).resolve().parents[2]


def finished(clip, x):
    """Levels a rendered clip; a loop only gets a gain, as a fade would break its seam."""
    if clip.loop:
        return normalise(x, clip.rate, MUSIC_LOUDNESS, window=MUSIC_WINDOW)
    x = dc_block(x, clip.rate)
    if clip.drive:
        x = soft_clip(scaled(x, 1.0 / peak(x)), clip.drive)
    x = fade(x, clip.rate, fade_out=FADE_OUT_SHARE * len(x) / clip.rate)
    return normalise(x, clip.rate, EFFECT_LOUDNESS)


def build(job):
    clip, out_dir, tmp_dir = job
    seed = zlib.crc32(clip.file.encode())
    x = finished(clip, clip.recipe(clip.rate, random.Random(seed)))
    wav = pathlib.Path(tmp_dir) / (clip.file + ".wav")
    write_wav(wav, x, clip.rate)
    to_ogg(wav, out_dir / clip.file, MUSIC_QUALITY if clip.loop else EFFECT_QUALITY,
           seed & 0x7FFFFFFF)
    window = MUSIC_WINDOW if clip.loop else 0.2
    return (f"{clip.file:22} {len(x) / clip.rate:6.2f} s  peak {20 * math.log10(peak(x)):6.1f} dBFS"
            f"  loudness {loudness_db(x, clip.rate, window):6.1f} dB")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", type=pathlib.Path, default=ROOT / "assets" / "sounds",
                        help="where to write (default: assets/sounds)")
    parser.add_argument("prefixes", nargs="*", help="rebuild only files starting with these")
    args = parser.parse_args()
    chosen = [c for c in CLIPS if not args.prefixes or c.file.startswith(tuple(args.prefixes))]
    args.out.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp, multiprocessing.Pool() as pool:
        jobs = [(c, args.out, tmp) for c in sorted(chosen, key=lambda c: not c.loop)]
        for line in sorted(pool.imap_unordered(build, jobs)):
            print(line)
    (args.out / "README.md").write_text(readme(CLIPS))


if __name__ == "__main__":
    main()
