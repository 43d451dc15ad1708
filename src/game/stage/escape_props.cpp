/*
 * Puts the vehicle and the rope into the scene's layer and moves them by transitions. The place or
 * hang call comes first, since the moves find their prop through the handle on the scene.
 */
#include "game/stage/escape_props.h"

#include "game/game.h"
#include "game/stage/location_helpers.h"
#include "platform/box_node.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr double kVehicleWidth = 375;
constexpr double kVehicleHeight = 175;
constexpr double kRopeWidth = 25;
constexpr double kRopeTilt = -2;

}  // namespace

void placeVehicle(Game& game, const std::string& picture, double x, double y) {
    SceneGrp& scene = game.sceneGrp;
    scene.myBus = scene.layer->insert(makePicture(picture, kVehicleWidth, kVehicleHeight, x, y));
}

void driveVehicle(Game& game, double x, double ms, bool easeOut, std::function<void(Game&)> then) {
    const auto& vehicle = game.sceneGrp.myBus;
    // Without a vehicle nothing moves and `then` never runs.
    if (!vehicle) return;
    // Out-quad slows towards the end, as in pulling up; in-quad starts slowly, as in setting off.
    game.runtime.transitions().to(vehicle, {.x = x, .time = ms,
                                            .easing = easeOut ? platform::Easing::outQuad : platform::Easing::inQuad,
                                            .onComplete = [&game, then = std::move(then)](const platform::NodePtr&) {
                                                if (then) then(game);
                                            }});
}

void hangRope(Game& game, double height, double x, double y) {
    SceneGrp& scene = game.sceneGrp;
    scene.rope = scene.layer->insert(makePicture("rope.png", kRopeWidth, height, x, y));
    scene.rope->rotation = kRopeTilt;
}

void pullRopeUp(Game& game, double ms) {
    // The pull needs the rope's height, so it is read as a BoxNode.
    const auto rope = std::dynamic_pointer_cast<platform::BoxNode>(game.sceneGrp.rope);
    if (!rope) return;
    // A rope at y 100 with height 240 ends at y -140.
    game.runtime.transitions().to(rope, {.y = rope->y - rope->height, .time = ms, .easing = platform::Easing::outQuad});
}

}  // namespace game
