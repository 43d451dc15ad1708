#include <gtest/gtest.h>

#include <filesystem>

#include "game/shell/storage.h"
#include "game/stage/location.h"
#include "support/new_game_fixture.h"

namespace game::test {
namespace {

// Saves every place with its action bar, in the four languages at @2x, under the build's test
// output: the bar's icons and their words are looked at there.
TEST(BarScreenshots, EveryPlaceInEveryLanguage) {
    const std::filesystem::path out = std::filesystem::path(QUARNEL_TEST_OUTPUT) / "bars";
    std::filesystem::create_directories(out);
    const char* places[] = {"mainMenu",      "bg_outdoor1",   "bg_outdoor2",     "bg_outdoor3",  "bg_outdoor4",
                            "bg_outdoor5",   "bg_outdoor6",   "bg_cell1",        "bg_cell2",     "bg_cell3",
                            "bg_cell4",      "bg_cell5",      "bg_cell6",        "cell1",        "cell2",
                            "cell3",         "bg_toilet",     "bg_laundry",      "bg_kitchen",   "bg_breakroom",
                            "bg_sickBay",    "bg_wardenOffice", "bg_roofTop",    "bg_storeRoom", "bg_solitary",
                            "bg_toiletTop",  "bg_kitchenDoor", "bg_securityRoom", "bg_mainGate", "bg_highFence",
                            "bg_dog",        "bg_bus",        "bg_MovingBus",    "bg_freedom",   "bg_executionRoom"};
    for (const char* language : {"en", "fr", "cn", "cnt"}) {
        GameHarness harness({.seed = 3,
                             .windowWidth = 640,
                             .windowHeight = 960,
                             .documents = {{kLanguageFile, std::string("\"") + language + "\""}}});
        Game& game = harness.game();
        startNewGame(game, kPlainPrisoner);
        game.data.tutorial = 11;
        for (const char* place : places) {
            createLocation(game, place);
            harness.ms(1500);
            // An outcome on arrival (lunch time in the kitchen) is tapped away on its tap-anywhere strip.
            for (int tries = 0; tries < 3 && game.outComeGrp.group; ++tries) {
                harness.tap(160, 450);
                harness.ms(1500);
            }
            EXPECT_TRUE(harness.screenshot(out / (std::string(place) + "_" + language + ".png"))) << place;
        }
    }
}

}  // namespace
}  // namespace game::test
