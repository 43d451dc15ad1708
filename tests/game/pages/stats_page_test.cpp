// The stat popup of a reel, its close with the roll tutorials' steps, and the
// character page's left arrow.
#include "game/pages/pages_hooks.h"
#include "game/pages/stats_page.h"

#include <gtest/gtest.h>

#include "game/pages/credits_page.h"
#include "game/pages/page_frame.h"
#include "game/rules/logic/setup_character.h"
#include "game/rules/tables/texts.h"
#include "platform/runtime.h"
#include "support/page_support.h"

namespace game {
namespace {

using test::GameHarness;
using test::settle;

// Covers the wordings by kind of stat. "str" and "luck" give owner, name and value, "bribe" drops
// owner and value, and "fame" yields just the owner and "has" without a number or the reel line.
TEST(StatsPage, NamesTheStatAndItsOwnerAndShowsTheRange) {
    GameHarness harness;
    const Game& game = harness.game();
    const std::string reels = game.texts.text("myDialogue", "slotMachine") + " ";
    struct Case {
        std::string stat;
        std::string text;
    };
    const Case cases[] = {
        {"str", "Your " + game.texts.text("stats", "str") + ": 5\n" + reels},
        {"luck", "Your " + game.texts.text("stats", "luck") + ": 5\n" + reels},
        {"bribe", game.texts.text("myDialogue", "bribe") + "\n" + reels},
        {"fame", "Your has "},
    };
    for (const Case& c : cases) EXPECT_EQ(statsPageText(game, c.stat, 5, "Your"), c.text) << c.stat;

    // Equal ends of the range are still written out as "10 ~ 10" and not shortened to one number.
    createStatsPage(harness.game(), "bribe", 10, 10, "Your");
    ASSERT_NE(game.itemPageGrp.group, nullptr);
    EXPECT_EQ(test::joinedTexts(*game.itemPageGrp.group), game.texts.text("myDialogue", "bribe") + " " +
                                                              game.texts.text("myDialogue", "slotMachine") + " 10 ~ 10");
}

// The training tutorial waits at step 3 and the fight tutorial at step 2. Closing the popup raises
// a counter by one only if its tutorial is shown and stands at that step.
TEST(StatsPage, ClosingMovesTheRollTutorialsOnOnlyAtTheirWaitingSteps) {
    struct Case {
        bool trainingShown;
        bool fightShown;
        std::optional<int> roll;
        std::optional<int> roll2;
        std::optional<int> rollAfter;
        std::optional<int> roll2After;
        int stepsShown;
    };
    // The fourth case shows both tutorials at step 2: the fight counter goes to 3, while the
    // training one stays because it waits at 3. The last case has both at their waiting steps but
    // neither shown, so nothing moves.
    const Case cases[] = {
        {true, false, 3, std::nullopt, 4, std::nullopt, 1},
        {true, false, 2, std::nullopt, 2, std::nullopt, 0},
        {false, true, std::nullopt, 2, std::nullopt, 3, 0},
        {true, true, 2, 2, 2, 3, 0},
        {false, false, 3, 2, 3, 2, 0},
    };
    for (const Case& c : cases) {
        GameHarness harness;
        Game& game = harness.game();
        setupCharacter(game, 9);
        game.data.tutorialRoll = c.roll;
        game.data.tutorialRoll2 = c.roll2;
        int steps = 0;
        // The two hooks replace the real training tutorial: one answers whether it is shown, the
        // other counts how often a next step is asked for.
        pagesHooks(game).tutorialGrpShown.install([&c](Game&) { return c.trainingShown; });
        pagesHooks(game).createTutorialRoll_f.install([&steps](Game&) { ++steps; });
        // An empty group is enough, since the fight tutorial counts as shown when this pointer is
        // set.
        if (c.fightShown) game.tutorialGrp2 = game.runtime.stage().insert(std::make_shared<platform::Group>());
        // A second owner keeps the group alive after the game lets go of it, so the test can still
        // ask whether it was removed from the stage.
        const auto fightMark = game.tutorialGrp2;
        createStatsPage(game, "str", 3, 7, "Your");
        test::tapNode(harness, *game.itemPageGrp.blocker);  // during the slide: swallowed by the blocker
        settle(harness);
        ASSERT_NE(game.itemPageGrp.group, nullptr);
        // The slide has finished by now, so this tap closes the popup, unlike the one before.
        harness.tap(10, 10);
        settle(harness);
        EXPECT_EQ(game.itemPageGrp.group, nullptr);
        EXPECT_EQ(game.data.tutorialRoll, c.rollAfter);
        EXPECT_EQ(game.data.tutorialRoll2, c.roll2After);
        EXPECT_EQ(steps, c.stepsShown);
        // The fight group survives only if its counter did not move. In the second case it was
        // never there, and in the third the step from 2 to 3 clears the pointer and removes the
        // group.
        EXPECT_EQ(game.tutorialGrp2 != nullptr, c.fightShown && c.roll2After == c.roll2);
        if (fightMark) {
            EXPECT_EQ(fightMark->isRemoved(), c.roll2After != c.roll2);
        }
    }
}

TEST(CharPageArrow, EachArrowTurnsOnlyWhileNoTurnRuns) {
    struct Case {
        bool (*arrow)(Game&, const platform::TouchEvent*);
        int page;
        const char* direction;
    };
    for (const Case& c : {Case{prevCharPage_f, 3, "left"}, Case{nextCharPage_f, 5, "right"}}) {
        SCOPED_TRACE(c.direction);
        GameHarness harness;
        Game& game = harness.game();
        std::vector<std::pair<std::optional<int>, std::string>> builds;
        // Notes the arguments instead of building a page, so the open page stays in place and its
        // currentNum can be read after the turn.
        pagesHooks(game).createCharPage.install([&builds](Game&, std::optional<int> page, const std::string& direction) {
            builds.emplace_back(page, direction);
        });
        // Gives the arrows an open page with number 4, from which left must lead to 3 and right to
        // 5.
        createCreditsPage(game, 4);
        settle(harness);
        // A second page pointer that is set marks a running turn, and the arrow must then do
        // nothing. Any group will do for this, so the open page is used.
        game.skillPageGrp2 = game.skillPageGrp;  // a turn still runs
        c.arrow(game, nullptr);
        EXPECT_TRUE(builds.empty());
        game.skillPageGrp2 = nullptr;
        // The start of a touch must not turn the page, while a call without an event does. This
        // keeps one tap from turning twice.
        platform::TouchEvent began{.phase = platform::TouchPhase::began};
        c.arrow(game, &began);
        EXPECT_TRUE(builds.empty());
        c.arrow(game, nullptr);
        EXPECT_EQ(game.skillPageGrp->currentNum, c.page);
        ASSERT_EQ(builds.size(), 1u);
        // The page number is passed as empty because the arrow has already stored the new one in
        // currentNum; just the direction travels with the call.
        EXPECT_EQ(builds[0], std::make_pair(std::optional<int>{}, std::string(c.direction)));
    }
}

}  // namespace
}  // namespace game
