/*
 * Plays a new game up to two crowded moments, the shower queue and the full lunch hall, and saves
 * a picture of each in two languages. The hour is written into the data and the clock brought up
 * to date before each place is built. The steps then wait for a button to appear or a queue to
 * empty, so that a picture is taken only once the crowd stands where it should.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/core/contains.h"
#include "game/pages/pages_hooks.h"
#include "game/shell/storage.h"
#include "game/stage/location.h"
#include "game/bar/bar_hooks.h"
#include "support/bar_reading.h"
#include "support/new_game_fixture.h"
#include "support/page_support.h"

namespace game::test {
namespace {

// Lets game time pass in steps of 100 ms, up to 10 seconds, and stops early once the condition
// holds. It is asked once more at the end, so a condition met by the last step still counts.
bool waitFor(GameHarness& harness, const std::function<bool()>& condition) {
    for (int waited = 0; waited < 10000 && !condition(); waited += 100) harness.ms(100);
    return condition();
}

// Saves the shower queue with its turn open and the lunch hall with every
// seat taken, in English and Traditional Chinese, under the build's test output.
TEST(CrowdScreenshots, TheShowerQueueAndTheFullLunchHallInEnglishAndTraditionalChinese) {
    const std::filesystem::path out = std::filesystem::path(QUARNEL_TEST_OUTPUT) / "crowds";
    std::filesystem::create_directories(out);
    for (const char* language : {"en", "cnt"}) {
        SCOPED_TRACE(language);
        // The language file holds a JSON string, so the code goes in with its quotes. A new
        // harness for each language starts from nothing.
        GameHarness harness({.seed = 5, .documents = {{kLanguageFile, std::string("\"") + language + "\""}}});
        Game& game = harness.game();
        startNewGame(game, kPlainPrisoner);
        game.data.tutorialShower = game.data.tutorialLunch = 100;
        SceneGrp& scene = game.sceneGrp;

        game.data.myTime = 19;
        // Adding 0 hours does not move the time; it makes the clock take in the hour just written.
        pagesHooks(game).updateClock(game, 0);
        createLocation(game, "bg_toilet");
        ASSERT_TRUE(waitFor(harness, [&] { return contains(barCommands(game), "shower"); }));
        harness.ms(600);
        EXPECT_TRUE(harness.screenshot(out / (std::string("showers_") + language + ".png")));

        game.data.myTime = 12;
        pagesHooks(game).updateClock(game, 0);
        createLocation(game, "bg_kitchen");
        harness.ms(1600);
        harness.tap(10, 470);  // the ration
        harness.ms(800);
        barHooks(game).showActionButtons(game, nullptr);
        ASSERT_TRUE(tapButtonOnceShown(harness, "selectTable"));
        harness.ms(100);
        // Takes the first seat of set 1 if its glow shows, and otherwise the second seat of set 2.
        ASSERT_TRUE(harness.tapReachable(scene.lunch->kitchenSets[1].tableGlowArray[0]->isVisible
                                             ? scene.lunch->kitchenSets[1].tableGlowArray[0]
                                             : scene.lunch->kitchenSets[2].tableGlowArray[1]));
        ASSERT_TRUE(waitFor(harness, [&] { return scene.lunch->foodLine.empty() && contains(barCommands(game), "eat"); }));
        harness.ms(1500);
        // An empty seat is a null pointer, so this fails if the picture would show a gap.
        for (const auto& row : scene.lunch->sortCharArray)
            for (const CharFigurePtr& seat : row) EXPECT_TRUE(seat);
        EXPECT_TRUE(harness.screenshot(out / (std::string("lunch_hall_") + language + ".png")));
    }
}

}  // namespace
}  // namespace game::test
