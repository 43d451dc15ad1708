"""Our scores: a song of parts (General MIDI instruments) written as notes, chord charts and drum grids,
and its Standard MIDI File.

Times are in beats from the song's start. A looping song is written with its body three times over,
so the renderer can cut the middle one, which has the first one's echoes at its start.
"""
import struct

NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
    "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9), "dim": (0, 3, 6), "dim7": (0, 3, 6, 9), "sus4": (0, 5, 7),
    "sus2": (0, 2, 7), "aug": (0, 4, 8), "9": (0, 4, 7, 10, 14), "m9": (0, 3, 7, 10, 14), "5": (0, 7),
}
DRUMS = {"kick": 36, "rim": 37, "snare": 38, "clap": 39, "brush": 40, "hat": 42, "pedal": 44, "open": 46,
         "tomlow": 45, "tommid": 47, "tomhigh": 50, "crash": 49, "ride": 51, "tamb": 54, "cowbell": 56,
         "bongo": 61, "conga": 63, "shaker": 70, "woodblock": 76, "triangle": 81, "timpani": 41}
TICKS = 480  # per beat


def pitch(name: str) -> int:
    """"C4" is 60; sharps "#", flats "b"."""
    value = NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        value += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return value + 12 * (int(rest) + 1)


def chord(symbol: str, octave: int = 4) -> list[int]:
    """"Am7" in the octave of its root; "C/G" puts G underneath."""
    symbol, _, bass = symbol.partition("/")
    size = 2 if len(symbol) > 1 and symbol[1] in "#b" else 1
    root = pitch(symbol[:size] + str(octave))
    notes = [root + step for step in QUALITIES[symbol[size:]]]
    if bass:
        low = pitch(bass + str(octave))
        notes = [low - 12 if low >= root else low] + notes
    return notes


def chart(text: str) -> list[tuple[float, float, str]]:
    """"C:4 Am:2 G:2" as (start, beats, symbol)."""
    out, start = [], 0.0
    for token in text.split():
        symbol, _, beats = token.partition(":")
        out.append((start, float(beats or 4), symbol))
        start += float(beats or 4)
    return out


class Part:
    def __init__(self, channel: int, program: int, volume: int, pan: int, reverb: int):
        self.channel, self.program, self.volume, self.pan, self.reverb = channel, program, volume, pan, reverb
        self.notes: list[tuple[float, float, int, int]] = []

    def add(self, start: float, beats: float, note: int, velocity: int = 90) -> None:
        self.notes.append((start, beats, note, max(1, min(127, velocity))))

    def line(self, start: float, text: str, velocity: int = 90, shift: int = 0) -> float:
        """Notes one after another: "E5:1 r:.5 C5+E5:2" (r is a rest, + joins a chord, > accents).
        Returns the time after the last."""
        for token in text.split():
            names, _, beats = token.partition(":")
            length = float(beats or 1)
            accent = names.endswith(">")
            names = names.rstrip(">")
            if names != "r":
                for name in names.split("+"):
                    self.add(start, length * 0.95, pitch(name) + shift, velocity + (15 if accent else 0))
            start += length
        return start

    def comp(self, start: float, text: str, hits: list, cycle: float = 0, octave: int = 4, velocity: int = 80) -> None:
        """Plays a chord chart in a rhythm: `hits` are (offset, beats, indexes into the chord's notes),
        repeated every `cycle` beats (the chord's length when 0). An index past the top climbs an octave;
        a negative one counts from the top."""
        for at, beats, symbol in chart(text):
            notes = chord(symbol, octave)
            t = 0.0
            while t < beats - 1e-6:
                for offset, length, which in hits:
                    if t + offset >= beats - 1e-6:
                        continue
                    for i in which:
                        note = notes[i] if i < 0 else notes[i % len(notes)] + 12 * (i // len(notes))
                        self.add(start + at + t + offset, min(length, beats - t - offset), note, velocity)
                t += cycle or beats

    def grid(self, start: float, bars: int, rows: dict, steps: int = 16, beats: int = 4, velocity: int = 90) -> None:
        """Drum rows as strings of steps per bar: "x" a hit, "X" an accent, "." nothing."""
        step = beats / steps
        for bar in range(bars):
            for name, row in rows.items():
                for i, mark in enumerate(row):
                    if mark in "xX":
                        self.add(start + bar * beats + i * step, step, DRUMS[name],
                                 velocity + (25 if mark == "X" else 0))


class Song:
    def __init__(self, bpm: float, bars: int, beats: int = 4, loop: bool = True, tail: float = 0.0):
        self.bpm, self.bars, self.beats, self.loop, self.tail = bpm, bars, beats, loop, tail
        self.parts: list[Part] = []

    @property
    def length(self) -> float:
        """The body in beats."""
        return self.bars * self.beats

    def seconds(self, beats: float) -> float:
        return beats * 60.0 / self.bpm

    def part(self, program: int, volume: int = 100, pan: int = 64, reverb: int = 40, drums: bool = False) -> Part:
        channel = 9 if drums else len([p for p in self.parts if p.channel != 9])
        if channel >= 9 and not drums:
            channel += 1
        part = Part(channel, program, volume, pan, reverb)
        self.parts.append(part)
        return part

    def midi(self, copies: int) -> bytes:
        """The body `copies` times over, then silence for the tail."""
        def var(value: int) -> bytes:
            out = [value & 0x7F]
            value >>= 7
            while value:
                out.insert(0, 0x80 | (value & 0x7F))
                value >>= 7
            return bytes(out)

        def track(events: list) -> bytes:
            data, now = bytearray(), 0
            for tick, order, message in sorted(events, key=lambda e: (e[0], e[1])):
                data += var(tick - now) + message
                now = tick
            data += var(0) + b"\xff\x2f\x00"
            return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)

        end = int(round((self.length * copies + self.tail * self.bpm / 60.0) * TICKS))
        tempo = int(round(60_000_000 / self.bpm))
        tracks = [track([(0, 0, b"\xff\x51\x03" + tempo.to_bytes(3, "big")), (end, 0, b"\xff\x01\x00")])]
        for part in self.parts:
            c = part.channel
            events = [(0, 0, bytes([0xC0 | c, part.program])), (0, 0, bytes([0xB0 | c, 7, part.volume])),
                      (0, 0, bytes([0xB0 | c, 10, part.pan])), (0, 0, bytes([0xB0 | c, 91, part.reverb])),
                      (0, 0, bytes([0xB0 | c, 93, 0]))]
            for copy in range(copies):
                for start, beats, note, velocity in part.notes:
                    on = int(round((start + copy * self.length) * TICKS))
                    off = on + max(1, int(round(beats * TICKS)))
                    events.append((on, 2, bytes([0x90 | c, note, velocity])))
                    events.append((off, 1, bytes([0x80 | c, note, 0])))
            tracks.append(track(events))
        return b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS) + b"".join(tracks)
