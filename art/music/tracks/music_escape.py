"""The escape: running strings, low brass and war drums, all in a hurry."""
from score import Song

VERSE = "Em:4 Em:4 C:4 D:4 Em:4 Em:4 C:4 B:4"
BRIDGE = "Am:4 Am:4 C:4 B7:4 Am:4 C:4 D:4 B:4"


def song() -> Song:
    s = Song(bpm=140, bars=24)
    drums = s.part(0, 105, drums=True, reverb=40)
    strings = s.part(48, 95, pan=44, reverb=45)
    low = s.part(57, 100, pan=70, reverb=45)
    timpani = s.part(47, 105, pan=64, reverb=50)
    horns = s.part(60, 95, pan=84, reverb=55)
    drums.grid(0, 24, {"tomlow": "x..x..x...x..x..", "tommid": "......x.......xx", "snare": "....x.......x...",
                       "hat": "x.x.x.x.x.x.x.x."}, velocity=85)
    drums.grid(0, 1, {"crash": "X..............."})
    drums.grid(64, 1, {"crash": "X..............."})
    ostinato = [(i * 0.25, 0.2, [(0, 0, 1, 0, 2, 0, 1, 0)[i % 8]]) for i in range(16)]
    chart = VERSE + " " + BRIDGE + " " + VERSE
    strings.comp(0, chart, ostinato, cycle=4, octave=4, velocity=80)
    timpani.comp(0, chart, [(0, 0.9, [0]), (2.5, 0.4, [0]), (3, 0.9, [2])], cycle=4, octave=2, velocity=100)
    low.comp(0, chart, [(0, 1.4, [0, 2]), (1.5, 0.4, [0, 2]), (3.5, 0.4, [1])], cycle=4, octave=3, velocity=90)
    t = horns.line(0, "E4:3 G4:1 B4:4 A4:2 G4:2 F#4:4 E4:3 G4:1 B4:4 C5:2 B4:2 F#4:4")
    t = horns.line(t, "A4:3 C5:1 E5:4 D5:2 C5:2 B4:4 A4:2 C5:2 E5:2 G5:2 F#5:4 D#5:4")
    t = horns.line(t, "E5:3 D5:1 B4:4 C5:2 D5:2 A4:4 G4:3 A4:1 B4:4 C5:2 A4:2 B4:4", 100)
    return s
