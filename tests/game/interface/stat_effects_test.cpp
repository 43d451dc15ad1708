// Stat-change effects: the number picture and the size of its burst.
#include "game/interface/stat_effects.h"

#include <gtest/gtest.h>

#include <string>

#include "game/game.h"
#include "game/interface/bars.h"
#include "platform/image.h"
#include "platform/runtime.h"
#include "support/game_harness.h"
#include "support/quiet_stage.h"

namespace game::test {
namespace {

class StatEffectsTest : public ::testing::Test {
protected:
    // The stage's children added by the call, newest last.
    std::vector<platform::NodePtr> added(const std::function<void()>& call) {
        // Works by position: children present before the call are skipped by their number, so the
        // call must append its nodes and remove none.
        auto& stage = harness.runtime().stage();
        const std::size_t before = stage.numChildren();
        call();
        return {stage.children().begin() + static_cast<std::ptrdiff_t>(before), stage.children().end()};
    }

    // Clears the first screen, so that its own nodes and transitions do not disturb the counts
    // below.
    StatEffectsTest() { clearFirstScreen(game); }

    GameHarness harness;
    Game& game = harness.game();
};

TEST_F(StatEffectsTest, ThePopUpShowsTheSignedNumberOverABurstOfItsSize) {
    struct Case {
        int n;
        std::string picture;
        double burst;
    };
    // The burst's scale is 0.3 + 0.02 * n: 3 gives 0.36 and -5 gives 0.2. Zero uses the picture
    // with the minus suffix, like the negative numbers.
    for (const Case& c : {Case{3, "t_numbers3.png", 0.36}, Case{-2, "t_numbers2_m.png", 0.26},
                          Case{0, "t_numbers0_m.png", 0.3}, Case{5, "t_numbers5.png", 0.4},
                          Case{-5, "t_numbers5_m.png", 0.2}}) {
        const auto nodes = added([&] { showNumberPopUp(game, 100, 200, c.n); });
        ASSERT_EQ(nodes.size(), 2u);
        // The burst is added first and the number second, so the number is drawn on top.
        EXPECT_NEAR(nodes[0]->xScale, c.burst, 1e-12) << c.n;
        EXPECT_EQ(static_cast<platform::Group&>(*nodes[0]).numChildren(), 10u);
        EXPECT_EQ(std::static_pointer_cast<platform::Image>(nodes[1])->name, c.picture);
    }
    harness.ms(600);
    EXPECT_TRUE(added([] {}).empty());
    // After 600 ms no transition may be left running.
    EXPECT_EQ(harness.runtime().transitions().count(), 0u);
}

TEST_F(StatEffectsTest, AFlyingStarEndsOnTheBarWhereItsNumberPopsUp) {
    auto bar = createStatBar(harness.runtime().stage(), "bar_blue.png", 160, 100, 100, 0, false);
    updateStatBar(game, *bar, 50, true);
    // The returned pointers keep the star alive after it leaves the stage, so its final position
    // can still be read.
    const auto nodes = added([&] { flyStarToBar(game, 160, 400, *bar, 4, 0.0); });
    ASSERT_EQ(nodes.size(), 1u);
    const auto star = nodes[0];
    harness.ms(350);
    EXPECT_TRUE(star->isRemoved() || !star->parent());
    EXPECT_DOUBLE_EQ(star->x, 160);
    // The bar's y is local to its group and must be converted before it is compared with the star
    // on the stage.
    EXPECT_DOUBLE_EQ(star->y, bar->myBarGrp->localToContent(0, bar->myBar->y).y);
}

}  // namespace
}  // namespace game::test
