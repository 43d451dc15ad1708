#pragma once
// The popups of the itemPageGrp slot (the item page, a reel's stat popup):
// one at a time over a dark backdrop, sliding up from below behind a nearly
// invisible blocker, and closed once by a tap: slide down, backdrop gone.
#include <functional>
#include <memory>

#include "platform/color.h"
#include "platform/node.h"

namespace game {

class Game;

struct ItemSlotStyle {
    platform::Color backdrop{0, 0, 0, 100.0 / 255};
    int blockerSlot = 1;  // the slot of the blocker held during the slides
    // What a tap on the backdrop does.
    std::function<void(Game&)> onTap;
};

// Puts the popup into the slot over a new backdrop (a popup still there goes
// first) and slides it in.
void openItemSlotPopup(Game& game, const std::shared_ptr<platform::Group>& popup, const ItemSlotStyle& style);

// Closes the open popup once, while it takes taps; `after` runs once it has gone.
void closeItemSlotPopup(Game& game, int blockerSlot, std::function<void(Game&)> after);

}  // namespace game
