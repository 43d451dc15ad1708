// Work as a player does it: off to the work place from the yard, the pay
// panel's hours, a shift paid by the hour, the pet found after enough hours,
// and a co-worker paid to leave.
#include <gtest/gtest.h>

#include "game/core/contains.h"
#include "game/figure/char_figure.h"
#include "game/rules/logic/checks.h"
#include "game/rules/tables/texts.h"
#include "support/crowd_fixture.h"

namespace game::test {
namespace {

// The player has the toilets as his job. goToWork takes the way from the yard with its button and
// fade, while tests that need only the pay panel or the co-workers enter the work place directly.
// The hour passed on entering matters, because it decides how many hours the panel offers.
class WorkShiftTest : public CrowdTest {
protected:
    WorkShiftTest() { data().job = "toilet"; }
    void goToWork(int hour) {
        enter("bg_outdoor6", hour);
        ASSERT_TRUE(press("goWork1"));
        // Waits a little longer than the fade, so that the new scene is in place when its name is
        // checked.
        harness.ms(kSceneFadeMs + 100);
        ASSERT_EQ(scene.whichScene, "bg_toilet");
    }
    // Collects the inmates afresh from the scene on each call. A list kept from an earlier call
    // does not follow later changes, which the test of the paid co-worker relies on.
    std::vector<CharFigurePtr> coworkers() const {
        std::vector<CharFigurePtr> found;
        for (const CharFigurePtr& f : scene.allCharArray)
            if (!f->isPlayer && !f->isGuard) found.push_back(f);
        return found;
    }
};

// Four hours from 8 o'clock cost 48 energy, 12 an hour, and bring 8 money and 4 points with the
// officer, 2 and 1 an hour. The shift ends at 12, when the player is taken to the kitchen.
TEST_F(WorkShiftTest, AShiftAtTheToiletsIsPaidByTheHourAndEndsAtLunch) {
    goToWork(8);
    EXPECT_TRUE(scene.isWork);
    EXPECT_FALSE(scene.showerTime);
    EXPECT_EQ(scene.skillButtonArrays.vector(), (std::vector<std::string>{"leave", "work1", "steal", "digTunnel"}));
    EXPECT_EQ(scene.shower->showerArray.size(), 1u);  // only the fifth head runs
    EXPECT_LE(coworkers().size(), 2u);
    ASSERT_TRUE(press("work1"));
    harness.ms(300);
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"back", "1Hour", "2Hour", "3Hour", "4Hour"}));
    ASSERT_TRUE(game.descriptionGrp && game.descriptionGrp->descriptionText);
    // The pay and the cost are the last two lines, so they are found from the end; at least three
    // lines are needed for the first one to be a different line.
    const auto& lines = game.descriptionGrp->descriptionText->children();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 2]->fill, (platform::Color{0, 0.5, 0, 1})) << "the pay, dark green";
    EXPECT_EQ(lines.back()->fill, (platform::Color{0, 0, 1, 1})) << "the cost, blue";
    EXPECT_EQ(lines.front()->fill, (platform::Color{0, 0, 0, 1}));
    // One energy short: the press is accepted, but no panel opens and no money is paid.
    data().stats[2] = 47;
    const double money = data().money;
    ASSERT_TRUE(press("4Hour"));
    EXPECT_FALSE(game.outComeGrp.group);  // 48 energy are needed
    EXPECT_EQ(data().money, money);
    data().stats[2] = 48;
    const int officer = data().relationGuards[1];
    ASSERT_TRUE(press("4Hour"));
    ASSERT_TRUE(game.outComeGrp.group);
    EXPECT_EQ(data().stats[2], 0);
    EXPECT_EQ(data().money, money + 8);
    EXPECT_EQ(data().relationGuards[1], officer + 4);
    EXPECT_EQ(data().myRecord.workHourArray["toilet"], 4);
    EXPECT_EQ(data().myTime, 8);  // the hours pass when the panel goes
    closePanel();
    EXPECT_EQ(data().myTime, 12);
    ASSERT_TRUE(waitFor([this] { return scene.whichScene == "bg_kitchen"; }));
}

// The panel offers one button for each hour left before the next gathering, four at most. At 9
// there are three hours to 12, so three buttons; at 6 there are six, cut to four.
TEST_F(WorkShiftTest, TheHourButtonsStopAtTheNextGathering) {
    const std::pair<int, int> cases[] = {{11, 1}, {9, 3}, {16, 3}, {13, 4}, {6, 4}};
    for (const auto& [hour, buttons] : cases) {
        SCOPED_TRACE(hour);
        enter("bg_toilet", hour, true);
        ASSERT_TRUE(press("work1"));
        harness.ms(300);
        // The added 1 is the "back" button, which stands in the same row.
        EXPECT_EQ(static_cast<int>(barCommands(game).size()), 1 + buttons);
    }
}

// One hour on top of 54 makes the 55th, and closing the pay panel opens the pet's. The next hour,
// the 56th, ends with the pay panel alone, so the pet is not found again.
TEST_F(WorkShiftTest, TheFiftyFifthHourAtTheToiletsFindsTheRoachKingOnce) {
    data().myRecord.workHourArray["toilet"] = 54;
    // Enough for both one-hour shifts at 12 energy each.
    data().stats[2] = 100;
    enter("bg_toilet", 8, true);
    ASSERT_TRUE(press("work1"));
    ASSERT_TRUE(press("1Hour"));
    closePanel();
    ASSERT_TRUE(game.outComeGrp.group);  // the pet's own panel
    closePanel();
    EXPECT_TRUE(contains(data().pets, std::string("petRoachKing")));
    EXPECT_EQ(data().myTime, 9);
    ASSERT_TRUE(press("work1"));
    ASSERT_TRUE(press("1Hour"));
    closePanel();
    EXPECT_FALSE(game.outComeGrp.group);
}

// The first press makes the player hear the price of 20, the second pays it, 100 down to 80. The
// worker walks off, and an hour later the kitchen has one fewer.
TEST_F(WorkShiftTest, ACoworkerPaidToLeaveStaysAwayForTheDay) {
    enter("bg_kitchen", 8, true);
    std::vector<CharFigurePtr> workers = coworkers();
    ASSERT_FALSE(workers.empty()) << "nobody works in the kitchen today";
    // Who works there is not fixed, so the later count is compared with this one and not with a
    // number.
    const std::size_t before = workers.size();
    data().money = 100;
    ASSERT_TRUE(harness.tapReachable(workers.front()));
    ASSERT_TRUE(press("bribeLeave"));
    EXPECT_EQ(bubbleLine(game), fill(game.texts.text("myDialogue", "goAway1"), placeholder::kNumber, 20));
    ASSERT_TRUE(press("bribeLeave"));
    EXPECT_EQ(data().money, 80);
    closePanel();
    EXPECT_EQ(workers.front()->walkFinishAction, "killMe");
    enter("bg_kitchen", 9, true);
    EXPECT_EQ(coworkers().size(), before - 1);
}

// The entry names the player's own work place. The button can still be pressed, but it only brings
// a spoken refusal and he stays in the yard.
TEST_F(WorkShiftTest, CaughtStealingThereThePlayerWillNotGoBack) {
    data().weeklyReset.stealFailed.push_back("toilet");
    enter("bg_outdoor6", 14);
    ASSERT_TRUE(press("goWork1"));
    EXPECT_EQ(bubbleLine(game), game.texts.text("myDialogue", "noBack"));
    EXPECT_EQ(scene.whichScene, "bg_outdoor6");
}

}  // namespace
}  // namespace game::test
