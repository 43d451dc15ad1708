// The execution room's door: the escape party comes in from the left, and the
// step being played says how the door opens.
#include "game/core/scene_ids.h"
#include "game/game.h"
#include "game/rules/tables/game_table.h"
#include "game/stage/escape_arrival.h"
#include "game/stage/location_helpers.h"
#include "game/stage/location_table.h"

namespace game {

namespace {

const std::vector<EscapeCase> kEscapeCases = {
    {{stepMission(0, "lockPick")}, "lockPick", "lockPick"},
    {{stepMission(0, "keyExecution")}, "keyExecution", "keyExecution"},
};

void buildExecutionRoomDoor(Game& game) {
    setLocationName(game, "executionRoomDoor");
    putBackground(game);
    if (!game.table.escapingNow) return;
    chooseEscapeCase(game, kEscapeCases);
    walkInEscapers(game, {.oppDir = true, .delayTalk = arrivalLine("executionRoomDoor")});
}

}  // namespace

void registerExecutionRoomDoor(LocationTable& table) { table.add(scenes::kExecutionRoomDoor, buildExecutionRoomDoor); }

}  // namespace game
