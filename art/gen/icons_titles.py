"""The title badges titles_<id> of art/titles.tsv: a medal with the title's emblem and its name
per language (the first sentence of the title's text)."""
import json
import re

import fonts
import icons
import palette

# The name: up to three lines below the medal, no smaller than 9 units, so that it stays readable
# where the titles page shows the badges at 0.9.
NAME = ((1, icons.STRIP[1], icons.WORD_MAX, 9.5), (2, 22.0, 9.5, 9.0), (3, 28.0, 9.0, 9.0))
NAME_WIDTH = 74.0  # badges stand in a grid wider apart than a bar's icons
MEDAL = (40.0, 27.0, 25.0)  # centre and radius of the gold rim


def table(repo):
    lines = (repo / "art" / "titles.tsv").read_text(encoding="utf-8").splitlines()
    rows = [line.split("\t") for line in lines if line and not line.startswith("#")]
    header, body = rows[0], rows[1:]
    return [dict(zip(header, row, strict=True)) for row in body]


def names(repo, language: str) -> dict:
    entries = json.loads((repo / "content" / language / "titleInfo.json").read_text(encoding="utf-8"))
    return {entry["id"]: re.split(r"(?<=[.!?])\s|。|！|？", entry["description"], maxsplit=1)[0].rstrip(".")
            for entry in entries}


def medal(repo, row) -> str:
    cx, cy, radius = MEDAL
    rim = f'<circle cx="{cx:g}" cy="{cy:g}" r="{radius:g}"/>'
    kind, _, name = row["drawing"].partition(":")
    inner = radius - 4
    if kind == "gang":
        art = icons.gang_sign(repo, name, cx, cy, inner)
    elif kind == "glyph":
        art = icons.emblem(repo, "medal", name, row["colour"], cx, cy, inner)
    else:
        raise ValueError(f"titles_{row['id']}: unknown drawing {row['drawing']}")
    tails = (f'<path d="M22 42 L16 60 L24 56 L28 62 L32 46 Z M58 42 L64 60 L56 56 L52 62 L48 46 Z" '
             f'fill="{palette.base("red")}" stroke="{icons.INK}" stroke-width="1" stroke-linejoin="round"/>')
    badge = icons.badge(repo, row["badge"], 61, 43) if row["badge"] != "-" else ""
    return tails + icons.two_tone("rim", rim, "gold", 2) + art + badge


def generate(ctx):
    by_language = {language: names(ctx.repo, language) for language in fonts.LANGUAGES}
    for row in table(ctx.repo):
        art = medal(ctx.repo, row)
        name = f"titles_{row['id']}.png"
        for language in fonts.LANGUAGES:
            label = by_language[language][f"titles_{row['id']}"]
            ctx.svg(f"{language}/{name}", icons.document(art + icons.word_strip(ctx, name, language, label, NAME, NAME_WIDTH)))
