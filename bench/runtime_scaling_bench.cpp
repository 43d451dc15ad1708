// How the runtime's work grows with a scene: many transitions completing in
// one frame, groups anchored by their children nested deep, a long text
// wrapped in a box, and a long clipped list of which a few rows show.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/rect.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace {

using namespace platform;

// Every transition ends each frame and its completion starts the next one.
void restartEachFrame(Runtime& rt, const NodePtr& node) {
    rt.transitions().to(node, {.x = node->x + 1, .time = 0,
                               .onComplete = [&rt](const NodePtr& n) { restartEachFrame(rt, n); }});
}

void transitionCompletions(benchmark::State& state) {
    auto rt = Runtime::createHeadless();
    for (int i = 0; i < state.range(0); ++i) restartEachFrame(*rt, rt->stage().insert(std::make_shared<Rect>(2, 2)));
    rt->runFrames(1);
    for (auto _ : state) rt->runFrames(1);
    state.counters["transitions"] = static_cast<double>(rt->transitions().count());
}
BENCHMARK(transitionCompletions)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

void anchoredNesting(benchmark::State& state) {
    auto top = std::make_shared<Group>();
    std::shared_ptr<Group> level = top;
    for (int i = 0; i < state.range(0); ++i) {
        level->anchorChildren = true;
        level->insert(std::make_shared<Rect>(10, 10))->x = 10 * i;
        level = level->insert(std::make_shared<Group>());
        level->x = 3;
    }
    for (auto _ : state) benchmark::DoNotOptimize(top->contentBounds());
}
BENCHMARK(anchoredNesting)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);

void wrappedText(benchmark::State& state) {
    std::string words;
    for (int i = 0; i < state.range(0); ++i) words += (i ? " " : "") + std::string(i % 3 ? "yard" : "prisoner");
    for (auto _ : state) benchmark::DoNotOptimize(layoutText("Bromine", 13, words, 155));
}
BENCHMARK(wrappedText)->Arg(30)->Arg(120)->Arg(480)->Unit(benchmark::kMillisecond);

// Full-screen translucent rectangles (a dimming backdrop) over a drawn frame.
void translucentRects(benchmark::State& state) {
    auto rt = Runtime::createHeadless({.windowWidth = 640, .windowHeight = 960});
    for (int i = 0; i < state.range(0); ++i) {
        auto dim = rt->stage().insert(std::make_shared<Rect>(320, 480));
        dim->x = 160;
        dim->y = 240;
        dim->fill = {0, 0, 0, 0.3};
    }
    for (auto _ : state) benchmark::DoNotOptimize(rt->captureFrame());
}
BENCHMARK(translucentRects)->Arg(4)->Unit(benchmark::kMillisecond);

// A list page's rows: a rounded back plate and two texts each; four show.
void clippedList(benchmark::State& state) {
    auto rt = Runtime::createHeadless();
    auto list = rt->stage().insert(std::make_shared<Group>());
    list->y = 105;
    list->clip = Bounds{0, 0, 320, 300};
    auto content = list->insert(std::make_shared<Group>());
    for (int i = 0; i < state.range(0); ++i) {
        auto row = content->insert(std::make_shared<Group>());
        row->x = 160;
        row->y = 40 + 75 * i;
        row->insert(std::make_shared<Rect>(300, 70, 8))->fill = {0.9, 0.85, 0.7, 1};
        row->insert(std::make_shared<Text>("Row " + std::to_string(i + 1), "Bromine", 14))->y = -12;
        row->insert(std::make_shared<Text>("Lighter, 12 dollars, one a day", "Komika Jam", 12))->y = 12;
    }
    rt->captureFrame();
    for (auto _ : state) benchmark::DoNotOptimize(rt->captureFrame());
}
BENCHMARK(clippedList)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace
