"""The six cell blocks: a row of barred cells behind the corridor, each block with its gang's
pastime; the two-men cell's boxing boards, and its Chinese variants with the words painted in."""
import places as pl
import text
from palette import INK, base, shade
from places import Pic

FLOOR = 140
CELL_TOP = 44


def one_cell(p: Pic, x, w, bunk=True):
    p.rect(x, CELL_TOP, w, FLOOR - CELL_TOP, shade("night"), line=pl.LINE)
    p.rect(x, FLOOR - 14, w, 14, base("night"), line=0)
    if bunk:
        p.rect(x + 8, FLOOR - 52, w - 24, 8, shade("concrete"), line=pl.DETAIL)
        p.rect(x + 8, FLOOR - 24, w - 24, 8, shade("concrete"), line=pl.DETAIL)
        p.rect(x + 8, FLOOR - 52, 4, 38, shade("steel"), line=pl.DETAIL)
        p.rect(x + w - 20, FLOOR - 52, 4, 38, shade("steel"), line=pl.DETAIL)
    pl.cell_bars(p, x, CELL_TOP, w, FLOOR - CELL_TOP, spacing=12, rails=(0.12, 0.6))
    p.rect(x - 4, CELL_TOP - 6, w + 8, 6, shade("steel"), line=pl.LINE)


def block_back(p: Pic, cells=((14, 74), (124, 74), (234, 74)), tone="tile"):
    # the tier above: its walkway rail under the top bar
    p.rect(-2, -2, 324, CELL_TOP, shade("concrete"), line=0)
    pl.panel_wall(p, -2, 0, 324, FLOOR, colour="concrete", panel=55, dado=36, dado_colour=base(tone))
    p.rect(-2, 20, 324, 8, base("steel"), line=pl.LINE)
    p.lines([(x, 0, x, 20) for x in range(10, 320, 20)], line=2, colour=shade("steel"))
    for x, w in cells:
        one_cell(p, x, w)
    pl.ground(p, FLOOR, colour="concrete")
    p.rect(-2, FLOOR + 7, 324, 300, "#c4bfb3", line=0)  # the polished corridor, a step lighter
    p.lines([(0, FLOOR + 7, 320, FLOOR + 7)], line=1, colour=shade("concrete"))


def tv(p: Pic, x, y):
    p.rect(x - 3, y - 12, 6, 12, shade("steel"), line=1.5)
    p.rect(x - 26, y, 52, 34, base("asphalt"), line=pl.LINE, rx=3)
    p.rect(x - 21, y + 4, 42, 26, base("blue"), line=pl.DETAIL)
    p.path(f"M{x - 17} {y + 26}l10 -10l8 6l12 -14", line=1.5, colour=base("white"))


def chairs(p: Pic, xs):
    for x in xs:
        p.rect(x, FLOOR - 2, 18, 5, base("blue"), line=1.5)
        p.rect(x + 14, FLOOR - 18, 4, 16, base("blue"), line=1.5)
        p.rect(x + 2, FLOOR + 3, 3, 8, shade("steel"), line=1.2)
        p.rect(x + 13, FLOOR + 3, 3, 8, shade("steel"), line=1.2)


def block1() -> str:  # the heart breakers' television
    p = Pic()
    block_back(p, cells=((10, 74), (210, 74)))
    tv(p, 160, 62)
    chairs(p, (122, 182))
    pl.gang_banner(p, "heartBreakers", 104, 40)
    return p.svg()


def glove(p: Pic, x, y, s=1.0, colour="red"):
    p.path(f"M{x - 8 * s} {y + 10 * s}V{y - 2 * s}Q{x - 9 * s} {y - 12 * s} {x + 1 * s} {y - 12 * s}"
           f"Q{x + 10 * s} {y - 12 * s} {x + 10 * s} {y - 2 * s}Q{x + 10 * s} {y + 6 * s} {x + 4 * s} {y + 8 * s}V{y + 10 * s}Z",
           fill=base(colour), line=1.5)
    p.path(f"M{x - 8 * s} {y + 2 * s}q-5 -1 -4 -6q1 -4 5 -2", fill=base(colour), line=1.5)
    p.rect(x - 8 * s, y + 8 * s, 12 * s, 5 * s, base("white"), line=1.2)


BOARD = (118, 40, 84, 60)  # the chalk board of the boxing bets: x, y, w, h


def bets_board(p: Pic, words=None):
    x, y, w, h = BOARD
    p.rect(x - 4, y - 4, w + 8, h + 8, base("wood"), line=pl.LINE)
    p.rect(x, y, w, h, "#33453b", line=pl.DETAIL)
    if words is None:
        glove(p, x + 20, y + 22, 1.0, "red")
        glove(p, x + w - 20, y + 22, 1.0, "blue")
        p.path(f"M{x + 36} {y + 20}l12 4M{x + 48} {y + 20}l-12 4", line=1.5, colour=base("white"))
        marks = "".join(f"M{x + 10 + k * 5} {y + 44}v9" for k in range(4)) + f"M{x + 7} {y + 52}l22 -8"
        p.path(marks + "".join(f"M{x + 52 + k * 5} {y + 44}v9" for k in range(3)), line=1.5, colour=base("white"))
    else:
        glove(p, x + 14, y + 14, 0.7, "red")
        glove(p, x + w - 14, y + 14, 0.7, "blue")
        p.add(text.svg_text(words[0], x + w / 2, y + 16, base("gold")))
        p.add(text.svg_text(words[1], x + w / 2, y + 43, base("white")))


def bunting(p: Pic, x0, x1, y):
    """A garland of flags sagging between x0 and x1."""
    mid, half = (x0 + x1) / 2, (x1 - x0) / 2
    p.path(f"M{x0} {y}Q{mid} {y + 20} {x1} {y}", line=1.2)
    tones = ("red", "gold", "blue", "white")
    for k, x in enumerate(range(int(x0) + 4, int(x1) - 10, 18)):
        top = y + 10 * (1 - ((x + 6 - mid) / half) ** 2)
        p.poly([(x, top), (x + 12, top), (x + 6, top + 11)], base(tones[k % 4]), line=pl.DETAIL)


def block2(fight_day: bool, words=None) -> str:  # the roses and guns' boxing bets
    p = Pic()
    block_back(p, cells=((10, 80), (230, 80)))
    bets_board(p, words[0] if words else None)
    if fight_day:
        bunting(p, -2, 108, 34)
        bunting(p, 228, 322, 34)
        # the ring's corner posts and ropes at the back
        for x in (104, 216):
            p.rect(x - 3, FLOOR - 40, 6, 46, base("red") if x < 160 else base("blue"), line=1.5)
        for y in (FLOOR - 34, FLOOR - 22, FLOOR - 10):
            p.lines([(104, y, 216, y)], line=2.5, colour=base("white"))
        # the bell
        p.rect(282, 104, 4, 18, shade("wood"), line=1.2)
        p.path("M274 104q10 -18 20 0z", fill=base("gold"), line=1.5)
    else:
        chairs(p, (140, 170))
    pl.gang_banner(p, "rosesAndGuns", 216, 44, w=16)
    return p.svg()


def card_table(p: Pic, x):
    pl.table(p, x - 40, FLOOR + 10, 80, h=26, colour="green")
    for k, dx in enumerate((-22, -8, 10)):
        p.rect(x + dx, FLOOR - 18, 10, 5, base("white"), line=pl.DETAIL, extra=f' transform="rotate({(k - 1) * 12} {x + dx} {FLOOR - 16})"')
    p.rect(x + 24, FLOOR - 22, 7, 7, base("white"), line=pl.DETAIL, rx=1.5)
    p.circle(x + 27.5, FLOOR - 18.5, 1, INK, line=0)
    for dx in (-30, 30):
        p.rect(x + dx - 7, FLOOR - 2, 14, 12, base("wood"), line=1.5)  # crates to sit on


def block3() -> str:  # the gold coins' gambling table
    p = Pic()
    block_back(p, cells=((10, 74), (236, 74)))
    card_table(p, 160)
    # a card pinned on the wall: the ace as a red diamond
    p.rect(144, 48, 32, 44, base("white"), line=pl.LINE, rx=3)
    p.poly([(160, 56), (170, 70), (160, 84), (150, 70)], base("red"), line=1.5)
    pl.gang_banner(p, "goldCoin", 112, 40)
    return p.svg()


def job_board(p: Pic, x, y, w, h):
    p.rect(x - 4, y - 4, w + 8, h + 8, base("wood"), line=pl.LINE)
    p.rect(x, y, w, h, base("cardboard"), line=pl.DETAIL)
    notes = ((6, 6, 26, 22, "paper"), (38, 4, 24, 28, "white"), (68, 8, 22, 20, "paper"), (14, 34, 30, 20, "white"),
             (52, 36, 26, 20, "paper"))
    for nx, ny, nw, nh, c in notes:
        if nx + nw > w:
            continue
        p.rect(x + nx, y + ny, nw, nh, base(c), line=pl.DETAIL)
        p.lines([(x + nx + 4, y + ny + 8 + k * 5, x + nx + nw - 4, y + ny + 8 + k * 5) for k in range(int(nh / 5) - 1)],
                line=1, colour=shade("steel"))
        p.circle(x + nx + nw / 2, y + ny + 2, 1.8, base("red"), line=0.6)


def block4() -> str:  # the mobsters' job board
    p = Pic()
    block_back(p, cells=((10, 74), (236, 74)))
    job_board(p, 116, 44, 92, 60)
    pl.bench(p, 126, FLOOR + 10, 70)
    pl.gang_banner(p, "mobsters", 222, 40, w=16)
    return p.svg()


def block5() -> str:  # a guard's post: desk, lamp, clock
    p = Pic()
    block_back(p, tone="blue")
    pl.clock(p, 106, 60)
    pl.table(p, 92, FLOOR + 12, 44, h=30, colour="steel")
    p.rect(100, FLOOR - 24, 14, 6, base("paper"), line=pl.DETAIL)
    p.rect(120, FLOOR - 30, 3, 12, shade("steel"), line=1)
    p.path(f"M114 {FLOOR - 30}h14l-3 -6h-8z", fill=base("gold"), line=1.2)
    return p.svg()


def block6() -> str:  # stairs up to the tier, a hose box
    p = Pic()
    block_back(p, cells=((14, 74), (124, 74)), tone="blue")
    # the staircase on the right
    steps = "".join(f"H{236 + 8 * k}V{FLOOR - 10 * k}" for k in range(1, 12))
    p.path(f"M226 {FLOOR}{steps}H320V{FLOOR}Z", fill=shade("steel"), line=pl.LINE)
    p.lines([(232, FLOOR - 30, 318, FLOOR - 110), (232, FLOOR - 30, 232, FLOOR)], line=2.5, colour=base("steel"))
    p.rect(190, 54, 22, 30, base("red"), line=pl.LINE, rx=2)
    p.circle(201, 69, 7, shade("red"), line=pl.DETAIL)
    return p.svg()


def boxing_words(ctx, name, top, bottom):
    """The Chinese variants' two words on the chalk board: alike in both Chinese scripts."""
    x, y, w, h = BOARD
    fits = []
    for word, box_h, size in ((top, 22, 16), (bottom, 22, 15)):
        fitted = text.fit(word, "Komika Jam", "cn", w - 34, box_h, size)
        text.record(ctx, name, "cn", fitted)
        fits.append(fitted)
    return fits


def generate(ctx):
    for number, draw in ((1, block1), (3, block3), (4, block4), (5, block5), (6, block6)):
        ctx.svg(f"bg_cell{number}.png", draw())
    ctx.svg("bg_cell2.png", block2(False))
    ctx.svg("bg_cell2_2.png", block2(True))
    # "拳王 / 下注": the boxing champ, place your bets; "今晚 / 拳王": tonight, the champ's fight
    ctx.svg("bg_cell2_cn.png", block2(False, [boxing_words(ctx, "bg_cell2_cn.png", "拳王", "下注")]))
    ctx.svg("bg_cell2_2_cn.png", block2(True, [boxing_words(ctx, "bg_cell2_2_cn.png", "今晚", "拳王")]))
