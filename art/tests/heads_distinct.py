#!/usr/bin/env python3
"""No two heads look alike: over every pair of head pictures (at 1x, laid on the paper tone), the
mean absolute difference of their pixels, as a share of full scale, stays above a threshold.

Usage: heads_distinct.py <assets/images> [--threshold PERCENT]; prints the closest pairs.
"""
import argparse
import struct
import sys
import zlib
from itertools import combinations
from pathlib import Path

# Percent of full scale. Changing only the mouth or the brows of a head moves it by under 0.1 %,
# glasses by 0.5 %, a beard by 1.2 %, the hair colour by 2.4 %, the skin by 4.9 %: two heads
# must lie further apart than a beard alone makes.
THRESHOLD = 1.5
PAPER = (0xEF, 0xE6, 0xCF)


def read_rgba(path: Path) -> tuple[int, int, bytes]:
    """An 8-bit RGBA or RGB, non-interlaced PNG's pixels as RGBA bytes."""
    data = path.read_bytes()
    pos, chunks, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit RGB(A) non-interlaced PNGs")
    bpp = 4 if colour == 6 else 3
    raw = zlib.decompress(b"".join(chunks))
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    pixels = b"".join(rows)
    if bpp == 3:
        pixels = b"".join(pixels[i:i + 3] + b"\xff" for i in range(0, len(pixels), 3))
    return width, height, pixels


def read_png(path: Path) -> tuple[int, int, bytes]:
    """A PNG's pixels as RGB bytes laid on the paper tone."""
    width, height, pixels = read_rgba(path)
    out = bytearray()
    for i in range(0, len(pixels), 4):
        alpha = pixels[i + 3]
        out += bytes((pixels[i + k] * alpha + PAPER[k] * (255 - alpha)) // 255 for k in range(3))
    return width, height, bytes(out)


def difference(a: bytes, b: bytes) -> float:
    return 100.0 * sum(abs(x - y) for x, y in zip(a, b)) / (255.0 * len(a))


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("images", type=Path)
    parser.add_argument("--threshold", type=float, default=THRESHOLD)
    args = parser.parse_args()
    heads = {}
    for path in sorted(args.images.glob("prisonChar_head*.png")):
        if "@2x" in path.name:
            continue
        width, height, pixels = read_png(path)
        if (width, height) != (50, 50):
            continue  # the unknown person's portrait sizes
        heads[path.stem] = pixels
    if len(heads) < 2:
        print("fewer than two heads found", file=sys.stderr)
        return 1
    pairs = sorted((difference(heads[a], heads[b]), a, b) for a, b in combinations(heads, 2))
    for value, a, b in pairs[:5]:
        print(f"{value:.2f} %  {a}  {b}")
    print(f"{len(heads)} heads; smallest difference {pairs[0][0]:.2f} % (threshold {args.threshold:g} %)")
    return 0 if pairs[0][0] >= args.threshold else 1


if __name__ == "__main__":
    sys.exit(main())
