#include <gtest/gtest.h>

#include <filesystem>

#include "game/shell/storage.h"
#include "game/stage/location.h"
#include "platform/image.h"
#include "support/bar_reading.h"
#include "support/new_game_fixture.h"

namespace game::test {
namespace {

// Saves boxing night on the roof top, the crowd cheering and the player
// watching his fighter, and the bet page on fight day, in English and
// Traditional Chinese under the build's test output.
TEST(RoofTopScreenshots, BoxingNightAndTheBetPageInEnglishAndTraditionalChinese) {
    const std::filesystem::path out = std::filesystem::path(QUARNEL_TEST_OUTPUT) / "evening";
    std::filesystem::create_directories(out);
    for (const char* language : {"en", "cnt"}) {
        GameHarness harness({.seed = 5, .documents = {{kLanguageFile, std::string("\"") + language + "\""}}});
        Game& game = harness.game();
        startNewGame(game, kPlainPrisoner);
        game.data.weeklyReset.randomEventLocation = "ended";
        BoxingInfo& boxing = game.data.weeklyReset.boxingInfo;
        boxing = {.fighters = {12, 40}, .odds = {2.3, 1.5}, .playerBetWho = 1, .howMuch = 2, .boxingWeek = 2};
        game.data.myTime = 20;
        createLocation(game, "bg_roofTop");
        harness.ms(2500);
        ASSERT_EQ(barCommands(game), std::vector<std::string>{"continue"});
        EXPECT_TRUE(harness.screenshot(out / (std::string("roof_top_") + language + ".png")));
        // Without its picture the front layer is drawn as an opaque placeholder over the
        // ring; a second shot leaves it out to show the fighters and the crowd.
        for (const auto& node : game.sceneGrp.layer->children())
            if (const auto picture = std::dynamic_pointer_cast<platform::Image>(node); picture && picture->name == "bg_roofTop1.png")
                picture->isVisible = false;
        EXPECT_TRUE(harness.screenshot(out / (std::string("roof_top_ring_") + language + ".png")));

        game.data.myTime = 14;
        game.data.sortPpl["rosesAndGuns"] = {6, 14, 22};
        createLocation(game, "bg_cell2");
        harness.ms(1000);
        ASSERT_TRUE(harness.tapButton("bet"));
        harness.ms(1200);
        EXPECT_TRUE(harness.screenshot(out / (std::string("bet_page_") + language + ".png")));
    }
}

}  // namespace
}  // namespace game::test
