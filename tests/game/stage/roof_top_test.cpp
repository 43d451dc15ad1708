/*
 * Plays boxing night on the roof top, both as a spectator with a bet and as a fighter. night()
 * writes the fight into the weekly data and builds the scene at hour 20; the tests then press the
 * bar's commands and read the money, stats, bubble text and bar. What must shape the night, such
 * as injuries, the cheat deck or a quest, has to be in the data before night() is called, because
 * building the scene already settles a walkover and draws the cheat.
 */
#include <gtest/gtest.h>

#include "support/evening_fixture.h"
#include "game/core/contains.h"
#include "game/rules/tables/quest_catalogue.h"

namespace game::test {
namespace {

// Holds two members of one gang as the default fighters, so a test can name them before the scene
// exists.
class RoofTop : public EveningTest {
protected:
    RoofTop() { fighters = gangMembers("mobsters", 2); }
    // Boxing night; the player watches with a stake of `tier` on `backed`, or fights when backed is 0.
    void night(int backed, int tier = 2) {
        // The assignment replaces the whole BoxingInfo, so values from an earlier night, such as a
        // bribed boxer, are gone. The player is put in as fighter 1 only afterwards, since the
        // assignment would overwrite him.
        BoxingInfo& info = data().weeklyReset.boxingInfo;
        info = {.fighters = fighters, .odds = {2.5, 1.5}, .playerBetWho = backed, .howMuch = tier, .boxingWeek = 2};
        if (backed == 0) info.fighters[1] = data().charInfos.head;
        build("bg_roofTop", 20);
    }
    OneList<int> fighters;
};

// A fighter who is injured, in solitary or dead cannot box, and the night ends without a roll. A
// bet on the other one pays stake times odds: tier 2 is 50, so 1000 + 50 * 2.5 = 1125. A lost bet
// takes no money here. With both out the bettor gets 25, half the stake, yet the night counts as
// lost.
TEST_F(RoofTop, AWalkoverSettlesTheBetOrPaysThePurseAndAnHourPasses) {
    struct Case {
        const char* name;
        int backed;  // 0: the player fights
        std::vector<int> injured, solitary, dead;
        double money, happiness, health, fame;
        bool lost;
        int closingLine;
    };
    // OneList counts from 1, so these are the same two men that night() puts in the ring, except
    // that the player replaces the first when he fights himself.
    const int first = gangMembers("mobsters", 2)[1];
    const int second = gangMembers("mobsters", 2)[2];
    const Case cases[] = {
        {"backed 1, 2 injured", 1, {second}, {}, {}, 50 * 2.5, 20, 0, 0, false, 5},
        {"backed 2, 2 injured", 2, {second}, {}, {}, 0, -20, 0, 0, true, 6},
        {"backed 2, 1 dead", 2, {}, {}, {first}, 50 * 1.5, 20, 0, 0, false, 5},
        {"both out", 1, {}, {second}, {first}, 25, -14, 0, 0, true, 6},
        {"fighting, opponent injured", 0, {second}, {}, {}, 50, 30, -35, 2, false, 7},
    };
    for (const Case& c : cases) {
        // The cases share one game, so the lists, stats, money and record are set afresh before
        // each night; otherwise one payout would show in the next case.
        data().weeklyReset.injuredList = OneList<int>(c.injured);
        data().weeklyReset.solitaryList = OneList<int>(c.solitary);
        data().deadList = OneList<int>(c.dead);
        data().stats = {50, 100, 80};
        data().money = 1000;
        data().fame = 0;
        data().myRecord.boxingWin = 0;
        night(c.backed);
        // The hour has already moved on when the scene is built, before the player presses
        // anything.
        EXPECT_EQ(data().myTime, 21) << c.name;
        EXPECT_EQ(bar(), std::vector<std::string>{"continue"}) << c.name;
        press("continue");
        ASSERT_TRUE(panelOpen()) << c.name;
        closePanel();
        EXPECT_DOUBLE_EQ(data().money, 1000 + c.money) << c.name;
        EXPECT_EQ(stat(1), 50 + c.happiness) << c.name;
        EXPECT_EQ(stat(3), 80 + c.health) << c.name;
        EXPECT_EQ(data().fame, c.fame) << c.name;
        // The second stat is the price of fighting: it drops from 100 to 35 even on a walkover,
        // while a spectator keeps his 100.
        EXPECT_EQ(stat(2), c.backed == 0 ? 35 : 100) << c.name;
        EXPECT_EQ(scene.boxingLose, c.lost) << c.name;
        EXPECT_EQ(bubbleLine(game), game.texts.text("boxing", c.closingLine)) << c.name;
        EXPECT_EQ(data().myRecord.boxingWin, c.backed == 0 ? 1 : 0) << c.name;
        EXPECT_EQ(bar(), std::vector<std::string>{"leave"}) << c.name;
        EXPECT_TRUE(scene.checkChangeScene);
    }
}

// Normally the first entry of the deck is drawn and removed, and "bribeBoxer" then names one of
// the two fighters. With the loseBoxing quest the player himself is entered as the bribed one; the
// deck keeps both entries and no coffee is drugged.
TEST_F(RoofTop, TheNightsCheatComesFromTheDeckUnlessThePlayerAgreedToLose) {
    OneList<std::string>& deck = data().weeklyReset.boxingCheat;
    deck = {"bribeBoxer", "none"};
    night(1);
    EXPECT_EQ(deck.size(), 1u);
    ASSERT_EQ(data().weeklyReset.boxingInfo.bribeBoxer.size(), 1u);
    EXPECT_TRUE(contains(fighters.vector(), data().weeklyReset.boxingInfo.bribeBoxer[1]));

    data().weeklyReset.boxingInfo.bribeBoxer = {};
    deck = {"druggedCoffee", "none"};
    const auto lose = createGangQuest(game, "boxing", "loseBoxing");
    ASSERT_TRUE(lose);
    data().gangQuest.push_back(*lose);
    night(0);
    EXPECT_EQ(deck.size(), 2u) << "the deck keeps its first entry";
    EXPECT_EQ(data().weeklyReset.boxingInfo.bribeBoxer, OneList<int>{data().charInfos.head});
    EXPECT_TRUE(data().weeklyReset.druggedCoffee.empty());
}

// The injured list decides a walkover for the opponent but not for the player: he is on it here,
// yet the hour stays 20 and the usual opening talk runs.
TEST_F(RoofTop, AFightingPlayerIsNeverJudgedHimself) {
    data().weeklyReset.injuredList = {data().charInfos.head};
    night(0);
    EXPECT_EQ(data().myTime, 20) << "no walkover";
    EXPECT_EQ(bubbleLine(game), game.texts.text("boxing", 12));
    for (int talk = 0; talk < 3; ++talk) press("continue");
    EXPECT_EQ(bar(), std::vector<std::string>{"boxing"});
    EXPECT_EQ(scene.currentSelectedChar, scene.boxer2) << "the opponent is selected again";
}

// Neither boxer is counted in the crowd. A watching player is, which makes 8 + 1 = 9; when he
// fights, the three prisoners left make 3.
TEST_F(RoofTop, TheCrowdIsAtMostEightAndSmallerWhenFewAreAbout) {
    night(1);
    EXPECT_EQ(scene.charTalkArray.size(), 9u) << "eight and the watching player";
    EXPECT_TRUE(contains(scene.charTalkArray, scene.mainChar));
    EXPECT_FALSE(contains(scene.charTalkArray, scene.boxer1));
    // Emptying the lists by hand leaves the three entered next as the only ones the crowd can be
    // drawn from.
    for (auto& [key, list] : data().sortPpl) list = {};
    data().sortPpl["others"] = gangMembers("", 3);
    night(0);
    EXPECT_EQ(scene.charTalkArray.size(), 3u);
    EXPECT_EQ(scene.boxer1, scene.mainChar);
    EXPECT_FALSE(scene.allCharClickable);
}

// "boxing1" is the way back out of the roll: it must remove the dice group and restore the single
// "boxing" command, or the player could not start the fight again.
TEST_F(RoofTop, BackingOutOfTheOpponentsRollShowsTheRingsRowAgain) {
    data().tutorialRoll = data().tutorialRoll2 = 100;  // past the roll lessons
    night(0);
    for (int talk = 0; talk < 3; ++talk) press("continue");
    press("boxing");
    harness.ms(800);
    ASSERT_EQ(bar(), (std::vector<std::string>{"boxing1", "spin"}));
    press("boxing1");
    harness.ms(1000);
    EXPECT_FALSE(game.rollDiceGrp);
    EXPECT_EQ(bar(), std::vector<std::string>{"boxing"});
}

// The whole night of a bettor: the talk, the fight's two rolls and the payout.
TEST_F(RoofTop, ABettorWatchesTheFightAndIsPaidByItsResult) {
    data().tutorialRoll2 = 1;  // the fight roll's lesson has its own test
    night(1, 3);
    EXPECT_EQ(bubbleLine(game), game.texts.text("boxing", 12));
    for (int talk = 0; talk < 4; ++talk) press("continue");  // the two fighters, his cheer, the end
    EXPECT_EQ(bar(), std::vector<std::string>{"boxing"});
    press("boxing");
    harness.ms(800);
    ASSERT_TRUE(harness.tapButton("spin")) << testing::PrintToString(bar());
    harness.ms(4000);
    ASSERT_TRUE(harness.tapButton("fightOn")) << testing::PrintToString(bar());
    harness.ms(1500);
    press("boxing");
    harness.ms(5000);
    ASSERT_TRUE(panelOpen());
    closePanel();
    // The rolls may go either way, so the test reads the result and checks what belongs to it:
    // 1000 left after a loss, or 1000 + 100 * 2.5 = 1250 with the tier 3 stake of 100.
    const bool lost = scene.boxingLose;
    EXPECT_DOUBLE_EQ(data().money, lost ? 1000 : 1000 + 100 * 2.5);
    EXPECT_EQ(bubbleLine(game), game.texts.text("boxing", lost ? 6 : 5));
    EXPECT_EQ(bar(), std::vector<std::string>{"leave"});
}

}  // namespace
}  // namespace game::test
