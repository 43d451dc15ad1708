"""The palette of docs/ART.md: each named colour's base and shade tone."""

INK = "#2a2433"
OUTLINE = 1.5  # units, on figures, props and icons

# name: (base, shade)
COLOURS = {
    "white": ("#fbf8f1", "#ddd6c8"),
    "skin1": ("#f4c9a0", "#dba57b"),
    "skin2": ("#dca06a", "#bb8049"),
    "skin3": ("#a86b3c", "#8a5330"),
    "skin4": ("#6e4426", "#55331c"),
    "orange": ("#e8823a", "#c4662a"),
    "navy": ("#3b4a6b", "#2c3852"),
    "gold": ("#f2c94c", "#d1a82e"),
    "red": ("#d6453d", "#a8322c"),
    "green": ("#5fae4e", "#44883a"),
    "blue": ("#3f7fc1", "#2e5f93"),
    "sky": ("#8fc3e0", "#cfe6f2"),
    "night": ("#1f2740", "#141a2c"),
    "concrete": ("#b9b4a8", "#948f84"),
    "brick": ("#a4553f", "#7f3f2f"),
    "steel": ("#8b96a3", "#66707c"),
    "asphalt": ("#5a5a60", "#434349"),
    "wood": ("#a87446", "#84572f"),
    "paper": ("#efe6cf", "#d8cba8"),
    "cardboard": ("#c9a26b", "#a7824f"),
    "tile": ("#9fc7bf", "#7ea69e"),
    "purple": ("#7a5aa6", "#5c4282"),
}


def base(name: str) -> str:
    return COLOURS[name][0]


def shade(name: str) -> str:
    return COLOURS[name][1]
