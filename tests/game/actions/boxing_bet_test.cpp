/*
 * Plays the boxing page through the bar: signing up in week 1, betting and raising in week 2, and
 * two cases where no bet is offered. The fixture writes the boxing record first and builds the
 * scene on it, then the tests press buttons, move the clock on and compare the bar, the page's
 * text lines and the saved game. Record, money and hour carry over from one opening of the page to
 * the next, so later checks in a test rest on its earlier bets.
 */
#include <gtest/gtest.h>

#include "support/evening_fixture.h"
#include "game/core/contains.h"
#include "platform/text.h"

namespace game::test {
namespace {

class BoxingBet : public EveningTest {
protected:
    BoxingBet() {
        data().sortPpl["rosesAndGuns"] = gangMembers("rosesAndGuns", 3);
        fighters = gangMembers("mobsters", 2);
    }
    void fightDay() {
        // The record copies `fighters` here, so a test that wants another pairing has to change
        // the list before this call.
        data().weeklyReset.boxingInfo = {.fighters = fighters, .odds = {2.3, 1.5}, .playerBetWho = 0, .howMuch = 0,
                                         .boxingWeek = 2};
        build("bg_cell2", 14);
    }
    void openPage() {
        press("bet");
        harness.ms(300);
        // A failed ASSERT only returns from this helper; the calling test runs on.
        ASSERT_TRUE(game.rollDiceGrp && game.rollDiceGrp->isBetPage);
    }
    std::string line(int n) const {
        const auto& page = *game.rollDiceGrp;
        const platform::NodePtr node = n == 2 ? page.myDescription2 : n == 3 ? page.myDescription3 : page.myDescription4;
        // A node that is absent or not a text reads as "", so an expected empty line also passes
        // when the page has no such node.
        const auto* text = dynamic_cast<const platform::Text*>(node.get());
        return text ? text->text : "";
    }
    std::string bet(int entry, const std::string& number) const {
        return fill(game.texts.text("bet", entry), placeholder::kNumber, number);
    }
    OneList<int> fighters;
    BoxingInfo& info() { return data().weeklyReset.boxingInfo; }
};

TEST_F(BoxingBet, SigningUpOnRegistrationDayMakesThePlayerTheFirstFighter) {
    // Two zeros are empty places. OneList counts from 1, so `fighters[1]` below is the first of
    // them.
    data().weeklyReset.boxingInfo = {.fighters = {0, 0}, .odds = {0, 0}, .howMuch = 0, .boxingWeek = 1};
    build("bg_cell2", 14);
    press("bet");
    EXPECT_EQ(bar(), (std::vector<std::string>{"back", "apply"})) << "before the strip has slid in";
    EXPECT_TRUE(game.descriptionGrp);
    EXPECT_FALSE(scene.allCharClickable);
    press("apply");
    ASSERT_TRUE(panelOpen());
    EXPECT_EQ(info().fighters[1], data().charInfos.head);
    closePanel();
    EXPECT_EQ(data().myTime, 15);
    const bool questAdded = std::any_of(data().gangQuest.begin(), data().gangQuest.end(),
                                        [](const QuestEntry& q) { return q.whichQuest == "applyBoxing"; });
    EXPECT_TRUE(questAdded);
    ASSERT_TRUE(game.rollDiceGrp && game.rollDiceGrp->isBetPage);
    const std::string& name = data().charStats.name;
    EXPECT_EQ(line(2), name + "! " + name + "! " + name + "!");
    EXPECT_EQ(line(3), "");
    EXPECT_EQ(bar(), std::vector<std::string>{"back"});
    press("back");
    harness.ms(800);
    EXPECT_FALSE(game.rollDiceGrp);
    EXPECT_TRUE(scene.allCharClickable);
}

TEST_F(BoxingBet, ABetIsPlacedThenRaisedAndOnlyTheDifferenceIsCharged) {
    fightDay();
    openPage();
    EXPECT_EQ(bar(), (std::vector<std::string>{"back", "fighter1", "fighter2"}));
    EXPECT_EQ(game.rollDiceGrp->paperArray.size(), 2u);
    press("fighter2");
    EXPECT_EQ(info().playerBetWho, 2);
    EXPECT_TRUE(game.rollDiceGrp->toGlow);
    EXPECT_EQ(line(2), bet(1, "2"));
    EXPECT_EQ(bar(), (std::vector<std::string>{"back", "price1", "price2", "price3", "price4"}));
    // Back has two meanings on this page: with a fighter chosen and no price paid it takes the
    // choice back, otherwise it closes the page.
    press("back");  // undoes the choice, the page stays
    EXPECT_EQ(info().playerBetWho, 0);
    EXPECT_FALSE(game.rollDiceGrp->toGlow);
    EXPECT_EQ(line(2), bet(4, "0"));
    EXPECT_EQ(bar(), (std::vector<std::string>{"back", "fighter1", "fighter2"}));

    press("fighter1");
    press("price2");
    ASSERT_TRUE(panelOpen());
    closePanel();
    EXPECT_EQ(data().money, 950);
    EXPECT_EQ(data().myTime, 15);
    // Stake and possible win: 50 at the first fighter's odds of 2.3 gives 115. The later raise to
    // 500 gives 1150.
    EXPECT_EQ(line(3), bet(2, "50"));
    EXPECT_EQ(line(4), bet(3, "115"));
    EXPECT_EQ(bar(), std::vector<std::string>{"back"});
    press("back");
    harness.ms(800);
    EXPECT_FALSE(game.rollDiceGrp);

    openPage();
    EXPECT_TRUE(game.rollDiceGrp->toGlow) << "the backed card glows at once";
    harness.ms(600);
    EXPECT_EQ(bar(), (std::vector<std::string>{"back", "price3", "price4"}));
    // The fourth price is 500 and 50 is already staked, so the raise costs 450. With 400 it is
    // refused and the stake stays at price 2; with 950 it leaves 500.
    data().money = 400;
    press("price4");
    EXPECT_FALSE(panelOpen()) << "450 is more than he has";
    EXPECT_EQ(info().howMuch, 2);
    EXPECT_EQ(line(3), bet(2, "50"));
    data().money = 950;
    press("price4");
    closePanel();
    EXPECT_EQ(data().money, 500);
    EXPECT_EQ(line(4), bet(3, "1150"));
    press("back");
    harness.ms(800);
    openPage();
    harness.ms(600);
    EXPECT_EQ(bar(), std::vector<std::string>{"back"});
    EXPECT_EQ(barNotice(game), "MAX AMOUNT");
}

TEST_F(BoxingBet, AFighterCannotBetAndACancelledFightSaysSo) {
    fighters[1] = data().charInfos.head;
    fightDay();
    openPage();
    harness.ms(600);
    EXPECT_EQ(bar(), std::vector<std::string>{"back"});
    EXPECT_EQ(line(2), game.texts.text("boxingPage", 4));
    press("back");
    harness.ms(800);
    // Empty places in week 2 mean a cancelled fight, where in week 1 they were open for signing
    // up. The scene isn't rebuilt, so the page has to read the record anew when it opens.
    info() = {.fighters = {0, 0}, .odds = {0, 0}, .howMuch = 0, .boxingWeek = 2};
    openPage();
    harness.ms(600);
    EXPECT_EQ(bar(), std::vector<std::string>{"back"});
    EXPECT_EQ(barNotice(game), game.texts.text("boxing", "cancelled"));
}

}  // namespace
}  // namespace game::test
