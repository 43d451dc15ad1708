"""The guard dogs and the pets of the own cell.

A dog (src/game/stage/locations/dog_pen.cpp) faces left: its body (60 x 40) stands on the
group's origin, its head (60 x 40) turns about 80 % / 80 % of its box, at the chest 12 units
left of the origin. dogHead1 barks; dogHead2 is the calm head (eating, asleep, calmed).
The pets are 55 x 55, drawn looking left, whole and two-sided (the own cell mirrors some).
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "lib"))

import palette  # noqa: E402
import people as p  # noqa: E402

FUR = ("#b07a45", "#8c5d33")
SADDLE = ("#3f3a47", "#2f2a36")
WHITE = palette.base("white")


def dog_body() -> str:
    legs = "".join(p.limb([(x, 29), (x + d, 37.5)], 5.2, FUR) for x, d in ((47, 1.5), (20, -0.5)))
    far_legs = "".join(p.limb([(x, 29), (x + d, 37.5)], 5.2, SADDLE) for x, d in ((52, 1), (25, 0.5)))
    torso = p.shaded("M14,24 Q14,15 25,15 L46,15 Q57,15 57,23 Q57,32 47,32 L24,32 Q14,32 14,24Z", FUR, 3)
    saddle = p.flat("M24,15.2 L47,15.2 Q54,15.5 55.5,20 Q42,22 26,20 Q22,18 24,15.2Z", SADDLE, p.THIN)
    tail = p.limb([(56, 19), (58.4, 12), (57, 7)], 3.6, SADDLE)
    paws = "".join(p.shaded(p.ellipse_path(x, 37.8, 3.4, 1.7), FUR, 0.6, p.THIN) for x in (19.5, 48.5))
    return p.svg(60, 40, far_legs + tail + torso + saddle + legs + paws)


def dog_head(calm: bool) -> str:
    neck = p.shaded("M39,32 L55,30 Q52,22 44,16 L33,20 Q34,28 39,32Z", FUR, 2)
    collar = p.shaded("M35.5,25 L50,21 L51.5,25 L37,29.5Z", "red", 1, p.THIN)
    studs = "".join(p.dot(x, y, 0.8, palette.base("steel")) for x, y in ((39.5, 26.2), (43.5, 25), (47.5, 23.8)))
    ear = p.shaded("M36,9 L40,5 L44.5,10Z" if not calm else "M37,10 L43,6 L45.5,11Z", SADDLE, 1)
    skull = p.shaded("M22,12 Q26,4.5 36,5.5 Q46,7 46,15 Q46,22 38,23.5 L26,24Z", FUR, 2.2)
    out = [neck, collar, studs, skull, ear]
    if calm:  # mouth shut, tongue out, eyes closed
        muzzle = p.shaded("M26,12.5 L12,14 Q7.5,15 8,19 Q8.5,22.5 13,22.5 L28,22Z", FUR, 1.5)
        tongue = p.shaded("M14,21.8 L19,21.8 Q19.2,27 16.5,27 Q13.8,27 14,21.8Z", "red", 0.8, p.THIN)
        eye = p.stroke("M30,12 Q32.5,14 35,12", 1.3)
        mouth = p.stroke("M10,20.5 Q16,22 24,20.5", 1.0)
        out += [tongue, muzzle, mouth, eye]
    else:  # barking: jaws apart, teeth, an angry brow
        upper = p.shaded("M26,11.5 L10,12 Q5.5,12.5 6.5,16 L25,18Z", FUR, 1.5)
        jaw = p.shaded("M26,20 L12,22.5 Q8.5,23.5 9.5,26 L26,25Z", FUR, 1.2)
        mouth_in = f'<path d="M8,16.2 L25,18 L26,21 L11,22.6Z" fill="#6b2a2f" {p.outline(1.0)}/>'
        teeth = (f'<path d="M11,16.6 l1.4,2.4 l1.4,-2.2 M16,17.1 l1.4,2.4 l1.4,-2.2" fill="{WHITE}" {p.outline(0.7)}/>'
                 f'<path d="M13,22.2 l1.2,-2.1 l1.2,1.9" fill="{WHITE}" {p.outline(0.7)}/>')
        eye = p.dot(32, 12, 1.6) + p.dot(31.5, 11.4, 0.5, WHITE)
        brow = p.stroke("M28.5,8.5 L35,10.5", 1.4)
        out += [mouth_in, jaw, upper, teeth, eye, brow]
    out.append(p.circle(7.5, 13.8 if not calm else 15.5, 2.2, SADDLE, p.THIN))  # the nose
    # the head sits high, above the body's chest; the neck runs down to it
    return p.svg(60, 40, f'<g transform="translate(0,-4)">{"".join(out)}</g>')


# --- pets (55 x 55) ----------------------------------------------------------------------------

def eye(x, y, r=1.6):
    return p.dot(x, y, r) + p.dot(x - r * 0.35, y - r * 0.35, r * 0.32, WHITE)


def pet_bunny() -> str:
    ears = (p.shaded("M24,20 Q19,4 24,3 Q29,4 28,20Z", "white", 1.2) + p.shaded("M30,21 Q31,6 36,6.5 Q40,8 34,22Z", "white", 1.2)
            + p.flat("M24.5,17 Q22,7 24.5,6 Q26.5,7 26.5,17Z", ("#f0b3b8", "#f0b3b8"), 0))
    body = p.shaded(p.ellipse_path(32, 39, 15, 11), "white", 2.5)
    head = p.shaded(p.ellipse_path(23, 27, 10, 9), "white", 2)
    tail = p.circle(47, 37, 3.6, "white", p.THIN)
    feet = p.shaded(p.ellipse_path(22, 49.5, 5.5, 2.4), "white", 0.8, p.THIN)
    face = eye(20, 25.5) + p.dot(14.2, 29, 1.2, "#d86f7a") + p.stroke("M14.5,30.5 Q16,32.5 18,31", 0.9)
    return tail + body + ears + head + feet + face


def pet_creeper() -> str:
    """The digger: a mole with big pink claws."""
    body = p.shaded("M10,36 Q12,20 30,20 Q48,20 48,36 Q48,48 30,48 Q12,48 10,36Z", ("#5b5264", "#463f4e"), 3)
    snout = p.shaded("M12,33 Q4,34 4.5,37 Q5,40 12,39Z", ("#f0b3b8", "#d8949b"), 0.8, p.THIN)
    claws = "".join(p.shaded(f"M{x:g},44 l-5,2.5 l1,2 l-1.5,2 l6,0.5 Z", ("#f0b3b8", "#d8949b"), 0.6, p.THIN) for x in (18, 40))
    dirt = p.shaded("M2,52.5 Q10,46.5 20,50 Q30,46 40,50 Q48,47 53,52.5Z", "wood", 1.2)
    face = eye(15, 30, 1.2) + p.stroke("M9,37 l-3,-1.5 M9,38 l-3.5,0.5", 0.7)
    return body + snout + claws + dirt + face


def pet_ladybug() -> str:
    legs = "".join(p.stroke(f"M{x:g},34 l{d:g},8", 1.2) for x, d in ((20, -4), (28, 0), (36, 4)))
    shell = p.shaded("M12,32 Q12,16 28,16 Q44,16 44,32 Q44,42 28,42 Q12,42 12,32Z", "red", 3)
    head = p.shaded("M12,30 Q5,30 5,25 Q5,20 12,21Z", SADDLE, 1, p.THIN)
    line = p.stroke("M28,16 L28,42", 1.2)
    spots = "".join(p.dot(x, y, r) for x, y, r in ((21, 24, 2.6), (35, 24, 2.6), (20, 34, 2.2), (36, 34, 2.2)))
    antennae = p.stroke("M7,21 Q5,15 2.5,14 M10,20.5 Q10,14 8,12", 1.0)
    return legs + shell + line + spots + head + antennae + eye(8, 24.5, 1.0)


def pet_lizard() -> str:
    tail = p.limb([(40, 38), (48, 42), (52, 36), (50, 30)], 4.2, "green")
    legs = "".join(p.limb([(x, 36), (x + d, 44)], 3.4, "green") for x, d in ((17, -4), (35, 4)))
    body = p.shaded("M10,33 Q12,26 26,26 Q40,26 42,34 Q40,41 26,41 Q12,41 10,33Z", "green", 2.5)
    head = p.shaded("M13,29 Q4,27 3,32 Q4,37 13,36Z", "green", 1, p.THIN)
    stripes = "".join(p.stroke(f"M{x:g},27.5 q2,3 0,6", 1.0, palette.shade("green")) for x in (22, 28, 34))
    return tail + legs + body + head + stripes + eye(8.5, 30.5, 1.3) + p.stroke("M3.5,33.5 L9,34", 0.9)


def pet_mouse() -> str:
    tail = p.stroke("M42,42 Q52,44 50,34 Q49,28 53,26", 1.5, "#d8949b")
    body = p.shaded("M14,42 Q14,26 30,26 Q44,26 44,40 Q44,46 30,46 L18,46 Q14,46 14,42Z", "concrete", 2.5)
    ear = p.circle(24, 24, 6, "concrete") + p.dot(24, 24, 3.4, "#f0b3b8")
    head = p.shaded("M24,30 Q8,30 6,38 Q10,44 24,42Z", "concrete", 1.5)
    nose = p.dot(6.2, 37.8, 1.4, "#d86f7a")
    whiskers = p.stroke("M9,39 l-6,-2 M9,40 l-6,2", 0.7)
    return tail + body + ear + head + nose + whiskers + eye(14, 35, 1.4)


def pet_parrot() -> str:
    tail = p.shaded("M30,40 L36,54 L40,53 L36,40Z", "blue", 1)
    body = p.shaded("M20,24 Q18,10 28,9 Q38,9 38,22 Q40,36 34,42 Q26,46 22,38 Q18,32 20,24Z", "red", 3)
    wing = p.shaded("M30,24 Q40,26 38,38 Q33,42 30,36Z", "green", 1.5, p.THIN)
    beak = p.shaded("M21,15 Q13,14 13,20 Q14,23 17,22 Q17,19 21,20Z", "gold", 0.8, p.THIN)
    perch = p.limb([(8, 45), (48, 45)], 3, "wood")
    feet = p.stroke("M25,42 l-1,4 M30,43 l0,3", 1.3)
    cheek = p.dot(24.5, 16, 2.6, WHITE)
    return tail + perch + body + wing + beak + cheek + eye(24.5, 16, 1.4) + feet


def pet_rat() -> str:
    tail = p.stroke("M44,44 Q54,46 52,36 Q50,30 54,27", 1.8, "#d8949b")
    body = p.shaded("M12,42 Q12,24 30,24 Q46,24 46,40 Q46,47 30,47 L16,47 Q12,47 12,42Z", ("#7a6f66", "#5f554d"), 2.8)
    ear = p.circle(25, 23, 4.4, ("#7a6f66", "#5f554d")) + p.dot(25, 23, 2.2, "#f0b3b8")
    head = p.shaded("M25,29 Q6,28 3,38 Q8,43 24,42Z", ("#7a6f66", "#5f554d"), 1.5)
    tooth = p.flat("M7,40 h2 v3 h-2Z", "white", 0.7)
    nose = p.dot(3.6, 37.6, 1.4, "#d86f7a")
    return tail + body + ear + head + tooth + nose + eye(14, 34, 1.4) + p.stroke("M7,38 l-5,-2.5 M7,39 l-5,1.5", 0.7)


def pet_roach_king() -> str:
    legs = "".join(p.stroke(f"M{x:g},36 l{d:g},9 l{d / 2:g},2", 1.2) for x, d in ((18, -5), (27, 0), (36, 5)))
    shell = p.shaded("M12,34 Q12,22 30,22 Q48,22 48,34 Q48,44 30,44 Q12,44 12,34Z", ("#7b4a2c", "#5f3820"), 3)
    head = p.shaded("M14,31 Q5,31 5,36 Q5,41 14,40Z", ("#5f3820", "#4a2b18"), 1, p.THIN)
    seam = p.stroke("M30,23 L30,43", 1.0)
    crown = p.shaded("M6,29 L7,21 L10,25 L12,19 L14.5,25 L17.5,21 L17,29Z", "gold", 1, p.THIN)
    antennae = p.stroke("M7,33 Q2,26 1.5,18 M10,32 Q10,24 6,17", 0.9)
    return legs + shell + seam + head + crown + antennae + eye(9, 35.5, 1.1)


def pet_skinny_cat() -> str:
    tail = p.limb([(40, 40), (48, 34), (47, 22)], 3.4, ("#c8a27a", "#a8845e"))
    legs = "".join(p.limb([(x, 38), (x, 50)], 3.4, ("#c8a27a", "#a8845e")) for x in (20, 24, 36, 40))
    body = p.shaded("M16,36 Q18,28 30,29 Q42,30 43,38 Q42,43 30,42 Q18,42 16,36Z", ("#c8a27a", "#a8845e"), 2)
    ribs = "".join(p.stroke(f"M{x:g},32 q1.5,4 0,8", 0.8, "#8c6a48") for x in (26, 30, 34))
    head = p.shaded("M8,26 Q8,17 16,17 Q24,17 24,26 Q24,32 16,32 Q8,32 8,26Z", ("#c8a27a", "#a8845e"), 1.5)
    ears = p.shaded("M9,20 L9.5,11 L14,17.5Z M18,17.5 L22.5,11 L23,20Z", ("#c8a27a", "#a8845e"), 0.8, p.THIN)
    face = eye(12.5, 24, 1.3) + eye(19, 24, 1.3) + p.dot(15.8, 27, 0.9, "#d86f7a") + p.stroke("M6,27 l5,0.5 M6,29 l5,-0.5", 0.6)
    return tail + legs + body + ribs + ears + head + face


def pet_spider() -> str:
    legs = []
    for side in (-1, 1):
        for i, (dx, dy) in enumerate(((13, -10), (15, -2), (14, 6), (11, 13))):
            x0 = 27.5 + side * 5
            legs.append(p.stroke(f"M{x0:g},{30 + i * 1.5:g} Q{27.5 + side * (dx + 2):g},{30 + dy - 6:g} "
                                 f"{27.5 + side * (dx + 6):g},{30 + dy + 4:g}", 1.6))
    body = p.shaded(p.ellipse_path(27.5, 34, 9.5, 8.5), SADDLE, 2.5)
    head = p.shaded(p.ellipse_path(27.5, 24, 6, 5), SADDLE, 1.2)
    mark = p.shaded("M27.5,31 L30,34.5 L27.5,38 L25,34.5Z", "red", 0.6, p.THIN)
    eyes = "".join(p.dot(x, 22.5, 1.2, WHITE) + p.dot(x, 22.8, 0.6) for x in (25.3, 29.7))
    thread = p.stroke("M27.5,19 L27.5,1", 0.8, palette.shade("white"))
    return thread + "".join(legs) + body + head + mark + eyes


PETS = {
    "petBunny": pet_bunny, "petCreeper": pet_creeper, "petLadyBug": pet_ladybug, "petLizzard": pet_lizard,
    "petMouse": pet_mouse, "petParrot": pet_parrot, "petRat": pet_rat, "petRoachKing": pet_roach_king,
    "petSkinnyCat": pet_skinny_cat, "petSpider": pet_spider,
}


def generate(ctx) -> None:
    ctx.svg("dogBody.png", dog_body())
    ctx.svg("dogHead1.png", dog_head(calm=False))
    ctx.svg("dogHead2.png", dog_head(calm=True))
    for name, draw in PETS.items():
        ctx.svg(f"{name}.png", p.svg(55, 55, draw()))
