"""Shapes of the interface: paper sheets and cardboard boards with a slightly uneven inked edge,
tape, pins, round buttons and frames. Every function returns SVG markup in content units."""
import random

from palette import INK, base, shade

THIN = 1.0  # small details: seams, text strips
LINE = 1.5  # props, icons, buttons
BOLD = 2.0  # large boards


def svg(width: float, height: float, body: str) -> str:
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width:g}" height="{height:g}" '
            f'viewBox="0 0 {width:g} {height:g}">{body}</svg>')


def ink(width: float = LINE) -> str:
    return f'stroke="{INK}" stroke-width="{width:g}" stroke-linejoin="round" stroke-linecap="round"'


def _edge(x0, y0, x1, y1, rng, amp, step):
    """Points from (x0, y0) towards (x1, y1), nudged across the edge; the end point is left out."""
    length = max(abs(x1 - x0), abs(y1 - y0))
    count = max(1, int(length // step))
    points = []
    for i in range(count):
        t = i / count
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        if i:
            nudge = rng.uniform(-amp, amp)
            if y0 == y1:
                y += nudge
            else:
                x += nudge
        points.append((x, y))
    return points


def uneven_rect(x, y, w, h, seed, amp=0.7, step=14) -> str:
    """A path of a rectangle whose edges wander a little, as cut by hand."""
    rng = random.Random(seed)
    points = (_edge(x, y, x + w, y, rng, amp, step) + _edge(x + w, y, x + w, y + h, rng, amp, step)
              + _edge(x + w, y + h, x, y + h, rng, amp, step) + _edge(x, y + h, x, y, rng, amp, step))
    return "M" + " L".join(f"{px:.1f},{py:.1f}" for px, py in points) + "Z"


def round_rect(x, y, w, h, r, fill, stroke=LINE, extra="") -> str:
    outline = f" {ink(stroke)}" if stroke else ""
    return (f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}" fill="{fill}"{outline}{extra}/>')


def sheet(x, y, w, h, seed, material="paper", stroke=BOLD, amp=0.7, shade_band=0.0) -> str:
    """A paper sheet or a cardboard board: base tone, an optional shade band along the lower right,
    an inked uneven edge."""
    d = uneven_rect(x, y, w, h, seed, amp)
    out = f'<path d="{d}" fill="{base(material)}"/>'
    if shade_band:
        band = shade_band
        out += (f'<path d="M{x + w - band:.1f},{y + 1:.1f} L{x + w:.1f},{y + 1:.1f} L{x + w:.1f},{y + h:.1f} '
                f'L{x + 1:.1f},{y + h:.1f} L{x + 1:.1f},{y + h - band:.1f} L{x + w - band:.1f},{y + h - band:.1f}Z" '
                f'fill="{shade(material)}"/>')
    return out + f'<path d="{d}" fill="none" {ink(stroke)}/>'


def tape(cx, cy, w=22, h=8, angle=-8) -> str:
    """A strip of pale tape across a corner or an edge."""
    return (f'<rect x="{cx - w / 2:g}" y="{cy - h / 2:g}" width="{w:g}" height="{h:g}" fill="{base("white")}" '
            f'fill-opacity="0.75" {ink(THIN)} transform="rotate({angle:g} {cx:g} {cy:g})"/>')


def pin(cx, cy, colour="red", r=3.0) -> str:
    return (f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{base(colour)}" {ink(THIN)}/>'
            f'<circle cx="{cx - r * 0.35:g}" cy="{cy - r * 0.35:g}" r="{r * 0.3:g}" fill="{base("white")}"/>')


def nail(cx, cy, r=1.6) -> str:
    return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{base("steel")}" {ink(THIN * 0.8)}/>'


def disc(cx, cy, r, colour, stroke=LINE) -> str:
    """A round button: base tone, a shade crescent on the lower right, one highlight."""
    return (f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{base(colour)}"/>'
            f'<path d="M{cx + r * 0.95:.2f},{cy - r * 0.3:.2f} A{r:g},{r:g} 0 0 1 {cx - r * 0.3:.2f},{cy + r * 0.95:.2f} '
            f'A{r * 1.05:.2f},{r * 1.05:.2f} 0 0 0 {cx + r * 0.95:.2f},{cy - r * 0.3:.2f}Z" fill="{shade(colour)}"/>'
            f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="none" {ink(stroke)}/>'
            f'<ellipse cx="{cx - r * 0.45:.2f}" cy="{cy - r * 0.5:.2f}" rx="{r * 0.22:.2f}" ry="{r * 0.13:.2f}" '
            f'fill="{base("white")}" transform="rotate(-35 {cx - r * 0.45:.2f} {cy - r * 0.5:.2f})"/>')


def wood_board(x, y, w, h, seed, stroke=LINE) -> str:
    """A board of planks: wood tone, plank seams, a shade band at the bottom, nails at the corners."""
    rng = random.Random(seed)
    out = f'<path d="{uneven_rect(x, y, w, h, seed, 0.5, 12)}" fill="{base("wood")}"/>'
    out += f'<rect x="{x:g}" y="{y + h - 4:g}" width="{w:g}" height="4" fill="{shade("wood")}"/>'
    planks = max(2, round(h / 14))
    for i in range(1, planks):
        py = y + h * i / planks + rng.uniform(-0.6, 0.6)
        out += f'<path d="M{x + 1:g},{py:.1f} L{x + w - 1:g},{py:.1f}" {ink(THIN)} stroke-opacity="0.6"/>'
    out += f'<path d="{uneven_rect(x, y, w, h, seed, 0.5, 12)}" fill="none" {ink(stroke)}/>'
    for nx in (x + 4, x + w - 4):
        for ny in (y + 4, y + h - 4):
            out += nail(nx, ny, 1.2)
    return out
