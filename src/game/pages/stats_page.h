#pragma once
// The stat popup of a reel: whose stat it is and the range the reel rolls.
#include <string>

namespace game {

class Game;

// Opens the popup in the item page's slot; a tap on its backdrop closes it.
// `stat` is the reel's ("str", "agi", "int", "cha", "luck" or "bribe"), `who`
// the owner label of the reels.
void createStatsPage(Game& game, const std::string& stat, int low, int high, const std::string& who);

// The popup's text above the range line; its first line shows green.
std::string statsPageText(const Game& game, const std::string& stat, int low, const std::string& who);

}  // namespace game
