/*
 * Turns one command press into at most three handler calls, one for each stage of the command
 * table. locationBranch picks the list of the first stage, and runFirst calls the first entry of a
 * list whose command and condition both fit. The same Press goes through the stages in turn, so
 * its flags steer what follows: ended stops the press at once, and rememberPress decides whether
 * prevButton is updated.
 */
#include "game/bar/dispatcher.h"

#include <array>
#include <string_view>

#include "game/bar/command_table.h"
#include "game/core/scene_ids.h"
#include "game/game.h"
#include "game/shell/sounds.h"

namespace game {

namespace {

// The scenes with a branch of their own, in the order they are tested
// (after the own cell, before the location names).
constexpr std::array<std::string_view, 25> kSceneBranches = {
    scenes::kToilet,   scenes::kKitchenDoor,  scenes::kKitchen,   scenes::kCell1,         scenes::kCell2,
    scenes::kCell3,    scenes::kLaundry,      scenes::kBreakroom, scenes::kSickBay,       scenes::kSolitary,
    scenes::kBus,      scenes::kMainGate,     scenes::kWardenOffice, scenes::kStoreRoom,  scenes::kToiletTop,
    scenes::kOutdoor6, scenes::kRoofTop,      scenes::kFreedom,   scenes::kDogPen,           scenes::kMovingBus,
    scenes::kHighFence, scenes::kExecutionRoom, scenes::kExecutionRoomDoor, scenes::kSecurityRoom, scenes::kOutdoor5,
};
constexpr std::array<std::string_view, 3> kOwnCells = {"cell1", "cell2", "cell3"};
constexpr std::array<std::string_view, 2> kNamedBranches = {"outdoor", "mainMenu"};
// Their own branches own "leave": the generic one never runs there.
constexpr std::array<std::string_view, 3> kOwnLeaveScenes = {scenes::kSickBay, scenes::kKitchen, scenes::kToilet};

template <std::size_t N>
bool among(const std::array<std::string_view, N>& list, std::string_view value) {
    for (std::string_view entry : list)
        if (entry == value) return true;
    return false;
}

// Runs the first entry of the stage that matches the press.
void runFirst(Game& game, const std::vector<CommandEntry>* entries, Press& press) {
    // A stage may have no list at all; it is then skipped and the press goes on to the next stage.
    if (!entries) return;
    for (const CommandEntry& entry : *entries) {
        const bool named = entry.command == press.command || entry.command == kAnyCommand;
        // A failed condition moves on to the next entry, so several entries can share a command,
        // and their order decides when more than one fits.
        if (!named || (entry.when && !entry.when(game, press))) continue;
        entry.handler(game, press);
        return;
    }
}

}  // namespace

std::string locationBranch(const Game& game) {
    const SceneGrp& scene = game.sceneGrp;
    // Own cells come first: "cell2" gives kOwnCellBranch whatever the location's name is.
    if (among(kOwnCells, scene.whichScene)) return kOwnCellBranch;
    if (among(kSceneBranches, scene.whichScene)) return scene.whichScene;
    if (among(kNamedBranches, scene.locationName)) return scene.locationName;
    return "";
}

void actionButton_f(Game& game, const std::string& command, const ButtonFields& fields) {
    playSound(game, "mouseUp");
    game.dispatch.currentAction = command;
    Press press{.command = command, .fields = fields};
    const CommandTable& table = *game.commandTable;

    runFirst(game, table.branch(locationBranch(game)), press);
    if (press.ended) return;
    if (game.sceneGrp.currentSelectedChar) runFirst(game, &table.selectedChar(), press);
    if (press.ended) return;
    // In these scenes "leave" skips the generic stage even when no entry of the branch matched.
    if (press.command != "leave" || !among(kOwnLeaveScenes, game.sceneGrp.whichScene))
        runFirst(game, &table.generic(), press);
    if (press.ended) return;
    if (press.rememberPress) game.dispatch.prevButton = command;
}

void pressCommand(Game& game, const std::string& command) { actionButton_f(game, command, {}); }

}  // namespace game
