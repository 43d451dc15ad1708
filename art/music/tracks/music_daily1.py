"""A day in the yard: an easy-going acoustic strum with a whistled tune."""
from score import Song

CHORDS = "G:4 Em:4 C:4 D:4 G:4 Em:4 Am:2 D:2 G:4 D7:4"


def song() -> Song:
    s = Song(bpm=100, bars=18)
    drums = s.part(0, 85, drums=True, reverb=30)
    bass = s.part(32, 100, pan=64, reverb=15)
    guitar = s.part(25, 95, pan=44, reverb=40)
    whistle = s.part(78, 92, pan=80, reverb=55)
    drums.grid(0, 18, {"kick": "x.......x.x.....", "rim": "....x.......x...", "shaker": "x.xxx.xxx.xxx.xx"}, velocity=70)
    strum = [(0, 1, [0, 1, 2, 3]), (1, 0.5, [1, 2, 3]), (1.5, 1, [0, 1, 2, 3]), (2.5, 0.5, [1, 2, 3]),
             (3, 1, [0, 1, 2, 3])]
    for half in (0, 36):
        guitar.comp(half, CHORDS, strum, cycle=4, octave=3, velocity=72)
        bass.comp(half, CHORDS, [(0, 1.4, [0]), (1.5, 0.5, [0]), (2, 1.4, [2]), (3.5, 0.5, [1])], cycle=4,
                  octave=2, velocity=92)
    t = whistle.line(4, "B5:1 D6:1 B5:.5 A5:.5 G5:1 E5:2 G5:1 A5:1 B5:1 C6:1.5 B5:.5 A5:1 G5:1 A5:3")
    t = whistle.line(t, "B5:1 D6:1 E6:1.5 D6:.5 B5:2 G5:1 A5:1 C6:1 B5:1 A5:1 F#5:1 G5:4", 88)
    t = whistle.line(40, "D6:1.5 B5:.5 G5:2 E6:1 D6:1 B5:2 C6:1 B5:1 A5:1 G5:1 A5:2 F#5:2")
    whistle.line(t, "G5:1 B5:1 D6:1 G6:1 E6:2 D6:2 C6:1 A5:1 B5:1 A5:1 G5:4")
    return s
