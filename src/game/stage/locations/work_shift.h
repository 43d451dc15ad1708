#include "game/core/button_row.h"
#include "game/figure/figure_ptrs.h"
#pragma once
// The work shift that the four work places share: the place's row, two of
// today's co-workers and the player, each with the broom.
#include <functional>
#include <optional>
#include <string>


namespace game {

class Game;

// Where a figure of the shift stands: x, and y from the toilet's line
// (toiletOffsetY + 200 + dy) or from the background's centre.
struct ShiftSpot {
    double x = 0;
    double dy = 0;
    bool fromToiletLine = false;
    std::optional<double> wanderFrom;
    std::optional<double> wanderTo;
};

struct WorkShift {
    std::string job;  // the randomWorker job and the row's "work" number's job
    ButtonRow row;
    ShiftSpot worker1;
    ShiftSpot worker2;
    ShiftSpot player;
    // Called after worker 1, worker 2 and the player are placed (1, 2, 3).
    std::function<void(Game&, int placed)> afterPlaced;
};

// The location row, the co-workers today's roster gives (none, one or two)
// and the player, all dressed with the broom. The bar is left to the end of the build.
void buildWorkShift(Game& game, const WorkShift& shift);

}  // namespace game
