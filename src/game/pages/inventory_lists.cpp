/*
 * Registers two list kinds and fills their rows: what the player carries, and the pets of the item
 * table. The inventory is put in order once by its prepare step, and its rows then read the stored
 * list by index. The pet rows work out their order from petOrder when they are filled, since that
 * order depends on which pets are owned. In both kinds the row index counts from 1.
 */
#include "game/pages/inventory_lists.h"

#include <memory>

#include "game/core/contains.h"
#include "game/game.h"
#include "game/interface/icon_buttons.h"
#include "game/interface/multi_line_text.h"
#include "game/pages/list_page.h"
#include "game/pages/list_rows.h"
#include "game/pages/page_parts.h"
#include "game/rules/logic/list_rules.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/item_catalogue.h"
#include "game/rules/tables/texts.h"
#include "platform/image.h"

namespace game {

namespace {

constexpr double kRowHeight = 80;
constexpr double kPaperWidth = 280;
constexpr double kPetsShift = 5;
constexpr double kIconX = -95;
constexpr double kCountX = -30;
constexpr double kControlX = 95;
constexpr double kPetTextX = 35;
constexpr double kPetTextWidth = 180;
constexpr int kItemFrame = 3;
constexpr int kOwnedFrame = 6;
constexpr double kFrenchPetsLine = 0.95;  // the second header line, in French

void fillInventoryRow(Game& game, ListRow& row, int index) {
    const OneList<InventoryRow>& inventory = game.data.inventory;
    // An index without an entry leaves the row blank, which also guards the lookup below.
    if (!inventory.has(index)) return;
    const InventoryRow& entry = inventory[index];
    createItemButton(game, entry.item, kIconX, 0, &row, kItemFrame);
    // Kept on the row along with the eat control, so that other code can reach the count and the
    // button after the row is filled.
    row.tempAmount_t = addText(row, "X " + std::to_string(entry.count), kMyFont2, 16, kCountX, 0);
    // Food alone gets the eat control; the item goes along in the button's fields to tell what is
    // to be eaten.
    if (game.table.allItems.edible(entry.item))
        row.tempBuy = addDispatchedControl(game, row, "eat1", kControlX, 0, {.whichItem = entry.item});
}

// Shows a pet with its icon and text; an owned one also gets the glow, its own icon frame and blue
// text.
void fillPetRow(Game& game, ListRow& row, int index) {
    const std::vector<std::string> order = petOrder(game.data, game.table.allItems);
    // The row count comes from the item table but the order from petOrder, so an index past the
    // end of the order leaves the row blank. The order is an ordinary vector, hence the step down
    // by one: row 1 shows order[0].
    if (index < 1 || index > static_cast<int>(order.size())) return;
    const std::string& pet = order[static_cast<std::size_t>(index - 1)];
    const bool owned = contains(game.data.pets, pet);
    // The glow goes in at position 1 and ahead of the icon and the text, so that they are drawn
    // over it.
    if (owned) row.insert(1, std::make_shared<platform::Image>("paper_glow2.png", kPaperWidth, kRowHeight));
    createItemButton(game, pet, kIconX, 0, &row, owned ? kOwnedFrame : kItemFrame);
    createMultiLineText(game, {.text = game.texts.text("items", pet), .font = kMyFont, .fontSize = 12,
                               .width = kPetTextWidth, .x = kPetTextX, .y = 0,
                               .textColor = owned ? kBlue : kBlack, .displayGrp = &row});
}

}  // namespace

void registerInventoryLists(Game& game) {
    // The prepare step works on the player's inventory itself and not on a copy, so food stays in
    // front there too, and the row indexes match the new order.
    registerListKind(game, "inventory",
                     {.rowHeight = kRowHeight,
                      .paper = "paper_mission1.png",
                      .paperWidth = kPaperWidth,
                      .prepare = [](Game& g, int) { putFoodFirst(g.data.inventory, g.table.allItems); },
                      .count = [](Game& g) { return g.data.inventory.size(); },
                      .header = [](Game& g, int) -> std::array<ListLine, 4> {
                          return {g.texts.text("actions", "inventory1"), g.texts.text("actions", "inventory2"), "", ""};
                      },
                      .fillRow = fillInventoryRow});
    registerListKind(game, "pets",
                     {.rowHeight = kRowHeight,
                      .shift = kPetsShift,
                      .paper = "paper_mission1.png",
                      .paperWidth = kPaperWidth,
                      .count = [](Game& g) { return static_cast<int>(g.table.allItems.items("pets").size()); },
                      .header = [](Game& g, int) -> std::array<ListLine, 4> {
                          const Texts& texts = g.texts;
                          // Unless petsAllowed is true, the third and fourth header lines carry
                          // two more texts; otherwise they are empty.
                          const bool allowed = g.data.petsAllowed == true;
                          ListLine second = texts.text("actions", "pets2");
                          // The French line is narrowed to 95 percent of its width; other
                          // languages keep the full width.
                          if (g.language == "fr") second.widthScale = kFrenchPetsLine;
                          return {texts.text("actions", "pets1"), second,
                                  allowed ? "" : texts.text("actions", "pets5"),
                                  allowed ? "" : texts.text("actions", "pets6")};
                      },
                      .fillRow = fillPetRow});
}

}  // namespace game
