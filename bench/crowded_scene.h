#pragma once
// Figures beyond what a place holds: no scene has 40 yet, so benchmarks fill
// the open scene up to a count to measure the cost per figure.
#include "game/game.h"
#include "game/stage/create_char.h"

namespace game::bench {

// Inmates lined up in the open scene until it holds `count` figures; past the
// roster's end the prisoners come round again.
inline void fillSceneTo(Game& game, int count) {
    for (int n = static_cast<int>(game.sceneGrp.allCharArray.size()); n < count; ++n)
        createChar(game, CharWho::inmate(1 + n % kPrisonerCount), {.x = 40.0 + 6 * n, .y = 300});
}

}  // namespace game::bench
