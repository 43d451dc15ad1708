"""The ending: whatever the way out, a slow, warm farewell that comes to rest."""
from score import Song

CHORDS = ("C:4 G/B:4 Am:4 F:4 C/G:4 F:4 Dm7:4 G:4 C:4 E7/B:4 Am:4 F:4 C/G:4 G7:4 C:4 Fm/Ab:4 C:8")


def song() -> Song:
    s = Song(bpm=72, bars=18, loop=False, tail=5.0)
    piano = s.part(0, 95, pan=50, reverb=70)
    strings = s.part(48, 80, pan=64, reverb=80)
    bass = s.part(42, 80, pan=60, reverb=60)
    horn = s.part(60, 92, pan=80, reverb=80)
    piano.comp(0, CHORDS, [(i * 0.5, 1.2, [(0, 1, 2, 3, 2, 1, 2, 3)[i]]) for i in range(8)], cycle=4, octave=4,
               velocity=60)
    strings.comp(0, CHORDS, [(0, 4, [0, 1, 2])], octave=3, velocity=55)
    bass.comp(0, CHORDS, [(0, 4, [0])], octave=2, velocity=65)
    t = horn.line(4, "G4:2 A4:1 B4:1 C5:3 E5:1 D5:2 C5:1 A4:1 G4:4 F4:2 A4:1 C5:1 B4:3 A4:1 G4:4 r:4")
    t = horn.line(t, "G4:2 A4:1 B4:1 C5:3 E5:1 E5:2 D5:1 C5:1 A4:4 G4:2 E5:2 D5:3 C5:1 C5:4 Ab4:4", 85)
    horn.line(t, "G4:8")
    return s
