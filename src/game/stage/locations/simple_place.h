#pragma once
// A place shown by its background, the player and the staff on duty there,
// until the place gets its own builder.
#include <string>
#include <vector>

namespace game {

class Game;

struct StaffSpot {
    int slot = 0;
    double x = 0;
    double dy = 0;  // from the background's centre
};

struct SimplePlace {
    std::string locationName;
    std::vector<StaffSpot> staff;
    double playerX = 160;
    double playerDy = 60;
};

void buildSimplePlace(Game& game, const SimplePlace& place);

}  // namespace game
