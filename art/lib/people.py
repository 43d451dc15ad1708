"""Shapes shared by the people's generators: the figure parts, the heads and the animals.

Every shape is drawn in the style of docs/ART.md: a flat base tone, one shade tone on the lower
right (the base shape shifted up and left, clipped to the form), and the ink outline on top.
"""
from itertools import count

import palette

INK = palette.INK
LINE = palette.OUTLINE  # 1.5 units
THIN = 1.0
SHADOW = "#2a2433"

# Tones of our own mixed from the palette (docs/ART.md, "Figures").
HAIR = {
    "black": ("#2f2a36", "#221e28"),
    "dark": ("#4a3526", "#36261b"),
    "brown": ("#7a5232", "#5e3e25"),
    "blond": ("#e3c06a", "#c49f4b"),
    "ginger": ("#c8642f", "#a14e24"),
    "auburn": ("#8c3b2e", "#6e2d23"),
    "sandy": ("#c09a62", "#a07e4a"),
    "grey": ("#a9a6a2", "#8a8783"),
    "white": ("#e9e6e0", "#c9c5bd"),
}

_ids = count()


def uid(prefix: str) -> str:
    return f"{prefix}{next(_ids)}"


def svg(width: float, height: float, body: str) -> str:
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width:g} {height:g}" '
            f'width="{width:g}" height="{height:g}">{body}</svg>\n')


def tones(colour) -> tuple[str, str]:
    """A palette name, a hair name, or a (base, shade) pair."""
    if isinstance(colour, tuple):
        return colour
    if colour in palette.COLOURS:
        return palette.COLOURS[colour]
    return HAIR[colour]


def outline(width: float = LINE) -> str:
    return (f'stroke="{INK}" stroke-width="{width:g}" stroke-linejoin="round" '
            f'stroke-linecap="round"')


def shaded(d: str, colour, shift: float = 2.5, width: float = LINE, transform: str = "") -> str:
    """A closed path in its base tone with a shade crescent on the lower right, outlined in ink."""
    base, shade = tones(colour)
    clip = uid("c")
    t = f' transform="{transform}"' if transform else ""
    return (f'<g{t}><clipPath id="{clip}"><path d="{d}"/></clipPath>'
            f'<path d="{d}" fill="{shade}"/>'
            f'<path d="{d}" fill="{base}" transform="translate({-shift:g},{-shift:g})" clip-path="url(#{clip})"/>'
            f'<path d="{d}" fill="none" {outline(width)}/></g>')


def flat(d: str, colour, width: float = LINE) -> str:
    """A closed path in one tone, outlined (width 0: no outline)."""
    fill = colour if isinstance(colour, str) and colour.startswith("#") else tones(colour)[0]
    line = f' {outline(width)}' if width else ""
    return f'<path d="{d}" fill="{fill}"{line}/>'


def stroke(d: str, width: float = THIN, colour: str = INK) -> str:
    """An open ink line (seams, mouths, brows)."""
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width:g}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def circle(cx: float, cy: float, r: float, colour, width: float = LINE) -> str:
    d = (f"M{cx - r:.2f},{cy:.2f}a{r:.2f},{r:.2f} 0 1,0 {2 * r:.2f},0"
         f"a{r:.2f},{r:.2f} 0 1,0 {-2 * r:.2f},0Z")
    return shaded(d, colour, shift=max(0.8, r * 0.3), width=width)


def dot(cx: float, cy: float, r: float, colour: str = INK) -> str:
    return f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r:.2f}" fill="{colour}"/>'


def ellipse_path(cx: float, cy: float, rx: float, ry: float) -> str:
    return (f"M{cx - rx:.2f},{cy:.2f}a{rx:.2f},{ry:.2f} 0 1,0 {2 * rx:.2f},0"
            f"a{rx:.2f},{ry:.2f} 0 1,0 {-2 * rx:.2f},0Z")


def limb(points: list[tuple[float, float]], width: float, colour) -> str:
    """A limb as a thick round-capped line through points: ink outline, shade, then the base
    tone a little up and left. Its round cap at the first point is the joint cap."""
    base, shade = tones(colour)
    d = "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in points)
    line = 'fill="none" stroke-linecap="round" stroke-linejoin="round"'
    inner = max(width - 2.2, width * 0.55)
    return (f'<path d="{d}" {line} stroke="{INK}" stroke-width="{width + 2 * LINE:g}"/>'
            f'<path d="{d}" {line} stroke="{shade}" stroke-width="{width:g}"/>'
            f'<path d="{d}" {line} stroke="{base}" stroke-width="{inner:g}" transform="translate(-0.8,-0.3)"/>')


def shadow_ellipse(cx: float, cy: float, rx: float, ry: float) -> str:
    return f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="{SHADOW}" fill-opacity="0.3"/>'
