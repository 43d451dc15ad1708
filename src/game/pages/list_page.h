#pragma once
// The list page: the game's one scrolling list. A header panel slides down
// under the top bar and the rows of one list kind stack in a vertical scroll
// area above the bottom bar. Opening a list replaces the open one at once.
#include <functional>
#include <memory>
#include <string>

#include "game/pages/state.h"

namespace game {

class Game;

// Registers (or replaces) the list kind of that name.
void registerListKind(Game& game, const std::string& name, ListKind kind);

// Opens the list page of the kind (a registered name), for the gang where the
// kind reads one. Hides the top relation panel and clears the bar; the caller
// shows the bar's buttons afterwards.
void createListGrp(Game& game, const std::string& whichList, int whichGang = 0);

// Builds row `index` of the open list, stacks it under the last one and adds it.
void addListRow(Game& game, int index);

// Refreshes the open shop list: each row's count from its gang's stock, and
// the buy control hidden where none is left. Nothing for any other list.
void updateListGrp(Game& game);

// Takes the open list down: slid and faded away, removed 610 ms later (only
// what was open at the call), or at once.
void closeListGrp(Game& game, bool animated);

// The squeeze of a header line wider than the screen.
double squeezedScale(double width);

// The hall-of-fame list: one row per finished prisoner; a tap on a row opens his final page.
inline constexpr const char* kHallOfFameList = "hallOfFame";
void registerHallOfFameList(Game& game);

}  // namespace game
