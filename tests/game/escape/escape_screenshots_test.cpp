// One escape scene of each group as the player sees it once the party has
// walked in, in English and Simplified Chinese: inside the walls (the
// laundry), at the guarded gates (the main gate) and over the wall (the dog
// pen). The map and the mission popup are shot by the map's own tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/rules/logic/setup_character.h"
#include "game/shell/storage.h"
#include "support/bar_reading.h"
#include "support/escape_routes.h"
#include "support/new_game_fixture.h"

namespace game::test {
namespace {

struct Shot {
    const char* file;
    const char* label;
    const char* firstRequirement;  // of the scene's step
};

class EscapeSceneShots : public ::testing::TestWithParam<const char*> {};

TEST_P(EscapeSceneShots, OneSceneOfEachGroup) {
    const std::string language = GetParam();
    const std::filesystem::path out = std::filesystem::path(QUARNEL_TEST_OUTPUT) / "escape";
    std::filesystem::create_directories(out);
    GameHarness probe;
    setupCharacter(probe.game(), kPlainPrisoner);
    const std::vector<EscapeSceneCase> cases = escapeSceneCases(probe.game());
    for (const Shot& s : {Shot{"inside_laundry", "LAUNDRY ROOM", "keyLaundry"}, Shot{"gates_main_gate", "MAIN GATE", "idCard"},
                          Shot{"wall_dog_pen", "DOGS", "meat"}}) {
        SCOPED_TRACE(s.label);
        const auto found = std::ranges::find_if(cases, [&](const EscapeSceneCase& c) {
            const EscapePlanStep& step = c.route[static_cast<std::size_t>(c.step) - 1];
            return c.label == s.label && step.requirements && (*step.requirements)[1].id == s.firstRequirement;
        });
        ASSERT_NE(found, cases.end());
        GameHarness harness({.documents = {{kLanguageFile, "\"" + language + "\""}}});
        EscapePlayer player(harness);
        player.start(found->route, found->step);
        harness.ms(8000);  // the party has walked in and the scene's row shows
        EXPECT_FALSE(barCommands(harness.game()).empty() && barNotice(harness.game()).empty());
        EXPECT_TRUE(harness.screenshot(out / (std::string(s.file) + "_" + language + ".png")));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EscapeSceneShots, ::testing::Values("en", "cn"));

}  // namespace
}  // namespace game::test
