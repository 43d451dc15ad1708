#include "game/actions/commands/quest_actions.h"

#include <string>

#include "game/actions/action_bar.h"
#include "game/actions/command_table.h"
#include "game/core/identifiers.h"
#include "game/game.h"
#include "game/interface/outcome_panel.h"
#include "game/interface/speech_bubble.h"
#include "game/pages/list_page.h"

namespace game {

namespace {

constexpr int kMyJobsTutorialStep = 2;
constexpr int kGangPage = 4;
constexpr int kSnitchPage = 6;
constexpr const char* kBoards[] = {"gangJobs", "commonJobs", "snitchJobs", "myJobs"};

int playerGang(const Game& game) { return game.table.gangNumber(game.data.charInfos.gang); }

void openBoard(Game& game, Press& press) {
    closeDialogue(game, true);
    createListGrp(game, press.command, playerGang(game));
    showActionButtons(game, ButtonRow{"back"});
    if (press.command == "myJobs" && game.data.tutorial == kMyJobsTutorialStep) game.data.tutorial = kMyJobsTutorialStep + 1;
}

void giveUp(Game& game, Press& press) {
    OneList<QuestEntry>& held = game.data.gangQuest;
    const int index = press.fields.whichJob;
    if (!held.has(index)) return;
    held.erase(index);
    createOutCome(game, "jobFailed");
    addOutCome(game, "fame", -1, true, [](Game& g) {
        g.sceneGrp.allCharClickable = true;
        g.hooks.deselectChar(g);
        showLocationRow(g);
    });
    closeDialogue(game, true);
}

void gangMenu(Game& game, Press&) {
    showActionButtons(game, ButtonRow{"cancel", "gangInfo", "gangJobs"});
    auto& buttons = game.btmNavGrp.buttonGrp;
    if (!buttons.empty()) buttons.front()->whichButton = "back";
    game.sceneGrp.currentSelectedGang = game.data.charInfos.gang;
}

}  // namespace

void registerQuestCommands(CommandTable& table) {
    for (const char* board : kBoards) table.addGeneric(board, openBoard);
    table.addGeneric("giveUp", giveUp);
    for (int gang = 1; gang <= kGangCount; ++gang)
        table.addGeneric("gangLogo" + std::to_string(gang), gangMenu,
                         [gang](const Game& game, const Press&) { return playerGang(game) == gang; });
    table.addGeneric("gangInfo", [](Game& game, Press&) { game.hooks.createCharPage(game, kGangPage, ""); });
    table.addGeneric("snitchInfo", [](Game& game, Press&) { game.hooks.createCharPage(game, kSnitchPage, ""); });
}

}  // namespace game
