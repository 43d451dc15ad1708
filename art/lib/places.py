"""Shapes the places are drawn from: walls, floors, bars, windows, doors, lamps and furniture in the
palette, written as lean SVG.

A background is 320 x 480 and the game centres it 78 units below the screen's centre, so its
rows map to the screen as y + 78: rows 0-32 lie under the top bar, 32-327 are seen, 327-402 lie
under the action bar and 402-480 show only on tall screens. Figures stand at rows 240 + dy of
their spot, so most places keep a calm floor between rows 140 and 330.
"""
from palette import INK, base, shade

W, H = 320, 480
VISIBLE_TOP = 32      # first background row below the top bar
VISIBLE_BOTTOM = 327  # last background row above the action bar
LINE = 2.0            # ink on backgrounds' large shapes
DETAIL = 1.0          # ink on small details


def f(v: float) -> str:
    return f"{v:.2f}".rstrip("0").rstrip(".")


class Pic:
    """An SVG picture of w x h content units, built from shapes in drawing order."""

    def __init__(self, w: float = W, h: float = H):
        self.w, self.h = w, h
        self.defs: list[str] = []
        self.parts: list[str] = []

    def add(self, text: str) -> "Pic":
        self.parts.append(text)
        return self

    def svg(self) -> str:
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {f(self.w)} {f(self.h)}" '
                f'width="{f(self.w)}" height="{f(self.h)}" stroke-linejoin="round" stroke-linecap="round">'
                f"{defs}{''.join(self.parts)}</svg>")

    # primitives -----------------------------------------------------------------------------------
    def rect(self, x, y, w, h, fill, line=LINE, rx=0, extra=""):
        stroke = f' stroke="{INK}" stroke-width="{f(line)}"' if line else ""
        corner = f' rx="{f(rx)}"' if rx else ""
        return self.add(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{corner} fill="{fill}"{stroke}{extra}/>')

    def poly(self, points, fill, line=LINE, extra=""):
        pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
        stroke = f' stroke="{INK}" stroke-width="{f(line)}"' if line else ""
        return self.add(f'<polygon points="{pts}" fill="{fill}"{stroke}{extra}/>')

    def path(self, d, fill="none", line=LINE, colour=INK, extra=""):
        stroke = f' stroke="{colour}" stroke-width="{f(line)}"' if line else ""
        return self.add(f'<path d="{d}" fill="{fill}"{stroke}{extra}/>')

    def lines(self, segments, line=DETAIL, colour=INK, extra=""):
        d = "".join(f"M{f(a)} {f(b)}L{f(c)} {f(e)}" for a, b, c, e in segments)
        return self.path(d, line=line, colour=colour, extra=extra)

    def circle(self, cx, cy, r, fill, line=LINE, extra=""):
        stroke = f' stroke="{INK}" stroke-width="{f(line)}"' if line else ""
        return self.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}"{stroke}{extra}/>')

    def ellipse(self, cx, cy, rx, ry, fill, line=LINE, extra=""):
        stroke = f' stroke="{INK}" stroke-width="{f(line)}"' if line else ""
        return self.add(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"{stroke}{extra}/>')

    def gradient(self, name, top, bottom):
        self.defs.append(f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">'
                         f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')
        return f"url(#{name})"

    def glow(self, name, colour, opacity=0.55):
        self.defs.append(f'<radialGradient id="{name}"><stop offset="0" stop-color="{colour}" stop-opacity="{opacity}"/>'
                         f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')
        return f"url(#{name})"

    def group(self, build, transform=""):
        """Draws what `build(self)` adds inside a <g> with a transform."""
        self.add(f'<g transform="{transform}">')
        build(self)
        return self.add("</g>")


# skies and grounds -----------------------------------------------------------------------------------
def sky(p: Pic, bottom: float, night=False, stars=()):
    if night:
        fill = p.gradient("sky", shade("night"), base("night"))
    else:
        fill = p.gradient("sky", base("sky"), shade("sky"))
    p.rect(0, 0, p.w, bottom, fill, line=0)
    for x, y in stars:
        p.circle(x, y, 1.2, base("white"), line=0)
    if night:
        p.circle(262, 62, 14, "#f3ecd0", line=DETAIL)
        p.circle(268, 57, 12, base("night"), line=0)


def clouds(p: Pic, spots):
    for x, y, s in spots:
        p.path(f"M{f(x)} {f(y)}h{f(40*s)}a{f(8*s)} {f(8*s)} 0 0 0 -{f(10*s)} -{f(10*s)}"
               f"a{f(11*s)} {f(11*s)} 0 0 0 -{f(19*s)} -{f(4*s)}a{f(9*s)} {f(9*s)} 0 0 0 -{f(11*s)} {f(14*s)}z",
               fill=base("white"), line=DETAIL)


def ground(p: Pic, top: float, colour="concrete", bottom: float = H, back_shade=6):
    """A flat floor from `top` down, with a shade band where it meets the wall."""
    p.rect(-2, top, p.w + 4, bottom - top + 2, base(colour), line=LINE)
    if back_shade:
        p.rect(0, top + 1, p.w, back_shade, shade(colour), line=0)


def grass(p: Pic, top: float, bottom: float):
    p.rect(-2, top, p.w + 4, bottom - top, base("green"), line=LINE)
    p.rect(0, top + 1, p.w, 5, shade("green"), line=0)
    tufts = "".join(f"M{x} {f(bottom - 4)}l2 -5l2 5" for x in range(14, int(p.w), 47))
    p.path(tufts, line=DETAIL, colour=shade("green"))


# walls ------------------------------------------------------------------------------------------------
def brick_wall(p: Pic, x, y, w, h, colour="brick", course=12, brick=28, cap=True):
    p.rect(x, y, w, h, base(colour), line=LINE)
    segs = []
    row = 0
    yy = y + course
    while yy < y + h - 1:
        segs.append((x, yy, x + w, yy))
        row += 1
        yy += course
    for r in range(row + 1):
        top = y + r * course
        bot = min(top + course, y + h)
        start = x + (brick / 2 if r % 2 else 0) + brick
        xx = start
        while xx < x + w - 2:
            segs.append((xx, top, xx, bot))
            xx += brick
    p.lines(segs, line=0.9, colour=shade(colour))
    if cap:
        p.rect(x - 3, y - 6, w + 6, 7, shade("concrete"), line=LINE)


def panel_wall(p: Pic, x, y, w, h, colour="concrete", panel=40, dado=None, dado_colour=None):
    """A painted block wall: vertical seams every `panel` units, an optional darker dado band."""
    p.rect(x, y, w, h, base(colour), line=LINE)
    segs = [(xx, y, xx, y + h) for xx in range(int(x + panel), int(x + w), panel)]
    p.lines(segs, line=0.9, colour=shade(colour))
    if dado:
        c = dado_colour or shade(colour)
        p.rect(x, y + h - dado, w, dado, c, line=LINE)


def tile_wall(p: Pic, x, y, w, h, colour="tile", size=16):
    p.rect(x, y, w, h, base(colour), line=LINE)
    segs = [(x, yy, x + w, yy) for yy in range(int(y + size), int(y + h), size)]
    segs += [(xx, y, xx, y + h) for xx in range(int(x + size), int(x + w), size)]
    p.lines(segs, line=0.8, colour=shade(colour))


def skirting(p: Pic, y, colour="steel", height=5):
    p.rect(-2, y - height, p.w + 4, height, shade(colour), line=LINE)


def barbed_wire(p: Pic, x0, x1, y):
    d = f"M{f(x0)} {f(y)}L{f(x1)} {f(y)}"
    loops = "".join(f"M{f(x)} {f(y - 3)}l4 6M{f(x + 4)} {f(y - 3)}l-4 6" for x in range(int(x0) + 4, int(x1) - 4, 12))
    p.path(d + loops, line=DETAIL)


def fence(p: Pic, x, y, w, h, posts=60, colour="steel"):
    """A chain-link fence: diagonal mesh between posts, a rail on top."""
    mesh = []
    step = 10
    for k in range(int(-h), int(w), step):
        mesh.append((x + k, y + h, x + k + h, y))
        mesh.append((x + k, y, x + k + h, y + h))
    clip = f"f{int(x)}_{int(y)}_{int(w)}"
    p.defs.append(f'<clipPath id="{clip}"><rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"/></clipPath>')
    p.lines(mesh, line=0.9, colour=shade(colour), extra=f' clip-path="url(#{clip})" opacity="0.9"')
    p.rect(x, y - 2, w, 4, base(colour), line=DETAIL)
    for px in range(int(x), int(x + w) + 1, posts):
        p.rect(px - 2.5, y - 4, 5, h + 4, base(colour), line=LINE)


# openings -----------------------------------------------------------------------------------------------
def window(p: Pic, x, y, w, h, night=False, bars=4, frame="steel"):
    glass = base("night") if night else shade("sky")
    p.rect(x - 3, y - 3, w + 6, h + 6, shade(frame), line=LINE)
    p.rect(x, y, w, h, glass, line=DETAIL)
    if not night:
        p.path(f"M{f(x + 4)} {f(y + h - 4)}L{f(x + w * 0.45)} {f(y + 4)}", line=2.5, colour=base("white"), extra=' opacity="0.6"')
    segs = [(x + w * k / bars, y, x + w * k / bars, y + h) for k in range(1, bars)]
    p.lines(segs, line=2.4, colour=INK)
    p.lines([(x, y + h / 2, x + w, y + h / 2)], line=2, colour=INK)


def cell_bars(p: Pic, x, y, w, h, spacing=14, colour="steel", rails=(0.08, 0.55)):
    """Bars of a cell front, with horizontal rails at the given fractions of the height."""
    for k, frac in enumerate(rails):
        p.rect(x, y + h * frac - 3, w, 6, base(colour), line=DETAIL)
    xx = x + spacing / 2
    while xx < x + w:
        p.rect(xx - 2, y, 4, h, base(colour), line=DETAIL)
        p.lines([(xx + 1, y + 1, xx + 1, y + h - 1)], line=1, colour=shade(colour))
        xx += spacing


def door(p: Pic, x, y, w, h, colour="steel", window_h=0.28, handle=True):
    p.rect(x - 3, y - 3, w + 6, h + 3, shade(colour), line=LINE)
    p.rect(x, y, w, h, base(colour), line=LINE)
    p.rect(x + w - 6, y + 2, 4, h - 4, shade(colour), line=0)
    if window_h:
        p.rect(x + w * 0.25, y + h * 0.1, w * 0.5, h * window_h, base("night"), line=DETAIL)
        p.lines([(x + w * 0.5, y + h * 0.1, x + w * 0.5, y + h * (0.1 + window_h))], line=1.5)
    if handle:
        p.rect(x + w * 0.78, y + h * 0.52, 5, 3, base("gold"), line=DETAIL)


def lamp(p: Pic, x, y, lit=True, drop=20):
    """A hanging shade lamp: cord from (x, y), the shade, and a soft cone of light when lit."""
    p.lines([(x, y, x, y + drop)], line=1.2)
    if lit:
        g = p.glow(f"lamp{int(x)}_{int(y)}", "#fff2b8", 0.5)
        p.ellipse(x, y + drop + 40, 60, 50, g, line=0)
    p.path(f"M{f(x - 11)} {f(y + drop + 9)}L{f(x - 5)} {f(y + drop)}H{f(x + 5)}L{f(x + 11)} {f(y + drop + 9)}Z",
           fill=base("steel"), line=1.5)
    p.ellipse(x, y + drop + 10, 5, 2.5, "#fff2b8", line=DETAIL)


def spot_lamp(p: Pic, x, y, facing=1):
    p.rect(x - 2, y, 4, 8, shade("steel"), line=DETAIL)
    p.poly([(x - 7, y + 8), (x + 7, y + 8), (x + 5 * facing + 4, y + 16), (x - 4 + 5 * facing, y + 16)], base("steel"), line=1.5)


# furniture ----------------------------------------------------------------------------------------------
def bunk(p: Pic, x, y, w=70, h=60, blanket="orange"):
    """A bunk bed whose feet stand on row y."""
    p.rect(x, y - h, 5, h, shade("steel"), line=1.5)
    p.rect(x + w - 5, y - h, 5, h, shade("steel"), line=1.5)
    for top in (y - h + 6, y - h / 2 + 4):
        p.rect(x + 2, top, w - 4, 9, base("white"), line=1.5)
        p.rect(x + 14, top - 1, w - 16, 10, base(blanket), line=1.5)
        p.rect(x + 4, top - 3, 11, 6, base("white"), line=DETAIL, rx=2)


def table(p: Pic, x, y, w, h=28, top=7, colour="wood"):
    """A table with its feet on row y."""
    p.rect(x + 5, y - h + top, 5, h - top, shade(colour), line=1.5)
    p.rect(x + w - 10, y - h + top, 5, h - top, shade(colour), line=1.5)
    p.rect(x, y - h, w, top, base(colour), line=1.5)
    p.rect(x + 1, y - h + top - 2, w - 2, 2, shade(colour), line=0)


def bench(p: Pic, x, y, w, colour="wood"):
    p.rect(x + 4, y - 10, 4, 10, shade(colour), line=1.5)
    p.rect(x + w - 8, y - 10, 4, 10, shade(colour), line=1.5)
    p.rect(x, y - 14, w, 5, base(colour), line=1.5)


def toilet(p: Pic, x, y):
    """A steel toilet whose foot stands on row y."""
    p.rect(x - 6, y - 28, 12, 14, base("steel"), line=1.5, rx=2)
    p.path(f"M{f(x - 11)} {f(y - 14)}H{f(x + 11)}Q{f(x + 10)} {f(y - 4)} {f(x + 4)} {f(y - 3)}V{f(y)}H{f(x - 4)}V{f(y - 3)}"
           f"Q{f(x - 10)} {f(y - 4)} {f(x - 11)} {f(y - 14)}Z", fill=base("white"), line=1.5)


def sink(p: Pic, x, y):
    """A wall sink whose bowl top is at row y."""
    p.path(f"M{f(x - 14)} {f(y)}H{f(x + 14)}Q{f(x + 12)} {f(y + 12)} {f(x)} {f(y + 12)}Q{f(x - 12)} {f(y + 12)} {f(x - 14)} {f(y)}Z",
           fill=base("white"), line=1.5)
    p.path(f"M{f(x)} {f(y)}V{f(y - 8)}h5", line=2.2)


def poster(p: Pic, x, y, w, h, colour="paper", tone="blue"):
    p.rect(x, y, w, h, base(colour), line=1.5)
    p.rect(x + 4, y + 4, w - 8, h * 0.45, base(tone), line=DETAIL)
    p.lines([(x + 5, y + h * 0.65, x + w - 5, y + h * 0.65), (x + 5, y + h * 0.8, x + w - 9, y + h * 0.8)], line=1.5,
            colour=shade(colour))
    p.circle(x + w / 2, y + 2, 1.6, base("red"), line=DETAIL)


def shelf(p: Pic, x, y, w, items=(), colour="wood"):
    """A wall shelf at row y with boxes or tins standing on it: items are (dx, w, h, colour)."""
    for dx, iw, ih, c in items:
        p.rect(x + dx, y - ih, iw, ih, base(c), line=1.5)
        p.rect(x + dx + iw - 3, y - ih + 1, 2, ih - 2, shade(c), line=0)
    p.rect(x, y, w, 5, base(colour), line=1.5)


def camera(p: Pic, x, y, facing=1):
    p.lines([(x, y, x + 8 * facing, y + 6)], line=2)
    p.rect(x + 4 * facing - 8, y + 5, 16, 8, base("white"), line=1.5, rx=2)
    p.circle(x + 4 * facing + 6 * facing, y + 9, 2, base("red"), line=0)


def clock(p: Pic, x, y, r=10):
    p.circle(x, y, r, base("white"), line=1.5)
    p.path(f"M{f(x)} {f(y)}V{f(y - r + 3)}M{f(x)} {f(y)}H{f(x + r - 4)}", line=1.5)


def wheels(p: Pic, xs, y, r):
    for x in xs:
        p.circle(x, y, r, base("asphalt"), line=LINE)
        p.circle(x, y, r * 0.4, base("steel"), line=1.5)


# the gangs' colours and signs (docs/ART.md): a banner marks the yard area and cell block a gang holds
GANG_COLOURS = {"mobsters": "purple", "goldCoin": "gold", "heartBreakers": "red", "rosesAndGuns": "green"}


def gang_sign(p: Pic, gang, cx, cy, s=1.0):
    if gang == "heartBreakers":
        p.path(f"M{f(cx)} {f(cy + 6 * s)}C{f(cx - 9 * s)} {f(cy)} {f(cx - 6 * s)} {f(cy - 7 * s)} {f(cx)} {f(cy - 3 * s)}"
               f"C{f(cx + 6 * s)} {f(cy - 7 * s)} {f(cx + 9 * s)} {f(cy)} {f(cx)} {f(cy + 6 * s)}Z", fill=base("white"), line=DETAIL)
    elif gang == "goldCoin":
        p.circle(cx, cy, 6 * s, base("white"), line=DETAIL)
        p.circle(cx, cy, 3.5 * s, "none", line=DETAIL)
    elif gang == "mobsters":
        p.poly([(cx, cy - 7 * s), (cx + 5 * s, cy), (cx, cy + 7 * s), (cx - 5 * s, cy)], base("white"), line=DETAIL)
    else:  # roses and guns: the dots of their bandana
        for dx, dy in ((-4, -4), (4, -4), (0, 0), (-4, 4), (4, 4)):
            p.circle(cx + dx * s, cy + dy * s, 1.6 * s, base("white"), line=0)


def gang_banner(p: Pic, gang, cx, top, w=22, h=34):
    """A cloth banner in the gang's colour with its sign, hanging from a rod at row `top`."""
    colour = GANG_COLOURS[gang]
    x0, x1 = cx - w / 2, cx + w / 2
    p.poly([(x0, top), (x1, top), (x1, top + h), (cx, top + h - 7), (x0, top + h)], base(colour), line=1.5)
    p.poly([(x1 - 4, top + 1), (x1, top + 1), (x1, top + h), (x1 - 4, top + h - 2.5)], shade(colour), line=0)
    p.lines([(x0 - 3, top, x1 + 3, top)], line=2.5)
    gang_sign(p, gang, cx, top + h * 0.42, w / 22)
