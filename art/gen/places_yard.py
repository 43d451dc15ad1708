"""The yard's six areas (the gangs' four with their pastimes, the phone guard's and the bus stop),
the bus stop at night, and the bus stop's front layer."""
import places as pl
from palette import INK, base, shade
from places import Pic

GROUND = 142  # where the yard's floor meets the back wall
STARS = [(30, 40), (70, 20), (120, 52), (170, 30), (215, 60), (300, 34), (250, 18), (95, 78), (150, 70)]


def block_behind(p: Pic, x, w, top, night):
    """A cell block over the wall: concrete with rows of small barred windows."""
    p.rect(x, top, w, 90, base("concrete"), line=pl.LINE)
    p.rect(x + w - 8, top, 8, 90, shade("concrete"), line=0)
    p.rect(x - 4, top - 6, w + 8, 7, shade("concrete"), line=pl.LINE)
    for row, y in enumerate((top + 12, top + 36)):
        for k, wx in enumerate(range(int(x) + 10, int(x + w) - 14, 24)):
            lit = night and (k + row) % 3 == 0
            p.rect(wx, y, 10, 13, "#f6d97a" if lit else (base("night") if night else shade("steel")), line=pl.DETAIL)
            p.lines([(wx + 5, y, wx + 5, y + 13)], line=1.2)


def yard_back(p: Pic, night=False, tower=None, block=(0, 320)):
    pl.sky(p, GROUND, night=night, stars=STARS if night else ())
    if not night:
        pl.clouds(p, [(60, 56, 0.8), (230, 44, 0.9)])
    block_behind(p, block[0], block[1], 62, night)
    if tower is not None:
        tx = tower
        p.rect(tx - 10, 30, 20, 90, base("concrete"), line=pl.LINE)
        p.rect(tx - 20, 14, 40, 18, base("concrete"), line=pl.LINE)
        p.rect(tx - 15, 18, 30, 9, base("night") if night else shade("sky"), line=pl.DETAIL)
        p.poly([(tx - 25, 15), (tx, 4), (tx + 25, 15)], base("red"), line=pl.LINE)
    # the yard's wall with the fence on it
    pl.panel_wall(p, -2, 104, 324, GROUND - 104, colour="concrete", panel=46)
    p.rect(-2, 104, 324, 5, shade("concrete"), line=0)
    pl.fence(p, -10, 80, 340, 24, posts=64)
    pl.barbed_wire(p, 0, 320, 78)
    pl.ground(p, GROUND, colour="concrete")
    # a few cracks far from the walking feet
    p.path("M18 300l10 6l4 10M296 352l-8 5l-2 9", line=1, colour=shade("concrete"))


def floodlight(p: Pic, x, night):
    p.rect(x - 2, 70, 4, GROUND - 70, shade("steel"), line=1.5)
    p.rect(x - 9, 62, 18, 9, base("steel"), line=1.5)
    p.rect(x - 7, 65, 14, 4, "#fff2b8" if night else base("white"), line=pl.DETAIL)
    if night:
        beam = p.glow(f"flood{int(x)}", "#fff2b8", 0.35)
        p.ellipse(x, GROUND + 40, 70, 40, beam, line=0)


def bench_row(p: Pic, xs):
    for x in xs:
        pl.bench(p, x, GROUND + 8, 56)


def area1() -> str:  # the heart breakers: benches and a tree to talk under
    p = Pic()
    yard_back(p, tower=260)
    p.rect(36, GROUND - 8, 44, 14, base("brick"), line=pl.LINE)  # planter
    p.rect(55, 76, 7, 62, base("wood"), line=1.5)
    for cx, cy, r in ((40, 70, 22), (78, 66, 24), (58, 48, 24)):
        p.circle(cx, cy, r, base("green"), line=pl.LINE)
    p.path("M44 84a22 22 0 0 0 40 -6", line=0, fill=shade("green"))
    bench_row(p, (110, 200))
    pl.gang_banner(p, "heartBreakers", 160, 82)
    return p.svg()


def area2() -> str:  # roses and guns: the basketball court
    p = Pic()
    yard_back(p)
    # faint court marks, far from strong
    marks = ' opacity="0.55"'
    p.path("M190 142Q190 200 250 205Q320 205 320 160", line=2, colour=base("white"), extra=marks)
    p.path("M-2 230H320", line=2, colour=base("white"), extra=marks)
    # the hoop on its pole
    p.rect(292, 70, 6, GROUND + 6 - 70, shade("steel"), line=1.5)
    p.rect(270, 56, 40, 28, base("white"), line=pl.LINE)
    p.path("M282 66h16v12h-16z", line=1.5, colour=base("red"))
    p.ellipse(286, 86, 11, 3, "none", line=0, extra=f' stroke="{base("orange")}" stroke-width="2"')
    p.path("M276 87l3 12M282 88l1 12M290 88l-1 12M296 87l-3 12M278 94h16", line=1, colour=base("white"))
    p.circle(30, GROUND + 2, 7, base("orange"), line=1.5)
    p.path("M23 143h14M30 135v14", line=1)
    pl.gang_banner(p, "rosesAndGuns", 140, 82)
    return p.svg()


def chess_table(p: Pic, x, y):
    p.rect(x - 4, y - 18, 8, 18, shade("concrete"), line=1.5)
    p.rect(x - 22, y - 24, 44, 8, base("concrete"), line=1.5)
    p.rect(x - 10, y - 23, 20, 5, base("white"), line=pl.DETAIL)
    p.path(f"M{x - 5} {y - 23}v5M{x} {y - 23}v5M{x + 5} {y - 23}v5", line=2.4, colour=INK, extra=' opacity="0.8"')
    for sx in (x - 32, x + 32):
        p.rect(sx - 6, y - 10, 12, 10, shade("concrete"), line=1.5)


def area3() -> str:  # the gold coins: chess tables
    p = Pic()
    yard_back(p, tower=60)
    for x in (70, 160, 250):
        chess_table(p, x, GROUND + 8)
    pl.gang_banner(p, "goldCoin", 115, 82)
    return p.svg()


def area4() -> str:  # the mobsters: the weights
    p = Pic()
    yard_back(p, tower=160)
    # bench press
    p.rect(40, GROUND - 4, 60, 8, base("red"), line=1.5)
    p.rect(44, GROUND + 4, 5, 8, shade("steel"), line=1.5)
    p.rect(91, GROUND + 4, 5, 8, shade("steel"), line=1.5)
    p.rect(86, GROUND - 36, 4, 32, shade("steel"), line=1.5)
    p.rect(108, GROUND - 36, 4, 48, shade("steel"), line=1.5)
    p.lines([(70, GROUND - 34, 128, GROUND - 34)], line=3)
    for px in (74, 124):
        p.rect(px - 4, GROUND - 44, 8, 20, base("asphalt"), line=1.5)
    # a rack of dumbbells
    p.rect(200, GROUND - 22, 90, 6, base("steel"), line=1.5)
    p.rect(204, GROUND - 16, 5, 24, shade("steel"), line=1.5)
    p.rect(281, GROUND - 16, 5, 24, shade("steel"), line=1.5)
    for k, x in enumerate(range(212, 286, 18)):
        r = 5 + k
        p.circle(x, GROUND - 28, min(r, 8), base("asphalt"), line=1.5)
    p.circle(150, GROUND + 4, 10, base("asphalt"), line=1.5)
    p.circle(150, GROUND + 4, 3, shade("steel"), line=pl.DETAIL)
    pl.gang_banner(p, "mobsters", 170, 82)
    return p.svg()


def area5() -> str:  # the phone guard's area
    p = Pic()
    yard_back(p, tower=250)
    # the telephone on its post, with a little hood
    x = 160
    p.rect(x - 3, 96, 6, GROUND + 8 - 96, shade("steel"), line=1.5)
    p.path(f"M{x - 22} 82H{x + 22}L{x + 18} 74H{x - 18}Z", fill=base("blue"), line=pl.LINE)
    p.rect(x - 18, 82, 36, 30, base("steel"), line=pl.LINE)
    p.rect(x - 12, 86, 12, 22, base("asphalt"), line=1.5, rx=4)
    for k in range(6):
        p.circle(x + 6 + (k % 2) * 5, 90 + (k // 2) * 6, 1.5, base("white"), line=0)
    p.path(f"M{x - 6} 108q-4 14 6 20", line=1.5)
    floodlight(p, 40, False)
    bench_row(p, (230,))
    return p.svg()


def area6(night: bool) -> str:  # the bus stop by the gate
    p = Pic()
    yard_back(p, night=night, block=(0, 170))
    # the gate out to the road, on the right
    p.rect(176, 60, 144, GROUND - 60, base("night") if night else shade("sky"), line=pl.LINE)
    pl.fence(p, 176, 74, 144, GROUND - 74, posts=48)
    p.rect(172, 54, 8, GROUND - 54, base("steel"), line=pl.LINE)
    p.path("M190 100L300 60M190 60L300 100", line=1, colour=shade("steel"))
    # the bus shelter
    p.rect(30, 92, 5, GROUND + 12 - 92, shade("steel"), line=1.5)
    p.rect(145, 92, 5, GROUND + 12 - 92, shade("steel"), line=1.5)
    p.rect(24, 84, 132, 10, base("blue"), line=pl.LINE)
    p.rect(36, 96, 108, 34, shade("sky"), line=pl.DETAIL, extra=' opacity="0.55"')
    # the stop's sign: a bus pictogram on a round plate
    p.rect(222, 92, 4, GROUND + 14 - 92, shade("steel"), line=1.5)
    p.circle(224, 88, 12, base("gold"), line=pl.LINE)
    p.rect(216, 82, 16, 9, base("white"), line=pl.DETAIL, rx=2)
    p.circle(219, 93, 1.8, INK, line=0)
    p.circle(229, 93, 1.8, INK, line=0)
    floodlight(p, 300, night)
    hedge(p)
    if night:
        p.rect(0, 0, 320, 480, base("night"), line=0, extra=' opacity="0.35"')
        hedge(p)  # the front layer is the same by day and night: drawn in the shade tones
    return p.svg()


HEDGE_TOP, HEDGE_BOTTOM = 160, 186


def hedge(p: Pic):
    """The bus stop's low planter wall: the part of area 6 that stands in front of the back row."""
    p.rect(-4, HEDGE_TOP + 8, 328, HEDGE_BOTTOM - HEDGE_TOP - 8, shade("brick"), line=pl.LINE)
    p.rect(-4, HEDGE_BOTTOM - 6, 328, 6, "#6a3427", line=0)
    p.lines([(-4, HEDGE_BOTTOM, 324, HEDGE_BOTTOM)], line=pl.LINE)
    bumps = "".join(f"a9 8 0 0 1 18 0" for _ in range(19))
    p.path(f"M-6 {HEDGE_TOP + 10}{bumps}V{HEDGE_TOP + 12}H-6Z", fill=shade("green"), line=pl.LINE)
    p.path(" ".join(f"M{x} {HEDGE_TOP + 6}l3 3" for x in range(8, 320, 36)), line=1, colour=base("green"))


def bus_stop_front() -> str:
    p = Pic()
    hedge(p)
    return p.svg()


def generate(ctx):
    for number, draw in enumerate((area1, area2, area3, area4, area5), start=1):
        ctx.svg(f"bg_outdoor{number}.png", draw())
    ctx.svg("bg_outdoor6.png", area6(False))
    ctx.svg("bg_outdoor6_night.png", area6(True))
    ctx.svg("bg_outdoor6_2.png", bus_stop_front())
