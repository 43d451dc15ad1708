#!/usr/bin/env python3
"""Checks the words of the icons (b_all_<id>, gangs' and pets' included) and the title badges
(titles_<id>) in a build's art-work/text-fits.tsv: each one is there in every language, fits its
strip and is drawn no smaller than the readable size of art/lib/text.py (MIN_READABLE units).
"""
import argparse
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(REPO / "art" / "lib"))

import fonts  # noqa: E402
import text  # noqa: E402

TABLES = {"icons.tsv": "b_all_", "titles.tsv": "titles_"}


def expected_pictures() -> set[tuple[str, str]]:
    names = set()
    for table, prefix in TABLES.items():
        lines = (REPO / "art" / table).read_text(encoding="utf-8").splitlines()
        ids = [line.split("\t")[0] for line in lines if line and not line.startswith("#")][1:]
        names |= {(f"{prefix}{id_}.png", language) for id_ in ids for language in fonts.LANGUAGES}
    return names


def problems(fits_file: Path) -> list[str]:
    rows = [line.split("\t") for line in fits_file.read_text(encoding="utf-8").splitlines()[1:] if line]
    found = {}
    for picture, language, face, size, fits, word in rows:
        if picture.startswith(tuple(TABLES.values())):
            found[picture, language] = (face, float(size), fits == "True", word)
    errors = [f"{language}/{name}: no word recorded" for name, language in sorted(expected_pictures() - found.keys())]
    for (name, language), (face, size, fits, word) in sorted(found.items()):
        picture = f"{language}/{name}"
        if not word.strip():
            errors.append(f"{picture}: an empty word")
        elif not fits:
            errors.append(f"{picture}: '{word}' does not fit its strip")
        elif size < text.MIN_READABLE:
            errors.append(f"{picture}: '{word}' drawn at {size:g}, below the readable {text.MIN_READABLE:g}")
        if (face == "Chinese") != (language in fonts.CHINESE):
            errors.append(f"{picture}: '{word}' drawn in {face} for {language}")
    return errors


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("fits", type=Path, help="the build's art-work/text-fits.tsv")
    errors = problems(parser.parse_args().fits)
    for error in errors[:60]:
        print(error)
    print(f"{len(errors)} problem(s) in the icons' and titles' words")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
