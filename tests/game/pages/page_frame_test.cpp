/*
 * Checks the frame that the pages share, using the titles gallery and the credits as examples:
 * sliding in, turning, closing, and what closing sets off. The current page is in
 * game.skillPageGrp, and during a turn skillPageGrp2 is occupied as well. Most effects come only
 * when a slide has ended, so the tests look at the state once right after the call and again after
 * settle().
 */
#include <gtest/gtest.h>

#include "game/interface/interface_hooks.h"
#include "game/pages/credits_page.h"
#include "game/pages/page_frame.h"
#include "game/pages/titles_page.h"
#include "game/interface/blockers.h"
#include "game/rules/tables/texts.h"
#include "support/page_support.h"

namespace game {
namespace {

using test::GameHarness;
using test::pageShows;
using test::settle;
using test::tapNode;

// Rounds up to whole pages of 20 titles: 20 titles make (20 + 19) / 20 = 1 page, 21 make 2.
int galleryPages(const Game& game) { return (static_cast<int>(game.texts.titles().size()) + 19) / 20; }

TEST(PageFrame, OpensOverABackdropAndSlidesInBehindABlocker) {
    GameHarness harness;
    Game& game = harness.game();
    createtitlesPage(game);
    ASSERT_NE(game.skillPageGrp, nullptr);
    EXPECT_NE(blockerIn(game), nullptr);
    EXPECT_EQ(game.skillPageGrp->y, 650);
    settle(harness);
    EXPECT_EQ(game.skillPageGrp->y, 0);
    EXPECT_EQ(blockerIn(game), nullptr);
    // The page's own blocker is the backdrop, which stays for the whole visit; blockerIn() finds
    // the one that exists only while the page slides.
    EXPECT_EQ(game.skillPageGrp->blocker->alpha, 1);
    EXPECT_FALSE(game.skillPageGrp->b_left->isVisible);
    EXPECT_TRUE(game.skillPageGrp->b_right->isVisible);
    EXPECT_TRUE(pageShows(game, "1/" + std::to_string(galleryPages(game))));
}

TEST(PageFrame, TwoQuickPressesOfTheRightArrowTurnOnePage) {
    GameHarness harness;
    Game& game = harness.game();
    createtitlesPage(game);
    settle(harness);
    // Holding the first page keeps it readable after the turn has replaced it in skillPageGrp.
    auto first = game.skillPageGrp;
    tapNode(harness, *first->b_right);
    ASSERT_NE(game.skillPageGrp2, nullptr);
    tapNode(harness, *game.skillPageGrp->b_right);  // during the 350 ms slide
    settle(harness);
    EXPECT_EQ(game.skillPageGrp2, nullptr);
    // Had the second press counted, this would be page 3.
    EXPECT_EQ(game.skillPageGrp->currentNum, 2);
    EXPECT_TRUE(first->isRemoved());
    EXPECT_EQ(game.skillPageGrp->blocker, first->blocker);  // one backdrop for the visit
    EXPECT_TRUE(game.skillPageGrp->b_left->isVisible);

    tapNode(harness, *game.skillPageGrp->b_left);
    settle(harness);
    EXPECT_EQ(game.skillPageGrp->currentNum, 1);
}

TEST(PageFrame, TheLastPageHidesTheRightArrowAndClosingRemovesPageAndBackdrop) {
    GameHarness harness;
    Game& game = harness.game();
    createtitlesPage(game, galleryPages(game));
    settle(harness);
    EXPECT_FALSE(game.skillPageGrp->b_right->isVisible);
    auto page = game.skillPageGrp;
    tapNode(harness, *page->b_no);
    EXPECT_NE(blockerIn(game), nullptr);
    settle(harness);
    EXPECT_EQ(game.skillPageGrp, nullptr);
    EXPECT_TRUE(page->isRemoved());
    EXPECT_TRUE(page->blocker->isRemoved());
    EXPECT_EQ(blockerIn(game), nullptr);
}

TEST(PageFrame, ClosingAtATutorialStepThatWaitsForItMovesTheTutorialOn) {
    struct Case {
        std::optional<int> before;
        std::optional<int> after;
        int steps;
    };
    // Steps 4 and 6 wait for a page to close: 4 becomes 5 and tutorial_f runs once. Step 5 and a
    // game without a tutorial stay as they are, and tutorial_f is not called.
    for (const Case& c : {Case{4, 5, 1}, Case{6, 7, 1}, Case{5, 5, 0}, Case{std::nullopt, std::nullopt, 0}}) {
        GameHarness harness;
        Game& game = harness.game();
        int steps = 0;
        game.sceneGrp.tutorial_f = [&steps](Game&) { ++steps; };
        game.data.tutorial = c.before;
        createCreditsPage(game);
        settle(harness);
        closeSkillPage_f(game, nullptr);
        settle(harness);
        EXPECT_EQ(game.data.tutorial, c.after);
        EXPECT_EQ(steps, c.steps);
    }
}

TEST(PageFrame, APageThatAsksForItLaysOutTheLocationRowWhenItCloses) {
    GameHarness harness;
    Game& game = harness.game();
    ButtonRow shown;
    // The hook is replaced by one that only notes the row, so the test sees both which buttons are
    // asked for and when.
    interfaceHooks(game).showActionRow.install([&shown](Game&, const ButtonRow& row) { shown = row; });
    game.sceneGrp.skillButtonArrays = {"yes", "no"};
    createCreditsPage(game);
    settle(harness);
    game.skillPageGrp->toRecreateButton = true;
    closeSkillPage_f(game, nullptr);
    EXPECT_TRUE(shown.empty());  // only once the slide has ended
    settle(harness);
    EXPECT_EQ(shown, (ButtonRow{"yes", "no"}));
}

}  // namespace
}  // namespace game
