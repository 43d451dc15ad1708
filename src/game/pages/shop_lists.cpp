// The shop and stealing lists.
#include "game/pages/shop_lists.h"

#include <algorithm>
#include <memory>

#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/interface/icon_buttons.h"
#include "game/pages/list_page.h"
#include "game/pages/list_rows.h"
#include "game/pages/page_parts.h"
#include "game/rules/logic/list_rules.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "platform/line.h"

namespace game {

namespace {

constexpr double kRowHeight = 80;
constexpr double kPaperWidth = 280;
constexpr double kIconX = -95;
constexpr double kCountX = -35;
// The right edge of both prices; they are anchored there, so longer amounts grow to the left.
constexpr double kPriceRight = 50;
constexpr double kControlX = 95;
// With a discount the full price moves up from 0 to -10 to make room for the price to pay at 14.
constexpr double kStruckY = -10;
constexpr double kPaidY = 14;
constexpr double kStrikeWidth = 3;
constexpr int kItemFrame = 3;
constexpr platform::Color kDarkGreen{0, 0.45, 0, 1};
constexpr platform::Color kBrightGreen{0, 0.85, 0, 1};

// The shopkeepers' pitches, by gang.
constexpr const char* kPitches[] = {"shop4s", "shop3s", "shop1s", "shop2s"};
constexpr const char* kDiscountLines[] = {"discount4", "discount3", "discount2", "discount1"};  // by rank 1 to 4

// The stock of a gang's shop, or null when the gang has none; callers then treat the list as
// empty.
const OneList<ShopRow>* openShop(const Game& game, int gang) {
    const auto& shops = game.data.gangItems;
    return shops.has(gang) ? &shops[gang] : nullptr;
}

// Title, pitch, an empty and so hidden line, and the discount offer. A gang number outside the
// table still gives a title, made of the suffix alone.
std::array<ListLine, 4> shopHeader(Game& game, int gang) {
    const Texts& texts = game.texts;
    const auto& gangs = game.table.gangArray;
    const std::string name = gangs.has(gang) ? gangs[gang].gangFullName : "";
    const std::string_view suffix = texts.chinese() ? fixed_text::kShopSuffixChinese : fixed_text::kShopSuffix;
    // Gangs count from 1 and the array from 0: gang 1 takes the first pitch, "shop4s".
    const std::string pitch = gang >= 1 && gang <= kGangCount ? texts.text("gangSay", kPitches[gang - 1]) : "";
    const int discount = shopDiscount(game, gang);
    // Clamped because the rank picks from four lines: a rank of 0 uses the first, a rank of 5 the
    // last.
    const int rank = std::clamp(game.data.gangRank, 1, 4);
    // Without a discount the header shows the line that rank 4 uses, filled with 20 and in red.
    // With one it shows the line of the player's rank, the real figure and green.
    const std::string offer = discount > 0 ? kDiscountLines[rank - 1] : "discount1";
    const std::string line = fill(texts.text("gangSay", offer), placeholder::kNumber, discount > 0 ? discount : 20);
    return {name + std::string(suffix), pitch, "", ListLine(line, discount > 0 ? kGreen : kRed)};
}

// Writes the full price and, when there is a discount, strikes it through and adds the reduced
// price below.
void priceTexts(ListRow& row, double price, int discount) {
    auto full = addText(row, "$" + numberText(price), kMyFont2, 16, kPriceRight, 0, kDarkGreen);
    full->anchorX = 1;
    if (discount <= 0) return;
    full->y = kStruckY;
    // The strike is as long as the text: a price 40 wide is crossed from 10 to 50. The width is
    // measured here because it varies with the digits.
    const double left = kPriceRight - full->width();
    row.insert(std::make_shared<platform::Line>(
        std::vector<platform::Point>{{left, kStruckY}, {kPriceRight, kStruckY}}, kStrikeWidth, kDarkGreen));
    auto paid = addText(row, "$" + std::to_string(discountedPrice(price, discount)), kMyFont2, 16, kPriceRight, kPaidY,
                        kBrightGreen);
    paid->anchorX = 1;
}

void fillShopRow(Game& game, ListRow& row, int index) {
    const int gang = game.listScroll.whichGang;
    const OneList<ShopRow>* shop = openShop(game, gang);
    // The shop or the row may not exist for this index; the paper then stays blank.
    if (!shop || !shop->has(index)) return;
    const ShopRow& entry = (*shop)[index];
    const int discount = shopDiscount(game, gang);
    createItemButton(game, entry.item, kIconX, 0, &row, kItemFrame);
    row.tempAmount_t = addText(row, "X " + std::to_string(entry.stock), kMyFont2, 16, kCountX, 0);
    priceTexts(row, entry.price, discount);
    // The amount sent with the purchase comes from the same function as the reduced price on the
    // row, so what is shown and what is charged agree.
    row.tempBuy = addDispatchedControl(game, row, "buy", kControlX, 0,
                                       {.whichItem = entry.item, .howMuch = discountedPrice(entry.price, discount)});
    // A sold-out item keeps its row and its control; the control is just hidden.
    row.tempBuy->isVisible = entry.stock > 0;
}

// What can be stolen depends on the selected figure and the location. With nobody selected, or the
// player himself, the prisoner stays empty and the rules get the location alone.
std::vector<std::string> stealable(const Game& game) {
    const SceneGrp& scene = game.sceneGrp;
    std::optional<int> prisoner;
    if (const CharFigurePtr& selected = scene.currentSelectedChar; selected && !selected->isPlayer)
        prisoner = selected->charNum;
    return stealableItems(game.table.allItems, prisoner, scene.locationName);
}

void fillStealRow(Game& game, ListRow& row, int index) {
    // Worked out afresh for each row, just as the row count is, so both must come from stealable
    // to agree on the order and number of items.
    const std::vector<std::string> items = stealable(game);
    // Rows count from 1 and the vector from 0, so row 1 shows items[0]; an index outside the list
    // draws nothing.
    if (index < 1 || index > static_cast<int>(items.size())) return;
    const std::string& item = items[static_cast<std::size_t>(index - 1)];
    createItemButton(game, item, kIconX, 0, &row, kItemFrame);
    CommandButtonPtr steal = addDispatchedControl(game, row, "steal", kControlX, 0, {.whichItem = item});
    // Set through the button's own type, since the row's tempBuy is a plain group and has no such
    // field.
    steal->whichButton = item;
    row.tempBuy = steal;
}

}  // namespace

void registerShopLists(Game& game) {
    registerListKind(game, "shop",
                     {.rowHeight = kRowHeight,
                      .paper = "paper_mission1.png",
                      .paperWidth = kPaperWidth,
                      .count = [](Game& g) {
                          // The count callback gets no gang, so it reads the one stored in
                          // listScroll, as fillShopRow does; whichGang must be set before the rows
                          // are counted.
                          const OneList<ShopRow>* shop = openShop(g, g.listScroll.whichGang);
                          return shop ? shop->size() : 0;
                      },
                      .header = shopHeader,
                      .fillRow = fillShopRow});
    registerListKind(game, "steal",
                     {.rowHeight = kRowHeight,
                      .paper = "paper_mission1.png",
                      .paperWidth = kPaperWidth,
                      .count = [](Game& g) { return static_cast<int>(stealable(g).size()); },
                      .header = [](Game& g, int) -> std::array<ListLine, 4> {
                          // The gang argument is ignored: the steal list has the same title and
                          // lines everywhere, with the third one hidden.
                          const Texts& texts = g.texts;
                          return {texts.text("actions", "steal1"), texts.text("actions", "steal2"), "",
                                  texts.text("actions", "steal3")};
                      },
                      .fillRow = fillStealRow});
}

}  // namespace game
