#include <gtest/gtest.h>

#include <filesystem>

#include "game/shell/storage.h"
#include "game/stage/location.h"
#include "support/new_game_fixture.h"

namespace game::test {
namespace {

// Saves every yard area and cell block, full of people, in English and
// Simplified Chinese under the build's test output.
TEST(AreaScreenshots, EveryYardAreaAndCellBlockInEnglishAndChinese) {
    const std::filesystem::path out = std::filesystem::path(QUARNEL_TEST_OUTPUT) / "areas";
    std::filesystem::create_directories(out);
    for (const char* language : {"en", "cn"}) {
        GameHarness harness({.seed = 3, .documents = {{kLanguageFile, std::string("\"") + language + "\""}}});
        Game& game = harness.game();
        startNewGame(game, kPlainPrisoner);
        game.data.tutorial = 11;
        for (const char* prefix : {"bg_outdoor", "bg_cell"}) {
            for (int area = 1; area <= 6; ++area) {
                const std::string id = prefix + std::to_string(area);
                createLocation(game, id);
                harness.ms(1500);
                EXPECT_TRUE(harness.screenshot(out / (id + "_" + language + ".png"))) << id;
            }
        }
    }
}

}  // namespace
}  // namespace game::test
