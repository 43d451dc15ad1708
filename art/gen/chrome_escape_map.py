"""The escape map: the whole prison seen from above on a paper plan, 1536 x 410, cut into three
pictures of 512 x 410 (escapeMap1_p .. escapeMap3_p), with every route node's place named in the
player's language (locationName of the tables) beside the spot where the game sticks its pin."""
from chrome import LINE, THIN, ink, svg
from palette import INK, base, shade

import text
import words

MAP_W, MAP_H, PART_W = 1536, 410, 512
HALO = 2

# route node: (its place's key in locationName, node x, node y, label centre x, label centre y)
NODES = [
    ("freedom", 75, 218, 58, 242), ("mainGate", 130, 180, 126, 200), ("movingBus", 212, 205, 200, 226),
    ("wardenOffice", 262, 180, 258, 200), ("securityRoom", 290, 225, 300, 246), ("bus", 357, 180, 360, 200),
    ("laundry", 452, 192, 418, 196), ("kitchen", 475, 224, 470, 246), ("kitchenDoor", 540, 214, 550, 236),
    ("cell3", 590, 155, 562, 160), ("roofTop", 620, 95, 662, 102), ("freedom", 600, 65, 568, 54),
    ("cell2", 650, 197, 668, 214), ("cell1", 610, 228, 572, 228), ("storeRoom", 600, 257, 568, 272),
    ("solitary", 650, 267, 668, 288), ("toilet", 710, 228, 736, 248), ("toiletTop", 700, 188, 754, 182),
    ("breakroom", 781, 214, 804, 236), ("guardTower", 1065, 228, 1065, 250), ("executionRoom", 1180, 218, 1166, 240),
    ("sickBay", 1215, 175, 1196, 195), ("highFence", 1295, 175, 1302, 196), ("dog", 1310, 228, 1318, 250),
    ("freedom", 1410, 218, 1422, 242),
]
LABEL_W, LABEL_H = 66, 21


def building(x, y, w, h, roof: str) -> str:
    """A building from above: its roof with a ridge line and a shade band on the lower right."""
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{base(roof)}" {ink(LINE)}/>'
           f'<rect x="{x + 3}" y="{y + h - 5}" width="{w - 4}" height="4" fill="{shade(roof)}"/>'
           f'<path d="M{x + 4},{y + h / 2} L{x + w - 4},{y + h / 2}" {ink(THIN)} stroke-opacity="0.5"/>')


def trees(points) -> str:
    return "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{base("green")}" {ink(LINE)}/>'
                   f'<circle cx="{x + r * 0.3:g}" cy="{y + r * 0.3:g}" r="{r * 0.45:g}" fill="{shade("green")}"/>'
                   for x, y, r in points)


def plan() -> str:
    """Everything but the names, in map coordinates."""
    out = f'<rect x="0" y="0" width="{MAP_W}" height="{MAP_H}" fill="{base("paper")}"/>'
    out += "".join(f'<path d="M{x},0 L{x},{MAP_H}" stroke="{shade("paper")}" stroke-width="1"/>'
                   for x in range(32, MAP_W, 64))
    out += "".join(f'<path d="M0,{y} L{MAP_W},{y}" stroke="{shade("paper")}" stroke-width="1"/>'
                   for y in range(25, MAP_H, 64))
    # outside: grass, the road in, the woods beyond the fence
    out += f'<rect x="0" y="0" width="112" height="{MAP_H}" fill="{base("green")}" fill-opacity="0.35"/>'
    out += f'<rect x="1350" y="0" width="186" height="{MAP_H}" fill="{base("green")}" fill-opacity="0.35"/>'
    out += f'<path d="M0,196 L400,196" stroke="{base("asphalt")}" stroke-width="26"/>'
    out += f'<path d="M0,196 L400,196" stroke="{base("white")}" stroke-width="1.5" stroke-dasharray="10 8"/>'
    out += trees([(20, 60, 14), (46, 110, 12), (24, 300, 15), (70, 350, 12), (1380, 80, 14), (1440, 130, 16),
                  (1500, 70, 13), (1470, 300, 16), (1390, 340, 13), (1510, 220, 12)])
    # the wall round the prison, with the gate
    out += (f'<rect x="112" y="34" width="1238" height="292" fill="{base("concrete")}" fill-opacity="0.5" '
            f'stroke="{base("brick")}" stroke-width="7"/>'
            f'<rect x="112" y="34" width="1238" height="292" fill="none" {ink(THIN)}/>')
    out += f'<rect x="106" y="178" width="14" height="36" fill="{base("steel")}" {ink(LINE)}/>'
    # the admin block (warden, security), the garage road and the bus stop
    out += building(232, 150, 96, 44, "navy") + building(262, 208, 70, 38, "steel")
    out += f'<rect x="336" y="168" width="50" height="24" rx="4" fill="{base("orange")}" {ink(LINE)}/>'
    # kitchen and laundry, the cell block with the toilets and the store, the break room
    out += building(414, 168, 70, 38, "tile") + building(440, 212, 84, 34, "tile")
    out += building(560, 84, 140, 96, "brick") + building(560, 186, 118, 98, "brick")
    out += building(684, 196, 56, 52, "tile") + building(748, 196, 64, 38, "navy")
    out += (f'<circle cx="600" cy="58" r="15" fill="{base("asphalt")}" {ink(LINE)}/>'
            f'<circle cx="600" cy="58" r="9" fill="none" stroke="{base("gold")}" stroke-width="2.5"/>')
    # the court yard with its guard tower
    out += (f'<rect x="880" y="120" width="260" height="180" rx="6" fill="{base("concrete")}" {ink(LINE)}/>'
            f'<rect x="910" y="150" width="90" height="60" fill="none" stroke="{base("white")}" stroke-width="2"/>'
            f'<circle cx="1110" cy="146" r="13" fill="{base("wood")}" {ink(LINE)}/>'
            f'<circle cx="1110" cy="146" r="6" fill="{shade("wood")}"/>')
    # the execution room and the sick bay
    out += building(1150, 200, 60, 44, "steel") + building(1190, 150, 70, 40, "white")
    out += (f'<path d="M1219,158 L1231,158 M1225,152 L1225,164" stroke="{base("red")}" stroke-width="3" '
            'stroke-linecap="round"/>')
    # the high fence and the dog run
    out += f'<path d="M1290,40 L1290,320" stroke="{base("steel")}" stroke-width="4" stroke-dasharray="2 3"/>'
    out += (f'<rect x="1294" y="212" width="48" height="52" fill="{base("green")}" fill-opacity="0.4" '
            f'stroke="{base("steel")}" stroke-width="2" stroke-dasharray="3 2"/>')
    return out


def labels(ctx, language: str) -> list[tuple[float, float, text.Fit]]:
    """Each node's name fitted beside its pin: (label centre x, y, fit)."""
    placed = []
    for key, _, _, lx, ly in NODES:
        fit = text.fit(words.words_at(ctx.repo, language, ("locationName", key)), "Komika Jam", language,
                       LABEL_W, LABEL_H, 10)
        placed.append((lx, ly, fit))
    return placed


def part(ctx, language: str, index: int, background: str, names) -> str:
    left = index * PART_W
    body = f'<svg x="{-left}" y="0" width="{MAP_W}" height="{MAP_H}" viewBox="0 0 {MAP_W} {MAP_H}">{background}</svg>'
    name = f"escapeMap{index + 1}_p.png"
    for lx, ly, fit in names:
        if left <= lx < left + PART_W:
            text.record(ctx, name, language, fit)
            body += text.svg_text(fit, lx - left, ly, INK, base("white"), HALO)
    return svg(PART_W, MAP_H, body)


def generate(ctx) -> None:
    background = plan()
    for language in words.languages():
        names = labels(ctx, language)
        for index in range(3):
            ctx.svg(f"{language}/escapeMap{index + 1}_p.png", part(ctx, language, index, background, names))
