#pragma once
// The game's one random source: seeded from the clock or a given seed, or
// driven by a scripted sequence of values in tests.
#include <cstdint>
#include <random>
#include <vector>

namespace game {

class Random {
public:
    explicit Random(std::uint64_t seed = std::random_device{}()) : engine_(seed) {}

    void seed(std::uint64_t value) { engine_.seed(value); scripted_.clear(); }

    // Values in [0, 1) handed out in order before the engine is used again.
    void script(std::vector<double> values) { scripted_ = std::move(values); scriptCursor_ = 0; }

    // A whole number from m to n inclusive (n < m gives m).
    int random(int m, int n);
    // A number in [0, 1).
    double random();

private:
    std::mt19937_64 engine_;
    std::vector<double> scripted_;
    std::size_t scriptCursor_ = 0;
};

}  // namespace game
