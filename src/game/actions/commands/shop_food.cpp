/*
 * Runs the inventory, pets and shop lists and what their rows do. The openers build a list and its
 * buttons, while buy and eat take the item from the pressed row, check it, and report the changes
 * through an outcome panel. The last outcome line carries a callback that restores the buttons or
 * moves the player on. Buying also lowers the stock of the gang shop that the open list shows.
 */
#include "game/actions/commands/shop_food.h"

#include "game/bar/action_bar.h"
#include "game/bar/command_table.h"
#include "game/core/scene_ids.h"
#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/roll/roll_close.h"
#include "game/interface/outcome_panel.h"
#include "game/interface/speech_bubble.h"
#include "game/pages/list_page.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/quest_progress.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/item_catalogue.h"
#include "game/rules/tables/texts.h"
#include "game/shell/sounds.h"
#include "game/stage/location.h"

namespace game {

namespace {

constexpr int kInventoryTutorialStep = 3;
// Used here just to fill the number into the notice; the decision in openPets rests on
// petsAllowed.
constexpr int kPetsAllowedAt = 20;
constexpr int kSickBayHours = 4;
constexpr const char* kSickPill = "pillSick";

// Items that raise a characteristic when bought.
struct StatItem {
    const char* stat;
    int amount;
};
// The gain comes on top of the item itself: buying "luckyBall" adds the ball and 2 "luck".
const ByName<StatItem> kStatItems{
    {"pellit", {"int", 1}}, {"dunmarShoe", {"agi", 1}}, {"sunGlasses", {"cha", 1}}, {"luckyBall", {"luck", 2}}};

// Eating these is no meal; eating the sweet ones counts a sugar rush.
constexpr std::string_view kNoMeal[] = {"candy", "coffee"};
constexpr std::string_view kSweets[] = {"candy", "donuts"};
constexpr std::string_view kSweetGoals[] = {"donuts", "desert", "candy"};

template <std::size_t N>
bool among(const std::string_view (&list)[N], std::string_view value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

void openInventory(Game& game, Press&) {
    createListGrp(game, "inventory");
    showActionButtons(game, ButtonRow{"back", "pets"});
    if (game.data.tutorial == kInventoryTutorialStep) game.data.tutorial = kInventoryTutorialStep + 1;
}

// The list is built even when pets are not allowed yet; the notice is then laid over it, and
// closing the notice brings the button row back.
void openPets(Game& game, Press&) {
    createListGrp(game, "pets");
    showActionButtons(game, ButtonRow{"back", "inventory"});
    if (game.data.petsAllowed == true) return;
    const Texts& texts = game.texts;
    createOutCome(game, "pets");
    addOutComeText(game, texts.text("actions", "pets4"), "red");
    addOutComeText(game, fill(texts.text("actions", "petBunny"), placeholder::kNumber, kPetsAllowedAt), "red");
    addOutCome(game, "nothing", 0, true, [](Game& g) { showActionButtons(g, ButtonRow{"back", "inventory"}); });
}

void openShop(Game& game, Press&) {
    closeDialogue(game);
    const CharFigurePtr& keeper = game.sceneGrp.currentSelectedChar;
    // Without a selected keeper the shop opens for gang number 0.
    createListGrp(game, "shop", keeper ? game.table.gangNumber(keeper->gang) : 0);
    showActionButtons(game, ButtonRow{"back"});
}

// Takes one from the first row that carries the item and stops. The gang is read from the open
// list, so the shop list must still be the current one; a gang without a shop is left alone.
void lowerStock(Game& game, const std::string& item) {
    OneList<OneList<ShopRow>>& shops = game.data.gangItems;
    const int gang = game.listScroll.whichGang;
    if (!shops.has(gang)) return;
    for (ShopRow& row : shops[gang]) {
        if (row.item != item) continue;
        --row.stock;
        return;
    }
}

void buy(Game& game, Press& press) {
    const std::string item = press.fields.whichItem;
    const int price = press.fields.howMuch;
    // The money check comes before any change, so a refused purchase adds no item and leaves the
    // stock as it was.
    if (!checkMoney(game, price)) return;
    createOutCome(game, "buy");
    addOutCome(game, item, 1);
    if (const StatItem* stat = findIn(kStatItems, item)) addOutCome(game, stat->stat, stat->amount);
    addOutCome(game, "money", -price, true, [](Game& g) {
        g.sceneGrp.timePassed = true;
        showActionButtons(g, ButtonRow{"back"});
    });
    // The stock goes down before the list is updated, so the update works from the new number.
    lowerStock(game, item);
    updateListGrp(game);
    playSound(game, "buyitem");
}

// The location is written to the game data before the scene is created. Area 1 and a stay of 4
// hours are set in the same step.
void goToSickBay(Game& game) {
    closeRollDiceGrp(game, {.noRestore = true});
    game.data.sickBayTime = kSickBayHours;
    game.data.location = {.scene = scenes::kSickBay, .area = 1};
    createLocation(game, scenes::kSickBay, true);
}

void eat(Game& game, Press& press) {
    const std::string item = press.fields.whichItem;
    const FoodEffect* food = findIn(game.table.allItems.foodInfo, item);
    // An item without a food entry ends the press before it is counted or taken from the
    // inventory.
    if (!food) return;
    MyRecord& record = game.data.myRecord;
    createOutCome(game, "eat1");
    const bool sickPill = item == kSickPill;
    if (sickPill) {
        addOutComeText(game, game.texts.text("myDialogue", kSickPill));
        ++record.pillSick;
    }
    addOutCome(game, item, -1);
    // Effects of zero are skipped, so the panel has no empty lines.
    if (food->energy != 0) addOutCome(game, "energy", food->energy);
    if (food->health != 0) addOutCome(game, "health", food->health);
    if (food->happiness != 0) addOutCome(game, "happiness", food->happiness);
    if (!among(kNoMeal, item)) game.data.weeklyReset.eatFood = true;
    if (among(kSweets, item)) {
        ++record.sugarRush;
        // One sweet moves all three goals on by 1, whichever sweet it was: eating candy also
        // counts towards "donuts" and "desert".
        for (const std::string_view goal : kSweetGoals) updateQuestItems(game, goal, 1);
    }
    // The pill's effect waits until the panel is closed. The flag is copied into the callback
    // because the press is over by then.
    addOutCome(game, "nothing", 0, true, [sickPill](Game& g) {
        if (sickPill) {
            goToSickBay(g);
            return;
        }
        createListGrp(g, "inventory");
        showActionButtons(g, ButtonRow{"back"});
    });
}

}  // namespace

void registerShopFoodCommands(CommandTable& table) {
    table.addGeneric("inventory", openInventory);
    table.addGeneric("pets", openPets);
    table.addGeneric("shop", openShop);
    table.addGeneric("buy", buy);
    table.addGeneric("eat1", eat);
}

}  // namespace game
