"""A small synthesiser for the sound effects: oscillators, noise, envelopes, filters and a finish.

A sound is a list of floats at RATE samples a second, full scale at 1.0. Frequencies and filter
cut-offs may be numbers or functions of the time in seconds (glides, sweeps). Standard library only.
"""
import hashlib
import io
import math
import random
import wave

RATE = 22050
PEAK_DB = -1.5    # no effect peaks above this
TARGET_RMS_DB = -18.0  # loud enough effects sit here; short clicks stay below, held by their peak
EDGE_FADE = 0.004  # s of fade at both ends, so no effect starts or stops with a click


def count(seconds: float) -> int:
    return max(1, int(round(seconds * RATE)))


def _at(value):
    return value if callable(value) else (lambda t: value)


def glide(start: float, end: float, seconds: float, curve: float = 1.0):
    """A value moving from start to end over `seconds` (geometric, for pitches), then holding."""
    def value(t):
        x = min(1.0, max(0.0, t / seconds)) ** curve
        return start * (end / start) ** x
    return value


def path(*points):
    """A value through (time, value) points, linear between them, held outside."""
    def value(t):
        if t <= points[0][0]:
            return points[0][1]
        for (t0, v0), (t1, v1) in zip(points, points[1:]):
            if t <= t1:
                return v0 + (v1 - v0) * (t - t0) / (t1 - t0)
        return points[-1][1]
    return value


def _shape(wave_name: str, phase: float) -> float:
    p = phase % 1.0
    if wave_name == "sine":
        return math.sin(2 * math.pi * p)
    if wave_name == "triangle":
        return 4 * p - 1 if p < 0.5 else 3 - 4 * p
    if wave_name == "square":
        return 1.0 if p < 0.5 else -1.0
    if wave_name == "saw":
        return 2 * p - 1
    raise ValueError(wave_name)


def tone(seconds: float, freq, wave_name: str = "sine", vibrato: tuple = (0.0, 0.0)) -> list:
    """An oscillator; `vibrato` is (rate in Hz, depth in semitones)."""
    f = _at(freq)
    rate, depth = vibrato
    phase, out = 0.0, []
    for i in range(count(seconds)):
        t = i / RATE
        hz = f(t) * (2 ** (depth * math.sin(2 * math.pi * rate * t) / 12) if depth else 1.0)
        out.append(_shape(wave_name, phase))
        phase += hz / RATE
    return out


def bell(seconds: float, freq: float, partials=((1, 1.0), (2.76, 0.5), (5.4, 0.25)), fall: float = 4.0) -> list:
    """A struck metal tone: inharmonic partials, the higher ones dying faster."""
    out = [0.0] * count(seconds)
    for ratio, level in partials:
        hz, fade = freq * ratio, fall * ratio ** 0.5
        for i in range(len(out)):
            t = i / RATE
            out[i] += level * math.sin(2 * math.pi * hz * t) * math.exp(-fade * t)
    return decay(out, 0.0)


def noise(seconds: float, seed: int = 1) -> list:
    """White noise, the same for the same seed."""
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(count(seconds))]


def envelope(sound: list, attack: float, release: float, curve: float = 1.0) -> list:
    """Rises linearly over `attack`, holds, then falls to silence over the last `release` (power `curve`)."""
    n = len(sound)
    a = count(attack)
    r = count(release)
    out = []
    for i, s in enumerate(sound):
        gain = min(1.0, i / a)
        if i >= n - r:
            gain *= ((n - i) / r) ** curve
        out.append(s * gain)
    return out


def decay(sound: list, rate: float, attack: float = 0.002) -> list:
    """An exponential fall: `rate` per second, after a short attack."""
    a = count(attack)
    return [s * min(1.0, i / a) * math.exp(-rate * i / RATE) for i, s in enumerate(sound)]


def tremolo(sound: list, rate: float, depth: float) -> list:
    return [s * (1 - depth * 0.5 * (1 + math.sin(2 * math.pi * rate * i / RATE))) for i, s in enumerate(sound)]


def _biquad(sound: list, kind: str, cutoff, q: float) -> list:
    """An RBJ biquad whose cut-off may move; coefficients follow it every 16 samples."""
    fc = _at(cutoff)
    x1 = x2 = y1 = y2 = 0.0
    out = []
    b0 = b1 = b2 = a1 = a2 = 0.0
    for i, x in enumerate(sound):
        if i % 16 == 0:
            w = 2 * math.pi * min(fc(i / RATE), RATE * 0.45) / RATE
            cw, alpha = math.cos(w), math.sin(w) / (2 * q)
            if kind == "low":
                b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
            elif kind == "high":
                b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
            else:  # band, peak gain 1
                b0, b1, b2 = alpha, 0.0, -alpha
            a0 = 1 + alpha
            b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, -2 * cw / a0, (1 - alpha) / a0
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def lowpass(sound, cutoff, q=0.707):
    return _biquad(sound, "low", cutoff, q)


def highpass(sound, cutoff, q=0.707):
    return _biquad(sound, "high", cutoff, q)


def bandpass(sound, centre, q=2.0):
    return _biquad(sound, "band", centre, q)


def gain(sound: list, db: float) -> list:
    g = 10 ** (db / 20)
    return [s * g for s in sound]


def mix(*layers) -> list:
    """Layers as (start in seconds, sound) or plain sounds starting at 0."""
    placed = [(0.0, layer) if isinstance(layer, list) else layer for layer in layers]
    n = max(count(start) + len(sound) for start, sound in placed)
    out = [0.0] * n
    for start, sound in placed:
        offset = count(start) if start > 0 else 0
        for i, s in enumerate(sound):
            out[offset + i] += s
    return out


def then(*sounds, gap: float = 0.0) -> list:
    """Sounds one after another, `gap` seconds apart (negative: overlapping)."""
    layers, start = [], 0.0
    for sound in sounds:
        layers.append((start, sound))
        start += len(sound) / RATE + gap
    return mix(*layers)


def level(sound: list) -> tuple[float, float]:
    """(peak, RMS) in dBFS."""
    peak = max(abs(s) for s in sound) or 1e-9
    rms = math.sqrt(sum(s * s for s in sound) / len(sound)) or 1e-9
    return 20 * math.log10(peak), 20 * math.log10(rms)


def finish(sound: list) -> list:
    """Edges faded to silence; loudness brought to TARGET_RMS_DB unless the peak would pass PEAK_DB."""
    edge = count(EDGE_FADE)
    n = len(sound)
    faded = [s * min(1.0, i / edge, (n - 1 - i) / edge) for i, s in enumerate(sound)]
    peak, rms = level(faded)
    return gain(faded, min(TARGET_RMS_DB - rms, PEAK_DB - peak))


def wav_bytes(sound: list) -> bytes:
    """16-bit mono PCM."""
    frames = bytearray()
    for s in sound:
        frames += int(max(-32767, min(32767, round(s * 32767)))).to_bytes(2, "little", signed=True)
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))
    return buffer.getvalue()


def render_cached(ctx, name: str, make, sources: list) -> None:
    """ctx.file(name, ...) of what `make()` returns, made again only when a source file changed."""
    digest = hashlib.sha256(name.encode())
    for source in sources:
        digest.update(source.read_bytes())
    cached = ctx.work / "sound-cache" / f"{name.replace('/', '_')}.{digest.hexdigest()[:16]}.wav"
    if not cached.exists():
        cached.parent.mkdir(parents=True, exist_ok=True)
        for stale in cached.parent.glob(f"{name.replace('/', '_')}.*.wav"):
            stale.unlink()
        partial = cached.with_name(cached.name + ".partial")
        partial.write_bytes(wav_bytes(finish(make())))
        partial.replace(cached)
    ctx.file(name, cached.read_bytes())
