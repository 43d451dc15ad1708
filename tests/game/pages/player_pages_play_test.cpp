// The player's own pages played through the harness: the top bar's areas
// and help, paging through the character page, another prisoner's page from
// the top relation panel and an item's information with its sources.
#include <gtest/gtest.h>

#include "game/interface/interface_hooks.h"
#include "game/interface/blockers.h"
#include "game/interface/command_button.h"
#include "game/rules/logic/item_sources.h"
#include "game/rules/tables/roster.h"
#include "game/figure/char_figure.h"
#include "game/stage/location.h"
#include "support/new_game_fixture.h"
#include "support/page_support.h"

namespace game::test {
namespace {

// Every test begins in an outdoor location of a new game. The constructor places the player there
// and lets a second pass before the first tap.
class PlayerPagesPlay : public NewGameTest {
protected:
    PlayerPagesPlay() {
        createLocation(game, "bg_outdoor6");
        harness.ms(1000);
    }
    // Taps on the bar are given relative to its current height on the screen: 40 above it hits the
    // upper part, 40 below it the lower part.
    double barY() const { return game.topNavGrp.group->y; }
    // Takes the first figure that is neither the player nor a guard. It gives null when the
    // location has no such figure, so the caller checks the result before using it.
    CharFigurePtr firstInmate() const {
        for (const auto& figure : game.sceneGrp.allCharArray)
            if (!figure->isPlayer && !figure->isGuard) return figure;
        return nullptr;
    }
};

TEST_F(PlayerPagesPlay, TheTopBarsAreasOpenThePageTheMenuAndTheHelp) {
    ASSERT_FALSE(game.btmNavGrp.buttonGrp.empty());
    // While the help picture is shown a blocker lies over the game, and both must go together with
    // the next tap.
    harness.tap(20, barY() + 40);  // the lower left: the help picture
    ASSERT_NE(game.topNavGrp.tutorial_topNav, nullptr);
    EXPECT_TRUE(anyBlocker(game));
    harness.tap(300, 400);  // any release takes it away
    EXPECT_EQ(game.topNavGrp.tutorial_topNav, nullptr);
    EXPECT_FALSE(anyBlocker(game));

    harness.tap(300, barY() + 40);  // the lower right corner: the menu
    settle(harness);
    ASSERT_NE(game.menuPage, nullptr);
    harness.back();
    settle(harness);
    ASSERT_EQ(game.menuPage, nullptr);

    harness.tap(60, barY() - 40);  // the upper part: the character page
    settle(harness);
    ASSERT_NE(game.skillPageGrp, nullptr);
    EXPECT_EQ(game.skillPageGrp->currentNum, 1);
    harness.tap(20, barY() + 40);  // under the page's backdrop the bar does nothing
    EXPECT_EQ(game.topNavGrp.tutorial_topNav, nullptr);
}

TEST_F(PlayerPagesPlay, AnEmptyBarKeepsTheTopBarStillButForTheTutorialsSteps) {
    struct Case {
        std::optional<int> tutorial;
        bool page;
        bool help;
    };
    // With no buttons in the bottom bar, step 11 allows neither the page nor the help, step 4
    // allows both, and step 6 only the help.
    const Case cases[] = {{11, false, false}, {4, true, true}, {6, false, true}};
    for (const Case& c : cases) {
        // The bar reacts differently while the row has buttons, so the row is emptied before each
        // tap.
        interfaceHooks(game).clearActionButtons(game);
        data().tutorial = c.tutorial;
        harness.tap(60, barY() - 40);
        EXPECT_EQ(game.skillPageGrp != nullptr, c.page) << *c.tutorial;
        // The page must be closed before the second tap, because the top bar does not react under
        // a page's backdrop.
        if (game.skillPageGrp) {
            settle(harness);
            harness.back();
            settle(harness);
        }
        // Closing a page at step 4 moves the tutorial on to 5 and can bring the button row back,
        // so both are set again before the help is tried.
        interfaceHooks(game).clearActionButtons(game);
        data().tutorial = c.tutorial;
        harness.tap(20, barY() + 40);
        EXPECT_EQ(game.topNavGrp.tutorial_topNav != nullptr, c.help) << *c.tutorial;
        if (game.topNavGrp.tutorial_topNav) harness.tap(300, 400);
    }
}

TEST_F(PlayerPagesPlay, PagingThroughTheCharacterPageToItsLastPageAndBack) {
    data().titles = {"titles_goodBoy"};
    harness.tap(60, barY() - 40);
    settle(harness);
    ASSERT_NE(game.skillPageGrp, nullptr);
    // The number of pages expected for this player with one title; it has to be changed when the
    // character page gains or loses a page.
    const int last = 10;
    EXPECT_TRUE(pageShows(game, "1/" + std::to_string(last)));
    for (int page = 2; page <= last; ++page) {
        tapNode(harness, *game.skillPageGrp->b_right);
        // If this tap counted, the page number would run ahead of the loop and the check after
        // settle() would fail.
        tapNode(harness, *game.skillPageGrp->b_right);  // during the turn: ignored
        settle(harness);
        ASSERT_EQ(game.skillPageGrp->currentNum, page);
        EXPECT_TRUE(pageShows(game, std::to_string(page) + "/" + std::to_string(last)));
    }
    EXPECT_FALSE(game.skillPageGrp->b_right->isVisible);
    tapNode(harness, *game.skillPageGrp->b_left);
    settle(harness);
    EXPECT_EQ(game.skillPageGrp->currentNum, last - 1);
    harness.back();
    settle(harness);
    EXPECT_EQ(game.skillPageGrp, nullptr);
    // Closing the player's own page leaves the bottom bar with buttons.
    EXPECT_FALSE(game.btmNavGrp.buttonGrp.empty());
}

TEST_F(PlayerPagesPlay, AnotherPrisonersPageOpensFromTheTopRelationPanel) {
    const CharFigurePtr inmate = firstInmate();
    ASSERT_TRUE(inmate);
    // The first tap only selects the inmate. The relation panel at the top then stands for that
    // inmate, and tapping the panel opens the page.
    harness.tapReachable(inmate);
    harness.ms(600);
    ASSERT_EQ(game.sceneGrp.currentSelectedChar, inmate);
    ASSERT_TRUE(harness.tapReachable(game.topRelationGrp.group));
    settle(harness);
    ASSERT_NE(game.skillPageGrp, nullptr);
    EXPECT_TRUE(pageShows(game, game.roster.prisoner(inmate->charNum).charStats.name));
    // Counted while the page is open and compared after it has closed, so a row laid out anew with
    // more or fewer buttons would be noticed.
    const auto row = game.btmNavGrp.buttonGrp.size();
    harness.back();
    settle(harness);
    EXPECT_EQ(game.skillPageGrp, nullptr);
    EXPECT_EQ(game.btmNavGrp.buttonGrp.size(), row);  // the bar stays as it was
}

TEST_F(PlayerPagesPlay, ASkillIconOnTheCharacterPageOpensItsInformationAboveThePage) {
    // The skill is given before the page opens, so that its icon is there when the second page is
    // built.
    data().charInfos.skills = {"chess"};
    harness.tap(60, barY() - 40);
    settle(harness);
    tapNode(harness, *game.skillPageGrp->b_right);
    settle(harness);
    ASSERT_EQ(game.skillPageGrp->currentNum, 2);
    const auto icons = game.skillPageGrp->children();
    CommandButtonPtr chess;
    // The icon is looked up among the page's direct children by the name of its skill.
    for (const auto& child : icons)
        if (auto button = std::dynamic_pointer_cast<CommandButton>(child); button && button->whichButton == "chess")
            chess = button;
    ASSERT_TRUE(chess);
    ASSERT_TRUE(harness.tapReachable(chess));
    settle(harness);
    ASSERT_NE(game.itemPageGrp.group, nullptr);
    EXPECT_NE(joinedTexts(*game.itemPageGrp.group).find(game.texts.text("skillInfo", "chess")), std::string::npos);
    harness.back();  // the popup first
    settle(harness);
    EXPECT_EQ(game.itemPageGrp.group, nullptr);
    // One press of the back key takes away one layer: the information goes and the character page
    // under it stays.
    EXPECT_NE(game.skillPageGrp, nullptr);
}

}  // namespace
}  // namespace game::test
