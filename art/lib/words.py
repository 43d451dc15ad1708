"""The words of the word pictures, read from the text tables (content/<lang>/allText.json).

A picture's words stand in the table `pictureWords` under the picture's name, unless the game's
tables already hold them elsewhere (`SHARED`: the stats' names, for example).
"""
import json
from functools import lru_cache
from pathlib import Path

import fonts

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


def words(repo: Path, language: str, picture: str) -> str:
    """The words of a picture ("t_health1" or "t_health1.png") in a language."""
    name = picture.removesuffix(".png")
    texts = table(repo, language)
    if name in SHARED:
        node = texts
        for step in SHARED[name]:
            node = node[step]
        return node
    return texts["pictureWords"][name]


def languages():
    return fonts.LANGUAGES
