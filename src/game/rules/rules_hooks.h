#pragma once
// The rules' calls up: the banner of a failed check. Installed by the bar at load.
#include "game/core/hook.h"
#include "game/game.h"

namespace game {

// Which check failed, for the not-enough banner.
enum class NotEnoughKind { money, energy, items, skill, intelligence, pets };

struct RulesHooks : HookSet {
    RulesHooks() : HookSet("rules") {}

    // Shows the not-enough banner of a failed check; installed by the bottom bar.
    Hook<void(Game&, NotEnoughKind)> showNotEnough{*this, "showNotEnough"};
};

inline RulesHooks& rulesHooks(Game& game) { return game.hooks.get<RulesHooks>(); }

}  // namespace game
