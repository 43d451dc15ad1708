// Building a place with 40 figures (under 5 ms) and one frame of a scene
// where 40 figures walk (under 0.3 ms).
#include <benchmark/benchmark.h>

#include "game/game.h"
#include "support/new_game_fixture.h"
#include "game/stage/location.h"
#include "game/stage/walking.h"
#include "platform/runtime.h"
#include "support/game_harness.h"

namespace {

constexpr int kFigures = 40;

// A new game whose gangless yard area holds 39 inmates besides the player.
struct CrowdedYard {
    CrowdedYard() {
        game::test::startNewGame(game, game::test::kPlainPrisoner);
        game::OneList<int> crowd;
        for (int n = 1; n < kFigures; ++n) crowd.push_back(n);
        game.data.sortPpl["others2"] = crowd;
    }
    game::test::GameHarness harness;
    game::Game& game = harness.game();
    platform::Runtime& runtime = harness.runtime();
};

void buildLocation(benchmark::State& state) {
    CrowdedYard yard;
    for (auto _ : state) {
        game::createLocation(yard.game, "bg_outdoor6");
        state.PauseTiming();
        yard.runtime.advance(game::kSceneFadeMs + 100);
        state.ResumeTiming();
    }
    state.counters["figures"] = static_cast<double>(yard.game.sceneGrp.allCharArray.size());
}
BENCHMARK(buildLocation)->Unit(benchmark::kMillisecond);

void walkingFrame(benchmark::State& state) {
    CrowdedYard yard;
    game::Game& game = yard.game;
    game::createLocation(game, "bg_outdoor6");
    yard.runtime.frameListeners().add([&game](const platform::FrameEvent&) { game::updateIdleChars(game); });
    for (const auto& figure : game.sceneGrp.allCharArray) {
        for (int leg = 0; leg < 500; ++leg) figure->destinationArray.push_back({leg % 2 ? 40.0 : 280.0, figure->y});
        figure->walkFinishAction = "stay";
        game::walkToDestination(game, *figure, true);
    }
    yard.runtime.advance(1000);
    for (auto _ : state) yard.runtime.runFrames(1);
    state.counters["transitions"] = static_cast<double>(yard.runtime.transitions().count());
}
BENCHMARK(walkingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
