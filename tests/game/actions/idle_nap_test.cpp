/*
 * Plays the idle and nap commands in the scene bg_outdoor5 and checks what they leave in the save
 * data, the stats, the button bar and the figures' positions. Idle draws an event and an item from
 * two tables, so the tests fix the next draw with dealNext before they press. An idle then runs in
 * stages: the press, a spoken line with "continue", for some events a step aside and an outcome
 * panel, and the walk back. The calls to harness.ms let the timed parts finish, so the checks
 * belong to the stage they stand after.
 */
#include <gtest/gtest.h>

#include "game/figure/char_figure.h"
#include "game/rules/tables/game_table.h"
#include "support/evening_fixture.h"

namespace game::test {
namespace {

using IdleAndNap = EveningTest;

// The clock and stat 2 are read while the panel is still open, so the nap must have applied both
// before the player closes it. The bar is compared with the scene's own row, not a fixed list, so
// the test holds whatever commands the scene offers.
TEST_F(IdleAndNap, ANapIsAnHourAndTenEnergy) {
    build("bg_outdoor5", 9);
    press("nap");
    ASSERT_TRUE(panelOpen());
    EXPECT_EQ(data().myTime, 10);
    EXPECT_EQ(stat(2), 90);
    closePanel();
    EXPECT_EQ(bar(), scene.skillButtonArrays.vector());
}

TEST_F(IdleAndNap, TheFirstIdleOfAGameFindsAnItemAndThePlayerStepsAsideForIt) {
    build("bg_outdoor5", 9);
    // The dealt event is "nothing", yet a coin must turn up: with tutorialIdle not yet set, the
    // first idle finds an item whatever event is drawn. Dealing "findItem" here would prove
    // nothing.
    dealNext(game.table.idleEvents, game.random, std::string("nothing"));
    dealNext(game.table.allItems.idleFind, game.random, std::string("coin"));
    // The cursor is read after both deals, so a difference later on comes from the press alone.
    const std::size_t eventCursor = game.table.idleCount();
    const double startX = scene.mainChar->x;
    press("idle");
    // These two hold before any time has passed: the press itself empties the bar and locks the
    // figures, so no second command can start during the idle.
    EXPECT_TRUE(bar().empty());
    EXPECT_FALSE(scene.allCharClickable);
    harness.ms(500);
    EXPECT_EQ(data().myTime, 10);
    EXPECT_EQ(data().tutorialIdle, 1);
    EXPECT_NE(game.table.idleCount(), eventCursor) << "the deck moves on all the same";
    EXPECT_EQ(bubbleLine(game), game.texts.text("idle", 4));
    EXPECT_EQ(bar(), std::vector<std::string>{"continue"});
    press("continue");
    harness.ms(1500);
    // The step aside goes 50 towards smaller x, so a start at 400 would give 350. The player stays
    // there while the panel is open and walks back after it closes.
    EXPECT_DOUBLE_EQ(scene.mainChar->x, startX - 50);
    ASSERT_TRUE(panelOpen());
    EXPECT_EQ(itemCount("coin"), 1);
    EXPECT_EQ(stat(2), 75);
    closePanel();
    harness.ms(1500);
    EXPECT_DOUBLE_EQ(scene.mainChar->x, startX);
    EXPECT_TRUE(scene.allCharClickable);
    EXPECT_EQ(bar(), scene.skillButtonArrays.vector());
    EXPECT_EQ(data().myRecord.idleCount, 1);
}

TEST_F(IdleAndNap, LaterIdlesPlayTheDrawnHappeningAndTheSoundsTakeTurns) {
    // With tutorialIdle at 1 the drawn event decides, which the first idle of a game does not
    // allow.
    data().tutorialIdle = 1;
    build("bg_outdoor5", 8);
    struct Case {
        const char* event;
        const char* find;
        int happinessChange;
        bool panelAfterContinue;
    };
    // Each row deals a find as well, although just the "findItem" row needs the coin. The
    // "happiness" row loses 2 and shows a panel, while "nothing" ends after "continue" without
    // one.
    const Case cases[] = {{"nothing", "coin", 0, false}, {"happiness", "coin", -2, true}, {"findItem", "coin", 0, true}};
    std::vector<int> sounds;
    for (const Case& c : cases) {
        dealNext(game.table.idleEvents, game.random, std::string(c.event));
        dealNext(game.table.allItems.idleFind, game.random, std::string(c.find));
        // Read afresh in each round, because the rounds share one game and an earlier change stays
        // in the stat.
        const double happiness = stat(1);
        press("idle");
        sounds.push_back(game.soundFile.idleCount);
        harness.ms(500);
        press("continue");
        harness.ms(1500);
        EXPECT_EQ(panelOpen(), c.panelAfterContinue) << c.event;
        if (panelOpen()) closePanel();
        harness.ms(1500);
        EXPECT_EQ(stat(1), happiness + c.happinessChange) << c.event;
        EXPECT_EQ(bar(), scene.skillButtonArrays.vector()) << c.event;
    }
    EXPECT_EQ(sounds, (std::vector<int>{1, 2, 3}));
    // Three idles of an hour each take the clock from 8 to 11.
    EXPECT_EQ(data().myTime, 11);
}

TEST_F(IdleAndNap, ABystanderTellsGossipOrWearsThePlayerOut) {
    data().tutorialIdle = 1;
    build("bg_outdoor5", 8);
    dealNext(game.table.idleEvents, game.random, std::string("findItem"));
    dealNext(game.table.allItems.idleFind, game.random, std::string("gossip"));
    press("idle");
    harness.ms(500);
    // The gossip comes out of a figure's mouth, so the bubble's speaker must be a CharFigure that
    // is neither the player nor a guard. The cast gives null for another kind of speaker, and the
    // ASSERT stops the test before it is dereferenced.
    const auto speaker = std::dynamic_pointer_cast<CharFigure>(bubbleSpeaker(game));
    ASSERT_TRUE(speaker);
    EXPECT_FALSE(speaker->isPlayer || speaker->isGuard);
    press("continue");
    ASSERT_TRUE(panelOpen());
    closePanel();
    EXPECT_EQ(itemCount("gossip"), 1);

    dealNext(game.table.idleEvents, game.random, std::string("energy"));
    const double startX = scene.mainChar->x;
    press("idle");
    harness.ms(500);
    EXPECT_EQ(bubbleLine(game), game.texts.text("idle", 18));
    press("continue");
    harness.ms(1500);
    EXPECT_DOUBLE_EQ(scene.mainChar->x, startX - 50);
    // This event has two spoken lines: entry 18 before the step aside and entry 16 after it. The
    // panel waits for the second "continue".
    EXPECT_EQ(bubbleLine(game), game.texts.text("idle", 16));
    EXPECT_FALSE(panelOpen());
    press("continue");
    ASSERT_TRUE(panelOpen());
    closePanel();
    harness.ms(1500);
    EXPECT_DOUBLE_EQ(scene.mainChar->x, startX);
    EXPECT_EQ(stat(2), 75);
    EXPECT_EQ(data().myTime, 10);
}

TEST_F(IdleAndNap, GossipWithoutABystanderIsNothing) {
    data().tutorialIdle = 1;
    build("bg_outdoor5", 9);
    // The loop walks a copy, because std::erase shortens the scene's list while the loop runs and
    // would invalidate its iterators.
    for (const CharFigurePtr& figure : std::vector(scene.allCharArray))
        if (!figure->isPlayer && !figure->isGuard) {
            figure->removeSelf();
            std::erase(scene.allCharArray, figure);
        }
    dealNext(game.table.idleEvents, game.random, std::string("findItem"));
    dealNext(game.table.allItems.idleFind, game.random, std::string("gossip"));
    press("idle");
    harness.ms(500);
    bool nothingLine = false;
    // The line for "nothing" can be one of the entries 5 to 9, so a match with any of them will
    // do.
    for (int entry = 5; entry <= 9; ++entry) nothingLine |= bubbleLine(game) == game.texts.text("idle", entry);
    EXPECT_TRUE(nothingLine) << bubbleLine(game);
    EXPECT_EQ(itemCount("gossip"), 0);
}

}  // namespace
}  // namespace game::test
