"""The heads: one for each prisoner of the roster, seeded by his number and name and shaped by his
entry (body size, stats, traits, skills, gang, leadership), the staff by hand, and the unknown
person.

A head is 50 x 50, drawn looking left in three-quarter view (the figure mirrors it), with its
neck pivot 60 % down and the neck running on to 80 %, where the body's collar lies. Hair and
hats stay inside the box. The gangs' signs are listed in docs/ART.md ("Figures").
"""
import hashlib
import random
import re
import sys
from dataclasses import dataclass, field, replace
from math import cos, pi, sin
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "lib"))

import palette  # noqa: E402
import people as p  # noqa: E402

SIZE = 50
CX = 25.0
SKINS = ("skin1", "skin2", "skin3", "skin4")
GANG_COLOUR = {"mobsters": "purple", "goldCoin": "gold", "heartBreakers": "red", "rosesAndGuns": "green"}
# Hair colours that stay apart from a skin (the outline alone does not carry a hairline).
HAIR_FOR_SKIN = {
    "skin1": ("black", "dark", "brown", "ginger", "auburn", "sandy", "grey", "white"),
    "skin2": ("black", "dark", "brown", "blond", "auburn", "grey", "white"),
    "skin3": ("black", "dark", "blond", "grey", "white"),
    "skin4": ("black", "grey", "white", "blond", "ginger"),
}
STYLES = ("bald", "buzz", "short", "side", "curly", "afro", "long", "mohawk", "receding", "bun", "spiky")
FACIAL = ("none", "stubble", "moustache", "beard", "goatee", "chops", "pencil")
BROWS = ("flat", "arched", "angry", "worried", "thick", "uni")
MOUTHS = ("flat", "smile", "frown", "smirk", "grin", "open")
EXTRAS = ("scar", "tear", "freckles", "bags", "wrinkles", "patch", "plaster", "beanie", "glasses", "broken", "mole")


@dataclass
class Face:
    skin: str = "skin2"
    width: float = 13.0  # half the head's width
    top: float = 9.0  # the skull's top
    chin: float = 35.0
    jaw: float = 0.75  # 1: square, 0.5: pointed
    hair: str = "short"
    hair_colour: str = "dark"
    facial: str = "none"
    brows: str = "flat"
    mouth: str = "flat"
    nose: float = 1.0
    eyes: str = "dots"  # dots, sleepy, wide, narrow
    extras: tuple = ()
    gang: str = ""
    leader: bool = False
    big: bool = False
    hat: str = ""  # guard, captain, flatcap, bandana, beanie, toque, mirror, goggles
    gag: bool = False
    sweat: bool = False
    lashes: bool = False
    lips: bool = False
    sign: str = ""  # Gold Coin's second sign: "glasses" or "chain"

    @property
    def eye_y(self) -> float:
        return self.top + (self.chin - self.top) * 0.5

    @property
    def mid(self) -> float:
        return self.top + (self.chin - self.top) * 0.45


def hair_tones(face: Face):
    return p.tones(face.hair_colour)


def outline_points(face: Face, grow: float = 0.0, steps: int = 40) -> list[tuple[float, float]]:
    """The head's silhouette, clockwise from the left: the skull an ellipse, the jaw narrowing to
    a chin a little forward (to the left)."""
    pts = []
    for i in range(steps):
        t = pi + 2 * pi * i / steps
        s, c = sin(t), cos(t)
        w = face.width + grow
        if s < 0:
            x, y = CX + w * c, face.mid + (face.mid - face.top + grow) * s
        else:
            narrow = 1 - (1 - face.jaw) * s ** 1.5
            x = CX + w * c * narrow - 2.2 * s
            y = face.mid + (face.chin - face.mid + grow) * s
        pts.append((x, y))
    return pts


def path_of(points, closed: bool = True) -> str:
    d = "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in points)
    return d + ("Z" if closed else "")


def head_path(face: Face, grow: float = 0.0) -> str:
    return path_of(outline_points(face, grow))


def neck(face: Face) -> str:
    half = 5.5 if face.big or face.jaw > 0.85 else 4.6
    x = CX + 1.2
    y0 = face.eye_y + 5
    d = (f"M{x - half:.2f},{y0:.2f} L{x - half - 0.6:.2f},41 Q{x:.2f},42.5 {x + half + 0.6:.2f},41 "
         f"L{x + half:.2f},{y0:.2f}Z")
    shade = p.tones(face.skin)[1]
    return p.flat(d, shade)


def ear(face: Face) -> str:
    x, y = CX + face.width - 2.2, face.eye_y + 1.2
    return (p.shaded(p.ellipse_path(x, y, 2.7, 3.7), face.skin, 1.0)
            + p.stroke(f"M{x - 0.6:.2f},{y - 1.6:.2f} Q{x + 1:.2f},{y:.2f} {x - 0.4:.2f},{y + 1.6:.2f}", 0.8))


def clip_to_head(face: Face, body: str) -> str:
    clip = p.uid("h")
    return f'<clipPath id="{clip}"><path d="{head_path(face)}"/></clipPath><g clip-path="url(#{clip})">{body}</g>'


# --- hair -------------------------------------------------------------------------------------

def cap_path(face: Face, thick: float, front: float, back: float, line: float) -> str:
    """A hair cap: the grown outline from the front angle over the top to the back angle, then
    back along the hairline: over the ear, through the temple, across the forehead at `line`."""
    outer = []
    steps = 28
    for i in range(steps + 1):
        t = front + (back - front) * i / steps
        s, c = sin(t), cos(t)
        w = face.width + thick
        if s <= 0:
            x, y = CX + w * c, face.mid + (face.mid - face.top + thick) * s
        else:
            x, y = CX + w * c, face.mid + (face.chin - face.mid) * s * 0.9
        outer.append((x, max(0.8, y)))
    xf, yf = outer[0]
    ear_x = CX + face.width * 0.5
    temple = (CX + face.width * 0.1, line + 1.2)
    return (path_of(outer, closed=False)
            + f" Q{ear_x:.2f},{face.eye_y - 4:.2f} {temple[0]:.2f},{temple[1]:.2f}"
            + f" Q{CX - face.width * 0.45:.2f},{line - 0.8:.2f} {xf:.2f},{yf:.2f}Z")


def hair_cap(face: Face, thick=2.0, front=None, back=None, line=None) -> str:
    front = pi + 0.55 if front is None else front
    back = 2 * pi + 0.3 if back is None else back
    line = face.top + (face.eye_y - face.top) * 0.4 if line is None else line
    return p.shaded(cap_path(face, thick, front, back, line), face.hair_colour, 1.6)


def hair_behind(face: Face) -> str:
    """Hair that lies behind the head: long hair, an afro, a bun."""
    h = face.hair
    if h == "long":
        d = (f"M{CX - 4:.2f},{face.top - 0.5:.2f} Q{CX + face.width + 4:.2f},{face.top + 1:.2f} "
             f"{CX + face.width + 3.5:.2f},{face.eye_y + 6:.2f} L{CX + face.width + 2.5:.2f},40 "
             f"Q{CX + 5:.2f},41.5 {CX + 3:.2f},38 Z")
        return p.shaded(d, face.hair_colour, 1.6)
    if h == "afro":
        ry = min(face.mid - face.top + 5, face.mid - 1.0)
        return p.shaded(p.ellipse_path(CX + 1.5, face.mid, face.width + 5, ry), face.hair_colour, 2.5)
    if h == "bun":
        return p.circle(CX + face.width - 1, face.top + 2.5, 4.2, face.hair_colour)
    return ""


def hair_front(face: Face) -> str:
    h = face.hair
    if h in ("bald", "") or face.hat in ("bandana", "beanie", "flatcap", "toque") and h in ("buzz", "receding"):
        return ""
    if h == "buzz":
        return hair_cap(face, 0.7, line=face.top + (face.eye_y - face.top) * 0.38)
    if h in ("short", "long", "bun", "afro"):
        return hair_cap(face, 2.0 if h != "afro" else 3.0)
    if h == "side":
        cap = hair_cap(face, 2.6)
        part = p.stroke(f"M{CX - 2:.2f},{face.top - 1.5:.2f} Q{CX + 1:.2f},{face.top + 2:.2f} {CX + 4:.2f},{face.top + 3:.2f}",
                        0.9)
        return cap + part
    if h == "curly":
        bumps = []
        for t in [pi + 0.3 + i * (pi + 0.2) / 9 for i in range(10)]:
            x = CX + (face.width + 1.5) * cos(t)
            y = face.mid + (face.mid - face.top + 1.5) * sin(t) if sin(t) <= 0 else face.mid + 4 * sin(t)
            bumps.append(p.circle(x, max(3.4, y), 2.6, face.hair_colour, p.THIN))
        return "".join(bumps) + hair_cap(face, 1.8)
    if h == "mohawk":
        top = max(1.0, face.top - 6)
        d = (f"M{CX - 8:.2f},{face.top + 3:.2f} Q{CX - 6:.2f},{top:.2f} {CX + 1:.2f},{top + 0.5:.2f} "
             f"Q{CX + 9:.2f},{top + 1.5:.2f} {CX + 11:.2f},{face.top + 5:.2f} Q{CX + 2:.2f},{face.top + 1:.2f} "
             f"{CX - 8:.2f},{face.top + 3:.2f}Z")
        return hair_cap(face, 0.5, front=pi + 0.9, line=face.top + 6) + p.shaded(d, face.hair_colour, 1.2)
    if h == "receding":  # a fringe round the back of the head
        pts = []
        for i in range(15):
            t = 1.5 * pi + 0.55 + (0.5 * pi - 0.15) * i / 14
            pts.append((CX + (face.width + 1.2) * cos(t), face.mid + (face.mid - face.top + 1.2) * sin(t)))
        xf, yf = pts[0]
        d = path_of(pts, closed=False) + (f" L{CX + face.width * 0.6:.2f},{face.eye_y - 1:.2f} Q{CX + face.width * 0.45:.2f},"
                                           f"{face.mid - 5:.2f} {xf:.2f},{yf + 3:.2f}Z")
        return p.shaded(d, face.hair_colour, 1.2)
    if h == "spiky":
        cap = cap_path(face, 1.6, pi + 0.55, 2 * pi + 0.3, face.top + (face.eye_y - face.top) * 0.4)
        spikes = []
        for i in range(6):
            t = pi + 0.45 + i * 0.42
            x, y = CX + (face.width + 1) * cos(t), face.mid + (face.mid - face.top + 1) * sin(t)
            nx, ny = cos(t), sin(t)
            tip = (x + nx * 4.5, max(0.8, y + ny * 4.5))
            spikes.append(p.shaded(f"M{x - 2.6 * ny:.2f},{y + 2.6 * nx:.2f} L{tip[0]:.2f},{tip[1]:.2f} "
                                   f"L{x + 2.6 * ny:.2f},{y - 2.6 * nx:.2f}Z", face.hair_colour, 0.8))
        return "".join(spikes) + p.shaded(cap, face.hair_colour, 1.6)
    if h == "quiff":
        cap = hair_cap(face, 1.8)
        top = max(1.0, face.top - 4.5)
        x0 = CX - face.width + 1.5
        d = (f"M{x0:.2f},{face.top + 5:.2f} Q{x0 - 4:.2f},{top:.2f} {CX - 4:.2f},{top:.2f} "
             f"Q{CX + 3:.2f},{top + 0.3:.2f} {CX + 4:.2f},{face.top + 1:.2f} Q{CX - 3:.2f},{face.top + 2:.2f} {x0:.2f},{face.top + 5:.2f}Z")
        curl = p.stroke(f"M{x0 - 0.5:.2f},{face.top + 1.5:.2f} Q{CX - 6:.2f},{top + 1.2:.2f} {CX + 0.5:.2f},{top + 1.8:.2f}", 0.8)
        return cap + p.shaded(d, face.hair_colour, 1.2) + curl
    raise ValueError(h)


# --- face -------------------------------------------------------------------------------------

def brow_colour(face: Face) -> str:
    return p.INK if face.hair_colour in ("black", "dark", "brown") or face.hair == "bald" else hair_tones(face)[1]


def brows(face: Face) -> str:
    y = face.eye_y - 4.4
    kind = face.brows
    width = {"thick": 2.2, "uni": 1.9}.get(kind, 1.4)
    near, far = [(CX - 5.5, y), (CX - 0.5, y - 0.5)], [(CX - 12.2, y + 0.2), (CX - 8.4, y - 0.4)]
    if kind == "angry":
        near[0] = (near[0][0], near[0][1] + 1.5)
        far[1] = (far[1][0], far[1][1] + 1.5)
    if kind == "worried":
        near[0] = (near[0][0], near[0][1] - 1.3)
        far[1] = (far[1][0], far[1][1] - 1.3)
    colour = brow_colour(face)
    if kind == "uni":
        return p.stroke(f"M{far[0][0]:.2f},{far[0][1]:.2f} L{far[1][0]:.2f},{far[1][1]:.2f} L{near[0][0]:.2f},{near[0][1] + 0.4:.2f} "
                        f"L{near[1][0]:.2f},{near[1][1]:.2f}", width, colour)
    bend = -1.2 if kind == "arched" else 0
    return "".join(p.stroke(f"M{a[0]:.2f},{a[1]:.2f} Q{(a[0] + b[0]) / 2:.2f},{(a[1] + b[1]) / 2 + bend:.2f} {b[0]:.2f},{b[1]:.2f}",
                            width, colour) for a, b in (near, far))


def eyes(face: Face) -> str:
    y = face.eye_y
    out = []
    for x, r in ((CX - 3.0, 1.65), (CX - 10.0, 1.4)):
        if "patch" in face.extras and x > CX - 5:
            continue
        if face.eyes == "sleepy":
            out.append(p.dot(x, y + 0.3, r * 0.9) + p.stroke(f"M{x - r - 0.6:.2f},{y - 0.5:.2f} L{x + r + 0.6:.2f},{y - 0.5:.2f}", 1.1))
        elif face.eyes == "narrow":
            out.append(p.stroke(f"M{x - r - 0.4:.2f},{y:.2f} Q{x:.2f},{y - 1.2:.2f} {x + r + 0.4:.2f},{y:.2f}", 1.6))
            continue
        elif face.eyes == "wide":
            out.append(p.circle(x, y, r + 1.1, "white", 0.8) + p.dot(x - 0.4, y, r * 0.8))
        elif face.eyes == "mad" and x > CX - 5:
            out.append(p.circle(x, y, r + 1.8, "white", 0.8) + p.dot(x - 0.6, y + 0.3, r * 0.7))
        else:
            out.append(p.dot(x, y, r))
        out.append(p.dot(x - 0.5, y - 0.55, 0.5, palette.base("white")))
        if face.lashes:
            out.append(p.stroke(f"M{x + r - 0.2:.2f},{y - r + 0.2:.2f} L{x + r + 1:.2f},{y - r - 0.8:.2f}", 0.9))
    return "".join(out)


def nose(face: Face) -> str:
    s = face.nose
    y = face.eye_y + 1
    x = CX - 6.8
    skin_base, skin_shade = p.tones(face.skin)
    d = (f"M{x:.2f},{y:.2f} Q{x - 4.5 * s:.2f},{y + 4.2 * s:.2f} {x - 3.6 * s:.2f},{y + 5.4 * s:.2f} "
         f"Q{x - 1.5 * s:.2f},{y + 6.4 * s:.2f} {x + 0.8:.2f},{y + 5.2 * s:.2f}")
    broken = "broken" in face.extras
    if broken:
        d = (f"M{x:.2f},{y:.2f} L{x - 2.2 * s:.2f},{y + 2.2 * s:.2f} L{x - 3.8 * s:.2f},{y + 5 * s:.2f} "
             f"Q{x - 1.5 * s:.2f},{y + 6.4 * s:.2f} {x + 0.8:.2f},{y + 5.2 * s:.2f}")
    return f'<path d="{d}" fill="{skin_shade}" {p.outline(1.1)}/>'


def mouth(face: Face) -> str:
    y = face.eye_y + 9.2 + (face.chin - 35) * 0.35
    x0, x1 = CX - 10.5, CX - 3.0
    kind = face.mouth
    if face.gag:
        return ""
    if kind == "smile":
        line = p.stroke(f"M{x0:.2f},{y - 0.8:.2f} Q{(x0 + x1) / 2:.2f},{y + 2.2:.2f} {x1:.2f},{y - 1.2:.2f}", 1.2)
    elif kind == "frown":
        line = p.stroke(f"M{x0 + 0.5:.2f},{y + 1:.2f} Q{(x0 + x1) / 2:.2f},{y - 1.4:.2f} {x1:.2f},{y + 0.8:.2f}", 1.2)
    elif kind == "smirk":
        line = p.stroke(f"M{x0 + 1:.2f},{y:.2f} L{x1 - 1.5:.2f},{y:.2f} Q{x1:.2f},{y - 0.2:.2f} {x1 + 0.6:.2f},{y - 1.6:.2f}", 1.2)
    elif kind in ("grin", "open"):
        depth = 3.2 if kind == "grin" else 4.0
        d = f"M{x0:.2f},{y - 1:.2f} Q{(x0 + x1) / 2:.2f},{y - 0.2:.2f} {x1:.2f},{y - 1.2:.2f} Q{(x0 + x1) / 2:.2f},{y + depth:.2f} {x0:.2f},{y - 1:.2f}Z"
        fill = palette.base("white") if kind == "grin" else "#6b2a2f"
        line = f'<path d="{d}" fill="{fill}" {p.outline(1.0)}/>'
        if kind == "grin" and face.leader:
            line += f'<path d="M{(x0 + x1) / 2 - 0.8:.2f},{y - 0.7:.2f} h2.2 v2 h-2.2Z" fill="{palette.base("gold")}" {p.outline(0.6)}/>'
    else:
        line = p.stroke(f"M{x0 + 0.5:.2f},{y:.2f} Q{(x0 + x1) / 2:.2f},{y + 0.6:.2f} {x1:.2f},{y - 0.2:.2f}", 1.2)
    if face.lips:
        line = p.stroke(f"M{x0 + 1:.2f},{y - 0.3:.2f} Q{(x0 + x1) / 2:.2f},{y + 2:.2f} {x1 - 0.5:.2f},{y - 0.6:.2f}", 2.0,
                        palette.base("red")) + line
    return line


def facial_hair(face: Face) -> str:
    kind = face.facial
    if kind == "none":
        return ""
    y = face.eye_y
    base, shade = hair_tones(face)
    mouth_y = face.eye_y + 9.2 + (face.chin - 35) * 0.35
    if kind == "stubble":
        d = (f"M{CX + face.width * 0.55:.2f},{y + 1:.2f} Q{CX + 1:.2f},{y + 7:.2f} {CX - face.width - 3:.2f},{y + 5.5:.2f} "
             f"L{CX - face.width - 3:.2f},50 L{CX + face.width + 2:.2f},50Z")
        return clip_to_head(face, f'<path d="{d}" fill="{shade}" fill-opacity="0.35"/>')
    if kind in ("beard", "chops"):
        if kind == "beard":
            d = (f"M{CX + face.width + 1:.2f},{y - 1:.2f} Q{CX + 2:.2f},{y + 6:.2f} {CX - face.width - 3:.2f},{y + 6.5:.2f} "
                 f"L{CX - face.width - 3:.2f},50 L{CX + face.width + 2:.2f},50Z")
        else:  # sideburns running down in front of the ear to the jaw
            ex = CX + face.width - 2.2
            d = (f"M{ex - 5:.2f},{y - 5:.2f} L{ex - 1.8:.2f},{y - 5:.2f} L{ex - 2.4:.2f},{y + 5:.2f} "
                 f"Q{ex - 4.5:.2f},{y + 8.5:.2f} {ex - 7.5:.2f},{y + 7:.2f} Q{ex - 5:.2f},{y + 3:.2f} {ex - 5:.2f},{y - 5:.2f}Z")
        body = (f'<path d="{d}" fill="{shade}"/><path d="{d}" fill="{base}" transform="translate(-1.5,-1.5)"/>'
                f'<path d="{d}" fill="none" {p.outline(1.0)}/>')
        beard = clip_to_head(face, body)
        if kind == "beard":
            beard += (f'<path d="{p.ellipse_path(CX - 6.7, mouth_y, 4.4, 1.9)}" fill="{p.tones(face.skin)[1]}" '
                      f'{p.outline(0.8)}/>')
        return beard
    if kind == "goatee":
        return p.shaded(p.ellipse_path(CX - 6.5, face.chin - 2.2, 3.4, 2.6), face.hair_colour, 0.8, p.THIN)
    if kind in ("moustache", "pencil"):
        my = mouth_y - 2.2
        if kind == "pencil":
            return p.stroke(f"M{CX - 11:.2f},{my + 0.6:.2f} Q{CX - 6.8:.2f},{my - 0.6:.2f} {CX - 2.5:.2f},{my + 0.3:.2f}", 1.2)
        d = (f"M{CX - 12:.2f},{my + 1.5:.2f} Q{CX - 11:.2f},{my - 2.2:.2f} {CX - 6.8:.2f},{my - 1.6:.2f} "
             f"Q{CX - 2.5:.2f},{my - 2.2:.2f} {CX - 1.5:.2f},{my + 1.3:.2f} Q{CX - 6.8:.2f},{my:.2f} {CX - 12:.2f},{my + 1.5:.2f}Z")
        return p.shaded(d, face.hair_colour, 0.8, p.THIN)
    raise ValueError(kind)


def extras(face: Face) -> str:
    y = face.eye_y
    out = []
    skin_shade = p.tones(face.skin)[1]
    for extra in face.extras:
        if extra == "scar":
            out.append(p.stroke(f"M{CX + 1:.2f},{y - 6:.2f} L{CX + 4:.2f},{y + 5:.2f}", 1.0, "#8a3a35")
                       + "".join(p.stroke(f"M{CX + 1.2 + i * 1:.2f},{y - 3 + i * 3.3:.2f} l2,-0.6", 0.8, "#8a3a35")
                                 for i in range(3)))
        elif extra == "tear":
            out.append(f'<path d="M{CX - 2.6:.2f},{y + 2.8:.2f} q-1,1.6 0,2.3 q1,-0.7 0,-2.3Z" fill="{p.INK}"/>')
        elif extra == "freckles":
            out.extend(p.dot(CX + dx, y + dy, 0.55, skin_shade) for dx, dy in ((-8, 3.6), (-6, 4.6), (-1.5, 3.8), (0.5, 4.9)))
        elif extra == "bags":
            out.append("".join(p.stroke(f"M{x - 1.6:.2f},{y + 2.3:.2f} Q{x:.2f},{y + 3.3:.2f} {x + 1.6:.2f},{y + 2.3:.2f}", 0.8)
                               for x in (CX - 3, CX - 10)))
        elif extra == "wrinkles":
            out.append(p.stroke(f"M{CX - 8:.2f},{face.top + 5:.2f} q4,-1 8,0 M{CX - 7:.2f},{face.top + 7.2:.2f} q3.5,-0.8 7,0", 0.8))
        elif extra == "patch":
            out.append(p.stroke(f"M{CX - 12:.2f},{y - 5:.2f} L{CX + face.width - 1:.2f},{y - 2:.2f}", 1.0)
                       + f'<path d="{p.ellipse_path(CX - 3, y + 0.3, 3, 2.6)}" fill="{p.INK}"/>')
        elif extra == "plaster":
            out.append(f'<g transform="rotate(-25 {CX - 1:.2f} {y - 6:.2f})">'
                       + p.flat(f"M{CX - 4:.2f},{y - 7.2:.2f} h6 v2.4 h-6Z", "white", 0.8)
                       + p.stroke(f"M{CX - 1:.2f},{y - 7:.2f} v2", 0.6) + "</g>")
        elif extra == "glasses":
            out.append(glasses(face, p.INK))
        elif extra == "shades":
            out.append(glasses(face, p.INK, dark=True))
        elif extra == "mole":
            out.append(p.dot(CX - 11, y + 7, 0.7, p.INK))
    return "".join(out)


def glasses(face: Face, rim: str, dark: bool = False) -> str:
    y = face.eye_y
    lens = p.INK if dark else "#fbf8f1"
    opacity = "0.9" if dark else "0.35"
    frames = "".join(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{r:.2f}" fill="{lens}" fill-opacity="{opacity}" '
                     f'stroke="{rim}" stroke-width="1"/>' for x, r in ((CX - 3, 3.2), (CX - 10.4, 2.6)))
    bridge = p.stroke(f"M{CX - 7.8:.2f},{y - 0.5:.2f} L{CX - 6.2:.2f},{y - 0.5:.2f}", 1.0, rim)
    arm = p.stroke(f"M{CX + 0.2:.2f},{y - 0.6:.2f} L{CX + face.width - 3:.2f},{y:.2f}", 1.0, rim)
    return frames + bridge + arm


# --- gangs and hats ---------------------------------------------------------------------------

def gang_signs(face: Face) -> str:
    y = face.eye_y
    colour = GANG_COLOUR.get(face.gang)
    if not colour:
        return ""
    if face.gang == "mobsters":
        x = CX + face.width - 3.5
        return p.shaded(f"M{x:.2f},{y + 6.5:.2f} l1.8,2.4 l-1.8,2.4 l-1.8,-2.4Z", colour, 0.6, 0.8)
    if face.gang == "goldCoin":
        ear_coin = p.circle(CX + face.width - 2.2, y + 5.6, 1.6, colour, 0.8)
        if face.sign == "chain":
            chain = p.stroke(f"M{CX - 4:.2f},36.5 Q{CX + 1.2:.2f},39.8 {CX + 6.4:.2f},36.5", 1.4, palette.base("gold"))
            return ear_coin + chain
        return ear_coin + glasses(face, palette.shade("gold"))
    if face.gang == "heartBreakers":
        x, hy = CX + 1.2, y + 4.2
        return p.shaded(f"M{x:.2f},{hy + 2.6:.2f} C{x - 3:.2f},{hy + 0.5:.2f} {x - 1.6:.2f},{hy - 1.6:.2f} {x:.2f},{hy:.2f} "
                        f"C{x + 1.6:.2f},{hy - 1.6:.2f} {x + 3:.2f},{hy + 0.5:.2f} {x:.2f},{hy + 2.6:.2f}Z", colour, 0.6, 0.7)
    return ""


def hat(face: Face) -> str:
    kind = face.hat
    w, top = face.width, face.top
    if kind in ("guard", "captain"):
        crown = (f"M{CX - w - 0.5:.2f},{top + 6:.2f} Q{CX - w - 1:.2f},{top - 4:.2f} {CX - 2:.2f},{top - 5:.2f} "
                 f"L{CX + w + 2:.2f},{top - 3.5:.2f} Q{CX + w + 2.5:.2f},{top + 3:.2f} {CX + w + 0.5:.2f},{top + 7:.2f}Z")
        band = f"M{CX - w - 0.5:.2f},{top + 3.5:.2f} L{CX + w + 0.8:.2f},{top + 4.5:.2f} L{CX + w + 0.5:.2f},{top + 7:.2f} L{CX - w - 0.5:.2f},{top + 6.5:.2f}Z"
        visor = (f"M{CX - w + 3:.2f},{top + 6:.2f} L{CX - w - 6:.2f},{top + 7.5:.2f} Q{CX - w - 6.5:.2f},{top + 9.5:.2f} "
                 f"{CX - w - 3:.2f},{top + 9.2:.2f} L{CX - w + 4:.2f},{top + 7.6:.2f}Z")
        badge = p.shaded(f"M{CX - w + 3:.2f},{top - 1.8:.2f} l2,0.8 l-0.3,2.8 l-1.7,1.4 l-1.7,-1.4 l-0.3,-2.8Z", "gold", 0.6, 0.8)
        out = p.shaded(crown, "navy", 2) + p.flat(band, ("#2c3852", "#2c3852"), 1.0) + p.shaded(visor, ("#2f2a36", "#221e28"), 0.8)
        if kind == "captain":
            out += p.stroke(f"M{CX - w - 5:.2f},{top + 7.6:.2f} L{CX - w + 3:.2f},{top + 6.4:.2f}", 1.0, palette.base("gold"))
            out += p.stroke(f"M{CX - w:.2f},{top + 5:.2f} L{CX + w:.2f},{top + 5.8:.2f}", 1.2, palette.base("gold"))
        return out + badge
    if kind == "flatcap":
        crown = (f"M{CX - w - 1:.2f},{top + 6:.2f} Q{CX - w:.2f},{top - 3.5:.2f} {CX + 2:.2f},{top - 3:.2f} "
                 f"Q{CX + w + 3:.2f},{top - 1.5:.2f} {CX + w + 1.5:.2f},{top + 6:.2f}Z")
        band = f"M{CX - w - 0.8:.2f},{top + 3.6:.2f} L{CX + w + 1.8:.2f},{top + 3.6:.2f} L{CX + w + 1.5:.2f},{top + 6:.2f} L{CX - w - 1:.2f},{top + 6:.2f}Z"
        peak = f"M{CX - w + 2:.2f},{top + 4.5:.2f} Q{CX - w - 5:.2f},{top + 4:.2f} {CX - w - 5.5:.2f},{top + 6.5:.2f} L{CX - w + 2:.2f},{top + 7:.2f}Z"
        return p.shaded(crown, ("#4b4654", "#37323f"), 1.8) + p.flat(band, "purple", 0.9) + p.shaded(peak, ("#3f3a47", "#2f2a36"), 0.8)
    if kind == "bandana":
        crown = (f"M{CX - w - 0.8:.2f},{top + 6.5:.2f} Q{CX - w - 0.5:.2f},{top - 2.5:.2f} {CX + 1:.2f},{top - 2.2:.2f} "
                 f"Q{CX + w + 2:.2f},{top - 1.5:.2f} {CX + w + 1:.2f},{top + 7:.2f} Q{CX:.2f},{top + 3.5:.2f} {CX - w - 0.8:.2f},{top + 6.5:.2f}Z")
        knot = (f"M{CX + w:.2f},{top + 5:.2f} L{CX + w + 4.5:.2f},{top + 8:.2f} L{CX + w + 3:.2f},{top + 10:.2f} Z"
                f"M{CX + w:.2f},{top + 5.5:.2f} L{CX + w + 2.5:.2f},{top + 11.5:.2f} L{CX + w + 0.5:.2f},{top + 12:.2f}Z")
        dots = "".join(p.dot(CX + dx, top + dy, 0.6, palette.base("white")) for dx, dy in ((-7, 1.5), (-2, -0.5), (3, 0.5), (7, 2.5), (-4, 3.5), (1, 2.8)))
        return p.shaded(knot, "green", 0.6, 1.0) + p.shaded(crown, "green", 1.5) + dots
    if kind == "beanie":
        crown = (f"M{CX - w - 0.8:.2f},{top + 6:.2f} Q{CX - w:.2f},{top - 4:.2f} {CX + 1:.2f},{top - 4:.2f} "
                 f"Q{CX + w + 1.5:.2f},{top - 3.5:.2f} {CX + w + 1:.2f},{top + 6:.2f}Z")
        cuff = f"M{CX - w - 1:.2f},{top + 3:.2f} L{CX + w + 1.3:.2f},{top + 3:.2f} L{CX + w + 1:.2f},{top + 7:.2f} L{CX - w - 1:.2f},{top + 7:.2f}Z"
        ribs = "".join(p.stroke(f"M{CX - w + 2 + i * 4:.2f},{top + 3.5:.2f} v3", 0.7) for i in range(int(w / 2)))
        return p.shaded(crown, "steel", 1.8) + p.shaded(cuff, "steel", 0.8) + ribs
    if kind == "sweatband":
        band = (f"M{CX - w - 0.6:.2f},{top + 5.5:.2f} Q{CX:.2f},{top + 2.5:.2f} {CX + w + 0.8:.2f},{top + 6:.2f} "
                f"L{CX + w + 0.6:.2f},{top + 9:.2f} Q{CX:.2f},{top + 5.5:.2f} {CX - w - 0.2:.2f},{top + 8.5:.2f}Z")
        return p.shaded(band, "white", 0.8, 1.0) + p.stroke(
            f"M{CX - w + 1:.2f},{top + 7:.2f} Q{CX:.2f},{top + 4:.2f} {CX + w - 0.5:.2f},{top + 7.4:.2f}", 0.8, palette.base("blue"))
    if kind == "toque":
        puff = (f"M{CX - w + 1:.2f},{top + 3:.2f} Q{CX - w - 3:.2f},{top - 5:.2f} {CX - 5:.2f},{top - 6:.2f} "
                f"Q{CX + 1:.2f},{max(0.8, top - 10):.2f} {CX + 6:.2f},{top - 6:.2f} Q{CX + w + 3:.2f},{top - 5:.2f} {CX + w:.2f},{top + 3:.2f}Z")
        band = f"M{CX - w:.2f},{top + 1:.2f} L{CX + w:.2f},{top + 1:.2f} L{CX + w + 0.5:.2f},{top + 6:.2f} L{CX - w - 0.5:.2f},{top + 6:.2f}Z"
        return p.shaded(puff, "white", 1.8) + p.shaded(band, "white", 0.8)
    if kind == "mirror":
        strap = p.stroke(f"M{CX - w:.2f},{top + 5.5:.2f} Q{CX:.2f},{top + 3:.2f} {CX + w + 0.5:.2f},{top + 6:.2f}", 1.8, "#2f2a36")
        disc = p.circle(CX - 5, top + 3.5, 4.4, "steel", 1.0) + p.circle(CX - 5, top + 3.5, 1.4, "white", 0.6)
        return strap + disc
    if kind == "goggles":
        strap = p.stroke(f"M{CX - w:.2f},{top + 6:.2f} Q{CX:.2f},{top + 4:.2f} {CX + w + 0.5:.2f},{top + 6.5:.2f}", 1.8, "#4b4654")
        lenses = p.circle(CX - 8.8, top + 5.2, 2.8, "blue", 1.0) + p.circle(CX - 2.5, top + 4.6, 3.2, "blue", 1.0)
        return strap + lenses
    return ""


def gag() -> str:
    band = f"M{CX - 14:.2f},27.5 Q{CX - 5:.2f},26 {CX + 11:.2f},26.5 L{CX + 11:.2f},30.5 Q{CX - 5:.2f},31.5 {CX - 14:.2f},32Z"
    knot = p.circle(CX + 12, 28.5, 2.2, "white", 1.0)
    return p.shaded(band, "white", 1.2) + knot


def sweat(face: Face) -> str:
    x, y = CX + 6, face.top + 7
    return p.shaded(f"M{x:.2f},{y:.2f} q-2.2,3.2 0,4.3 q2.2,-1.1 0,-4.3Z", "blue", 0.5, 0.8)


def draw(face: Face, size: float = SIZE) -> str:
    skin = face.skin
    parts = [hair_behind(face), neck(face), ear(face)]
    parts.append(p.shaded(head_path(face), skin, 2.2))
    if face.big:
        parts.append(p.stroke(f"M{CX - 9:.2f},{face.chin - 0.8:.2f} Q{CX - 4:.2f},{face.chin + 1:.2f} {CX + 1:.2f},{face.chin - 0.6:.2f}", 0.9))
    parts += [facial_hair(face), hair_front(face), eyes(face), brows(face), nose(face), mouth(face)]
    if face.facial in ("moustache", "pencil"):
        parts.append(facial_hair(replace(face, facial="none")))
    parts += [extras(face), gang_signs(face), hat(face)]
    if face.gag:
        parts.append(gag())
    if face.sweat:
        parts.append(sweat(face))
    body = "".join(parts)
    if size != SIZE:
        body = f'<g transform="scale({size / SIZE:g})">{body}</g>'
    return p.svg(size, size, body)


# --- the roster -------------------------------------------------------------------------------

@dataclass
class Entry:
    number: int
    name: str
    stats: dict = field(default_factory=dict)
    big: bool = False
    gang: str = ""
    leader: bool = False
    traits: tuple = ()
    skills: tuple = ()
    life: bool = False
    death_row: bool = False


def read_roster(repo: Path) -> list[Entry]:
    text = (repo / "src/game/rules/tables/roster_prisoners.cpp").read_text()
    blocks = re.split(r"/\*\s*(\d+)\s*\*/", text)[1:]
    entries = []
    for number, block in zip(blocks[0::2], blocks[1::2]):
        def value(key, default=""):
            m = re.search(rf"\.{key} = ([^,}}]+)", block)
            return m.group(1).strip().strip('"') if m else default

        def strings(key):
            m = re.search(rf"\.{key} = \{{([^}}]*)\}}", block)
            return tuple(re.findall(r'"([^"]+)"', m.group(1))) if m else ()

        entries.append(Entry(
            number=int(number), name=value("name"),
            stats={k: int(value(k, "1")) for k in ("str", "agi", "intel", "cha")},
            big=value("bodySize") == "2", gang=value("gang"), leader=value("leader") == "true",
            traits=strings("traits"), skills=strings("skills"),
            life="kLifeSentence" in value("daysToRelease"), death_row=value("deathRow") == "true"))
    return entries


def seeded(entry: Entry) -> random.Random:
    digest = hashlib.sha256(f"{entry.number}:{entry.name}".encode()).digest()
    return random.Random(int.from_bytes(digest[:8], "big"))


def prisoner_face(entry: Entry, rng: random.Random) -> Face:
    st = entry.stats
    skin = rng.choice(SKINS)
    old = entry.life or entry.death_row or "medicalCondition" in entry.traits
    colours = list(HAIR_FOR_SKIN[skin])
    if not old:
        colours = [c for c in colours if c not in ("white", "grey")] or colours
    hair_colour = rng.choice(colours if not old or rng.random() < 0.4 else [c for c in colours if c in ("grey", "white")])
    styles = list(STYLES)
    if "rich" in entry.traits:
        styles = ["side", "receding", "short", "buzz"]
    if old:
        styles = [s for s in styles if s not in ("mohawk", "spiky", "afro")]
    face = Face(
        skin=skin,
        width=rng.uniform(12.0, 13.6) + (1.2 if entry.big else 0),
        top=rng.uniform(7.8, 10.0),
        chin=rng.uniform(34.0, 36.2),
        jaw=min(0.98, rng.uniform(0.55, 0.85) + (0.12 if st["str"] >= 8 else 0)),
        hair=rng.choice(styles),
        hair_colour=hair_colour,
        facial=rng.choice(FACIAL),
        brows="angry" if {"threaten", "killer"} & set(entry.skills) and rng.random() < 0.7 else rng.choice(BROWS),
        mouth=("grin" if "joker" in entry.skills else "smile" if st["cha"] >= 8 else rng.choice(MOUTHS)),
        nose=rng.uniform(0.85, 1.3),
        eyes=rng.choice(("dots", "dots", "dots", "sleepy", "narrow", "wide")),
        gang=entry.gang, leader=entry.leader, big=entry.big,
    )
    extra = []
    if st["intel"] >= 8 and rng.random() < 0.6 or "chess" in entry.skills and rng.random() < 0.3:
        extra.append("glasses")
    if old:
        extra.append(rng.choice(("wrinkles", "bags")))
    if "medicalCondition" in entry.traits:
        extra.append("bags")
    if st["str"] >= 8 and rng.random() < 0.5:
        extra.append(rng.choice(("scar", "broken", "plaster")))
    if rng.random() < 0.45:
        extra.append(rng.choice(("scar", "tear", "freckles", "mole", "patch", "plaster", "broken")))
    if {"steal", "stealth"} & set(entry.skills) and not entry.gang and rng.random() < 0.5:
        face.hat = "beanie"
    elif "basketball" in entry.skills and rng.random() < 0.6:
        face.hat = "sweatband"
    face.extras = tuple(dict.fromkeys(extra))
    return gang_look(face, rng)


def gang_look(face: Face, rng: random.Random) -> Face:
    """Every member carries his gang's mark; most carry its headgear or second sign too."""
    if face.gang == "mobsters":
        if rng.random() < 0.6:
            face.hat = "flatcap"
        else:
            face.hair = rng.choice(("side", "short", "buzz"))
    elif face.gang == "goldCoin":
        face.sign = rng.choice(("glasses", "chain"))
        face.extras = tuple(e for e in face.extras if e not in ("glasses", "patch"))
    elif face.gang == "heartBreakers":
        if rng.random() < 0.65:
            face.hair = "quiff"
        face.extras = tuple(e for e in face.extras if e not in ("tear", "freckles"))
    elif face.gang == "rosesAndGuns":
        face.hat = "bandana"
        if face.hair in ("afro", "mohawk", "spiky", "curly"):
            face.hair = "short"
    if face.hat in ("flatcap", "bandana", "beanie") and face.hair in ("afro", "mohawk", "spiky", "quiff", "curly"):
        face.hair = "short"
    if face.leader:
        face.mouth = "grin"
    return face


WEIGHTS = {"skin": 4.0, "hair": 3.0, "hair_colour": 3.0, "facial": 2.5, "hat": 3.0, "sign": 1.0, "brows": 1.0,
           "mouth": 1.0, "eyes": 1.0}
CANDIDATES = 32


def distance(a: Face, b: Face) -> float:
    """How far apart two faces are in their features (the pixels follow)."""
    apart = sum(w for key, w in WEIGHTS.items() if getattr(a, key) != getattr(b, key))
    return apart + len(set(a.extras) ^ set(b.extras)) + abs(a.width - b.width) * 0.5


def prisoner_faces(repo: Path) -> dict[int, Face]:
    """Each prisoner gets, of a few faces his entry allows, the one farthest from those before."""
    faces: dict[int, Face] = {}
    for entry in read_roster(repo):
        rng = seeded(entry)
        options = [prisoner_face(entry, rng) for _ in range(CANDIDATES)]
        faces[entry.number] = max(options, key=lambda f: min((distance(f, g) for g in faces.values()), default=0))
    return faces


def special_second(face: Face) -> Face:
    """The special prisoner at home in the private cell: the same man, off guard, in dark glasses."""
    return replace(face, hat="", facial="stubble", mouth="smirk", extras=("shades",))


# The staff, touched by hand: a guard's cap for the six guards, and each role's own sign.
STAFF = {
    "g1": Face(skin="skin1", width=13.6, top=9, chin=35.5, jaw=0.95, hair="short", hair_colour="grey", facial="moustache",
               brows="angry", mouth="frown", nose=1.2, hat="guard"),
    "g2": Face(skin="skin1", width=12.6, top=9, chin=35, jaw=0.7, hair="short", hair_colour="ginger", brows="arched",
               mouth="smile", extras=("freckles",), hat="guard"),
    "g3": Face(skin="skin4", width=13.8, top=9, chin=36, jaw=0.98, hair="buzz", hair_colour="black", facial="goatee",
               brows="thick", mouth="flat", extras=("scar",), hat="captain"),
    "g4": Face(skin="skin2", width=12.4, top=9, chin=35.5, jaw=0.6, hair="short", hair_colour="black", facial="pencil",
               brows="angry", mouth="smirk", eyes="narrow", hat="guard"),
    "g5": Face(skin="skin3", width=13.0, top=9, chin=35.5, jaw=0.8, hair="short", hair_colour="black", facial="beard",
               brows="flat", mouth="flat", extras=("glasses",), hat="guard"),
    "g6": Face(skin="skin1", width=12.2, top=9, chin=34.5, jaw=0.65, hair="short", hair_colour="blond", brows="arched",
               mouth="grin", extras=("glasses",), hat="guard"),
    "g10": Face(skin="skin2", width=12.4, top=9, chin=34.5, jaw=0.6, hair="bun", hair_colour="dark", brows="arched",
                mouth="smile", nose=0.85, lashes=True, lips=True, hat="mirror"),
    "g11": Face(skin="skin1", width=14.6, top=8.5, chin=36, jaw=0.9, hair="receding", hair_colour="grey", facial="moustache",
                brows="thick", mouth="flat", nose=1.3, big=True, extras=("wrinkles",)),
    "g12": Face(skin="skin1", width=12.6, top=10, chin=35.5, jaw=0.55, hair="spiky", hair_colour="white", brows="worried",
                mouth="grin", eyes="mad", extras=("scar",), hat="goggles"),
    "g13": Face(skin="skin3", width=12.8, top=9, chin=35, jaw=0.75, hair="side", hair_colour="black", brows="flat",
                mouth="flat", extras=("glasses",)),
    "g14": Face(skin="skin2", width=14.0, top=9.5, chin=36, jaw=0.85, hair="buzz", hair_colour="brown", facial="moustache",
                brows="arched", mouth="smile", big=True, hat="toque"),
}
STAFF["g11_kidnap"] = replace(STAFF["g11"], brows="worried", eyes="wide", gag=True, sweat=True)


def unknown(size: float) -> str:
    """Anyone not yet known: a plain silhouette with a question mark."""
    face = Face(skin=("#8b96a3", "#66707c"), width=13, top=9, chin=35, jaw=0.75)
    mark = (f'<path d="M21,15.5 Q21,11 25.5,11 Q30,11 30,15 Q30,18 27,19.5 Q25.6,20.3 25.6,22.5 L25.6,24" fill="none" '
            f'stroke="{palette.base("white")}" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<circle cx="25.6" cy="28.5" r="1.6" fill="{palette.base("white")}"/>')
    body = neck(face) + p.shaded(head_path(face), face.skin, 2.2) + mark
    return p.svg(size, size, f'<g transform="scale({size / SIZE:g})">{body}</g>' if size != SIZE else body)


def generate(ctx) -> None:
    for name, face in STAFF.items():
        ctx.svg(f"prisonChar_head{name}.png", draw(face))
    faces = prisoner_faces(ctx.repo)
    for number, face in faces.items():
        ctx.svg(f"prisonChar_head{number}.png", draw(face))
    ctx.svg("prisonChar_head102_2.png", draw(special_second(faces[102])))
    ctx.svg("prisonChar_head_who.png", unknown(55))
    ctx.svg("head__who.png", unknown(60))
