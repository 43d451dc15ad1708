/*
 * Copies the parts of the running game that a roll depends on into one RollSituation, taking them
 * from the scene, the dispatcher and the table. The game is only read; the action and the turn
 * come from the caller.
 */
#include "game/rules/roll_situation.h"

#include "game/game.h"

namespace game {

namespace {
// A null figure gives no person, so an empty selection needs no check by the caller. For a guard
// the figure's gang is not passed on.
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

}  // namespace game
