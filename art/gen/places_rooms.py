"""The work and special rooms: laundry, guards' break room, store room, sick bay, warden's office,
security room and its desk, solitary, the execution room and its door, the kitchen's back door."""
import places as pl
from palette import INK, base, shade
from places import Pic


def room(p: Pic, floor, wall="concrete", floor_colour="concrete", panel=48, dado=0, dado_colour=None, floor_tone=None):
    pl.panel_wall(p, -2, -2, 324, floor + 2, colour=wall, panel=panel, dado=dado, dado_colour=dado_colour)
    pl.ground(p, floor, colour=floor_colour)
    if floor_tone:
        p.rect(-2, floor + 6, 324, 480, floor_tone, line=0)
    pl.skirting(p, floor + 1, colour="steel", height=4)


def washer(p: Pic, x, floor, running=False):
    p.rect(x, floor - 50, 44, 50, base("white"), line=pl.LINE, rx=3)
    p.rect(x, floor - 50, 44, 10, shade("white"), line=1.5)
    p.circle(x + 22, floor - 22, 14, shade("steel"), line=1.5)
    p.circle(x + 22, floor - 22, 10, base("blue") if running else shade("sky"), line=1.2)
    p.circle(x + 34, floor - 45, 2, base("green") if running else base("red"), line=0.8)


def hanging_line(p: Pic, x0, x1, y, clothes):
    p.path(f"M{x0} {y}Q{(x0 + x1) / 2} {y + 8} {x1} {y}", line=1.2)
    for k, c in enumerate(clothes):
        x = x0 + 14 + k * (x1 - x0 - 28) / max(1, len(clothes) - 1)
        sag = 8 * (1 - ((x - (x0 + x1) / 2) / ((x1 - x0) / 2)) ** 2)
        top = y + sag
        p.path(f"M{x - 10} {top}h20l4 8l-5 2v16h-18v-16l-5 -2z", fill=base(c), line=1.5)
        p.rect(x - 9, top + 20, 18, 4, shade(c), line=0)


def basket(p: Pic, x, floor, colour="blue"):
    p.path(f"M{x} {floor - 26}h36l-4 26h-28z", fill=base(colour), line=pl.LINE)
    p.lines([(x + 6, floor - 18, x + 30, floor - 18), (x + 7, floor - 10, x + 29, floor - 10)], line=1, colour=shade(colour))
    p.path(f"M{x + 4} {floor - 26}q8 -10 14 -2q6 -8 14 2", fill=base("orange"), line=1.5)


def laundry() -> str:
    p = Pic()
    floor = 150
    room(p, floor, wall="concrete", floor_colour="concrete", dado=40, dado_colour=base("blue"), floor_tone="#c4bfb3")
    for k, x in enumerate((16, 66, 116)):
        washer(p, x, floor, running=k != 1)
    hanging_line(p, 170, 318, 48, ("orange", "orange", "white", "orange", "navy"))
    basket(p, 200, floor + 8)
    basket(p, 270, floor + 6, "red")
    pl.lamp(p, 90, 0, lit=True, drop=28)
    return p.svg()


def breakroom() -> str:
    """The guards' break room: sofa, coffee, vending machine and lockers."""
    p = Pic()
    floor = 140
    room(p, floor, wall="concrete", dado=34, dado_colour=base("navy"), floor_colour="wood")
    for x in range(10, 100, 22):  # lockers
        p.rect(x, floor - 86, 22, 86, base("steel"), line=1.5)
        p.lines([(x + 5, floor - 78 + k * 4, x + 17, floor - 78 + k * 4) for k in range(3)], line=1, colour=shade("steel"))
        p.rect(x + 16, floor - 46, 3, 8, shade("steel"), line=0.8)
    # sofa
    p.rect(120, floor - 40, 90, 26, base("red"), line=pl.LINE, rx=6)
    p.rect(116, floor - 22, 98, 18, base("red"), line=pl.LINE, rx=4)
    p.rect(120, floor - 10, 90, 6, shade("red"), line=0)
    p.rect(124, floor - 4, 5, 6, shade("wood"), line=1.2)
    p.rect(201, floor - 4, 5, 6, shade("wood"), line=1.2)
    # a coffee table with donuts
    pl.table(p, 140, floor + 16, 52, h=16, colour="wood")
    for dx in (8, 22):
        p.circle(140 + dx, floor + 1, 5, base("gold"), line=1.2)
        p.circle(140 + dx, floor + 1, 1.8, base("wood"), line=0.8)
    p.rect(176, floor - 6, 8, 8, base("white"), line=1.2)
    # vending machine and a coffee maker
    p.rect(238, floor - 92, 50, 92, base("blue"), line=pl.LINE, rx=2)
    p.rect(244, floor - 84, 30, 52, shade("sky"), line=pl.DETAIL)
    for row in range(3):
        for col in range(3):
            p.rect(247 + col * 9, floor - 80 + row * 17, 6, 10, base(("red", "gold", "green")[(row + col) % 3]), line=0.8)
    p.rect(278, floor - 70, 6, 16, shade("steel"), line=pl.DETAIL)
    p.rect(244, floor - 24, 30, 10, base("night"), line=pl.DETAIL)
    pl.clock(p, 180, 58)
    p.rect(298, floor - 56, 20, 6, base("wood"), line=1.2)
    return p.svg()


def crate(p: Pic, x, y, w, h):
    p.rect(x, y, w, h, base("cardboard"), line=pl.LINE)
    p.lines([(x, y + h / 2, x + w, y + h / 2)], line=1, colour=shade("cardboard"))
    p.rect(x + w / 2 - 5, y, 10, h, shade("cardboard"), line=0, extra=' opacity="0.6"')


def store_room() -> str:
    p = Pic()
    floor = 120
    room(p, floor, floor_tone="#bfb9ab")
    for y in (40, 80):  # shelves
        pl.shelf(p, 10, y, 150, items=((4, 24, 20, "cardboard"), (32, 30, 26, "cardboard"), (70, 16, 14, "white"),
                                       (92, 26, 22, "cardboard"), (124, 20, 18, "green")))
    p.rect(10, 30, 4, floor - 30, shade("wood"), line=1.5)
    p.rect(156, 30, 4, floor - 30, shade("wood"), line=1.5)
    crate(p, 210, floor - 46, 46, 36)
    crate(p, 256, floor - 40, 40, 30)
    crate(p, 230, floor - 76, 40, 30)
    # brooms and a mop against the wall
    p.path(f"M300 {floor - 4}L312 {floor - 80}M292 {floor - 4}L298 {floor - 70}", line=2.5, colour=shade("wood"))
    p.rect(286, floor - 10, 14, 8, base("gold"), line=1.2)
    pl.lamp(p, 200, 0, lit=True, drop=22)
    # the mouth of the tunnel from the four-men cell, low in a corner of the floor
    p.ellipse(196, 236, 28, 8, base("night"), line=pl.LINE)
    p.path("M172 236q4 -7 12 -7M210 229q10 2 13 7", line=1.5, colour=shade("concrete"))
    return p.svg()


def sick_bed(p: Pic, x0, x1, top, colour="white"):
    """A hospital bed whose mattress top is at row `top`."""
    p.rect(x0 + 4, top + 10, 5, 22, shade("steel"), line=1.5)
    p.rect(x1 - 9, top + 10, 5, 22, shade("steel"), line=1.5)
    p.rect(x0, top - 14, 6, 24, base("steel"), line=1.5)
    p.rect(x0, top + 4, x1 - x0, 8, base("steel"), line=1.5)
    p.rect(x0 + 4, top - 2, x1 - x0 - 8, 8, base(colour), line=1.5)
    p.circle(x0 + 8, top + 34, 3, INK, line=0)
    p.circle(x1 - 8, top + 34, 3, INK, line=0)


def sick_bay() -> str:
    p = Pic()
    floor = 78
    room(p, floor, wall="white", floor_colour="tile", panel=60, floor_tone="#b3d3cc")
    p.rect(-2, 20, 324, 8, base("tile"), line=0)
    pl.window(p, 150, 36, 40, 28, bars=3)
    # a red cross plate and a cabinet of medicine
    p.rect(230, 30, 26, 26, base("white"), line=1.5)
    p.path("M239 33h8v7h7v8h-7v7h-8v-7h-7v-8h7z", fill=base("red"), line=1)
    p.rect(270, 24, 40, 54, base("white"), line=pl.LINE)
    p.rect(274, 28, 32, 22, shade("sky"), line=pl.DETAIL)
    for k, c in enumerate(("red", "green", "gold", "blue")):
        p.rect(277 + k * 7, 38, 5, 10, base(c), line=0.8)
    # the beds: the patients lie with their feet at the bed's right end (or left, on the right bed)
    sick_bed(p, 4, 108, 100)
    sick_bed(p, 2, 104, 182)
    sick_bed(p, 206, 318, 182)
    p.rect(270, 96, 3, 70, shade("steel"), line=1.2)  # a drip stand
    p.rect(262, 96, 18, 14, shade("sky"), line=1.2, rx=3)
    sick_bed(p, 0, 118, 266)
    # the clipboard at the front bed's foot where the game writes the days left
    p.rect(86, 286, 70, 22, base("paper"), line=1.5, rx=2)
    p.rect(114, 282, 14, 6, base("steel"), line=1)
    return p.svg()


def warden_office() -> str:
    p = Pic()
    floor = 150
    room(p, floor, wall="wood", panel=40, dado=44, dado_colour=shade("wood"), floor_colour="red", floor_tone="#b85048")
    p.rect(-2, floor + 6, 324, 480, "#b04a40", line=0)
    # a big window with the sky and the wall outside
    p.rect(110, 30, 100, 64, shade("sky"), line=pl.LINE)
    p.rect(110, 76, 100, 18, base("brick"), line=pl.DETAIL)
    p.lines([(160, 30, 160, 94), (110, 62, 210, 62)], line=3, colour=shade("wood"))
    # bookcase
    p.rect(12, 28, 70, floor - 28, base("wood"), line=pl.LINE)
    for y in (58, 90, 122):
        p.rect(16, y, 62, 4, shade("wood"), line=1)
        for k in range(6):
            c = ("red", "navy", "green", "gold", "blue", "paper")[(k + y) % 6]
            p.rect(18 + k * 10, y - 22 + (k % 2) * 3, 8, 22 - (k % 2) * 3, base(c), line=0.8)
    # the desk and its chair
    p.rect(228, floor - 72, 44, 48, base("asphalt"), line=pl.LINE, rx=6)
    p.rect(196, floor - 36, 110, 36, base("wood"), line=pl.LINE)
    p.rect(196, floor - 40, 110, 6, shade("wood"), line=1.5)
    p.rect(206, floor - 28, 36, 22, shade("wood"), line=pl.DETAIL)
    p.rect(206, floor - 50, 14, 10, base("paper"), line=1)
    p.rect(280, floor - 56, 3, 16, shade("steel"), line=1)
    p.path(f"M274 {floor - 56}h14l-3 -6h-8z", fill=base("green"), line=1.2)
    # a safe and a framed star
    p.rect(112, floor - 40, 40, 40, shade("steel"), line=pl.LINE, rx=2)
    p.circle(132, floor - 20, 7, base("steel"), line=1.5)
    p.rect(240, 32, 40, 30, base("gold"), line=1.5)
    p.poly([(260, 36), (264, 46), (274, 46), (266, 52), (269, 60), (260, 55), (251, 60), (254, 52), (246, 46), (256, 46)],
           base("white"), line=1)
    return p.svg()


def monitors(p: Pic, x0, y0, cols, rows, night_scenes=True):
    for r in range(rows):
        for c in range(cols):
            x = x0 + c * 40
            y = y0 + r * 30
            p.rect(x, y, 36, 26, base("asphalt"), line=1.5, rx=2)
            p.rect(x + 3, y + 3, 30, 20, ("#46607f", "#4f7a5a", "#5a5a80")[(r + c) % 3], line=pl.DETAIL)
            p.path(f"M{x + 5} {y + 20}l8 -8l6 4l10 -9", line=1, colour=base("white"), extra=' opacity="0.7"')


def security_room() -> str:
    p = Pic()
    floor = 150
    room(p, floor, wall="steel", panel=64, dado=0)
    p.rect(-2, -2, 324, floor + 2, shade("steel"), line=0, extra=' opacity="0.35"')
    monitors(p, 24, 34, 7, 3)
    p.rect(18, 28, 290, 100, "none", line=pl.LINE)
    # the alarm box
    p.rect(290, 134, 22, 14, base("red"), line=1.5, rx=3)
    return p.svg()


def security_desk() -> str:
    """The monitors' control desk (150 x 70), in front of the first guard."""
    p = Pic(150, 70)
    p.rect(2, 18, 146, 50, base("steel"), line=pl.LINE)
    p.rect(2, 18, 146, 8, shade("steel"), line=1.5)
    p.poly([(6, 18), (144, 18), (138, 6), (12, 6)], base("asphalt"), line=pl.LINE)
    for k in range(8):
        p.circle(22 + k * 14, 12, 2.6, base(("red", "green", "gold")[k % 3]), line=0.8)
    p.rect(100, 8, 26, 6, shade("steel"), line=0.8)
    p.rect(12, 34, 60, 26, shade("steel"), line=pl.DETAIL)
    p.rect(80, 34, 60, 26, shade("steel"), line=pl.DETAIL)
    return p.svg()


def solitary() -> str:
    """A bare dark cell; the game scrawls the days left on the wall above the player."""
    p = Pic()
    floor = 170
    room(p, floor, wall="asphalt", panel=70, floor_colour="concrete", floor_tone="#8f8a80")
    p.rect(-2, -2, 324, floor + 2, INK, line=0, extra=' opacity="0.25"')
    # the heavy door with its slot on the left
    pl.door(p, 20, 62, 62, floor - 62, colour="steel", window_h=0)
    p.rect(34, 100, 34, 6, INK, line=1)
    # scratches of days on the wall (no words)
    p.path("".join(f"M{240 + k * 6} 120v14" for k in range(5)) + "M236 132l30 -10", line=1.5, colour=shade("concrete"))
    # the mattress and a bucket
    p.rect(196, floor - 4, 100, 12, base("paper"), line=pl.LINE, rx=3)
    p.rect(196, floor + 4, 100, 4, shade("paper"), line=0)
    p.rect(100, floor - 18, 18, 20, shade("steel"), line=1.5)
    # one bulb, a narrow pool of light
    g = p.glow("bulb", "#fff2b8", 0.35)
    p.ellipse(160, 110, 90, 120, g, line=0)
    p.lines([(160, 0, 160, 36)], line=1.2)
    p.circle(160, 40, 5, "#fff2b8", line=1.2)
    return p.svg()


def execution_room() -> str:
    p = Pic()
    floor = 160
    room(p, floor, wall="concrete", panel=56, dado=50, dado_colour=shade("steel"), floor_colour="steel", floor_tone="#7e8894")
    p.rect(-2, -2, 324, floor + 2, INK, line=0, extra=' opacity="0.15"')
    # the witnesses' window
    p.rect(30, 36, 110, 50, base("night"), line=pl.LINE)
    p.lines([(85, 36, 85, 86)], line=3, colour=base("steel"))
    p.rect(28, 84, 114, 5, base("steel"), line=1.5)
    # the switch box with its lever and warning light
    p.rect(236, 50, 50, 70, base("steel"), line=pl.LINE)
    p.rect(242, 58, 38, 40, shade("steel"), line=pl.DETAIL)
    p.path("M261 98V70l14 -12", line=4, colour=INK)
    p.circle(275, 58, 5, base("red"), line=1.2)
    p.path("M236 100H170V160", line=4, colour=INK)
    p.path("M236 110H180V160", line=2.5, colour=shade("steel"))
    p.circle(262, 30, 8, base("red"), line=pl.DETAIL)
    g = p.glow("warn", "#d6453d", 0.4)
    p.circle(262, 30, 24, g, line=0)
    pl.lamp(p, 160, 0, lit=True, drop=30)
    # the drain in the floor
    p.ellipse(160, 230, 16, 5, shade("steel"), line=pl.DETAIL)
    return p.svg()


def execution_room_door() -> str:
    """The corridor before the execution room: a heavy door under a red light."""
    p = Pic()
    floor = 150
    room(p, floor, wall="concrete", panel=60, dado=40, dado_colour=shade("steel"), floor_tone="#aaa497")
    p.rect(-2, -2, 324, floor + 2, INK, line=0, extra=' opacity="0.12"')
    p.rect(110, 28, 100, floor - 28, shade("steel"), line=pl.LINE)
    p.rect(118, 36, 84, floor - 36, base("steel"), line=pl.LINE)
    for y in (56, 96, 130):
        p.lines([(118, y, 202, y)], line=2, colour=shade("steel"))
    p.circle(190, 92, 6, base("gold"), line=1.5)  # the wheel's hub
    p.path("M190 80v24M178 92h24", line=2.5)
    p.rect(216, 84, 18, 26, base("asphalt"), line=1.5, rx=2)  # the key pad
    for k in range(6):
        p.circle(222 + (k % 2) * 6, 90 + (k // 2) * 6, 1.4, base("white"), line=0)
    p.circle(160, 18, 8, base("red"), line=pl.DETAIL)
    g = p.glow("red", "#d6453d", 0.45)
    p.circle(160, 22, 40, g, line=0)
    for x in (40, 280):
        p.rect(x - 8, 60, 16, 22, "#fff2b8", line=1.5, rx=3)
    return p.svg()


def kitchen_door() -> str:
    """The kitchen's back door at night: a yard corner with bins under a lamp."""
    p = Pic()
    floor = 150
    pl.brick_wall(p, -4, -2, 328, floor + 2, cap=False)
    p.rect(-4, -2, 328, floor + 2, base("night"), line=0, extra=' opacity="0.35"')
    pl.door(p, 130, 46, 60, floor - 46, colour="steel")
    p.rect(124, 40, 72, 6, shade("steel"), line=1.5)
    pl.lamp(p, 160, 0, lit=True, drop=16)
    pl.window(p, 30, 56, 50, 34, night=True, bars=3)
    p.rect(30, 56, 50, 34, "#f6d97a", line=pl.DETAIL, extra=' opacity="0.6"')
    for x in (228, 270):
        p.rect(x, floor - 46, 36, 46, base("green"), line=pl.LINE, rx=2)
        p.rect(x - 2, floor - 50, 40, 7, shade("green"), line=1.5)
    p.rect(226, floor - 60, 16, 10, base("cardboard"), line=1.2)
    pl.ground(p, floor, colour="asphalt")
    p.rect(-2, floor + 6, 324, 480, "#4d4d53", line=0)
    return p.svg()


def generate(ctx):
    for name, draw in (("bg_laundry", laundry), ("bg_breakroom", breakroom), ("bg_storeRoom", store_room),
                       ("bg_sickBay", sick_bay), ("bg_wardenOffice", warden_office),
                       ("bg_securityRoom", security_room), ("securityRoom_table", security_desk),
                       ("bg_solitary", solitary), ("bg_executionRoom", execution_room),
                       ("bg_executionRoomDoor", execution_room_door), ("bg_kitchenDoor", kitchen_door)):
        ctx.svg(name + ".png", draw())
