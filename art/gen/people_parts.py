"""The figures' parts: body, hand and leg of every body kind, the poses drawn instead of them,
and the shadow.

A figure (src/game/stage/char_look.cpp) faces right in its own frame and puts together:
the body (35 x 35, centred 18 above the ground), hands (20 x 35) turning about 10 % / 5 % of
their box at the shoulders (5, -28) and (-7.5, -28, mirrored), legs (15 x 22) turning about the
same point at the hips (0, -9) and (-1, -9, mirrored). Every limb starts with a round cap on its
pivot, so a turn of the walk or a fall opens no gap; nothing is one-sided, since hand2, leg2 and
every left-facing figure are mirrored.
"""
import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "lib"))

import people as p  # noqa: E402  (art/lib/people.py)

SKIN = "skin2"  # hands and bare bodies: one tone for everyone
SHOE = ("#4b4654", "#37323f")
SUIT = ("#5d5248", "#463d35")
SLACKS = ("#4d5566", "#3a4150")
BOOT = ("#3f6b4a", "#2f5238")
TOWEL = "white"

HAND_PIVOT = (2.0, 1.75)  # 10 % / 5 % of 20 x 35
LEG_PIVOT = (1.5, 1.1)  # 10 % / 5 % of 15 x 22

# The torsos in the 35 x 35 body box (its centre is the figure's (0, -18)).
SLIM = ("M8,3.5 Q17.5,1 27,3.5 Q30,4.5 29.5,9 L28.2,28 Q27.8,32 24,32 L11,32 Q7.2,32 6.8,28 "
        "L5.5,9 Q5,4.5 8,3.5Z")
BIG = ("M7,3.5 Q17.5,0.5 28,3.5 Q32,5 32.2,11 Q34.2,22 30.5,29 Q27.5,33.5 22,33.5 L13,33.5 "
       "Q7.5,33.5 4.5,29 Q0.8,22 2.8,11 Q3,5 7,3.5Z")


@dataclass(frozen=True)
class Outfit:
    top: object  # the torso's colour
    sleeve: object
    trousers: object
    shoe: object = SHOE
    bare_arm: bool = False  # short sleeve (or none): the forearm is skin
    bare_leg: bool = False


OUTFITS = {
    "prisoner": Outfit("orange", "orange", "orange"),
    "g": Outfit("navy", "navy", "navy"),
    "doctor": Outfit("white", "white", SLACKS, shoe=("#fbf8f1", "#ddd6c8")),
    "warden": Outfit(SUIT, SUIT, SUIT),
    "Lawyer": Outfit("white", "white", SLACKS),
    "girl": Outfit("red", "red", SKIN, shoe="red", bare_arm=True, bare_leg=True),
    "Naked": Outfit(SKIN, SKIN, SKIN, shoe="blue", bare_arm=True, bare_leg=True),
}


def v_neck(fill, depth: float = 9.0, half: float = 4.5) -> str:
    return p.flat(f"M{17.5 - half:g},2.4 L17.5,{depth:g} L{17.5 + half:g},2.4Z", fill, p.THIN)


def detail_prisoner(big: bool) -> str:
    bottom = 33 if big else 31.5
    pockets = "".join(p.stroke(f"M{x - 3:g},15 L{x + 3:g},15 L{x + 3:g},18.5 Q{x:g},19.5 {x - 3:g},18.5Z")
                      for x in (11, 24))
    return v_neck("white") + p.stroke(f"M17.5,9 L17.5,{bottom - 1:g}") + pockets


def detail_guard(big: bool) -> str:
    belt_y = 26.5 if not big else 27.5
    badge = p.shaded("M17.5,10 L20.5,11.2 L20,15.5 L17.5,17.5 L15,15.5 L14.5,11.2Z", "gold", 1.2, p.THIN)
    epaulettes = "".join(p.flat(f"M{x - 4:g},4.6 L{x + 4:g},4.2 L{x + 4:g},7 L{x - 4:g},7.2Z", ("#2c3852", "#2c3852"),
                                p.THIN) for x in (10, 25))
    collar = p.flat("M13,2.5 L17.5,6.5 L22,2.5 L21,6.5 L17.5,8 L14,6.5Z", ("#4f6088", "#4f6088"), p.THIN)
    belt = p.flat(f"M6.6,{belt_y:g} L28.4,{belt_y:g} L28.2,{belt_y + 3:g} L6.8,{belt_y + 3:g}Z", ("#2f2a36", "#2f2a36"),
                  p.THIN)
    buckle = p.flat(f"M15.5,{belt_y - 0.4:g} h4 v3.8 h-4Z", "gold", p.THIN)
    return epaulettes + collar + p.stroke("M17.5,18.5 L17.5,26") + badge + belt + buckle


def detail_doctor(big: bool) -> str:
    shirt = p.flat("M12,2.4 L17.5,17 L23,2.4Z", "tile", p.THIN)
    lapels = p.stroke("M12,2.4 L15.5,12 L17.5,17 M23,2.4 L19.5,12 L17.5,17")
    scope = p.stroke("M13.5,3.5 Q12,13 17.5,18 Q23,13 21.5,3.5", 1.2, "#66707c")
    disc = p.circle(17.5, 19.5, 1.8, "steel", p.THIN)
    buttons = "".join(p.dot(17.5, y, 0.8) for y in (24, 28.5))
    return shirt + lapels + scope + disc + buttons


def detail_suit(big: bool) -> str:
    shirt = p.flat("M12.5,2.4 L17.5,16 L22.5,2.4Z", "white", p.THIN)
    tie = p.shaded("M16.5,3.5 L18.5,3.5 L19.2,12 L17.5,14.5 L15.8,12Z", "red", 0.8, p.THIN)
    lapels = p.stroke("M12.5,2.4 L15,11 L17.5,16 M22.5,2.4 L20,11 L17.5,16")
    buttons = "".join(p.dot(17.5, y, 0.9) for y in (20, 25))
    return shirt + tie + lapels + buttons


def detail_shirt(big: bool) -> str:
    belt_y = 27 if not big else 28
    collar = p.flat("M13,2.4 L17.5,6 L22,2.4 L21,7 L17.5,6.5 L14,7Z", "white", p.THIN)
    tie = p.shaded(f"M16.6,5.8 L18.4,5.8 L19.4,{belt_y - 6:g} L17.5,{belt_y - 3.5:g} L15.6,{belt_y - 6:g}Z", "blue", 0.8,
                   p.THIN)
    belt = p.flat(f"M6.6,{belt_y:g} L28.4,{belt_y:g} L28.2,{belt_y + 2.5:g} L6.8,{belt_y + 2.5:g}Z", SLACKS, p.THIN)
    return collar + tie + belt


def detail_dress(big: bool) -> str:
    neck = p.flat("M12,2.4 Q17.5,10 23,2.4Z", SKIN, p.THIN)
    waist = p.flat("M7.2,19 L27.8,19 L27.6,22 L7.4,22Z", ("#a8322c", "#a8322c"), p.THIN)
    return neck + waist + p.stroke("M12,22 L10.5,31 M23,22 L24.5,31 M17.5,22 L17.5,31")


def bare_chest(big: bool) -> str:
    return p.stroke("M9.5,12 Q13,15 16.5,12.5 M18.5,12.5 Q22,15 25.5,12", 0.9) + p.dot(17.5, 20 if not big else 21, 0.7)


def detail_bare(big: bool) -> str:
    top, bottom = (23, 32) if not big else (24, 33.5)
    left, right = (6.6, 28.4) if not big else (3.6, 31.4)
    towel = p.shaded(f"M{left:g},{top:g} L{right:g},{top:g} L{right - 0.2:g},{bottom:g} L{left + 0.2:g},{bottom:g}Z",
                     TOWEL, 1.2, p.THIN)
    return bare_chest(big) + towel + p.stroke(f"M17.5,{top:g} L17.5,{bottom:g}", 0.9)


DRESSED = {
    "prisoner": detail_prisoner, "g": detail_guard, "doctor": detail_doctor, "warden": detail_suit,
    "Lawyer": detail_shirt, "girl": detail_dress, "Naked": detail_bare,
}


def torso(outfit: str, big: bool) -> str:
    """The body in the 35 x 35 box."""
    shape = BIG if big else SLIM
    if outfit == "girl":  # the skirt flares out at the bottom
        shape = "M8,3.5 Q17.5,1 27,3.5 Q30,4.5 29.5,9 L28,19 L31,31 Q31,33 28,33 L7,33 Q4,33 4,31 L7,19 L5.5,9 Q5,4.5 8,3.5Z"
    return p.shaded(shape, OUTFITS[outfit].top, 3) + DRESSED[outfit](big)


def arm(outfit: str, big: bool, points=None, fist=None) -> str:
    """An arm from the shoulder pivot: the sleeve, the forearm, the fist."""
    o = OUTFITS[outfit]
    x0, y0 = HAND_PIVOT
    points = points or [(x0, y0), (4.6, 13), (6.4, 23)]
    fist = fist or (7.3, 27.5)
    width = 7.8 if big else 6.8
    parts = []
    if o.bare_arm:
        parts.append(p.limb(points, width - 1.4, SKIN))
        if outfit != "Naked":
            parts.append(p.limb(points[:1] + [(3.4, 8)], width + 0.6, o.sleeve))
    else:
        parts.append(p.limb(points, width, o.sleeve))
        cx, cy = points[-1]
        parts.append(p.limb([(cx - 0.3, cy - 1.2), (cx, cy + 0.3)], width - 0.4, "white" if outfit in ("warden",) else o.sleeve))
    parts.append(p.circle(fist[0], fist[1], 4.3 if big else 4.0, SKIN))
    return "".join(parts)


def shoe_path(x: float, y: float, scale: float = 1.0) -> str:
    """A shoe whose heel sits at (x, y), its toe pointing right (outwards on leg1)."""
    s = scale
    return (f"M{x:.2f},{y + 0.5 * s:.2f} Q{x:.2f},{y - 1.5 * s:.2f} {x + 3 * s:.2f},{y - 1.5 * s:.2f} "
            f"L{x + 6.5 * s:.2f},{y - 1 * s:.2f} Q{x + 12 * s:.2f},{y:.2f} {x + 12.5 * s:.2f},{y + 3.5 * s:.2f} "
            f"Q{x + 12.7 * s:.2f},{y + 5.5 * s:.2f} {x + 10.5 * s:.2f},{y + 5.5 * s:.2f} L{x + 1 * s:.2f},{y + 5.5 * s:.2f} "
            f"Q{x - 0.5 * s:.2f},{y + 5.5 * s:.2f} {x:.2f},{y + 3.5 * s:.2f}Z")


def leg(outfit: str, big: bool) -> str:
    o = OUTFITS[outfit]
    x0, y0 = LEG_PIVOT
    width = 7.6 if big else 6.6
    trouser = p.limb([(x0, y0), (2.4, 8), (3.2, 13.5)], width, o.trousers)
    if outfit == "Naked":  # a bare foot on a flip-flop
        sole = p.flat("M0.2,19.2 L13.4,19.2 Q14,20.8 12.4,20.8 L1,20.8 Q-0.2,20.8 0.2,19.2Z", "blue", p.THIN)
        return trouser + sole + p.shaded(shoe_path(0.6, 14.2, 0.95), SKIN, 1.2)
    if outfit == "girl":
        return trouser + p.shaded(shoe_path(0.8, 15.2, 0.85), o.shoe, 1.2)
    return trouser + p.shaded(shoe_path(0.3, 14.8), o.shoe, 1.5)


def placed(x: float, y: float, body: str) -> str:
    return f'<g transform="translate({x:g},{y:g})">{body}</g>'


def pose_box(big: bool) -> str:
    """The boxer (60 x 40 at (0, -17) of the body group): a bare body, gloves up in guard."""
    ox, oy = 30, 37  # the figure's origin in the box
    body = placed(ox - 17.5, oy - 35.5, p.shaded(BIG if big else SLIM, SKIN, 3) + bare_chest(big))
    shorts = placed(ox - 17.5, oy - 35.5, p.shaded(
        "M6.6,24 L28.4,24 L28.4,33 L6.8,33Z" if not big else "M4.6,25 L30.4,25 L30.2,33.5 L4.8,33.5Z", "red", 1.2, p.THIN))
    width = 7.4 if big else 6.4
    back_arm = p.limb([(ox - 7.5, oy - 28), (ox + 2, oy - 13), (ox + 9, oy - 21)], width, SKIN)
    front_arm = p.limb([(ox + 5, oy - 28), (ox + 13, oy - 13), (ox + 17, oy - 19)], width, SKIN)
    glove = lambda x, y: p.circle(x, y, 5.6, "red") + p.flat(  # noqa: E731
        f"M{x - 4:g},{y + 4:g} L{x + 1:g},{y + 6.5:g} L{x - 1:g},{y + 8.5:g} L{x - 5.5:g},{y + 6:g}Z", "white", p.THIN)
    return back_arm + glove(ox + 10, oy - 22) + body + shorts + front_arm + glove(ox + 18, oy - 20)


def pose_broom(big: bool) -> str:
    """Sweeping (45 x 60 centred on (5, -5.5)): the body with both hands on a broom."""
    ox, oy = 17.5, 35.5
    body = placed(ox - 17.5, oy - 35.5, torso("prisoner", big))
    stick = p.limb([(ox + 15, 1.5), (ox + 21, 44)], 2.2, "wood")
    head = p.shaded(f"M{ox + 11:g},43 L{ox + 27:g},42 L{ox + 27.5:g},46 L{ox + 10.5:g},47Z", "wood", 1, p.THIN)
    bristles = p.shaded(f"M{ox + 11:g},46.5 L{ox + 27.5:g},45.5 L{ox + 30:g},51 L{ox + 8.5:g},52Z", "gold", 1.2, p.THIN)
    width = 7.8 if big else 6.8
    back = p.limb([(ox - 7.5, oy - 28), (ox + 4, oy - 20), (ox + 13.5, oy - 25)], width, "orange")
    front = p.limb([(ox + 5, oy - 28), (ox + 11, oy - 16), (ox + 15.5, oy - 11)], width, "orange")
    fist = lambda x, y: p.circle(x, y, 4.0, SKIN)  # noqa: E731
    return (back + fist(ox + 16, oy - 25) + body + stick + head + bristles + front + fist(ox + 18, oy - 10))


def pose_chair(big: bool) -> str:
    """Strapped in the execution chair (60 x 60 centred on (0, -5.5)): the body, the arm on the
    lap, the legs bent."""
    ox, oy = 30, 35.5
    wood = "wood"
    back = p.shaded(f"M{ox - 17:g},{oy - 31:g} L{ox - 12:g},{oy - 31:g} L{ox - 11:g},{oy + 1:g} L{ox - 16:g},{oy + 1:g}Z",
                    wood, 1.2)
    chair_legs = "".join(p.limb([(ox + x, oy + 1), (ox + x + d, oy + 10.5)], 2.2, wood) for x, d in ((-14, -1), (12, 1)))
    seat = p.shaded(f"M{ox - 16:g},{oy - 3:g} L{ox + 15:g},{oy - 3:g} L{ox + 15:g},{oy + 1.5:g} L{ox - 16:g},{oy + 1.5:g}Z",
                    wood, 1.2)
    body = placed(ox - 17.5, oy - 35.5, torso("prisoner", big))
    width = 7.6 if big else 6.6
    thighs = "".join(p.limb([(ox + dx, oy - 7), (ox + 15, oy - 6.5)], width, "orange") for dx in (-4, 1))
    shins = p.limb([(ox + 16, oy - 6.5), (ox + 17.5, oy + 4.5)], width, "orange")
    shoe = p.shaded(shoe_path(ox + 14.5, oy + 5), SHOE, 1.5)
    arm_line = p.limb([(ox + 5, oy - 28), (ox + 8, oy - 16), (ox + 13, oy - 11)], 7.8 if big else 6.8, "orange")
    fist = p.circle(ox + 15, oy - 10, 4.0, SKIN)
    straps = "".join(p.flat(f"M{ox + x:g},{oy + y:g} l4,0 l0.6,{h:g} l-4,0Z", ("#4b3a2c", "#4b3a2c"), p.THIN)
                     for x, y, h in ((9.5, -15.5, 8.5), (14.8, -2.5, 6)))
    return back + chair_legs + seat + body + thighs + shins + shoe + arm_line + fist + straps


def pose_injured(big: bool) -> str:
    """A lying patient's body (35 x 35 where the body is): bandaged, arms folded on it."""
    bandage = p.shaded("M6,10 L29,10 L29,15.5 L6,15.5Z" if not big else "M3.5,10 L31.5,10 L31.5,15.5 L3.5,15.5Z",
                       "white", 1.2, p.THIN)
    stain = p.shaded("M15.5,12.8 Q17.5,10.3 19.5,12.8 Q17.5,15.3 15.5,12.8Z", "red", 0.6, 0.8)
    width = 6.6 if big else 5.8
    arms = (p.limb([(7, 17), (16, 23.5)], width, "orange") + p.limb([(28, 17), (19, 23.5)], width, "orange")
            + p.circle(15.5, 24, 3.6, SKIN) + p.circle(19.5, 24, 3.6, SKIN))
    return torso("prisoner", big) + bandage + stain + arms


def pose_raincoat() -> str:
    """A rain coat down to the boots (45 x 60 centred on (0, -5.5)); hands and legs are hidden."""
    ox, oy = 22.5, 35.5
    boots = "".join(p.shaded(f"M{ox + dx - 3.5:g},{oy - 1:g} L{ox + dx + 3.5:g},{oy - 1:g} L{ox + dx + 3.8:g},{oy + 10:g} "
                             f"L{ox + dx - 3.8:g},{oy + 10:g}Z", BOOT, 1.2) for dx in (-5.5, 5.5))
    coat_d = (f"M{ox - 12:g},{oy - 33:g} Q{ox:g},{oy - 36:g} {ox + 12:g},{oy - 33:g} Q{ox + 15:g},{oy - 31:g} "
              f"{ox + 14.5:g},{oy - 26:g} L{ox + 16.5:g},{oy + 2:g} Q{ox + 16:g},{oy + 5:g} {ox + 12:g},{oy + 5:g} "
              f"L{ox - 12:g},{oy + 5:g} Q{ox - 16:g},{oy + 5:g} {ox - 16.5:g},{oy + 2:g} L{ox - 14.5:g},{oy - 26:g} "
              f"Q{ox - 15:g},{oy - 31:g} {ox - 12:g},{oy - 33:g}Z")
    coat = p.shaded(coat_d, "gold", 3)
    seam = p.stroke(f"M{ox:g},{oy - 30:g} L{ox:g},{oy + 5:g}")
    buttons = "".join(p.circle(ox + 2.4, oy + y, 1.1, "white", 0.8) for y in (-24, -16, -8))
    collar = p.flat(f"M{ox - 6:g},{oy - 34:g} L{ox:g},{oy - 28:g} L{ox + 6:g},{oy - 34:g} L{ox + 7:g},{oy - 30:g} "
                    f"L{ox:g},{oy - 25.5:g} L{ox - 7:g},{oy - 30:g}Z", ("#d1a82e", "#d1a82e"), p.THIN)
    sleeves = "".join(p.limb([(ox + s * 10, oy - 30), (ox + s * 15, oy - 8)], 7.4, "gold") for s in (-1, 1))
    hands = "".join(p.circle(ox + s * 15.6, oy - 3.5, 3.6, SKIN) for s in (-1, 1))
    return boots + hands + coat + sleeves + seam + buttons + collar


def shadow() -> str:
    return p.shadow_ellipse(20, 12.5, 15, 5)


def outfit_of(kind: str) -> tuple[str, bool]:
    """A body kind's outfit and whether it is the big body."""
    big = kind.endswith("2")
    for prefix in ("Lawyer", "Naked"):
        if kind.startswith(prefix):
            return prefix, big
    return ("prisoner", big) if kind in ("1", "2") else (kind, False)


KINDS = ("1", "2", "g", "girl", "doctor", "warden", "Lawyer1", "Lawyer2", "Naked1", "Naked2")


def generate(ctx) -> None:
    for kind in KINDS:
        outfit, big = outfit_of(kind)
        ctx.svg(f"prisonChar_body{kind}.png", p.svg(35, 35, torso(outfit, big)))
        ctx.svg(f"prisonChar_hand{kind}.png", p.svg(20, 35, arm(outfit, big)))
        ctx.svg(f"prisonChar_leg{kind}.png", p.svg(15, 22, leg(outfit, big)))
    for size in ("1", "2"):
        big = size == "2"
        ctx.svg(f"prisonChar_bodyInjured{size}.png", p.svg(35, 35, pose_injured(big)))
        ctx.svg(f"prisonChar_bodyChair{size}.png", p.svg(60, 60, pose_chair(big)))
        ctx.svg(f"prisonChar_bodyBox{size}.png", p.svg(60, 40, pose_box(big)))
        ctx.svg(f"prisonChar_bodyBroom{size}.png", p.svg(45, 60, pose_broom(big)))
    ctx.svg("prisonChar_bodyRainCoat.png", p.svg(45, 60, pose_raincoat()))
    ctx.svg("shadow.png", p.svg(40, 25, shadow()))
