// Every route of the escape plan played through its scenes with scripted
// rolls: each scene, as its step and the next shape it, once with every roll
// won and once for each roll lost; and whole plans from the first scene to
// freedom through the escape map. An escape never stalls: every run ends on
// the map or in an ending that reaches the final page.
#include <gtest/gtest.h>

#include <string>

#include "game/rules/logic/escape_plan.h"
#include "game/rules/logic/setup_character.h"
#include "game/stage/schedule.h"
#include "support/escape_routes.h"
#include "support/new_game_fixture.h"

namespace game::test {
namespace {

const std::vector<EscapeSceneCase>& sceneCases() {
    static const std::vector<EscapeSceneCase> cases = [] {
        GameHarness harness;
        setupCharacter(harness.game(), kPlainPrisoner);
        return escapeSceneCases(harness.game());
    }();
    return cases;
}

std::string describe(const EscapeRun& run) {
    std::string scenes;
    for (const std::string& scene : run.scenes) scenes += scene + " ";
    std::string presses;
    for (const std::string& press : run.presses) presses += press + " ";
    return std::string(endName(run.end)) + " after " + std::to_string(run.rolls) + " rolls, scenes " + scenes +
           "presses " + presses + run.report;
}

class EscapeRouteScenes : public ::testing::TestWithParam<std::string> {};

TEST_P(EscapeRouteScenes, EveryRollWonOrLostEndsOnTheMapOrInAnEnding) {
    const std::string& label = GetParam();
    int played = 0;
    for (const EscapeSceneCase& c : sceneCases()) {
        if (c.label != label) continue;
        SCOPED_TRACE(c.name);
        EscapeRun won;
        {
            GameHarness harness;
            EscapePlayer player(harness);
            player.start(c.route, c.step);
            won = player.play({});
        }
        ++played;
        // On to the map while a next step has a scene; the last scene ends free.
        const auto next = static_cast<std::size_t>(c.step);
        const bool onToTheMap = next < c.route.size() && !escapeNodeScene(c.route[next].label).empty();
        EXPECT_EQ(won.end, onToTheMap ? EscapeEnd::map : EscapeEnd::escaped) << describe(won);
        if (!onToTheMap) {
            EXPECT_TRUE(won.finalPage) << describe(won);
            EXPECT_EQ(won.endResult, "t_final_returnEscape");
        }
        for (int lost = 0; lost < won.rolls; ++lost) {
            SCOPED_TRACE("roll " + std::to_string(lost + 1) + " lost");
            std::vector<bool> rolls(static_cast<std::size_t>(lost), true);
            rolls.push_back(false);
            GameHarness harness;
            EscapePlayer player(harness);
            player.start(c.route, c.step);
            const EscapeRun run = player.play(rolls);
            ++played;
            EXPECT_TRUE(run.end == EscapeEnd::captured || run.end == EscapeEnd::died) << describe(run);
            EXPECT_TRUE(run.finalPage) << describe(run);
            EXPECT_EQ(run.endResult, run.end == EscapeEnd::died ? "t_final_deadEscape" : "t_final_captured");
        }
    }
    EXPECT_GT(played, 0);
}

std::vector<std::string> sceneLabels() {
    std::vector<std::string> labels;
    for (const RouteNode& node : routeNodes()) {
        const std::string label(node.label);
        if (label.find("CELL") == std::string::npos && label != kFreedom4 && label != kFreedom5) labels.push_back(label);
    }
    return labels;
}

INSTANTIATE_TEST_SUITE_P(Scenes, EscapeRouteScenes, ::testing::ValuesIn(sceneLabels()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             for (const char c : info.param)
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

// Whole plans, scene after scene through the escape map, every roll won:
// the routes that together pass every scene case end free (in four shares,
// to keep each test short).
constexpr std::size_t kRouteShares = 4;

class EscapeRoutes : public ::testing::TestWithParam<std::size_t> {};

TEST_P(EscapeRoutes, PlansThatPassEverySceneEndFree) {
    GameHarness probe;
    setupCharacter(probe.game(), kPlainPrisoner);
    const std::vector<EscapeRoute> routes = routesCoveringEveryScene(probe.game());
    for (std::size_t r = GetParam(); r < routes.size(); r += kRouteShares) {
        const EscapeRoute& route = routes[r];
        std::string name;
        for (const EscapePlanStep& step : route) name += step.label + " > ";
        SCOPED_TRACE(name);
        GameHarness harness;
        EscapePlayer player(harness);
        player.start(route, 2);
        const EscapeRun run = player.play({}, EscapePlayer::kEveryStep);
        EXPECT_EQ(run.end, EscapeEnd::escaped) << describe(run);
        EXPECT_TRUE(run.finalPage);
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, EscapeRoutes, ::testing::Range<std::size_t>(0, kRouteShares));

}  // namespace
}  // namespace game::test
