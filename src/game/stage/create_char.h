#include "game/figure/figure_ptrs.h"
#pragma once
// Building a character figure: identity from the roster or the running game,
// outfits, the seven pictures in their layering, motion start values and the
// tap that selects it.
#include <optional>
#include <string>


namespace game {

class Game;

// Who a figure is: the player, an inmate by roster number, or staff by slot.
struct CharWho {
    bool isStaff = false;
    bool isPlayer = false;
    int number = 0;

    static CharWho player() { return {false, true, 0}; }
    static CharWho inmate(int number) { return {false, false, number}; }
    static CharWho staff(int slot) { return {true, false, slot}; }
};

struct CharPlacement {
    double x = 0;  // the feet
    double y = 0;
    std::optional<double> wanderFrom;  // the stroll range's two x ends
    std::optional<double> wanderTo;
    std::optional<std::string> facing;        // "left", or any other text for right; none: random
    std::optional<std::string> headOverride;  // a head picture number drawn instead of the roster's
};

// Builds the figure into the scene's layer and appends it to allCharArray.
// Null for a number the roster does not hold (or an empty staff slot).
CharFigurePtr createChar(Game& game, CharWho who, CharPlacement placement);

// A tap on a figure: selects it and shows its row, or deselects and shows the
// location's row (the selected figure again, or one that cannot be clicked).
void tapChar(Game& game, CharFigure& figure);

}  // namespace game
