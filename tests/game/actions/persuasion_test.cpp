// Talking people over: an attacker talked out of his event in a contested
// roll, and best friends recruited into the escape team.
#include <gtest/gtest.h>

#include "game/bar/action_bar.h"
#include "game/core/contains.h"
#include "game/roll/roll_close.h"
#include "game/rules/logic/checks.h"
#include "game/rules/tables/roster.h"
#include "game/rules/tables/texts.h"
#include "support/people_fixture.h"

namespace game::test {
namespace {

// Stages encounters in bg_outdoor6 and plays them through the bar. An attacker is set up by
// bullyEvent, contest then carries the roll to the player's own panel, and the test presses the
// last "persuade" and checks the outcome. Recruiting starts from bestFriend and goes through
// toTheRecruitOffer, since a first "recruit" only leads to an offer. Where the friend refuses, the
// same contest helper takes over. The helpers build on each other's bar rows, so they must run in
// that order.
class Persuasion : public PeopleTest {
protected:
    Persuasion() { goTo("bg_outdoor6"); }

    // A bully event: the inmate is the locked attacker, his row the event's.
    CharFigurePtr bullyEvent(const std::string& event, int relation) {
        const CharFigurePtr attacker = firstInmate();
        // EXPECT and an early return stand in for ASSERT, which GoogleTest allows only in
        // functions returning void. Callers have to check for nullptr themselves.
        EXPECT_TRUE(attacker);
        if (!attacker) return nullptr;
        SceneGrp& scene = game.sceneGrp;
        data().relationPrisoner[attacker->charNum] = relation;
        attacker->charSkillArray = std::vector<std::string>{event, "persuade"};
        game.dispatch.eventButtonArray = ButtonRow{event, "persuade"};
        // The event lives in several places at once: here, in bullyChar, in eventLock and in the
        // attacker's lockChar. A won persuasion must clear all four, which the first test checks.
        scene.currentEvent = event;
        scene.bullyChar = attacker;
        game.dispatch.eventLock = true;
        select(attacker);
        attacker->lockChar = true;
        return attacker;
    }
    // The contest up to the player's own panel.
    void contest() {
        // A failed ASSERT in this helper leaves the helper only, and the calling test carries on.
        // The waits give each step time to finish before its panel is examined.
        press("persuade", 1500);
        ASSERT_TRUE(game.rollDiceGrp);
        EXPECT_EQ(game.rollDiceGrp->currentAction, "spin");
        press("spin", 4000);
        press("fightOn", 1500);
        ASSERT_TRUE(game.rollDiceGrp);
        EXPECT_EQ(game.rollDiceGrp->currentAction, "persuade");
        EXPECT_EQ(barCommands(game), (Row{"persuade"}));
    }
    // Number 0 takes the first inmate already in the scene; another number creates that inmate.
    // Either way the relation is raised to 100.
    CharFigurePtr bestFriend(int number = 0) {
        CharFigurePtr figure = number ? createChar(game, CharWho::inmate(number), {.x = 90, .y = game.sceneGrp.bgY + 40})
                                      : firstInmate();
        EXPECT_TRUE(figure);
        if (!figure) return nullptr;
        figure->charSkillArray = std::vector<std::string>{"deselect", "social"};
        data().relationPrisoner[figure->charNum] = 100;
        return figure;
    }
    void toTheRecruitOffer(const CharFigurePtr& friendFigure) {
        select(friendFigure);
        press("social");
        EXPECT_EQ(barCommands(game), (Row{"back", "learnSkills", "recruit"}));
        // This first press recruits nobody. It puts up an offer whose cancel is "social", so a
        // second "recruit" is needed to settle the matter.
        press("recruit");
        EXPECT_EQ(barCommands(game), (Row{"social", "recruit"})) << "cancel leads back to the talk";
    }
    // A best friend who must be persuaded refuses the second "recruit"; his roster number.
    int toTheRefusalOfOneWhoMustBePersuaded() {
        // The search begins at 1 and stops at the first match, so it relies on the roster holding
        // such a prisoner. It also leaves 0 free to mean failure, which callers catch with
        // ASSERT_GT.
        int number = 1;
        while (!game.roster.prisoner(number).charInfos.needPersuadeToRecruit) ++number;
        const CharFigurePtr friendFigure = bestFriend(number);
        if (!friendFigure) return 0;
        toTheRecruitOffer(friendFigure);
        press("recruit");
        return number;
    }
};

TEST_F(Persuasion, AWonPersuasionSendsTheBullyAway) {
    setStats(30);
    const CharFigurePtr attacker = bullyEvent("bully", 50);
    ASSERT_TRUE(attacker);
    contest();
    press("persuade", 3000);
    EXPECT_EQ(barCommands(game), (Row{"persuadeSuccess"}));
    press("persuadeSuccess", 1000);
    EXPECT_EQ(bubbleLine(game), game.texts.text("myDialogue", "convinceSuccess1"));
    playOn();
    SceneGrp& scene = game.sceneGrp;
    EXPECT_FALSE(scene.currentEvent);
    EXPECT_FALSE(scene.bullyChar);
    EXPECT_FALSE(game.dispatch.eventLock);
    EXPECT_FALSE(attacker->lockChar);
    EXPECT_FALSE(game.rollDiceGrp);
}

TEST_F(Persuasion, TalkingTheCheatedGamblersDownStillEndsInTheSickBay) {
    setStats(30);
    // Starting at 100 makes the fall to 0 visible after the outcome, even though the roll itself
    // was won.
    data().stats[3] = 100;
    ASSERT_TRUE(bullyEvent("cheatKill", 20));
    contest();
    press("persuade", 3000);
    press("persuadeSuccess", 1000);
    EXPECT_EQ(bubbleLine(game), game.texts.text("myDialogue", "beg1"));
    playOn();
    ASSERT_TRUE(outcomeOpen());
    EXPECT_DOUBLE_EQ(data().stats[3], 0);
    tapOutcomeAway();
    EXPECT_EQ(game.sceneGrp.whichScene, "bg_sickBay");
    EXPECT_EQ(data().sickBayTime, 6);
    EXPECT_TRUE(data().injured);
}

TEST_F(Persuasion, AGuardTalkedOutOfSolitaryLetsThePlayerWalkOff) {
    setStats(30);
    SceneGrp& scene = game.sceneGrp;
    const CharFigurePtr guard = scene.guardChar;
    // The guard is staged by hand because bullyEvent always picks an inmate. A relation of 0 is
    // enough here for the contest to open.
    ASSERT_TRUE(guard);
    scene.currentEvent = "beatUpSuccess";
    scene.selfDefence = true;
    scene.solitaryTime = 24;
    data().relationGuards[guard->charNum] = 0;
    guard->charSkillArray = std::vector<std::string>{"deselect", "lookAway", "persuade"};
    select(guard);
    contest();
    press("persuade", 3000);
    press("persuadeSuccess", 1000);
    EXPECT_EQ(bubbleLine(game), game.texts.text("bribeGuard", 4));
    playOn();
    EXPECT_TRUE(scene.changeSceneNow);
    EXPECT_EQ(scene.skillButtonArrays, ButtonRow{"leave"});
    EXPECT_EQ(barCommands(game), (Row{"leave"}));
}

TEST_F(Persuasion, ALostPersuasionIsNotOfferedAgainByThatFigure) {
    setStats(1);
    const CharFigurePtr attacker = bullyEvent("bully", 80);
    ASSERT_TRUE(attacker);
    press("persuade", 1500);
    press("spin", 4000);
    // Replaced after the spin and before "fightOn", so that a player with stats of 1 faces a total
    // of 99 and the loss does not hang on luck.
    game.sceneGrp.opponentNumber = 99;
    press("fightOn", 1500);
    press("persuade", 3000);
    EXPECT_EQ(barCommands(game), (Row{"persuadeFailed"}));
    press("persuadeFailed", 1000);
    EXPECT_TRUE(attacker->persuadeFailed);
    playOn();
    EXPECT_EQ(game.sceneGrp.currentSelectedChar, attacker) << "the attacker stays locked";
    // The row began as "bully" and "persuade"; after the loss only the event itself is left.
    EXPECT_EQ(barCommands(game), (Row{"bully"}));
}

TEST_F(Persuasion, TheRelationNeededDependsOnTheSituation) {
    struct Case {
        const char* event;
        bool bored;
        int relation;
        bool contestOpens;
    };
    // The cases sit on either side of each limit: a bully needs 50, a bored attacker 0 and a gang
    // killer 20. So 49 is refused and 50 opens the contest, while the bored one accepts 0 and
    // refuses -1.
    for (const Case c : {Case{"bully", false, 49, false}, Case{"bully", false, 50, true}, Case{"beatUp", true, 0, true},
                         Case{"beatUp", true, -1, false}, Case{"gangKill", false, 20, true},
                         Case{"gangKill", false, 19, false}}) {
        SCOPED_TRACE(std::string(c.event) + " " + std::to_string(c.relation));
        goTo("bg_outdoor6");
        const CharFigurePtr attacker = bullyEvent(c.event, c.relation);
        ASSERT_TRUE(attacker);
        attacker->isBored = c.bored;
        press("persuade", 1500);
        EXPECT_EQ(game.rollDiceGrp != nullptr, c.contestOpens);
        if (c.contestOpens) {
            // A roll left open would spoil the next case: after the bored attacker at 0, the one
            // at -1 expects no roll group at all.
            closeRollDiceGrpNow(game);
            continue;
        }
        EXPECT_EQ(bubbleLine(game), game.texts.text("myDialogue", "persuadeFailed1"));
        press("continue");
        press("continue");
        EXPECT_TRUE(game.descriptionGrp) << "the tips naming the relation needed";
    }
}

TEST_F(Persuasion, AnEscapeTeamMemberWhoAttacksIsTalkedOffWithoutARoll) {
    // At -50 the relation is below what the bored attacker needs, so getting through here comes
    // from the team membership set below.
    const CharFigurePtr attacker = bullyEvent("beatUp", -50);
    ASSERT_TRUE(attacker);
    attacker->escapeTeam = true;
    press("persuade", 1000);
    EXPECT_FALSE(game.rollDiceGrp);
    EXPECT_EQ(bubbleLine(game), game.texts.text("myDialogue", "sameTeam"));
    playOn();
    EXPECT_FALSE(game.sceneGrp.currentEvent);
}

TEST_F(Persuasion, ABestFriendIsRecruitedOnTheSecondPress) {
    int number = 1;
    while (game.roster.prisoner(number).charInfos.needPersuadeToRecruit || number == data().charInfos.head) ++number;
    // The loop above passes over prisoners who must be persuaded and the number equal to the
    // player's own head, leaving a friend who joins without a contest.
    const CharFigurePtr friendFigure = bestFriend(number);
    ASSERT_TRUE(friendFigure);
    const int hour = data().myTime;
    toTheRecruitOffer(friendFigure);
    press("recruit");
    ASSERT_TRUE(outcomeOpen());
    tapOutcomeAway();
    // Recruiting costs one hour.
    EXPECT_EQ(data().myTime, hour + 1);
    EXPECT_EQ(data().escapeTeam, OneList<int>{friendFigure->charNum});
    EXPECT_TRUE(friendFigure->escapeTeam);
    EXPECT_EQ(playOn(), 5) << "four lines, then the end";
}

TEST_F(Persuasion, AFullTeamTakesNobodyAtAnyPress) {
    // Seven members make a full team.
    data().escapeTeam = OneList<int>{2, 3, 4, 5, 6, 7, 8};
    const CharFigurePtr friendFigure = bestFriend();
    ASSERT_TRUE(friendFigure);
    select(friendFigure);
    press("social");
    // Two rounds, because a second press is what would normally recruit. Each refusal leaves only
    // "social", which leads back to the talk for the next try.
    for (int attempt = 0; attempt < 2; ++attempt) {
        press("recruit");
        EXPECT_EQ(bubbleLine(game), game.texts.text("recruit", 2));
        EXPECT_EQ(barCommands(game), (Row{"social"}));
        press("social");
    }
    EXPECT_EQ(data().escapeTeam.size(), 7);
}

TEST_F(Persuasion, APrisonerWhoMustBePersuadedJoinsThroughTheParrot) {
    const int number = toTheRefusalOfOneWhoMustBePersuaded();
    ASSERT_GT(number, 0);
    EXPECT_FALSE(outcomeOpen());
    EXPECT_EQ(barCommands(game), (Row{"social", "persuade", "petParrot"}));
    press("petParrot");
    EXPECT_TRUE(game.descriptionGrp);
    // The first press only explains the option, so the second is the real attempt and fails for
    // want of a parrot. Once the pet is there and pets are allowed, one more press succeeds.
    press("petParrot");
    EXPECT_FALSE(outcomeOpen()) << "no parrot";
    addPets(game, "petParrot");
    data().petsAllowed = true;
    press("petParrot");
    ASSERT_TRUE(outcomeOpen());
    tapOutcomeAway();
    EXPECT_TRUE(contains(data().escapeTeam, number));
    EXPECT_TRUE(contains(data().pets, std::string("petParrot"))) << "the parrot is not used up";
}

TEST_F(Persuasion, AWonPersuasionInTheRecruitFlowRecruitsAtOnce) {
    setStats(30);
    const int number = toTheRefusalOfOneWhoMustBePersuaded();
    ASSERT_GT(number, 0);
    contest();
    // The contest is the same as against an attacker; this field marks that a win should recruit.
    EXPECT_EQ(game.rollDiceGrp->persuadFor, "recruit");
    press("persuade", 3000);
    press("persuadeSuccess", 1000);
    ASSERT_TRUE(outcomeOpen());
    tapOutcomeAway();
    EXPECT_TRUE(contains(data().escapeTeam, number));
}

}  // namespace
}  // namespace game::test
