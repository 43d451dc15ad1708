"""Glows behind icons, papers and kitchen sets; the stars and the heart of the stat effects; the
escape map's route dots and pin markers."""
import math

from chrome import LINE, THIN, disc, ink, svg
from palette import INK, base, shade


def radial_glow(width: float, height: float, colour: str, strength: float = 0.8) -> str:
    return svg(width, height, '<defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.5">'
                              f'<stop offset="0.35" stop-color="{colour}" stop-opacity="{strength:g}"/>'
                              f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient></defs>'
                              f'<ellipse cx="{width / 2:g}" cy="{height / 2:g}" rx="{width / 2:g}" ry="{height / 2:g}" '
                              'fill="url(#g)"/>')


def band_glow(width: float, height: float, colour: str) -> str:
    """A glow round a rectangle (a paper, a list row): brightest at its edge, clear in the middle."""
    return svg(width, height, f'<rect x="3" y="3" width="{width - 6:g}" height="{height - 6:g}" rx="8" fill="{colour}" '
                              'fill-opacity="0.18" stroke-opacity="0.75" '
                              f'stroke="{colour}" stroke-width="5"/>'
                              f'<rect x="1" y="1" width="{width - 2:g}" height="{height - 2:g}" rx="10" fill="none" '
                              f'stroke="{colour}" stroke-opacity="0.35" stroke-width="2"/>')


def star_points(cx, cy, outer, inner, count=5, turn=-90) -> str:
    points = []
    for i in range(count * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(turn + i * 180 / count)
        points.append(f"{cx + radius * math.cos(angle):.2f},{cy + radius * math.sin(angle):.2f}")
    return " ".join(points)


def star() -> str:
    return svg(20, 20, f'<polygon points="{star_points(10, 10.5, 9, 4)}" fill="{base("gold")}" {ink(THIN)}/>'
                       f'<circle cx="8" cy="8" r="1.3" fill="{base("white")}"/>')


def shooting_star() -> str:
    """A star with its trail below it (it rises)."""
    trail = (f'<path d="M10,48 L10,20" stroke="{base("gold")}" stroke-width="5" stroke-linecap="round" '
             'stroke-opacity="0.5"/><path d="M10,40 L10,20" stroke="' + base("white") + '" stroke-width="2" '
             'stroke-linecap="round" stroke-opacity="0.8"/>')
    return svg(20, 50, trail + f'<polygon points="{star_points(10, 10.5, 9, 4)}" fill="{base("gold")}" {ink(THIN)}/>')


def heart() -> str:
    d = "M32,56 C12,42 4,30 6,20 C8,10 20,6 28,12 C30,14 31,15 32,17 C33,15 34,14 36,12 C44,6 56,10 58,20 C60,30 52,42 32,56Z"
    return svg(64, 64, f'<path d="{d}" fill="{base("red")}" {ink(LINE)}/>'
                       f'<path d="M52,24 C52,34 44,42 34,50" fill="none" stroke="{shade("red")}" stroke-width="4" '
                       'stroke-linecap="round"/>'
                       f'<ellipse cx="18" cy="20" rx="5" ry="3" fill="{base("white")}" transform="rotate(-35 18 20)"/>')


def route_dot(colour: str) -> str:
    return svg(15, 15, f'<circle cx="7.5" cy="7.5" r="5.5" fill="{colour}" {ink(THIN)}/>'
                       f'<circle cx="6" cy="6" r="1.5" fill="{base("white")}"/>')


# the map's pin markers: 1 a step whose mission is met, 2 a node that may be added, 3 a step still
# unmet, 4 any other node (not reachable now), 5 the escape's next node
MARKERS = {1: "green", 2: "gold", 3: "red", 4: "steel", 5: "blue"}


def map_marker(colour: str) -> str:
    """A pin stuck in the map; its point is where the game anchors it (20 % across, 80 % down)."""
    return svg(31, 31, f'<ellipse cx="7" cy="25.5" rx="5" ry="1.8" fill="{INK}" fill-opacity="0.3"/>'
                       f'<path d="M6.2,24.8 L16,13" {ink(LINE)}/>' + disc(18.5, 11, 9, colour, LINE))


def generate(ctx) -> None:
    ctx.svg("b_glow.png", radial_glow(73, 73, base("gold")))
    ctx.svg("b_glow2.png", radial_glow(73, 73, base("white"), 0.9))  # tinted by the game
    ctx.svg("paper_glow.png", band_glow(150, 200, base("gold")))
    ctx.svg("paper_glow2.png", band_glow(280, 80, base("gold")))
    ctx.svg("kitchen_glow.png", radial_glow(125, 50, base("gold"), 0.7))
    ctx.svg("star3.png", star())
    ctx.svg("star4.png", shooting_star())
    ctx.svg("heart.png", heart())
    for name, colour in (("green", "#00fa64"), ("yellow", base("orange")), ("blue", "#004dff")):
        ctx.svg(f"markerDots_{name}.png", route_dot(colour))
    for number, colour in MARKERS.items():
        ctx.svg(f"map_markers{number}.png", map_marker(colour))
