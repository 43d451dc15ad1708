/*
 * Copies scene, table and dispatch state into a RollSituation, a value the roll rules can read
 * without touching the figures. panelSituation first works out action and turn from the open roll
 * panel, then fills the rest through rollSituation.
 */
#include "game/roll/panel_situation.h"

#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/rules/tables/game_table.h"

namespace game {

namespace {
// An empty slot gives no person, and a guard gets an empty gang whatever the figure holds.
std::optional<RollPerson> personOf(const CharFigurePtr& figure) {
    if (!figure) return std::nullopt;
    return RollPerson{figure->charNum, figure->isGuard, figure->isGuard ? "" : figure->gang};
}
}  // namespace

RollSituation rollSituation(const Game& game, std::string action, RollTurn turn) {
    const SceneGrp& scene = game.sceneGrp;
    RollSituation situation;
    situation.action = std::move(action);
    situation.turn = turn;
    situation.event = scene.currentEvent;
    situation.selected = personOf(scene.currentSelectedChar);
    situation.gangTableChar = personOf(scene.gangTableChar);
    situation.whichScene = scene.whichScene;
    situation.locationName = scene.locationName;
    situation.escapeAction = scene.escapeAction;
    situation.prevButton = game.dispatch.prevButton;
    situation.showerTime = scene.showerTime;
    situation.showerHowManyTimes = scene.showerHowManyTimes;
    situation.lunchTime = scene.lunchTime;
    situation.escapingNow = game.table.escapingNow;
    situation.stake = game.table.gambleHowMuch;
    situation.opponentNumber = scene.opponentNumber;
    return situation;
}

// A panel for "spin" with nextAction "boxing" is the opponent's turn at "boxing"; one for "boxing"
// with item "spin" is the player's turn. Other panels are solo, and only then is currentItem
// passed on as an item.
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
