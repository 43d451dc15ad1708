"""Hand-made icon drawings (the generic social and menu buttons): each returns SVG for the
top 60 x 60 of an icon's box, centred on x 40."""
import math

import palette
from icons import INK, flat, outline, two_tone


def star() -> str:
    cx, cy, outer, inner = 40, 31, 27, 12
    points = []
    for i in range(10):
        radius = outer if i % 2 == 0 else inner
        angle = math.pi / 2 + i * math.pi / 5
        points.append(f"{cx + radius * math.cos(angle):.1f},{cy - radius * math.sin(angle):.1f}")
    shape = f'<polygon points="{" ".join(points)}"/>'
    glint = f'<ellipse cx="33" cy="22" rx="2.2" ry="3.5" transform="rotate(30 33 22)" fill="{palette.base("white")}"/>'
    return two_tone("star", shape, "gold", 3) + glint


def thumbs_up() -> str:
    page = '<rect x="11" y="3" width="58" height="55" rx="9"/>'
    cuff = '<rect x="18" y="29" width="9" height="22" rx="2"/>'
    hand = ('<path d="M29 30 L37 16 Q39 8 45 10 Q49 12 47 20 L45 27 L56 27 Q62 27 61 32 Q61 35 58 36 '
            'Q62 37 61 41 Q60 44 57 44 Q60 46 59 49 Q58 52 54 52 L32 52 Q29 52 29 49 Z"/>')
    fingers = outline('<path d="M51 36 H58 M51 44 H57"/>', 1)
    return two_tone("page", page, "blue") + two_tone("cuff", cuff, "navy", 1.5) + two_tone("hand", hand, "white", 2) + fingers


def speech_bubble(inner: str = "dots") -> str:
    bubble = ('<path d="M21 5 H59 Q70 5 70 16 V35 Q70 46 59 46 H34 L17 57 L22 46 H21 '
              'Q10 46 10 35 V16 Q10 5 21 5 Z"/>')
    if inner == "dots":
        content = flat("".join(f'<circle cx="{x}" cy="25.5" r="4.2"/>' for x in (27, 40, 53)), palette.base("white"))
    else:  # a profile: head and shoulders
        person = '<circle cx="40" cy="19" r="7"/><path d="M26 40 Q26 29 40 29 Q54 29 54 40 Z"/>'
        content = two_tone("person", person, "white", 1.5, 1)
    return two_tone("bubble", bubble, "blue", 3) + content


def envelope() -> str:
    body = '<rect x="9" y="12" width="62" height="40" rx="3"/>'
    folds = outline('<path d="M10 51 L32 31 M70 51 L48 31"/>', 1)
    flap = '<path d="M10 13 L40 37 L70 13 Z"/>'
    stamp = f'<rect x="56" y="40" width="9" height="8" rx="1" fill="{palette.base("red")}" stroke="{INK}" stroke-width="1"/>'
    return two_tone("body", body, "white") + folds + two_tone("flap", flap, "paper", 1.5) + stamp


def padlock() -> str:
    shackle = '<path d="M27 29 V20 Q27 6 40 6 Q53 6 53 20 V29" fill="none"/>'
    body = '<rect x="17" y="26" width="46" height="31" rx="5"/>'
    keyhole = flat('<circle cx="40" cy="38" r="4.5"/><path d="M37.5 40 H42.5 L43.5 50 H36.5 Z"/>', INK)
    return (f'<g fill="none" stroke-linecap="round"><g stroke="{INK}" stroke-width="9.5">{shackle}</g>'
            f'<g stroke="{palette.base("steel")}" stroke-width="6.5">{shackle}</g></g>'
            + two_tone("lock", body, "gold", 3) + keyhole)


DRAWINGS = {
    "star": star,
    "thumbsUp": thumbs_up,
    "bubble": speech_bubble,
    "profile": lambda: speech_bubble("profile"),
    "envelope": envelope,
    "padlock": padlock,
}
