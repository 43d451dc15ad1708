"""Headings and signs with words: the pages' headings, the final page's endings, the stats panel,
the shop sign, the skill-training logo, the boxing card's plate and the guide link."""
from chrome import LINE, THIN, ink, round_rect, sheet, svg, wood_board
from palette import INK, base, shade

import text
import words

PAGE_HEADINGS = (
    [f"charPageInfo_{key}" for key in ("1", "2", "3", "4", "4_2", "5", "5_2", "8", "9", "11", "daysInPrison",
                                       "fame", "gangRespect", "skillMastered")]
    + [f"prisonerPageInfo_{key}" for key in ("1", "4", "cell", "gang", "guard1", "guard2", "job", "job2", "trait")]
    + [f"t_finalPage_{key}" for key in ("days", "personalGoal", "prisonBreakTeam", "sentence", "sentence2", "skills",
                                        "skillsMastered", "trait", "victims")]
    + ["t_credits", "t_nickNames", "t_prisonerOfTheMonth"])
# the ending's colour: freed, freed with the goal undone, caught, dead
ENDINGS = {
    "released": "green", "escaped": "green",
    "returnRelease": "gold", "returnParole": "gold", "returnEscape": "gold",
    "captured": "navy", "executed": "red", "deadEscape": "red", "deadGang": "red", "deadHealth": "red",
    "suicided": "purple",
}
STAT_LINE = 18  # the stats panel's line pitch (the page's)


def fitted(ctx, name, language, width, height, size, lines=2, font="Komika Jam", words_text=None):
    fit = words.fit_short(words_text or words.words(ctx.repo, language, name), font, language, width, height, size,
                          lines)
    text.record(ctx, name + ".png", language, fit)
    return fit


def ribbon(x, y, w, h, colour, notch=6) -> str:
    """A banner with notched ends."""
    mid = y + h / 2
    return (f'<path d="M{x:g},{y:g} L{x + w:g},{y:g} L{x + w - notch:g},{mid:g} L{x + w:g},{y + h:g} L{x:g},{y + h:g} '
            f'L{x + notch:g},{mid:g}Z" fill="{base(colour)}" {ink(LINE)}/>'
            f'<path d="M{x + notch + 2:g},{y + h - 3:g} L{x + w - notch - 2:g},{y + h - 3:g}" stroke="{shade(colour)}" '
            'stroke-width="2"/>')


def page_heading(ctx, name, language) -> str:
    fit = fitted(ctx, name, language, 168, 24, 17, lines=1)
    return svg(200, 30, ribbon(1.5, 2, 197, 26, "navy") + text.svg_text(fit, 100, 14.5, base("white")))


def ending(ctx, key, language) -> str:
    colour = ENDINGS[key]
    name = "t_final_" + key
    body = (f'<rect x="3" y="5" width="219" height="90" rx="12" fill="{base(colour)}" {ink(2)}/>'
            f'<rect x="9" y="11" width="207" height="78" rx="8" fill="none" stroke="{base("white")}" '
            'stroke-width="2" stroke-dasharray="6 4"/>'
            f'<path d="M14,86 L211,86" stroke="{shade(colour)}" stroke-width="3" stroke-linecap="round"/>')
    # one line when it reads at a good size, else two
    fit = text.fit(words.words(ctx.repo, language, name), "Komika Jam", language, 190, 66, 28, 20, max_lines=1)
    if not fit.fits:
        fit = text.fit(fit.text, "Komika Jam", language, 190, 66, 28)
    text.record(ctx, name + ".png", language, fit)
    dark = colour == "gold"
    return svg(225, 100, body + text.svg_text(fit, 112.5, 49, INK if dark else base("white"),
                                              None if dark else INK, 0 if dark else 2.5))


def stats_panel(ctx, language) -> str:
    """The five stats' short names, right-aligned, one to each of the page's stat lines."""
    name = "prisonerPageInfo_stats"
    lines = words.words(ctx.repo, language, name).split("\n")
    body = ""
    top = 95 / 2 - 2 * STAT_LINE
    for i, line in enumerate(lines):
        fit = fitted(ctx, name, language, 46, 16, 14, lines=1, words_text=line)
        body += text.svg_text(fit, 48, top + i * STAT_LINE, INK, base("paper"), 2, anchor="end")
    return svg(50, 95, body)


def shop_sign(ctx, language) -> str:
    body = (f'<path d="M20,1 L20,8 M55,1 L55,8" {ink(THIN)}/>' + wood_board(2, 7, 71, 41, "shopSign", LINE))
    fit = fitted(ctx, "shopSign", language, 58, 28, 20)
    return svg(75, 50, body + text.svg_text(fit, 37.5, 27.5, base("gold"), INK, 2.5))


def train_logo(ctx, language) -> str:
    body = ribbon(2, 8, 236, 44, "red", 12)
    # a dumbbell at each end, nothing to read
    for cx in (30, 210):
        body += (f'<rect x="{cx - 9}" y="27" width="18" height="6" fill="{base("steel")}" {ink(THIN)}/>'
                 f'<rect x="{cx - 12}" y="21" width="5" height="18" rx="1.5" fill="{shade("steel")}" {ink(THIN)}/>'
                 f'<rect x="{cx + 7}" y="21" width="5" height="18" rx="1.5" fill="{shade("steel")}" {ink(THIN)}/>')
    fit = fitted(ctx, "logo_trainSkills", language, 150, 36, 24, lines=1)
    return svg(240, 60, body + text.svg_text(fit, 120, 30, base("white"), INK, 2.5))


def boxing_plate(ctx, language) -> str:
    """Strength and agility named on the left; the card writes the numbers at their right."""
    body = sheet(2, 2, 91, 86, "boxingInfo", "paper", LINE, amp=0.5)
    body += f'<path d="M8,45 L87,45" {ink(THIN)} stroke-opacity="0.4"/>'
    for i, line in enumerate(words.words(ctx.repo, language, "boxingInfo").split("\n")):
        fit = fitted(ctx, "boxingInfo", language, 56, 22, 14, lines=1, words_text=line)
        body += text.svg_text(fit, 63, 28 + 30 * i, shade("brick"), anchor="end")
    return svg(95, 90, body)


def guide_link(ctx, language) -> str:
    body = round_rect(2, 4, 171, 57, 12, base("blue"), LINE)
    body += f'<path d="M10,55 L165,55" stroke="{shade("blue")}" stroke-width="3" stroke-linecap="round"/>'
    # an open book
    body += (f'<path d="M14,22 Q24,18 33,23 Q42,18 52,22 L52,46 Q42,42 33,47 Q24,42 14,46Z" fill="{base("paper")}" '
             f'{ink(LINE)}/><path d="M33,23 L33,47" {ink(THIN)}/>'
             f'<path d="M18,29 L29,29 M18,34 L29,34 M37,29 L48,29 M37,34 L48,34" {ink(0.8)} stroke-opacity="0.6"/>')
    fit = fitted(ctx, "b_brennow", language, 108, 44, 20)
    return svg(175, 65, body + text.svg_text(fit, 112, 32, base("white"), INK, 2.5))


def generate(ctx) -> None:
    for language in words.languages():
        def put(name, picture):
            ctx.svg(f"{language}/{name}.png", picture)
        for name in PAGE_HEADINGS:
            put(name, page_heading(ctx, name, language))
        for key in ENDINGS:
            put("t_final_" + key, ending(ctx, key, language))
        put("prisonerPageInfo_stats", stats_panel(ctx, language))
        put("shopSign", shop_sign(ctx, language))
        put("logo_trainSkills", train_logo(ctx, language))
        put("boxingInfo", boxing_plate(ctx, language))
        put("b_brennow", guide_link(ctx, language))
