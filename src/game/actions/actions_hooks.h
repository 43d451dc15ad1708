#pragma once
// The commands' test seam: a call within the commands that their tests
// record. Installed at load by the tunnel digging.
#include <string>

#include "game/core/hook.h"
#include "game/game.h"

namespace game {

struct ActionsHooks : HookSet {
    ActionsHooks() : HookSet("actions") {}

    // A tunnel's destination pressed after the tunnel choice: its digging panel,
    // or the line that it is finished. The ways out's tests record the destinations.
    Hook<void(Game&, const std::string& destination)> digTunnelTo{*this, "digTunnelTo"};
};

inline ActionsHooks& actionsHooks(Game& game) { return game.hooks.get<ActionsHooks>(); }

}  // namespace game
