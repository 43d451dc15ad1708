/*
 * Adds a value to the first bar found in use and starts the star effects that show it. The addTo
 * helpers update the number behind the bar and return the x where its filling now ends, which
 * countIntoBar limits on the left and uses as the star's target.
 */
#include "game/roll/bar_count.h"

#include <algorithm>

#include "game/game.h"
#include "game/roll/roll_hooks.h"
#include "game/interface/bars.h"
#include "game/interface/stat_effects.h"
#include "game/rules/tables/game_table.h"

namespace game {

namespace {

constexpr double kBurstStarScale = 1.3;
constexpr double kBurstScale = 0.4;
constexpr double kBurstScalePerPoint = 0.04;
constexpr int kRelationLimit = 100;

double addToRollBar(Game& game, RollDiceGrp& panel, int n) {
    panel.myRollNum += n;
    return updateStatBar(game, *panel.rollBar, panel.myRollNum, false);
}

// Without item 2 of the selected gang quest, the bar is redrawn at its current number and n is not
// stored.
double addToJobBar(Game& game, StatBar& bar, int n) {
    const int which = game.topRelationGrp.whichQuest;
    if (!game.data.gangQuest.has(which) || !game.data.gangQuest[which].items.has(2))
        return updateStatBar(game, bar, bar.currentNum, false);
    QuestRow& row = game.data.gangQuest[which].items[2];
    // Missing progress counts as 0, and the sum stops at the goal: 8 plus 5 towards 10 gives 10.
    row.progress = std::min(row.progress.value_or(0) + n, row.value);
    return updateStatBar(game, bar, *row.progress, false);
}

double addToRelation(Game& game, int n) {
    RelationBar& bar = *game.topRelationGrp.relationBar;
    const std::optional<std::string>& gang = game.sceneGrp.currentSelectedGang;
    // 0 stands for no gang selected, in which case the hook changes the relation.
    const int gangNum = gang ? game.table.gangNumber(*gang) : 0;
    if (gangNum == 0 || !game.data.gangRelation.has(gangNum)) return rollHooks(game).changeRelation(game, n, true);
    int& relation = game.data.gangRelation[gangNum];
    relation = std::clamp(relation + n, -kRelationLimit, kRelationLimit);
    return updateRelationBar(game, bar, relation, false);
}

}  // namespace

void countIntoBar(Game& game, platform::Point from, int n) {
    // The burst grows with the value: n = 5 gives a scale of 0.4 + 0.2 = 0.6.
    createStarBurst(game, from.x, from.y, kBurstStarScale, kBurstScale + kBurstScalePerPoint * n);
    TopRelationGrp& top = game.topRelationGrp;
    if (game.rollDiceGrp && game.rollDiceGrp->rollBar) {
        const double x = std::max(addToRollBar(game, *game.rollDiceGrp, n), kBarLeftEnd);
        flyStarToBar(game, from.x, from.y, *game.rollDiceGrp->rollBar, n, x);
    } else if (top.jobBar && top.group && top.group->isVisible) {
        const double x = std::max(addToJobBar(game, *top.jobBar, n), kBarLeftEnd);
        flyStarToBar(game, from.x, from.y, *top.jobBar, n, x);
    } else if (top.relationBar) {
        const double x = std::max(addToRelation(game, n), kBarLeftEnd);
        flyStarToPoint(game, from.x, from.y, top.relationBar->localToContent(x, 0), n);
    }
}

}  // namespace game
