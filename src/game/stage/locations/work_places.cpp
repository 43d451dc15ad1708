// The laundry, the guards' break room and the warden's office (until their
// own builders: the staff on duty there).
#include "game/rules/roster.h"
#include "game/stage/location_table.h"
#include "game/stage/locations/simple_place.h"

namespace game {

void registerWorkPlaces(LocationTable& table) {
    const std::pair<const char*, SimplePlace> places[] = {
        {"bg_laundry", {.locationName = "laundry", .staff = {{3, 260, 40}}}},
        {"bg_breakroom", {.locationName = "breakroom", .staff = {{4, 90, 30}, {5, 240, 30}}}},
        {"bg_wardenOffice", {.locationName = "wardenOffice", .staff = {{staff::kWarden, 200, 20}}, .playerX = 100}},
    };
    for (const auto& entry : places)
        table.add(entry.first, [place = entry.second](Game& game) { buildSimplePlace(game, place); });
}

}  // namespace game
