// Cold start to the first drawn frame of the main menu (under 100 ms): a
// headless runtime, the game scene's whole load on an empty documents
// directory, one frame and its drawing; and a drawn frame of the settled main
// menu (under 3 ms) with the game's own pictures.
#include <benchmark/benchmark.h>

#include "game/app/session.h"
#include "platform/runtime.h"
#include "support/storage_temp_dir.h"

namespace {

game::GameOptions dataOptions() {
    game::GameOptions options;
    options.seed = 1;
    options.dataDir = QUARNEL_DATA_DIR;
    return options;
}

platform::RuntimeOptions runtimeOptions(const game::GameOptions& options, const platform::test::TempDir& documents) {
    return {.imagesDir = options.dataDir / "assets" / "images",
            .fontsDir = options.dataDir / "assets" / "fonts",
            .documentsDir = documents.path()};
}

void coldStartToMenuFrame(benchmark::State& state) {
    const game::GameOptions options = dataOptions();
    for (auto _ : state) {
        state.PauseTiming();
        platform::test::TempDir documents;
        state.ResumeTiming();
        auto runtime = platform::Runtime::createHeadless(runtimeOptions(options, documents));
        {
            game::GameSession session(*runtime, options);
            runtime->runFrames(1);
            benchmark::DoNotOptimize(runtime->captureFrame());
            state.PauseTiming();
        }
        runtime.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(coldStartToMenuFrame)->Unit(benchmark::kMillisecond);

// A returning player's main menu, its guards standing, drawn frame after frame.
void mainMenuFrameDrawn(benchmark::State& state) {
    const game::GameOptions options = dataOptions();
    platform::test::TempDir documents;
    documents.writeFile("vlst_quarnel_lan.txt", "\"en\"");
    auto runtime = platform::Runtime::createHeadless(runtimeOptions(options, documents));
    game::GameSession session(*runtime, options);
    runtime->runFrames(60);
    for (auto _ : state) {
        runtime->runFrames(1);
        benchmark::DoNotOptimize(runtime->captureFrame());
    }
}
BENCHMARK(mainMenuFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
