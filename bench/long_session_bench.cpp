// A long session: a monkey plays a game for QUARNEL_LONG_SESSION_FRAMES frames
// (300000 by default, about 2 h 47 min of play) at 640 x 960, every frame drawn
// headless with the real pictures, saves written off the frame as in play. It
// presses what the bar offers, taps people, arrows and anywhere, lets the day
// go on, and now and then goes to the next place of the table, so that every
// place is visited. Each frame's wall and CPU time (from one frame's listener
// call to the next: input, timers, transitions, listeners, the monkey's press,
// the drawing) go into the distribution; the peak resident size (VmHWM) of the
// process is reported at the end. QUARNEL_LONG_SESSION_SCALE=1 plays it at
// 320 x 480 instead. Run alone:
//   build/release/quarnel_bench --benchmark_filter=longSession
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "game/core/random.h"
#include "game/core/shuffle.h"
#include "game/figure/char_figure.h"
#include "game/interface/command_button.h"
#include "game/stage/location.h"
#include "game/stage/location_table.h"
#include "game/stage/schedule.h"
#include "platform/runtime.h"
#include "support/game_harness.h"
#include "support/new_game_fixture.h"

namespace {

constexpr int kFramesAPlace = 1500;

double cpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double wallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The peak resident size of this process in MiB, from /proc/self/status.
double peakResidentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::atof(line.c_str() + 6) / 1024;
    return 0;
}

struct FrameTimes {
    std::vector<float> wall;
    std::vector<float> cpu;
    double lastWall = 0;
    double lastCpu = 0;

    void mark() {
        const double w = wallMs();
        const double c = cpuMs();
        if (lastWall > 0) {
            wall.push_back(static_cast<float>(w - lastWall));
            cpu.push_back(static_cast<float>(c - lastCpu));
        }
        lastWall = w;
        lastCpu = c;
    }
};

double quantile(std::vector<float> values, double q) {
    if (values.empty()) return 0;
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(q * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

class Monkey {
public:
    Monkey() : harness_(options()), game_(harness_.game()), random_(33) {
        game::test::startNewGame(game_, game::test::kPlainPrisoner);
        game_.data.tutorial = 11;
        game_.data.tutorialItem = 1;
        game_.data.tutorialRoll2 = 100;
        game::goToScheduledLocation(game_);
        places_ = game::locationTable().ids();
    }

    platform::Runtime& runtime() { return harness_.runtime(); }

    // One press and the time it is given, or a change of place.
    void act() {
        platform::Runtime& rt = runtime();
        if (rt.clock().frame() >= nextPlaceAt_) {
            nextPlaceAt_ = rt.clock().frame() + kFramesAPlace;
            game::createLocation(game_, places_[nextPlace_++ % places_.size()]);
            ++placesVisited_;
        } else if (const auto alerts = rt.native().openAlerts(); !alerts.empty()) {
            rt.native().answerAlert(alerts.back().handle, 1);
        } else if (const auto buttons = barButtons(); !buttons.empty() && random_.random(1, 10) <= 7) {
            harness_.tapButton(game::pick(random_, buttons)->whichButton);
        } else if (const auto& figures = game_.sceneGrp.allCharArray; !figures.empty() && random_.random(1, 2) == 1) {
            const game::CharFigurePtr figure = game::pick(random_, figures);
            harness_.tap(figure->x, figure->y - 30);
        } else {
            harness_.tap(random_.random(10, 310), random_.random(60, 470));
        }
        harness_.ms(random_.random(200, 1200));
        if (!game_.data.myRecord.endResult.empty()) restart();
    }

    int placesVisited() const { return placesVisited_; }
    std::size_t places() const { return places_.size(); }

private:
    static game::test::HarnessOptions options() {
        const char* scale = std::getenv("QUARNEL_LONG_SESSION_SCALE");
        const int times = scale && *scale ? std::max(1, std::atoi(scale)) : 2;
        return {.seed = 33, .windowWidth = 320 * times, .windowHeight = 480 * times, .awaitWrites = false,
                .drawEveryFrame = true};
    }

    std::vector<game::CommandButtonPtr> barButtons() const {
        std::vector<game::CommandButtonPtr> shown;
        for (const auto& button : game_.btmNavGrp.buttonGrp)
            if (button && !button->isRemoved() && button->isVisible) shown.push_back(button);
        return shown;
    }

    // An ending reached: a new game.
    void restart() {
        game::test::startNewGame(game_, game::test::kPlainPrisoner);
        game_.data.tutorial = 11;
        game_.data.tutorialItem = 1;
        game_.data.tutorialRoll2 = 100;
        game::goToScheduledLocation(game_);
    }

    game::test::GameHarness harness_;
    game::Game& game_;
    game::Random random_;
    std::vector<std::string> places_;
    std::size_t nextPlace_ = 0;
    std::int64_t nextPlaceAt_ = kFramesAPlace;
    int placesVisited_ = 0;
};

void longSession(benchmark::State& state) {
    const char* asked = std::getenv("QUARNEL_LONG_SESSION_FRAMES");
    const std::int64_t frames = asked && *asked ? std::strtoll(asked, nullptr, 10) : 300000;
    for (auto _ : state) {
        Monkey monkey;
        FrameTimes times;
        times.wall.reserve(static_cast<std::size_t>(frames));
        times.cpu.reserve(static_cast<std::size_t>(frames));
        monkey.runtime().frameListeners().add([&times](const platform::FrameEvent&) { times.mark(); });
        while (monkey.runtime().clock().frame() < frames) monkey.act();
        for (const auto& [name, values] : {std::pair{"wall", &times.wall}, std::pair{"cpu", &times.cpu}}) {
            for (const double q : {0.5, 0.9, 0.99, 0.999})
                state.counters[std::string(name) + "_p" + std::to_string(static_cast<int>(q * 1000))] = quantile(*values, q);
            state.counters[std::string(name) + "_max"] = *std::max_element(values->begin(), values->end());
            state.counters[std::string(name) + "_over33"] = static_cast<double>(
                std::count_if(values->begin(), values->end(), [](float ms) { return ms > 33; }));
        }
        state.counters["frames"] = static_cast<double>(times.wall.size());
        state.counters["placeChanges"] = monkey.placesVisited();
        state.counters["places"] = static_cast<double>(monkey.places());
        state.counters["peakRSS_MiB"] = peakResidentMiB();
    }
}
BENCHMARK(longSession)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
