#pragma once
// Calls from a lower layer up to a higher one. Each hook is set by the
// subsystem above when it loads; until then it does the least that keeps the
// game consistent.
#include <functional>

namespace game {

class Game;

// Which check failed, for the not-enough banner.
enum class NotEnoughKind { money, energy, items, skill, intelligence, pets };

struct Hooks {
    // Shows the not-enough banner of a failed check; set by the bottom bar when it is built.
    std::function<void(Game&, NotEnoughKind)> showNotEnough = [](Game&, NotEnoughKind) {};
};

}  // namespace game
