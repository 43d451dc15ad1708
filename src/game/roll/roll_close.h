#pragma once
// Closing the roll panel (or a list page in its slot) with its side panels
// and reels: animated, then the turn hand-over or the bar's restored row; or
// at once.
#include <optional>

#include "game/core/button_row.h"
#include "platform/node.h"

namespace game {

class Game;

struct CloseRoll {
    platform::NodePtr keep;             // a panel the caller has just put up, left in place
    std::optional<ButtonRow> nextRow;   // shown once the panel is gone
    bool noRestore = false;             // the bar's row is not restored
};

// The panel slides up in 600 ms and goes 610 ms later (510 ms without one);
// only what was open at the call goes, so a panel or list opened meanwhile
// stays. When the opponent has rolled, the player's turn opens instead.
void closeRollDiceGrp(Game& game, CloseRoll options = {});

// Removes the panel, its side panels, the phone overlay and the list's rows at once; restores nothing.
void closeRollDiceGrpNow(Game& game);

// The finish's delays, with and without a panel.
inline constexpr double kCloseFinishMs = 610;
inline constexpr double kCloseFinishWithoutPanelMs = 510;

}  // namespace game
