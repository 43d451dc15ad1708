#include "game/roll/panel_situation.h"

#include "game/game.h"

namespace game {

RollSituation panelSituation(const Game& game) {
    const auto& panel = game.rollDiceGrp;
    if (!panel || panel->isList) {
        RollSituation situation = rollSituation(game, "");
        situation.rollPanel = false;
        return situation;
    }
    if (panel->currentAction == "spin") return rollSituation(game, panel->nextAction.value_or(""), RollTurn::opponent);
    const RollTurn turn = panel->currentItem == "spin" ? RollTurn::player : RollTurn::solo;
    RollSituation situation = rollSituation(game, panel->currentAction, turn);
    situation.tunnel = panel->digTunnel;
    if (turn == RollTurn::solo) situation.item = panel->currentItem;
    return situation;
}

}  // namespace game
