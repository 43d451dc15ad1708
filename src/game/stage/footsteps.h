#pragma once
// The footstep limiter: at most three plays of each of the two step sounds
// count at a time, each for 270 ms.
namespace game {

inline constexpr int kFootstepLimit = 3;
inline constexpr double kFootstepHoldMs = 270;

struct Footsteps {
    int walkSound = 0;   // plays of "step" still counting
    int walkSound2 = 0;  // plays of "step2" still counting
};

}  // namespace game
