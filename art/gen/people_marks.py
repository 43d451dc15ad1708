"""What goes with the people: the emote faces and their balloon, the portrait frames, the
selection ring and arrow, the blood on the floor and the drops that fly in a fight."""
import json
import random
import sys
from math import cos, pi, sin
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "lib"))

import palette  # noqa: E402
import people as p  # noqa: E402
import text  # noqa: E402
import fonts  # noqa: E402

# --- the emote faces (30 x 30) on the small balloon (45 x 55, the face 7 above its centre) ----

FACE_TONE = {"angry": ("#e8765a", "#c85a43"), "dead": ("#c9c3b5", "#a8a294")}


def eye_pair(kind: str) -> str:
    out = []
    for x in (10.5, 19.5):
        if kind == "dot":
            out.append(p.dot(x, 12.5, 1.8) + p.dot(x - 0.6, 11.9, 0.6, palette.base("white")))
        elif kind == "closed":
            out.append(p.stroke(f"M{x - 2.4:g},12.5 Q{x:g},14.5 {x + 2.4:g},12.5", 1.4))
        elif kind == "happy":
            out.append(p.stroke(f"M{x - 2.4:g},13.5 Q{x:g},10.5 {x + 2.4:g},13.5", 1.4))
        elif kind == "cross":
            out.append(p.stroke(f"M{x - 2:g},10.5 L{x + 2:g},14.5 M{x + 2:g},10.5 L{x - 2:g},14.5", 1.4))
        elif kind == "star":
            pts = " ".join(f"{x + (3 if i % 2 == 0 else 1.3) * cos(-pi / 2 + i * pi / 5):.2f},"
                           f"{12.5 + (3 if i % 2 == 0 else 1.3) * sin(-pi / 2 + i * pi / 5):.2f}" for i in range(10))
            out.append(f'<polygon points="{pts}" fill="{palette.base("gold")}" {p.outline(0.9)}/>')
    return "".join(out)


EMOTES = {
    "happy": ("dot", "M9.5,18.5 Q15,24 20.5,18.5", ""),
    "satisfy": ("closed", "M10.5,19 Q15,22.5 19.5,19", "blush"),
    "excited": ("star", "open", ""),
    "sad": ("dot", "M10.5,22 Q15,17.5 19.5,22", "worried"),
    "cry": ("closed", "M10.5,22 Q15,18 19.5,22", "tears"),
    "angry": ("dot", "M10.5,21.5 Q15,18.5 19.5,21.5", "angry"),
    "dead": ("cross", "M10.5,20.5 L19.5,20.5", "tongue"),
}


def emote_face(name: str) -> str:
    eyes, mouth, extra = EMOTES[name]
    tone = FACE_TONE.get(name, "gold")
    out = [p.circle(15, 15, 13, tone)]
    if extra == "blush":
        out += [p.dot(x, 17, 2, "#e8823a") for x in (7.5, 22.5)]
    out.append(eye_pair(eyes))
    if mouth == "open":
        out.append(f'<path d="M9,18 Q15,17 21,18 Q20,25.5 15,25.5 Q10,25.5 9,18Z" fill="#6b2a2f" {p.outline(1.2)}/>'
                   + p.flat("M12,22.8 Q15,21 18,22.8 Q15,25 12,22.8Z", "red", 0))
    else:
        out.append(p.stroke(mouth, 1.5))
    if extra == "angry":
        out.append(p.stroke("M7.5,8 L12.5,10 M22.5,8 L17.5,10", 1.6))
    if extra == "worried":
        out.append(p.stroke("M7.5,9.5 L12.5,8 M22.5,9.5 L17.5,8", 1.3))
    if extra == "tears":
        out += [p.shaded(f"M{x:g},15 q-2.2,3.6 0,4.8 q2.2,-1.2 0,-4.8Z", "blue", 0.6, 0.9) for x in (8.5, 21.5)]
    if extra == "tongue":
        out.append(p.shaded("M15,20.5 h3.5 v2.5 q-1.75,2.4 -3.5,0Z", "red", 0.6, 0.9))
    return p.svg(30, 30, "".join(out))


def balloon() -> str:
    """The small balloon: a round cloud of paper, its tail pointing down to the figure."""
    d = ("M22.5,1.5 C34.5,1.5 43.5,9.5 43.5,20.5 C43.5,30.5 36,38 26.5,39.5 L24,52.5 L18.5,39.2 "
         "C8.5,37.5 1.5,30 1.5,20.5 C1.5,9.5 10.5,1.5 22.5,1.5Z")
    return p.svg(45, 55, p.shaded(d, "white", 2.0))


# --- portrait frames (the head 55 x 55 lies 3 above the centre; 8 in the big frame) ------------

def mugshot(size: float, inner: str, frame, lines: bool) -> str:
    edge = p.shaded(f"M2,2 L{size - 2:g},2 L{size - 2:g},{size - 2:g} L2,{size - 2:g}Z", frame, 2.5)
    panel = p.flat(f"M6,6 L{size - 6:g},6 L{size - 6:g},{size - 6:g} L6,{size - 6:g}Z", inner, p.THIN)
    marks = ""
    if lines:  # the height lines of a mugshot wall
        marks = "".join(p.stroke(f"M6,{y:g} L{size - 6:g},{y:g}", 0.8, "#948f84") for y in range(14, int(size) - 6, 8))
    return edge + panel + marks


def photo_inmate() -> str:
    return p.svg(64, 64, mugshot(64, ("#d9d4c8", "#d9d4c8"), "orange", True))


def photo_staff() -> str:
    return p.svg(64, 64, mugshot(64, ("#cfe6f2", "#cfe6f2"), "navy", False)
                 + p.shaded("M27,58 l5,-3 l5,3 l-5,3Z", "gold", 0.8, p.THIN))


def photo_big(ctx, language: str) -> str:
    """A snapshot taped to the page, the word for a helper on its white strip."""
    name = "photoBG3.png"
    paper = p.shaded("M3,4 L77,3 L77.5,77 L2.5,77.5Z", "white", 2.5)
    window = p.flat("M8,8 L72,8 L72,63 L8,63Z", ("#cfe6f2", "#cfe6f2"), p.THIN)
    tape = f'<path d="M30,0.5 L50,0.5 L49,7 L31,7Z" fill="{palette.base("paper")}" fill-opacity="0.85" {p.outline(0.8)}/>'
    word = helper_word(ctx, language)
    fitted = text.fit(word, "Komika Jam", language, 62, 11, 11, max_lines=1)
    text.record(ctx, name, language, fitted)
    return p.svg(80, 80, paper + window + tape + text.svg_text(fitted, 40, 70.3, p.INK))


def helper_word(ctx, language: str) -> str:
    table = json.loads((ctx.repo / "content" / language / "allText.json").read_text(encoding="utf-8"))
    return table["itemName"]["helper"]


# --- the selection marker: a ring on the ground (flattened by the game) and an arrow above -----

MARK = {"b": "blue", "y": "gold"}


def ring(colour: str) -> str:
    base, shade = p.tones(colour)
    outer = p.ellipse_path(25, 17.5, 23, 15.5)
    inner = p.ellipse_path(25, 17.5, 17.5, 10.5)
    return p.svg(50, 35, f'<path d="{outer} {inner}" fill="{base}" fill-rule="evenodd" {p.outline(1.5)}/>'
                         f'<path d="M9,23 Q25,31 41,23" fill="none" stroke="{shade}" stroke-width="2.2" stroke-linecap="round"/>')


def arrow(colour: str) -> str:
    d = "M8,2.5 L17,2.5 L17,11 L22.5,11 L12.5,23 L2.5,11 L8,11Z"
    shine = p.stroke("M10,5 L10,12", 1.2, palette.base("white"))
    return p.svg(25, 25, p.shaded(d, colour, 2.0) + shine)


# --- the blood on the floor (128 x 50) ---------------------------------------------------------

def blood_floor() -> str:
    rng = random.Random(7)
    pts = []
    steps = 28
    for i in range(steps):
        t = 2 * pi * i / steps
        r = 1 + 0.16 * sin(3 * t + 0.5) + 0.1 * sin(5 * t + 1.3) + rng.uniform(-0.05, 0.05)
        pts.append((64 + 50 * r * cos(t), 25 + 17 * r * sin(t)))
    # a closed smooth curve through the points (quadratic pieces between their midpoints)
    mids = [((x + pts[i - 1][0]) / 2, (y + pts[i - 1][1]) / 2) for i, (x, y) in enumerate(pts)]
    d = f"M{mids[0][0]:.1f},{mids[0][1]:.1f}" + "".join(
        f" Q{x:.1f},{y:.1f} {mids[(i + 1) % steps][0]:.1f},{mids[(i + 1) % steps][1]:.1f}" for i, (x, y) in enumerate(pts)) + "Z"
    drops = "".join(p.shaded(p.ellipse_path(x, y, r * 1.4, r), "red", 0.6, p.THIN)
                    for x, y, r in ((9, 14, 2.6), (120, 36, 2.2), (117, 10, 1.6), (14, 40, 1.8)))
    return p.svg(128, 50, drops + p.shaded(d, "red", 4, p.LINE)
                 + '<path d="M44,15 Q54,11 64,13" fill="none" stroke="#e8766f" stroke-width="2" stroke-linecap="round"/>')


# --- the drops that fly from a hit (32 x 32, shown from 8 to 24 units) ---------------------------

DROPS = {
    "blood1": "M16,5 C21,13 25,17 25,21 A9,9 0 0 1 7,21 C7,17 11,13 16,5Z",  # a falling drop
    "blood2": p.ellipse_path(16, 16, 10, 10),  # a round drop
    "blood3": ("M16,4 L19,11 L27,8 L22,15 L29,20 L21,21 L22,29 L16,23 L10,29 L11,21 L3,20 L10,15"
               " L5,8 L13,11Z"),  # a splash
}


def drop(d: str) -> str:
    shine = p.dot(12.5, 15, 1.8, "#e8766f")
    return p.svg(32, 32, p.shaded(d, "red", 2.5) + shine)


def generate(ctx) -> None:
    for name, d in DROPS.items():
        ctx.svg(f"{name}.png", drop(d))
    for name in EMOTES:
        ctx.svg(f"dialogue_face_{name}.png", emote_face(name))
    ctx.svg("dialogueBox_small.png", balloon())
    ctx.svg("photoBG.png", photo_inmate())
    ctx.svg("photoBG2.png", photo_staff())
    for language in fonts.LANGUAGES:
        ctx.svg(f"{language}/photoBG3.png", photo_big(ctx, language))
    for key, colour in MARK.items():
        ctx.svg(f"b_walk_{key}.png", ring(colour))
        ctx.svg(f"b_arrow_{key}.png", arrow(colour))
    ctx.svg("bloodFloor.png", blood_floor())
