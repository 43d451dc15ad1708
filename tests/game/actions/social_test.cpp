// Spending time with people: a talk rolled into the relation up to a best
// friend, his lesson, a flirt with the doctor, the staff's mood rule, the
// gangs' pastimes and the first roll's tutorial.
#include <gtest/gtest.h>

#include "game/bar/dispatcher.h"
#include "game/pages/pages_hooks.h"
#include "game/roll/spin_box.h"
#include "game/rules/logic/checks.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"
#include "game/rules/tables/texts.h"
#include "support/people_fixture.h"

namespace game::test {
namespace {

// The same number places the doctor's figure and indexes his entry in relationGuards.
constexpr int kDoctor = 10;

class Social : public PeopleTest {
protected:
    Social() { goTo("bg_outdoor6"); }
    // An inmate with a skill to teach, talked to at that relation.
    CharFigurePtr talker(int relation) {
        // Finds the lowest roster number whose inmate has a skill and is not the one whose head
        // the player wears. The search has no upper bound, so the roster must hold such an inmate.
        int number = 1;
        while (game.roster.prisoner(number).charInfos.skills.empty() || number == data().charInfos.head) ++number;
        const CharFigurePtr inmate = createChar(game, CharWho::inmate(number), {.x = 90, .y = game.sceneGrp.bgY + 40});
        EXPECT_TRUE(inmate);
        if (!inmate) return nullptr;
        inmate->charSkillArray = std::vector<std::string>{"deselect", "social"};
        data().relationPrisoner[inmate->charNum] = relation;
        return inmate;
    }
    // The first press of a game's first talk.
    void startTheFirstTalk() {
        // An empty step is what makes the next talk open the tutorial, so any progress left by the
        // fixture is cleared before the inmate is pressed.
        data().tutorialRoll.reset();
        const CharFigurePtr inmate = talker(0);
        ASSERT_TRUE(inmate);
        select(inmate);
        press("social");
    }
};

TEST_F(Social, TalksMakeABestFriendWhoTeachesASkillForItsFee) {
    setStats(10);  // a charisma reel of 10
    // From 90 the reel of 10 is enough by itself to reach 100. The exact match further down also
    // shows that a higher total is capped there.
    const CharFigurePtr inmate = talker(90);
    ASSERT_TRUE(inmate);
    const double energy = data().stats[2];
    const int hour = data().myTime;
    select(inmate);
    press("social");
    EXPECT_EQ(barCommands(game), (Row{"back", "social"}));
    EXPECT_TRUE(game.playerBonusGrp);
    EXPECT_TRUE(game.spinBoxGrp && game.spinBoxGrp->isOn);
    press("social", 3000);
    EXPECT_EQ(data().relationPrisoner[inmate->charNum], 100);
    // Energy and hour were read before the first press, so 7 energy and one hour are the price of
    // the whole talk, not of each press.
    EXPECT_DOUBLE_EQ(data().stats[2], energy - 7);
    EXPECT_EQ(data().myTime, hour + 1);
    ASSERT_TRUE(outcomeOpen()) << "best friends";
    tapOutcomeAway();
    EXPECT_EQ(barCommands(game), (Row{"back", "learnSkills", "recruit"}));

    const OneList<std::string>& skills = game.roster.prisoner(inmate->charNum).charInfos.skills;
    ASSERT_FALSE(skills.empty());
    // OneList counts from 1, so this is the first skill he teaches.
    const std::string skill = skills[1];
    const std::string fee = game.table.learnSkill_info[skill].item;
    press("learnSkills");
    Row expected{"social"};
    // The bar has room for four skills at most. An inmate with two gives "social" and two
    // "learnSkill2" buttons.
    for (int k = 1; k <= std::min(4, skills.size()); ++k) expected.push_back("learnSkill2");
    EXPECT_EQ(barCommands(game), expected);
    EXPECT_EQ(game.btmNavGrp.buttonGrp[1]->fields.learnSkill, skill);
    // The skill buttons share one command and differ only in fields.learnSkill, so the button is
    // tapped by position instead of by name.
    ASSERT_TRUE(harness.tapReachable(game.btmNavGrp.buttonGrp[1]));  // the first skill
    harness.ms(700);
    EXPECT_EQ(barCommands(game), (Row{"learnSkills", "learnSkill2"})) << "cancel and the fee";
    press("learnSkill2");
    EXPECT_FALSE(outcomeOpen()) << "the fee is missing";
    addInventory(game, fee, 1);
    press("learnSkill2");
    ASSERT_TRUE(outcomeOpen());
    EXPECT_EQ(carried(fee), 0);
    EXPECT_EQ(data().skillProgressArray[game.table.skillNumber(skill)], 0);
    tapOutcomeAway();
    // Closing the lesson's panel also ends the talk, leaving nobody selected.
    EXPECT_FALSE(game.sceneGrp.currentSelectedChar);
}

TEST_F(Social, ASkillHeldOrStudiedAlreadyIsNotSoldAndTheNextStillIs) {
    // Two skills are needed here, one to be refused and one to be sold. This loop has no upper
    // bound either.
    int number = 1;
    while (game.roster.prisoner(number).charInfos.skills.size() < 2) ++number;
    const CharFigurePtr friendFigure = createChar(game, CharWho::inmate(number), {.x = 90, .y = game.sceneGrp.bgY + 40});
    ASSERT_TRUE(friendFigure);
    friendFigure->charSkillArray = std::vector<std::string>{"deselect", "social"};
    // At 100 he is already a best friend, so one press of "social" leads to the row with
    // "learnSkills" and no roll comes first.
    data().relationPrisoner[number] = 100;
    const OneList<std::string>& skills = game.roster.prisoner(number).charInfos.skills;
    // The player holds only the first of the two skills, so one list shows both the refusal and
    // the sale.
    data().charInfos.skills = {skills[1]};
    select(friendFigure);
    press("social");
    press("learnSkills");
    ASSERT_TRUE(harness.tapReachable(game.btmNavGrp.buttonGrp[1]));
    harness.ms(500);
    EXPECT_EQ(bubbleLine(game), game.texts.text("learnSkill_info", "mastered"));
    // The refusal must leave the list in place, or this second button could not be tapped without
    // opening the lessons again.
    ASSERT_TRUE(harness.tapReachable(game.btmNavGrp.buttonGrp[2]));
    harness.ms(500);
    EXPECT_TRUE(game.descriptionGrp) << "the second skill's fee panel";
    EXPECT_EQ(barCommands(game), (Row{"learnSkills", "learnSkill2"}));
}

TEST_F(Social, FlirtingWithTheDoctorRaisesHisRelation) {
    setStats(10);
    const CharFigurePtr doctor = placeStaff(kDoctor, {"deselect", "flirt"});
    ASSERT_TRUE(doctor);
    data().relationGuards[kDoctor] = 0;
    select(doctor);
    press("flirt");
    press("flirt", 3000);
    // From 0 the reel of 10 alone gives 10. The other reels may add to it, so only the lower bound
    // is fixed.
    EXPECT_GE(data().relationGuards[kDoctor], 10);
    EXPECT_EQ(barCommands(game), (Row{"back", "flirt"}));
}

TEST_F(Social, StaffTalkOnlyToAPlayerHappyEnough) {
    // The two values sit on either side of the limit: 29 is turned away and 30 gets the roll.
    // Entering the scene again keeps the first pass's selection out of the second.
    for (const int happiness : {29, 30}) {
        goTo("bg_outdoor6");
        data().stats[1] = happiness;
        const CharFigurePtr guard = placeStaff(2, {"deselect", "social"});
        select(guard);
        press("social");
        EXPECT_EQ(barCommands(game), (happiness < 30 ? Row{"back"} : Row{"back", "social"})) << happiness;
        EXPECT_EQ(game.spinBoxGrp && game.spinBoxGrp->isOn, happiness >= 30);
    }
}

TEST_F(Social, ATalkCostsSevenEnergyAndFifteenInSolitary) {
    struct Case {
        const char* scene;
        double energy;
        double left;  // energy after the second press
    };
    // With 6 the talk is refused and the 6 stay. 7 is just enough outdoors and leaves 0, as 15
    // does in solitary.
    for (const Case c : {Case{"bg_outdoor6", 6, 6}, Case{"bg_outdoor6", 7, 0}, Case{"bg_solitary", 15, 0}}) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.energy));
        goTo(c.scene);
        // A scene may already have an inmate in it. Number 5 is created only when there is none.
        CharFigurePtr inmate = firstInmate();
        if (!inmate) inmate = createChar(game, CharWho::inmate(5), {.x = 90, .y = game.sceneGrp.bgY + 40});
        ASSERT_TRUE(inmate);
        inmate->charSkillArray = std::vector<std::string>{"deselect", "social"};
        data().relationPrisoner[inmate->charNum] = 0;
        data().stats[2] = c.energy;
        select(inmate);
        press("social");
        press("social", 3000);
        EXPECT_DOUBLE_EQ(data().stats[2], c.left);
    }
}

// Entry 2 of gangRelation belongs to the gang that "chess" selects, "goldCoin". The first press
// only shows the skill needed, and the second one tries to play.
TEST_F(Social, APastimeNeedsItsSkillAndRollsIntoTheGangsRelation) {
    data().stats[2] = 100;
    data().gangRelation[2] = 0;
    pressCommand(game, "chess");
    harness.ms(700);
    EXPECT_EQ(game.sceneGrp.currentSelectedGang, "goldCoin");
    EXPECT_TRUE(game.itemRequiredGrp) << "the skill it needs";
    EXPECT_EQ(barCommands(game), (Row{"back", "chess"}));
    press("chess", 3000);
    EXPECT_EQ(data().gangRelation[2], 0) << "without chess: the skill banner";
    EXPECT_DOUBLE_EQ(data().stats[2], 100);
    data().charInfos.skills = {"chess"};
    press("chess", 3000);
    EXPECT_GT(data().gangRelation[2], 0);
    // The refused press cost nothing, so the single played game accounts for the whole drop from
    // 100 to 85.
    EXPECT_DOUBLE_EQ(data().stats[2], 85);

    // The relation is raised while the pastime is still open, then the player backs out and
    // returns, because the limit is checked here on opening: at 100 only "back" is offered.
    data().gangRelation[2] = 100;
    press("back", 1000);
    pressCommand(game, "chess");
    harness.ms(700);
    EXPECT_EQ(barCommands(game), (Row{"back"}));
    EXPECT_EQ(barNotice(game), game.texts.text("notice", "maxRelation"));
}

// The step in tutorialRoll decides which mark is drawn. The test writes steps 3 and 4 by hand in
// place of the popups that would set them, and calls createTutorialRoll_f after each so that the
// matching mark is built.
TEST_F(Social, TheFirstTalkOfAGameShowsTheFourCoachMarksInTurn) {
    startTheFirstTalk();
    ASSERT_TRUE(game.tutorialGrp);
    EXPECT_EQ(data().tutorialRoll, 2);
    harness.tap(160, 240);  // the first mark's veil
    harness.ms(100);
    ASSERT_TRUE(game.tutorialGrp);
    EXPECT_EQ(game.tutorialGrp->numChildren(), 3u) << "two veils around the bonus panel and the picture";
    data().tutorialRoll = 3;  // the item page of a bonus closed
    pagesHooks(game).createTutorialRoll_f(game);
    // At step 3 the button must not roll, so the step stays where it is. The same button at step 4
    // rolls, moves the step to 5 and removes the marks.
    pressCommand(game, "social");
    harness.ms(500);
    EXPECT_EQ(data().tutorialRoll, 3) << "the roll waits for a reel's popup";
    data().tutorialRoll = 4;  // a reel's stat popup closed
    pagesHooks(game).createTutorialRoll_f(game);
    ASSERT_TRUE(game.tutorialGrp);
    press("social", 3000);
    EXPECT_EQ(data().tutorialRoll, 5);
    EXPECT_FALSE(game.tutorialGrp);
}

TEST_F(Social, TheBackKeyDoesNothingWhileATrainingCoachMarkShows) {
    startTheFirstTalk();
    ASSERT_TRUE(game.tutorialGrp);
    // The row is kept from before the key press, so the last check catches a key that acted like
    // the bar's own "back".
    const Row row = barCommands(game);
    harness.back();
    harness.ms(1000);
    EXPECT_TRUE(game.tutorialGrp);
    EXPECT_FALSE(game.menuPage);
    EXPECT_EQ(barCommands(game), row);
}

TEST_F(Social, BackDuringTheTutorialStartsItAgainNextTime) {
    startTheFirstTalk();
    ASSERT_TRUE(game.tutorialGrp);
    // This is the bar's "back" button, not the device key, and it does leave the talk. The step
    // becomes empty again, the state from which startTheFirstTalk begins, instead of staying at 2.
    pressCommand(game, "back");
    harness.ms(1000);
    EXPECT_FALSE(game.tutorialGrp);
    EXPECT_FALSE(data().tutorialRoll);
}

}  // namespace
}  // namespace game::test
