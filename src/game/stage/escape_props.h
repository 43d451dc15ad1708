#pragma once
// The props of the escape scenes: the bus or the car (375 x 175) and the rope
// (25 wide, hanging at a slant), put into the scene's layer and kept on the scene.
#include <functional>
#include <string>

namespace game {

class Game;

// The vehicle picture ("bus.png" or "car.png") at (x, y), kept as myBus.
void placeVehicle(Game& game, const std::string& picture, double x, double y);
// myBus drives to x in the time (milliseconds), in-quad or out-quad; then `then` runs.
void driveVehicle(Game& game, double x, double ms, bool easeOut, std::function<void(Game&)> then = {});
// The rope picture of that height, centred at (x, y) and turned by -2 degrees, kept as rope.
void hangRope(Game& game, double height, double x, double y);
// The rope is pulled up by its own height in the time, out-quad.
void pullRopeUp(Game& game, double ms);

}  // namespace game
