"""The `t_*` word labels: a word in ink with a paper halo, so that it reads over any board or place."""
from chrome import svg
from palette import INK, base

import text
import words

# picture: (width, height, largest size, font)
LABELS = {
    "t_health1": (75, 25, 15, "Komika Jam"),
    "t_happiness1": (75, 25, 15, "Komika Jam"),
    "t_energy1": (75, 25, 15, "Komika Jam"),
}

HALO = 2.5


def label(ctx, name: str, language: str, width: float, height: float, size: float, font: str) -> str:
    fitted = text.fit(words.words(ctx.repo, language, name), font, language, width - 2 * HALO, height - HALO, size)
    text.record(ctx, name + ".png", language, fitted)
    return svg(width, height, text.svg_text(fitted, width / 2, height / 2, INK, base("paper"), HALO))


def generate(ctx) -> None:
    for language in words.languages():
        for name, (width, height, size, font) in LABELS.items():
            ctx.svg(f"{language}/{name}.png", label(ctx, name, language, width, height, size, font))
