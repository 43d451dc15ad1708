"""The prison seen from outside: the main menu, the roads, and the escape's outer places."""
import places as pl
from palette import INK, base, shade
from places import Pic


def watch_tower(p: Pic, x, top, bottom, night=False):
    """A watch tower centred on x: a cabin from `top`, legs down to `bottom`."""
    p.poly([(x - 12, top + 30), (x + 12, top + 30), (x + 16, bottom), (x - 16, bottom)], base("concrete"), line=pl.LINE)
    p.poly([(x + 4, top + 30), (x + 12, top + 30), (x + 16, bottom), (x + 8, bottom)], shade("concrete"), line=0)
    p.rect(x - 22, top + 8, 44, 22, base("concrete"), line=pl.LINE)
    p.rect(x - 17, top + 12, 34, 11, base("night") if night else shade("sky"), line=pl.DETAIL)
    p.lines([(x - 6, top + 12, x - 6, top + 23), (x + 6, top + 12, x + 6, top + 23)], line=1.5)
    p.poly([(x - 28, top + 9), (x, top - 4), (x + 28, top + 9)], base("red"), line=pl.LINE)
    p.rect(x - 24, top + 28, 48, 5, shade("steel"), line=pl.DETAIL)
    if night:
        beam = p.glow(f"beam{int(x)}", "#fff2b8", 0.45)
        p.poly([(x, top + 20), (x - 70, bottom + 20), (x + 10, bottom + 30)], beam, line=0)


def prison_front(p: Pic, wall_top, wall_bottom, night=False):
    """The cell block behind the wall, the outer wall with its gate house, and two towers."""
    # the block behind
    p.rect(40, wall_top - 28, 240, 40, base("concrete"), line=pl.LINE)
    p.rect(40, wall_top - 28, 240, 5, shade("concrete"), line=0)
    for x in range(52, 270, 26):
        p.rect(x, wall_top - 18, 10, 12, base("night") if night else shade("steel"), line=pl.DETAIL)
        p.lines([(x + 5, wall_top - 18, x + 5, wall_top - 6)], line=1.2)
    p.rect(150, wall_top - 60, 14, 34, base("brick"), line=pl.LINE)  # chimney
    # the wall
    pl.brick_wall(p, -4, wall_top, 328, wall_bottom - wall_top)
    pl.barbed_wire(p, 0, 320, wall_top - 9)
    # the gate house
    gx, gw = 104, 112
    p.rect(gx, wall_top - 34, gw, wall_bottom - wall_top + 34, base("concrete"), line=pl.LINE)
    p.rect(gx + gw - 10, wall_top - 34, 10, wall_bottom - wall_top + 34, shade("concrete"), line=0)
    p.rect(gx - 5, wall_top - 40, gw + 10, 8, shade("concrete"), line=pl.LINE)
    for wx in (gx + 14, gx + gw - 30):
        pl.window(p, wx, wall_top - 24, 16, 14, night=night, bars=2)
    # the gate: bars over darkness
    top = wall_top + 8
    p.path(f"M{gx + 18} {wall_bottom}V{top + 12}Q{gx + gw / 2} {top - 8} {gx + gw - 18} {top + 12}V{wall_bottom}Z",
           fill=base("night"), line=pl.LINE)
    for k in range(9):
        x = gx + 24 + k * 8
        p.lines([(x, top + 6 if 2 < k < 6 else top + 12, x, wall_bottom)], line=2.6, colour=base("steel"))
    p.lines([(gx + 18, top + 30, gx + gw - 18, top + 30)], line=3, colour=base("steel"))
    # the prison's emblem over the gate: a shield with a star
    cx, cy = gx + gw / 2, wall_top - 6
    p.path(f"M{cx - 10} {cy - 8}H{cx + 10}V{cy + 2}Q{cx + 10} {cy + 9} {cx} {cy + 13}Q{cx - 10} {cy + 9} {cx - 10} {cy + 2}Z",
           fill=base("navy"), line=pl.DETAIL)
    p.poly([(cx, cy - 5), (cx + 2.2, cy - 0.5), (cx + 6, cy - 0.5), (cx + 3, cy + 2.5), (cx + 4, cy + 7), (cx, cy + 4.5),
            (cx - 4, cy + 7), (cx - 3, cy + 2.5), (cx - 6, cy - 0.5), (cx - 2.2, cy - 0.5)], base("gold"), line=0.8)
    pl.lamp(p, gx + 8, wall_top + 2, lit=night, drop=4)
    pl.lamp(p, gx + gw - 8, wall_top + 2, lit=night, drop=4)
    watch_tower(p, 32, wall_top - 70, wall_bottom, night)
    watch_tower(p, 288, wall_top - 70, wall_bottom, night)


def main_menu() -> str:
    p = Pic()
    pl.sky(p, 240)
    pl.clouds(p, [(40, 62, 1.0), (200, 48, 0.8), (270, 84, 0.6)])
    p.path("M-2 205Q60 170 130 198T320 190V240H-2Z", fill=shade("green"), line=pl.LINE)  # hills far off
    prison_front(p, 150, 238)
    pl.grass(p, 238, 480)
    p.rect(-2, 262, 324, 12, base("concrete"), line=pl.LINE)  # the kerb before the road
    return p.svg()


def road(kind: str) -> str:
    """The 320 x 100 strip the game lays under the walkers' feet: asphalt, a kerb, faint marks."""
    p = Pic(320, 100)
    if kind == "road":
        p.rect(-2, 0, 324, 102, base("asphalt"), line=0)
        p.rect(-2, 0, 324, 6, shade("asphalt"), line=0)
        p.lines([(x, 46, x + 22, 46) for x in range(8, 320, 48)], line=3, colour=base("paper"),
                extra=' opacity="0.55"')
        p.rect(-2, 88, 324, 14, base("concrete"), line=pl.LINE)
    elif kind == "road2":  # the cell blocks' corridor
        p.rect(-2, 0, 324, 102, base("concrete"), line=0)
        p.rect(-2, 0, 324, 5, shade("concrete"), line=0)
        p.lines([(0, 60, 320, 60)], line=1, colour=shade("concrete"))
        p.lines([(x, 60, x - 12, 102) for x in range(40, 330, 80)], line=1, colour=shade("concrete"))
        p.rect(-2, 8, 324, 4, base("gold"), line=0, extra=' opacity="0.7"')
    else:  # road3: the security room's floor
        p.rect(-2, 0, 324, 102, shade("steel"), line=0)
        p.rect(-2, 0, 324, 5, base("asphalt"), line=0)
        p.lines([(x, 0, x - 10, 102) for x in range(40, 330, 40)], line=1, colour=base("steel"), extra=' opacity="0.6"')
    return p.svg()


def generate(ctx):
    ctx.svg("bg_mainMenu.png", main_menu())
    for kind in ("road", "road2", "road3"):
        ctx.svg(f"{kind}.png", road(kind))
