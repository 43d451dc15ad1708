"""The icons' frame: a drawing in the top 60 x 60 of an 80 x 80 box, two tones and the ink outline,
and the word on a paper strip at the bottom, fitted per language."""
import json
import re
from functools import lru_cache
from pathlib import Path

import palette
import text

SIZE = 80
INK = palette.INK
STRIP = (61.0, 18.0)  # top and height of the word's one-line strip
# The strip's widest: a bar sets its icons 64 units apart, so an icon's strip stays within 62.
ICON_STRIP_WIDTH = 62.0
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
        value = value[int(part)] if isinstance(value, list) else value[part]
    if not isinstance(value, str):
        raise ValueError(f"{language}: {key} is not a text")
    return value


# How an icon's word is fitted, tried in turn: (lines, strip height, largest size, smallest size).
# One line as large as fits down to 9.5; else two smaller lines on a strip that reaches up into
# the drawing's lowest units.
ICON_WORD = ((1, STRIP[1], WORD_MAX, 9.5), (2, 22.0, 9.5, text.MIN_READABLE))


def fit_word(label: str, language: str, steps, w: float) -> tuple[text.Fit, float]:
    """The fitted word and the height of its strip."""
    for lines, height, largest, smallest in steps:
        fitted = text.fit(label, "Komika Jam", language, w - 4, height - 1, largest, smallest, max_lines=lines,
                          line_spacing=1.1 if lines == 1 else 1.0)
        if fitted.fits:
            break
    return fitted, height


def word_strip(ctx, name: str, language: str, label: str, steps=ICON_WORD, width: float = ICON_STRIP_WIDTH) -> str:
    """The paper strip with the word, its bottom on the strip's line, fitted and recorded under the
    picture's name (without its language folder) for the word-fit tests."""
    y, h = STRIP
    fitted, height = fit_word(label, language, steps, width)
    text.record(ctx, name, language, fitted)
    y, h = y + h - height, height
    # The strip hugs its word, so that neighbouring icons' strips stay apart.
    longest = max(text.width(line, fitted.font, fitted.size) for line in fitted.lines)
    w = min(width, max(STRIP_MIN, longest + 10))
    x = (SIZE - w) / 2
    strip = (f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="4" fill="{palette.base("paper")}" '
             f'stroke="{INK}" stroke-width="1"/>')
    return strip + text.svg_text(fitted, x + w / 2, y + h / 2, INK)


def icon(ctx, name: str, language: str, drawing: str, label: str) -> None:
    """Writes the localised icon `name` ("b_all_rateIt.png") for one language."""
    ctx.svg(f"{language}/{name}", document(drawing + word_strip(ctx, name, language, label)))


GLYPH_BOX = (12.0, 2.0, 56.0)  # x, y, size of a glyph's 512-unit square
GLYPH_OUTLINE = 2.6  # units: drawn under the fill, so 1.3 shows outside and thin gaps turn to ink


@lru_cache(maxsize=None)
def glyph_set(repo: Path) -> dict:
    path = repo / "art" / "node_modules" / "@iconify-json" / "game-icons" / "icons.json"
    if not path.exists():
        raise SystemExit(f"{path} is missing: scripts/setup.sh installs the icon set (npm ci --prefix art)")
    data = json.loads(path.read_text(encoding="utf-8"))
    return {"icons": data["icons"], "aliases": data.get("aliases", {}), "size": data.get("width", 512)}


def glyph_path(repo: Path, name: str) -> str:
    """The path data of a glyph of the free icon set (game-icons.net, CC BY 3.0)."""
    glyphs = glyph_set(repo)
    name = glyphs["aliases"].get(name, {}).get("parent", name)
    body = glyphs["icons"][name]["body"]
    paths = re.findall(r'<path[^>]*\sd="([^"]+)"', body)
    if not paths or "<g" in body or "transform" in body:
        raise ValueError(f"glyph {name}: expected plain paths")
    return " ".join(paths)


def glyph(repo: Path, key: str, name: str, colour: str, box=GLYPH_BOX, flip: bool = False) -> str:
    """A glyph recoloured into the style: ink outline, the colour's base and a shade band."""
    x, y, size = box
    scale = size / glyph_set(repo)["size"]
    mirror = f" translate(512 0) scale(-1 1)" if flip else ""
    place = f"translate({x:g} {y:g}) scale({scale:.5f}){mirror}"
    shift = SHADE_SHIFT / scale
    ink = GLYPH_OUTLINE / scale
    return (f'<defs><path id="g-{key}" d="{glyph_path(repo, name)}"/>'
            f'<clipPath id="c-{key}"><use href="#g-{key}"/></clipPath></defs>'
            f'<g transform="{place}">'
            f'<use href="#g-{key}" fill="{INK}" stroke="{INK}" stroke-width="{ink:.1f}" stroke-linejoin="round"/>'
            f'<use href="#g-{key}" fill="{palette.shade(colour)}"/>'
            f'<g clip-path="url(#c-{key})"><use href="#g-{key}" fill="{palette.base(colour)}" '
            f'transform="translate({-shift:.1f} {-shift:.1f})"/></g></g>')


# Each gang's colour, the glyph of its sign and the glyph's colour.
GANGS = {
    "mobsters": ("fedora", "purple", "white"),
    "goldCoin": ("crown-coin", "gold", "white"),
    "heartBreakers": ("broken-heart", "red", "white"),
    "rosesAndGuns": ("gun-rose", "green", "white"),
    "guards": ("police-badge", "navy", "gold"),
}


def gang_sign(repo: Path, gang: str, cx: float = 40, cy: float = 30, radius: float = 27) -> str:
    """A gang's sign: a disc of the gang's colour with its glyph."""
    name, colour, glyph_colour = GANGS[gang]
    return emblem(repo, f"sign-{gang}", name, colour, cx, cy, radius, glyph_colour)


def emblem(repo: Path, key: str, name: str, colour: str, cx: float, cy: float, radius: float,
           glyph_colour: str = "white") -> str:
    """A disc of a colour with a glyph (in white unless told)."""
    disc = f'<circle cx="{cx:g}" cy="{cy:g}" r="{radius:g}"/>'
    size = radius * 1.5
    return (two_tone(key, disc, colour, 3)
            + glyph(repo, key, name, glyph_colour, (cx - size / 2, cy - size / 2, size)))


def _disc(cx: float, cy: float, colour: str) -> str:
    return (f'<circle cx="{cx:g}" cy="{cy:g}" r="9" fill="{palette.base(colour)}" stroke="{INK}" '
            f'stroke-width="{palette.OUTLINE:g}"/>')


def badge(repo: Path, kind: str, cx: float = 62, cy: float = 47) -> str:
    """A small mark on the drawing's lower right: a digit, x (failed or off), + (join),
    up (promotion) or crown (take-over)."""
    white = palette.base("white")
    mark = f'fill="none" stroke="{white}" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round"'
    if kind.isdigit():
        face = text.FACES["Komika Jam"]
        return (_disc(cx, cy, "navy") + f'<text x="{cx:g}" y="{cy + 4.6:g}" font-family="{face[1]}" '
                f'font-weight="{face[2]}" font-size="13" text-anchor="middle" fill="{white}">{kind}</text>')
    if kind == "x":
        return _disc(cx, cy, "red") + f'<path d="M{cx - 4:g} {cy - 4:g} L{cx + 4:g} {cy + 4:g} M{cx + 4:g} {cy - 4:g} L{cx - 4:g} {cy + 4:g}" {mark}/>'
    if kind == "+":
        return _disc(cx, cy, "green") + f'<path d="M{cx:g} {cy - 5:g} V{cy + 5:g} M{cx - 5:g} {cy:g} H{cx + 5:g}" {mark}/>'
    if kind == "up":
        return _disc(cx, cy, "green") + f'<path d="M{cx:g} {cy + 5:g} V{cy - 4:g} M{cx - 4.5:g} {cy:g} L{cx:g} {cy - 5:g} L{cx + 4.5:g} {cy:g}" {mark}/>'
    if kind == "crown":
        return glyph(repo, "badge", "crown", "gold", (cx - 12, cy - 13, 24))
    if kind.startswith("g:"):  # g:<glyph>:<colour>, a small glyph
        _, name, colour = kind.split(":")
        return glyph(repo, "badge", name, colour, (cx - 11, cy - 11, 22))
    raise ValueError(f"unknown badge {kind}")
