#pragma once
// The titles an ending queues, in the order they are shown: walking out free
// (released or paroled), escaping, and an escape that ends caught or dead.
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/records/game_data.h"

namespace game {

// Released or paroled: his own title first, then a survivor's, the escape
// fund, the lovely wife and the good boy where they are due.
std::vector<std::string> freedomTitles(const GameData& data, const std::string& ownTitle);

// Out over the wall: the escape, betrayal, the escaped team's size, the
// record titles and the plan's titles. leftBehind: the team members left on
// the ground.
std::vector<std::string> escapeSuccessTitles(const GameData& data, int leftBehind);

// Caught or dead trying: the ending's own title and the good boy's.
std::vector<std::string> escapeEndTitles(const GameData& data, std::string_view ownTitle);

}  // namespace game
