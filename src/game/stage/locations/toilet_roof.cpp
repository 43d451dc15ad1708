// The toilet block's roof: in an escape the party climbs a rope up to the
// roof top, or crosses to the guards' break room window.
#include "game/core/identifiers.h"
#include "game/core/scene_ids.h"
#include "game/game.h"
#include "game/rules/tables/game_table.h"
#include "game/stage/escape_props.h"
#include "game/stage/escape_arrival.h"
#include "game/stage/location_helpers.h"
#include "game/stage/location_table.h"

namespace game {

namespace {

constexpr double kRoofLine = -31;  // the escapers' height, from bgY

const std::vector<EscapeCase> kEscapeCases = {
    {{stepLabel(1, "ROOF TOP")}, "rope", "rope"},
    {{stepLabel(1, "GUARD'S BREAK ROOM")}, "breakroom", "breakroom"},
};

// In rain coats from the right, to the rope that hangs from the roof top.
void toTheRope(Game& game, const platform::NodePtr& front) {
    SceneGrp& scene = game.sceneGrp;
    game.table.changeCloth = "rainCoat";
    hangRope(game, 190, 130, scene.bgY - 131);
    scene.layer->insert(front);
    walkInEscapers(game, {.x = 340, .y = scene.bgY + kRoofLine, .delayTalk = arrivalLine("toiletTop2"),
                          .wearRainCoat = true, .toFront = front});
}

// From the left, along the roof to the break room's window.
void toTheWindow(Game& game, const platform::NodePtr& front) {
    SceneGrp& scene = game.sceneGrp;
    scene.layer->insert(front);
    walkInEscapers(game, {.x = 100, .y = scene.bgY + kRoofLine, .oppDir = true, .delayTalk = arrivalLine("toiletTop"),
                          .toFront = front});
}

void buildToiletRoof(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    setLocationName(game, "toiletTop");
    putBackground(game, scene.whichScene + "2.png");
    // The front layer covers whoever stands behind the roof's edge.
    const auto front = makePicture(scene.whichScene + "1.png", kContentWidth, kContentHeight, kContentWidth / 2, scene.bgY);
    const EscapeCase* chosen = game.table.escapingNow ? chooseEscapeCase(game, kEscapeCases) : nullptr;
    if (!chosen) scene.layer->insert(front);
    else if (chosen->action == "rope") toTheRope(game, front);
    else toTheWindow(game, front);
}

}  // namespace

void registerToiletRoof(LocationTable& table) { table.add(scenes::kToiletTop, buildToiletRoof); }

}  // namespace game
