"""Solitary: darkness and a drone, slow voices, a far bell and a lonely low piano."""
from score import Song

CHORDS = "Cm:8 Ab:8 Fm:8 Gsus4:4 G:4"


def song() -> Song:
    s = Song(bpm=60, bars=16)
    drone = s.part(48, 90, pan=64, reverb=90)
    choir = s.part(52, 70, pan=40, reverb=100)
    piano = s.part(0, 80, pan=84, reverb=90)
    bell = s.part(14, 60, pan=100, reverb=110)
    drone.comp(0, CHORDS + " " + CHORDS, [(0, 8, [0, 2])], octave=2, velocity=70)
    choir.comp(0, "Cm:8 Ab:8 Fm:8 Gsus4:4 G:4 Cm:8 Ab:8 Fm:8 Gsus4:4 G:4", [(1, 7, [1, 2])], octave=4, velocity=48)
    t = piano.line(0, "G3:2 Eb3:2 C3:4 r:2 Ab3:2 F3:2 Eb3:4 r:2 C4:2 Ab3:2 F3:4 r:2 D3:2 B2:2 G2:6", 62)
    piano.line(t, "Eb4:2 D4:2 C4:4 r:2 Ab3:2 G3:4", 56)
    for at in (0, 24, 40):
        bell.add(at, 4, 60, 50)
    return s
