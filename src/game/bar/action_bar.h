#pragma once
// The bottom bar's row of command buttons and its one-line notice.
#include <string>
#include <vector>

#include "game/core/button_row.h"

namespace game {

class Game;
class CharFigure;

// The pitch of the bar's five slots, and the x of the first.
inline constexpr double kSlotPitch = 65;
inline constexpr double kFirstSlotX = -129;
inline constexpr int kBarSlots = 5;

// Fills the bar with a row, applying the rules of the moment (the day's
// random event, escape now, a due change of location, the lunch counter,
// quests). The location's row counts as such when it is passed as
// sceneGrp.skillButtonArrays itself.
void showActionButtons(Game& game, const ButtonRow& row);
// Fills the bar with the figure's row: the player's, a quest's, its own or the default.
void showActionButtons(Game& game, CharFigure& figure);
// The location's row.
void showLocationRow(Game& game);
// Unless the player is leaving: the selected figure's row (and its relation
// panel), else the location's row; figures become clickable again.
void restoreRow(Game& game);

// Writes the notice line; unless keepButtons, the buttons go. With onlyIfNone
// an existing notice stays and nothing is written.
void showActionNotice(Game& game, const std::string& text, bool keepButtons = false, bool onlyIfNone = false);
// Removes every button of the bar.
void clearActionButtons(Game& game);

// The x of slot k (from 1) in a row of `count` buttons: five or fewer use the
// bar's slots; a longer row is pitched tighter so that it stays on the bar.
double slotX(int k, int count);

// Sets the bar's hooks for the layers below; once at load.
void setActionBarHooks(Game& game);

}  // namespace game
