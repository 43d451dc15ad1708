"""The lunch hall and the kitchen at work, with the counter, the table rows, food and plate; the
toilet and its shower time, with the shower heads, their water and the puddles."""
import places as pl
from palette import INK, base, shade
from places import Pic

STEAM = "#fbf8f1"


def pots(p: Pic, x, y):
    """Pots and pans hanging from a rail at row y."""
    p.lines([(x, y, x + 120, y)], line=2.5, colour=shade("steel"))
    for k, (dx, r) in enumerate(((12, 8), (38, 11), (70, 7), (98, 10))):
        p.lines([(x + dx, y, x + dx, y + 8)], line=1.2)
        p.circle(x + dx, y + 8 + r, r, base("steel") if k % 2 else base("red"), line=1.5)


def stove(p: Pic, x, floor, w=80):
    p.rect(x, floor - 40, w, 40, base("steel"), line=pl.LINE)
    p.rect(x + 8, floor - 28, w - 16, 20, shade("steel"), line=pl.DETAIL)
    p.rect(x - 2, floor - 44, w + 4, 6, base("white"), line=1.5)
    p.rect(x + 12, floor - 62, 24, 18, base("steel"), line=1.5)  # a big pot on it
    p.rect(x + 10, floor - 64, 28, 4, shade("steel"), line=1.2)
    p.path(f"M{x + 18} {floor - 68}q-4 -8 2 -14M{x + 28} {floor - 68}q4 -8 -2 -16", line=1.5, colour=STEAM)
    p.rect(x + 46, floor - 54, 26, 10, base("asphalt"), line=1.5)  # a pan


def hood(p: Pic, x, y, w):
    p.poly([(x + 10, y), (x + w - 10, y), (x + w, y + 18), (x, y + 18)], base("steel"), line=pl.LINE)
    p.rect(x + w / 2 - 8, y - 30, 16, 30, shade("steel"), line=pl.LINE)


def lunch_hall() -> str:
    """The hall seen over the serving counter: the kitchen behind, a calm tiled floor in front."""
    p = Pic()
    wall_bottom = 92
    pl.tile_wall(p, -2, -2, 324, wall_bottom + 2, size=18)
    hood(p, 150, 20, 120)
    stove(p, 168, wall_bottom, 84)
    pots(p, 20, 34)
    pl.shelf(p, 20, 72, 110, items=((8, 16, 14, "white"), (30, 14, 10, "red"), (52, 20, 16, "steel"), (80, 16, 12, "gold")))
    p.rect(270, 40, 40, 52, base("white"), line=pl.LINE)  # the fridge
    p.rect(300, 52, 4, 16, shade("steel"), line=pl.DETAIL)
    pl.ground(p, wall_bottom, colour="tile")
    p.rect(-2, wall_bottom + 6, 324, 400, "#a9cbc4", line=0)  # the hall's floor, a step lighter than the wall
    p.lines([(0, 200, 320, 200), (0, 280, 320, 280)], line=1, colour=shade("tile"), extra=' opacity="0.6"')
    return p.svg()


def kitchen_work() -> str:
    """The kitchen itself: counters and stoves along the wall, floor from row 140."""
    p = Pic()
    floor = 140
    pl.tile_wall(p, -2, -2, 324, floor + 2, size=18)
    pl.window(p, 40, 38, 50, 34, bars=3)
    hood(p, 160, 36, 130)
    stove(p, 170, floor, 110)
    p.rect(10, floor - 40, 130, 40, base("white"), line=pl.LINE)  # the work counter with its sink
    p.rect(14, floor - 44, 122, 6, base("steel"), line=1.5)
    p.rect(30, floor - 44, 40, 5, shade("steel"), line=pl.DETAIL)
    p.path(f"M50 {floor - 44}v-14h8", line=2.2)
    p.rect(90, floor - 58, 30, 14, base("wood"), line=1.5)  # a chopping board with a carrot
    p.path(f"M96 {floor - 52}l18 -2", line=3, colour=base("orange"))
    pots(p, 180, 96)
    for x in (300,):
        p.rect(x - 14, floor - 50, 28, 50, base("steel"), line=pl.LINE)  # a bin of scraps
        p.rect(x - 16, floor - 54, 32, 6, shade("steel"), line=1.5)
    pl.ground(p, floor, colour="tile")
    p.rect(-2, floor + 6, 324, 400, "#a9cbc4", line=0)
    return p.svg()


def counter() -> str:
    """The serving counter (320 x 75): the cook stands behind it, the line in front; clear below."""
    p = Pic(320, 75)
    p.rect(-2, 14, 324, 32, base("steel"), line=pl.LINE)
    p.rect(-2, 14, 324, 5, shade("steel"), line=0)
    for x in range(30, 320, 64):
        p.rect(x, 22, 36, 18, shade("steel"), line=pl.DETAIL)
    p.rect(-2, 30, 324, 4, base("white"), line=pl.DETAIL)  # the tray rail
    p.rect(-2, 6, 324, 9, base("white"), line=pl.LINE)  # the top with its food trays
    for x, c in ((40, "orange"), (90, "green"), (140, "gold"), (190, "red"), (240, "paper")):
        p.rect(x, 4, 36, 6, base(c), line=pl.DETAIL)
        p.rect(x, 7, 36, 3, shade(c), line=0)
    p.rect(-2, 44, 324, 4, shade("steel"), line=1.5)
    return p.svg()


def table_row() -> str:
    """A row of two tables (320 x 75) seen from the front; diners sit behind them."""
    p = Pic(320, 75)
    for x0, x1 in ((6, 124), (148, 266)):
        w = x1 - x0
        p.rect(x0 + 8, 38, 6, 26, shade("steel"), line=1.5)
        p.rect(x1 - 14, 38, 6, 26, shade("steel"), line=1.5)
        p.rect(x0, 18, w, 16, base("wood"), line=pl.LINE)
        p.rect(x0, 32, w, 8, shade("wood"), line=pl.LINE)
        p.lines([(x0 + 4, 22, x1 - 4, 22)], line=1, colour=shade("wood"), extra=' opacity="0.7"')
        p.rect(x0 - 4, 52, w + 8, 6, base("steel"), line=1.5)  # the bench in front
        p.rect(x0 + 2, 58, 4, 8, shade("steel"), line=1.2)
        p.rect(x1 - 6, 58, 4, 8, shade("steel"), line=1.2)
    return p.svg()


def tray(p: Pic, full: bool):
    p.rect(2, 14, 34, 14, base("steel"), line=1.5, rx=2)
    p.ellipse(19, 19, 12, 5, base("white"), line=1.2)
    if full:
        p.ellipse(15, 17, 6, 3.5, base("orange"), line=1)   # beans
        p.ellipse(23, 17, 5, 3, base("paper"), line=1)      # mash
        p.path("M20 14q2 -3 4 -1", line=1, colour=base("green"))
        p.rect(28, 8, 5, 12, base("white"), line=1)         # a carton
    else:
        p.path("M12 18l3 1M22 17l2 1", line=1, colour=shade("white"))


def food(full: bool) -> str:
    p = Pic(38, 30)
    tray(p, full)
    return p.svg()


# the toilet -------------------------------------------------------------------------------------------
FLOOR_T = 112


def toilet_room(p: Pic):
    pl.tile_wall(p, -2, -2, 324, FLOOR_T + 2, colour="white", size=16)
    p.rect(-2, -2, 324, 36, base("tile"), line=0)
    pl.ground(p, FLOOR_T, colour="tile")
    p.rect(-2, FLOOR_T + 6, 324, 400, "#a9cbc4", line=0)
    for cx, cy in ((160, 260), (160, 180)):
        p.ellipse(cx, cy, 12, 4, shade("tile"), line=pl.DETAIL)  # floor drains
        p.lines([(cx - 6, cy, cx + 6, cy)], line=1)


def stalls(p: Pic, x0, n):
    for k in range(n):
        x = x0 + k * 44
        p.rect(x, 40, 40, FLOOR_T - 44, base("blue"), line=pl.LINE)
        p.rect(x + 32, 72, 4, 4, base("gold"), line=pl.DETAIL)
        p.rect(x - 2, 36, 44, 5, shade("blue"), line=1.5)


def mirror_and_sinks(p: Pic, x0, n):
    for k in range(n):
        x = x0 + k * 40
        p.rect(x - 12, 44, 24, 22, shade("sky"), line=1.5)
        p.path(f"M{x - 8} 60l10 -12", line=1.5, colour=base("white"))
        pl.sink(p, x, 76)
        p.rect(x - 3, 88, 6, FLOOR_T - 88, shade("steel"), line=1.2)


def toilet_work() -> str:
    """The toilet out of shower time: stalls and sinks to clean."""
    p = Pic()
    toilet_room(p)
    stalls(p, 14, 3)
    mirror_and_sinks(p, 188, 3)
    p.rect(292, 94, 14, 18, base("gold"), line=1.5)  # a mop bucket
    p.path("M299 94l10 -44", line=2, colour=shade("wood"))
    return p.svg()


def toilet_showers() -> str:
    """Shower time: the same room with towels on the hooks and steam under the ceiling."""
    p = Pic()
    toilet_room(p)
    p.rect(-2, 60, 324, 6, shade("steel"), line=1.5)
    for k, x in enumerate(range(20, 320, 40)):
        p.circle(x, 63, 2.5, base("steel"), line=1)
        colour = ("white", "blue", "orange", "gold")[k % 4]
        p.path(f"M{x - 9} 64h18l2 30q-11 4 -22 0z", fill=base(colour), line=1.5)
        p.rect(x - 9, 84, 18, 4, shade(colour), line=0)
    for x, y, s in ((30, 40, 1.0), (150, 34, 1.3), (260, 46, 1.1)):
        p.ellipse(x, y, 34 * s, 10 * s, STEAM, line=0, extra=' opacity="0.55"')
        p.ellipse(x + 20 * s, y - 6 * s, 22 * s, 9 * s, STEAM, line=0, extra=' opacity="0.55"')
    p.rect(-2, FLOOR_T + 20, 324, 8, base("white"), line=0, extra=' opacity="0.25"')  # a wet shine
    return p.svg()


def shower_head() -> str:
    """A shower on its post (50 x 120, the post on the right); the game mirrors it on the left."""
    p = Pic(50, 120)
    p.ellipse(40, 116, 9, 3, INK, line=0, extra=' opacity="0.3"')
    p.rect(37, 12, 6, 104, base("steel"), line=1.5)
    p.rect(40.5, 14, 1.5, 100, shade("steel"), line=0)
    p.rect(34, 70, 12, 8, base("red"), line=1.2, rx=2)  # the tap
    p.path("M40 12Q40 4 30 4H12", line=4.5, colour=INK)
    p.path("M40 12Q40 4 30 4H12", line=2.5, colour=base("steel"))
    p.path("M4 9Q4 5 12 4Q20 5 20 9Z", fill=base("steel"), line=1.5)
    p.lines([(8, 9.5, 8, 11), (12, 9.5, 12, 11.5), (16, 9.5, 16, 11)], line=1)
    return p.svg()


def water(frame: int) -> str:
    """A frame of the falling water (80 x 110): the nozzle lies at x 9 on the top row; the game
    mirrors the frame so that the spray fans out towards the room."""
    p = Pic(80, 110)
    nozzle = 9
    p.path(f"M{nozzle - 8} 10L{nozzle + 8} 10L74 100L6 100Z", fill=base("blue"), line=0, extra=' opacity="0.16"')
    drops = []
    for k in range(7):
        end = 6 + k * 11
        phase = (frame * 13 + k * 29) % 44
        for seg in range(3):
            t0 = (phase + seg * 34) / 110
            t1 = t0 + 0.18
            if t1 > 0.95:
                continue
            x0 = nozzle + (end - nozzle) * t0
            x1 = nozzle + (end - nozzle) * t1
            drops.append((x0, 10 + 90 * t0, x1, 10 + 90 * t1))
    p.lines(drops, line=2.2, colour=base("blue"), extra=' opacity="0.8"')
    p.lines([(a + 1, b, c + 1, d) for a, b, c, d in drops[::2]], line=1.2, colour=base("white"), extra=' opacity="0.9"')
    splash = 0.8 + 0.1 * (frame % 2)
    p.ellipse(40, 101, 30 * splash, 4, base("white"), line=0, extra=' opacity="0.5"')
    return p.svg()


def puddle() -> str:
    p = Pic(128, 100)
    p.path("M14 52Q10 36 40 34Q62 26 90 34Q122 38 116 54Q120 70 84 68Q60 76 36 68Q8 66 14 52Z",
           fill=base("blue"), line=1.2, extra=f' opacity="0.45"')
    p.path("M36 46q18 -6 34 -2M80 58q10 -1 16 -5", line=1.5, colour=base("white"), extra=' opacity="0.8"')
    return p.svg()


def generate(ctx):
    ctx.svg("bg_kitchen.png", lunch_hall())
    ctx.svg("bg_kitchen2.png", kitchen_work())
    ctx.svg("kitchen_set1.png", counter())
    ctx.svg("kitchen_set2.png", table_row())
    ctx.svg("item_food.png", food(True))
    ctx.svg("item_plate.png", food(False))
    ctx.svg("bg_toilet.png", toilet_work())
    ctx.svg("bg_toilet2.png", toilet_showers())
    ctx.svg("toilet_shower.png", shower_head())
    for frame in range(1, 5):
        ctx.svg(f"toilet_water{frame}.png", water(frame))
    ctx.svg("toilet_waterFloor.png", puddle())
