// A reel or a bonus without a roll panel fills the top relation panel: the
// job bar up to its goal, or the selected gang's relation within -100..100.
#include <gtest/gtest.h>

#include "game/interface/bars.h"
#include "game/roll/bar_count.h"
#include "game/rules/tables/game_table.h"
#include "roll_fixture.h"

namespace game::test {
namespace {

using BarCount = RollTest;

TEST_F(BarCount, AGangRelationStaysWithinItsLimits) {
    const int gang = game.table.gangNumber("mobsters");
    game.sceneGrp.currentSelectedGang = "mobsters";
    for (const auto& [before, n, after] : {std::tuple{95, 10, 100}, std::tuple{-95, -10, -100}, std::tuple{10, 4, 14}}) {
        data().gangRelation[gang] = before;
        countIntoBar(game, {160, 400}, n);
        EXPECT_EQ(data().gangRelation[gang], after);
    }
}

TEST_F(BarCount, AJobBarNeverPassesItsGoal) {
    QuestEntry job;
    job.items = {QuestRow{"bribe", 1}, QuestRow{"social", 20, 18}};
    data().gangQuest = {job};
    TopRelationGrp& top = game.topRelationGrp;
    top.jobBar = createStatBar(*top.group, "bar_yellow.png", 0, 0, 20, 0, true);
    top.whichQuest = 1;
    top.group->isVisible = true;
    countIntoBar(game, {160, 400}, 7);
    EXPECT_EQ(data().gangQuest[1].items[2].progress, 20);
    EXPECT_EQ(top.jobBar->currentNum, 20);
}

}  // namespace
}  // namespace game::test
