/*
 * Finds the number a roll must reach. rollTarget first decides by turn, and only a solo roll goes
 * on to a table that maps its action to a rule; a rule is a constant, a base that rises with a
 * count, or a function that reads the scene. energyCostOf is a separate lookup for what an action
 * costs.
 */
#include "game/rules/logic/roll_target.h"

#include <functional>

#include "game/core/scene_ids.h"
#include "game/game.h"
#include "game/rules/tables/game_table.h"

namespace game {

namespace {

using TargetRule = std::function<int(const Game&, const RollSituation&)>;

TargetRule fixed(int target) {
    return [target](const Game&, const RollSituation&) { return target; };
}

// A base that rises by a step for each time counted.
TargetRule rising(int base, int step, int (*times)(const Game&, const RollSituation&)) {
    // Captures by value, because the rule outlives this call, and counts anew at each roll. For
    // "gamble" at stake 3 this gives 11 + 6 * 3 = 29.
    return [=](const Game& game, const RollSituation& situation) { return base + step * times(game, situation); };
}

int showersTaken(const Game&, const RollSituation& situation) { return situation.showerHowManyTimes; }
int stake(const Game&, const RollSituation& situation) { return situation.stake; }
// A won steal raises this count in resolveAction, so the targets run 20, 30, 40 and so on; a
// failed one leaves the target unchanged.
int stealsToday(const Game& game, const RollSituation&) { return game.data.weeklyReset.stealCount; }

int stealthTarget(const Game&, const RollSituation& situation) {
    // Tested first so that the bus keeps 31 even in the outdoor scene that otherwise gives 15.
    if (situation.escapeAction == "bus") return 31;
    if (situation.whichScene == scenes::kOutdoor6 || situation.escapeAction == "digTunnel") return 15;
    return 31;
}

int lockPickTarget(const Game&, const RollSituation& situation) {
    if (situation.whichScene == scenes::kExecutionRoomDoor) return 39;
    if (situation.whichScene == scenes::kSickBay) return 45;
    return 31;
}

int tunnelLength(const Game& game, const RollSituation& situation) {
    const Tunnel* tunnel = situation.tunnel ? findIn(game.table.tunnelInfo, *situation.tunnel) : nullptr;
    // No tunnel id, or one without a table entry, gives a target of 1.
    return tunnel ? tunnel->length : 1;
}

const ByName<TargetRule>& soloTargets() {
    static const ByName<TargetRule> targets{
        {"shower", rising(14, 5, showersTaken)},
        {"pickUpSoap", rising(16, 5, showersTaken)},
        {"gamble", rising(11, 6, stake)},
        {"cheat", rising(11, 6, stake)},
        {"steal", rising(20, 10, stealsToday)},
        {"blame", fixed(30)},
        {"rope", fixed(16)},
        {"stealth", stealthTarget},
        {"digTunnel", tunnelLength},
        {"kidnap", fixed(31)},
        {"kidnap2", fixed(31)},
        {"donuts", fixed(38)},
        {"idCard", fixed(20)},
        {"druggedCoffee", fixed(15)},
        {"druggedMeat", fixed(15)},
        {"wireCutter", fixed(14)},
        {"meat", fixed(15)},
        {"disguise", fixed(31)},
        {"lockPick", lockPickTarget},
        {"knife", fixed(30)},
        {"cable", fixed(16)},
        {"busTiming", fixed(16)},
    };
    return targets;
}

}  // namespace

int rollTarget(const Game& game, const RollSituation& situation) {
    switch (situation.turn) {
    case RollTurn::opponent:
        return 1;
    case RollTurn::player:
        return situation.opponentNumber;
    case RollTurn::solo:
        break;
    }
    const TargetRule* rule = findIn(soloTargets(), situation.action);
    // A solo action without a rule gets 1, the least target, instead of failing.
    return rule ? (*rule)(game, situation) : 1;
}

int energyCostOf(const Game& game, std::string_view action) {
    const int* cost = findIn(game.table.energyCost, action);
    // The table holds costs as negative changes, so an entry of -10 comes back as 10. Callers
    // negate it again for a stat card.
    return cost ? -*cost : 0;
}

}  // namespace game
