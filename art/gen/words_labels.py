"""The `t_*` word labels, stamps and notices, generated per language from the text tables.

Styles: a label is ink with a paper halo (it reads over any board or place); a stamp is red ink in
a red frame (the game turns it); a banner text is white with an ink edge (over the coloured notice
banners t_notEnoughBG*); a prompt is ink on a paper pill (over the bars).
"""
import math

from chrome import LINE, THIN, ink, round_rect, svg
from palette import INK, base, shade

import text
import words

HALO = 2.5

# picture: (width, height, largest size)
LABELS = {
    "t_health1": (75, 25, 15), "t_happiness1": (75, 25, 15), "t_energy1": (75, 25, 15),
    "t_health": (75, 25, 15), "t_happiness": (75, 25, 15), "t_energy": (75, 25, 15),
    "t_fame": (75, 25, 15), "t_money": (75, 25, 15), "t_gangRespect": (75, 25, 15),
    "t_relation": (75, 25, 15), "t_name": (75, 25, 15), "t_gang": (75, 25, 15),
    "t_bribe2": (75, 25, 15), "t_truce": (75, 25, 15), "t_newSkill": (75, 25, 15),
    "t_str": (100, 30, 17), "t_agi": (100, 30, 17), "t_int": (100, 30, 17), "t_cha": (100, 30, 17),
    "t_luck": (100, 30, 17), "t_bribe": (100, 30, 17), "t_about": (100, 30, 17), "t_selected": (100, 30, 17),
    "t_description": (150, 30, 17), "t_tips": (150, 30, 17), "t_useUpItems": (150, 30, 17),
    "t_itemsRequired": (150, 30, 17), "t_skillsRequired": (150, 30, 17), "t_playerBonus": (150, 30, 17),
    "t_opponentBonus": (150, 30, 17), "t_boxer1Bonus": (150, 30, 17), "t_boxer2Bonus": (150, 30, 17),
    "t_itemInfo": (175, 35, 19), "t_skillInfo": (175, 35, 19), "t_traitInfo": (175, 35, 19),
    "t_helperInfo": (175, 35, 19), "t_whereToGet": (175, 35, 19),
    "t_boxer1": (125, 50, 24), "t_boxer2": (125, 50, 24),
}
# gang ranks: lit (gold on a navy tab) and greyed (_w)
RANKS = [f"t_gangRank{rank}{suffix}" for rank in range(1, 5) for suffix in ("", "_w")]
STAMPS = {"t_new": (75, 25, 15), "t_captured": (75, 25, 15), "t_mastered": (125, 50, 24)}
BANNERS = ("t_notEnoughMoney", "t_notEnoughEnergy", "t_notEnoughItems", "t_notEnoughSkill", "t_notEnoughInt",
           "t_notEnoughPets")
PROMPTS = {"t_clickToContinue": (320, 75, 22), "t_tapAnywhere": (320, 60, 20)}


def fitted(ctx, name, language, width, height, size, font="Komika Jam", lines=2):
    fit = words.fit_short(words.words(ctx.repo, language, name), font, language, width, height, size, lines)
    text.record(ctx, name + ".png", language, fit)
    return fit


def label(ctx, name, language, width, height, size) -> str:
    fit = fitted(ctx, name, language, width - 2 * HALO, height - HALO, size)
    return svg(width, height, text.svg_text(fit, width / 2, height / 2, INK, base("paper"), HALO))


def rank(ctx, name, language) -> str:
    lit = not name.endswith("_w")
    body = round_rect(2, 1.5, 146, 22, 6, base("navy") if lit else base("concrete"), LINE)
    fit = fitted(ctx, name, language, 136, 20, 15)
    return svg(150, 25, body + text.svg_text(fit, 75, 12.5, base("gold") if lit else shade("concrete")))


def stamp(ctx, name, language, width, height, size) -> str:
    red = shade("red")
    body = (f'<rect x="2" y="2" width="{width - 4:g}" height="{height - 4:g}" rx="4" fill="{base("white")}" '
            f'fill-opacity="0.6" stroke="{red}" stroke-width="2"/>'
            f'<rect x="4.5" y="4.5" width="{width - 9:g}" height="{height - 9:g}" rx="2.5" fill="none" '
            f'stroke="{red}" stroke-width="1"/>')
    fit = fitted(ctx, name, language, width - 12, height - 10, size, lines=1 if height < 40 else 2)
    return svg(width, height, body + text.svg_text(fit, width / 2, height / 2, red))


def banner_text(ctx, name, language) -> str:
    fit = fitted(ctx, name, language, 184, 34, 19)
    return svg(200, 40, text.svg_text(fit, 100, 20, base("white"), INK, 3))


def prompt(ctx, name, language, width, height, size) -> str:
    fit = fitted(ctx, name, language, width - 60, height - 22, size, lines=1)
    pill_w = min(width - 8, max(text.width(line, fit.font, fit.size) for line in fit.lines) + 44)
    x = (width - pill_w) / 2
    body = round_rect(x, 9, pill_w, height - 18, (height - 18) / 2, base("paper"), LINE)
    # a pointing triangle at each end
    mid = height / 2
    for tip, back in ((x + 13, x + 7), (x + pill_w - 13, x + pill_w - 7)):
        body += (f'<path d="M{back:g},{mid - 5:g} L{tip:g},{mid:g} L{back:g},{mid + 5:g}Z" fill="{base("green")}" '
                 f'{ink(THIN)}/>')
    return svg(width, height, body + text.svg_text(fit, width / 2, mid, INK))


def versus(ctx, language) -> str:
    points = []
    for i in range(24):
        radius = 31 if i % 2 == 0 else 24
        angle = i * math.pi / 12
        points.append(f"{32 + radius * math.cos(angle):.1f},{32 + radius * math.sin(angle):.1f}")
    body = f'<polygon points="{" ".join(points)}" fill="{base("gold")}" {ink(LINE)}/>'
    body += f'<circle cx="32" cy="32" r="19" fill="{shade("gold")}"/>'
    fit = fitted(ctx, "t_vs", language, 40, 30, 24)
    return svg(64, 64, body + text.svg_text(fit, 32, 32, base("red"), INK, 2.5))


def generate(ctx) -> None:
    for language in words.languages():
        def put(name, picture):
            ctx.svg(f"{language}/{name}.png", picture)
        for name, (width, height, size) in LABELS.items():
            put(name, label(ctx, name, language, width, height, size))
        for name in RANKS:
            put(name, rank(ctx, name, language))
        for name, (width, height, size) in STAMPS.items():
            put(name, stamp(ctx, name, language, width, height, size))
        for name in BANNERS:
            put(name, banner_text(ctx, name, language))
        for name, (width, height, size) in PROMPTS.items():
            put(name, prompt(ctx, name, language, width, height, size))
        put("t_vs", versus(ctx, language))
