#!/usr/bin/env python3
"""Every limb covers its pivot: at 10 % / 5 % of each hand's and leg's box (the shoulder and the
hip the game turns it about) the @2x picture is opaque, so a turn opens no gap at the joint; and
every part is transparent somewhere, so it does not hide what lies behind its box.

Usage: parts_pivots.py <assets/images>
"""
import sys
from pathlib import Path

from heads_distinct import read_rgba


def main() -> int:
    images = Path(sys.argv[1])
    faults, checked = [], 0
    for path in sorted(images.glob("prisonChar_*@2x.png")):
        width, height, pixels = read_rgba(path)
        alpha = pixels[3::4]
        if min(alpha) > 0:
            faults.append(f"{path.name}: no transparent pixel")
        if path.name.startswith(("prisonChar_hand", "prisonChar_leg")):
            x, y = round(width * 0.1), round(height * 0.05)
            if alpha[y * width + x] < 250:
                faults.append(f"{path.name}: the pivot ({x}, {y}) is not covered")
        checked += 1
    for fault in faults:
        print(fault)
    print(f"{checked} parts checked, {len(faults)} faults")
    return 1 if faults or not checked else 0


if __name__ == "__main__":
    sys.exit(main())
