// Cold start to the first drawn frame of the main menu (under 100 ms): a
// headless runtime, the game scene's whole load on an empty documents
// directory, one frame and its drawing.
#include <benchmark/benchmark.h>

#include "game/app/session.h"
#include "platform/runtime.h"
#include "support/storage_temp_dir.h"

namespace {

void coldStartToMenuFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        platform::test::TempDir documents;
        state.ResumeTiming();
        game::GameOptions options;
        options.seed = 1;
        auto runtime = platform::Runtime::createHeadless(
            {.imagesDir = options.dataDir / "assets" / "images", .documentsDir = documents.path()});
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

}  // namespace
