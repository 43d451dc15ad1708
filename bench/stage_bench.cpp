// Building the bus-stop area of a full yard, and a place with 40 figures
// (each under 5 ms), one frame of a scene where 40 figures walk (under 0.3 ms),
// and the full bus-stop area's headless drawing (under 3 ms).
#include <benchmark/benchmark.h>

#include "game/game.h"
#include "support/new_game_fixture.h"
#include "game/figure/char_figure.h"
#include "game/stage/location.h"
#include "game/stage/walking.h"
#include "crowded_scene.h"
#include "platform/runtime.h"
#include "support/game_harness.h"

namespace {

constexpr int kFigures = 40;

// A new game whose yard areas are all full, past the tours, on the day's
// first arrival: the bus-stop area has its guard, ten inmates, the player and
// the day's news.
struct CrowdedYard {
    CrowdedYard() {
        game::test::startNewGame(game, game::test::kPlainPrisoner);
        game.data.tutorial = 11;
        int next = 1;
        for (auto& [list, present] : game.data.sortPpl) {
            present = {};
            for (int k = 0; k < 10; ++k) present.push_back(next++);
        }
    }
    game::test::GameHarness harness;
    game::Game& game = harness.game();
    platform::Runtime& runtime = harness.runtime();
};

void buildFullBusStopArea(benchmark::State& state) {
    CrowdedYard yard;
    for (auto _ : state) {
        yard.game.data.weeklyReset.anotherDay = true;
        yard.game.data.sentenceDay = 5;
        game::createLocation(yard.game, "bg_outdoor6");
        state.PauseTiming();
        yard.runtime.advance(game::kSceneFadeMs + 100);
        state.ResumeTiming();
    }
    state.counters["figures"] = static_cast<double>(yard.game.sceneGrp.allCharArray.size());
}
BENCHMARK(buildFullBusStopArea)->Unit(benchmark::kMillisecond);

// One drawn frame of the full bus-stop area once everybody has arrived: the
// background, the road, the bus stop's front layer and every figure.
void fullBusStopAreaDrawn(benchmark::State& state) {
    CrowdedYard yard;
    yard.game.data.weeklyReset.anotherDay = true;
    yard.game.data.sentenceDay = 5;
    game::createLocation(yard.game, "bg_outdoor6");
    yard.runtime.advance(game::kSceneFadeMs + 100);
    for (auto _ : state) benchmark::DoNotOptimize(yard.runtime.captureFrame());
    state.counters["figures"] = static_cast<double>(yard.game.sceneGrp.allCharArray.size());
}
BENCHMARK(fullBusStopAreaDrawn)->Unit(benchmark::kMillisecond);

void buildLocationWith40Figures(benchmark::State& state) {
    CrowdedYard yard;
    for (auto _ : state) {
        game::createLocation(yard.game, "bg_outdoor6");
        game::bench::fillSceneTo(yard.game, kFigures);
        state.PauseTiming();
        yard.runtime.advance(game::kSceneFadeMs + 100);
        state.ResumeTiming();
    }
    state.counters["figures"] = static_cast<double>(yard.game.sceneGrp.allCharArray.size());
}
BENCHMARK(buildLocationWith40Figures)->Unit(benchmark::kMillisecond);

// Every figure walks back and forth; the time a walker must stay the same at
// any crowd size (within 1.3x from 12 to 160).
void walkingFrame(benchmark::State& state) {
    CrowdedYard yard;
    game::Game& game = yard.game;
    game::createLocation(game, "bg_outdoor6");
    game::bench::fillSceneTo(game, static_cast<int>(state.range(0)));
    yard.runtime.frameListeners().add([&game](const platform::FrameEvent&) { game::updateIdleChars(game); });
    for (const auto& figure : game.sceneGrp.allCharArray) {
        for (int leg = 0; leg < 5000; ++leg) figure->destinationArray.push_back({leg % 2 ? 40.0 : 280.0, figure->y});
        figure->walkFinishAction = "stay";
        game::walkToDestination(game, *figure, true);
    }
    yard.runtime.advance(1000);
    for (auto _ : state) yard.runtime.runFrames(1);
    state.counters["transitions"] = static_cast<double>(yard.runtime.transitions().count());
    double walkers = 0;
    for (const auto& figure : game.sceneGrp.allCharArray)
        if (yard.runtime.transitions().isActive(figure->walkingTran)) ++walkers;
    state.counters["figures"] = static_cast<double>(game.sceneGrp.allCharArray.size());
    state.counters["walkers"] = walkers;
    state.counters["perWalker"] = benchmark::Counter(walkers, benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
}
BENCHMARK(walkingFrame)->ArgName("walkers")->Arg(12)->Arg(40)->Arg(160)->Unit(benchmark::kMicrosecond);

}  // namespace
