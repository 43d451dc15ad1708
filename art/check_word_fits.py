#!/usr/bin/env python3
"""Checks the word pictures of a render: their words fit their boxes at a readable size.

For every localised picture of kind "word" (and every localised button) that the manifest says is
made, in each language: the render recorded its fitted text (art-work/text-fits.tsv) as fitting, at
no less than text.MIN_READABLE units; and in the SVG the render drew, every line of text lies inside
the picture's box at a size of at least MIN_READABLE, measured again with the shipped fonts.
"""
import argparse
import csv
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(REPO / "art" / "lib"))

import fonts  # noqa: E402
import text  # noqa: E402
from check_manifest import read_manifest  # noqa: E402

SVG = "{http://www.w3.org/2000/svg}"
FAMILIES = {family: face for face, (_, family, _) in text.FACES.items()}
SLACK = 0.5  # units: rounding of the baselines written into the SVG


def word_pictures() -> list[str]:
    return sorted(entry["name"] for entry in read_manifest(REPO / "art" / "manifest.tsv")
                  if entry["localised"] == "y" and entry["source"] != "-" and entry["kind"] in ("word", "button"))


def lines_out_of_box(svg_file: Path) -> list[str]:
    """Each line of text of a picture's SVG that is too small or leaves the viewBox."""
    root = ElementTree.parse(svg_file).getroot()
    _, _, box_w, box_h = (float(v) for v in root.get("viewBox").split())
    problems = []
    parents = {child: parent for parent in root.iter() for child in parent}
    for node in root.iter(SVG + "text"):
        walk = node
        while walk is not None:
            if walk.get("transform"):
                problems.append("text under a transform cannot be measured")
            walk = parents.get(walk)
        face = FAMILIES[node.get("font-family")]
        size = float(node.get("font-size"))
        anchor = node.get("text-anchor", "start")
        _, _, _, ascent, descent = text._metrics(text.FACES[face][0])
        if size < text.MIN_READABLE:
            problems.append(f"drawn at {size:g} units, below {text.MIN_READABLE:g}")
        for span in node.iter(SVG + "tspan"):
            line, x, y = span.text or "", float(span.get("x")), float(span.get("y"))
            width = text.width(line, face, size)
            left = x - {"start": 0, "middle": width / 2, "end": width}[anchor]
            top, bottom = y - ascent * size, y + descent * size
            if left < -SLACK or left + width > box_w + SLACK or top < -SLACK or bottom > box_h + SLACK:
                problems.append(f'"{line}" at {size:g} spans x {left:.1f}..{left + width:.1f}, '
                                f"y {top:.1f}..{bottom:.1f} of a {box_w:g} x {box_h:g} box")
    return problems


def check(work: Path) -> list[str]:
    records = {}
    with (work / "text-fits.tsv").open(encoding="utf-8") as file:
        for row in csv.DictReader(file, delimiter="\t", quoting=csv.QUOTE_NONE):
            records.setdefault((row["picture"], row["language"]), []).append(row)
    errors = []
    for (picture, language), rows in sorted(records.items()):
        for row in rows:
            if row["fits"] != "True" or float(row["size"]) < text.MIN_READABLE:
                errors.append(f'{language}/{picture}: "{row["text"]}" does not fit at {row["size"]} units')
    for picture in word_pictures():
        for language in fonts.LANGUAGES:
            if (picture, language) not in records:
                errors.append(f"{language}/{picture}: no fitted text recorded")
            svg_file = work / "svg" / language / (picture[: -len(".png")] + ".svg")
            if not svg_file.is_file():
                errors.append(f"{language}/{picture}: no SVG rendered")
                continue
            errors += [f"{language}/{picture}: {problem}" for problem in lines_out_of_box(svg_file)]
    return errors


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("work", type=Path, help="the render's scratch folder (art-work)")
    errors = check(parser.parse_args().work)
    for error in errors:
        print(error)
    print(f"word pictures check: {len(word_pictures())} pictures, {len(errors)} problems")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
