"""Routine: a mellow marimba groove over a hip-hop beat, muted trumpet on top."""
from score import Song

CHORDS = "Dm9:4 G9:4 Cmaj7:4 Am7:4 Dm9:4 G9:4 Em7:2 A7:2 Dm9:4 A7:4"


def song() -> Song:
    s = Song(bpm=92, bars=18)
    drums = s.part(0, 90, drums=True, reverb=25)
    bass = s.part(33, 108, reverb=10)
    keys = s.part(4, 70, pan=40, reverb=45)
    marimba = s.part(12, 85, pan=88, reverb=40)
    trumpet = s.part(59, 90, pan=56, reverb=55)
    drums.grid(0, 18, {"kick": "x......x..x.....", "snare": "....X.......X...", "hat": "x.xxx.x.x.xxx.x.",
                       "open": "..............x."}, velocity=72)
    for half in (0, 36):
        keys.comp(half, CHORDS, [(0, 3.5, [1, 2, 3, 4])], cycle=4, octave=3, velocity=55)
        bass.comp(half, CHORDS, [(0, 0.7, [0]), (0.75, 0.25, [0]), (1.5, 0.4, [2]), (2.5, 1, [0]), (3.5, 0.4, [3])],
                  cycle=4, octave=2, velocity=92)
        marimba.comp(half, CHORDS, [(i * 0.5, 0.4, [(0, 2, 4, 3, 1, 3, 2, 4)[i]]) for i in range(8)], cycle=4,
                     octave=4, velocity=70)
    t = trumpet.line(8, "A4:1 C5:.5 D5:1.5 F5:1 E5:.5 D5:.5 C5:2 r:2 E5:1 G5:1 F5:.5 E5:.5 D5:1 r:2")
    trumpet.line(t + 12, "F5:1.5 E5:.5 D5:1 C5:1 A4:3 r:1 C5:1 D5:1 E5:1 G5:1 E5:2 C#5:2 D5:4", 85)
    return s
