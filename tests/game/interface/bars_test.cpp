/*
 * Checks how stat bars, relation bars and the top bar turn numbers into a cut text, a fill and, at
 * certain values, blinking. The table tests build a new bar for each case and update it with the
 * instant flag, so the result can be read without running the clock; only the 300 ms test lets
 * time pass. The top bar tests write the game data first, then call an update function and read
 * the outcome through topNavGrp.
 */
#include <gtest/gtest.h>

#include "game/interface/bars.h"
#include "game/interface/top_bar.h"
#include "platform/image.h"
#include "platform/text.h"
#include "support/game_harness.h"

namespace game {
namespace {

using test::GameHarness;

constexpr platform::Color kRed{0.8, 0, 0, 1};
constexpr platform::Color kBlack{0, 0, 0, 1};

// The expected numbers follow from a bar that runs from -88 to 88, which is 1.76 units per point
// at a maximum of 100. A value of 97 ends at -88 + 170.72 = 82.72. The fill's x is that end minus
// 78, but at most 0: 50 gives -78 and 0 gives -166.
struct StatCase {
    double value;
    bool showMoreThanMax;
    const char* text;
    double returned;
    double fillX;  // the fill's x: full down to about 94 %, a 10-unit sliver at 0
    bool showZero = false;
};

// A value above the maximum may show in the text, if showMoreThanMax allows it, but the fill and
// currentNum stop at 100. With showZero the text drops the "/100" part.
TEST(StatBar, ShowsCutValueAndReturnsTheFillEnd) {
    GameHarness harness;
    platform::Group parent;
    for (const StatCase& c : {StatCase{120, false, "100/100", 88, 0}, StatCase{120, true, "120/100", 88, 0},
                              StatCase{0, false, "0/100", -88, -166}, StatCase{97, false, "97/100", 82.72, 0},
                              StatCase{50, false, "50/100", 0, -78}, StatCase{120, true, "120", 88, 0, true},
                              StatCase{120, false, "100", 88, 0, true}, StatCase{50, true, "50", 0, -78, true}}) {
        SCOPED_TRACE(c.value);
        auto bar = createStatBar(parent, "bar_red.png", 0, 0, 100, 0, c.showMoreThanMax);
        // Set before the update, which writes the text.
        bar->showZero = c.showZero;
        EXPECT_NEAR(updateStatBar(harness.game(), *bar, c.value, true), c.returned, 1e-9);
        EXPECT_EQ(bar->myText->text, c.text);
        EXPECT_NEAR(bar->myBar->x, c.fillX, 1e-9);
        EXPECT_DOUBLE_EQ(bar->currentNum, std::min(c.value, 100.0));
    }
}

// A new bar is full, with its fill at 0. Without the instant flag the update leaves the fill there
// and a transition moves it: partway at 150 ms, at its end of -166 by 350 ms.
TEST(StatBar, MovesTheFillIn300MsUnlessInstant) {
    GameHarness harness;
    platform::Group parent;
    auto bar = createStatBar(parent, "bar_red.png", 0, 0, 100, 0, false);
    updateStatBar(harness.game(), *bar, 0, false);
    EXPECT_DOUBLE_EQ(bar->myBar->x, 0);
    harness.ms(150);
    EXPECT_LT(bar->myBar->x, 0);
    EXPECT_GT(bar->myBar->x, -166);
    harness.ms(200);
    EXPECT_DOUBLE_EQ(bar->myBar->x, -166);
}

struct ThresholdCase {
    double threshold;
    double value;
    bool blinks;
};

// The threshold's side of 50 decides its meaning in these cases. A low one is a floor, so 30
// blinks at 29 but not at 30; a high one is a ceiling that counts itself, so 70 blinks at 70 but
// not at 69. A threshold of exactly 50 blinks at neither end, and 0 does not blink at 0.
TEST(StatBar, BlinksPastItsThreshold) {
    GameHarness harness;
    platform::Group parent;
    for (const ThresholdCase& c : {ThresholdCase{30, 29, true}, ThresholdCase{30, 30, false},
                                   ThresholdCase{0, 0, false}, ThresholdCase{70, 70, true},
                                   ThresholdCase{70, 69, false}, ThresholdCase{50, 0, false},
                                   ThresholdCase{50, 100, false}}) {
        SCOPED_TRACE(testing::Message() << c.threshold << " " << c.value);
        auto bar = createStatBar(parent, "bar_red.png", 0, 0, 100, c.threshold, false);
        updateStatBar(harness.game(), *bar, c.value, true);
        EXPECT_EQ(bar->blinkCount > 0, c.blinks);
        // The red channel alone tells the two colours apart, 0.8 against 0.
        EXPECT_DOUBLE_EQ(bar->myText->fill.r, (c.blinks ? kRed : kBlack).r);
    }
}

// No update runs here, so these are the values set at creation. The threshold of 30 puts the text
// at the right end, aligned to its right edge, while 50 puts it at the left. The last bar, with a
// threshold of 0, gets no strip.
TEST(StatBar, PlacesItsThresholdStripAndText) {
    platform::Group parent;
    auto low = createStatBar(parent, "bar_red.png", 0, 0, 100, 30, false);
    ASSERT_TRUE(low->barStrip);
    EXPECT_DOUBLE_EQ(low->barStrip->x, -36);
    EXPECT_DOUBLE_EQ(low->myText->x, 81);
    EXPECT_DOUBLE_EQ(low->myText->anchorX, 1);
    auto high = createStatBar(parent, "bar_red.png", 0, 0, 200, 50, false);
    EXPECT_DOUBLE_EQ(high->myText->x, -78);
    EXPECT_EQ(high->myText->text, "100/200");
    EXPECT_FALSE(createStatBar(parent, "bar_blue.png", 0, 0, 100, 0, false)->barStrip);
}

// Expected results for a relation from -100 to 100. The returned end is 0.88 units per point, so
// -40 gives -35.2. The red scale is the negative share and the yellow one the positive share;
// neither drops below 0.01, even at a relation of 0.
struct RelationCase {
    double value;
    const char* shownText;
    bool onRight;
    double returned;
    double red;
    double yellow;
    bool blinks;
};

// Values are cut to the range first, so 150 behaves just like 100. Of these cases only the two
// extremes blink; 99 does not. A relation of 0 uses the left text.
TEST(RelationBar, ShowsCutRelationOnOneHalf) {
    GameHarness harness;
    platform::Group parent;
    for (const RelationCase& c : {RelationCase{100, "100", true, 88, 0.01, 1, true},
                                  RelationCase{-100, "-100", false, -88, 1, 0.01, true},
                                  RelationCase{99, "99", true, 87.12, 0.01, 0.99, false},
                                  RelationCase{150, "100", true, 88, 0.01, 1, true},
                                  RelationCase{0, "0", false, 0, 0.01, 0.01, false},
                                  RelationCase{-40, "-40", false, -35.2, 0.4, 0.01, false}}) {
        SCOPED_TRACE(c.value);
        auto bar = createRelationBar(parent, 0, 0, true);
        EXPECT_NEAR(updateRelationBar(harness.game(), *bar, c.value, true), c.returned, 1e-9);
        // The two texts exclude each other: myText2 serves positive values and myText the rest,
        // and the unused one must be hidden.
        const auto& shown = c.onRight ? bar->myText2 : bar->myText;
        EXPECT_EQ(shown->text, c.shownText);
        EXPECT_TRUE(shown->isVisible);
        EXPECT_FALSE((c.onRight ? bar->myText : bar->myText2)->isVisible);
        EXPECT_NEAR(bar->myBar->xScale, c.red, 1e-9);
        EXPECT_NEAR(bar->myBar2->xScale, c.yellow, 1e-9);
        EXPECT_EQ(bar->blinkCount > 0, c.blinks);
    }
}

TEST(TopBar, ShowsTheNeedsWithoutBlinking) {
    GameHarness harness;
    Game& game = harness.game();
    game.data.stats = {100, 0, 30};
    updateAllStatBars(game, true);
    const auto& bars = game.topNavGrp.myBarGrpArray;
    ASSERT_EQ(bars.size(), 3);
    const char* texts[] = {"100/100", "0/100", "30/100"};
    // The bar array is read from index 1, the array of texts from 0.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(bars[i]->myText->text, texts[i - 1]);
        EXPECT_EQ(bars[i]->blinkCount, 0);
    }
    // The third stat falls from 30 to 29, just past its limit. The middle one is 0 in both rounds
    // and must not blink in either.
    game.data.stats = {29, 0, 29};
    updateAllStatBars(game, true);
    EXPECT_GT(bars[1]->blinkCount, 0);
    EXPECT_EQ(bars[2]->blinkCount, 0);
    EXPECT_GT(bars[3]->blinkCount, 0);
}

struct GangSignCase {
    const char* gang;
    int leader;  // head number of the gang's leader
    const char* sign;
};

// The player's head number is 9. The badge needs both a gang and a leader with that number; leader
// 3 gives the plain logo, and without a gang there is no sign even though the leader number
// matches.
TEST(TopBar, GangSignIsTheLeaderBadgeOrTheGangLogo) {
    GameHarness harness;
    Game& game = harness.game();
    game.data.charInfos.head = 9;
    game.data.money = 42;
    for (const GangSignCase& c : {GangSignCase{"goldCoin", 9, "en/titles_goldCoin_leader.png"},
                                  GangSignCase{"goldCoin", 3, "en/b_all_gangLogo2.png"},
                                  GangSignCase{"", 9, nullptr}}) {
        SCOPED_TRACE(c.gang);
        game.data.charInfos.gang = c.gang;
        game.data.gangleader["goldCoin"] = c.leader;
        updateGangSign(game);
        const auto& sign = game.topNavGrp.gangSign;
        if (c.sign) {
            ASSERT_TRUE(sign);
            EXPECT_EQ(sign->name, c.sign);
        } else {
            EXPECT_FALSE(sign);
        }
        // The money text is refreshed by updateGangSign too, as no other update is called after
        // the amount is set.
        EXPECT_EQ(game.topNavGrp.money_t->text, "$42");
    }
    // The last case shows no sign, so this count also proves that the signs of the earlier cases
    // have left the group.
    EXPECT_EQ(game.topNavGrp.group->numChildren(), 12u);  // background, 3 bars, 3 labels, 3 texts, 2 touch areas
}

}  // namespace
}  // namespace game
