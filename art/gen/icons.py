"""The localised b_all_<id> icons of art/icons.tsv: one drawing, the word per language."""
import fonts
import icon_drawings
import icons


def table(repo):
    lines = (repo / "art" / "icons.tsv").read_text(encoding="utf-8").splitlines()
    rows = [line.split("\t") for line in lines if line and not line.startswith("#")]
    header, body = rows[0], rows[1:]
    return [dict(zip(header, row, strict=True)) for row in body]


def drawing(row) -> str:
    kind, _, name = row["drawing"].partition(":")
    if kind == "draw":
        return icon_drawings.DRAWINGS[name]()
    raise ValueError(f"b_all_{row['id']}: unknown drawing {row['drawing']}")


def generate(ctx):
    for row in table(ctx.repo):
        art = drawing(row)
        for language in fonts.LANGUAGES:
            icons.icon(ctx, f"b_all_{row['id']}.png", language, art, icons.word(ctx.repo, language, row["word"]))
