/*
 * Serves scripted values before the engine's; a whole number takes one such draw.
 */
#include "game/core/random.h"

#include <cmath>

namespace game {

double Random::random() {
    if (scriptCursor_ < scripted_.size()) return scripted_[scriptCursor_++];
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

int Random::random(int m, int n) {
    if (n <= m) return m;
    const double span = static_cast<double>(n) - m + 1;
    int value = m + static_cast<int>(std::floor(random() * span));
    // A scripted 1.0 would give n + 1, hence the cap.
    return value > n ? n : value;
}

}  // namespace game
