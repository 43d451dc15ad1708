// An ending as a player meets it: the panels tapped away, the record in the
// History file, the final page paged through and closed back to the main
// menu, and the prisoner in the hall of fame after a restart.
#include <gtest/gtest.h>

#include "game/pages/ending.h"
#include "game/pages/list_page.h"
#include "game/rules/logic/setup_character.h"
#include "game/shell/history.h"
#include "game/shell/storage.h"
#include "game/stage/location.h"
#include "game/stage/main_menu.h"
#include "support/menu_fixture.h"
#include "support/page_support.h"

namespace game {
namespace {

using test::GameHarness;
using test::settle;
using test::tapNode;

TEST(EndingFlow, TheRecordIsWrittenShownPageByPageAndKeptForTheNextStart) {
    GameHarness harness;
    {
        Game& game = harness.game();
        setupCharacter(game, 9);
        createLocation(game, "bg_outdoor6");
        const std::string name = game.data.charStats.name;
        game.data.deadList = {20, 21};
        endGame(game, {.headline = "happy", .text = "Free at last.", .endResult = "t_final_released",
                       .returnResult = "t_final_returnRelease", .titles = {"titles_boxer"}});
        EXPECT_EQ(test::tapPanelsAway(harness), 2);
        const auto stored = platform::decodeJson<HistoryData>(harness.document(kHistoryFile));
        ASSERT_TRUE(stored);
        ASSERT_EQ(stored->prisoner.size(), 1);
        EXPECT_EQ(stored->prisoner[1].head, 9);

        ASSERT_NE(game.skillPageGrp, nullptr);
        settle(harness);
        EXPECT_TRUE(test::pageShows(game, name));
        int pages = 1;
        while (game.skillPageGrp->b_right->isVisible && pages < 10) {
            tapNode(harness, *game.skillPageGrp->b_right);
            settle(harness);
            ++pages;
        }
        EXPECT_EQ(pages, 4);  // the record, skills and team, one victim page, one nick-name page
        harness.back();  // the back key closes it as its close button would
        settle(harness);
        EXPECT_EQ(game.skillPageGrp, nullptr);
        EXPECT_EQ(game.sceneGrp.whichScene, "mainMenu");
        harness.ms(test::kGuardsArriveMs);
        const CharFigurePtr historyGuard = game.sceneGrp.guardCharArray.at(kHistoryGuard - 1);
        EXPECT_FALSE(historyGuard->myDialogue.empty());  // the hall-of-fame guard speaks

        // His hall-of-fame page shows the prisoner.
        ASSERT_TRUE(harness.tapReachable(historyGuard));
        harness.ms(test::kPageArrivesMs);
        std::vector<int> shown;
        for (const auto& figure : game.sceneGrp.menu->newGameCharArray) shown.push_back(figure->charNum);
        EXPECT_EQ(shown, std::vector<int>{9});
    }
    GameHarness restart({.documentsDir = harness.documentsDir()});
    Game& game = restart.game();
    createLocation(game, "mainMenu");
    createListGrp(game, kHallOfFameList);
    ASSERT_EQ(game.listScroll.myItemArray.size(), 1);
    EXPECT_TRUE(test::joinedTexts(*game.listScroll.myItemArray[1]).find(harness.game().data.charStats.name) !=
                std::string::npos);
}

}  // namespace
}  // namespace game
