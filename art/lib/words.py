"""The words of the word pictures, read from the text tables (content/<lang>/allText.json).

A picture's words stand in the table `pictureWords` under the picture's name, unless the game's
tables already hold them elsewhere (`SHARED`: the stats' names, for example).
"""
import json
from functools import lru_cache
from pathlib import Path

import fonts
import text

# picture name -> the path of its words in allText, where another table already holds them
SHARED = {
    "t_health": ("stats", "health"), "t_health1": ("stats", "health"),
    "t_happiness": ("stats", "happiness"), "t_happiness1": ("stats", "happiness"),
    "t_energy": ("stats", "energy"), "t_energy1": ("stats", "energy"),
    "t_str": ("stats", "str"), "t_agi": ("stats", "agi"), "t_int": ("stats", "int"),
    "t_cha": ("stats", "cha"), "t_luck": ("stats", "luck"),
    "charPageInfo_1": ("stats", "happiness"), "charPageInfo_2": ("stats", "energy"),
    "charPageInfo_3": ("stats", "health"),
    # the greyed gang ranks say what the lit ones say
    **{f"t_gangRank{rank}_w": ("pictureWords", f"t_gangRank{rank}") for rank in range(1, 5)},
}


@lru_cache(maxsize=None)
def table(repo: Path, language: str) -> dict:
    return json.loads((repo / "content" / language / "allText.json").read_text(encoding="utf-8"))


def words_at(repo: Path, language: str, path: tuple[str, ...]) -> str:
    """The text at a path of allText, such as ("locationName", "kitchen")."""
    node = table(repo, language)
    for step in path:
        node = node[step]
    return node


def words(repo: Path, language: str, picture: str) -> str:
    """The words of a picture ("t_health1" or "t_health1.png") in a language."""
    name = picture.removesuffix(".png")
    return words_at(repo, language, SHARED.get(name, ("pictureWords", name)))


def languages():
    return fonts.LANGUAGES


def fit_short(text_: str, font: str, language: str, width: float, height: float, size: float,
              max_lines: int = 2):
    """Fits a short text; Chinese on one line when it reads there at three quarters of `size` or
    more, so that a four-character word is not broken for one character."""
    if language not in fonts.CHINESE:
        return text.fit(text_, font, language, width, height, size, max_lines=max_lines)
    one_line = text.fit(text_, font, language, width, height, size, max(text.MIN_READABLE, size * 0.75),
                        max_lines=1)
    return one_line if one_line.fits else text.fit(text_, font, language, width, height, size, max_lines=max_lines)
