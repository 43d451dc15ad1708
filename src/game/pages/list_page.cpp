/*
 * Builds the scrolling lists of the game from kinds registered by name, each supplying its own
 * header lines, row count and row filler. createListGrp removes the open list, lets the kind
 * prepare its data, then makes the header, the scroll area and the rows in that order. The header
 * lives in game.rollDiceGrp, the slot it shares with the roll panel, and is told apart by isList.
 * game.listScroll remembers which list is open and where the last row went, so addListRow can go
 * on from there.
 */
#include "game/pages/list_page.h"

#include "game/game.h"
#include "game/bar/action_bar.h"
#include "game/interface/top_relation_panel.h"
#include "game/interface/touch_helpers.h"
#include "game/roll/roll_panel.h"
#include "platform/runtime.h"
#include "platform/scroll_view.h"

namespace game {

namespace {

constexpr double kTopBarBelowTop = 50;  // the top bar's place under the visible top edge
constexpr double kHeaderAbove = 100;    // the header starts and ends this far above it
constexpr double kHeaderDelayMs = 100;
constexpr double kScrollTop = 105;
constexpr double kScrollShorter = 175;
constexpr double kFadeFrom = 0.1;
constexpr double kFadeDelayMs = 100;
constexpr double kFadeMs = 400;
constexpr double kRowOverlap = 5;
constexpr double kScreenWidth = 320;
constexpr double kTitleSize = 20;
constexpr double kLineSize = 14;
constexpr double kLineY[] = {-20, 2, 17, 32};

double topBarY(const Game& game) { return game.layout.screenTopY + kTopBarBelowTop; }

// Removes the open list at once: its rows and its header in the roll panel's
// slot. A roll panel while no list is open stays.
void removeOpenList(Game& game) {
    if (!game.listScrollView) return;
    game.listScrollView->removeSelf();
    game.listScrollView.reset();
    if (const auto header = game.rollDiceGrp; header && header->isList) {
        // Taken out along with the header, or the blinking would stay registered for a header that
        // is gone.
        game.runtime.frameListeners().remove(header->blinkingText);
        header->removeSelf();
        game.rollDiceGrp.reset();
    }
    // Also wipes the list's name, so a caller reopening the same list must pass a copy of it.
    game.listScroll = {};
}

std::shared_ptr<platform::Text> headerLine(RollDiceGrp& header, const ListLine& line, int index) {
    auto shown = header.insert(std::make_shared<platform::Text>(line.text, kMyFont, index == 0 ? kTitleSize : kLineSize));
    shown->y = kLineY[index];
    // An empty line is hidden but still created, so all four description fields of the header are
    // set.
    shown->isVisible = !line.text.empty();
    if (line.colour) shown->fill = *line.colour;
    shown->xScale = line.widthScale;
    // The test uses the width after the line's own scale, but the squeeze replaces that scale. A
    // text 400 wide at scale 0.75 takes 300 and stays; at scale 1 it is squeezed to 0.775.
    if (shown->width() * line.widthScale > kScreenWidth) shown->xScale = squeezedScale(shown->width());
    // One line can blink; if several ask for it, the last visible one wins.
    if (line.blinks && shown->isVisible) header.toBlink = shown;
    return shown;
}

void createHeader(Game& game, const ListKind& kind, int whichGang) {
    auto header = game.runtime.stage().insert(std::make_shared<RollDiceGrp>());
    header->isList = true;
    // Has to be set before kind.header runs, as the job boards write questCheck into it.
    game.rollDiceGrp = header;
    header->x = kContentWidth / 2;
    // Starts 100 above its place and slides down after a short delay.
    header->y = topBarY(game) - kHeaderAbove;
    header->topNav = header->insert(std::make_shared<platform::Image>("topNavPaper2.png", kScreenWidth, 80));
    header->topNav->addTouchListener(swallowTouch);
    const auto lines = kind.header ? kind.header(game, whichGang) : std::array<ListLine, 4>{};
    header->myDescription = headerLine(*header, lines[0], 0);
    header->myDescription2 = headerLine(*header, lines[1], 1);
    header->myDescription3 = headerLine(*header, lines[2], 2);
    header->myDescription4 = headerLine(*header, lines[3], 3);
    // Comes after the four lines, because headerLine is what sets toBlink.
    if (header->toBlink) startBlinking(game);
    header->tran1 = game.runtime.transitions().to(header, {.y = topBarY(game), .time = header->tranSpd,
                                                           .delay = kHeaderDelayMs,
                                                           .easing = platform::Easing::outQuad});
}

void createScrollArea(Game& game, const std::string& whichList, int whichGang) {
    const auto area = game.runtime.contentArea();
    auto view = platform::ScrollView::create(game.runtime, {.left = area.originX,
                                                            .top = game.layout.screenTopY + kScrollTop,
                                                            .width = area.width,
                                                            .height = game.layout.layoutHeight - kScrollShorter,
                                                            .background = platform::Color{1, 1, 1, 0.5}});
    game.runtime.stage().insert(view);
    game.listScrollView = view;
    // Starts from a fresh record with no rows, so the first addListRow begins at the top again.
    game.listScroll = {.whichList = whichList, .whichGang = whichGang};
}

}  // namespace

// The same as 310 / width: 400 gives 1 - 90 / 400 = 0.775. The width must not be 0, and one below
// 310 would be stretched, so test the width first.
double squeezedScale(double width) { return 1 - (width - 310) / width; }

// Registering a name again replaces the earlier kind.
void registerListKind(Game& game, const std::string& name, ListKind kind) { game.listKinds[name] = std::move(kind); }

void createListGrp(Game& game, const std::string& whichList, int whichGang) {
    const auto found = game.listKinds.find(whichList);
    // An unknown name leaves the open list as it was, since nothing has been removed yet.
    if (found == game.listKinds.end()) return;
    const ListKind& kind = found->second;
    removeOpenList(game);
    // Runs before the header, count and rows, so it may create or reorder the data they read.
    if (kind.prepare) kind.prepare(game, whichGang);
    hideTopRelationGrp(game);
    clearActionButtons(game);
    createHeader(game, kind, whichGang);
    createScrollArea(game, whichList, whichGang);
    const int rows = kind.count ? kind.count(game) : 0;
    for (int index = 1; index <= rows; ++index) addListRow(game, index);
    auto& view = game.listScrollView;
    view->alpha = kFadeFrom;
    game.runtime.transitions().to(view, {.alpha = 1, .time = kFadeMs, .delay = kFadeDelayMs,
                                         .easing = platform::Easing::inQuad});
}

// Always adds below the last row; `index` only tells fillRow which entry to show. Does nothing
// unless a list of a registered kind is open.
void addListRow(Game& game, int index) {
    ListScroll& list = game.listScroll;
    const auto found = game.listKinds.find(list.whichList);
    if (!game.listScrollView || found == game.listKinds.end()) return;
    const ListKind& kind = found->second;
    auto row = std::make_shared<ListRow>();
    if (!kind.paper.empty()) row->insert(std::make_shared<platform::Image>(kind.paper, kind.paperWidth, kind.rowHeight));
    if (kind.fillRow) kind.fillRow(game, *row, index);
    // Rows are placed by their centres. With height 160 and no shift they go to 80, 235 and 390,
    // each overlapping the one before by 5; my jobs, 220 high with shift -30, goes to 110 and then
    // 295.
    if (list.myItemArray.empty()) {
        list.recordY2 = kind.rowHeight / 2;
        row->y = list.recordY2;
    } else {
        row->y = list.recordY + kind.rowHeight - kRowOverlap + kind.shift;
    }
    row->x = game.listScrollView->options().width / 2;
    list.recordY = row->y;
    game.listScrollView->content().insert(row);
    list.myItemArray.push_back(row);
}

// Refreshes the stock shown in an open shop without rebuilding it, which keeps the scroll
// position. Row n is taken to be shop entry n, so the rows must have been added in the shop's
// order.
void updateListGrp(Game& game) {
    const ListScroll& list = game.listScroll;
    if (!game.listScrollView || list.whichList != "shop") return;
    const auto& gangs = game.data.gangItems;
    // Gangs count from 1, so 0 or a number past the end has no shop to read.
    if (list.whichGang < 1 || list.whichGang > gangs.size()) return;
    const auto& shop = gangs[list.whichGang];
    // Stops at the shorter of the two, in case rows and shop entries differ in number.
    for (int index = 1; index <= list.myItemArray.size() && index <= shop.size(); ++index) {
        ListRow& row = *list.myItemArray[index];
        const int stock = shop[index].stock;
        if (row.tempAmount_t) row.tempAmount_t->text = "X " + std::to_string(stock);
        // At stock 0 the row stays and reads "X 0"; only its buy control goes.
        if (row.tempBuy && stock <= 0) row.tempBuy->isVisible = false;
    }
}

}  // namespace game
