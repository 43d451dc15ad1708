#!/usr/bin/env python3
"""Renders the music tracks of art/music/tracks/ into art/music/rendered/, or checks them (--check).

Each track `<name>.py` has `song()`, a score of art/music/score.py. Its MIDI is played with the General
MIDI sound font FluidR3_GM (Debian's fluid-soundfont-gm) by fluidsynth. A loop is played three times
and the middle time is kept: it starts with the echoes of the time before, so it joins itself without
a seam; its first moments are faded in from the time after, which is what follows its last sample.
Every track is brought to one loudness and encoded as MP3 with lame. Beside `<name>.mp3` lies
`<name>.source`, the hash of the sources it was made from, which --check compares (no sound font needed).
"""
import argparse
import array
import hashlib
import importlib.util
import math
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

HERE = Path(__file__).resolve().parent
TRACKS = HERE / "tracks"
RENDERED = HERE / "rendered"
SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
RATE = 44100
TARGET_RMS_DB = -18.0
PEAK_DB = -2.0  # the MP3 encoding may lift a peak a little
SEAM = 0.05  # s of the loop's start faded in from the time after it
LAME = ["lame", "--quiet", "-V", "5", "--noreplaygain"]  # VBR about 130 kb/s, with the gapless tag

sys.path.insert(0, str(HERE))
import score  # noqa: E402


def tracks() -> list[Path]:
    return sorted(TRACKS.glob("*.py"))


def source_hash(track: Path) -> str:
    digest = hashlib.sha256()
    for source in (Path(__file__), HERE / "score.py", track):
        digest.update(source.name.encode() + b"\0" + source.read_bytes())
    return digest.hexdigest()


def load_song(track: Path) -> score.Song:
    spec = importlib.util.spec_from_file_location(f"track_{track.stem}", track)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module.song()


def read_wav(path: Path) -> array.array:
    with wave.open(str(path)) as file:
        assert file.getnchannels() == 2 and file.getsampwidth() == 2 and file.getframerate() == RATE
        samples = array.array("h")
        samples.frombytes(file.readframes(file.getnframes()))
    return samples


def write_wav(path: Path, samples: array.array) -> None:
    with wave.open(str(path), "wb") as file:
        file.setnchannels(2)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(samples.tobytes())


def levels(samples) -> tuple[float, float]:
    """(peak, RMS of the two channels mixed, as a phone's one speaker plays them) in dBFS."""
    peak = max(max(samples), -min(samples)) / 32768 or 1e-9
    mixed = sum((left + right) ** 2 for left, right in zip(samples[0::2], samples[1::2])) / 4
    rms = math.sqrt(mixed / (len(samples) // 2)) / 32768 or 1e-9
    return 20 * math.log10(peak), 20 * math.log10(rms)


def cut(song: score.Song, played: array.array) -> array.array:
    """The loop out of three plays (stereo frames), or the whole of a song that ends."""
    if not song.loop:
        frames = int(round((song.seconds(song.length) + song.tail) * RATE))
        body = played[: 2 * frames]
        fade = int(0.5 * RATE)  # the tail's last moments fade to silence
        for i in range(fade):
            for c in range(2):
                body[2 * (frames - fade + i) + c] = int(body[2 * (frames - fade + i) + c] * (1 - i / fade))
        return body
    frames = int(round(song.seconds(song.length) * RATE))
    body = played[2 * frames: 4 * frames]
    after = played[4 * frames:]
    seam = int(SEAM * RATE)
    for i in range(seam):
        w = 0.5 - 0.5 * math.cos(math.pi * i / seam)
        for c in range(2):
            body[2 * i + c] = int(round(w * body[2 * i + c] + (1 - w) * after[2 * i + c]))
    return body


def scaled(samples: array.array) -> array.array:
    peak, rms = levels(samples)
    g = 10 ** (min(TARGET_RMS_DB - rms, PEAK_DB - peak) / 20)
    return array.array("h", (max(-32767, min(32767, int(round(s * g)))) for s in samples))


def render(track: Path, work: Path) -> None:
    song = load_song(track)
    last = max(start + beats for part in song.parts for start, beats, _, _ in part.notes)
    if song.loop and last > song.length + 0.01:
        print(f"{track.stem}: a note lasts till beat {last:g}, past the loop's {song.length:g}")
    midi = work / f"{track.stem}.mid"
    midi.write_bytes(song.midi(3 if song.loop else 1))
    raw = work / f"{track.stem}.raw.wav"
    subprocess.run(["fluidsynth", "-ni", "-q", "-C", "0", "-R", "1", "-g", "0.5", "-r", str(RATE),
                    "-F", str(raw), str(SOUND_FONT), str(midi)], check=True)
    body = scaled(cut(song, read_wav(raw)))
    finished = work / f"{track.stem}.wav"
    write_wav(finished, body)
    RENDERED.mkdir(exist_ok=True)
    mp3 = RENDERED / f"{track.stem}.mp3"
    subprocess.run([*LAME, str(finished), str(mp3)], check=True)
    (RENDERED / f"{track.stem}.source").write_text(source_hash(track) + "\n")
    peak, rms = levels(body)
    print(f"{track.stem}: {len(body) / 2 / RATE:.2f} s, peak {peak:.2f} dBFS, RMS {rms:.2f} dBFS"
          f"{'' if song.loop else ', ends'}")


def check() -> int:
    """Every track rendered from its sources as they stand, and nothing rendered without a track."""
    faults = []
    for track in tracks():
        stamp = RENDERED / f"{track.stem}.source"
        if not (RENDERED / f"{track.stem}.mp3").exists() or not stamp.exists():
            faults.append(f"{track.stem}: not rendered")
        elif stamp.read_text().strip() != source_hash(track):
            faults.append(f"{track.stem}: rendered from other sources than the ones in the repository")
    names = {t.stem for t in tracks()}
    faults += [f"{f.name}: no track makes it" for f in RENDERED.iterdir() if f.stem not in names]
    for fault in faults:
        print(fault)
    print(f"{len(tracks())} tracks, {len(faults)} out of date")
    return 1 if faults else 0


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="only check that every rendered file is up to date")
    parser.add_argument("names", nargs="*", help="tracks to render (all that are out of date when none)")
    args = parser.parse_args()
    if args.check:
        return check()
    chosen = [TRACKS / f"{name}.py" for name in args.names] or [
        t for t in tracks() if not (RENDERED / f"{t.stem}.source").exists()
        or (RENDERED / f"{t.stem}.source").read_text().strip() != source_hash(t)]
    with tempfile.TemporaryDirectory() as work:
        for track in chosen:
            render(track, Path(work))
    return 0


if __name__ == "__main__":
    sys.exit(main())
