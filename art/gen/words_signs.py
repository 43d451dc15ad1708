"""The main menu's sign boards: a wooden board with a paper face, held up by the staff who walk in."""
from chrome import LINE, THIN, nail, sheet, svg, wood_board
from palette import INK

import text
import words

BOARDS = ("newGame", "loadGame", "history", "nickNames", "credits", "special")


def board(ctx, name: str, language: str) -> str:
    body = wood_board(1, 1, 78, 53, name, LINE)
    body += sheet(6, 6, 68, 40, name + "-face", "paper", THIN, amp=0.5)
    body += nail(9, 9, 1.3) + nail(71, 9, 1.3)
    fitted = words.fit_short(words.words(ctx.repo, language, name), "Komika Jam", language, 62, 36, 16)
    text.record(ctx, name + ".png", language, fitted)
    return svg(80, 55, body + text.svg_text(fitted, 40, 26.5, INK))


def generate(ctx) -> None:
    for language in words.languages():
        for key in BOARDS:
            name = "signBoard_" + key
            ctx.svg(f"{language}/{name}.png", board(ctx, name, language))
