#pragma once
// The main menu's pages: prisoners walk onto the road ten at a time, the
// walk arrows turn the pages, and a left turn from the first page goes home.
// One procedure serves the selection pages, the special page and the hall of
// fame.
#include <string>

namespace game {

class Game;

enum class MenuPageKind { prisoners, special, hallOfFame };

// A page turn towards whichDir ("right": the next page, "left": the previous
// one), while the menu takes taps.
void turnMenuPage(Game& game, MenuPageKind kind, const std::string& whichDir);

inline void turnPrisonerPage(Game& game, const std::string& whichDir) {
    turnMenuPage(game, MenuPageKind::prisoners, whichDir);
}
inline void turnSpecialPage(Game& game, const std::string& whichDir) {
    turnMenuPage(game, MenuPageKind::special, whichDir);
}
inline void turnHistoryPage(Game& game, const std::string& whichDir) {
    turnMenuPage(game, MenuPageKind::hallOfFame, whichDir);
}

// The home state takes the pages' arrows away.
void removeMenuArrows(Game& game);

}  // namespace game
