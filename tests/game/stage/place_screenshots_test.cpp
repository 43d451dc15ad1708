// Every place with its people as the player sees it, saved under the build's
// test output (places/) for a look at the art: the work shifts, the three own
// cells with their bars down, the execution room, the two-men block on the
// boxing fight day in English and Chinese, and the escape scenes (the court
// yard at night among them): every way through a node at 1x, every node at @2x.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "game/rules/logic/setup_character.h"
#include "game/shell/storage.h"
#include "support/crowd_fixture.h"
#include "support/escape_routes.h"

namespace game::test {
namespace {

std::filesystem::path placesOut() {
    const std::filesystem::path out = std::filesystem::path(QUARNEL_TEST_OUTPUT) / "places";
    std::filesystem::create_directories(out);
    return out;
}

class PlaceShots : public CrowdTest {};

TEST_F(PlaceShots, EveryWorkShift) {
    const std::filesystem::path out = placesOut();
    for (const auto& [scene, job] : {std::pair{"bg_toilet", "toilet"}, {"bg_laundry", "laundry"}, {"bg_kitchen", "kitchen"},
                                     {"bg_breakroom", "breakroom"}, {"bg_wardenOffice", "wardenOffice"}}) {
        data().job = job;
        enter(scene, 9, true);
        harness.ms(1500);
        EXPECT_TRUE(harness.screenshot(out / (std::string("work_") + scene + ".png"))) << scene;
    }
}

TEST_F(PlaceShots, TheOwnCellsAndTheExecutionRoom) {
    const std::filesystem::path out = placesOut();
    for (const char* scene : {"cell1", "cell2", "cell3", "bg_executionRoom"}) {
        enter(scene, 21);
        harness.ms(2500);  // the bars have come down
        EXPECT_TRUE(harness.screenshot(out / (std::string(scene) + ".png"))) << scene;
    }
}

TEST(PlaceScreenshots, TheTwoMenBlockOnTheFightDayInEnglishAndChinese) {
    const std::filesystem::path out = placesOut();
    for (const char* language : {"en", "cn"}) {
        GameHarness harness({.seed = 3, .documents = {{kLanguageFile, std::string("\"") + language + "\""}}});
        Game& game = harness.game();
        startNewGame(game, kPlainPrisoner);
        game.data.tutorial = 11;
        game.data.weeklyReset.boxingInfo.boxingWeek = 2;
        createLocation(game, "bg_cell2");
        harness.ms(1500);
        EXPECT_TRUE(harness.screenshot(out / (std::string("bg_cell2_fight_day_") + language + ".png")));
    }
}

class EscapePlaceShots : public ::testing::TestWithParam<int> {};

TEST_P(EscapePlaceShots, OneSceneOfEveryRouteNode) {
    const int scale = GetParam();
    const std::filesystem::path out = placesOut();
    GameHarness probe;
    setupCharacter(probe.game(), kPlainPrisoner);
    std::set<std::string> shot;
    for (const EscapeSceneCase& c : escapeSceneCases(probe.game())) {
        // At 1x each way through a node (its first requirement), at @2x each node once.
        const EscapePlanStep& step = c.route[static_cast<std::size_t>(c.step) - 1];
        const std::string way = scale > 1 || !step.requirements ? "" : " " + (*step.requirements)[1].id;
        if (!shot.insert(c.label + way).second) continue;
        SCOPED_TRACE(c.name);
        GameHarness harness({.windowWidth = 320 * scale, .windowHeight = 480 * scale});
        EscapePlayer player(harness);
        player.start(c.route, c.step);
        harness.ms(8000);  // the party has walked in
        std::string file = "escape_" + c.label + way;
        std::ranges::replace_if(file, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        EXPECT_TRUE(harness.screenshot(out / (file + (scale > 1 ? "@2x" : "") + ".png")));
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, EscapePlaceShots, ::testing::Values(1, 2));

}  // namespace
}  // namespace game::test
