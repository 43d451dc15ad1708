/*
 * Runs the kitchen at lunch: finding a free table, eating, taking food by a roll, offering it to
 * an inmate, giving way and leaving. Except for "leave", the commands are registered with a
 * lunchTime condition. Taking and offering work in two presses, the first opening a panel and the
 * second acting on it. Handlers meet through sceneGrp: allCharClickable guards clicks on
 * characters, and skillButtonArrays holds the row of buttons to come back to, which is worked out
 * again whenever food has been used up.
 */
#include "game/actions/commands/lunch.h"

#include "game/bar/action_bar.h"
#include "game/bar/command_table.h"
#include "game/core/scene_ids.h"
#include "game/rules/tables/texts.h"
#include "game/figure/char_figure.h"
#include "game/stage/scene_lines.h"
#include "game/core/contains.h"
#include "game/game.h"
#include "game/interface/outcome_panel.h"
#include "game/interface/speech_bubble.h"
#include "game/roll/description_panel.h"
#include "game/roll/roll_close.h"
#include "game/roll/roll_panel.h"
#include "game/roll/roll_start.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/quest_progress.h"
#include "game/stage/figure_kit.h"
#include "game/stage/lunch_hall.h"
#include "game/stage/clock.h"
#include "game/stage/change_scene.h"
#include "platform/runtime.h"

namespace game {

namespace {

// Used twice in a row by backDown, so the player starts to leave about 1000 ms after the press.
constexpr double kBackDownStepMs = 500;

bool atLunch(const Game& game, const Press&) { return game.sceneGrp.lunchTime; }

bool holdsLunch(Game& game) { return checkInventory(game, "food", 1, true) || checkInventory(game, "desert", 1, true); }

// "eat" while the player holds food or a dessert, else "leave".
ButtonRow rowAfterEating(Game& game) { return holdsLunch(game) ? ButtonRow{"eat"} : ButtonRow{"leave"}; }

// Accepts null, since a figure may have no food on the table. The food is hidden and its plate
// shown in its stead.
void showEaten(FoodHolder* holder) {
    if (!holder) return;
    holder->food->isVisible = false;
    holder->plate->isVisible = true;
}

// A toggle that uses allCharClickable as its memory: when characters are clickable, the free table
// sides light up and clicking is turned off; the next press hides the glows and turns it on again.
void selectTable(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    const bool showing = scene.allCharClickable;
    for (std::size_t row = 0; scene.lunch && row < scene.lunch->kitchenSets.size(); ++row)
        for (int side = 1; side <= 2; ++side) {
            bool free = false;
            // Seats count from 1, three to a side: side 1 covers seats 1 to 3 and side 2 seats 4
            // to 6, at indexes 0 to 2 and 3 to 5. One empty seat is enough to make the side free.
            for (int seat = 3 * side - 2; seat <= 3 * side; ++seat)
                if (!scene.lunch->sortCharArray[row][static_cast<std::size_t>(seat - 1)]) free = true;
            scene.lunch->kitchenSets[row].tableGlowArray[static_cast<std::size_t>(side - 1)]->isVisible = showing && free;
        }
    scene.allCharClickable = !showing;
}

void gangTable(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    closeRollDiceGrp(game, {.nextRow = scene.skillButtonArrays, .noRestore = true});
    // The icon name carries the holder's gang number, so gang 3 gives "gangLogo3". With nobody
    // holding the table, no line is spoken.
    if (const CharFigurePtr holder = scene.gangTableChar)
        sayLine(game, game.texts.text("myDialogue", "getLost"), *holder,
                {.colour = "red", .icon = "gangLogo" + std::to_string(holder->gangNum)});
}

// Uses up one food and one dessert at once when both are held, and does nothing when neither is.
void eat(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    const bool food = checkInventory(game, "food", 1, true);
    const bool dessert = checkInventory(game, "desert", 1, true);
    if (!food && !dessert) return;
    // Runs after the outcome, when the items have been taken off, so a player with food left gets
    // "eat" again and otherwise "leave".
    const auto finish = [](Game& game) {
        game.sceneGrp.skillButtonArrays = rowAfterEating(game);
        game.sceneGrp.allCharClickable = true;
        showLocationRow(game);
    };
    createOutCome(game, "eat");
    if (food) addOutCome(game, "food", -1);
    if (dessert) addOutCome(game, "desert", -1);
    if (dessert) addOutCome(game, "happiness", 3);
    // Energy is 35 for both, 28 for food alone and 7 for dessert alone. The flag is true only on
    // the last change added: this one for a dessert alone, the health change below when there is
    // food.
    addOutCome(game, "energy", food && dessert ? 35 : food ? 28 : 7, !food, finish);
    if (food) addOutCome(game, "health", 2, true, finish);
    if (dessert) {
        // One dessert counts towards three quest items, whichever of them the quest asks for.
        for (const char* key : {"donuts", "desert", "candy"}) updateQuestItems(game, key, 1);
        ++game.data.myRecord.sugarRush;
    }
    game.data.weeklyReset.eatFood = true;
    FoodHolder* own = scene.mainChar ? scene.mainChar->myFoodOnTable.get() : nullptr;
    // The player's own plate is emptied first and skipped in the loop below, where each other
    // plate is emptied only if the draw gives 2.
    showEaten(own);
    if (!scene.lunch) return;
    for (KitchenSet& set : scene.lunch->kitchenSets)
        for (const auto& holder : set.foodArray)
            if (holder.get() != own && game.random.random(1, 2) == 2) showEaten(holder.get());
}

// Registered without the lunch condition, so it covers both cases: outside lunch the scene changes
// at once, during lunch the player first walks out through leaveKitchen.
void leave(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    if (!scene.lunchTime) {
        closeDialogue(game);
        scene.checkChangeScene = true;
        changeScene_f(game);
        return;
    }
    scene.allCharClickable = false;
    // Both flags are set before the walk begins, so they already hold while the player is on the
    // way out.
    scene.changeSceneNow = true;
    if (scene.mainChar) leaveKitchen(game, *scene.mainChar);
}

void backDown(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    updateClock(game, 1);
    scene.allCharClickable = false;
    const CharFigurePtr player = scene.mainChar;
    if (!player) return;
    // Set ahead of leaveKitchen, which the second timer calls, so the action is known before the
    // walk starts.
    player->walkFinishAction = "kitchen_BackDown";
    showEaten(player->myFoodOnTable.get());
    closeDialogue(game);
    // The timers hold only a weak pointer and lock it when they fire. If the figure is gone by
    // then, the rest of the sequence is dropped.
    std::weak_ptr<CharFigure> watch = player;
    game.runtime.timers().after(
        kBackDownStepMs,
        [&game, watch] {
            const CharFigurePtr player = watch.lock();
            if (!player) return;
            createDialogueFace(game, *player, "cry");
            game.runtime.timers().after(
                kBackDownStepMs, [&game, watch] { if (const auto p = watch.lock()) leaveKitchen(game, *p); }, 1, player);
        },
        1, player);
}

// With no roll panel, or with one that is a list, the press opens the spin for this command. A
// press while the spin panel is open starts the roll.
void takeFood(Game& game, Press& press) {
    if (game.rollDiceGrp && !game.rollDiceGrp->isList) {
        startRoll(game);
        clearActionButtons(game);
        return;
    }
    createRollDiceGrp(game, "spin", press.command);
    game.sceneGrp.allCharClickable = false;
}

void takeFoodSuccess(Game& game, Press&) {
    SceneGrp& scene = game.sceneGrp;
    clearActionButtons(game);
    scene.skillButtonArrays = {"eat"};
    // The victim is fetched before deselectChar below lets go of the selection. He gets angry,
    // walks out and can no longer be clicked.
    if (const CharFigurePtr victim = scene.currentSelectedChar) {
        emote(game, victim, "angry");
        leaveKitchen(game, *victim);
        victim->cannotClick = true;
    }
    deselectChar(game);
    closeRollDiceGrp(game);
}

// What sets the food offer apart from the dessert offer, so that one function can handle both.
struct FoodOffer {
    const char* command;
    // Names the flag on the inmate that records this kind of gift. Food and dessert have separate
    // flags, so an inmate can accept one of each.
    bool CharFigure::*given;
    const char* refusal;
    const char* item;
    int relation;
    const char* firstPressText;
};
constexpr FoodOffer kOffers[] = {
    {"offerFood", &CharFigure::offerFood, "rejectFood", "food", 24, "offerFood"},
    {"offerDesert", &CharFigure::offerDesert, "rejectDessert", "desert", 19, "offerDessert"},
};

// Ends in one of three ways: a refusal if the inmate already had this gift, a preview on the first
// press, or the gift itself when the same command is pressed again.
void offer(Game& game, const FoodOffer& what) {
    SceneGrp& scene = game.sceneGrp;
    const CharFigurePtr inmate = scene.currentSelectedChar;
    if (!inmate) return;
    if ((*inmate).*what.given) {
        say(game, inmate, game.texts.text("myDialogue", what.refusal));
        showActionButtons(game, ButtonRow{"back"});
        return;
    }
    // The preview shows the cost of one item and repeats the command as a button, which leads to
    // the branch below.
    if (game.dispatch.prevButton != what.command) {
        removeSidePanel(game.descriptionGrp);
        game.descriptionGrp = createDescriptionGrp(game, {.titlePicture = game.texts.picture("t_useUpItems.png"),
                                                          .data = ItemsData{.items = {{what.item, 1}}},
                                                          .text = game.texts.text("myDialogue", what.firstPressText)});
        showActionButtons(game, ButtonRow{"back", what.command});
        scene.allCharClickable = false;
        return;
    }
    // Checked before any record, flag or relation changes, so a failed check leaves the offer
    // open.
    if (!checkInventory(game, what.item, 1)) return;
    // Desserts are counted in this record as well.
    ++game.data.myRecord.offerFood;
    updateGangQuestItems(game, "prisoner", inmate->charNum, what.command);
    (*inmate).*what.given = true;
    removeSidePanel(game.descriptionGrp);
    createOutCome(game, what.command);
    addOutComeRelation(game, {RelationKind::prisoner, "", inmate->charNum, what.relation});
    // The row is worked out once the item is gone: giving away the last of the food and desserts
    // turns "eat" into "leave".
    addOutCome(game, what.item, -1, true, [](Game& game) {
        game.sceneGrp.skillButtonArrays = rowAfterEating(game);
        deselectChar(game);
        game.sceneGrp.allCharClickable = true;
        showLocationRow(game);
    });
}

}  // namespace

void registerLunchCommands(CommandTable& table) {
    table.addLocation(scenes::kKitchen, "selectTable", selectTable, atLunch);
    table.addLocation(scenes::kKitchen, "gangTable", gangTable, atLunch);
    table.addLocation(scenes::kKitchen, "eat", eat, atLunch);
    table.addLocation(scenes::kKitchen, "leave", leave);
    table.addLocation(scenes::kKitchen, "backDown", backDown, atLunch);
    for (const char* command : {"takeFood", "takeDesert"}) table.addLocation(scenes::kKitchen, command, takeFood, atLunch);
    for (const char* command : {"takeFoodSuccess", "takeDesertSuccess"})
        table.addLocation(scenes::kKitchen, command, takeFoodSuccess, atLunch);
    // Capturing by reference is sound because kOffers has static storage and outlives the
    // handlers.
    for (const FoodOffer& what : kOffers)
        table.addLocation(scenes::kKitchen, what.command, [&what](Game& game, Press&) { offer(game, what); }, atLunch);
}

}  // namespace game
