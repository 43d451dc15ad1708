/*
 * Checks how the "continue", "back" and leave commands drive a scripted conversation and the
 * action bar. The fixture swaps a few of the game's hooks for recorders, `start` loads a list of
 * entries, and each press plays the next one: a line, a panel or a call. The press after the last
 * entry ends the conversation and decides which row, selection and clickability remain. Taps need
 * the button on the bar, while pressCommand sends a command whatever the bar shows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/bar/action_bar.h"
#include "game/bar/dispatcher.h"
#include "game/bar/bar_hooks.h"
#include "game/pages/pages_hooks.h"
#include "game/interface/command_button.h"
#include "game/roll/roll_hooks.h"
#include "game/figure/char_figure.h"
#include "support/new_game_fixture.h"
#include "support/record_fixture.h"
#include "platform/runtime.h"
#include "support/bar_reading.h"

namespace game::test {
namespace {

using Row = std::vector<std::string>;

class Conversation : public RecordTest {
protected:
    Conversation() {
        // Takes the place of the description panel: nothing is drawn, and title and text are kept
        // in `said` for the test to read.
        rollHooks(game).createDescriptionGrp.install([this](Game&, const std::string& title, const std::string& text, const std::string&) {
            said.push_back(title + ": " + text);
        });
        barHooks(game).deselectChar.install([](Game& g) { g.sceneGrp.currentSelectedChar.reset(); });
        game.sceneGrp.whichScene = "bg_cell1";
        game.sceneGrp.locationName = "cell";
        // The location's own row, which the bar should go back to when a conversation or a page is
        // over.
        game.sceneGrp.skillButtonArrays = ButtonRow{"watchTV", "myJobs"};
    }

    void start(std::vector<ConversationEntry> entries) {
        game.sceneGrp.conversationArray = std::move(entries);
        // Entries are counted from 1. The row is given 400 ms to drop in, since `next` taps it as
        // a player would.
        game.sceneGrp.conversationNum = 1;
        showActionButtons(game, ButtonRow{"continue"});
        runtime.advance(400);
    }
    // Taps "continue" as a player would, once the row has dropped in.
    void next() {
        ASSERT_TRUE(harness.tapButton("continue"));
        runtime.advance(400);
    }
    Row commands() const { return barCommands(game); }

    // Bare figures without a body on the stage; the tests only compare the pointers and set the
    // fields they need.
    CharFigurePtr bully = std::make_shared<CharFigure>();
    CharFigurePtr player = std::make_shared<CharFigure>();
    std::vector<std::string> said;
};

TEST_F(Conversation, LinesPlayOneByOneOnContinueThenTheCallThenTheRowComesBack) {
    int calls = 0;
    // Three entries take four presses: two lines, the call, and one that finds the list finished
    // and restores the location's row.
    start({ConversationEntry::line("Give me your food.", bully, "red"), ConversationEntry::line("No.", player),
           ConversationEntry::function([&](Game& g) {
               ++calls;
               showActionButtons(g, ButtonRow{"fight"});
           })});
    next();
    EXPECT_EQ(bubbleLine(game), "Give me your food.");
    EXPECT_EQ(bubbleSpeaker(game), bully);
    EXPECT_EQ(commands(), (Row{"continue"}));
    next();
    EXPECT_EQ(bubbleLine(game), "No.");
    EXPECT_EQ(bubbleSpeaker(game), player);
    next();
    runtime.advance(300);
    EXPECT_EQ(bubbleLine(game), "") << "the call's press closed the bubble";
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(commands(), (Row{"fight"})) << "the call sets the bar itself";
    // Sent as a command because the call has put "fight" on the bar and there is no "continue"
    // left to tap.
    pressCommand(game, "continue");
    runtime.advance(400);
    EXPECT_FALSE(game.sceneGrp.conversationArray);
    EXPECT_EQ(commands(), (Row{"watchTV", "myJobs"}));
    EXPECT_TRUE(game.sceneGrp.allCharClickable);
}

TEST_F(Conversation, EntriesMayCarryTheirOwnRowAndPanels) {
    // Goes to the description panel and not to a bubble. It brings no row of its own, so the bar
    // falls back to "continue" after the "solitary" of the line before.
    ConversationEntry tips{.kind = ConversationEntry::Kind::tips, .text = "Hold the soap."};
    start({ConversationEntry::line("Solitary for you.", bully, "", ButtonRow{"solitary"}), tips});
    next();
    EXPECT_EQ(commands(), (Row{"solitary"}));
    pressCommand(game, "continue");
    EXPECT_EQ(said.back(), "en/t_tips.png: Hold the soap.");
    EXPECT_EQ(commands(), (Row{"continue"}));
}

TEST_F(Conversation, ChangePrevButtonMakesTheNextPressAConfirmation) {
    ConversationEntry offer = ConversationEntry::line("Join us?", bully, "", ButtonRow{"joinGang2"});
    offer.changePrevButton = "joinGang2";
    start({offer});
    next();
    // The remembered button is already "joinGang2" before the player has touched it, so his first
    // press of it counts as the second.
    EXPECT_EQ(game.dispatch.prevButton, "joinGang2") << "the continue press is not remembered";
    pressCommand(game, "continue");
    EXPECT_EQ(game.dispatch.prevButton, "continue") << "an ordinary continue is";
}

TEST_F(Conversation, TheEndKeepsALockedAttackersRowAndALeavingSceneUnclickable) {
    bully->lockChar = true;
    bully->charSkillArray = std::vector<std::string>{"fight", "runAway"};
    game.sceneGrp.currentSelectedChar = bully;
    // An empty list: the first "continue" ends the conversation at once, which is the part under
    // test.
    start({});
    next();
    EXPECT_EQ(commands(), (Row{"fight", "runAway"}));
    EXPECT_EQ(game.sceneGrp.currentSelectedChar, bully);

    bully->lockChar = false;
    game.sceneGrp.changeSceneNow = true;
    // Set to false beforehand so that the check can tell whether the end turned it on; with a
    // scene change pending it must not.
    game.sceneGrp.allCharClickable = false;
    start({});
    next();
    EXPECT_FALSE(game.sceneGrp.currentSelectedChar);
    EXPECT_FALSE(game.sceneGrp.allCharClickable);
}

TEST_F(Conversation, BackAfterShoppingCostsOneHourOnce) {
    int hours = 0;
    pagesHooks(game).updateClock.install([&](Game&, int h) { hours += h; });
    // The hour is owed while this flag is set. The first "back" settles it, so the second adds
    // nothing.
    game.sceneGrp.timePassed = true;
    pressCommand(game, "back");
    pressCommand(game, "back");
    EXPECT_EQ(hours, 1);
    runtime.advance(600);
    EXPECT_EQ(commands(), (Row{"watchTV", "myJobs"})) << "the row comes back";
}

TEST_F(Conversation, BackDuringATutorialRunsItsStepAgain) {
    int steps = 0;
    game.sceneGrp.tutorial_f = [&](Game&) { ++steps; };
    game.sceneGrp.currentSelectedChar = bully;
    pressCommand(game, "back");
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(game.sceneGrp.currentSelectedChar);
}

TEST_F(Conversation, LeavingTheOwnCellIsGoingToSleep) {
    startNewGame(game, kPlainPrisoner);
    game.sceneGrp.whichScene = "cell1";
    game.sceneGrp.locationName = "ownCell";
    showActionButtons(game, ButtonRow{"leave"});
    // The button keeps its place but now sends "leaveScene", so the tap goes through the real bar
    // with that command.
    game.btmNavGrp.buttonGrp.front()->whichButton = "leaveScene";
    runtime.advance(300);
    ASSERT_TRUE(harness.tapButton("leaveScene"));
    // The bar is empty right after the tap, so no second press can get in. The report is still
    // absent after 560 ms and there after 660.
    EXPECT_TRUE(commands().empty());
    // Going to sleep starts the night's report.
    runtime.advance(560);
    EXPECT_FALSE(game.sceneGrp.conversationArray);
    runtime.advance(100);
    EXPECT_TRUE(game.sceneGrp.conversationArray);
}

TEST_F(Conversation, LeavingElsewhereChangesTheScene) {
    int changes = 0;
    // Counts the scene changes instead of making them, so the state left by the command can be
    // read directly.
    barHooks(game).changeScene_f.install([&](Game&) { ++changes; });
    game.sceneGrp.currentSelectedGang = "mobsters";
    pressCommand(game, "leaveScene");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(game.sceneGrp.currentSelectedGang);
}

}  // namespace
}  // namespace game::test
