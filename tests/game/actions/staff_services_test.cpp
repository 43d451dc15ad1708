// The guards' services as a player uses them: a bribe paid and rolled into
// the relation, and a key mould bought with soap and goodwill.
#include <gtest/gtest.h>

#include "game/bar/dispatcher.h"
#include "game/bar/bar_hooks.h"
#include "game/rules/logic/checks.h"
#include "game/rules/tables/quest_catalogue.h"
#include "game/rules/tables/texts.h"
#include "support/people_fixture.h"

namespace game::test {
namespace {

constexpr int kJobOfficer = 1;

class StaffServices : public PeopleTest {
protected:
    StaffServices() { goTo("bg_outdoor6"); }
    CharFigurePtr officer() const { return game.sceneGrp.guardChar; }
    // Returns a reference into the saved data, so the tests set the relation and read its current
    // value through the same call.
    int& relation() { return data().relationGuards[kJobOfficer]; }
};

TEST_F(StaffServices, ABribeShowsItsPriceThenPaysAnHourAndRollsIntoTheRelation) {
    ASSERT_TRUE(officer());
    EXPECT_EQ(officer()->charNum, kJobOfficer);
    relation() = 0;
    // Enough for two bribes of 20 but not for a third: 45, 25, 5. The last press then has to leave
    // both money and clock alone.
    data().money = 45;
    const int hour = data().myTime;
    select(officer());
    EXPECT_EQ(barCommands(game), (Row{"deselect", "bribeGuards", "changeJob", "keyKitchenMold", "beatUp"}));
    press("bribeGuards");
    EXPECT_EQ(bubbleLine(game), fill(game.texts.text("myDialogue", "bribe1"), placeholder::kNumber, 20));
    EXPECT_EQ(barCommands(game), (Row{"back", "bribeGuards"}));
    EXPECT_TRUE(game.playerBonusGrp);
    EXPECT_DOUBLE_EQ(data().money, 45) << "the first press only shows the price";

    press("bribeGuards", 3000);
    EXPECT_DOUBLE_EQ(data().money, 25);
    EXPECT_EQ(data().myTime, hour + 1);
    EXPECT_GE(relation(), 10) << "the bribe reel always shows 10";
    EXPECT_EQ(barCommands(game), (Row{"back", "bribeGuards"}));

    // The offer again is a second press: it pays and rolls at once.
    const int before = relation();
    press("bribeGuards", 3000);
    EXPECT_DOUBLE_EQ(data().money, 5);
    // The relation stops at 100, so the expected gain is capped as well: from 95 the least allowed
    // is 100, not 105.
    EXPECT_GE(relation(), std::min(100, before + 10));
    press("bribeGuards", 500);
    EXPECT_DOUBLE_EQ(data().money, 5) << "not enough money: nothing is paid";
    EXPECT_EQ(data().myTime, hour + 2);
}

TEST_F(StaffServices, WhileTheBribeJobIsOpenTheReelsFillItsBarNotTheRelation) {
    // The entry is optional and is dereferenced below, so the test must stop here if no job was
    // made.
    const std::optional<QuestEntry> job = createGangQuest(game, "commonJobs", "bribeGuard");
    ASSERT_TRUE(job);
    data().gangQuest = {*job};
    relation() = 0;
    data().money = 100;
    // The constructor entered this scene before the job existed. Entering it again gives the
    // officer the shorter row that goes with the job.
    goTo("bg_outdoor6");
    select(officer());
    EXPECT_EQ(barCommands(game), (Row{"deselect", "bribeGuards"})) << "the job's row";
    press("bribeGuards");
    press("bribeGuards", 3000);
    // Both lists count from 1: the first open quest and the second row of its items. That row asks
    // for 15, and its progress is empty until something fills it, hence the fallback to 0.
    const QuestRow& bar = data().gangQuest[1].items[2];
    EXPECT_EQ(bar.value, 15);
    EXPECT_GE(bar.progress.value_or(0), 10);
    EXPECT_EQ(relation(), 0);
}

TEST_F(StaffServices, TappingTheOfficerAwayMakesTheNextPressAFirstPressAgain) {
    data().money = 100;
    select(officer());
    press("bribeGuards");
    // Deselecting must forget that the price was already shown. Otherwise the next press would
    // count as the second one and take 20, leaving 80.
    barHooks(game).deselectChar(game);
    select(officer());
    press("bribeGuards");
    EXPECT_DOUBLE_EQ(data().money, 100);
    EXPECT_EQ(barCommands(game), (Row{"back", "bribeGuards"}));
}

TEST_F(StaffServices, AKeyMouldNeedsSoapAndARelationOf75) {
    struct Case {
        int relation;
        int soap;
        bool mouldMade;
    };
    // 75 is the lowest relation that works and ends at 55 after the 20 it costs. 74 is refused
    // although the soap is there, and 90 does not help without soap.
    for (const Case c : {Case{75, 1, true}, Case{74, 1, false}, Case{90, 0, false}}) {
        SCOPED_TRACE(c.relation);
        goTo("bg_outdoor6");
        relation() = c.relation;
        data().inventory.clear();
        if (c.soap > 0) addInventory(game, "soap", c.soap);
        select(officer());
        press("keyKitchenMold");
        EXPECT_TRUE(game.descriptionGrp) << "the soap it uses up";
        EXPECT_EQ(barCommands(game), (Row{"back", "keyKitchenMold"}));
        press("keyKitchenMold");
        // Missing soap stops the request before the officer answers. He stays selected with the
        // panel open, so the closing checks below do not apply to this case.
        if (c.soap == 0) {
            EXPECT_TRUE(game.descriptionGrp) << "the items banner; the panel stays";
            EXPECT_EQ(relation(), c.relation);
            continue;
        }
        EXPECT_FALSE(game.descriptionGrp);
        playOn();
        if (c.mouldMade) {
            ASSERT_TRUE(outcomeOpen());
            tapOutcomeAway();
            EXPECT_EQ(carried("keyKitchenMold"), 1);
            EXPECT_EQ(carried("soap"), 0);
            EXPECT_EQ(relation(), c.relation - 20);
        } else {
            EXPECT_FALSE(outcomeOpen());
            EXPECT_EQ(carried("soap"), 1) << "a refusal uses nothing";
            EXPECT_EQ(relation(), c.relation);
        }
        // Agreement and refusal end alike: nobody is selected and the scene's own row is back.
        EXPECT_FALSE(game.sceneGrp.currentSelectedChar);
        EXPECT_EQ(barCommands(game), Row(game.sceneGrp.skillButtonArrays.vector()));
    }
}

}  // namespace
}  // namespace game::test
