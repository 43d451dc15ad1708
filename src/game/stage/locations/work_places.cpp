// The laundry and the guards' break room (until their own builders: the
// staff on duty there).
#include "game/stage/location_table.h"
#include "game/stage/locations/simple_place.h"

namespace game {

void registerWorkPlaces(LocationTable& table) {
    const std::pair<const char*, SimplePlace> places[] = {
        {"bg_laundry", {.locationName = "laundry", .staff = {{3, 260, 40}}}},
        {"bg_breakroom", {.locationName = "breakroom", .staff = {{4, 90, 30}, {5, 240, 30}}}},
    };
    for (const auto& entry : places)
        table.add(entry.first, [place = entry.second](Game& game) { buildSimplePlace(game, place); });
}

}  // namespace game
