"""Another day: a lazy shuffling blues on a harmonica, the piano answering."""
from score import Song

BLUES = "A7:4 D7:4 A7:4 A7:4 D7:4 D7:4 A7:4 A7:4 E7:4 D7:4 A7:4 E7:4"
SWING = [(0, 0.66, [0]), (0.66, 0.34, [1]), (1, 0.66, [2]), (1.66, 0.34, [3]), (2, 0.66, [4]), (2.66, 0.34, [3]),
         (3, 0.66, [2]), (3.66, 0.34, [1])]


def song() -> Song:
    s = Song(bpm=112, bars=24)
    drums = s.part(0, 80, drums=True, reverb=30)
    bass = s.part(32, 105, reverb=15)
    piano = s.part(0, 80, pan=40, reverb=40)
    harp = s.part(22, 100, pan=84, reverb=50)
    drums.grid(0, 24, {"kick": "x.....x.....", "brush": "...x.....x..", "ride": "x..x.xx..x.x"},
               steps=12, velocity=68)
    for half in (0, 48):
        bass.comp(half, BLUES, SWING, cycle=4, octave=2, velocity=95)
        piano.comp(half, BLUES, [(0.66, 0.3, [1, 2, 3]), (2.66, 0.3, [1, 2, 3])], cycle=4, octave=4, velocity=62)
    t = harp.line(0, "E5:1.66 C5:.34 A4:2 r:1 C5:.66 D5:.34 Eb5:.66 E5:1.34 r:2 G5:.66 E5:.34 D5:1 C5:1 A4:2 r:2")
    t = harp.line(t, "r:4 A5:1.66 G5:.34 F#5:2 r:1 A5:.66 F#5:.34 D5:2 r:2 E5:.66 D5:.34 C5:1 A4:1 C5:2 A4:2 r:4")
    t = harp.line(48, "C5:1.66 A4:.34 E5:2 r:2 A5:.66 G5:.34 E5:1 G5:1.66 E5:.34 D5:2 r:4 E5:.66 C5:.34 A4:3 r:2")
    t = harp.line(t, "A5:1 G5:1 E5:2 D5:.66 C5:.34 A4:1 C5:2 r:4 D5:1.66 F#5:.34 A5:2 G5:1 F#5:1 D5:4")
    harp.line(92, "B4:1 D5:1 E5:1 G#5:1")
    return s
