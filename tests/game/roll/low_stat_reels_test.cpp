// A game whose characteristics are below the least a game gives (a hand-made
// record) still rolls: the shower's reels stop on numbers they hold and the
// verdict comes, as for a stat of 1.
#include <gtest/gtest.h>

#include "game/roll/spin_box.h"
#include "support/crowd_fixture.h"

namespace game::test {
namespace {

class LowStatReels : public CrowdTest, public testing::WithParamInterface<int> {};

TEST_P(LowStatReels, AShowerRollStopsOnShownNumbers) {
    const int value = GetParam();
    data().charStats = {.name = "me", .str = value, .agi = value, .intel = value, .cha = value, .luck = value};
    enter("bg_toilet", 19);
    ASSERT_TRUE(waitFor([this] { return barShows("shower"); })) << "the turn never opened";
    ASSERT_TRUE(press("shower"));
    harness.ms(800);
    ASSERT_TRUE(game.rollDiceGrp && game.spinBoxGrp);
    for (const auto& strip : game.spinBoxGrp->numberGrpArray) {
        EXPECT_EQ(strip->currentMin, 1);
        EXPECT_EQ(strip->numChildren(), static_cast<std::size_t>(strip->currentMax));
    }
    const int reels = game.spinBoxGrp->numOfRolles;
    ASSERT_TRUE(press("shower"));
    ASSERT_TRUE(waitFor([this] { return game.outComeGrp.group || barShows("back"); }));
    ASSERT_TRUE(game.rollDiceGrp);
    EXPECT_GE(game.rollDiceGrp->myRollNum, reels) << "every reel counted at least 1";
}

INSTANTIATE_TEST_SUITE_P(CharacteristicsOfZeroOrBelow, LowStatReels, testing::Values(0, -3));

}  // namespace
}  // namespace game::test
