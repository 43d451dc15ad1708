// Saves the roll panel in its three turns with one, two and three reels, in
// English and Simplified Chinese, under the build's test output.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "game/roll/roll_panel.h"
#include "game/shell/storage.h"
#include "game/stage/create_char.h"
#include "game/stage/location.h"
#include "support/new_game_fixture.h"

namespace game::test {
namespace {

struct Shot {
    const char* name;
    const char* action;
    std::optional<std::string> argument;
};

// Two languages times seven shots give 14 pictures, named like solo_1reel_dig_en.png. The check is
// only that each one could be written; how it looks is left to the eye.
TEST(RollScreenshots, ThreeTurnsWithOneTwoAndThreeReels) {
    const std::filesystem::path out = std::filesystem::path(QUARNEL_TEST_OUTPUT) / "roll";
    std::filesystem::create_directories(out);
    const Shot shots[] = {
        {"solo_1reel_dig", "digTunnel", "toiletToStoreRoom"}, {"solo_2reels_shower", "shower", {}},
        {"solo_3reels_steal", "steal", "coin"},                {"opponent_2reels_bully", "spin", "bully"},
        {"opponent_3reels_beatUp", "spin", "beatUp"},          {"player_2reels_bully", "bully", "spin"},
        {"player_3reels_beatUp", "beatUp", "spin"},
    };
    for (const char* language : {"en", "cn"}) {
        for (const Shot& shot : shots) {
            // A fresh harness for each picture: the language comes from a stored document, whose
            // value carries its own quotation marks, and no state is left over from the shot
            // before.
            GameHarness harness({.documents = {{kLanguageFile, std::string("\"") + language + "\""}}});
            Game& game = harness.game();
            startNewGame(game, kPlainPrisoner);
            game.data.charInfos.skills = {"fighter", "threaten"};
            createLocation(game, "bg_outdoor6");
            harness.ms(1000);
            game.sceneGrp.currentSelectedChar = createChar(game, CharWho::inmate(20), {.x = 100, .y = 300});
            // The total to beat in the shots where the player answers, those with "spin" as the
            // argument.
            game.sceneGrp.opponentNumber = 14;
            createRollDiceGrp(game, shot.action, shot.argument);
            // Well past the slide-in and the arrival of the button row, so the settled panel is
            // saved.
            harness.ms(1500);
            EXPECT_TRUE(harness.screenshot(out / (std::string(shot.name) + "_" + language + ".png")));
        }
    }
}

}  // namespace
}  // namespace game::test
