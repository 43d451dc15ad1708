#pragma once
// A point a figure walks to.
namespace game {

struct WalkPoint {
    double x = 0;
    double y = 0;
    bool operator==(const WalkPoint&) const = default;
};

}  // namespace game
