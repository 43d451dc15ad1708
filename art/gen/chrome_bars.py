"""The top bar (and its Chinese variant), the main menu's header, the bottom bar, and the stat and
relation bars: base, fills and threshold strip."""
from chrome import BOLD, LINE, THIN, ink, pin, round_rect, sheet, svg, tape
from palette import INK, base, shade

BAR_W, BAR_H = 176, 24


def top_bar(chinese: bool) -> str:
    """Three need bars on a paper sheet (labels left), a slot for the gang sign on the right, and the
    strip below with the clock, the week, the money and the menu tab (tapped at its right end)."""
    body = sheet(0, -4, 320, 88, "topNav", "cardboard", BOLD, shade_band=4)
    body += sheet(4, 6, 232, 66, "topNav-paper", "paper", LINE, amp=0.6)
    body += tape(14, 8, 18, 7, -12) + tape(226, 8, 18, 7, 10)
    # the gang sign's place: a round recess in the board
    body += (f'<circle cx="276" cy="43" r="31" fill="{shade("cardboard")}" {ink(LINE)}/>'
             f'<circle cx="276" cy="43" r="25" fill="none" stroke="{base("cardboard")}" stroke-width="2" '
             'stroke-dasharray="3 4"/>')
    # the strip: a dark rail with paper slots for the clock and the money, a dark slot for the week
    body += sheet(0, 80, 320, 32, "topNav-strip", "navy", BOLD, amp=0.4)
    body += round_rect(8, 82, 78, 19, 4, base("paper"), LINE)
    body += round_rect(96, 82, 80, 19, 4, shade("navy"), LINE)
    body += round_rect(184, 82, 70, 19, 4, base("paper"), LINE)
    # the menu tab: three lines, nothing to read
    body += round_rect(262, 82, 52, 19, 4, base("gold"), LINE)
    for y in (87, 91.5, 96):
        body += f'<path d="M277,{y:g} L299,{y:g}" {ink(LINE)}/>'
    if chinese:
        # the Chinese labels are wider set: the paper gets a seam between the labels and the bars
        body += f'<path d="M74,10 L74,68" {ink(THIN)} stroke-opacity="0.35"/>'
    return svg(320, 110, body)


def main_menu_header() -> str:
    """The language button's place on the left, a paper for the title lines, a strip for the lines below."""
    body = sheet(0, -4, 320, 114, "mainMenu", "cardboard", BOLD, shade_band=4)
    body += round_rect(8, 10, 104, 54, 6, shade("cardboard"), LINE)
    body += sheet(114, 6, 202, 56, "mainMenu-title", "paper", LINE, amp=0.6)
    body += sheet(4, 66, 312, 40, "mainMenu-lines", "paper", LINE, amp=0.6)
    body += pin(122, 12, "red") + pin(308, 12, "blue") + tape(20, 68, 18, 7, -10) + tape(300, 68, 18, 7, 12)
    return svg(320, 110, body)


def bottom_bar() -> str:
    """The action bar: a board with a rail along its top edge; calm where the buttons stand. Its top
    7 units are clear, so that the reels standing on it show their numbers whole."""
    body = sheet(0, 10, 320, 70, "btmNav", "cardboard", BOLD, amp=0.5, shade_band=5)
    body += f'<rect x="0" y="7" width="320" height="7" fill="{base("wood")}" {ink(LINE)}/>'
    body += f'<path d="M0,12 L320,12" stroke="{shade("wood")}" stroke-width="1.5"/>'
    for x in (6, 314):
        body += f'<circle cx="{x}" cy="10.5" r="1.4" fill="{base("steel")}" {ink(0.8)}/>'
    return svg(320, 75, body)


def bar_base() -> str:
    """The trough the fills slide in: light, so that the black value text reads over an empty bar."""
    body = round_rect(0.75, 0.75, BAR_W - 1.5, BAR_H - 1.5, 10, base("cardboard"), LINE)
    body += round_rect(3, 3, BAR_W - 6, BAR_H - 6, 8, shade("paper"), THIN)
    body += f'<path d="M10,6 L{BAR_W - 10},6" stroke="{base("paper")}" stroke-width="1.2" stroke-linecap="round"/>'
    return svg(BAR_W, BAR_H, body)


def bar_fill(colour: str, width: float) -> str:
    """A fill: the base tone, a lighter band above, the shade below; inside the trough's edge."""
    inner_w = width - 6
    light = f'<rect x="3" y="3" width="{inner_w:g}" height="6" rx="3" fill="{base("white")}" fill-opacity="0.35"/>'
    body = (round_rect(3, 3, inner_w, BAR_H - 6, 8, base(colour), THIN)
            + f'<rect x="5" y="{BAR_H - 8}" width="{inner_w - 4:g}" height="4" rx="2" fill="{shade(colour)}"/>'
            + light)
    return svg(width, BAR_H, body)


def bar_strip() -> str:
    return svg(5, 21, f'<rect x="0.75" y="0.75" width="3.5" height="19.5" rx="1.5" fill="{base("white")}" '
                      f'stroke="{INK}" stroke-width="1"/><rect x="1.6" y="2" width="1.8" height="17" fill="{base("gold")}"/>')


def generate(ctx) -> None:
    ctx.svg("topNav_new.png", top_bar(False))
    ctx.svg("topNav_new_cn.png", top_bar(True))
    ctx.svg("topNav_mainMenu.png", main_menu_header())
    ctx.svg("btmNav.png", bottom_bar())
    ctx.svg("bar_base.png", bar_base())
    for colour in ("red", "green", "blue", "yellow"):
        # the relation bar shows its red and yellow halves at half the width and scales them
        ctx.svg(f"bar_{colour}.png", bar_fill("gold" if colour == "yellow" else colour, BAR_W))
    ctx.svg("barStrip.png", bar_strip())
