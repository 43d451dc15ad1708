/*
 * Handles the evening commands of the own cell, registered for that cell's branch of the location
 * table. Reading takes two presses of the same button, told apart by whether a description panel
 * is open: the first shows what is used up, the second checks the stock and applies the effects.
 * Clicking on people is off from the first press until the outcome panel's last entry runs its
 * continuation. The tunnel trip depends on witnesses and on the hour, while the remaining commands
 * just open their page or start the sleep.
 */
#include "game/actions/commands/night.h"

#include "game/bar/action_bar.h"
#include "game/bar/command_table.h"
#include "game/actions/sleep.h"
#include "game/core/scene_ids.h"
#include "game/game.h"
#include "game/interface/emote_faces.h"
#include "game/pages/list_page.h"
#include "game/pages/pages_hooks.h"
#include "game/pages/train_skills_page.h"
#include "game/stage/screen_effect.h"
#include "game/interface/outcome_panel.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/quest_progress.h"
#include "game/roll/description_panel.h"
#include "game/rules/tables/texts.h"
#include "game/stage/figure_kit.h"
#include "game/stage/location.h"
#include "game/stage/witnesses.h"

namespace game {

namespace {

constexpr int kDiyHappiness = 31;
constexpr int kDiyEnergy = -5;
// The hours in which sneaking out to the store room is too risky.
constexpr int kRiskyFrom = 4;
constexpr int kRiskyUntil = 20;

// Runs as the continuation of the last outcome entry in readDiy(), undoing the click lock that
// diy() set on its first press.
void restoreCellRow(Game& game) {
    game.sceneGrp.allCharClickable = true;
    showLocationRow(game);
}

void readDiy(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    removeAllFaces(game);
    if (scene.mainChar) createDialogueFace(game, *scene.mainChar, "satisfy");
    createOutCome(game, "diy");
    addOutComeText(game, game.texts.text("myDialogue", "readDIY"));
    addOutCome(game, "diy", -1);
    addOutCome(game, "energy", kDiyEnergy);
    // Only this last entry passes true and a continuation, so the cell's row comes back once the
    // panel is done.
    addOutCome(game, "happiness", kDiyHappiness, true, restoreCellRow);
    startScreenEffect(game, "heart");
    removeSidePanel(game.descriptionGrp);
    pagesHooks(game).updateClock(game, 1);
    // The count is raised before the call, so the quest check sees this reading included.
    updateQuestItems(game, "diy", ++game.data.myRecord.diy, true);
}

// First press: the item it uses up; second press (its panel open): reading.
void diy(Game& game, Press&) {
    if (!game.descriptionGrp) {
        game.descriptionGrp = createDescriptionGrp(game, {.titlePicture = game.texts.picture("t_useUpItems.png"),
                                                          .data = ItemsData{.items = {{"diy", 1}}},
                                                          .text = game.texts.text("actions", "diy")});
        showActionButtons(game, ButtonRow{"back", "diy"});
        game.sceneGrp.allCharClickable = false;
        return;
    }
    if (checkInventory(game, "diy", 1)) readDiy(game);
}

void storeRoom(Game& game, Press&) {
    if (!checkNoWitnesses(game)) return;
    SceneGrp& scene = game.sceneGrp;
    // The range is half open: hours 4 and 19 are refused, while 20 is allowed, and so are 0 to 3.
    if (game.data.myTime >= kRiskyFrom && game.data.myTime < kRiskyUntil) {
        if (scene.mainChar) sayLine(game, game.texts.text("myDialogue", "risky"), *scene.mainChar);
        scene.conversationArray = std::vector<ConversationEntry>{};
        scene.conversationNum = 1;
        showActionButtons(game, ButtonRow{"continue"});
        return;
    }
    game.data.location = Location{.scene = scenes::kStoreRoom, .area = 1};
    createLocation(game, game.data.location.scene);
}

}  // namespace

void registerNightCommands(CommandTable& table) {
    table.addLocation(kOwnCellBranch, "diy", diy);
    table.addLocation(kOwnCellBranch, "storeRoom", storeRoom,
                      [](const Game& game, const Press&) { return game.dispatch.prevButton != "digTunnel"; });
    table.addLocation(kOwnCellBranch, "trainSkills", [](Game& game, Press&) { createTrainSkillsPage(game); });
    table.addLocation(kOwnCellBranch, "crafting", [](Game& game, Press&) { createListGrp(game, "crafting", 0); });
    table.addLocation(kOwnCellBranch, "sleep", [](Game& game, Press&) { goToSleep(game); });
}

}  // namespace game
