"""The escape's places, all at night but freedom: the main gate, the high fence, the dog pen, the
bus bay, the bridge over the moving bus, the roof top and the toilet block's roof (each in two
layers), freedom at dawn; and the props they set: the bus, the car and the rope."""
import places as pl
from palette import INK, base, shade
from places import Pic

STARS = [(24, 44), (64, 62), (110, 40), (146, 76), (196, 50), (232, 82), (300, 46), (282, 90), (12, 88), (176, 96)]
LIT = "#f6d97a"
BEAM = "#fff2b8"


def night_sky(p: Pic, bottom):
    pl.sky(p, bottom, night=True, stars=STARS)


def wall_top(p: Pic, top, bottom, colour="concrete"):
    """A wall whose top the escapers walk along: a ledge at `top`, brick down to `bottom`."""
    pl.brick_wall(p, -4, top + 8, 328, bottom - top - 8, cap=False)
    p.rect(-4, top, 328, 10, base(colour), line=pl.LINE)
    p.rect(-4, top + 7, 328, 3, shade(colour), line=0)


def searchlight(p: Pic, x, y, to_x, to_y, name):
    beam = p.glow(name, BEAM, 0.35)
    p.poly([(x - 4, y), (x + 4, y), (to_x + 50, to_y), (to_x - 50, to_y)], beam, line=0)
    p.rect(x - 8, y - 6, 16, 10, base("steel"), line=1.5)


def dark(p: Pic, opacity=0.22):
    p.rect(-2, -2, 324, 484, base("night"), line=0, extra=f' opacity="{opacity}"')


def main_gate() -> str:
    p = Pic()
    night_sky(p, 120)
    # the wall the cable party walks along; the gate in it
    wall_top(p, 92, 200)
    p.rect(150, 100, 150, 100, base("night"), line=pl.LINE)
    for k in range(14):
        x = 158 + k * 10
        p.lines([(x, 102, x, 200)], line=3, colour=base("steel"))
    p.lines([(150, 130, 300, 130), (150, 170, 300, 170)], line=4, colour=base("steel"))
    p.rect(146, 96, 158, 8, shade("steel"), line=pl.LINE)
    # the guard's booth on the left with a lit window
    p.rect(12, 120, 70, 80, base("concrete"), line=pl.LINE)
    p.rect(22, 132, 50, 28, LIT, line=pl.DETAIL)
    p.rect(6, 112, 82, 10, base("red"), line=pl.LINE)
    # the barrier arm
    p.rect(100, 170, 8, 32, base("steel"), line=1.5)
    p.path("M104 176H146", line=5, colour=INK)
    p.path("M104 176H146", line=3, colour=base("red"))
    searchlight(p, 304, 40, 230, 200, "gate")
    pl.ground(p, 200, colour="asphalt")
    p.lines([(x, 300, x + 24, 300) for x in range(10, 320, 56)], line=3, colour=base("paper"), extra=' opacity="0.5"')
    dark(p)
    return p.svg()


def high_fence() -> str:
    """On top of the inner wall, under the high fence that rises beyond it; a cable runs over it."""
    p = Pic()
    night_sky(p, 100)
    pl.fence(p, -10, 30, 340, 66, posts=80)
    for x in range(0, 330, 16):
        p.circle(x, 26, 7, "none", line=1.2)
    wall_top(p, 92, 480)
    p.rect(-4, 110, 328, 370, base("night"), line=0, extra=' opacity="0.35"')
    p.rect(-4, 330, 328, 160, shade("green"), line=pl.LINE)
    # the pole on the ledge and its cable up over the fence
    p.rect(226, 50, 8, 44, base("steel"), line=pl.LINE)
    p.path("M230 54L322 -2", line=2.5)
    searchlight(p, 40, 40, 140, 96, "fence")
    dark(p, 0.15)
    return p.svg()


def kennel(p: Pic, x, floor, w=70):
    p.rect(x, floor - 46, w, 46, base("wood"), line=pl.LINE)
    p.poly([(x - 6, floor - 44), (x + w / 2, floor - 70), (x + w + 6, floor - 44)], base("red"), line=pl.LINE)
    p.path(f"M{x + w / 2 - 14} {floor}V{floor - 22}a14 14 0 0 1 28 0V{floor}Z", fill=base("night"), line=1.5)


def dog_pen() -> str:
    p = Pic()
    night_sky(p, 130)
    pl.fence(p, -10, 70, 340, 70, posts=64)
    kennel(p, 24, 150)
    kennel(p, 224, 150, 64)
    pl.ground(p, 140, colour="cardboard")
    p.rect(-2, 146, 324, 340, "#a98b5d", line=0)
    p.ellipse(150, 160, 14, 5, shade("steel"), line=1.5)  # a water bowl
    p.path("M248 220q8 -4 16 0M60 300q10 -5 20 0", line=1.5, colour=shade("cardboard"))  # bones in the dirt
    p.lines([(250, 220, 262, 216), (62, 300, 78, 296)], line=3, colour=base("white"))
    searchlight(p, 300, 36, 180, 260, "dogs")
    dark(p)
    return p.svg()


def bus_bay() -> str:
    """The prison's garage where the bus waits."""
    p = Pic()
    floor = 180
    pl.panel_wall(p, -2, -2, 324, floor + 2, colour="concrete", panel=80)
    p.rect(40, 20, 240, 150, shade("steel"), line=pl.LINE)  # the roller door behind the bus
    p.lines([(40, y, 280, y) for y in range(32, 170, 12)], line=1.2, colour=base("steel"))
    for x in (16, 304):
        p.rect(x - 8, 40, 16, 20, LIT, line=1.5, rx=3)
    pl.ground(p, floor, colour="asphalt")
    p.rect(-2, floor + 6, 324, 300, "#505056", line=0)
    p.lines([(30, 320, 290, 320)], line=4, colour=base("gold"), extra=' opacity="0.6"')
    dark(p, 0.25)
    return p.svg()


def moving_bus() -> str:
    """The bridge over the road where the party waits to drop onto the passing bus."""
    p = Pic()
    night_sky(p, 220)
    for x, h in ((10, 60), (60, 90), (120, 50), (200, 80), (260, 64)):  # the town far off
        p.rect(x, 220 - h, 44, h, shade("night"), line=pl.DETAIL)
        for k in range(3):
            p.rect(x + 8 + k * 12, 230 - h, 5, 6, LIT, line=0)
    pl.ground(p, 220, colour="green")
    p.rect(-2, 226, 324, 40, shade("green"), line=0)
    p.rect(-2, 250, 324, 100, base("asphalt"), line=pl.LINE)  # the road the bus drives along
    p.lines([(x, 300, x + 24, 300) for x in range(10, 320, 56)], line=3, colour=base("paper"), extra=' opacity="0.5"')
    p.rect(-2, 350, 324, 140, shade("green"), line=pl.LINE)
    # the bridge: its deck where the party stands, and its piers
    for x in (40, 280):
        p.rect(x - 10, 110, 20, 140, base("concrete"), line=pl.LINE)
    p.rect(-4, 96, 328, 16, base("concrete"), line=pl.LINE)
    p.rect(-4, 108, 328, 4, shade("concrete"), line=0)
    p.lines([(x, 80, x, 96) for x in range(6, 320, 18)], line=2, colour=base("steel"))
    p.rect(-4, 78, 328, 4, base("steel"), line=1.5)
    dark(p, 0.15)
    return p.svg()


def roof_top_back() -> str:
    """The main block's roof at night: the roof where the ring is, the yard far below."""
    p = Pic()
    night_sky(p, 130)
    for x in (30, 280):  # far towers with their lights
        p.rect(x - 8, 60, 16, 70, shade("night"), line=pl.DETAIL)
        p.rect(x - 14, 52, 28, 12, shade("night"), line=pl.DETAIL)
        p.rect(x - 10, 55, 20, 5, LIT, line=0)
    pl.ground(p, 110, colour="asphalt")
    p.rect(-2, 116, 324, 40, "#55555b", line=0)
    # a water tank and a vent on the roof
    p.rect(200, 60, 50, 50, base("steel"), line=pl.LINE, rx=4)
    p.rect(210, 110, 4, 10, shade("steel"), line=1)
    p.rect(236, 110, 4, 10, shade("steel"), line=1)
    p.rect(70, 92, 24, 20, shade("steel"), line=1.5)
    # the wall's face below the edge, and the yard far down
    p.rect(-2, 170, 324, 320, base("brick"), line=pl.LINE)
    p.lines([(0, y, 320, y) for y in range(182, 480, 12)], line=0.9, colour=shade("brick"))
    for x in range(24, 320, 60):
        p.rect(x, 210, 14, 18, LIT, line=pl.DETAIL)
        p.rect(x, 290, 14, 18, base("night"), line=pl.DETAIL)
    # the ring's far side: corner posts and three ropes, behind the fighters
    for x, c in ((78, "red"), (212, "blue")):
        p.rect(x - 3, 92, 6, 60, base(c), line=1.5)
    for y in (100, 114, 128):
        p.lines([(80, y, 210, y)], line=2.5, colour=base("white"))
    # the ring's lamps on two poles
    for x in (60, 240):
        p.rect(x - 2, 60, 4, 60, shade("steel"), line=1.2)
        p.rect(x - 8, 54, 16, 8, LIT, line=1.2)
    g = p.glow("ring", BEAM, 0.35)
    p.ellipse(150, 140, 150, 40, g, line=0)
    dark(p, 0.12)
    return p.svg()


PARAPET = 147


def parapet(p: Pic):
    """The roof's low front wall, in front of whoever stands on the roof."""
    p.rect(-4, PARAPET, 328, 26, base("concrete"), line=pl.LINE)
    p.rect(-4, PARAPET, 328, 6, "#cfcabd", line=pl.LINE)
    p.rect(-4, PARAPET + 20, 328, 6, shade("concrete"), line=0)
    p.lines([(x, PARAPET + 6, x, PARAPET + 26) for x in range(40, 320, 64)], line=1, colour=shade("concrete"))


def roof_top_front() -> str:
    p = Pic()
    parapet(p)
    return p.svg()


EDGE = 204


def toilet_roof_back() -> str:
    """The toilet block's flat roof against the main block's wall; the roof top above."""
    p = Pic()
    night_sky(p, 60)
    p.rect(-2, 20, 324, 200, base("brick"), line=pl.LINE)
    p.lines([(0, y, 320, y) for y in range(32, 220, 12)], line=0.9, colour=shade("brick"))
    p.rect(-4, 14, 328, 8, shade("concrete"), line=pl.LINE)  # the roof top's edge high above
    # the guards' break room window on the left, lit
    p.rect(20, 100, 64, 50, LIT, line=pl.LINE)
    p.lines([(52, 100, 52, 150), (20, 125, 84, 125)], line=3, colour=shade("wood"))
    for x in (170, 260):
        p.rect(x, 90, 30, 36, base("night"), line=pl.DETAIL)
        p.lines([(x + 10, 90, x + 10, 126), (x + 20, 90, x + 20, 126)], line=2, colour=base("steel"))
    p.rect(120, 40, 6, 190, shade("steel"), line=1.5)  # a drain pipe
    pl.ground(p, 200, colour="asphalt")
    p.rect(-2, 206, 324, 280, "#4a4a50", line=0)
    dark(p, 0.2)
    return p.svg()


def roof_edge(p: Pic):
    p.rect(-4, EDGE, 328, 16, base("concrete"), line=pl.LINE)
    p.rect(-4, EDGE, 328, 4, "#cfcabd", line=0)
    p.rect(-4, EDGE + 16, 328, 270, shade("concrete"), line=pl.LINE)
    p.lines([(0, y, 320, y) for y in range(EDGE + 34, 480, 22)], line=1, colour=base("concrete"))
    for x in (40, 200):  # the toilet block's frosted windows, lit from inside
        p.rect(x, EDGE + 40, 70, 26, "#d9e6c8", line=pl.LINE)
        p.lines([(x + 17.5 * k, EDGE + 40, x + 17.5 * k, EDGE + 66) for k in range(1, 4)], line=2.4)
    p.rect(-4, EDGE + 16, 328, 270, base("night"), line=0, extra=' opacity="0.3"')


def toilet_roof_front() -> str:
    p = Pic()
    roof_edge(p)
    return p.svg()


def freedom() -> str:
    """Outside at dawn: a country road, fields and the prison small behind."""
    p = Pic()
    fill = p.gradient("dawn", "#f2b880", "#fbe6c2")
    p.rect(-2, -2, 324, 190, fill, line=0)
    p.circle(240, 150, 30, base("gold"), line=pl.LINE)
    pl.clouds(p, [(40, 70, 1.0), (170, 54, 0.8)])
    p.path("M-2 170Q80 140 160 160T322 150V200H-2Z", fill=shade("green"), line=pl.LINE)
    p.rect(40, 144, 60, 20, shade("concrete"), line=pl.DETAIL)  # the prison, far
    p.rect(48, 132, 8, 14, shade("concrete"), line=pl.DETAIL)
    p.rect(84, 132, 8, 14, shade("concrete"), line=pl.DETAIL)
    pl.grass(p, 190, 480)
    p.rect(-2, 228, 324, 90, base("asphalt"), line=pl.LINE)  # the road
    p.lines([(x, 270, x + 24, 270) for x in range(10, 320, 56)], line=3, colour=base("paper"), extra=' opacity="0.7"')
    for x in (20, 300):  # posts of a fence by the road
        p.rect(x - 3, 192, 6, 30, base("wood"), line=1.5)
    p.lines([(20, 200, 300, 200)], line=2, colour=shade("wood"))
    return p.svg()


# props ------------------------------------------------------------------------------------------------
def bus() -> str:
    """The prison bus (375 x 175), front to the left, wheels on the bottom row."""
    p = Pic(375, 175)
    p.ellipse(190, 166, 170, 8, INK, line=0, extra=' opacity="0.3"')
    p.path("M20 40Q20 22 40 22H352Q364 22 364 36V146H12V70Q12 50 20 40Z", fill=base("white"), line=pl.LINE)
    p.rect(12, 112, 352, 18, base("navy"), line=pl.LINE)
    p.rect(12, 130, 352, 16, shade("white"), line=pl.LINE)
    p.path("M22 44Q24 32 40 32H66V92H18Z", fill=shade("sky"), line=pl.LINE)  # windscreen
    p.rect(72, 36, 34, 70, shade("steel"), line=pl.LINE)  # the door
    p.rect(76, 40, 26, 30, base("night"), line=pl.DETAIL)
    for x in range(116, 350, 42):  # barred windows
        p.rect(x, 38, 34, 34, base("night"), line=pl.LINE)
        p.lines([(x + 9, 38, x + 9, 72), (x + 17, 38, x + 17, 72), (x + 25, 38, x + 25, 72)], line=1.8,
                colour=base("steel"))
    p.rect(12, 120, 14, 10, base("gold"), line=1.5)  # head lamp
    p.rect(356, 96, 8, 12, base("red"), line=1.5)
    pl.wheels(p, (76, 300), 146, 20)
    return p.svg()


def car() -> str:
    """A getaway car (in the vehicles' 375 x 175 box), front to the left, on the bottom row."""
    p = Pic(375, 175)
    p.ellipse(190, 166, 150, 7, INK, line=0, extra=' opacity="0.3"')
    p.path("M40 150V118Q44 100 80 96L124 64Q136 56 160 56H246Q266 56 282 72L312 98Q344 102 346 122V150Z",
           fill=base("red"), line=pl.LINE)
    p.path("M134 70H190V98H106Z", fill=shade("sky"), line=pl.LINE)
    p.path("M200 70H250Q262 70 272 80L290 98H200Z", fill=shade("sky"), line=pl.LINE)
    p.rect(40, 126, 306, 10, shade("red"), line=pl.DETAIL)
    p.rect(40, 112, 16, 10, base("gold"), line=1.5)
    p.rect(332, 112, 14, 10, base("red"), line=1.5)
    p.rect(188, 110, 16, 4, shade("red"), line=1)
    pl.wheels(p, (96, 288), 148, 19)
    return p.svg()


def rope() -> str:
    """A rope (25 wide) hanging from the top, with a knot at the bottom; stretched for longer drops."""
    p = Pic(25, 190)
    p.rect(9.5, 0, 6, 182, base("cardboard"), line=1.5)
    p.path("".join(f"M10 {y}l5 4" for y in range(4, 178, 8)), line=1, colour=shade("cardboard"))
    p.ellipse(12.5, 182, 6, 5, base("cardboard"), line=1.5)
    return p.svg()


def generate(ctx):
    for name, draw in (("bg_mainGate", main_gate), ("bg_highFence", high_fence), ("bg_dog", dog_pen),
                       ("bg_bus", bus_bay), ("bg_MovingBus", moving_bus), ("bg_roofTop2", roof_top_back),
                       ("bg_roofTop1", roof_top_front), ("bg_toiletTop2", toilet_roof_back),
                       ("bg_toiletTop1", toilet_roof_front), ("bg_freedom", freedom),
                       ("bus", bus), ("car", car), ("rope", rope)):
        ctx.svg(name + ".png", draw())
