// The kitchen's back door: the escape party stops before it, and the kitchen
// step of the plan says how it opens.
#include "game/core/scene_ids.h"
#include "game/game.h"
#include "game/rules/tables/game_table.h"
#include "game/stage/escape_arrival.h"
#include "game/stage/location_helpers.h"
#include "game/stage/location_table.h"

namespace game {

namespace {

// By how the next step (the kitchen) is reached.
const std::vector<EscapeCase> kEscapeCases = {
    {{stepMission(1, "lockPick")}, "lockPick", "lockPick"},
    {{stepMission(1, "keyKitchen")}, "keyKitchen", "keyKitchen"},
    {{stepMission(1, "kitchen")}, "kitchen", "door"},
};

void buildKitchenDoor(Game& game) {
    setLocationName(game, "kitchenDoor");
    putBackground(game);
    if (!game.table.escapingNow) return;
    chooseEscapeCase(game, kEscapeCases);
    walkInEscapers(game, {.delayTalk = arrivalLine("kitchenDoor")});
}

}  // namespace

void registerKitchenDoor(LocationTable& table) { table.add(scenes::kKitchenDoor, buildKitchenDoor); }

}  // namespace game
