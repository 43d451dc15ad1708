"""The cell: alone with the bars, a slow electric piano and a soft, walking bass."""
from score import Song

CHORDS = "Am7:4 Fmaj7:4 Dm7:4 E7:4 Am7:4 Fmaj7:4 Bm7:2 E7:2 Am7:4 E7:4"


def song() -> Song:
    s = Song(bpm=72, bars=18)
    drums = s.part(0, 70, drums=True, reverb=40)
    bass = s.part(32, 95, reverb=20)
    piano = s.part(4, 90, pan=50, reverb=60)
    vibes = s.part(11, 72, pan=84, reverb=70)
    drums.grid(0, 18, {"kick": "x.........x.....", "brush": "....x.......x...", "hat": "x...x...x...x..."},
               velocity=50)
    for half in (0, 36):
        piano.comp(half, CHORDS, [(0, 1.9, [0, 1, 2, 3]), (2.5, 1.4, [1, 2, 3])], cycle=4, octave=3, velocity=58)
        bass.comp(half, CHORDS, [(0, 1.9, [0]), (2, 0.9, [2]), (3, 0.9, [1])], cycle=4, octave=2, velocity=80)
    t = vibes.line(4, "E5:1.5 D5:.5 C5:1 A4:1 C5:3 r:1 A5:1.5 G5:.5 F5:1 D5:1 E5:3 r:1")
    t = vibes.line(t + 4, "E5:1 G5:1 A5:1.5 G5:.5 F5:2 D5:1 B4:1 C5:1.5 A4:.5 B4:1 G#4:1 A4:4", 66)
    t = vibes.line(t + 4, "C6:1.5 B5:.5 A5:1 E5:1 G5:3 r:1 F5:1.5 E5:.5 D5:1 A4:1 B4:3 r:1")
    vibes.line(t, "A4:1 C5:1 E5:1.5 D5:.5 C5:2 B4:1 G#4:1 A4:4", 62)
    return s
