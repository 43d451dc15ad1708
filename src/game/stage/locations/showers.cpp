// The shower room (until its own builder: a guard on duty).
#include "game/stage/location_table.h"
#include "game/stage/locations/simple_place.h"

namespace game {

void registerShowers(LocationTable& table) {
    table.add("bg_toilet", [](Game& game) { buildSimplePlace(game, {.locationName = "toilet", .staff = {{2, 270, 40}}}); });
}

}  // namespace game
