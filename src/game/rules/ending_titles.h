#pragma once
// The titles a prisoner earns walking out of the prison free (released or
// paroled): his own first, then a survivor's, the escape fund, the lovely
// wife and the good boy where they are due.
#include <string>
#include <vector>

#include "game/rules/game_data.h"

namespace game {

std::vector<std::string> freedomTitles(const GameData& data, const std::string& ownTitle);

}  // namespace game
