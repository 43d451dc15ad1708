#pragma once
// Small builders shared by the list kinds' rows.
#include <string>

#include "game/interface/command_button.h"
#include "game/pages/state.h"

namespace game {

class Game;

// The dispatcher's row controls (buy, eat, steal): a framed icon that pulses
// when pressed and hands a drag of more than 10 units to the list.
CommandButtonPtr addDispatchedControl(Game& game, ListRow& row, const std::string& icon, double x, double y,
                                      ButtonFields fields);

// A control of a quest row: a framed icon that pulses when pressed; a drag
// past `slop` goes to the list (none: a drag never scrolls).
CommandButtonPtr addRowControl(Game& game, ListRow& row, const std::string& icon, int frame, double x, double y,
                               ButtonHandler handler, std::optional<double> slop);

// The open list's kind and gang, reopened as it stands.
void reopenList(Game& game);

}  // namespace game
