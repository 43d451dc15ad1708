"""Wordless voices: a glottal buzz and breath noise through three moving formants.

A voice is a list of keys (time s, vowel, pitch Hz, voiced level, breath level); every value moves
linearly from one key to the next, so a few keys draw the melody and the mouth of a mumble.
"""
import math
import random

import sounds as sound

# The first three formants (Hz) of each mouth shape; "m" is a closed, humming mouth.
VOWELS = {
    "a": (730, 1090, 2440),
    "e": (530, 1840, 2480),
    "i": (300, 2200, 2950),
    "o": (570, 840, 2410),
    "u": (320, 870, 2240),
    "uh": (640, 1190, 2390),
    "er": (490, 1350, 1690),
    "m": (260, 1000, 2200),
    "w": (300, 640, 2200),
}
WIDTHS = (90, 110, 170)  # formant bandwidths, Hz
FORMANT_LEVELS = {"m": (1.0, 0.08, 0.03)}
DEFAULT_LEVELS = (1.0, 0.55, 0.3)


def _glottal(phase: float, open_part: float = 0.45, closing: float = 0.18) -> float:
    """The flow of one glottal period (Rosenberg): opens, closes faster, then rests."""
    if phase < open_part:
        return 0.5 * (1 - math.cos(math.pi * phase / open_part))
    if phase < open_part + closing:
        return math.cos(0.5 * math.pi * (phase - open_part) / closing)
    return 0.0


def speak(keys: list, scale: float = 1.0, roughness: float = 0.0, seed: int = 1) -> list:
    """The voice of `keys`; `scale` lifts every formant (a smaller head), `roughness` adds
    jitter and shimmer (a croak)."""
    times = [k[0] for k in keys]
    pitch = sound.path(*[(k[0], k[2]) for k in keys])
    voiced = sound.path(*[(k[0], k[3]) for k in keys])
    breath = sound.path(*[(k[0], k[4]) for k in keys])
    formants = [sound.path(*[(k[0], VOWELS[k[1]][n] * scale) for k in keys]) for n in range(3)]
    levels = [sound.path(*[(k[0], FORMANT_LEVELS.get(k[1], DEFAULT_LEVELS)[n]) for k in keys]) for n in range(3)]
    seconds = times[-1]
    rng = random.Random(seed)

    source, phase, previous, wobble = [], 0.0, 0.0, 0.0
    for i in range(sound.count(seconds)):
        t = i / sound.RATE
        wobble = 0.995 * wobble + roughness * rng.uniform(-1, 1) * 0.3
        phase += pitch(t) * (1 + wobble * 0.05) / sound.RATE
        if phase >= 1.0:
            phase -= 1.0
        flow = _glottal(phase) * (1 + wobble * 0.5)
        source.append((flow - previous) * voiced(t) * 8 + rng.uniform(-1, 1) * breath(t) * 0.35)
        previous = flow

    out = [0.0] * len(source)
    for n in range(3):
        band = sound.bandpass(source, formants[n], q=max(1.0, VOWELS["a"][n] / WIDTHS[n]))
        for i, s in enumerate(band):
            out[i] += s * levels[n](i / sound.RATE)
    return sound.lowpass(out, 5000)
