"""Papers and panels: the popups' big sheets, list rows, mission papers, small notes."""
from chrome import sheet, svg, tape


def big_sheet(width: float, height: float, seed: str, scale: float = 1) -> str:
    """A large sheet with tape at the top corners; `scale` is how much larger than shown it is drawn."""
    body = sheet(3 * scale, 3 * scale, width - 6 * scale, height - 6 * scale, seed, "paper", 2 * scale,
                 amp=0.8 * scale, shade_band=5 * scale)
    body += tape(26 * scale, 10 * scale, 30 * scale, 10 * scale, -20) + tape(width - 26 * scale, 10 * scale, 30 * scale,
                                                                            10 * scale, 20)
    return svg(width, height, body)


def generate(ctx) -> None:
    ctx.svg("paper_big5.png", big_sheet(456, 500, "paper_big5", 2))  # shown at 228 x 250
