"""Words in pictures: fit a text into a box with the game's fonts, and write it as SVG.

Measured with the same font files the build ships (advance widths, without kerning), so a text
that fits here fits when rsvg-convert draws it. Every fitted text is recorded on the context
(`ctx.texts`), and the render writes the records to art-work/text-fits.tsv for the tests.
"""
from dataclasses import dataclass
from functools import lru_cache
from xml.sax.saxutils import escape

from fontTools.ttLib import TTFont

import fonts

# The smallest size, in content units, at which a word picture's text is still readable on a
# phone (8 px at 1x, 16 px at @2x).
MIN_READABLE = 8.0

# The game's font names: the file measured, the family and weight rsvg-convert finds it by.
FACES = {
    "Komika Jam": (fonts.SYSTEM_FILES["ComicNeue-Bold.otf"], "Comic Neue", "bold"),
    "Bromine": (fonts.SYSTEM_FILES["DejaVuSans.ttf"], "DejaVu Sans", "normal"),
    "Chinese": (fonts.CHINESE_SOURCE, "WenQuanYi Micro Hei", "normal"),
}


@lru_cache(maxsize=None)
def _metrics(path: str):
    font = TTFont(path, fontNumber=0, lazy=True)
    cmap = font.getBestCmap()
    hmtx = font["hmtx"]
    units = font["head"].unitsPerEm
    hhea = font["hhea"]
    return cmap, hmtx, units, hhea.ascent / units, -hhea.descent / units


def face_for(font: str, language: str) -> str:
    """Chinese text is drawn with the Chinese face whatever the game's font."""
    return "Chinese" if language in fonts.CHINESE else font


def width(text: str, font: str, size: float) -> float:
    cmap, hmtx, units, _, _ = _metrics(FACES[font][0])
    fallback = hmtx[".notdef"][0] if ".notdef" in hmtx.metrics else units // 2
    total = 0
    for char in text:
        glyph = cmap.get(ord(char))
        total += hmtx[glyph][0] if glyph else fallback
    return total * size / units


# Chinese punctuation that never starts a line: it stays with the character before it.
_CLOSING = set("。，、！？；：）」』》”’…")


def _breaks(text: str, language: str) -> list[str]:
    """The pieces a line may break between: words, or characters of Chinese (with their punctuation)."""
    if language in fonts.CHINESE:
        pieces: list[str] = []
        for char in text:
            if pieces and char in _CLOSING:
                pieces[-1] += char
            else:
                pieces.append(char)
        return pieces
    words = text.split(" ")
    return [w + " " for w in words[:-1]] + words[-1:]


def wrap(text: str, font: str, size: float, box_width: float, language: str, max_lines: int) -> list[str] | None:
    """Greedy line breaking; None when the text needs more lines or a piece is wider than the box."""
    lines: list[str] = []
    current = ""
    for piece in _breaks(text, language):
        candidate = current + piece
        if current and width(candidate.rstrip(), font, size) > box_width:
            lines.append(current.rstrip())
            current = piece.lstrip() if language not in fonts.CHINESE else piece
        else:
            current = candidate
    lines.append(current.rstrip())
    if len(lines) > max_lines or any(width(line, font, size) > box_width for line in lines):
        return None
    return lines


def balanced(text: str, font: str, size: float, box_width: float, language: str, lines: list[str]) -> list[str]:
    """The same number of lines, as even as they go: greedy breaking in the narrowest box that
    still needs no more lines (so no word or character is left alone on the last line)."""
    if len(lines) < 2:
        return lines
    low, high = 0.0, box_width
    best = lines
    for _ in range(12):
        middle = (low + high) / 2
        attempt = wrap(text, font, size, middle, language, len(lines))
        if attempt:
            best, high = attempt, middle
        else:
            low = middle
    return best


@dataclass
class Fit:
    text: str
    font: str  # the face it is drawn in ("Chinese" for Chinese text)
    size: float
    lines: list[str]
    fits: bool  # False: even at the smallest size it does not fit the box
    line_height: float


def fit(text: str, font: str, language: str, box_width: float, box_height: float, max_size: float,
        min_size: float = MIN_READABLE, max_lines: int = 2, line_spacing: float = 1.1) -> Fit:
    """The largest size from max_size down to min_size (in steps of 0.5) at which the text fits."""
    face = face_for(font, language)
    size = max_size
    while True:
        for count in range(1, max_lines + 1):
            lines = wrap(text, face, size, box_width, language, count)
            if lines and len(lines) * size * line_spacing <= box_height + 0.01:
                return Fit(text, face, size, balanced(text, face, size, box_width, language, lines), True,
                           size * line_spacing)
        if size - 0.5 < min_size:
            lines = wrap(text, face, size, box_width, language, max_lines) or [text]
            return Fit(text, face, size, lines, False, size * line_spacing)
        size -= 0.5


def svg_text(fitted: Fit, cx: float, cy: float, fill: str, stroke: str | None = None,
             stroke_width: float = 0.0, anchor: str = "middle") -> str:
    """The fitted lines centred on (cx, cy) as SVG; a stroke is drawn under the fill."""
    _, family, weight = FACES[fitted.font]
    _, _, _, ascent, descent = _metrics(FACES[fitted.font][0])
    count = len(fitted.lines)
    # Centre the block of lines; each baseline sits so that the glyphs' box is centred.
    first = cy - (count - 1) * fitted.line_height / 2 + (ascent - descent) * fitted.size / 2
    outline = ""
    if stroke:
        outline = (f' stroke="{stroke}" stroke-width="{stroke_width:g}" stroke-linejoin="round"'
                   ' paint-order="stroke"')
    spans = "".join(
        f'<tspan x="{cx:g}" y="{first + i * fitted.line_height:.2f}">{escape(line)}</tspan>'
        for i, line in enumerate(fitted.lines))
    return (f'<text font-family="{family}" font-weight="{weight}" font-size="{fitted.size:g}" '
            f'text-anchor="{anchor}" fill="{fill}"{outline}>{spans}</text>')


def record(ctx, name: str, language: str, fitted: Fit) -> None:
    """Keeps a picture's fitted text for the word pictures' test."""
    ctx.texts.append((name, language, fitted.font, fitted.size, fitted.fits, fitted.text))
