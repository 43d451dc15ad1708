/*
 * Takes a tunnel from the chosen destination to the finished passage. The hook digTunnelTo either
 * reports a finished tunnel or opens a roll panel that holds the tunnel's key in digTunnel. Both
 * ways of digging read the key from that panel and do nothing without it. A dig with tools pays
 * energy and starts a roll, while the creeper's blast skips the roll and has its progress resolved
 * at once. The two functions outside the unnamed namespace restore the row and open the passage
 * afterwards.
 */
#include "game/actions/commands/tunnel_digging.h"

#include <memory>

#include "game/bar/action_bar.h"
#include "game/bar/command_table.h"
#include "game/actions/commands/leaving.h"
#include "game/actions/outcome_plan_panel.h"
#include "game/actions/service_kit.h"
#include "game/game.h"
#include "game/actions/actions_hooks.h"
#include "game/pages/pages_hooks.h"
#include "game/interface/bars.h"
#include "game/interface/outcome_panel.h"
#include "game/roll/description_panel.h"
#include "game/roll/roll_panel.h"
#include "game/roll/roll_start.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/roll_resolution.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/shell/sounds.h"
#include "game/stage/locations/own_cell.h"
#include "platform/text.h"

namespace game {

namespace {

// Shown in the panel, checked and charged from this one value, so the three cannot drift apart.
constexpr int kDigEnergy = 20;
constexpr int kCreeperBlast = 60;
constexpr int kCreeperEnergy = -45;
constexpr int kCreeperHealth = -70;
constexpr int kCreeperHappiness = 6;
constexpr const char* kCreeper = "petCreeper";
constexpr const char* kFourMenTunnel = "cell1ToStoreRoom";
constexpr platform::Color kRed{1, 0, 0, 1};
constexpr platform::Color kBlue{0, 0, 1, 1};

const Tunnel* tunnelInfo(const Game& game, const std::string& tunnel) { return findIn(game.table.tunnelInfo, tunnel); }

// A tunnel that was never dug has no entry and counts as 0.
int progressOf(const Game& game, const std::string& tunnel) {
    const auto found = game.data.digTunnel.find(tunnel);
    return found == game.data.digTunnel.end() ? 0 : found->second;
}

// A destination after the choice: the finished tunnel's line, or its digging
// panel with the tools and the energy a dig takes.
void digTunnelTo(Game& game, const std::string& destination) {
    removeSidePanel(game.descriptionGrp);
    // The tunnel follows from the present scene and the destination together. If the pair has
    // none, the old side panel is closed and nothing else happens.
    const std::optional<std::string> tunnel = tunnelDugFrom(game.sceneGrp.whichScene, destination);
    const Tunnel* info = tunnel ? tunnelInfo(game, *tunnel) : nullptr;
    if (!info) return;
    if (tunnelOpen(*info, progressOf(game, *tunnel))) {
        game.descriptionGrp = createDescriptionGrp(game, {.titlePicture = game.texts.picture("t_description.png"),
                                                          .text = tunnelDoneText(game, *tunnel),
                                                          .colour = "blue"});
        // The button looks like "back" but sends "digTunnel".
        showRowRetargeted(game, ButtonRow{"back"}, 1, "digTunnel");
        return;
    }
    createRollDiceGrp(game, "digTunnel", *tunnel, true);
    ItemsData tools{.second = "energy", .amount = kDigEnergy};
    for (const ItemCount& tool : info->tools) tools.items.emplace_back(tool.item, tool.count);
    removeSidePanel(game.itemRequiredGrp);
    game.itemRequiredGrp = createDescriptionGrp(
        game, {.titlePicture = game.texts.picture("t_itemsRequired.png"), .data = tools, .position = kPanelTop});
}

const Tunnel* openDigPanelTunnel(const Game& game) {
    const auto& panel = game.rollDiceGrp;
    return panel && panel->digTunnel ? tunnelInfo(game, *panel->digTunnel) : nullptr;
}

// Every tool in table order (the first missing one shows its banner), and
// the energy whether or not a tool was missing.
bool readyToDig(Game& game, const Tunnel& tunnel) {
    bool toolsHeld = true;
    for (const ItemCount& tool : tunnel.tools) {
        if (checkInventory(game, tool.item, tool.count)) continue;
        toolsHeld = false;
        break;
    }
    // Kept in its own variable: written straight into the && below, the energy check would be
    // skipped whenever a tool is missing.
    const bool rested = checkEnergy(game, kDigEnergy);
    return toolsHeld && rested;
}

void dig(Game& game, Press&) {
    removeSidePanel(game.descriptionGrp);
    const Tunnel* tunnel = openDigPanelTunnel(game);
    if (!tunnel || !readyToDig(game, *tunnel)) return;
    // Energy is paid before the roll and so whatever its result; the tools are only checked here.
    changeStat(game, "energy", -kDigEnergy);
    startRoll(game);
    clearActionButtons(game);
    // Shows whether another dig is possible after the payment: from 30 energy 10 remain and the
    // text turns red, from 50 it stays blue.
    if (game.itemRequiredGrp && game.itemRequiredGrp->energyText)
        game.itemRequiredGrp->energyText->fill = checkEnergy(game, kDigEnergy, true) ? kBlue : kRed;
}

// An unfinished tunnel just gets its digging row back. A complete result must bring its panel
// along, since the plan is shown from it and the passage opens when that plan is done.
void afterBlast(Game& game, const std::shared_ptr<RollDiceGrp>& panel, const std::string& tunnel, const DigResult& blast) {
    if (!blast.complete) {
        showDigRow(game);
        return;
    }
    if (panel->barStatus_t) {
        panel->barStatus_t->text = game.texts.text("rollDice", "complete");
        panel->barStatus_t->fill = kBlue;
        panel->barStatus_t->isVisible = true;
    }
    showOutcomePlan(game, *blast.panel, [tunnel](Game& g) {
        openTunnelPassage(g, tunnel);
        showActionButtons(g, ButtonRow{"back"});
    });
}

// The creeper digs 60 units at once, at the cost of the player's energy and
// health; no tools are needed and the pet stays.
void creeperBlast(Game& game, Press&) {
    // Held as a shared pointer because the callback below uses this panel later, when rollDiceGrp
    // may already hold another. It is read only after openDigPanelTunnel has shown that it exists.
    const std::shared_ptr<RollDiceGrp> panel = game.rollDiceGrp;
    if (!openDigPanelTunnel(game) || !checkPets(game, kCreeper)) return;
    const std::string tunnel = *panel->digTunnel;
    pagesHooks(game).updateClock(game, 1);
    playSound(game, "creeper");
    // From a progress of 30 this asks for 90. The panel then shows the progress that the result
    // reports, not this sum.
    const DigResult blast = resolveDig(game, tunnel, progressOf(game, tunnel) + kCreeperBlast);
    createOutCome(game, kCreeper);
    addOutComeText(game, game.texts.text("actions", "petCreeper"));
    addOutCome(game, "energy", kCreeperEnergy);
    addOutCome(game, "health", kCreeperHealth);
    addOutCome(game, "happiness", kCreeperHappiness, true,
               [panel, tunnel, blast](Game& g) { afterBlast(g, panel, tunnel, blast); });
    panel->myRollNum = blast.progress;
    if (panel->rollBar) updateStatBar(game, *panel->rollBar, blast.progress, true);
}

}  // namespace

void showDigRow(Game& game) {
    showActionButtons(game, ButtonRow{"back", "digTunnel", "petCreeper"});
    auto& buttons = game.btmNavGrp.buttonGrp;
    // The commands are swapped by position, which only fits when the row starts with "back" and
    // "digTunnel". A due change of location or a shorter row is therefore left alone.
    if (game.sceneGrp.checkChangeScene || buttons.size() < 2) return;
    buttons[0]->whichButton = "digTunnel";
    buttons[1]->whichButton = "digTunnel2";
}

void openTunnelPassage(Game& game, const std::string& tunnel) {
    SceneGrp& scene = game.sceneGrp;
    // Rebuilds the row only for a player standing in that cell; any other tunnel or place needs
    // nothing here.
    if (tunnel == kFourMenTunnel && scene.whichScene == "cell1") scene.skillButtonArrays = ownCellRow(game, "cell1");
}

void registerTunnelDiggingCommands(CommandTable& table) {
    table.addGeneric("digTunnel2", dig);
    table.addGeneric(kCreeper, creeperBlast);
}

void setTunnelDiggingHooks(Game& game) { actionsHooks(game).digTunnelTo.install(digTunnelTo); }

}  // namespace game
