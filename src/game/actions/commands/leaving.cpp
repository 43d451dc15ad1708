/*
 * Fills the command table with handlers for dropping the selected character, leaving a place,
 * showing the escape map and digging tunnels. Digging takes two presses: the first looks up the
 * current scene in a table and offers its destinations as buttons, the second hands the chosen
 * destination to the action hooks. The same table answers tunnelDugFrom, so a button and its
 * tunnel id come from one row. The handlers keep no state of their own; panels, selection and
 * click permission live in Game.
 */
#include "game/actions/commands/leaving.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/bar/action_bar.h"
#include "game/bar/command_table.h"
#include "game/core/scene_ids.h"
#include "game/escape/escape_map.h"
#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/actions/actions_hooks.h"
#include "game/actions/commands/escape_start.h"
#include "game/stage/figure_kit.h"
#include "game/interface/speech_bubble.h"
#include "game/roll/description_panel.h"
#include "game/roll/roll_close.h"
#include "game/rules/tables/texts.h"
#include "game/stage/witnesses.h"
#include "game/stage/change_scene.h"

namespace game {

namespace {

// The tunnels that can be dug from a place: the ends named on the choice
// panel (`locationName` keys), the destination button and the tunnel of each.
struct TunnelChoice {
    // The two ends are text keys only and need not match the scene id: the store room's rows use
    // "storeRoom2" for this end.
    std::string_view nearEnd;
    std::string_view farEnd;
    // Serves as the button's command, so it must also appear in kDestinations. It can differ from
    // farEnd: cell2 is labelled with "toiletTop" but its button is "toiletRoof".
    std::string_view destination;
    // A tunnel has one id whichever end it is dug from: "toiletToStoreRoom" stands under both the
    // toilet and the store room.
    std::string_view tunnel;
};

struct TunnelPlace {
    std::string_view scene;
    std::vector<TunnelChoice> tunnels;
};

// A scene without a row offers no tunnels. Some tunnels are listed from one end only, as there is
// no row for the bus or the guard tower.
const std::vector<TunnelPlace> kTunnelPlaces = {
    {scenes::kToilet,
     {{"toilet", "storeRoom", "storeRoom", "toiletToStoreRoom"}, {"toilet", "breakroom", "breakroom", "toiletToBreakroom"}}},
    {scenes::kSolitary, {{"solitary", "storeRoom", "storeRoom", "solitaryToStoreRoom"}}},
    {scenes::kBreakroom,
     {{"breakroom", "toilet", "toilet", "toiletToBreakroom"},
      {"breakroom", "guardTower", "guardTower", "breakroomToGuardTower"}}},
    {scenes::kKitchen,
     {{"kitchen", "storeRoom", "storeRoom", "kitchenToStoreRoom"}, {"kitchen", "bus", "bus", "kitchenToBus"}}},
    {scenes::kStoreRoom,
     {{"storeRoom2", "toilet", "toilet", "toiletToStoreRoom"},
      {"storeRoom2", "solitary", "solitary", "solitaryToStoreRoom"},
      {"storeRoom2", "kitchen", "kitchen", "kitchenToStoreRoom"}}},
    {"cell1", {{"cell1", "storeRoom", "storeRoom", "cell1ToStoreRoom"}}},
    {"cell2", {{"cell2", "toiletTop", "toiletRoof", "cell2ToToiletRoof"}}},
    {"cell3", {{"cell3", "roofTop", "roofTop", "cell3ToRoofTop"}}},
    {scenes::kSickBay, {{"sickBay", "executionRoom", "executionRoom", "executionRoomToSickBay"}}},
};

// Each destination used in kTunnelPlaces needs an entry here, or registerLeavingCommands adds no
// handler for its button.
constexpr std::string_view kDestinations[] = {"storeRoom", "breakroom", "toilet",    "kitchen",  "bus",
                                              "solitary",  "guardTower", "toiletRoof", "roofTop", "executionRoom"};

// The result points into the constant table above, so it stays valid; null means the scene has no
// row.
const TunnelPlace* tunnelPlace(std::string_view scene) {
    for (const TunnelPlace& place : kTunnelPlaces)
        if (place.scene == scene) return &place;
    return nullptr;
}

void deselect(Game& game, Press&) {
    removeSidePanel(game.descriptionGrp);
    deselectChar(game);
    showLocationRow(game);
}

void leave(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    // Notes the place being left before the scene change starts, while data.location still names
    // it.
    if (scene.mainChar) scene.mainChar->notHere = game.data.location;
    closeDialogue(game);
    scene.checkChangeScene = true;
    changeScene_f(game);
}

// Characters cannot be clicked while the map is open; the callback in closeEscapePlan allows it
// again.
void openEscapeMap(Game& game, Press&) {
    createEscapeMap(game);
    game.sceneGrp.allCharClickable = false;
}

void closeEscapePlan(Game& game, Press&) {
    // Without an open map the press changes nothing, so the current buttons stay.
    if (!game.escapeMapScroll) return;
    clearActionButtons(game);
    // What follows the closing depends on the state at that moment: a running tutorial goes first,
    // then the selected character's buttons, and the location row when neither is there.
    closeEscapeMap(game, [](Game& g) {
        SceneGrp& scene = g.sceneGrp;
        scene.allCharClickable = true;
        if (scene.tutorial_f) {
            // A copy is called rather than the field, so the step may replace scene.tutorial_f
            // while it runs.
            const auto tutorial = scene.tutorial_f;
            tutorial(g);
        } else if (scene.currentSelectedChar) {
            showActionButtons(g, *scene.currentSelectedChar);
        } else {
            showLocationRow(g);
        }
    });
}

std::string tunnelChoiceText(const Game& game, const TunnelPlace& place) {
    const auto name = [&game](std::string_view key) { return game.texts.text("locationName", key); };
    std::string text = game.texts.text("tunnelDone", "choose") + ":";
    // One line per tunnel; from the kitchen this gives two, kitchen to store room and kitchen to
    // bus, each end under its translated name.
    for (const TunnelChoice& tunnel : place.tunnels) text += "\n" + name(tunnel.nearEnd) + " <---> " + name(tunnel.farEnd);
    return text;
}

void chooseTunnel(Game& game, Press&) {
    removeSidePanel(game.descriptionGrp);
    const TunnelPlace* place = tunnelPlace(game.sceneGrp.whichScene);
    // Witnesses are checked only when the scene has tunnels to offer.
    if (!place || !checkNoWitnesses(game)) return;
    game.descriptionGrp = createDescriptionGrp(
        game, {.titlePicture = game.texts.picture("t_description.png"), .text = tunnelChoiceText(game, *place)});
    // The new description is already in place here, so it is passed as the panel to keep while the
    // roll panel closes.
    if (game.rollDiceGrp) closeRollDiceGrp(game, {.keep = game.descriptionGrp, .noRestore = true});
    ButtonRow row{"back"};
    for (const TunnelChoice& tunnel : place->tunnels) row.push_back(std::string(tunnel.destination));
    showActionButtons(game, row);
}

// Destination commands are plain place names, so they count as a digging choice only straight
// after "digTunnel".
bool afterTunnelChoice(const Game& game, const Press&) { return game.dispatch.prevButton == "digTunnel"; }

}  // namespace

// Gives nothing both for a scene without a row and for a destination not reachable from it. From
// the kitchen, "bus" gives "kitchenToBus", while "toilet" gives nothing.
std::optional<std::string> tunnelDugFrom(std::string_view scene, std::string_view destination) {
    const TunnelPlace* place = tunnelPlace(scene);
    if (!place) return std::nullopt;
    for (const TunnelChoice& tunnel : place->tunnels)
        if (tunnel.destination == destination) return std::string(tunnel.tunnel);
    return std::nullopt;
}

void registerLeavingCommands(CommandTable& table) {
    table.addGeneric("deselect", deselect);
    table.addGeneric("leave", leave);
    table.addGeneric("escapePlan", openEscapeMap);
    table.addGeneric("escapeNow2", openEscapeMap);
    table.addGeneric("closeEscapePlan", closeEscapePlan);
    table.addGeneric("digTunnel", chooseTunnel);
    // The view is captured by value and refers to a string literal, so the handler can outlive the
    // loop.
    for (const std::string_view destination : kDestinations)
        table.addGeneric(
            std::string(destination),
            [destination](Game& game, Press&) { actionsHooks(game).digTunnelTo(game, std::string(destination)); },
            afterTunnelChoice);
    table.addGeneric("escapeNow", [](Game& game, Press&) { startEscape(game); });
    table.addGeneric("escapeHelp", [](Game& game, Press&) { showEscapeHelp(game); });
}

}  // namespace game
