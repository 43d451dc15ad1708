"""The sound effects: each a recipe of oscillators, noise, filters and envelopes (art/lib/sounds.py)."""
import math
import sys
from pathlib import Path

LIB = Path(__file__).resolve().parent.parent / "lib"
sys.path.insert(0, str(LIB))

import sounds as s  # noqa: E402
import sounds_voice as v  # noqa: E402

# Notes (Hz) the tunes use.
C5, D5, E5, F5, G5, A5, B5 = 523.25, 587.33, 659.25, 698.46, 783.99, 880.0, 987.77
C6, E6, G6, C7 = 1046.5, 1318.5, 1568.0, 2093.0


def pluck(freq: float, seconds: float = 0.25, wave: str = "triangle", fall: float = 14.0) -> list:
    return s.decay(s.tone(seconds, freq, wave), fall)


def click() -> list:
    """A button let go: a round wooden pop."""
    return s.mix(s.decay(s.tone(0.07, s.glide(1400, 650, 0.05)), 60),
                 s.gain(s.decay(s.highpass(s.noise(0.02, 3), 2500), 250), -10))


def streak() -> list:
    """A star streaking up to a bar: a rising zip."""
    body = s.envelope(s.tone(0.3, s.glide(500, 1900, 0.3, 0.7), "triangle"), 0.02, 0.12)
    air = s.envelope(s.bandpass(s.noise(0.3, 5), s.glide(1500, 6000, 0.3), 3), 0.05, 0.15)
    return s.mix(s.gain(body, -4), s.gain(air, -2))


def bonus_bar() -> list:
    """The star lands on its bar: a bright rising sparkle."""
    notes = [(i * 0.045, s.gain(pluck(f, 0.35, "sine", 10), -i)) for i, f in enumerate((C6, E6, G6, C7))]
    return s.mix(*notes, s.gain(s.decay(s.bandpass(s.noise(0.4, 7), 7000, 2), 9), -14))


def reel_spin() -> list:
    """The reels spinning: a ratchet that slows down over a low whirr."""
    ticks, t, gap = [], 0.0, 0.035
    while t < 1.35:
        ticks.append((t, s.decay(s.bandpass(s.noise(0.03, int(t * 1000)), 2600, 3), 160)))
        t += gap
        gap *= 1.035
    whirr = s.envelope(s.lowpass(s.tone(1.5, s.glide(140, 60, 1.5), "saw"), 500), 0.05, 0.4)
    return s.mix(*ticks, s.gain(whirr, -12))


def page_flip() -> list:
    """A sheet of paper turned: a quick airy swish with a flutter."""
    swish = s.bandpass(s.noise(0.3, 11), s.path((0, 1500), (0.12, 4500), (0.3, 2500)), 1.2)
    return s.envelope(s.tremolo(swish, 32, 0.5), 0.04, 0.2, curve=2)


def card_fly() -> list:
    """A card thrown onto the table: a whoosh and a soft slap."""
    whoosh = s.envelope(s.bandpass(s.noise(0.32, 13), s.glide(700, 3200, 0.32), 2), 0.18, 0.12)
    slap = s.decay(s.lowpass(s.noise(0.08, 14), 2200), 60)
    return s.mix(whoosh, (0.28, s.gain(slap, -3)))


def bubble() -> list:
    """An icon popping into place: a water bubble."""
    return s.envelope(s.tone(0.11, s.glide(380, 1300, 0.1, 0.6)), 0.004, 0.06, curve=2)


def fanfare() -> list:
    """A win: a bright major arpeggio and a held chord."""
    lead = [(i * 0.11, s.envelope(s.tone(0.16, f, "square"), 0.005, 0.08)) for i, f in enumerate((C5, E5, G5))]
    chord = s.mix(*[s.gain(s.tone(0.7, f, "square", vibrato=(6, 0.15)), -6) for f in (C6, G5, E5)])
    held = s.envelope(s.lowpass(chord, 3500), 0.01, 0.45)
    return s.lowpass(s.mix(*[(t, s.lowpass(x, 3000)) for t, x in lead], (0.33, held)), 4000)


def sad_horn() -> list:
    """A loss: four falling notes, the last one sagging and wobbling."""
    notes = []
    for i, f in enumerate((G5 / 2, 369.99, 349.23)):
        notes.append((i * 0.26, s.envelope(s.lowpass(s.tone(0.24, f, "saw"), 1200), 0.02, 0.08)))
    last = s.lowpass(s.tone(0.9, s.glide(329.63, 300, 0.9), "saw", vibrato=(5, 0.5)), 1000)
    notes.append((0.78, s.envelope(last, 0.02, 0.5)))
    return s.mix(*notes)


def wrong() -> list:
    """Not allowed: two low buzzes."""
    buzz = s.envelope(s.lowpass(s.tone(0.16, 150, "square"), 1400), 0.006, 0.03)
    return s.then(buzz, buzz, gap=0.06)


def cash() -> list:
    """Bought: the till's drawer and its bell."""
    drawer = s.decay(s.bandpass(s.noise(0.12, 17), 1800, 1.5), 35)
    ring = s.bell(0.8, 2637, ((1, 1.0), (1.5, 0.6), (2.0, 0.3)), 5)
    coin = s.bell(0.4, 4186, ((1, 1.0), (1.34, 0.5)), 12)
    return s.mix(s.gain(drawer, -4), (0.06, ring), (0.14, s.gain(coin, -8)))


def step(low: float, high: float, seed: int) -> list:
    """A footstep: a dull thump and the scuff of a sole."""
    thump = s.decay(s.tone(0.12, s.glide(low * 1.6, low, 0.05)), 38)
    scuff = s.decay(s.bandpass(s.noise(0.1, seed), high, 1.2), 45, attack=0.006)
    return s.mix(thump, s.gain(scuff, -5))


def falling_asleep() -> list:
    """Lights out: three soft falling chimes, like a music box winding down."""
    notes = [(i * 0.42, s.gain(s.bell(1.0, f, ((1, 1.0), (2, 0.2)), 3), -2 * i)) for i, f in enumerate((G5, E5, C5))]
    return s.envelope(s.mix(*notes), 0.005, 0.4)


def crazy() -> list:
    """Going mad: a spring that boings up and down, faster and faster."""
    wobble = s.tone(1.3, lambda t: 500 + 380 * math.sin(2 * math.pi * (4 + 6 * t) * t), "triangle")
    return s.envelope(s.lowpass(wobble, 3000), 0.01, 0.35)


def coins() -> list:
    """A gambling win: a shower of coins."""
    layers = []
    for i in range(9):
        pitch = (3520, 3951, 4186, 3729)[i % 4] * (1 + 0.03 * (i % 3))
        layers.append((i * 0.07 + 0.012 * (i % 2), s.gain(s.bell(0.45, pitch, ((1, 1.0), (1.48, 0.5)), 9), -i * 0.6)))
    return s.mix(*layers, (0.0, s.gain(fanfare_short(), -3)))


def fanfare_short() -> list:
    return s.mix(*[(i * 0.08, s.envelope(s.tone(0.22, f, "triangle"), 0.004, 0.15)) for i, f in enumerate((G5, C6, E6))])


def creeper() -> list:
    """The creeper pet digging: skittering little legs over a low hum."""
    legs = []
    for i in range(16):
        legs.append((i * 0.055 + 0.012 * ((i * 7) % 3), s.decay(s.bandpass(s.noise(0.025, 40 + i), 3500 + 400 * (i % 3), 4), 220)))
    hum = s.envelope(s.tone(1.0, s.glide(90, 75, 1.0), "saw", vibrato=(7, 0.6)), 0.05, 0.3)
    return s.mix(*legs, s.gain(s.lowpass(hum, 400), -10))


def whistle() -> list:
    """Idle: a two-note whistle, up and down."""
    tune = s.path((0, 1400), (0.12, 1750), (0.3, 1760), (0.36, 1320), (0.7, 1310))
    pure = s.tone(0.75, tune, vibrato=(6, 0.25))
    breath = s.gain(s.bandpass(s.noise(0.75, 21), tune, 6), -22)
    return s.envelope(s.mix(pure, breath), 0.03, 0.2)


def yawn() -> list:
    """Idle: a long yawn, opening and falling."""
    return v.speak([(0, "m", 150, 0, 0.3), (0.1, "a", 200, 0.6, 0.4), (0.5, "a", 230, 1, 0.3),
                    (0.9, "o", 140, 0.7, 0.3), (1.2, "uh", 110, 0, 0.2)], seed=22)


def tapping() -> list:
    """Idle: fingers drumming on the table."""
    layers = [(i * 0.11 + (0.05 if i % 4 == 3 else 0), s.decay(s.lowpass(s.noise(0.06, 60 + i), 900 + 300 * (i % 3)), 70))
              for i in range(8)]
    return s.mix(*layers)


RECIPES = {
    "mouseUp4.wav": click, "arrow7.wav": streak, "bonusBar1.wav": bonus_bar, "spin3.wav": reel_spin,
    "pageFlip4.wav": page_flip, "cardFly.wav": card_fly, "bubble2.wav": bubble, "win2.wav": fanfare,
    "lose.wav": sad_horn, "wrong.wav": wrong, "buyitem.wav": cash,
    "step2.wav": lambda: step(70, 900, 31), "step5.wav": lambda: step(95, 1500, 32),
    "sleep1.wav": falling_asleep, "crazy.wav": crazy, "gambleWin.wav": coins, "creeper.wav": creeper,
    "idle1.wav": whistle, "idle2.wav": yawn, "idle3.wav": tapping,
}


def generate(ctx):
    sources = [Path(__file__), LIB / "sounds.py", LIB / "sounds_voice.py"]
    for name, make in RECIPES.items():
        s.render_cached(ctx, "sounds/" + name, make, sources)
