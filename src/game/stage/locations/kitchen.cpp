// The lunch hall (until its own builder: the cook and a guard on duty).
#include "game/game.h"
#include "game/rules/roster.h"
#include "game/stage/location_table.h"
#include "game/stage/locations/simple_place.h"

namespace game {

namespace {

constexpr double kKitchenLayerY = 8;

void buildKitchen(Game& game) {
    game.sceneGrp.layer->y = kKitchenLayerY;
    buildSimplePlace(game, {.locationName = "kitchen", .staff = {{staff::kCook, 80, 10}, {1, 260, 40}}});
}

}  // namespace

void registerKitchen(LocationTable& table) { table.add("bg_kitchen", buildKitchen); }

}  // namespace game
