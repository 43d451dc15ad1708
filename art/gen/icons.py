"""The localised b_all_<id> icons of art/icons.tsv (one drawing, the word per language) and the
gangs' signs gangSign_<gang>."""
import fonts
import icon_drawings
import icons


def table(repo):
    lines = (repo / "art" / "icons.tsv").read_text(encoding="utf-8").splitlines()
    rows = [line.split("\t") for line in lines if line and not line.startswith("#")]
    header, body = rows[0], rows[1:]
    return [dict(zip(header, row, strict=True)) for row in body]


def drawing(repo, row) -> str:
    kind, _, name = row["drawing"].partition(":")
    if kind == "draw":
        art = icon_drawings.DRAWINGS[name]()
    elif kind == "glyph":
        art = icons.glyph(repo, "art", name, row["colour"])
    elif kind == "gang":
        art = icons.gang_sign(repo, name)
    else:
        raise ValueError(f"b_all_{row['id']}: unknown drawing {row['drawing']}")
    return art + (icons.badge(repo, row["badge"]) if row["badge"] != "-" else "")


def generate(ctx):
    for row in table(ctx.repo):
        art = drawing(ctx.repo, row)
        for language in fonts.LANGUAGES:
            icons.icon(ctx, f"b_all_{row['id']}.png", language, art, icons.word(ctx.repo, language, row["word"]))
    for gang in icons.GANGS:
        ctx.svg(f"gangSign_{gang}.png", icons.document(icons.gang_sign(ctx.repo, gang, 32, 32, 29), 64, 64))
