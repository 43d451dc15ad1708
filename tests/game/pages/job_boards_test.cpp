// The job boards and my jobs played through the harness: accepting a board
// quest, handing it in for its rewards and the follow-up panels, giving one
// up (and taking that back), and what the rows show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bar/action_bar.h"
#include "game/core/contains.h"
#include "game/interface/command_button.h"
#include "game/pages/list_page.h"
#include "game/rules/logic/checks.h"
#include "game/rules/tables/quest_catalogue.h"
#include "game/stage/location.h"
#include "platform/scroll_view.h"
#include "platform/text.h"
#include "support/bar_reading.h"
#include "support/new_game_fixture.h"
#include "support/page_support.h"

namespace game::test {
namespace {

// The header keeps this line as a general node; the cast is unchecked and relies on it being a
// text.
std::shared_ptr<platform::Text> headerLine4(const Game& game) {
    return std::static_pointer_cast<platform::Text>(game.rollDiceGrp->myDescription4);
}

// Plays on a new game standing at an outdoor location. Each case sets up quests and belongings
// directly in the data, then works through the bar and the list's controls as a player would.
// Lists such as gangQuest and myItemArray are indexed from 1, while the vector from controls
// starts at 0.
class JobBoards : public NewGameTest {
protected:
    void SetUp() override {
        createLocation(game, "bg_outdoor1");
        // Lets the location finish arriving before anything is tapped.
        harness.ms(1500);
    }

    // Opens a board as its button on the bar does.
    void openFromBar(const std::string& command) {
        // Replaces the bar with this one button, so the board can be opened whatever the location
        // offers.
        showActionButtons(game, ButtonRow{command});
        harness.ms(500);
        ASSERT_TRUE(tapButtonOnceShown(harness, command));
        settle(harness);
    }

    // The list's row controls of that command, in row order.
    std::vector<CommandButtonPtr> controls(const std::string& command) {
        std::vector<CommandButtonPtr> found;
        for (const auto& row : game.listScroll.myItemArray)
            for (const auto& child : row->children())
                if (auto button = std::dynamic_pointer_cast<CommandButton>(child); button && button->whichButton == command)
                    found.push_back(button);
        return found;
    }

    // Taps the control at the given position, counted from 0, and waits for the list to come to
    // rest. It gives false when there are too few controls or the tap did not reach the one asked
    // for.
    bool tapControl(const std::string& command, std::size_t which = 0) {
        const auto found = controls(command);
        if (found.size() <= which) return false;
        const bool tapped = harness.tapReachable(found[which]);
        settle(harness);
        return tapped;
    }

    std::string rowTexts(int row) { return joinedTexts(*game.listScroll.myItemArray[row]); }
};

// Follows one job from the board to its reward. Two jobs are offered so that it shows how
// accepting one changes what is listed while the other stays in the week's data.
TEST_F(JobBoards, AcceptACommonJobHandItInAndCollectItsRewards) {
    QuestEntry job = *createGangQuest(game, "commonJobs", "collectItem");
    // Fixes what is asked for and paid, since the sums further down depend on these values.
    job.items = {{"soap", 2}};
    job.rewards = QuestRewards{.fame = 1, .money = 30, .items = {"apple"}};
    data().weeklyReset.commonQuest = {job, *createGangQuest(game, "commonJobs", "collectItem")};
    openFromBar("commonJobs");
    ASSERT_EQ(game.listScroll.myItemArray.size(), 2);
    EXPECT_EQ(controls("accept").size(), 2u);  // one accept control per row
    EXPECT_EQ(headerLine4(game)->text, game.texts.text("actions", "commonJob4"));

    // A new game already holds a quest, so later counts are relative to this one.
    const int held = data().gangQuest.size();  // the personal goal
    ASSERT_TRUE(tapControl("accept"));
    // The board now shows the held job alone, with its give-up control, and blinks its line.
    ASSERT_EQ(data().gangQuest.size(), held + 1);
    // An accepted quest is appended, which puts it at the last index, held + 1.
    EXPECT_EQ(data().gangQuest[held + 1].items, job.items);
    // The accepted job has left the week's board; the other one is still stored there, though the
    // list no longer shows it.
    EXPECT_EQ(data().weeklyReset.commonQuest.size(), 1);
    ASSERT_EQ(game.listScroll.myItemArray.size(), 1);
    EXPECT_EQ(controls("giveUp").size(), 1u);
    EXPECT_TRUE(game.rollDiceGrp->questCheck);
    EXPECT_EQ(game.rollDiceGrp->toBlink, game.rollDiceGrp->myDescription4);
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"back"}));
    // The row shows the soap owned against the soap needed.
    EXPECT_NE(rowTexts(1).find("0/2"), std::string::npos);

    // The row does not follow a change of the inventory by itself, so the board is left and opened
    // again to get 2/2.
    data().inventory = {{"soap", 2}};
    ASSERT_TRUE(tapButtonOnceShown(harness, "back"));
    settle(harness);
    openFromBar("commonJobs");
    EXPECT_NE(rowTexts(1).find("2/2"), std::string::npos);
    // Taken before handing in, so that the rewards can be checked as differences of 30 and 1.
    const double money = data().money;
    const double fame = data().fame;
    ASSERT_TRUE(tapControl("complete"));
    ASSERT_TRUE(game.outComeGrp.group);
    // Handing in removes the quest again, which leaves just the one held from the start.
    EXPECT_EQ(data().gangQuest.size(), held);
    EXPECT_EQ(data().money, money + 30);
    EXPECT_EQ(data().fame, fame + 1);
    EXPECT_TRUE(data().inventory.size() == 1 && data().inventory[1].item == "apple");  // the soap was handed in
    EXPECT_EQ(tapPanelsAway(harness), 1);
    EXPECT_FALSE(game.listScrollView);
    // After the panel the bar has to offer the location's own buttons once more.
    EXPECT_EQ(barCommands(game), std::vector<std::string>(game.sceneGrp.skillButtonArrays.begin(),
                                                          game.sceneGrp.skillButtonArrays.end()));
}

// Giving up takes two steps: the control on the row opens a question on the bar, and only its
// answer touches the quest.
TEST_F(JobBoards, GiveUpAskesFirstCancelReopensTheBoardAndGivingUpCostsFame) {
    data().fame = 5;
    // Removes the quest a new game starts with, so that the accepted job is the only one held.
    data().gangQuest.clear();
    openFromBar("commonJobs");
    ASSERT_FALSE(game.listScroll.myItemArray.empty());
    ASSERT_TRUE(tapControl("accept"));
    ASSERT_TRUE(tapControl("giveUp"));
    harness.ms(700);
    EXPECT_FALSE(game.listScrollView);
    // The question reuses the board's own command as its cancel button, which is why cancelling
    // leads back to the board.
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"commonJobs", "giveUp"}));
    EXPECT_EQ(bubbleLine(game), game.texts.text("actions", "myJob6"));

    ASSERT_TRUE(tapButtonOnceShown(harness, "commonJobs"));  // the cancel button
    settle(harness);
    ASSERT_TRUE(game.listScrollView);
    EXPECT_EQ(game.listScroll.myItemArray.size(), 1);
    // Nothing has been lost by asking and cancelling.
    EXPECT_EQ(data().gangQuest.size(), 1);

    ASSERT_TRUE(tapControl("giveUp"));
    harness.ms(700);
    ASSERT_TRUE(tapButtonOnceShown(harness, "giveUp"));
    EXPECT_TRUE(data().gangQuest.empty());
    // The price of giving up is one point of fame, from 5 to 4.
    EXPECT_EQ(data().fame, 4);
    EXPECT_EQ(tapPanelsAway(harness), 1);
    // The quest is gone from the day's board too.
    openFromBar("commonJobs");
    EXPECT_TRUE(controls("giveUp").empty());
}

// Handing in lifts the guards' relation from 15 to 41, past 20, 30 and 40 in one go. Each
// milestone has to be announced and rewarded on its own, in rising order, and not just the highest
// one reached.
TEST_F(JobBoards, ASnitchJobAgainstAllCrossesThreeMilestonesAndBringsTheBunny) {
    data().gangRelation[kGuardsGang] = 15;
    data().gangQuest.clear();
    data().weeklyReset.snitchQuest = OneList<QuestEntry>{*createGangQuest(game, "snitchJobs", "snitchAll")};
    // Two of the six are owned at first, so the accepted row reads 2/6.
    data().inventory = {{"gossip", 2}};
    openFromBar("snitchJobs");
    ASSERT_TRUE(tapControl("accept"));
    EXPECT_NE(rowTexts(1).find("2/6"), std::string::npos);
    data().inventory = {{"gossip", 6}};
    // Builds the list anew, since the rows show the counts from when they were made.
    createListGrp(game, "snitchJobs", 0);
    settle(harness);
    EXPECT_NE(rowTexts(1).find("6/6"), std::string::npos);
    // The job costs 25 with these prisoners. The first value is chosen near the lower limit: -90
    // would become -115 and is held at -100, while 30 becomes 5.
    data().relationPrisoner[20] = -90;
    data().relationPrisoner[21] = 30;
    const double fame = data().fame = 20;

    ASSERT_TRUE(tapControl("complete"));
    EXPECT_EQ(data().gangRelation[kGuardsGang], 41);
    EXPECT_EQ(data().relationGuards[11], 41);  // the warden follows the guards
    EXPECT_EQ(data().relationPrisoner[20], -100);
    EXPECT_EQ(data().relationPrisoner[21], 5);
    EXPECT_EQ(data().fame, fame - 8);
    EXPECT_TRUE(data().petsAllowed == true);
    EXPECT_FALSE(contains(std::vector<std::string>{"gossip"}, data().inventory[1].item));
    // One pillHeal and one burger have come in on the way.
    EXPECT_EQ(checkInventoryCount(game, "pillHeal", 1, true) + checkInventoryCount(game, "burger", 1, true), 2);

    // Milestones 20, 30, the bunny, 40; then the location's row.
    std::vector<std::string> headlines;
    // Taps the panel in front away and then reads the one that follows, so the panel of the
    // hand-in itself is not recorded. Four follow it, which takes five taps; the limit of six ends
    // the loop if the panels should not stop.
    for (int panel = 0; panel < 6 && game.outComeGrp.group; ++panel) {
        // A panel takes a tap only once it has risen, and the wait after the tap gives the next
        // one time to appear.
        harness.ms(2000);
        harness.tap(10, 470);
        harness.ms(1000);
        if (game.outComeGrp.group) headlines.push_back(joinedTexts(*game.outComeGrp.group));
    }
    ASSERT_EQ(headlines.size(), 4u);
    EXPECT_NE(headlines[0].find(game.texts.text("snitchInfo", 6)), std::string::npos);
    EXPECT_NE(headlines[1].find(game.texts.text("snitchInfo", 5)), std::string::npos);
    // The third panel is the bunny's, so its effect is checked in the data between the headlines
    // for 30 and 40.
    EXPECT_TRUE(contains(data().pets, std::string("petBunny")));
    EXPECT_NE(headlines[3].find(game.texts.text("snitchInfo", 4)), std::string::npos);
    EXPECT_FALSE(game.outComeGrp.group);
}

// At rank 4 the mark is 8 respect. Starting at 7, a job worth 1 reaches it exactly, and the
// promotion quest has to follow from the hand-in.
TEST_F(JobBoards, AMemberReachingHisMarkGetsThePromotionQuestOnMyJobs) {
    // Starts over with a particular prisoner, so the location made in SetUp has to be created
    // again.
    startNewGame(game, 9);
    data().charInfos.gang = "mobsters";
    data().gangRank = 4;
    data().gangRespect = 7;
    createLocation(game, "bg_outdoor1");
    harness.ms(1500);
    QuestEntry job = *createGangQuest(game, "gangJobs", "collectItem");
    job.items = {{"soap", 1}};
    job.rewards = QuestRewards{.fame = 1, .gangRespect = 1};
    // Makes this the only job held, so that the quest found at the end must be the new one.
    data().gangQuest = {job};
    data().inventory = {{"soap", 1}};
    openFromBar("myJobs");
    ASSERT_TRUE(tapControl("complete"));
    EXPECT_EQ(data().gangRespect, 8);
    // Taps away the panel of the hand-in; the one behind it announces the promotion quest.
    harness.ms(2000);
    harness.tap(10, 470);
    harness.ms(1000);
    ASSERT_TRUE(game.outComeGrp.group);
    EXPECT_NE(joinedTexts(*game.outComeGrp.group).find(game.texts.text("gangSay", "killLeader", 5)), std::string::npos);
    tapPanelsAway(harness);
    ASSERT_TRUE(game.listScrollView);
    // Once the panels are gone the list comes back by itself, already showing the new quest.
    EXPECT_EQ(game.listScroll.whichList, "myJobs");
    ASSERT_EQ(data().gangQuest.size(), 1);
    EXPECT_EQ(data().gangQuest[1].whichQuest, "gangRank");
    EXPECT_TRUE(controls("giveUp").empty());  // a promotion quest cannot be given up
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"back"}));
}

// A touch that starts on a control belongs to that control: moving away must not scroll the list,
// and letting go elsewhere must not count as a tap.
TEST_F(JobBoards, ADragFromAnAcceptControlNeitherScrollsNorAcceptsOffIt) {
    data().gangQuest.clear();
    openFromBar("commonJobs");
    // The second drag needs a list long enough to scroll.
    ASSERT_GE(game.listScroll.myItemArray.size(), 3);
    const auto bounds = controls("accept")[0]->contentBounds();
    const double x = (bounds.xMin + bounds.xMax) / 2;
    const double y = (bounds.yMin + bounds.yMax) / 2;
    // Moves 150 to the left and 120 up in 6 steps, ending well off the control.
    harness.runtime().drag(x, y, x - 150, y - 120, 6);
    harness.ms(500);
    EXPECT_EQ(game.listScrollView->offset(), 0);
    EXPECT_TRUE(data().gangQuest.empty());
    // The same drag from the paper scrolls.
    harness.runtime().drag(x - 150, y + 60, x - 150, y - 60, 6);
    harness.ms(500);
    EXPECT_LT(game.listScrollView->offset(), 0);
}

// The jobs are stored as common, personal, boxing, and opening the page puts them in the order
// boxing, common, personal.
TEST_F(JobBoards, MyJobsListsByCategoryUnderLabels) {
    QuestEntry common = *createGangQuest(game, "commonJobs", "collectItem");
    QuestEntry boxing = common;
    boxing.category = "boxing";
    // Of the three only the common job can be given up, which is what the count of controls below
    // relies on.
    boxing.cannotCancel = true;
    QuestEntry personal{.category = "personal", .items = {{"fame", 90, 0}}, .description = "goal", .cannotCancel = true};
    data().gangQuest = {common, personal, boxing};
    openFromBar("myJobs");
    ASSERT_EQ(game.listScroll.myItemArray.size(), 3);
    // The sorting is done in the game's data itself, not just in the rows, so row and quest
    // numbers still match.
    EXPECT_EQ(data().gangQuest[1].category, "boxing");
    EXPECT_EQ(data().gangQuest[3].category, "personal");
    // The label of a category is part of the row that begins it, so it is found among that row's
    // texts.
    EXPECT_NE(rowTexts(1).find(game.texts.text("actions", "boxingJob")), std::string::npos);
    EXPECT_NE(rowTexts(3).find(game.texts.text("actions", "personal")), std::string::npos);
    EXPECT_EQ(controls("giveUp").size(), 1u);  // only the common job
    const auto& rows = game.listScroll.myItemArray;
    EXPECT_DOUBLE_EQ(rows[2]->y - rows[1]->y, 185);
}

}  // namespace
}  // namespace game::test
