/*
 * Keeps at most one blocker in each slot and puts new ones on the stage. Creating and destroying
 * both go through a reference to the slot itself, so the stage and the slot change together and
 * anyBlocker can judge by the slots alone. A touch on a blocker is first told to its onTouch, if
 * set, and then passed to swallowTouch, whose answer is returned.
 */
#include "game/interface/blockers.h"

#include <map>
#include <string>

#include "game/game.h"
#include "game/interface/touch_helpers.h"
#include "game/shell/layout.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr double kBlockerWidth = 320;
constexpr double kBlockerHeight = 800;

const platform::Color kDefaultColour{1, 1, 1, 150.0 / 255};
const platform::Color kNoColour{1, 1, 1, 0.01};

platform::Color blockerColour(std::string_view colour) {
    // The transparent comparator lets a string_view be looked up without building a string; an
    // unlisted name, the empty one included, gets the default colour.
    static const std::map<std::string, platform::Color, std::less<>> colours{
        {"noColor", kNoColour},
        {"pink", {1, 20.0 / 255, 100.0 / 255, 100.0 / 255}},
        {"black", {0, 0, 0, 150.0 / 255}},
    };
    const auto found = colours.find(colour);
    return found == colours.end() ? kDefaultColour : found->second;
}

// Slots 2 to 5 map to indexes 1 to 4, and everything else, such as 1 or 9, to index 0, so no slot
// number can index out of range.
std::shared_ptr<Blocker>& slotOf(Game& game, int slot) {
    const bool numbered = slot >= 2 && slot <= 5;
    return game.blockers.slots[static_cast<std::size_t>(numbered ? slot - 1 : 0)];
}

// The node leaves its parent before the slot lets go of it; an empty slot is left as it is.
void remove(std::shared_ptr<Blocker>& held) {
    if (held) held->removeSelf();
    held.reset();
}

std::shared_ptr<Blocker>& place(Game& game, std::shared_ptr<Blocker>& held, platform::Color colour) {
    remove(held);
    held = std::make_shared<Blocker>();
    held->fill = colour;
    game.runtime.stage().insert(held);
    return held;
}

}  // namespace

Blocker::Blocker() : platform::Rect(kBlockerWidth, kBlockerHeight) {
    x = kContentWidth / 2;
    y = kContentHeight / 2;
    addTouchListener([this](platform::TouchEvent& event) {
        if (const auto told = onTouch) told(event);  // a copy: the listener may clear itself
        return swallowTouch(event);
    });
}

std::shared_ptr<Blocker> createBlocker(Game& game, std::string_view colour, int slot) {
    return place(game, slotOf(game, slot), blockerColour(colour));
}

void destroyBlocker(Game& game, int slot) { remove(slotOf(game, slot)); }

void destroyBlocker(Game& game, const platform::NodePtr&) { destroyBlocker(game, kMainBlocker); }

std::shared_ptr<Blocker> createInVisBlocker(Game& game) { return place(game, game.blockers.invisible, kNoColour); }

void destroyInVisBlocker(Game& game) { remove(game.blockers.invisible); }

std::shared_ptr<Blocker> blockerIn(Game& game, int slot) { return slotOf(game, slot); }

bool anyBlocker(const Game& game) {
    if (game.blockers.invisible) return true;
    for (const auto& held : game.blockers.slots)
        if (held) return true;
    return false;
}

}  // namespace game
