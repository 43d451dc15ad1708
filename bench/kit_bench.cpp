// One frame of the first location with 40 figures, each with its emote, the
// selected one speaking and marked: its update (under 0.3 ms) and its
// headless drawing (under 5 ms).
#include <benchmark/benchmark.h>

#include "game/game.h"
#include "game/figure/char_figure.h"
#include "game/stage/figure_kit.h"
#include "game/stage/location.h"
#include "crowded_scene.h"
#include "platform/runtime.h"
#include "support/game_harness.h"
#include "support/new_game_fixture.h"

namespace {

constexpr int kFigures = 40;
constexpr const char* kFaces[] = {"happy", "cry", "sad", "angry", "satisfy", "excited"};

// The yard of a new game filled up to 40 figures, every one with an emote
// when asked, the first inmate selected, marked and saying a line.
struct TalkingYard {
    explicit TalkingYard(bool faces) {
        game::test::startNewGame(game, game::test::kPlainPrisoner);
        game.data.tutorial = 11;  // past the tutorial, whose tour would take the yard
        game::createLocation(game, "bg_outdoor6");
        game::bench::fillSceneTo(game, kFigures);
        runtime.advance(1000);
        int k = 0;
        if (faces)
            for (const auto& figure : game.sceneGrp.allCharArray)
                game::createDialogueFace(game, *figure, kFaces[k++ % std::size(kFaces)]);
        for (const auto& figure : game.sceneGrp.allCharArray)
            if (!figure->isPlayer) {
                game.sceneGrp.currentSelectedChar = figure;
                game::createSelectMarker(game, *figure, "y");
                game::sayLine(game, "You looking at me? Keep walking, new fish.", *figure);
                break;
            }
        runtime.advance(1000);
    }
    game::test::GameHarness harness;
    game::Game& game = harness.game();
    platform::Runtime& runtime = harness.runtime();
};

void kitFrame(benchmark::State& state) {
    TalkingYard yard(state.range(0) != 0);
    for (auto _ : state) yard.runtime.runFrames(1);
    state.counters["figures"] = static_cast<double>(yard.game.sceneGrp.allCharArray.size());
    state.counters["faces"] = static_cast<double>(yard.game.speech.faceArray.size());
}
BENCHMARK(kitFrame)->Unit(benchmark::kMicrosecond)->ArgName("faces")->Arg(1)->Arg(0);

void kitFrameDrawn(benchmark::State& state) {
    TalkingYard yard(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(yard.runtime.captureFrame());
}
BENCHMARK(kitFrameDrawn)->Unit(benchmark::kMillisecond)->ArgName("faces")->Arg(1)->Arg(0);

}  // namespace
