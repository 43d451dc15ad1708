"""Speech balloons: the plain one and the one with an icon, the tail that points at the speaker,
and the name plate. The words are written over them in black, so they are light."""
from chrome import LINE, THIN, ink, svg
from palette import INK, base, shade

NAME_PLATE = "#eea49e"  # red, a step lighter: black names read on it


def balloon(width: float, height: float, body_height: float) -> str:
    """A rounded balloon of white paper with a shade along its lower right; below `body_height` it is
    clear, where the tail (drawn at the bubble's origin) leaves it."""
    r = min(width, body_height) * 0.18
    h = body_height
    body = (f'<rect x="1.5" y="1.5" width="{width - 3:g}" height="{h - 3:g}" rx="{r:g}" fill="{base("white")}" '
            f'{ink(LINE)}/>'
            f'<path d="M{r:g},{h - 5:g} L{width - r:g},{h - 5:g} Q{width - 5:g},{h - 5:g} '
            f'{width - 5:g},{h - r:g}" fill="none" stroke="{shade("white")}" stroke-width="3" '
            'stroke-linecap="round"/>')
    return svg(width, height, body)


def tail() -> str:
    """The balloon's tail, pointing down at the speaker. The balloons' lower edge crosses it at
    about 17 units: its fill covers that edge, its ink begins there."""
    fill = base("white")
    return svg(28, 28, f'<path d="M6,13 L22,13 L14,27Z" fill="{fill}"/>'
                       f'<path d="M7.6,16.5 L14,27 L20.4,16.5" fill="none" {ink(LINE)}/>')


def name_plate() -> str:
    body = (f'<rect x="1.5" y="2" width="157" height="24" rx="8" fill="{NAME_PLATE}" {ink(LINE)}/>'
            f'<path d="M10,22 L150,22" stroke="{base("red")}" stroke-width="2" stroke-linecap="round"/>'
            f'<circle cx="10" cy="11" r="2" fill="{base("red")}" {ink(THIN)}/>')
    return svg(160, 28, body)


def generate(ctx) -> None:
    ctx.svg("dialogueBox.png", balloon(250, 100, 98))  # its edge 3 below the bubble's origin
    ctx.svg("dialogueBox2.png", balloon(180, 110, 104))  # and 4 below
    ctx.svg("dialogueBox_btm.png", tail())
    ctx.svg("dialogueBox_red.png", name_plate())
