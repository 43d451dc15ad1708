"""Lunch: the clatter of the hall as a bouncy oom-pah rag, tuba, piano and clarinet."""
from score import Song

CHORDS = "C:4 A7:4 D7:4 G7:4 C:4 C7:4 F:2 F#dim7:2 C/G:2 G7:2 C:4 G7:4"


def song() -> Song:
    s = Song(bpm=132, bars=20)
    drums = s.part(0, 80, drums=True, reverb=25)
    tuba = s.part(58, 110, pan=60, reverb=20)
    piano = s.part(0, 90, pan=40, reverb=35)
    clarinet = s.part(71, 98, pan=86, reverb=45)
    drums.grid(0, 20, {"kick": "x.......x.......", "snare": "....x.......x...", "woodblock": "..x.......x.x..."},
               velocity=68)
    for half in (0, 40):
        tuba.comp(half, CHORDS, [(0, 0.8, [0]), (2, 0.8, [2])], cycle=4, octave=2, velocity=100)
        piano.comp(half, CHORDS, [(1, 0.4, [1, 2, 3]), (3, 0.4, [1, 2, 3])], cycle=4, octave=4, velocity=70)
    t = clarinet.line(0, "E5:.5 F5:.5 G5:1 E5:1 C5:1 C#5:1 E5:.5 A5:1.5 G5:1 F5:1 F#5:.5 A5:1.5 D6:1 C6:.5 A5:.5 "
                         "B5:1 G5:1 F5:1 D5:1 E5:2 G5:2 r:4")
    t = clarinet.line(t, "G5:.5 A5:.5 Bb5:1 G5:1 E5:1 F5:1 A5:1 C6:1 A5:1 G5:1 F#5:1 A5:1 G5:1 E5:1 D5:1 E5:1 C5:2 r:2")
    t = clarinet.line(t, "C6:.5 B5:.5 A5:.5 G5:.5 E5:1 C5:1 C#5:.5 E5:.5 G5:.5 A5:1.5 r:1 D5:.5 F#5:.5 A5:.5 C6:1.5 "
                         "B5:1 A5:.5 G5:.5 F5:1 D5:1 B4:1 G4:1", 92)
    clarinet.line(t, "C5:1 E5:1 G5:1 C6:1 Bb5:1 G5:1 E5:1 C5:1 A5:1 F5:1 A5:.5 C6:1.5 G5:1 E5:1 D5:2 C5:2 r:2")
    return s
