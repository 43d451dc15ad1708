/*
 * Plays the gambling table through the bar's buttons and reads the result from the bar, the speech
 * bubble, the game data and the scene. Both tests start in a cell stocked with goldCoin members,
 * and each step relies on the state the last one left, so presses and clock advances must keep
 * their order.
 */
#include <gtest/gtest.h>

#include "game/figure/char_figure.h"
#include "support/evening_fixture.h"

namespace game::test {
namespace {

class Gambling : public EveningTest {
protected:
    Gambling() {
        data().sortPpl["goldCoin"] = gangMembers("goldCoin", 4);
        // The 14 is the myTime the first test counts from: still 14 after the refused press, 15
        // once the roll starts.
        build("bg_cell3", 14);
    }
};

// Cheating at the highest stake cannot win without a bonus (three reels of
// ten against 35): the stake goes and the cheated gamblers come for him.
TEST_F(Gambling, ACheatCaughtAtTheTableLosesTheStakeAndTheHostsComeToKill) {
    press("cheat");
    EXPECT_EQ(bar(), (std::vector<std::string>{"back", "price1", "price2", "price3", "price4"}));
    EXPECT_EQ(bubbleLine(game), game.texts.text("gamble", 2));
    data().money = 100;
    press("price4");
    harness.ms(800);
    ASSERT_TRUE(game.rollDiceGrp);
    EXPECT_EQ(bar(), (std::vector<std::string>{"cheat", "price4"})) << "the panel's back returns to the stakes";
    press("price4");
    EXPECT_EQ(data().myTime, 14) << "500 is more than he has: the roll does not start";
    // Covers the 500 stake, and the loss then leaves 1000 - 500 = 500.
    data().money = 1000;
    press("price4");
    EXPECT_EQ(data().myTime, 15);
    EXPECT_TRUE(bar().empty());
    harness.ms(5000);
    ASSERT_TRUE(panelOpen());
    closePanel();
    EXPECT_EQ(data().money, 500);
    EXPECT_EQ(stat(1), 30);
    EXPECT_EQ(scene.currentEvent, "cheatKill");
    ASSERT_TRUE(scene.bullyChar);
    EXPECT_EQ(scene.bullyChar->gang, "goldCoin");
    harness.ms(2500);
    EXPECT_EQ(bubbleLine(game), game.texts.text("myEvent", "cheatKill"));
    EXPECT_EQ(bar(), (std::vector<std::string>{"kill", "persuade", "bribeLife"}));
}

TEST_F(Gambling, TheTableClosesAfterTwoWinsAndNeedsAHost) {
    data().weeklyReset.gambleWin = 2;
    press("gamble");
    EXPECT_EQ(bubbleLine(game), game.texts.text("gamble", 1));
    EXPECT_EQ(bar(), std::vector<std::string>{"back"});
    // Back to zero, so that only the missing host can stop the second try.
    data().weeklyReset.gambleWin = 0;
    // The copied list still points to the same figures, so clearing gang here changes the scene.
    for (const CharFigurePtr& figure : std::vector(scene.allCharArray))
        if (figure->gang == "goldCoin") figure->gang = "";
    press("back");
    harness.ms(800);
    const auto before = bar();
    ASSERT_TRUE(harness.tapButton("gamble"));
    harness.ms(700);
    EXPECT_EQ(bar(), before) << "no host, no game";
}

}  // namespace
}  // namespace game::test
