/*
 * Builds a plain location from its data: name and background first, then the staff and the player,
 * their heights measured from the background's centre.
 */
#include "game/stage/locations/simple_place.h"

#include "game/game.h"
#include "game/stage/location_helpers.h"

namespace game {

void buildSimplePlace(Game& game, const SimplePlace& place) {
    setLocationName(game, place.locationName);
    putBackground(game);
    const double centre = game.sceneGrp.bgY;
    for (const StaffSpot& spot : place.staff) placeStaff(game, spot.slot, spot.x, centre + spot.dy);
    placeMainChar(game, {.x = place.playerX, .y = centre + place.playerDy});
}

}  // namespace game
