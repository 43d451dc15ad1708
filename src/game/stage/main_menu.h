#include "game/core/button_row.h"
#include "game/figure/figure_ptrs.h"
#include "game/figure/walk_point.h"
#pragma once
// The main menu: the road where six staff members walk in holding sign
// boards, its header with the language button, and the lines its guards say.
// The location itself is "mainMenu" (stage/locations/main_menu.cpp).
#include <string>


namespace game {

class Game;

// Positions in guardCharArray.
inline constexpr int kNewGameGuard = 1;
inline constexpr int kLoadGameGuard = 2;
inline constexpr int kHistoryGuard = 3;
inline constexpr int kNickNamesGuard = 4;
inline constexpr int kCreditsGuard = 5;
inline constexpr int kSpecialGuard = 6;

// The bar's row on the main menu: the outside links.
inline const ButtonRow kMainMenuRow = {"rateIt", "facebook", "twitter", "email", "privacy"};

// The home state: the six guards walk in with their boards.
void showMainMenuHome(Game& game);

// The menu's walks: the figure walks fast to `to` after the delay; one
// removed before then stays where it is.
void menuWalk(Game& game, CharFigure& figure, WalkPoint to, double delayMs);

// The road's height: the pages' walk arrows stand on it.
double menuRoadY(const Game& game);

// The guard at a position says a line ("blue", "red" or "" for black);
// nothing when that guard has left the road.
void menuGuardSays(Game& game, int position, const std::string& text, const std::string& colour);

// Makes the header anew (the menu's entry).
void createMainMenuHeader(Game& game);
// Removes the header, when there is one (a game starts).
void removeMainMenuHeader(Game& game);

// The header's lines 1 and 2 (a page's heading), and the hall of fame's subtitle.
void setMenuHeader(Game& game, const std::string& line1, const std::string& line2, double squeeze = 1);
void showMenuSubtitle(Game& game, const std::string& text);
void removeMenuSubtitle(Game& game);

// The hooks that reach the main menu from below (the final page, the
// in-game menu's quit); once at load.
void setMainMenuHooks(Game& game);

}  // namespace game
