#pragma once
// What a node that pulses when pressed keeps of its pulse (command buttons
// and page controls carry it; buttonPulse_f drives it).
#include <optional>

namespace game {

struct Pulsing {
    virtual ~Pulsing() = default;
    std::optional<int> countAni;  // a countdown while pulsing
    double countAniX = 1;         // the scale the pulse began from
    double countAniY = 1;
};

}  // namespace game
