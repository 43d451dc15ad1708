"""The game's fonts: copied from Debian's font packages into assets/fonts, the Chinese face cut
down to the characters of the Chinese text tables. Generators measure text with the same files."""
import json
import subprocess
import sys
from pathlib import Path

LANGUAGES = ("en", "fr", "cn", "cnt")
CHINESE = ("cn", "cnt")

# The game's font names and the files they stand for (the game's own table is in
# src/platform/fonts.cpp; the names of the files in assets/fonts are the same).
SYSTEM_FILES = {
    "DejaVuSans.ttf": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "ComicNeue-Bold.otf": "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
    "ComicNeue-Regular.otf": "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf",
}
CHINESE_SOURCE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
CHINESE_FILE = "WenQuanYiMicroHei-Game.ttf"
FONT_FILES = {"Bromine": "DejaVuSans.ttf", "Komika Jam": "ComicNeue-Bold.otf", "Chinese": CHINESE_FILE}


def font_path(assets: Path, font: str) -> Path:
    """The shipped file of a game font name ("Bromine", "Komika Jam", "Chinese")."""
    return assets / "fonts" / FONT_FILES[font]


def _strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for item in value.values():
            yield from _strings(item)
    elif isinstance(value, list):
        for item in value:
            yield from _strings(item)


def chinese_characters(repo: Path) -> str:
    """Every character of the Chinese tables, and printable ASCII."""
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for language in CHINESE:
        for table in sorted((repo / "content" / language).glob("*.json")):
            for text in _strings(json.loads(table.read_text(encoding="utf-8"))):
                chars.update(text)
    return "".join(sorted(c for c in chars if c.isprintable()))


def _copy(source: Path, target: Path) -> None:
    data = source.read_bytes()
    if not target.exists() or target.read_bytes() != data:
        target.write_bytes(data)


def install(ctx) -> set[str]:
    folder = ctx.out / "fonts"
    folder.mkdir(parents=True, exist_ok=True)
    for name, source in SYSTEM_FILES.items():
        _copy(Path(source), folder / name)

    characters = chinese_characters(ctx.repo)
    wanted = ctx.work / "chinese-characters.txt"
    target = folder / CHINESE_FILE
    if not target.exists() or not wanted.exists() or wanted.read_text(encoding="utf-8") != characters:
        wanted.write_text(characters, encoding="utf-8")
        partial = target.with_name(target.name + ".partial")
        subprocess.run([sys.executable, "-m", "fontTools.subset", CHINESE_SOURCE, "--font-number=0",
                        f"--text-file={wanted}", f"--output-file={partial}", "--layout-features=*",
                        "--notdef-outline"], check=True)
        partial.replace(target)
    return {"fonts/" + name for name in (*SYSTEM_FILES, CHINESE_FILE)}


def fontconfig_file(ctx) -> Path:
    """A fontconfig file that offers rsvg-convert the shipped fonts only."""
    conf = ctx.work / "fonts.conf"
    text = (
        '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig>\n'
        f"  <dir>{(ctx.out / 'fonts').resolve()}</dir>\n"
        f"  <cachedir>{(ctx.work / 'fontconfig-cache').resolve()}</cachedir>\n"
        "</fontconfig>\n"
    )
    if not conf.exists() or conf.read_text() != text:
        conf.write_text(text)
    return conf
