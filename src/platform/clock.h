#pragma once
// The one virtual clock: whole frames at 30 a second.
#include <cstdint>

namespace platform {

inline constexpr int kFramesPerSecond = 30;
inline constexpr double kFrameMs = 1000.0 / kFramesPerSecond;

class Clock {
public:
    std::int64_t frame() const { return frame_; }
    // Milliseconds since the start, at the current frame.
    double now() const { return static_cast<double>(frame_) * 1000.0 / kFramesPerSecond; }
    void tick() { ++frame_; }

private:
    std::int64_t frame_ = 0;
};

// Times within this many milliseconds of a frame count as reached by it.
inline constexpr double kTimeTolerance = 1e-6;

}  // namespace platform
