// The laundry and the guards' break room, entered only for a work shift (or
// in an escape).
#include "game/game.h"
#include "game/stage/location_helpers.h"
#include "game/stage/location_table.h"
#include "game/stage/locations/work_shift.h"

namespace game {

namespace {

struct WorkPlace {
    const char* id;
    const char* locationName;
    WorkShift shift;
};

const WorkPlace kWorkPlaces[] = {
    {"bg_breakroom", "breakroom",
     {.job = "breakroom",
      .row = {"leave", "work4", "steal", "digTunnel"},
      .worker1 = {.x = 60, .dy = -20, .wanderFrom = 60, .wanderTo = 250},
      .worker2 = {.x = 295, .dy = -10, .wanderFrom = 125, .wanderTo = 295},
      .player = {.x = 55, .dy = 60, .wanderFrom = 55, .wanderTo = 285}}},
    {"bg_laundry", "laundry",
     {.job = "laundry",
      .row = {"leave", "work2", "steal"},
      .worker1 = {.x = 275, .dy = -60, .wanderFrom = 140, .wanderTo = 275},
      .worker2 = {.x = 102, .dy = -26, .wanderFrom = 102, .wanderTo = 200},
      .player = {.x = 60, .dy = 5, .wanderFrom = 60, .wanderTo = 250}}},
};

void buildWorkPlace(Game& game, const WorkPlace& place) {
    setLocationName(game, place.locationName);
    putBackground(game);
    game.sceneGrp.skillButtonArrays = place.shift.row;
    if (game.table.escapingNow) placeMainChar(game, {.x = 160, .y = game.sceneGrp.bgY + 60});
    else buildWorkShift(game, place.shift);
}

}  // namespace

void registerWorkPlaces(LocationTable& table) {
    for (const WorkPlace& place : kWorkPlaces)
        table.add(place.id, [&place](Game& game) { buildWorkPlace(game, place); });
}

}  // namespace game
