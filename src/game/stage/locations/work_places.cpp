// The laundry and the guards' break room, entered only for a work shift or in
// an escape: the break room is a way through, the laundry has the guards'
// uniforms.
#include "game/core/scene_ids.h"
#include "game/game.h"
#include "game/rules/tables/game_table.h"
#include "game/stage/escape_arrival.h"
#include "game/stage/location_helpers.h"
#include "game/stage/location_table.h"
#include "game/stage/locations/work_shift.h"

namespace game {

namespace {

struct WorkPlace {
    const char* id;
    const char* locationName;
    WorkShift shift;
    void (*escapeVariant)(Game&);
};

// The party comes in from the left and will leave to the right.
void breakroomEscape(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    scene.escapeAction = "escape";
    scene.skillButtonArrays = {"escape"};
    scene.oppDir = true;
    walkInEscapers(game, {.oppDir = true, .delayTalk = arrivalLine("breakroom")});
}

void laundryEscape(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    scene.escapeAction = "takeCloth";
    scene.skillButtonArrays = {"guardCloth"};
    walkInEscapers(game, {.x = 340, .y = scene.bgY + 5});
}

const WorkPlace kWorkPlaces[] = {
    {scenes::kBreakroom, "breakroom",
     {.job = "breakroom",
      .row = {"leave", "work4", "steal", "digTunnel"},
      .worker1 = {.x = 60, .dy = -20, .wanderFrom = 60, .wanderTo = 250},
      .worker2 = {.x = 295, .dy = -10, .wanderFrom = 125, .wanderTo = 295},
      .player = {.x = 55, .dy = 60, .wanderFrom = 55, .wanderTo = 285}},
     breakroomEscape},
    {scenes::kLaundry, "laundry",
     {.job = "laundry",
      .row = {"leave", "work2", "steal"},
      .worker1 = {.x = 275, .dy = -60, .wanderFrom = 140, .wanderTo = 275},
      .worker2 = {.x = 102, .dy = -26, .wanderFrom = 102, .wanderTo = 200},
      .player = {.x = 60, .dy = 5, .wanderFrom = 60, .wanderTo = 250}},
     laundryEscape},
};

void buildWorkPlace(Game& game, const WorkPlace& place) {
    setLocationName(game, place.locationName);
    putBackground(game);
    if (game.table.escapingNow) place.escapeVariant(game);
    else buildWorkShift(game, place.shift);
}

}  // namespace

void registerWorkPlaces(LocationTable& table) {
    for (const WorkPlace& place : kWorkPlaces)
        table.add(place.id, [&place](Game& game) { buildWorkPlace(game, place); });
}

}  // namespace game
