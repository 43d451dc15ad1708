#!/usr/bin/env python3
"""Checks a rendered assets folder against art/manifest.tsv.

Every entry with a source must be there at 1x and @2x (in each language folder when it is
localised), with the pixel sizes of its box (aspect within 2 %, @2x twice the 1x), and its source
must exist; every sound or track with a source must be there; the build makes no picture and no
sound that the manifest does not list.
"""
import argparse
import struct
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
LANGUAGES = ("en", "fr", "cn", "cnt")
ASPECT_TOLERANCE = 0.02


def read_manifest(path: Path) -> list[dict]:
    lines = [line for line in path.read_text(encoding="utf-8").splitlines() if line and not line.startswith("#")]
    header = lines[0].split("\t")
    return [dict(zip(header, line.split("\t"))) for line in lines[1:]]


def png_size(path: Path) -> tuple[int, int]:
    with path.open("rb") as file:
        head = file.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise ValueError("not a PNG")
    return struct.unpack(">II", head[16:24])


def check_source(entry: dict) -> list[str]:
    source = entry["source"]
    path = source[len("gen:"):] if source.startswith("gen:") else source
    return [] if (REPO / path).is_file() else [f"{entry['name']}: its source {source} does not exist"]


def check_picture(entry: dict, images: Path) -> list[str]:
    name = entry["name"]
    try:
        width, height = float(entry["width"]), float(entry["height"])
    except ValueError:
        return [f"{name}: a drawn picture needs its box"]
    errors = []
    folders = [language + "/" for language in LANGUAGES] if entry["localised"] == "y" else [""]
    for folder in folders:
        stem = folder + name[: -len(".png")]
        sizes = {}
        for zoom, suffix in ((1, ".png"), (2, "@2x.png")):
            file = images / (stem + suffix)
            if not file.is_file():
                errors.append(f"{stem + suffix}: not made by the build")
                continue
            try:
                sizes[zoom] = png_size(file)
            except ValueError as error:
                errors.append(f"{stem + suffix}: {error}")
                continue
            pixel_w, pixel_h = sizes[zoom]
            if abs((pixel_w / pixel_h) / (width / height) - 1) > ASPECT_TOLERANCE:
                errors.append(f"{stem + suffix}: {pixel_w} x {pixel_h} pixels for a box of {width:g} x {height:g}")
        if len(sizes) == 2 and any(abs(sizes[2][i] - 2 * sizes[1][i]) > 2 for i in (0, 1)):
            errors.append(f"{stem}: @2x is {sizes[2]}, not twice {sizes[1]}")
    return errors


def check(assets: Path) -> list[str]:
    entries = read_manifest(REPO / "art" / "manifest.tsv")
    errors = []
    listed = set()
    for entry in entries:
        name = entry["name"]
        if name.startswith("sounds/"):
            listed.add(name)
        elif entry["localised"] == "y":
            listed.update(language + "/" + name for language in LANGUAGES)
        else:
            listed.add(name)
        if entry["source"] == "-":
            continue
        errors += check_source(entry)
        if name.startswith("sounds/"):
            if not (assets / name).is_file():
                errors.append(f"{name}: not made by the build")
        else:
            errors += check_picture(entry, assets / "images")

    committed = {p.relative_to(REPO / "assets").as_posix() for p in (REPO / "assets").rglob("*") if p.is_file()}
    for file in sorted((assets / "images").rglob("*.png")):
        relative = file.relative_to(assets / "images").as_posix()
        if "images/" + relative in committed:
            continue
        picture = relative.replace("@2x.png", ".png")
        if picture not in listed:
            errors.append(f"images/{relative}: made by the build but not in the manifest")
    for file in sorted((assets / "sounds").glob("*")) if (assets / "sounds").is_dir() else []:
        if "sounds/" + file.name not in listed:
            errors.append(f"sounds/{file.name}: made by the build but not in the manifest")
    return errors


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets", type=Path, help="a rendered assets folder")
    errors = check(parser.parse_args().assets)
    for error in errors:
        print(error)
    print(f"manifest check: {len(errors)} problems")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
