"""The roll panel's reels: the frame (one for the player's turn, one for the opponent's) with a
window the rolled number shows through, the reel behind it, and the number pictures."""
import re

from chrome import LINE, THIN, ink, round_rect, svg
from palette import INK, base, shade

import text

W, H = 128, 110
# the window: the number (55 x 40, centred at 64, 83) rises 30 and starts 10 low while it turns
WINDOW = (30, 59, 68, 48)
PLATE = (12, 31, 104, 28)  # under the stat's label (100 x 30, centred at 64, 45)
NUMBERS_BOX = (55, 40)


def reel_frame(colour: str) -> str:
    x, y, w, h = WINDOW
    outer = "M4,2 L124,2 Q126,2 126,4 L126,106 Q126,108 124,108 L4,108 Q2,108 2,106 L2,4 Q2,2 4,2Z"
    hole = f"M{x + 6},{y} L{x + w - 6},{y} Q{x + w},{y} {x + w},{y + 6} L{x + w},{y + h - 6} " \
           f"Q{x + w},{y + h} {x + w - 6},{y + h} L{x + 6},{y + h} Q{x},{y + h} {x},{y + h - 6} L{x},{y + 6} " \
           f"Q{x},{y} {x + 6},{y}Z"
    body = f'<path d="{outer} {hole}" fill="{base(colour)}" fill-rule="evenodd" {ink(LINE)}/>'
    body += f'<path d="M8,104 L120,104" stroke="{shade(colour)}" stroke-width="3" stroke-linecap="round"/>'
    # bulbs along the top, as on a fairground machine
    for i in range(7):
        body += f'<circle cx="{16 + i * 16}" cy="14" r="4" fill="{base("gold") if i % 2 else base("white")}" {ink(THIN)}/>'
    px, py, pw, ph = PLATE
    body += round_rect(px, py, pw, ph, 6, base("paper"), THIN)
    # the window's rim, and the reel's pointer marks either side of it
    body += f'<rect x="{x - 2}" y="{y - 2}" width="{w + 4}" height="{h + 4}" rx="8" fill="none" {ink(LINE)}/>'
    for side, tip in ((x - 3, x + 4), (x + w + 3, x + w - 4)):
        body += f'<path d="M{side},{y + h / 2 - 5} L{tip},{y + h / 2} L{side},{y + h / 2 + 5}Z" fill="{base("red")}" {ink(THIN)}/>'
    return svg(W, H, body)


def reel_back() -> str:
    """The turning reel behind the window: white, darker towards its top and bottom edges."""
    x, y, w, h = WINDOW
    body = f'<rect x="{x - 1}" y="{y - 1}" width="{w + 2}" height="{h + 2}" rx="7" fill="{base("white")}"/>'
    for top, height, tone in ((y - 1, 8, shade("white")), (y + h - 7, 8, shade("white")),
                              (y - 1, 3, shade("concrete")), (y + h - 2, 3, shade("concrete"))):
        body += f'<rect x="{x - 1}" y="{top}" width="{w + 2}" height="{height}" fill="{tone}"/>'
    return svg(W, H, body)


def number(value: str, negative: bool) -> str:
    w, h = NUMBERS_BOX
    fit = text.fit(value, "Komika Jam", "en", w - 6, h - 4, 36, max_lines=1)
    colour = base("red") if negative else base("navy")
    return svg(w, h, text.svg_text(fit, w / 2, h / 2, colour, base("white"), 3.5))


def number_names(ctx) -> list[str]:
    """The number pictures the manifest lists (t_numbers<n>.png and t_numbers<n>_m.png)."""
    rows = (ctx.repo / "art" / "manifest.tsv").read_text(encoding="utf-8").splitlines()
    return [row.split("\t")[0] for row in rows if re.match(r"t_numbers\d+(_m)?\.png\t", row)]


def generate(ctx) -> None:
    ctx.svg("casinoSpin_new6.png", reel_frame("green"))  # the player's turn
    ctx.svg("casinoSpin_new3.png", reel_frame("red"))  # the opponent's turn
    ctx.svg("casinoSpin_new4.png", reel_back())
    for name in number_names(ctx):
        value = re.match(r"t_numbers(\d+)", name).group(1)
        negative = name.endswith("_m.png")
        ctx.svg(name, number(("-" if negative and value != "0" else "") + value, negative))
