"""The sick bay: a calm, clean celesta over slow strings, with a doubt in its chords."""
from score import Song

CHORDS = "Am:4 Fmaj7:4 Dm7:4 Esus4:2 E:2 Am:4 Fmaj7:4 G:4 Esus4:2 E7:2"


def song() -> Song:
    s = Song(bpm=76, bars=16)
    strings = s.part(49, 85, pan=64, reverb=70)
    bass = s.part(42, 80, pan=56, reverb=50)
    celesta = s.part(8, 90, pan=84, reverb=75)
    flute = s.part(73, 80, pan=44, reverb=70)
    arp = [(i * 0.5, 0.45, [(0, 1, 2, 3, 4, 3, 2, 1)[i]]) for i in range(8)]
    for half in (0, 32):
        strings.comp(half, CHORDS, [(0, 4, [0, 1, 2])], octave=3, velocity=60)
        bass.comp(half, CHORDS, [(0, 3.9, [0])], cycle=4, octave=2, velocity=70)
        celesta.comp(half, CHORDS, arp, cycle=4, octave=5, velocity=55)
    t = flute.line(0, "r:4 E5:2 C5:1 A4:1 D5:3 C5:1 B4:4 A4:3 r:1 C5:2 E5:1 A5:1 G5:3 E5:1 D5:2 E5:2")
    flute.line(t, "r:4 A5:2 G5:1 E5:1 F5:3 E5:1 D5:4 C5:2 B4:2 A4:2 C5:1 E5:1 D5:3 B4:1 G#4:4", 72)
    return s
