/*
 * Sells operations on a characteristic while the mad doctor is the selected staff member. The
 * first press on a characteristic shows its price, and a second press on the same one checks the
 * means, books the operation and charges for it. When the charge has been shown, a queue of spoken
 * lines leads to the execution room, where the stage hooks take over.
 */
#include "game/actions/commands/mad_doctor.h"

#include <array>
#include <string_view>

#include "game/bar/action_bar.h"
#include "game/bar/command_table.h"
#include "game/core/scene_ids.h"
#include "game/rules/tables/game_table.h"
#include "game/stage/scene_lines.h"
#include "game/actions/service_kit.h"
#include "game/game.h"
#include "game/interface/outcome_panel.h"
#include "game/roll/description_panel.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/mad_doctor.h"
#include "game/rules/tables/texts.h"
#include "game/stage/stage_hooks.h"

namespace game {

namespace {

// The staff number that selectedStaff compares, so these commands apply only while he is selected.
constexpr int kMadDoctor = 12;
// Each name is at once the command, the button and the key into the madDoctor table; a name
// without an entry there does nothing when pressed.
constexpr std::array<std::string_view, 5> kStats = {"str", "agi", "cha", "int", "luck"};

std::string line(const Game& game, int entry) { return game.texts.text("madDocOperation", entry); }

void offerOperation(Game& game, const std::string& stat, const Operation& operation) {
    say(game, game.sceneGrp.currentSelectedChar, line(game, operationOfferLine(stat)));
    // Money and items go into one panel, so the player sees the whole price before confirming.
    ItemsData items{{}, "money", static_cast<double>(operation.money)};
    for (const ItemCount& needed : operation.items) items.items.emplace_back(needed.item, needed.count);
    removeSidePanel(game.descriptionGrp);
    game.descriptionGrp = createDescriptionGrp(
        game, {.titlePicture = game.texts.picture("t_useUpItems.png"), .data = items, .position = kPanelBtm});
    // The characteristic is its own confirm button: pressing "str" again makes prevButton equal to
    // the command, and operation then calls operate.
    showActionButtons(game, ButtonRow{"back", stat});
}

// The talk on the way to the execution room, after the payment.
void leadAway(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    const CharFigurePtr doctor = scene.currentSelectedChar;
    say(game, doctor, line(game, 12), "blue");
    // The entries play in order, so the function at the end moves the player only after the last
    // line.
    startQueue(game, {ConversationEntry::line(line(game, 13), scene.mainChar),
                      ConversationEntry::line(line(game, 14), scene.mainChar, "red"),
                      ConversationEntry::line(line(game, 15), doctor),
                      ConversationEntry::function([](Game& game) {
                          game.data.sickBayTime = 0;
                          game.data.location = {scenes::kExecutionRoom, 1};
                          // Location and sick bay time are set before the hook is called. If it
                          // does not start the operation, the service is closed here instead.
                          if (!stageHooks(game).startOperation(game)) endService(game);
                      })});
    showActionButtons(game, ButtonRow{"continue"});
}

// All items and the money are checked before anything is booked or taken, so a shortage of one
// item costs the player nothing.
void operate(Game& game, const std::string& stat, const Operation& operation) {
    for (const ItemCount& needed : operation.items)
        if (!checkInventory(game, needed.item, needed.count)) return;
    if (!checkMoney(game, operation.money)) return;
    bookOperation(game.data, stat);
    removeSidePanel(game.descriptionGrp);
    createOutCome(game, stat);
    for (const ItemCount& needed : operation.items) addOutCome(game, needed.item, -needed.count);
    // Money is the last change added and carries the callback, so leadAway follows the whole
    // outcome.
    addOutCome(game, "money", -operation.money, true, leadAway);
}

void operation(Game& game, Press& press) {
    const Operation* operation = findIn(game.table.madDoctor, press.command);
    if (!operation) return;
    if (game.dispatch.prevButton == press.command) operate(game, press.command, *operation);
    else offerOperation(game, press.command, *operation);
}

bool atTheMadDoctor(const Game& game, const Press&) { return selectedStaff(game, kMadDoctor); }

}  // namespace

void registerMadDoctorCommands(CommandTable& table) {
    // One handler serves the five commands and tells them apart by press.command.
    for (const std::string_view stat : kStats) table.addSelectedChar(std::string(stat), operation, atTheMadDoctor);
}

}  // namespace game
