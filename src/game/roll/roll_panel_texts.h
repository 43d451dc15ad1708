#pragma once
// What a roll panel says: the title, the second line and the description of
// every action on each turn.
#include <optional>
#include <string>

#include "game/rules/logic/roll_situation.h"

namespace game {

class Game;

// How a description is tinted.
enum class LineColours { black, allRed, firstLineRed, allButFirstBlue, allButFirstRed };

struct PanelDescription {
    std::string text;
    LineColours colours = LineColours::black;
    bool costLine = false;  // ends with the energy cost, in blue
    bool tips = false;      // a tips panel (`t_tips`), not a description
    bool operator==(const PanelDescription&) const = default;
};

struct PanelTexts {
    std::string title;
    std::optional<std::string> second;  // a solo roll's sub-title or a tunnel's route
    std::optional<PanelDescription> description;
};

// The lines of the panel for the situation. On two-sided rolls the second
// line is the turn line, which the panel makes itself.
PanelTexts panelTexts(const Game& game, const RollSituation& situation);

// The turn line of a two-sided roll.
std::string turnLine(const Game& game, const RollSituation& situation);

// The energy cost line: `cost` of `stats`, ": ", the amount and `energy` of `stats`.
std::string costText(const Game& game, const std::string& action);

}  // namespace game
