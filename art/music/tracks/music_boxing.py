"""The main menu and the boxing ring: a driving minor funk-rock, brass stabs over a busy bass."""
from score import Song

CHORDS = "Em7:4 Em7:4 Cmaj7:4 D:4 Em7:4 Em7:4 Am7:4 B7:4"


def song() -> Song:
    s = Song(bpm=120, bars=16)
    drums = s.part(0, 110, drums=True, reverb=25)
    bass = s.part(33, 115, pan=60, reverb=10)
    brass = s.part(61, 95, pan=76, reverb=45)
    lead = s.part(56, 100, pan=52, reverb=50)
    guitar = s.part(29, 70, pan=30, reverb=30)
    beat = {"kick": "x.....x.x.....x.", "snare": "....X.......X...", "hat": "x.x.x.x.x.x.x.xx"}
    drums.grid(0, 15, beat)
    drums.grid(60, 1, {"kick": "x.....x.........", "snare": "....X...XxXxXXXX", "hat": "x.x.x.x........."})
    drums.grid(0, 1, {"crash": "X..............."})
    drums.grid(32, 1, {"crash": "X..............."})
    for half in (0, 32):
        bass.comp(half, CHORDS, [(0, 0.45, [0]), (0.75, 0.2, [0]), (1.5, 0.45, [1]), (2.5, 0.4, [0]),
                                 (3, 0.45, [2]), (3.5, 0.4, [3])], octave=2, velocity=100)
        guitar.comp(half, CHORDS, [(0, 0.2, [0, 2]), (1, 0.2, [0, 2]), (2.5, 0.2, [0, 2])], octave=3, velocity=70)
        brass.comp(half, CHORDS, [(1.5, 0.35, [1, 2, 3]), (3.5, 0.3, [1, 2, 3])], octave=4, velocity=95)
    t = lead.line(0, "E5:1.5 G5:.5 A5:1 B5:1 D6:1.5 B5:.5 A5:1 G5:1 E5:2 G5:1 E5:1 F#5:3 r:1")
    t = lead.line(t, "E5:1.5 G5:.5 A5:1 B5:1 E6:1.5 D6:.5 B5:1 A5:1 G5:1 A5:1 B5:1 C6:1 B5:3 r:1")
    t = lead.line(t, "B5:.5 r:.5 B5:.5 A5:.5 G5:1 E5:1 G5:.5 A5:.5 B5:1 r:2 C6:.5 B5:.5 A5:1 G5:1 A5:1 F#5:3 r:1", 95)
    lead.line(t, "E5:.5 G5:.5 B5:.5 E6:.5 D6:1 B5:1 C6:1.5 B5:.5 A5:2 G5:1 A5:1 B5:1 C6:1 B5:2 D#6:2")
    return s
