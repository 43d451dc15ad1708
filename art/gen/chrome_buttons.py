"""Buttons without words: the icon frames b_btm*, ok and no, the arrows, walk, the glows; and the
language buttons, each showing its language's own name."""
import math

from chrome import LINE, THIN, disc, ink, round_rect, svg
from palette import INK, base, shade

import text
import words

LANGUAGE_BUTTONS = ("en1", "en2", "fr1", "fr2", "cn1", "cnt1", "cnt2")

# frame: (board, rim, corner mark) - plain, mastered, item, and the others the pages use
FRAMES = {
    "b_btm": ("paper", "cardboard", None),
    "b_btm2": ("gold", "gold", "star"),
    "b_btm3": ("white", "blue", None),
    "b_btm4": ("paper", "green", None),
    "b_btm5": ("paper", "red", None),
    "b_btm6": ("paper", "purple", None),
}


def frame(board: str, rim: str, corner: str | None, size: float) -> str:
    """A square tile with a coloured rim; the icon is drawn over it."""
    s = size
    body = round_rect(1, 1, s - 2, s - 2, s * 0.16, base(rim), LINE)
    body += round_rect(s * 0.09, s * 0.09, s * 0.82, s * 0.82, s * 0.11, base(board), THIN)
    body += (f'<path d="M{s * 0.2:g},{s * 0.91:g} L{s * 0.8:g},{s * 0.91:g} A{s * 0.11:g},{s * 0.11:g} 0 0 0 '
             f'{s * 0.91:g},{s * 0.8:g} L{s * 0.91:g},{s * 0.2:g}" fill="none" stroke="{shade(board)}" stroke-width="2"/>')
    if corner == "star":
        body += star_path(s * 0.14, s * 0.14, s * 0.09, base("white"))
    return svg(s, s, body)


def star_path(cx, cy, r, fill, stroke=THIN) -> str:
    points = []
    for i in range(10):
        radius = r if i % 2 == 0 else r * 0.45
        angle = -math.pi / 2 + i * math.pi / 5
        points.append(f"{cx + radius * math.cos(angle):.2f},{cy + radius * math.sin(angle):.2f}")
    return f'<polygon points="{" ".join(points)}" fill="{fill}" {ink(stroke)}/>'


def badge_frame() -> str:
    """The title badges' frame (80 x 80): a gold ring with ribbon tails."""
    body = (f'<path d="M24,58 L16,78 L26,73 L31,80 L37,62Z M56,58 L64,78 L54,73 L49,80 L43,62Z" '
            f'fill="{base("red")}" {ink(LINE)}/>')
    body += f'<circle cx="40" cy="36" r="33" fill="{base("gold")}" {ink(LINE)}/>'
    body += f'<circle cx="40" cy="36" r="27" fill="{base("paper")}" {ink(THIN)}/>'
    body += (f'<path d="M64,52 A27,27 0 0 1 26,59" fill="none" stroke="{shade("paper")}" stroke-width="2.5"/>')
    return svg(80, 80, body)


def mark(d: str) -> str:
    """A white mark with an ink edge."""
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{base("white")}" stroke-width="5" stroke-linecap="round" '
            'stroke-linejoin="round"/>')


def ok_button() -> str:
    return svg(50, 50, disc(25, 25, 23, "green") + mark("M14,26 L22,34 L37,16"))


def no_button() -> str:
    return svg(45, 45, disc(22.5, 22.5, 20.5, "red") + mark("M15.5,15.5 L29.5,29.5 M29.5,15.5 L15.5,29.5"))


def language_button(ctx, key: str) -> str:
    language, state = key[:-1], key[-1]
    current = state == "1"  # the language in use: lit
    colour = "gold" if current else "paper"
    body = round_rect(1.5, 1.5, 97, 47, 10, base(colour), LINE)
    body += f'<path d="M8,42.5 L92,42.5" stroke="{shade(colour)}" stroke-width="3" stroke-linecap="round"/>'
    if current:
        body += f'<rect x="5" y="5" width="90" height="40" rx="7" fill="none" stroke="{base("white")}" stroke-width="1.2"/>'
    fitted = text.fit(words.words(ctx.repo, language, "languageName"), "Komika Jam", language, 86, 34, 20)
    text.record(ctx, f"b_language_{key}.png", language, fitted)
    body += text.svg_text(fitted, 50, 24, INK)
    return svg(100, 50, body)




def page_arrow(direction: int) -> str:
    """The page frame's turn buttons: a gold disc with a white arrow (1 right, -1 left)."""
    d = "M17,22.5 L28,22.5 M23,16 L29.5,22.5 L23,29" if direction > 0 else "M28,22.5 L17,22.5 M22,16 L15.5,22.5 L22,29"
    return svg(45, 45, disc(22.5, 22.5, 20.5, "gold") + mark(d))


def walk_arrow() -> str:
    """The walk sign at a place's edge, pointing right (the game mirrors it for the left)."""
    d = "M3,11 L28,11 L28,3 L47,17.5 L28,32 L28,24 L3,24Z"
    return svg(50, 35, f'<path d="{d}" fill="{base("gold")}" {ink(LINE)}/>'
                       f'<path d="M6,21 L30,21 L30,27 L43,17.5" fill="none" stroke="{shade("gold")}" stroke-width="2.5" '
                       'stroke-linejoin="round"/>'
                       f'<path d="M7,14 L22,14" stroke="{base("white")}" stroke-width="2" stroke-linecap="round"/>')


def craft_arrow() -> str:
    """Between a recipe's ingredients and what they make."""
    return svg(30, 20, f'<path d="M2,7 L17,7 L17,2 L28,10 L17,18 L17,13 L2,13Z" fill="{base("green")}" {ink(LINE)}/>')


def generate(ctx) -> None:
    for name, (board, rim, corner) in FRAMES.items():
        ctx.svg(f"{name}.png", frame(board, rim, corner, 60))
    ctx.svg("b_btm7.png", badge_frame())
    ctx.svg("b_ok.png", ok_button())
    ctx.svg("b_no.png", no_button())
    for key in LANGUAGE_BUTTONS:
        ctx.svg(f"b_language_{key}.png", language_button(ctx, key))
    ctx.svg("b_right.png", page_arrow(1))
    ctx.svg("b_left.png", page_arrow(-1))
    ctx.svg("b_walk.png", walk_arrow())
    ctx.svg("arrow_craft.png", craft_arrow())
