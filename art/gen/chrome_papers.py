"""Papers and panels: the popups' big sheets, page frames, list rows, mission papers, small notes,
the notice banners, the panels that slide over the top bar, the television and the dream cloud.
Texts the game writes on them sit on the light paper, so they stay readable."""
from chrome import BOLD, LINE, THIN, ink, pin, round_rect, sheet, svg, tape
from palette import INK, base, shade


def big_sheet(width: float, height: float, seed: str, scale: float = 1) -> str:
    """A large sheet with tape at the top corners; `scale` is how much larger than shown it is drawn."""
    body = sheet(3 * scale, 3 * scale, width - 6 * scale, height - 6 * scale, seed, "paper", 2 * scale,
                 amp=0.8 * scale, shade_band=5 * scale)
    body += tape(26 * scale, 10 * scale, 30 * scale, 10 * scale, -20) + tape(width - 26 * scale, 10 * scale, 30 * scale,
                                                                            10 * scale, 20)
    return svg(width, height, body)


def page_frame(seed: str, rings: bool) -> str:
    """A full page: a sheet on a cardboard backing, with binder rings along the top when `rings`."""
    body = sheet(2, 6, 316, 472, seed + "-board", "cardboard", BOLD, amp=0.6, shade_band=5)
    body += sheet(10, 14, 300, 456, seed, "paper", LINE, amp=0.7, shade_band=3)
    if rings:
        for x in (70, 160, 250):
            body += (f'<rect x="{x - 4}" y="2" width="8" height="20" rx="4" fill="{base("steel")}" {ink(LINE)}/>'
                     f'<rect x="{x - 1.5}" y="5" width="2" height="12" rx="1" fill="{base("white")}"/>')
    return svg(320, 480, body)


def strip(width: float, height: float, seed: str, material="paper", pins=True) -> str:
    """A wide strip of paper pinned at both ends (rows, mission papers)."""
    body = sheet(2, 2, width - 4, height - 4, seed, material, LINE, amp=0.6, shade_band=3)
    if pins:
        body += pin(10, height / 2, "red", 2.6) + pin(width - 10, height / 2, "blue", 2.6)
    return svg(width, height, body)


def note(width: float, height: float, seed: str) -> str:
    """A small note taped at the top."""
    return svg(width, height, sheet(2, 3, width - 4, height - 5, seed, "paper", LINE, amp=0.5, shade_band=3)
               + tape(width / 2, 4, min(30, width * 0.3), 8, -4))


def dark_row() -> str:
    """A row picked out in the description panel: dark, for white words."""
    return svg(320, 100, sheet(2, 2, 316, 96, "blackRow2", "night", LINE, amp=0.6, shade_band=4)
               + f'<path d="M10,8 L310,8" stroke="{base("purple")}" stroke-width="2" stroke-linecap="round"/>')


def notice_banner(colour: str) -> str:
    """The notice that rises over the bottom bar; its words come on a picture of their own."""
    body = (f'<path d="M2,4 L198,4 L191,20 L198,36 L2,36 L9,20Z" fill="{base(colour)}" {ink(LINE)}/>'
            f'<path d="M12,32 L188,32" stroke="{shade(colour)}" stroke-width="3" stroke-linecap="round"/>')
    return svg(200, 40, body)


def top_paper(opponent: bool) -> str:
    """The paper that slides over the top bar: a character's relation, a roll's header, a list's header."""
    colour = "red" if opponent else "cardboard"
    body = sheet(0, -4, 320, 104, "topNavPaper" + ("4" if opponent else "2"), colour, BOLD, amp=0.5, shade_band=4)
    body += sheet(4, 2, 312, 94, "topNavPaper-sheet", "paper", LINE, amp=0.6)
    body += tape(16, 4, 18, 7, -12) + tape(304, 4, 18, 7, 12)
    return svg(320, 100, body)


def gradient_band() -> str:
    """A soft glow behind a page's section; it is stretched to the section's height."""
    return svg(300, 80, '<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="0">'
                        f'<stop offset="0" stop-color="{base("gold")}" stop-opacity="0"/>'
                        f'<stop offset="0.5" stop-color="{base("gold")}" stop-opacity="0.45"/>'
                        f'<stop offset="1" stop-color="{base("gold")}" stop-opacity="0"/></linearGradient></defs>'
                        '<rect x="0" y="0" width="300" height="80" rx="20" fill="url(#g)"/>')


def television() -> str:
    """A television on a headline card: the icon is drawn over its screen (centred at 51, 101)."""
    body = (f'<path d="M40,40 L22,6 M62,40 L84,4" {ink(LINE)}/>'
            f'<circle cx="22" cy="6" r="3" fill="{base("red")}" {ink(THIN)}/>'
            f'<circle cx="84" cy="4" r="3" fill="{base("red")}" {ink(THIN)}/>')
    body += round_rect(2, 40, 121, 106, 12, base("wood"), LINE)
    body += f'<rect x="6" y="138" width="113" height="5" rx="2" fill="{shade("wood")}"/>'
    body += round_rect(9, 58, 84, 84, 10, base("night"), LINE)
    body += (f'<path d="M16,66 L40,66" stroke="{base("sky")}" stroke-width="3" stroke-linecap="round" '
             'stroke-opacity="0.7"/>')
    for cy in (70, 92):
        body += f'<circle cx="109" cy="{cy}" r="6" fill="{base("steel")}" {ink(THIN)}/>'
    body += ''.join(f'<path d="M101,{y} L117,{y}" {ink(THIN)}/>' for y in (112, 118, 124, 130))
    body += (f'<path d="M20,146 L14,150 M105,146 L111,150" {ink(LINE)}/>')
    return svg(125, 150, body)


def dream_cloud() -> str:
    """A dream: a light cloud (the game tints it for a nightmare) with bubbles trailing down-left."""
    blobs = [(40, 30, 24), (70, 24, 26), (96, 38, 22), (102, 64, 20), (80, 80, 24), (48, 80, 24), (24, 58, 22),
             (62, 52, 34)]
    fill = base("white")
    outline = "".join(f'<circle cx="{x}" cy="{y}" r="{r + 0.75}" fill="{INK}"/>' for x, y, r in blobs)
    inner = "".join(f'<circle cx="{x}" cy="{y}" r="{r - 0.75}" fill="{fill}"/>' for x, y, r in blobs)
    shading = f'<path d="M60,98 Q88,100 104,80" fill="none" stroke="{shade("white")}" stroke-width="4" ' \
              'stroke-linecap="round"/>'
    trail = (f'<circle cx="18" cy="100" r="6" fill="{fill}" {ink(LINE)}/>'
             f'<circle cx="8" cy="110" r="3.5" fill="{fill}" {ink(LINE)}/>')
    return svg(125, 115, outline + inner + shading + trail)


def generate(ctx) -> None:
    ctx.svg("paper_big5.png", big_sheet(456, 500, "paper_big5", 2))  # shown at 228 x 250
    ctx.svg("paper_big6.png", page_frame("paper_big6", False))
    ctx.svg("paper_big8.png", page_frame("paper_big8", True))
    ctx.svg("paper_list.png", strip(310, 80, "paper_list", pins=False))
    ctx.svg("paper_mission1.png", strip(320, 100, "paper_mission1"))
    ctx.svg("paper_mission2.png", strip(270, 90, "paper_mission2", pins=False))
    ctx.svg("paper_small.png", note(115, 50, "paper_small"))
    ctx.svg("paper_small1.png", note(115, 115, "paper_small1"))
    ctx.svg("blackRow2.png", dark_row())
    for name, colour in (("t_notEnoughBG", "red"), ("t_notEnoughBG2", "blue"), ("t_notEnoughBG3", "gold"),
                         ("t_notEnoughBG4", "purple")):
        ctx.svg(name + ".png", notice_banner(colour))
    ctx.svg("topNavPaper2.png", top_paper(False))
    ctx.svg("topNavPaper4.png", top_paper(True))
    ctx.svg("gradientBG.png", gradient_band())
    ctx.svg("tv.png", television())
    ctx.svg("dream.png", dream_cloud())
