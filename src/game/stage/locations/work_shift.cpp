/*
 * Stages a work shift: it sets the button row, draws up to two co-workers for the job, then places
 * them and the player with brooms, calling the place's hook after each position.
 */
#include "game/stage/locations/work_shift.h"

#include "game/game.h"
#include "game/rules/logic/roster_upkeep.h"
#include "game/stage/location_helpers.h"
#include "game/stage/schedule.h"

namespace game {

namespace {

CharPlacement placementOf(const Game& game, const ShiftSpot& spot) {
    // With toiletOffsetY at 40 and dy at 10, a spot on the toilet's line lands at y 250.
    const double base = spot.fromToiletLine ? game.layout.toiletOffsetY + 200 : game.sceneGrp.bgY;
    return {.x = spot.x, .y = base + spot.dy, .wanderFrom = spot.wanderFrom, .wanderTo = spot.wanderTo};
}

}  // namespace

void buildWorkShift(Game& game, const WorkShift& shift) {
    game.sceneGrp.skillButtonArrays = shift.row;
    const OneList<int> workers = randomWorker(game, shift.job, 2);
    const ShiftSpot* spots[] = {&shift.worker1, &shift.worker2};
    for (int k = 1; k <= 2; ++k) {
        if (workers.has(k))
            if (const CharFigurePtr worker = createChar(game, CharWho::inmate(workers[k]), placementOf(game, *spots[k - 1])))
                wearBroom(*worker);
        // Runs even when no worker was placed, so the hook still gets 1, 2 and 3 in order.
        if (shift.afterPlaced) shift.afterPlaced(game, k);
    }
    if (const CharFigurePtr player = placeMainChar(game, placementOf(game, shift.player))) wearBroom(*player);
    if (shift.afterPlaced) shift.afterPlaced(game, 3);
}

}  // namespace game
