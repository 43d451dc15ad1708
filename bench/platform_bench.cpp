// One frame of a busy scene: 40 figures of 7 pictures walking with running
// transitions, a blink timer each, texts, a clipped list and a per-frame
// listener; about 300 nodes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/rect.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace {

using namespace platform;

// Builds a scene of moving figures and measures what a frame of it costs, with and without
// drawing. Walks and swings restart themselves from their own completion callbacks, so the load
// stays level however many frames the benchmark runs. Both benchmarks build a scene of their own
// and hold its Runtime until they end.
constexpr int kFigures = 40;
constexpr int kTexts = 12;
constexpr int kRows = 8;

struct PartShape {
    const char* name;
    double x, y, width, height;
};
// The order matters: buildScene inserts the parts in this order and later picks them by index, 0
// for the body, 1 for the head, 2 and 3 for the arms.
constexpr PartShape kParts[] = {{"body_1.png", 0, 0, 24, 30},   {"head_12.png", 0, -24, 22, 22},
                                {"arm_l.png", -14, -2, 8, 22},  {"arm_r.png", 14, -2, 8, 22},
                                {"leg_l.png", -6, 22, 9, 20},   {"leg_r.png", 6, 22, 9, 20},
                                {"shadow.png", 0, 34, 26, 6}};

// Back and forth across the yard, for ever.
void walk(Runtime& rt, const NodePtr& figure, double toX) {
    // The starting x is captured before the move begins and becomes the next target: the first
    // figure goes from 20 to 50, then from 50 back to 20.
    rt.transitions().to(figure, {.x = toX, .time = 3000, .easing = Easing::linear,
                                 .onComplete = [&rt, fromX = figure->x](const NodePtr& node) { walk(rt, node, fromX); }});
}

void swing(Runtime& rt, const NodePtr& limb, double to) {
    // The first swing starts from rest; each later one heads for the opposite angle, 20, then -20,
    // then 20.
    rt.transitions().to(limb, {.rotation = to, .time = 300, .easing = Easing::inQuad,
                               .onComplete = [&rt](const NodePtr& node) { swing(rt, node, -node->rotation); }});
}

std::unique_ptr<Runtime> buildScene() {
    auto rt = Runtime::createHeadless();
    Group& stage = rt->stage();
    auto ground = stage.insert(std::make_shared<Image>("bg_outdoor1.png", 320, 480));
    ground->x = 160;
    ground->y = 240;
    std::vector<std::shared_ptr<Group>> figures;
    for (int i = 0; i < kFigures; ++i) {
        auto figure = stage.insert(std::make_shared<Group>());
        // Eight to a row: figure 39 stands at x = 20 + 7 * 38 = 286, y = 60 + 4 * 80 = 380.
        figure->x = 20 + (i % 8) * 38;
        figure->y = 60 + (i / 8) * 80;
        figure->xScale = i % 2 ? -1 : 1;
        for (const PartShape& part : kParts) {
            auto image = figure->insert(std::make_shared<Image>(part.name, part.width, part.height));
            image->x = part.x;
            image->y = part.y;
        }
        walk(*rt, figure, figure->x + 30);
        swing(*rt, figure->child(2), 20);
        swing(*rt, figure->child(3), -20);
        // The weak pointer keeps the timer from holding the head alive.
        rt->timers().after(1500, [head = std::weak_ptr<Node>(figure->child(1))] {
            if (auto h = head.lock()) h->alpha = h->alpha < 1 ? 1 : 0.8;
        }, 0, figure);
        figures.push_back(figure);
    }
    for (int i = 0; i < kTexts; ++i) {
        auto text = stage.insert(std::make_shared<Text>("Inmate " + std::to_string(i + 1) + ": 12 respect", "Bromine", 12));
        text->x = 80 + (i % 2) * 160;
        text->y = 20 + (i / 2) * 14;
        text->fill = {1, 1, 1, 1};
    }
    auto list = stage.insert(std::make_shared<Group>());
    list->y = 400;
    list->clip = Bounds{10, 0, 310, 70};
    for (int i = 0; i < kRows; ++i) {
        auto row = list->insert(std::make_shared<Rect>(280, 24, 6));
        row->x = 160;
        row->y = 12 + i * 26;
        row->fill = {0.9, 0.85, 0.7, 1};
    }
    rt->frameListeners().add([figures](const FrameEvent& e) {
        // Integer division holds each position for five frames: 0 in frames 0 to 4, 1 in frames 5
        // to 9.
        for (const auto& figure : figures) figure->child(0)->y = (e.frame / 5) % 2;  // breathing
    });
    // Run here so that the work of the first frames stays out of the timing.
    rt->runFrames(2);
    return rt;
}

void frameUpdate(benchmark::State& state) {
    const auto rt = buildScene();
    for (auto _ : state) rt->runFrames(1);
    state.counters["transitions"] = static_cast<double>(rt->transitions().count());
}
BENCHMARK(frameUpdate)->Unit(benchmark::kMicrosecond);

void drawnFrame(benchmark::State& state) {
    const auto rt = buildScene();
    for (auto _ : state) {
        rt->runFrames(1);
        benchmark::DoNotOptimize(rt->captureFrame());
    }
}
BENCHMARK(drawnFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
