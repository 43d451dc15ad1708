/*
 * Installs the roll functions behind their hooks, turning the closing hook's restoreRow into the
 * opposite flag, noRestore, of CloseRoll.
 */
#include "game/roll/roll_hooks.h"

#include "game/game.h"
#include "game/roll/description_panel.h"
#include "game/roll/roll_close.h"
#include "game/roll/spin_box.h"

namespace game {

void setRollHooks(Game& game) {
    setDescriptionHooks(game);
    rollHooks(game).hideSpinBoxGrp.install(hideSpinBoxGrp);
    rollHooks(game).closeRollDiceGrp.install(
        [](Game& g, bool restoreRow) { closeRollDiceGrp(g, {.noRestore = !restoreRow}); });
}

}  // namespace game
