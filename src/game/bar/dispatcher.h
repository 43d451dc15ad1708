#pragma once
// The action dispatcher: every press of a command button of the bar, and
// every made-up press that game code sends, runs through the command table's
// three stages (the location's branch, the selected character's services,
// the generic commands).
#include <string>

#include "game/interface/command_button.h"

namespace game {

class Game;

// A press of `command`: the handler of every bar button.
void actionButton_f(Game& game, const std::string& command, const ButtonFields& fields);

// A made-up press of `command`, as game code sends it.
void pressCommand(Game& game, const std::string& command);

// The branch key of the current location (own cell, scene id, "outdoor" or
// "mainMenu"), or "" when it has no branch.
std::string locationBranch(const Game& game);

}  // namespace game
