#pragma once
// Touch blockers, the game's modal state: full-screen rectangles that swallow
// every touch, held in a main slot, slots 2 to 5 and one invisible blocker.
#include <memory>
#include <string_view>

#include "game/interface/state.h"
#include "platform/node.h"

namespace game {

class Game;

inline constexpr int kMainBlocker = 1;  // slots 2 to 5 are numbered as themselves

// Puts a blocker of the colour (none, "noColor", "pink", "black") on top of
// everything in the slot; 2 to 5 are their own slots, any other value the main
// one. A blocker already in the slot is removed first.
std::shared_ptr<Blocker> createBlocker(Game& game, std::string_view colour = {}, int slot = kMainBlocker);
// Removes the slot's blocker; nothing when the slot is empty.
void destroyBlocker(Game& game, int slot = kMainBlocker);
// As the completion of a transition, which passes the tweened object: the main slot.
void destroyBlocker(Game& game, const platform::NodePtr& tweened);

std::shared_ptr<Blocker> createInVisBlocker(Game& game);
void destroyInVisBlocker(Game& game);

// The slot's blocker, or null.
std::shared_ptr<Blocker> blockerIn(Game& game, int slot = kMainBlocker);
// Whether any slot or the invisible blocker holds one.
bool anyBlocker(const Game& game);

}  // namespace game
