/*
 * Plays the shower scene as a chain of dice rolls. A roll is opened and started by showerRoll, but
 * its result is judged in back, once the panel is closed: a won roll counts a shower, a lost
 * "shower" drops the soap, and a lost "pickUpSoap" gets the player thrown out. The handlers steer
 * what comes next through skillButtonArrays, and they share the shower's slots, which showerMates
 * reads. Shower gel gives a shower without a roll, and jokes drive a mate out.
 */
#include "game/actions/commands/showers.h"

#include "game/bar/action_bar.h"
#include "game/bar/command_table.h"
#include "game/core/scene_ids.h"
#include "game/interface/emote_faces.h"
#include "game/stage/figure_kit.h"
#include "game/figure/char_figure.h"
#include "game/stage/scene_lines.h"
#include "game/game.h"
#include "game/interface/bars.h"
#include "game/interface/outcome_panel.h"
#include "game/interface/speech_bubble.h"
#include "game/interface/text_split.h"
#include "game/roll/description_panel.h"
#include "game/roll/roll_close.h"
#include "game/roll/roll_panel.h"
#include "game/roll/roll_start.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/quest_progress.h"
#include "game/rules/tables/texts.h"
#include "game/stage/shower_queue.h"
#include "game/stage/change_scene.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr double kExcitementStepMs = 500;
constexpr int kShowerLuck = 2;

std::string dropSoap(const Game& game, int entry) { return game.texts.text("dropSoap", entry); }

bool duringShowers(const Game& game, const Press&) { return game.sceneGrp.showerTime; }

// "leave" and "showerStay" once a shower is taken; only "leave" when no line will come.
ButtonRow rowAfterShower(const Game& game) {
    const SceneGrp& scene = game.sceneGrp;
    if (scene.spawnCharArray.size() <= scene.spawnCharCount) return {"leave"};
    return {"leave", "showerStay"};
}

// Slots can be empty, for instance after a joke has driven a mate out, so they are skipped along
// with the player. Outside a shower the result is an empty list.
std::vector<CharFigurePtr> showerMates(const Game& game) {
    std::vector<CharFigurePtr> mates;
    if (!game.sceneGrp.shower) return mates;
    for (const CharFigurePtr& f : game.sceneGrp.shower->showerSlotArray)
        if (f && !f->isPlayer) mates.push_back(f);
    return mates;
}

// The same pointer also holds list panels, so a panel that exists is not enough; isList tells them
// apart.
bool rollPanelOpen(const Game& game) { return game.rollDiceGrp && !game.rollDiceGrp->isList; }

// The first press opens the roll panel, the press on the panel rolls. The
// shower closes the bubble and, as it rolls, the emotes; the soap's pick-up
// leaves both.
void showerRoll(Game& game, const std::string& action) {
    const bool shower = action == "shower";
    if (shower) closeDialogue(game);
    if (rollPanelOpen(game)) {
        if (shower) removeAllFaces(game);
        startRoll(game);
        clearActionButtons(game);
        return;
    }
    createRollDiceGrp(game, action);
    // Figures cannot be clicked while the panel is open; back gives the clicks up to the player
    // again.
    game.sceneGrp.allCharClickable = false;
}

// The shower mates get excited one by one, 500 ms apart, after the player's line.
void soapDrops(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    ++game.data.myRecord.dropSoapCount;
    scene.skillButtonArrays = {"pickUpSoap", "showerGel"};
    scene.shower->delayCount = 0;
    // This is a separate list, so striking mates off it later leaves the shower's slots untouched.
    scene.shower->delayArray = showerMates(game);
    // One tick per mate, but at least one, because the player's line is said on the first tick
    // even when nobody else is there. Three mates give ticks at 500, 1000 and 1500 ms.
    const int steps = std::max<int>(1, static_cast<int>(scene.shower->delayArray.size()));
    game.runtime.timers().after(
        kExcitementStepMs,
        [&game] {
            SceneGrp& scene = game.sceneGrp;
            if (!scene.shower) return;  // the player has left the showers (the old layer still fades)
            // delayCount serves as a flag that the line has been said. The first mate reacts on
            // this same tick.
            if (scene.shower->delayCount == 0) {
                say(game, scene.mainChar, dropSoap(game, 6));
                scene.shower->delayCount = 1;
            }
            auto& delayed = scene.shower->delayArray;
            if (delayed.empty()) return;
            // The draw runs from 1 to the size, so subtracting 1 gives a valid index. Erasing the
            // chosen mate afterwards keeps anyone from being picked twice.
            const auto at = delayed.begin() + (game.random.random(1, static_cast<int>(delayed.size())) - 1);
            emote(game, *at, "excited");
            delayed.erase(at);
        },
        steps, scene.layer);
}

// The lost pick-up ends the shower. The mates' faces are set before showerEnd, while the slots can
// still be read.
void thrownOut(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    scene.changeSceneNow = true;
    scene.skillButtonArrays = {};
    removeAllFaces(game);
    for (const CharFigurePtr& mate : showerMates(game)) emote(game, mate, "happy");
    showerEnd(game, true);
    say(game, scene.mainChar, dropSoap(game, 7));
    // A first time starts from 0 and gives 2; further times add 2 more.
    game.data.dropSoaped = game.data.dropSoaped.value_or(0) + kShowerLuck;
}

// Closes the roll panel and, if the dice have come to rest, acts on the result. A panel closed
// before that has no consequence beyond restoring the clicks.
void back(Game& game, Press& press) {
    SceneGrp& scene = game.sceneGrp;
    press.backHandled = true;
    // The copy of the pointer, the result and the action are all taken before closeRollDiceGrp,
    // which ends the panel they are read from.
    const std::shared_ptr<RollDiceGrp> panel = rollPanelOpen(game) ? game.rollDiceGrp : nullptr;
    const bool finished = panel && panel->rollFinished && panel->rollBar;
    // Reaching the target is enough: 12 against 12 wins.
    const bool won = finished && panel->myRollNum >= panel->rollBar->maxNum;
    const std::string action = panel ? panel->currentAction : "";
    closeRollDiceGrp(game);
    clearActionButtons(game);
    scene.allCharClickable = true;
    if (!finished) return;
    if (action == "pickUpSoap" && won) {
        ++scene.showerHowManyTimes;
        say(game, scene.mainChar, dropSoap(game, 5));
        removeAllFaces(game);
        for (const CharFigurePtr& mate : showerMates(game)) emote(game, mate, "sad");
        scene.skillButtonArrays = rowAfterShower(game);
    } else if (action == "shower" && won) {
        ++scene.showerHowManyTimes;
        scene.skillButtonArrays = rowAfterShower(game);
    } else if (action == "shower") {
        soapDrops(game);
    } else if (action == "pickUpSoap") {
        thrownOut(game);
    }
}

void showerGel(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    // The first press shows what will be used up, and a second press in a row spends it. Pressing
    // another button in between starts over with the panel.
    if (game.dispatch.prevButton != "showerGel") {
        removeSidePanel(game.descriptionGrp);
        game.descriptionGrp = createDescriptionGrp(game, {.titlePicture = game.texts.picture("t_useUpItems.png"),
                                                          .data = ItemsData{.items = {{"showerGel", 1}}},
                                                          .text = game.texts.text("actions", "showerGel")});
        showActionButtons(game, ButtonRow{"back", "showerGel"});
        scene.allCharClickable = false;
        return;
    }
    // Checked on the second press, before the shower is counted, so a player without gel gains
    // nothing.
    if (!checkInventory(game, "showerGel", 1)) return;
    removeSidePanel(game.descriptionGrp);
    ++scene.showerHowManyTimes;
    removeAllFaces(game);
    scene.skillButtonArrays = rowAfterShower(game);
    createOutCome(game, "shower");
    addOutCome(game, "showerGel", -1);
    addOutCome(game, "happiness", 12);
    addOutCome(game, "energy", 10);
    // The callback on this last line undoes the click lock set by the first press.
    addOutCome(game, "health", 4, true, [](Game& game) {
        game.sceneGrp.allCharClickable = true;
        deselectChar(game);
        showLocationRow(game);
    });
}

void showerStay(Game& game, Press&) {
    showerEnd(game);
    // Set after showerEnd, so the next round starts with "shower" as the one choice.
    game.sceneGrp.skillButtonArrays = {"shower"};
}

// The joke's panel: the butt of it walks out crying, the others are satisfied.
void jokeLanded(Game& game, const std::weak_ptr<CharFigure>& watch) {
    const CharFigurePtr butt = watch.lock();
    createOutCome(game, "jokes");
    if (butt) {
        addOutComeText(game, fill(dropSoap(game, 4), placeholder::kPrisonerName, butt->name));
        addOutComeRelation(game, {RelationKind::prisoner, "", butt->charNum, -35});
    }
    addOutCome(game, "jokes", -1);
    addOutCome(game, "happiness", 25, true, [watch](Game& game) {
        SceneGrp& scene = game.sceneGrp;
        const CharFigurePtr butt = watch.lock();
        if (scene.shower) {
            for (CharFigurePtr& slot : scene.shower->showerSlotArray) {
                if (!slot || slot->isPlayer) continue;
                // Empty slots were skipped above, so a mate who no longer exists matches nobody
                // here.
                if (slot == butt) {
                    emote(game, slot, "cry");
                    walkOutOfScene(game, *slot);
                    // Emptied after the walk has been started, which needs the figure. From here
                    // on showerMates no longer finds this mate.
                    slot.reset();
                } else {
                    emote(game, slot, "satisfy");
                }
            }
        }
        deselectChar(game);
        scene.allCharClickable = true;
        showLocationRow(game);
    });
    updateQuestItems(game, "jokes", ++game.data.myRecord.jokeShower, true);
}

// The joke's text is split at line breaks: the first part is said now and the second is queued,
// with missing parts left blank. The item is taken when jokeLanded runs at the end, not here.
void jokes(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    const CharFigurePtr mate = scene.currentSelectedChar;
    if (!mate || !checkInventory(game, "jokes", 1)) return;
    removeSidePanel(game.descriptionGrp);
    const std::vector<std::string> lines = split(game.texts.randomText(game.random, "lameJokes"), "\n");
    say(game, scene.mainChar, lines.empty() ? "" : lines.front());
    std::weak_ptr<CharFigure> watch = mate;
    scene.conversationArray = std::vector<ConversationEntry>{
        ConversationEntry::line(lines.size() > 1 ? lines[1] : "", scene.mainChar),
        ConversationEntry::line(dropSoap(game, 2), mate, "red"),
        ConversationEntry::line(dropSoap(game, 3), mate, "red"),
        ConversationEntry::function([watch](Game& game) { jokeLanded(game, watch); })};
    scene.conversationNum = 1;
    showActionButtons(game, ButtonRow{"continue"});
    updateGangQuestItems(game, "prisoner", mate->charNum, "jokes");
}

// Outside shower time the scene changes at once. During a shower the player walks out instead,
// with changeSceneNow set beforehand and clicks blocked on the way.
void leave(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    closeDialogue(game);
    if (!scene.showerTime) {
        scene.checkChangeScene = true;
        changeScene_f(game);
        return;
    }
    scene.allCharClickable = false;
    scene.changeSceneNow = true;
    if (scene.mainChar) walkOutOfScene(game, *scene.mainChar);
}

}  // namespace

void registerShowerCommands(CommandTable& table) {
    table.addLocation(scenes::kToilet, "shower", [](Game& game, Press&) { showerRoll(game, "shower"); }, duringShowers);
    table.addLocation(scenes::kToilet, "pickUpSoap", [](Game& game, Press&) { showerRoll(game, "pickUpSoap"); }, duringShowers);
    table.addLocation(scenes::kToilet, "back", back, duringShowers);
    table.addLocation(scenes::kToilet, "showerGel", showerGel, duringShowers);
    // "showerStay" and "leave" carry no shower-time condition. For "leave" this matters, since its
    // handler has a branch for when no shower is running.
    table.addLocation(scenes::kToilet, "showerStay", showerStay);
    table.addLocation(scenes::kToilet, "jokes", jokes, duringShowers);
    table.addLocation(scenes::kToilet, "leave", leave);
}

}  // namespace game
