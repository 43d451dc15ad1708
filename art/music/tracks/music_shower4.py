"""The showers: tiptoeing pizzicato and a sly bassoon, with drips on the tiles."""
from score import Song

CHORDS = "Dm:4 Dm:4 Gm:4 A7:4 Dm:4 Bb:4 Gm6:2 A7:2 Dm:4 A7:4"


def song() -> Song:
    s = Song(bpm=108, bars=20)
    drums = s.part(0, 70, drums=True, reverb=50)
    pizz = s.part(45, 100, pan=40, reverb=55)
    bass = s.part(45, 105, pan=64, reverb=40)
    bassoon = s.part(70, 100, pan=78, reverb=60)
    drip = s.part(108, 70, pan=96, reverb=80)
    drums.grid(0, 20, {"woodblock": "x.......x.......", "shaker": "..x...x...x...x."}, velocity=55)
    for half in (0, 40):
        bass.comp(half, CHORDS, [(0, 0.4, [0]), (2, 0.4, [2])], cycle=4, octave=2, velocity=95)
        pizz.comp(half, CHORDS, [(1, 0.3, [1, 2]), (1.5, 0.3, [0]), (3, 0.3, [1, 2]), (3.5, 0.3, [2])], cycle=4,
                  octave=4, velocity=80)
    t = bassoon.line(0, "D4:.5 E4:.5 F4:1 A4:1 r:1 G#4:.5 A4:.5 F4:1 D4:1 r:1 Bb3:.5 D4:.5 G4:1.5 F4:.5 E4:1 "
                        "C#4:.5 E4:.5 A4:2 r:1")
    t = bassoon.line(t, "D4:.5 E4:.5 F4:1 A4:1 D5:1 C5:.5 Bb4:.5 A4:1 F4:1 r:1 G4:1 E4:1 C#4:1 E4:1 D4:2 r:2 "
                        "A3:.5 C#4:.5 E4:.5 G4:.5 A4:2")
    t = bassoon.line(t, "F4:.5 G4:.5 A4:1 D5:1 r:1 C#5:.5 D5:.5 A4:1 F4:1 r:1 D4:.5 G4:.5 Bb4:1.5 A4:.5 G4:1 "
                        "E4:.5 G4:.5 C#5:2 r:1", 95)
    bassoon.line(t, "D5:.5 C5:.5 Bb4:1 A4:1 F4:1 G4:.5 F4:.5 D4:1 Bb3:1 r:1 Bb3:1 D4:1 E4:1 C#4:1 D4:2 r:2 "
                    "E4:.5 G4:.5 Bb4:.5 C#5:.5 A4:2")
    for i, (at, note) in enumerate(((2.5, "A6"), (9.75, "F6"), (17.5, "D7"), (27.25, "A6"), (33.5, "E6"),
                                    (42.5, "F6"), (51.75, "A6"), (58.5, "D6"), (66.25, "E6"), (74.5, "A6"))):
        drip.line(at, f"{note}:.5", 60 + 10 * (i % 2))
    return s
