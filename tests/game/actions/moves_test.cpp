// The job officer's and the cell officer's moves, as a player buys them:
// the offer list, the choice with its relation gate and the payment.
#include <gtest/gtest.h>

#include "game/core/contains.h"
#include "game/rules/logic/cell_mates.h"
#include "game/rules/tables/texts.h"
#include "support/people_fixture.h"

namespace game::test {
namespace {

// Guard numbers: they index relationGuards and must match the charNum of the guard on duty in the
// scene.
constexpr int kJobOfficer = 1;
constexpr int kCellOfficer = 4;

class Moves : public PeopleTest {
protected:
    // The relation is set before the guard is selected, so his row and answers are made with it.
    // The last check makes sure that the scene really has the expected officer, or the relation
    // would belong to someone else.
    void atOfficer(const std::string& scene, int officer, int relation) {
        goTo(scene);
        data().relationGuards[officer] = relation;
        select(game.sceneGrp.guardChar);
        ASSERT_EQ(game.sceneGrp.guardChar->charNum, officer);
    }
};

TEST_F(Moves, AJobChangeOffersTheOtherJobsThenPaysAnHourForTheChosenOne) {
    data().job = "toilet";
    data().money = 100;
    atOfficer("bg_outdoor6", kJobOfficer, 30);
    const int hour = data().myTime;
    press("changeJob");
    // The job held now, "toilet", is left out of the offer.
    EXPECT_EQ(barCommands(game), (Row{"back", "laundry", "kitchen", "breakroom", "wardenOffice"}));
    press("kitchen");
    // With a relation of 30 the kitchen, which asks for 50, is refused, and the line names the
    // number needed.
    EXPECT_EQ(bubbleLine(game), fill(game.texts.text("changeJob", 2), placeholder::kNumber, 50));
    EXPECT_EQ(barCommands(game), (Row{"back", "laundry", "kitchen", "breakroom", "wardenOffice"})) << "refused: the list stays";
    press("laundry");
    // The number in this line is the price. The accepted choice shortens the bar to the way back
    // and the button that pays.
    EXPECT_EQ(bubbleLine(game), fill(game.texts.text("changeJob", 5), placeholder::kNumber, 40));
    EXPECT_EQ(barCommands(game), (Row{"changeJob", "laundry"}));
    EXPECT_EQ(data().myTime, hour) << "the offer and the choice take no time";
    // The second press on the same job pays: 100 - 40 leaves 60, and just this press moves the
    // clock.
    press("laundry");
    ASSERT_TRUE(outcomeOpen());
    EXPECT_EQ(data().job, "laundry");
    EXPECT_DOUBLE_EQ(data().money, 60);
    EXPECT_EQ(data().myTime, hour + 1);
    tapOutcomeAway();
    EXPECT_FALSE(game.sceneGrp.currentSelectedChar);
    EXPECT_TRUE(game.sceneGrp.allCharClickable);
}

TEST_F(Moves, TheWardensOfficeNeedsAnArchitectOrABanker) {
    data().job = "toilet";
    // A relation of 50 is enough for the office, so the refusal that follows comes from the
    // missing skill.
    atOfficer("bg_outdoor6", kJobOfficer, 50);
    press("changeJob");
    press("wardenOffice");
    EXPECT_EQ(bubbleLine(game), game.texts.text("changeJob", 3));
    // The skill is changed while the list stays open, which works because the condition is checked
    // at each press. A banker and an architect get different lines but the same price of 10.
    data().charInfos.skills = {"banker"};
    press("wardenOffice");
    EXPECT_EQ(bubbleLine(game), fill(game.texts.text("changeJob", 9), placeholder::kNumber, 10));
    press("changeJob");  // the first button leads back to the list
    data().charInfos.skills = {"architect"};
    press("wardenOffice");
    EXPECT_EQ(bubbleLine(game), fill(game.texts.text("changeJob", 8), placeholder::kNumber, 10));
}

TEST_F(Moves, BuyingTheFourMenCellAgainReplacesAllThreeCellmates) {
    data().myCellType = "cell1";
    data().money = 10;
    // Fills the cells' lists of mates first, so that there is someone to replace.
    keepCellMates(data(), game.random);
    atOfficer("bg_cell6", kCellOfficer, 20);
    // This is a copy, not a reference: the purchase rewrites the list, and the old names are
    // needed for the comparison afterwards.
    const OneList<int> before = data().cellMate1;
    ASSERT_EQ(before.size(), 3);
    press("changeCell");
    // The cell held now is on the list too, unlike the job in the job officer's offer.
    EXPECT_EQ(barCommands(game), (Row{"back", "cell1", "cell2", "cell3"}));
    press("cell1");
    EXPECT_EQ(bubbleLine(game), fill(game.texts.text("changeCell", 4), placeholder::kNumber, 10));
    press("cell1");
    ASSERT_TRUE(outcomeOpen());
    EXPECT_DOUBLE_EQ(data().money, 0);
    EXPECT_EQ(data().cellMate1.size(), 3);
    // No old mate may come back, so a fresh draw that merely changes the order would not pass. The
    // money runs out exactly, 10 - 10 = 0, so a price equal to the purse is accepted.
    for (const int mate : data().cellMate1) EXPECT_FALSE(contains(before, mate)) << mate;
    EXPECT_EQ(data().myCellType, "cell1");
}

TEST_F(Moves, TheCellsNeedTheirRelationAndTheHeldPrivateCellOffersNoPayment) {
    data().myCellType = "cell3";
    data().money = 1000;
    keepCellMates(data(), game.random);
    // One point below the 100 that the private cell asks for, to test the edge of the gate; the
    // next press at exactly 100 gets through.
    atOfficer("bg_cell6", kCellOfficer, 99);
    press("changeCell");
    press("cell3");
    EXPECT_EQ(bubbleLine(game), fill(game.texts.text("changeCell", 2), placeholder::kNumber, 100));
    data().relationGuards[kCellOfficer] = 100;
    press("cell3");
    EXPECT_EQ(bubbleLine(game), game.texts.text("changeCell", 8));
    // For the cell already held there is nothing to pay, so the bar offers just the way back to
    // the list.
    EXPECT_EQ(barCommands(game), (Row{"changeCell"}));
    press("changeCell");
    // Copied before the move, to show that moving into cell2 does not draw new mates.
    const OneList<int> twoMen = data().cellMate2;
    press("cell2");
    press("cell2");
    ASSERT_TRUE(outcomeOpen());
    EXPECT_EQ(data().myCellType, "cell2");
    EXPECT_EQ(data().cellMate2, twoMen) << "a move to another kind of cell keeps its cellmates";
    // Just the second press on "cell2" pays, 100 out of 1000.
    EXPECT_DOUBLE_EQ(data().money, 900);
}

}  // namespace
}  // namespace game::test
