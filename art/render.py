#!/usr/bin/env python3
"""Renders the game's pictures, sounds and fonts from the sources under art/ into a build's assets/.

Incremental: a generator's output is written only when it changed, and a picture is rendered
again only when it is missing or older than its SVG. Pictures no source makes any more are removed.
"""
import argparse
import importlib.util
import os
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(REPO / "art" / "lib"))

import fonts  # noqa: E402  (art/lib/fonts.py)


def write_if_changed(path: Path, data: bytes) -> None:
    if path.exists() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(path.name + ".partial")
    partial.write_bytes(data)
    partial.replace(path)


def picture_stem(name: str) -> str:
    if not name.endswith(".png"):
        raise ValueError(f"a picture's name ends in .png: {name}")
    return name[: -len(".png")]


class Context:
    """What a generator gets: where to write, and the repository to read."""

    def __init__(self, repo: Path, out: Path, work: Path):
        self.repo = repo
        self.out = out
        self.work = work
        self.pictures: dict[str, Path] = {}  # picture name -> its SVG
        self.files: set[str] = set()
        self.texts: list[tuple] = []  # (picture, language, face, size, fits, text), from art/lib/text.py

    def svg(self, name: str, text: str) -> None:
        """A picture to render: `name` as the game asks for it ("en/t_menu.png")."""
        source = self.work / "svg" / (picture_stem(name) + ".svg")
        write_if_changed(source, text.encode("utf-8"))
        self.add_picture(name, source)

    def file(self, relative: str, data: bytes) -> None:
        """A finished file under assets/ ("sounds/click.ogg")."""
        write_if_changed(self.out / relative, data)
        self.files.add(relative)

    def add_picture(self, name: str, source: Path) -> None:
        if name in self.pictures:
            raise ValueError(f"{name} is made by both {self.pictures[name]} and {source}")
        self.pictures[name] = source


def hand_drawn(ctx: Context) -> None:
    """art/svg/<family>/[<lang>/]<name>.svg is the picture [<lang>/]<name>.png."""
    root = ctx.repo / "art" / "svg"
    for source in sorted(root.rglob("*.svg")):
        parts = source.relative_to(root).parts
        folder = parts[1:-1]
        if len(folder) > 1 or (folder and folder[0] not in fonts.LANGUAGES):
            raise ValueError(f"{source}: a picture lies in art/svg/<family>/ or art/svg/<family>/<lang>/")
        ctx.add_picture("/".join((*folder, source.stem + ".png")), source)


def run_generators(ctx: Context) -> None:
    for module_file in sorted((ctx.repo / "art" / "gen").glob("*.py")):
        spec = importlib.util.spec_from_file_location(f"art_gen_{module_file.stem}", module_file)
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        module.generate(ctx)


def outputs_of(name: str) -> list[tuple[Path, int]]:
    stem = picture_stem(name)
    return [(Path(stem + ".png"), 1), (Path(stem + "@2x.png"), 2)]


def render_picture(images: Path, name: str, source: Path, fontconfig: Path, fonts_changed: int) -> int:
    """Renders a picture whose files are older than its SVG or than the newest font file."""
    rendered = 0
    for relative, zoom in outputs_of(name):
        target = images / relative
        if target.exists() and target.stat().st_mtime_ns >= max(source.stat().st_mtime_ns, fonts_changed):
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        partial = target.with_name(target.name + ".partial")
        env = dict(os.environ, FONTCONFIG_FILE=str(fontconfig))
        subprocess.run(["rsvg-convert", "-z", str(zoom), "-f", "png", "-o", str(partial), str(source)],
                       check=True, env=env)
        partial.replace(target)
        rendered += 1
    return rendered


def copy_committed(repo: Path, out: Path) -> set[str]:
    """The files committed under assets/ (the frame pictures) go into the build as they are."""
    copied = set()
    root = repo / "assets"
    for source in sorted(p for p in root.rglob("*") if p.is_file()):
        relative = source.relative_to(root).as_posix()
        target = out / relative
        if not target.exists() or target.stat().st_mtime_ns < source.stat().st_mtime_ns:
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(source, target)
        copied.add(relative)
    return copied


def remove_stale(out: Path, keep: set[str]) -> int:
    removed = 0
    for path in sorted(p for p in out.rglob("*") if p.is_file()):
        if path.relative_to(out).as_posix() not in keep:
            path.unlink()
            removed += 1
    return removed


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the assets folder to fill")
    parser.add_argument("--work", type=Path, required=True, help="a scratch folder in the build tree")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    args = parser.parse_args()

    out, work = args.out, args.work
    if out.is_symlink():  # an older build linked assets/ to the sources
        out.unlink()
    out.mkdir(parents=True, exist_ok=True)
    work.mkdir(parents=True, exist_ok=True)

    ctx = Context(REPO, out, work)
    keep = copy_committed(REPO, out)
    keep |= fonts.install(ctx)
    fontconfig = fonts.fontconfig_file(ctx)
    hand_drawn(ctx)
    run_generators(ctx)
    keep |= ctx.files

    images = out / "images"
    fonts_changed = max(path.stat().st_mtime_ns for path in (out / "fonts").iterdir())
    with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        rendered = sum(pool.map(lambda item: render_picture(images, item[0], item[1], fontconfig, fonts_changed),
                                sorted(ctx.pictures.items())))
    for name in ctx.pictures:
        keep |= {"images/" + relative.as_posix() for relative, _ in outputs_of(name)}
    removed = remove_stale(out, keep)
    fits = "".join("\t".join(str(field) for field in row) + "\n" for row in sorted(ctx.texts))
    write_if_changed(work / "text-fits.tsv", ("picture\tlanguage\tface\tsize\tfits\ttext\n" + fits).encode())
    print(f"assets: {len(ctx.pictures)} pictures, {rendered} files rendered, {removed} removed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
