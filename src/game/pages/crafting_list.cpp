/*
 * Lists the recipes and carries a craft through from the button to the outcome panel.
 * registerCraftingList gives the list page its callbacks, and fillRecipeRow builds each row with a
 * button that leads to craftButton_f. That function makes the checks and goes on to craftItem,
 * either directly or through the confirmation popup. Recipes are passed along as numbers counted
 * from 1, and recipeAt turns them into table entries. The outcome panel's last step opens the list
 * again, so its rows are filled from the new inventory.
 */
#include "game/pages/crafting_list.h"

#include <type_traits>

#include "game/bar/action_bar.h"
#include "game/game.h"
#include "game/bar/bottom_bar.h"
#include "game/pages/pages_hooks.h"
#include "game/rules/rules_hooks.h"
#include "game/interface/button_pulse.h"
#include "game/interface/icon_buttons.h"
#include "game/interface/multi_line_text.h"
#include "game/interface/outcome_panel.h"
#include "game/pages/list_page.h"
#include "game/pages/menu_popup.h"
#include "game/pages/page_parts.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/quest_progress.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/shell/sounds.h"
#include "platform/text.h"

namespace game {

namespace {

constexpr double kIconScale = 0.85;
constexpr double kIconY = -12;
constexpr double kCountY = 25;
constexpr double kLineY = 42;
constexpr std::size_t kLongLine = 50;  // bytes; a longer line is drawn smaller
constexpr int kCraftHappiness = 2;
constexpr double kHalf = 0.5;
constexpr double kConfirmationCloseMs = 300;  // the slide down; the backdrop fades faster
constexpr double kConfirmationFadeMs = 200;

// The title and three lines of a list's header, as the list page takes them.
using HeaderLines = std::invoke_result_t<decltype(ListKind::header), Game&, int>;

// Recipe 1 is element 0. Because of at, a number outside the table, 0 included, throws instead of
// reading past the end.
const Recipe& recipeAt(const Game& game, int recipe) {
    return game.table.crafting.at(static_cast<std::size_t>(recipe - 1));
}

int held(Game& game, const std::string& item) { return checkInventoryCount(game, item, 1, true); }

bool intelligenceShort(const Game& game, const Recipe& recipe) {
    return game.data.charStats.intel < recipe.minimumInt;
}

void addCount(platform::Group& row, int count, double x, platform::Color colour) {
    addText(row, std::to_string(count) + "/1", kMyFont2, 14, x, kCountY, colour);
}

CommandButtonPtr addRecipeIcon(Game& game, platform::Group& row, const std::string& id, double x, int frame) {
    auto icon = createItemButton(game, id, x, kIconY, &row, frame);
    icon->xScale = icon->yScale = kIconScale;
    return icon;
}

void fillRecipeRow(Game& game, ListRow& row, int index) {
    const Recipe& recipe = recipeAt(game, index);
    const RecipeCounts counts = recipeHeldCounts(game, index);
    row.myIconsGrp = row.insert(std::make_shared<platform::Group>());
    platform::Group& icons = *row.myIconsGrp;
    const bool two = recipe.requiredItem.size() > 1;
    addRecipeIcon(game, icons, recipe.requiredItem[0], -120, 3);
    addCount(icons, counts.first, -120, counts.first < 1 ? kRed : kBlue);
    // Counts what the row shows, not the raw inventory, so a recipe that needs two of the same
    // item is short with only one held: its second count is then 0.
    bool shortOfItems = counts.first < 1;
    if (two) {
        addText(icons, "+", kMyFont2, 22, -84, kIconY);
        addRecipeIcon(game, icons, recipe.requiredItem[1], -50, 3);
        addCount(icons, counts.second, -50, counts.second < 1 ? kRed : kBlue);
        shortOfItems = shortOfItems || counts.second < 1;
    }
    addPicture(icons, "arrow_craft.png", 30, 20, 0, kIconY);
    addRecipeIcon(game, icons, recipe.result, 50, 5);
    addCount(icons, held(game, recipe.result), 50, kBlack);

    const bool dull = intelligenceShort(game, recipe);
    const std::string line = recipe.description.empty()
                                 ? fill(game.texts.text("actions", "craft5"), placeholder::kNumber, recipe.minimumInt)
                                 : recipe.description;
    auto text = addText(row, line, kMyFont, line.size() > kLongLine ? 11 : 13, -30, kLineY, dull ? kRed : kBlue);
    // A line wider than 220 is squeezed to fit; one of 275 gets a scale of 0.8.
    if (text->width() > 220) text->xScale = 220 / text->width();

    auto craft = createIconButton(game, "craft", 114, -5, &row, 4);
    craft->xScale = craft->yScale = kIconScale;
    craft->pressSlop = 5;
    craft->beforePress = [&game](platform::TouchEvent& event) { return buttonPulse_f(game, event); };
    craft->handler = [index](Game& game, const std::string&, const ButtonFields&) { craftButton_f(game, index); };
    // The dimmed button keeps its handler. A tap on it still reaches craftButton_f, which checks
    // again and refuses the craft.
    if (dull || shortOfItems) craft->alpha = kHalf;
    row.tempBuy = craft;
    showActionButtons(game, ButtonRow{"back"});
}

// Both ways of closing use the same close function, and the shared flag tells them apart: the
// craft icon sets it first, while any other close leaves it false and crafts nothing. It is a
// shared_ptr because the lambdas are copied and outlive this call; a plain local would be gone,
// and separate copies would not see the change.
void openConfirmation(Game& game, int recipe) {
    const std::string result = recipeAt(game, recipe).result;
    auto craftThis = std::make_shared<bool>(false);
    auto close = [&game, recipe, craftThis](const platform::TouchEvent* event) {
        return closeMenuPopup(
            game, event,
            [recipe, craftThis](Game& game, const MenuPopup&) {
                if (*craftThis) craftItem(game, recipe);
            },
            {.slideMs = kConfirmationCloseMs, .fadeMs = kConfirmationFadeMs});
    };
    openMenuPopup(game, {}, close, [&game, result, craftThis, close](MenuPopup& popup) {
        createMultiLineText(game, {.text = game.texts.text("actions", "craft4"), .font = kMyFont, .fontSize = 15,
                                   .width = 155, .x = kContentWidth / 2, .y = kContentHeight / 2 - 60,
                                   .textColor = kBlue, .displayGrp = &popup});
        auto icon = createItemButton(game, result, kContentWidth / 2, kContentHeight / 2, &popup, kAutoFrame, true, true);
        icon->xScale = icon->yScale = 1.2;
        addMenuIcon(game, popup, "craft", kContentWidth / 2, kContentHeight / 2 + 70, [craftThis, close](Game&) {
            *craftThis = true;
            // There is no touch event to pass on here, hence the null. The flag must be set before
            // this call, as the callback given to closeMenuPopup reads it.
            close(nullptr);
        });
    });
}

}  // namespace

// For a pair of the same item, 0 held gives 0 and 0, 1 gives 1 and 0, 2 gives 1 and 1, and 5 gives
// 4 and 4. Both counts therefore reach 1 only when two are held.
RecipeCounts recipeHeldCounts(Game& game, int recipe) {
    const auto& items = recipeAt(game, recipe).requiredItem;
    const int first = held(game, items[0]);
    if (items.size() < 2) return {first, 0};
    if (items[1] != items[0]) return {first, held(game, items[1])};
    return {first >= 2 ? first - 1 : first, first >= 1 ? first - 1 : first};
}

void craftButton_f(Game& game, int recipe) {
    playSound(game, "mouseUp");
    if (game.sceneGrp.checkChangeScene) return;
    const Recipe& chosen = recipeAt(game, recipe);
    if (intelligenceShort(game, chosen)) {
        createNotEnoughGrp(game, NotEnoughKind::intelligence);
        return;
    }
    // Goes by item and count, unlike the row's display, and stops at the first need that is not
    // met.
    for (const ItemCount& need : chosen.needs())
        if (!checkInventory(game, need.item, need.count)) return;
    if (chosen.requiredItem[0] == "cockroach") craftItem(game, recipe);
    else openConfirmation(game, recipe);
}

// Makes no checks of its own, so callers must have made sure that the items are there.
void craftItem(Game& game, int recipe) {
    const Recipe& made = recipeAt(game, recipe);
    MyRecord& record = game.data.myRecord;
    if (made.makesDrug()) ++record.drugLord;
    TradeResult result{made.result, 0};
    if (made.tradesCockroach()) {
        result = drawCockroachTrade(game.table.allItems.cockroachTrade, game.random);
        // The counter goes up before updateQuestItems, which is handed the new total. A cockroach
        // trade raises this counter and not craftman.
        ++record.cockroachKing;
        updateQuestItems(game, "cockroach", record.cockroachKing, true);
    } else {
        ++record.craftman;
        updateQuestItems(game, "crafting", record.craftman, true);
    }
    pagesHooks(game).updateClock(game, 1);
    createOutCome(game, "crafting");
    // One entry is added for each required item, so a recipe that names the same item twice uses
    // up two.
    for (const std::string& used : made.requiredItem) addOutCome(game, used, -1);
    // An empty item name means that the trade drew money instead of an item.
    if (result.item.empty()) addOutCome(game, "money", result.money);
    else addOutCome(game, result.item, 1);
    addOutCome(game, "happiness", kCraftHappiness, true, [](Game& game) {
        createListGrp(game, kCraftingList, 0);
        showActionButtons(game, ButtonRow{"back"});
    });
}

void registerCraftingList(Game& game) {
    registerListKind(game, kCraftingList,
                     {.rowHeight = 110,
                      .paper = "paper_mission2.png",
                      .count = [](Game& game) { return static_cast<int>(game.table.crafting.size()); },
                      .header = [](Game& game, int) -> HeaderLines {
                          const Texts& texts = game.texts;
                          return {texts.text("actions", "craft1"), texts.text("actions", "craft2"), "",
                                  texts.text("actions", "craft3")};
                      },
                      .fillRow = fillRecipeRow});
}

}  // namespace game
