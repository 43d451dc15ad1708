"""The icons' frame: a drawing in the top 60 x 60 of an 80 x 80 box, two tones and the ink outline,
and the word on a paper strip at the bottom, fitted per language."""
import json
from functools import lru_cache
from pathlib import Path

import palette
import text

SIZE = 80
INK = palette.INK
STRIP = (3.0, 61.0, 74.0, 18.0)  # x, y, width, height of the word's strip (at its widest)
STRIP_MIN = 44.0
WORD_MAX = 13.0  # the word's largest size, in units
SHADE_SHIFT = 2.5  # how far the shade band reaches in from the lower right


def document(body: str, width: float = SIZE, height: float = SIZE) -> str:
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width:g} {height:g}" '
            f'width="{width:g}" height="{height:g}">{body}</svg>')


def outline(shapes: str, width: float = palette.OUTLINE) -> str:
    return (f'<g fill="none" stroke="{INK}" stroke-width="{width:g}" stroke-linejoin="round" '
            f'stroke-linecap="round">{shapes}</g>')


def two_tone(key: str, shapes: str, colour: str, shift: float = SHADE_SHIFT, stroke: float = palette.OUTLINE) -> str:
    """Shapes (bare elements, no fill) in a palette colour: the base, a shade band on the lower
    right, and the ink outline. `key` makes the clip's id unique within the picture."""
    return (f'<defs><clipPath id="clip-{key}">{shapes}</clipPath></defs>'
            f'<g fill="{palette.shade(colour)}">{shapes}</g>'
            f'<g clip-path="url(#clip-{key})"><g transform="translate({-shift:g} {-shift:g})" '
            f'fill="{palette.base(colour)}">{shapes}</g></g>'
            + outline(shapes, stroke))


def flat(shapes: str, fill: str) -> str:
    return f'<g fill="{fill}">{shapes}</g>'


@lru_cache(maxsize=None)
def tables(repo: Path, language: str) -> dict:
    return json.loads((repo / "content" / language / "allText.json").read_text(encoding="utf-8"))


def word(repo: Path, language: str, key: str) -> str:
    """A text of the tables by its path, "table.key" ("itemName.apple", "iconWord.rateIt")."""
    value = tables(repo, language)
    for part in key.split("."):
        value = value[part]
    if not isinstance(value, str):
        raise ValueError(f"{language}: {key} is not a text")
    return value


def word_strip(ctx, name: str, language: str, label: str) -> str:
    """The paper strip with the word, fitted and recorded for the word-fit test."""
    x, y, w, h = STRIP
    fitted = text.fit(label, "Komika Jam", language, w - 4, h - 1, WORD_MAX)
    text.record(ctx, name, language, fitted)
    # The strip hugs its word, so that neighbouring icons' strips stay apart.
    longest = max(text.width(line, fitted.font, fitted.size) for line in fitted.lines)
    w = min(w, max(STRIP_MIN, longest + 10))
    x = (SIZE - w) / 2
    strip = (f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="4" fill="{palette.base("paper")}" '
             f'stroke="{INK}" stroke-width="1"/>')
    return strip + text.svg_text(fitted, x + w / 2, y + h / 2, INK)


def icon(ctx, name: str, language: str, drawing: str, label: str) -> None:
    """Writes the localised icon `name` ("b_all_rateIt.png") for one language."""
    picture = f"{language}/{name}"
    ctx.svg(picture, document(drawing + word_strip(ctx, picture, language, label)))
