#include "game/roll/roll_hooks.h"

#include "game/game.h"
#include "game/roll/roll_close.h"

namespace game {

void setRollHooks(Game& game) {
    rollHooks(game).closeRollDiceGrp.install(
        [](Game& g, bool restoreRow) { closeRollDiceGrp(g, {.noRestore = !restoreRow}); });
}

}  // namespace game
