"""Writing samples out: 16-bit WAV, then Ogg Vorbis through oggenc with a fixed stream serial."""
import struct
import subprocess
import wave


def write_wav(path, x, sr):
    frames = struct.pack(f"<{len(x)}h",
                         *(int(round(max(-1.0, min(1.0, s)) * 32767)) for s in x))
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(sr)
        out.writeframes(frames)


def to_ogg(wav_path, ogg_path, quality, serial):
    """A fixed serial keeps the file byte-for-byte the same from one run to the next."""
    subprocess.run(["oggenc", "-Q", "-q", str(quality), "-s", str(serial), "-o", str(ogg_path),
                    str(wav_path)], check=True)
