// The back key's two chains: the first case that applies acts, a case
// without a close action swallows the key, and later popups join by
// registering at their place.
#include "game/pages/back_key.h"

#include <gtest/gtest.h>

#include "game/figure/walk_arrow.h"
#include "game/interface/blockers.h"
#include "game/interface/command_button.h"
#include "game/interface/outcome_panel.h"
#include "game/interface/title_badge.h"
#include "game/pages/credits_page.h"
#include "game/pages/item_page.h"
#include "game/pages/language_page.h"
#include "game/pages/menu_page.h"
#include "game/rules/logic/setup_character.h"
#include "game/rules/tables/texts.h"
#include "game/stage/location.h"
#include "platform/native.h"
#include "support/page_support.h"
#include "support/quiet_stage.h"

namespace game {
namespace {

using test::GameHarness;
using test::settle;

// Puts a button on the bar whose press only notes its command. The vector is captured by
// reference, so it has to be alive whenever the button is pressed.
void showBarButton(Game& game, const std::string& command, std::vector<std::string>& pressed) {
    auto button = createCommandButton(game, command, [&pressed](Game&, const std::string& c, const ButtonFields&) {
        pressed.push_back(c);
    });
    // The button goes into the drawn group and also into the button list; the order of the calls
    // gives the bar order.
    game.btmNavGrp.group->insert(button);
    game.btmNavGrp.buttonGrp.push_back(button);
}

std::size_t openAlerts(Game& game) { return game.runtime.native().openAlerts().size(); }

// Each row gets a harness of its own, so a menu opened by one case cannot leak into the next.
TEST(BackKeyInAGame, TheBarsBackOrContinueIsPressedElseTheMenuOpens) {
    struct Case {
        std::vector<std::string> row;
        std::vector<std::string> pressed;
    };
    // Each case pairs the commands on the bar with the ones the key is expected to press; an empty
    // second list means the menu opens instead.
    const Case cases[] = {
        {{"talk", "continue"}, {"continue"}},
        {{"back2", "deselect"}, {"back2"}},  // bar order first
        {{"talk", "bully"}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        GameHarness harness;
        test::clearFirstScreen(harness.game());  // in a game, off the main menu
        Game& game = harness.game();
        std::vector<std::string> pressed;
        for (const std::string& command : c.row) showBarButton(game, command, pressed);
        harness.back();
        EXPECT_EQ(pressed, c.pressed);
        // Pressing a bar button and opening the menu exclude each other: for "talk" and "continue"
        // the button is pressed and menuPage stays null, for "talk" and "bully" it is the other
        // way round.
        EXPECT_EQ(game.menuPage != nullptr, c.pressed.empty());
    }
}

// Covers the order of the chain when an item popup lies over a full-screen page: one press closes
// one layer, and a press during a slide is used up without effect.
TEST(BackKeyInAGame, ClosesWhatLiesOnTopAndWaitsForTheSlideToEnd) {
    GameHarness harness;
    test::clearFirstScreen(harness.game());  // in a game, off the main menu
    Game& game = harness.game();
    createCreditsPage(game);
    harness.back();  // during the slide-in: nothing
    settle(harness);
    ASSERT_NE(game.skillPageGrp, nullptr);
    // The early press must not fall through to the menu either, although the page could not be
    // closed yet.
    EXPECT_EQ(game.menuPage, nullptr);

    createItemPage(game, "coin");
    settle(harness);
    harness.back();  // the popup over the page goes first
    settle(harness);
    EXPECT_EQ(game.itemPageGrp.group, nullptr);
    ASSERT_NE(game.skillPageGrp, nullptr);
    harness.back();
    settle(harness);
    EXPECT_EQ(game.skillPageGrp, nullptr);
}

// The first half toggles the menu with two presses. The second half starts from the quit question,
// where the key means going back to the menu and not closing everything.
TEST(BackKeyInAGame, TheMenuClosesAndTheQuitQuestionReturnsToTheMenu) {
    GameHarness harness;
    test::clearFirstScreen(harness.game());  // in a game, off the main menu
    Game& game = harness.game();
    harness.back();
    settle(harness);
    ASSERT_NE(game.menuPage, nullptr);
    harness.back();
    settle(harness);
    EXPECT_EQ(game.menuPage, nullptr);

    // The last argument opens the page on its quit question instead of the menu itself.
    createMenuPage(game, nullptr, true);
    settle(harness);
    harness.back();
    settle(harness);  // the question closes, the menu opens
    settle(harness);
    ASSERT_NE(game.menuPage, nullptr);
    // The question and the menu share menuPage, so a non-null pointer alone would not tell them
    // apart; a control that belongs to the menu does.
    EXPECT_TRUE(harness.tapButton("musicOn"));
}

// The key stands for a tap on the panel, so the panel's continuation has to run exactly once and
// the panel has to be gone afterwards.
TEST(BackKeyInAGame, TapsTheOutcomePanelAwayOnceItIsReady) {
    GameHarness harness;
    test::clearFirstScreen(harness.game());  // in a game, off the main menu
    Game& game = harness.game();
    setupCharacter(game, 9);
    int continued = 0;
    createOutCome(game, "happy");
    addOutComeText(game, "Done.");
    addOutCome(game, "nothing", 0, true, [&continued](Game&) { ++continued; });
    harness.back();  // still rising: swallowed, no menu
    EXPECT_EQ(game.menuPage, nullptr);
    // Gives the panel time to finish rising; the next wait covers its way out and the
    // continuation.
    harness.ms(2000);
    harness.back();
    harness.ms(2000);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(game.outComeGrp.group, nullptr);
}

// Three layers compete for the key here: the overlay, the parole page and the credits page. They
// are switched off one after the other, so each press shows which one is first.
TEST(BackKeyInAGame, AnEntryRegisteredAtAnEarlierPlaceComesFirstAndWithoutACloseDoesNothing) {
    GameHarness harness;
    test::clearFirstScreen(harness.game());  // in a game, off the main menu
    Game& game = harness.game();
    createCreditsPage(game);
    settle(harness);
    bool overlay = true;
    int presses = 0;
    // No press is set, so while overlay is true this entry takes the key and nothing happens. The
    // flag is captured by reference, which lets the entry be turned off later without registering
    // it again.
    registerBackKey(game, InGameBack::tutorialOverlay, {.name = "overlay", .applies = [&](Game&) { return overlay; }});
    registerBackKey(game, InGameBack::parolePage,
                    {.name = "parole", .applies = [](Game&) { return true; }, .press = [&](Game&) { ++presses; }});
    harness.back();
    settle(harness);
    EXPECT_NE(game.skillPageGrp, nullptr);  // the overlay swallowed it
    EXPECT_EQ(presses, 0);

    overlay = false;
    harness.back();  // the parole page lies above the full-screen page
    settle(harness);
    EXPECT_EQ(presses, 1);
    EXPECT_NE(game.skillPageGrp, nullptr);

    // The same name at the same place replaces the earlier entry. Had it been added beside it, the
    // old one would still apply and presses would reach 2 instead of the credits page closing.
    registerBackKey(game, InGameBack::parolePage, {.name = "parole", .applies = [](Game&) { return false; }});
    harness.back();  // replaced under its name
    settle(harness);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(game.skillPageGrp, nullptr);
}

// Cancelling is not an answer: the alert goes away and alertPop is cleared, but the callback does
// not run and no menu opens.
TEST(BackKeyInAGame, CancelsAnOpenAlertBeforeAnythingElse) {
    GameHarness harness;
    test::clearFirstScreen(harness.game());  // in a game, off the main menu
    Game& game = harness.game();
    int answered = 0;
    showAlertPop(game, "Title", "Message", {"OK"}, [&answered](int) { ++answered; });
    harness.back();
    EXPECT_EQ(openAlerts(game), 0u);
    EXPECT_EQ(answered, 0);
    EXPECT_FALSE(game.alertPop);
    EXPECT_EQ(game.menuPage, nullptr);
}

// Each way out of the leave question is tried in turn: staying, cancelling with a second press,
// and leaving. The first two must leave the key able to ask again.
TEST(BackKeyOnTheMainMenu, AsksToLeaveAgainAfterStayingAndLeavesOnTheFirstAnswer) {
    GameHarness harness;
    Game& game = harness.game();
    createLocation(game, "mainMenu");
    settle(harness);
    harness.back();
    ASSERT_EQ(openAlerts(game), 1u);
    EXPECT_EQ(game.runtime.native().openAlerts().back().message, game.texts.text("menuPage", 16));
    EXPECT_TRUE(harness.answerAlert(game.texts.text("menuPage", 18)));
    // The flag has to be down again after staying, as the next press is expected to open a fresh
    // question.
    EXPECT_FALSE(game.alertPop);
    harness.back();
    ASSERT_EQ(openAlerts(game), 1u);
    harness.back();  // a second press cancels it
    EXPECT_EQ(openAlerts(game), 0u);
    harness.back();
    EXPECT_TRUE(harness.answerAlert(game.texts.text("menuPage", 17)));
    // The last native call is read because leaving is carried out by the platform and not by the
    // game itself.
    EXPECT_EQ(game.runtime.native().calls().back().kind, platform::NativeCall::Kind::Quit);
    EXPECT_EQ(game.menuPage, nullptr);  // never the in-game menu here
}

// While a left arrow is on the scene it has the key, whether or not it can act yet: without my_f
// the press is swallowed, with it the page turns.
TEST(BackKeyOnTheMainMenu, TurnsBackThePagesByTheArrowOnceItHasItsHandler) {
    GameHarness harness;
    Game& game = harness.game();
    createLocation(game, "mainMenu");
    settle(harness);
    auto arrow = game.sceneGrp.layer->insert(std::make_shared<WalkArrow>());
    game.sceneGrp.b_walk_left = arrow;
    int turns = 0;
    harness.back();  // no handler yet: nothing, not the leave question
    EXPECT_EQ(openAlerts(game), 0u);
    arrow->my_f = [&turns](Game&, WalkArrow&) { ++turns; };
    harness.back();
    EXPECT_EQ(turns, 1);
    // A blocker over the scene stops the arrow from being pressed by the key, so the count stays
    // at 1.
    createBlocker(game, "noColor");
    harness.back();
    EXPECT_EQ(turns, 1);
}

// Opening the page with a language gives its confirmation step; the key goes one step back instead
// of closing the page.
TEST(BackKeyOnTheMainMenu, TheLanguageConfirmationGoesBackToTheList) {
    GameHarness harness;
    Game& game = harness.game();
    createLocation(game, "mainMenu");
    createLanguagePage(game, nullptr, "fr");
    settle(harness);
    harness.back();
    // The first wait covers the confirmation closing, the second the list that opens after it.
    settle(harness);
    settle(harness);
    ASSERT_NE(game.menuPage, nullptr);
    // An empty myLan tells the list from the confirmation, as both are held in menuPage.
    EXPECT_TRUE(game.menuPage->myLan.empty());  // the list
    EXPECT_TRUE(harness.tapButton("language_fr"));
}

}  // namespace
}  // namespace game
