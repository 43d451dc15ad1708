"""The people's voice clips: wordless mumbles with the tune and mouth of each word (art/lib/sounds_voice.py).

Keys: (time s, mouth, pitch Hz, voiced level, breath level); "m" hums with the mouth closed.
"""
import sys
from pathlib import Path

LIB = Path(__file__).resolve().parent.parent / "lib"
sys.path.insert(0, str(LIB))

import sounds  # noqa: E402
import sounds_voice as v  # noqa: E402

VOICES = {
    # "a-HA!": a low syllable, a breath, a higher one that rises
    "ppl_aha.wav": ([(0, "a", 115, 0, 0.3), (0.04, "a", 118, 1, 0.05), (0.17, "a", 110, 0.8, 0.05),
                     (0.22, "a", 108, 0, 0.6), (0.28, "a", 150, 0.3, 0.5), (0.32, "a", 165, 1, 0.05),
                     (0.55, "a", 190, 0.8, 0.05), (0.62, "a", 185, 0, 0.02)], 1.0, 0.0),
    # a burp: low, rough and round
    "ppl_burb.wav": ([(0, "er", 80, 0, 0.2), (0.03, "o", 78, 1, 0.2), (0.3, "o", 70, 0.9, 0.2),
                      (0.42, "uh", 62, 0, 0.1)], 0.9, 1.0),
    # "he-llo": a breathy start, up on the first syllable, down on the second
    "ppl_hello.wav": ([(0, "e", 170, 0, 0.6), (0.06, "e", 175, 0.9, 0.15), (0.17, "e", 210, 1, 0.05),
                       (0.24, "uh", 195, 0.6, 0.05), (0.3, "o", 185, 1, 0.05), (0.52, "u", 150, 0.8, 0.05),
                       (0.6, "u", 140, 0, 0.02)], 1.05, 0.0),
    # "hmm": thinking, the mouth closed, the tune falling
    "ppl_hmm.wav": ([(0, "m", 135, 0, 0.3), (0.06, "m", 135, 1, 0.05), (0.45, "m", 118, 0.9, 0.03),
                     (0.6, "m", 112, 0, 0.02)], 1.0, 0.0),
    # "hmm?": doubtful, the tune rising
    "ppl_hmm2.wav": ([(0, "m", 120, 0, 0.3), (0.05, "m", 118, 1, 0.05), (0.3, "m", 130, 1, 0.03),
                      (0.5, "m", 175, 0.8, 0.03), (0.56, "m", 180, 0, 0.02)], 1.0, 0.0),
    # "huh?": a breath and a short rising vowel
    "ppl_huh.wav": ([(0, "uh", 130, 0, 0.7), (0.07, "uh", 135, 0.7, 0.3), (0.12, "uh", 150, 1, 0.05),
                     (0.3, "uh", 220, 0.9, 0.05), (0.34, "uh", 230, 0, 0.05)], 1.0, 0.0),
    # "uh-huh": yes, two hummed syllables, the second higher
    "ppl_uhuh.wav": ([(0, "uh", 150, 0, 0.1), (0.03, "uh", 150, 1, 0.05), (0.16, "m", 140, 0.9, 0.03),
                      (0.2, "m", 140, 0, 0.4), (0.26, "uh", 165, 0.3, 0.4), (0.3, "uh", 175, 1, 0.05),
                      (0.48, "m", 185, 0.9, 0.03), (0.55, "m", 180, 0, 0.02)], 1.0, 0.0),
    # "what?!" in a high voice: rounded lips opening to a rising "a", cut short
    "ppl_what_h.wav": ([(0, "w", 240, 0, 0.1), (0.03, "w", 245, 0.8, 0.05), (0.1, "a", 270, 1, 0.05),
                        (0.27, "a", 340, 1, 0.05), (0.3, "a", 345, 0, 0.2), (0.33, "a", 345, 0, 0.0)], 1.18, 0.0),
    # the same in a low voice
    "ppl_what_l.wav": ([(0, "w", 100, 0, 0.1), (0.04, "w", 102, 0.8, 0.05), (0.12, "a", 115, 1, 0.05),
                        (0.32, "a", 150, 1, 0.05), (0.35, "a", 150, 0, 0.2), (0.38, "a", 150, 0, 0.0)], 0.95, 0.2),
    # "yes": a glide into "e", falling, and a hiss at the end
    "ppl_yes.wav": ([(0, "i", 185, 0, 0.05), (0.04, "i", 185, 0.8, 0.05), (0.12, "e", 170, 1, 0.05),
                     (0.3, "e", 135, 0.8, 0.05), (0.34, "e", 130, 0, 0.0), (0.36, "i", 130, 0, 0.0)], 1.05, 0.0),
    # the doctor: a calm, older "ah... hm-hmm" over the patient
    "ppl_doc.wav": ([(0, "a", 105, 0, 0.3), (0.05, "a", 108, 0.9, 0.1), (0.4, "a", 96, 0.7, 0.1),
                     (0.5, "m", 95, 0, 0.05), (0.62, "m", 100, 0.9, 0.03), (0.8, "m", 92, 0.7, 0.03),
                     (0.86, "m", 92, 0, 0.3), (0.92, "m", 110, 0.9, 0.03), (1.15, "m", 98, 0.7, 0.03),
                     (1.25, "m", 95, 0, 0.02)], 0.92, 0.15),
}
# The hiss of "yes", after its vowel.
HISS = {"ppl_yes.wav": (0.33, 0.14)}


def make(name: str):
    keys, scale, roughness = VOICES[name]

    def clip():
        said = v.speak(keys, scale, roughness, seed=len(name))
        if name in HISS:
            start, length = HISS[name]
            hiss = sounds.envelope(sounds.highpass(sounds.noise(length, 9), 4500), 0.03, 0.08)
            said = sounds.mix(said, (start, sounds.gain(hiss, -34)))
        return said
    return clip


def generate(ctx):
    sources = [Path(__file__), LIB / "sounds.py", LIB / "sounds_voice.py"]
    for name in VOICES:
        sounds.render_cached(ctx, "sounds/" + name, make(name), sources)
