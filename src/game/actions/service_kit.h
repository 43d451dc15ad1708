#pragma once
// Small steps the services and talks on people share: who is selected, a
// row whose buttons carry other commands than their pictures, the
// conversation queue and the emotes.
#include <string>
#include <vector>

#include "game/core/button_row.h"
#include "game/core/one_list.h"
#include "game/figure/figure_ptrs.h"
#include "game/stage/conversation_entry.h"

namespace game {

class Game;

// The selected figure is the staff member of that slot.
bool selectedStaff(const Game& game, int slot);

// Shows the row, then re-targets the button in slot `slot` (from 1) to `command`.
void showRowRetargeted(Game& game, const ButtonRow& row, int slot, const std::string& command);

// Replaces the conversation queue; "continue" plays it from its first entry.
void startQueue(Game& game, std::vector<ConversationEntry> entries);

// The player says a line ("red", "blue" or "" for black).
void playerSays(Game& game, const std::string& text, const std::string& colour = "");

// The attacker of a confrontation walks off: he leaves by the exit path, is
// unlocked and deselected, the event and its row end, the player is happy
// and the bar shows "continue". With makeTappable the figures take taps again.
void walkOff(Game& game, bool makeTappable = true);

// Ends a service: figures tappable, the selection ended and the location's row shown.
void endService(Game& game);

}  // namespace game
