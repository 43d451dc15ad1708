// The ways out of a confrontation, each played to its end: paying the guard
// off, snitching, buying one's life, calling for protection, a joke or a
// bribe for a seat at lunch, and the weapon choice before a killing.
#include <gtest/gtest.h>

#include "game/bar/action_bar.h"
#include "game/bar/dispatcher.h"
#include "game/rules/logic/checks.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/stage/stage_hooks.h"
#include "support/people_fixture.h"

namespace game::test {
namespace {

// Each test starts in the yard and builds its confrontation by hand: caughtBy and attackerOf write
// the event into the scene and give one figure a fixed row of skills, then select him so that the
// bar shows that row. From there the test only presses buttons. The values the helpers set are the
// ones the tests later expect to be cleared, so a new field set in a helper needs its check too.
class WaysOut : public PeopleTest {
protected:
    WaysOut() { goTo("bg_outdoor6"); }

    // The guard who caught the player, with the ways out on his row.
    CharFigurePtr caughtBy(const std::string& event, bool selfDefence) {
        SceneGrp& scene = game.sceneGrp;
        const CharFigurePtr guard = scene.guardChar;
        EXPECT_TRUE(guard);
        // EXPECT with a plain return stands here because gtest's ASSERT macros work only in
        // functions that return void.
        if (!guard) return nullptr;
        scene.currentEvent = event;
        scene.selfDefence = selfDefence;
        // Any value but zero would do: the tests check that the way out brings it down to 0, which
        // would prove nothing if it started there.
        scene.solitaryTime = 24;
        guard->charSkillArray = std::vector<std::string>{"deselect", "lookAway", "snitch"};
        select(guard);
        return guard;
    }
    CharFigurePtr attackerOf(const std::string& event) {
        SceneGrp& scene = game.sceneGrp;
        const CharFigurePtr attacker = firstInmate();
        EXPECT_TRUE(attacker);
        if (!attacker) return nullptr;
        attacker->charSkillArray = std::vector<std::string>{"fight", "persuade", "bribeLife", "gangBully", "guardBully"};
        scene.currentEvent = event;
        scene.bullyChar = attacker;
        // The lock here and lockChar below are set by hand, so that expectAttackerGone can see
        // both released at the end.
        game.dispatch.eventLock = true;
        select(attacker);
        attacker->lockChar = true;
        harness.ms(600);  // the row's last buttons drop in
        return attacker;
    }
    // Checks the four things attackerOf set: the event, the bully, the lock on the figure and the
    // event lock. It fits only after attackerOf, and only once the outcome has been played to its
    // end.
    void expectAttackerGone(const CharFigurePtr& attacker) {
        EXPECT_FALSE(game.sceneGrp.currentEvent);
        EXPECT_FALSE(game.sceneGrp.bullyChar);
        EXPECT_FALSE(attacker->lockChar);
        EXPECT_FALSE(game.dispatch.eventLock);
    }
};

// The command takes two presses: the first opens a row that names the price, the second pays.
// Every round starts again from the yard, since the one before ends with the event over and only
// "leave" on the bar.
TEST_F(WaysOut, PayingTheGuardOffCostsByHowThePlayerWasCaught) {
    struct Case {
        const char* event;
        bool selfDefence;
        double price;
    };
    // The two beatUpSuccess cases differ in the self-defence flag alone, which shows that the flag
    // by itself moves the price from 120 to 30.
    for (const Case c : {Case{"stealFailed", false, 70}, Case{"beatUpSuccess", true, 30}, Case{"beatUpSuccess", false, 120}}) {
        SCOPED_TRACE(c.price);
        goTo("bg_outdoor6");
        caughtBy(c.event, c.selfDefence);
        // The price is pinned from both sides: with 119 of 120 the second press changes nothing,
        // with exactly 120 it goes through and leaves 0.
        data().money = c.price - 1;
        press("lookAway");
        EXPECT_TRUE(game.descriptionGrp) << "the price";
        EXPECT_EQ(barCommands(game), (Row{"back", "lookAway"}));
        press("lookAway");
        EXPECT_EQ(barCommands(game), (Row{"back", "lookAway"})) << "too little money: the price row stays";
        data().money = c.price;
        press("lookAway");
        playOn();
        ASSERT_TRUE(outcomeOpen());
        // The money is gone while the panel is still open; the solitary time and the bar are read
        // after it has been tapped away.
        EXPECT_DOUBLE_EQ(data().money, 0);
        tapOutcomeAway();
        EXPECT_EQ(game.sceneGrp.solitaryTime, 0);
        EXPECT_EQ(barCommands(game), (Row{"leave"}));
        EXPECT_FALSE(game.sceneGrp.currentSelectedChar);
    }
}

// The guards' side falls from 70 to 65, and the warden's entry then takes that new value. It
// starts at 0 so that being set to 65 cannot be mistaken for losing five as well.
TEST_F(WaysOut, SnitchingCostsFiveOfTheGuardsSideAndSetsTheWardenToIt) {
    data().gangRelation[5] = 70;
    data().relationGuards[11] = 0;
    caughtBy("beatUpSuccess", false);
    press("snitch");
    playOn();
    ASSERT_TRUE(outcomeOpen());
    EXPECT_EQ(data().gangRelation[5], 65);
    EXPECT_EQ(data().relationGuards[11], 65);
    tapOutcomeAway();
    EXPECT_EQ(game.sceneGrp.solitaryTime, 0);
    EXPECT_EQ(barCommands(game), (Row{"leave"}));
}

// The mobster goes first and the gangless attacker second, so cards[0] and cards[1] belong to them
// in that order. Both are refused at 149 and paid off at 150; the mobster's gang also gains 15 in
// relation, from 0 to 15.
TEST_F(WaysOut, ALifeIsBoughtForOneHundredAndFifty) {
    std::vector<std::size_t> cards;
    for (const bool gangless : {false, true}) {
        SCOPED_TRACE(gangless ? "a gangless attacker" : "a mobster");
        goTo("bg_outdoor6");
        const CharFigurePtr attacker = attackerOf("gangKill");
        ASSERT_TRUE(attacker);
        // Whichever inmate the yard offers is made to fit the case. The number 1 has to match the
        // gangRelation entry that is reset below and read after the payment.
        attacker->gang = gangless ? "" : "mobsters";
        attacker->gangNum = gangless ? 0 : 1;
        data().gangRelation[1] = 0;
        data().money = 149;
        press("bribeLife");
        press("bribeLife");
        EXPECT_DOUBLE_EQ(data().money, 149);
        EXPECT_EQ(barCommands(game), (Row{"back", "bribeLife"}));
        data().money = 150;
        press("bribeLife");
        playOn();
        ASSERT_TRUE(outcomeOpen());
        EXPECT_DOUBLE_EQ(data().money, 0);
        EXPECT_EQ(data().gangRelation[1], gangless ? 0 : 15);
        // Counted while the panel is open, for the comparison after the loop: the relation change
        // has a card of its own, so the mobster's panel holds one more.
        cards.push_back(game.outComeGrp.myArrays.size());
        tapOutcomeAway();
        playOn();
        expectAttackerGone(attacker);
    }
    EXPECT_EQ(cards[1] + 1, cards[0]) << "no gang, no relation card";
}

TEST_F(WaysOut, TheGangOrTheGuardsProtectThePlayerForNothing) {
    for (const char* command : {"gangBully", "guardBully"}) {
        SCOPED_TRACE(command);
        goTo("bg_outdoor6");
        // Gang protection needs a player who belongs to a gang; for the guards he is put in none.
        data().charInfos.gang = std::string(command) == "gangBully" ? "mobsters" : "";
        const CharFigurePtr attacker = attackerOf("bully");
        ASSERT_TRUE(attacker);
        const double money = data().money;
        press(command);
        // Only the protector's name has to occur in the spoken line, so the rest of the wording
        // may change. Entry 1 is the mobsters and entry 5 the guards.
        EXPECT_NE(bubbleLine(game).find(game.table.gangArray[std::string(command) == "gangBully" ? 1 : 5].gangFullName),
                  std::string::npos);
        playOn();
        expectAttackerGone(attacker);
        EXPECT_DOUBLE_EQ(data().money, money);
        EXPECT_TRUE(game.sceneGrp.allCharClickable);
    }
}

// Seats the player before a gang's refusal without playing the way there: the scene gets its event
// and its row of four commands directly. A joke or a bribe must then lead to lunch, which is
// counted instead of started.
class AtTheGangTable : public WaysOut {
protected:
    AtTheGangTable() {
        SceneGrp& scene = game.sceneGrp;
        scene.gangTableChar = firstInmate();
        scene.currentEvent = "gangTable";
        scene.skillButtonArrays = {"backDown", "beatUp", "jokes", "bribe"};
        // Takes the place of the real start of lunch, so the tests stay at the table and can tell
        // "not yet" (0) from "exactly once" (1).
        stageHooks(game).startLunch.install([this](Game&) { ++lunches; });
        showActionButtons(game, scene.skillButtonArrays);
        harness.ms(500);
    }
    int lunches = 0;
};

// The first press only opens the row, the second finds no joke in the inventory and has no effect,
// and the third uses up the one just added. Lunch begins after the outcome panel is gone.
TEST_F(AtTheGangTable, AJokeBuysTheSeat) {
    press("jokes");
    EXPECT_EQ(barCommands(game), (Row{"gangTable1", "jokes"}));
    press("jokes");
    EXPECT_EQ(lunches, 0) << "no joke to tell";
    addInventory(game, "jokes", 1);
    press("jokes");
    playOn();
    ASSERT_TRUE(outcomeOpen());
    EXPECT_EQ(carried("jokes"), 0);
    tapOutcomeAway();
    EXPECT_EQ(lunches, 1);
    EXPECT_FALSE(game.sceneGrp.currentEvent);
}

TEST_F(AtTheGangTable, ABribeBuysTheSeatAndBackRepeatsTheRefusal) {
    data().money = 20;
    press("bribe");
    // The way back here is the command gangTable1 itself, so going back says the refusal again and
    // restores the first row. The bribe therefore needs its two presses anew.
    press("gangTable1");
    EXPECT_EQ(bubbleLine(game), game.texts.text("myDialogue", "getLost"));
    EXPECT_EQ(barCommands(game), (Row{"backDown", "beatUp", "jokes", "bribe"}));
    press("bribe");
    press("bribe");
    playOn();
    ASSERT_TRUE(outcomeOpen());
    EXPECT_DOUBLE_EQ(data().money, 0);
    tapOutcomeAway();
    EXPECT_EQ(lunches, 1);
}

// Fights the attacker up to the point where he can be killed, then picks a weapon and puts it
// back, watching the bonus icons follow the choice.
TEST_F(WaysOut, AChosenWeaponJoinsTheKillingRollsBonuses) {
    setStats(30);
    const CharFigurePtr attacker = attackerOf("gangKill");
    ASSERT_TRUE(attacker);
    addInventory(game, "dart", 1);
    press("fight");
    press("kill", 1500);
    press("spin", 4000);
    press("fightOn", 1500);
    EXPECT_EQ(barCommands(game), (Row{"selectWeapon", "kill"}));
    press("selectWeapon");
    EXPECT_EQ(barCommands(game), (Row{"goBack", "dart"}));
    press("dart");
    EXPECT_EQ(game.sceneGrp.selectedWeapon, "dart");
    ASSERT_TRUE(game.playerBonusGrp);
    const std::size_t withDart = game.playerBonusGrp->bonusIconArray.size();
    // The icons are the table's own bonuses for this roll plus one for the dart, so the count
    // holds when the table grows.
    EXPECT_EQ(withDart, game.table.bonus["kill2"].size() + 1);
    EXPECT_EQ(barCommands(game), (Row{"selectWeapon", "kill"}));
    press("selectWeapon");
    // Leaving the weapon row without a choice also drops the weapon chosen before, and its icon
    // with it: the count is back to the table's own.
    press("goBack");
    EXPECT_FALSE(game.sceneGrp.selectedWeapon);
    EXPECT_EQ(game.playerBonusGrp->bonusIconArray.size(), withDart - 1);
    EXPECT_EQ(barCommands(game), (Row{"selectWeapon", "kill"})) << "an event is under way";
}

}  // namespace
}  // namespace game::test
