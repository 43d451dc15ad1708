#pragma once
// The rules of starting a confrontation: the fight menu, who may kill, the
// energy waived, and the lines that end a bully or extortion event.
#include <string_view>
#include <vector>

#include "game/core/one_list.h"
#include "game/rules/logic/roll_situation.h"

namespace game {

class Game;

OneList<std::string> fightMenu(std::string_view locationName);

// A killing outside an event needs a killing skill, a weapon, the spider pet or an escape.
bool canKill(Game& game);

// Boxing, an escape step or an event under way need no energy check.
bool energyWaived(const RollSituation& situation);

// The lines that end a won bully ("bully") or extortion ("extort") event for
// a draw of 1 to 5: the player's line at once, then the queued lines (entries
// of `bully`, the player's in red).
struct EventEndLine {
    int entry = 0;
    bool byPlayer = false;
};
struct EventEndLines {
    int playerLine = 0;
    std::vector<EventEndLine> queued;
    int closingLine = 0;  // the player's last line, with the player's name
};
EventEndLines eventEndLines(std::string_view event, int draw);

}  // namespace game
