"""The pictures that teach: the roll tutorial's coach marks, the top bar's help and the escape plan's
help page. A coach mark is a paper note that says what to tap next and points at it: down at the
panel, reels or bar below it, round the top bar's parts, or a tap mark where a tap anywhere goes on."""
from chrome import BOLD, LINE, THIN, disc, ink, pin, sheet, svg, tape
from palette import INK, base, shade

import text
import words

# picture: (width, height, pointer)
COACH_MARKS = {
    "tutorial_roll1": (320, 150, "tap"), "tutorial_roll2": (320, 150, "down"),
    "tutorial_roll3": (320, 150, "down"), "tutorial_roll4": (320, 150, "down"),
    "tutorial_roll5": (320, 150, "tap"), "tutorial_roll6": (320, 150, "down"),
    "tutorial_roll7": (320, 150, "tap"), "tutorial_roll8": (300, 120, "down"),
    "tutorial_topNav": (320, 150, "up"),
}
TAIL = 28  # the pointer's length


def fitted(ctx, key, language, width, height, size, lines, picture=None):
    """The words of `key` fitted, recorded under the picture they are drawn in (`key` unless given)."""
    fit = text.fit(words.words(ctx.repo, language, key), "Komika Jam", language, width, height, size, max_lines=lines)
    text.record(ctx, (picture or key) + ".png", language, fit)
    return fit


def tap_mark(cx, cy) -> str:
    """Rings round a fingertip: tap anywhere."""
    return (f'<circle cx="{cx}" cy="{cy}" r="17" fill="none" stroke="{base("blue")}" stroke-width="2" '
            'stroke-dasharray="4 3"/>'
            f'<circle cx="{cx}" cy="{cy}" r="11" fill="none" stroke="{base("blue")}" stroke-width="2"/>'
            + disc(cx, cy, 6, "gold", THIN))


def coach_mark(ctx, name, language, width, height, pointer) -> str:
    if pointer == "up":  # the top bar's help: the note lies below the bar
        top, bottom = 104, height - 1
    else:
        top, bottom = 4, height - (TAIL + 2 if pointer == "down" else 4)
    body = sheet(4, top, width - 8, bottom - top, name, "paper", BOLD, amp=0.6)
    mid = width / 2
    if pointer == "down":
        body += (f'<path d="M{mid - 16:g},{bottom - 1:g} L{mid:g},{height - 2:g} L{mid + 16:g},{bottom - 1:g}" '
                 f'fill="{base("paper")}" {ink(BOLD)}/>'
                 f'<path d="M{mid - 14:g},{bottom - 1:g} L{mid + 14:g},{bottom - 1:g}" stroke="{base("paper")}" '
                 'stroke-width="3"/>')
    elif pointer == "up":  # the bar it explains, outlined above the note
        body += (f'<rect x="2" y="2" width="236" height="66" rx="6" fill="none" stroke="{base("gold")}" '
                 'stroke-width="2.5" stroke-dasharray="7 4"/>'
                 f'<rect x="2" y="74" width="316" height="30" rx="6" fill="none" stroke="{base("gold")}" '
                 'stroke-width="2.5" stroke-dasharray="7 4"/>')
    body += tape(22, top + 3, 24, 8, -14) + tape(width - 22, top + 3, 24, 8, 14)
    margin = 10 if pointer == "up" else 17
    text_w = width - 2 * margin - (44 if pointer == "tap" else 0)
    fit = fitted(ctx, name, language, text_w, bottom - top - (8 if pointer == "up" else 14), 19, 6)
    cx = margin + text_w / 2
    if pointer == "tap":
        body += tap_mark(width - 36, (top + bottom) / 2)
    return svg(width, height, body + text.svg_text(fit, cx, (top + bottom) / 2, INK))


def help_page(ctx, language) -> str:
    """The escape plan's help: the plan's route drawn small, then four numbered steps."""
    name = "helpPage_escapePlan2"
    body = sheet(4, 4, 302, 472, name, "paper", BOLD, amp=0.8, shade_band=4)
    body += tape(30, 10, 34, 10, -18) + tape(280, 10, 34, 10, 18)
    # the heading on a ribbon
    body += (f'<path d="M20,22 L290,22 L282,41 L290,60 L20,60 L28,41Z" fill="{base("navy")}" {ink(LINE)}/>')
    title = fitted(ctx, name, language, 236, 32, 22, 1)
    body += text.svg_text(title, 155, 41, base("white"))
    # a small map: cell, route, freedom
    body += f'<rect x="30" y="72" width="250" height="70" rx="6" fill="{base("tile")}" {ink(LINE)}/>'
    body += (f'<path d="M56,120 C90,80 130,130 160,100 S230,84 256,96" fill="none" stroke="{base("red")}" '
             'stroke-width="3" stroke-dasharray="6 4" stroke-linecap="round"/>')
    body += (f'<rect x="44" y="110" width="24" height="22" fill="{base("concrete")}" {ink(THIN)}/>'
             f'<path d="M50,110 L50,132 M56,110 L56,132 M62,110 L62,132" {ink(THIN)}/>')
    body += pin(160, 100, "blue", 5) + pin(112, 104, "gold", 4)
    body += (f'<path d="M244,104 L244,80 L266,86 L244,92" fill="{base("green")}" {ink(THIN)}/>'
             f'<path d="M244,104 L244,80" {ink(LINE)}/>')
    y = 152
    for step in range(1, 5):
        key = f"{name}_{step}"
        body += disc(34, y + 34, 13, "gold", LINE)
        number = text.Fit(str(step), "Komika Jam", 16, [str(step)], True, 17.6)
        body += text.svg_text(number, 34, y + 34, INK)
        fit = fitted(ctx, key, language, 238, 66, 15, 4, picture=name)
        body += text.svg_text(fit, 174, y + 34, INK)
        if step < 4:
            body += f'<path d="M56,{y + 72} L290,{y + 72}" {ink(THIN)} stroke-opacity="0.3"/>'
        y += 74
    close = fitted(ctx, name + "_5", language, 260, 22, 14, 1, picture=name)
    body += text.svg_text(close, 155, 454, shade("brick"))
    return svg(310, 480, body)


def generate(ctx) -> None:
    for language in words.languages():
        for name, (width, height, pointer) in COACH_MARKS.items():
            ctx.svg(f"{language}/{name}.png", coach_mark(ctx, name, language, width, height, pointer))
        ctx.svg(f"{language}/helpPage_escapePlan2.png", help_page(ctx, language))
