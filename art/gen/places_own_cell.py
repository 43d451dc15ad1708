"""The player's own cell: the cell's inside (four men, two men, private; 320 x 205), and the layers
the game lays in front of every figure: the bars that slide down, the cloth above, the floor
slabs above and below, the border and the cover of the whole screen."""
import places as pl
from palette import INK, base, shade
from places import Pic

CW, CH = 320, 205
FLOOR = 128  # where the cell's floor meets its back wall, in the cell picture


def cell_room(p: Pic, wall="concrete", dado="tile"):
    pl.panel_wall(p, -2, -2, CW + 4, FLOOR + 2, colour=wall, panel=64, dado=30, dado_colour=base(dado))
    pl.ground(p, FLOOR, colour="concrete", bottom=CH + 2)
    p.rect(0, FLOOR + 34, CW, 8, shade("concrete"), line=0, extra=' opacity="0.5"')


def high_window(p: Pic, x, w=34):
    pl.window(p, x, 12, w, 20, bars=3)


def bunk(p: Pic, x, w, lower_top, upper_top, blanket="orange"):
    """A two-tier bunk: mattress tops at the given rows, legs down to the floor."""
    foot = FLOOR + 20
    for px in (x, x + w - 6):
        p.rect(px, upper_top - 14, 6, foot - upper_top + 14, shade("steel"), line=1.5)
    for top in (upper_top, lower_top):
        p.rect(x + 3, top + 6, w - 6, 5, base("steel"), line=1.5)
        p.rect(x + 3, top, w - 6, 7, base("white"), line=1.5)
        p.rect(x + 30, top - 1, w - 36, 8, base(blanket), line=1.5)
        p.rect(x + 30, top + 4, w - 36, 3, shade(blanket), line=0)


def single_bed(p: Pic, x, w, top, blanket="blue"):
    foot = FLOOR + 24
    p.rect(x, top - 20, 8, foot - top + 20, base("wood"), line=1.5)
    p.rect(x + w - 8, top - 8, 8, foot - top + 8, base("wood"), line=1.5)
    p.rect(x + 4, top + 8, w - 8, 8, shade("wood"), line=1.5)
    p.rect(x + 4, top, w - 8, 9, base("white"), line=1.5)
    p.rect(x + 34, top - 2, w - 42, 11, base(blanket), line=1.5)
    p.rect(x + 10, top - 6, 20, 8, base("white"), line=1.5, rx=3)


def cell_four() -> str:
    p = Pic(CW, CH)
    cell_room(p)
    high_window(p, 143)
    # two bunks on the left, their mattresses where lying cellmates rest
    bunk(p, 2, 110, 118, 78)
    pl.toilet(p, 200, FLOOR + 16)
    pl.sink(p, 236, 88)
    pl.poster(p, 262, 40, 26, 34, tone="green")
    bunk(p, 276, 46, 118, 78, blanket="navy")
    return p.svg()


def cell_two() -> str:
    p = Pic(CW, CH)
    cell_room(p)
    high_window(p, 180)
    bunk(p, 220, 96, 110, 70, blanket="orange")
    pl.toilet(p, 186, FLOOR + 16)
    pl.sink(p, 150, 88)
    pl.shelf(p, 20, 60, 60, items=((6, 12, 14, "red"), (22, 10, 10, "paper"), (38, 14, 18, "blue")))
    pl.poster(p, 96, 34, 24, 32, tone="gold")
    return p.svg()


def cell_private() -> str:
    p = Pic(CW, CH)
    cell_room(p, dado="purple")
    high_window(p, 200, 40)
    single_bed(p, 190, 120, 112, blanket="purple")
    pl.table(p, 100, FLOOR + 18, 56, h=34)
    p.rect(110, FLOOR - 26, 12, 10, base("white"), line=1.5)
    p.path(f"M140 {FLOOR - 16}v-14l8 -6", line=1.5)
    p.circle(148, FLOOR - 36, 4, base("gold"), line=1.2)
    pl.shelf(p, 24, 54, 54, items=((6, 8, 18, "red"), (16, 8, 20, "green"), (26, 8, 16, "blue"), (38, 10, 10, "gold")))
    # a rug on the floor, calm and low
    p.ellipse(160, FLOOR + 40, 70, 10, base("red"), line=1.5, extra=' opacity="0.8"')
    return p.svg()


def bars() -> str:
    """The cell's front: bars between two rails, transparent between them."""
    p = Pic(CW, CH)
    p.rect(-2, 0, CW + 4, 9, base("steel"), line=pl.LINE)
    p.rect(-2, CH - 12, CW + 4, 12, base("steel"), line=pl.LINE)
    p.rect(-2, 40, CW + 4, 7, base("steel"), line=pl.LINE)
    x = 9
    while x < CW:
        p.rect(x - 2.5, 8, 5, CH - 19, base("steel"), line=1.5)
        p.rect(x + 0.5, 10, 1.5, CH - 23, shade("steel"), line=0)
        x += 22
    p.rect(190, 48, 14, 16, shade("steel"), line=1.5)  # the lock
    p.circle(197, 55, 2, INK, line=0)
    return p.svg()


def cloth() -> str:
    """A blanket hung over the bars' top rail, seen above the cell."""
    p = Pic(CW, CH)
    p.lines([(-2, CH - 30, CW + 2, CH - 30)], line=2)
    p.path(f"M60 {CH - 32}h90l-4 28q-41 8 -82 0z", fill=base("orange"), line=pl.LINE)
    p.path(f"M200 {CH - 32}h60l-2 20q-28 6 -56 0z", fill=base("white"), line=pl.LINE)
    return p.svg()


def floor_slab() -> str:
    """A slab of the tier between cells: used above and below the cell, so its two edges match."""
    h = 138  # the game asks for 137.5: the box rounds up
    p = Pic(CW, h)
    p.rect(-2, 0, CW + 4, h, base("concrete"), line=0)
    p.rect(-2, 0, CW + 4, 10, shade("steel"), line=pl.LINE)
    p.rect(-2, h - 10, CW + 4, 10, shade("steel"), line=pl.LINE)
    p.rect(-2, 10, CW + 4, 6, shade("concrete"), line=0)
    p.lines([(x, 16, x, h - 10) for x in (80, 240)], line=1, colour=shade("concrete"))
    p.lines([(x, 3, x, 7) for x in range(12, 320, 24)] + [(x, h - 7, x, h - 3) for x in range(12, 320, 24)],
            line=1.5, colour=base("steel"))
    return p.svg()


def border() -> str:
    """The two pillars at the screen's sides that frame the cell."""
    p = Pic(320, 480)
    for x in (-2, 308):
        p.rect(x, -2, 14, 484, base("concrete"), line=pl.LINE)
        p.rect(x + 10, -2, 4, 484, shade("concrete"), line=0)
    return p.svg()


def cover() -> str:
    """The dim of the cell's corners: dark at the edges, clear where figures are."""
    p = Pic(320, 480)
    g = p.glow("dim", INK, 0)
    p.defs[-1] = ('<radialGradient id="dim" cx="0.5" cy="0.52" r="0.62"><stop offset="0.7" stop-color="#2a2433" '
                  'stop-opacity="0"/><stop offset="1" stop-color="#2a2433" stop-opacity="0.35"/></radialGradient>')
    p.rect(0, 0, 320, 480, g, line=0)
    return p.svg()


def generate(ctx):
    ctx.svg("cell1.png", cell_four())
    ctx.svg("cell2.png", cell_two())
    ctx.svg("cell3.png", cell_private())
    ctx.svg("cell_bar.png", bars())
    ctx.svg("cell_cloth.png", cloth())
    ctx.svg("cell_floor.png", floor_slab())
    ctx.svg("cell_border2.png", border())
    ctx.svg("cellCover2.png", cover())
