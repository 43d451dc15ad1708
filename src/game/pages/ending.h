#pragma once
// The one way every game ends: the ending's panel, each new title on a panel
// of its own (the personal goal tested last), the end result, the
// hall-of-fame record and the final page.
#include <string>
#include <vector>

#include "game/rules/logic/outcome_changes.h"

namespace game {

class Game;

struct Ending {
    std::string headline;      // the outcome panel's headline icon
    std::string text;          // its text card
    std::string textColour;    // "red", "blue" or "" for black
    StatChange change{"nothing", 0};  // the panel's change card (happiness +100 on a release)
    std::string endResult;     // "t_final_..."
    std::string returnResult;  // used instead when the personal goal is not completed; "" for none
    std::vector<std::string> titles;  // queued by the ending
};

void endGame(Game& game, Ending ending);

}  // namespace game
