/*
 * Swallows a touch without effect unless it has ended on an open page with no skillPageGrp2
 * present, and raises the page number before createCharPage reads it.
 */
#include "game/stage/char_page_arrow.h"

#include "game/game.h"

namespace game {

bool nextCharPage_f(Game& game, const platform::TouchEvent& event) {
    if (event.phase != platform::TouchPhase::ended || !game.skillPageGrp || game.skillPageGrp2) return true;
    ++game.skillPageGrp->currentNum;
    game.hooks.createCharPage(game, game.skillPageGrp->currentNum, "right");
    return true;
}

}  // namespace game
