// The list page's frame with a small row kind of the tests' own: opening,
// stacking, replacing, the touch hand-off, the shop refresh and closing; and
// the hall-of-fame rows.
#include "game/pages/list_page.h"

#include <gtest/gtest.h>

#include "game/interface/command_button.h"
#include "game/pages/record_writer.h"
#include "game/roll/roll_close.h"
#include "game/rules/logic/setup_character.h"
#include "game/rules/tables/texts.h"
#include "platform/runtime.h"
#include "platform/scroll_view.h"
#include "support/page_support.h"

namespace game {
namespace {

using test::GameHarness;
using test::settle;

constexpr const char* kTestList = "testRows";

// Rows of one button each ("row1", "row2", ...) that count their presses.
void registerTestRows(Game& game, int rows, std::vector<std::string>& pressed, double height = 80, double shift = 0) {
    // The kind keeps a reference to the caller's vector, since a press arrives long after this
    // function has returned, so `pressed` must live as long as its buttons can be tapped. `rows`
    // is copied instead. The empty third header line is deliberate: the opening test expects the
    // matching description to be hidden.
    registerListKind(game, kTestList,
                     {.rowHeight = height,
                      .shift = shift,
                      .count = [rows](Game&) { return rows; },
                      .header = [](Game&, int) -> std::array<ListLine, 4> { return {"Title", "two", "", "four"}; },
                      .fillRow = [&pressed](Game& game, ListRow& row, int index) {
                          auto button = createCommandButton(
                              game, "row" + std::to_string(index),
                              [&pressed](Game&, const std::string& command, const ButtonFields&) { pressed.push_back(command); });
                          // The button is given a rectangle so that it has an extent of its own,
                          // 200 by 40, that a touch can land on.
                          auto area = button->insert(std::make_shared<platform::Rect>(200, 40));
                          area->fill = {0, 0, 1, 1};
                          row.insert(button);
                      }});
}

// Reads the rows front to back, so the result shows their order as well as their positions.
std::vector<double> rowCentres(const Game& game) {
    std::vector<double> centres;
    for (const auto& row : game.listScroll.myItemArray) centres.push_back(row->y);
    return centres;
}

TEST(ListPage, OpensItsHeaderUnderTheTopBarAndFadesItsRowsIn) {
    GameHarness harness;
    Game& game = harness.game();
    std::vector<std::string> pressed;
    registerTestRows(game, 3, pressed);
    createListGrp(game, kTestList, 2);
    ASSERT_NE(game.rollDiceGrp, nullptr);
    EXPECT_TRUE(game.rollDiceGrp->isList);
    ASSERT_NE(game.listScrollView, nullptr);
    // Nothing has run yet at this point, so these checks see the starting state: the header 100
    // above its resting place and the rows almost transparent. The same values are read again
    // after settling, when the header has come down to `topBar` and the alpha has reached 1.
    const double topBar = game.layout.screenTopY + 50;
    EXPECT_EQ(game.rollDiceGrp->y, topBar - 100);
    EXPECT_DOUBLE_EQ(game.listScrollView->alpha, 0.1);
    EXPECT_EQ(game.listScroll.whichGang, 2);
    EXPECT_TRUE(game.rollDiceGrp->myDescription2->isVisible);
    EXPECT_FALSE(game.rollDiceGrp->myDescription3->isVisible);
    settle(harness);
    EXPECT_EQ(game.rollDiceGrp->y, topBar);
    EXPECT_EQ(game.listScrollView->alpha, 1);
    // The view begins 55 below the header's resting position. Its top of 105 and its height of
    // `layoutHeight - 175` add up to an end 70 short of `screenTopY + layoutHeight`.
    EXPECT_EQ(game.listScrollView->options().top, game.layout.screenTopY + 105);
    EXPECT_EQ(game.listScrollView->options().height, game.layout.layoutHeight - 175);
    EXPECT_TRUE(harness.tapButton("row2"));
    EXPECT_EQ(pressed, std::vector<std::string>{"row2"});
}

TEST(ListPage, RowsStackByTheirHeightOverlappingByFiveAndTheKindsShift) {
    struct Case {
        double height;
        double shift;
        std::vector<double> centres;
    };
    // The first centre is half the height, and each next one adds height - 5 + shift. For the last
    // case that is 220 / 2 = 110, then 110 + 220 - 5 - 30 = 295, then 295 + 185 = 480.
    const Case cases[] = {
        {80, 0, {40, 115, 190}},     // shop, steal, inventory
        {80, 5, {40, 120, 200}},     // pets
        {160, 0, {80, 235, 390}},    // job boards
        {220, -30, {110, 295, 480}}, // my jobs
    };
    for (const Case& c : cases) {
        GameHarness harness;
        Game& game = harness.game();
        std::vector<std::string> pressed;
        registerTestRows(game, 3, pressed, c.height, c.shift);
        createListGrp(game, kTestList);
        EXPECT_EQ(rowCentres(game), c.centres);
        // After opening, `recordY2` holds the first row's centre and `recordY` the last row's, so
        // for height 80 without a shift they are 40 and 190.
        EXPECT_EQ(game.listScroll.recordY2, c.height / 2);
        EXPECT_EQ(game.listScroll.recordY, c.centres.back());
    }
}

TEST(ListPage, OpeningReplacesTheOpenListAtOnceAndSurvivesAnEarlierClose) {
    GameHarness harness;
    Game& game = harness.game();
    std::vector<std::string> pressed;
    registerTestRows(game, 2, pressed);
    createListGrp(game, kTestList);
    // These shared pointers keep the first header and view alive after the game lets go of them,
    // so `isRemoved` can still be asked of them later.
    const auto firstHeader = game.rollDiceGrp;
    const auto firstView = game.listScrollView;
    closeRollDiceGrp(game);
    harness.ms(300);
    EXPECT_FALSE(firstView->isRemoved());  // still fading
    createListGrp(game, kTestList);
    EXPECT_TRUE(firstHeader->isRemoved());
    EXPECT_TRUE(firstView->isRemoved());
    // This brings the time since the first close to 1000 ms, well past its removal. That removal
    // must apply to the old list alone; if it acted on whatever list is open, the new one would
    // vanish here.
    harness.ms(700);  // the earlier close's removal is due
    ASSERT_NE(game.listScrollView, nullptr);
    EXPECT_FALSE(game.listScrollView->isRemoved());
    EXPECT_EQ(game.listScroll.myItemArray.size(), 2);

    closeRollDiceGrp(game);
    // An undisturbed close is pinned between two times: the list is still there after 600 ms and
    // gone after 620 ms. Code that waits for a closed list has to allow for that.
    harness.ms(600);
    EXPECT_NE(game.rollDiceGrp, nullptr);
    harness.ms(20);
    EXPECT_EQ(game.rollDiceGrp, nullptr);
    EXPECT_EQ(game.listScrollView, nullptr);
}

TEST(ListPage, ARowButtonKeepsATouchThatMovesEightAndHandsOneThatMovesTwelveToTheList) {
    struct Case {
        double move;
        bool presses;
        bool scrolls;
    };
    // The two distances bracket the limit at which a row gives up its touch: at 8 the button still
    // counts a press, at 12 the list scrolls and the button must stay silent.
    for (const Case& c : {Case{8, true, false}, Case{12, false, true}}) {
        SCOPED_TRACE(c.move);
        GameHarness harness;
        Game& game = harness.game();
        std::vector<std::string> pressed;
        // Twenty rows of 80 put the last centre at 40 + 19 * 75 = 1465, so there is plenty of
        // content to scroll.
        registerTestRows(game, 20, pressed);
        createListGrp(game, kTestList);
        settle(harness);
        const auto& row = *game.listScroll.myItemArray[2];
        const auto box = row.contentBounds();
        const double x = (box.xMin + box.xMax) / 2;
        const double y = (box.yMin + box.yMax) / 2;
        // The finger moves up, which pushes the content up and makes the view's offset negative.
        harness.runtime().drag(x, y, x, y - c.move, 4);
        harness.ms(500);
        EXPECT_EQ(!pressed.empty(), c.presses);
        EXPECT_EQ(game.listScrollView->offset() < 0, c.scrolls);
    }
}

TEST(ListPage, TheShopRefreshShowsTheStockAndHidesTheBuyControlAtNone) {
    GameHarness harness;
    Game& game = harness.game();
    setupCharacter(game, 9);
    // Row lists count from 1, so the first row is the coin with none in stock and the second the
    // soap with three.
    game.data.gangItems[1] = {ShopRow{"coin", 0, 5}, ShopRow{"soap", 3, 2}};
    registerListKind(game, "shop",
                     {.count = [](Game& g) { return g.data.gangItems[1].size(); },
                      .fillRow = [](Game&, ListRow& row, int) {
                          // The rows start with "X 1", which matches neither stock, so the "X 0"
                          // and "X 3" below can come only from `updateListGrp`. The refresh works
                          // through `tempAmount_t` and `tempBuy`, which is why this row filler
                          // sets both.
                          row.tempAmount_t = row.insert(std::make_shared<platform::Text>("X 1", kMyFont, 12));
                          row.tempBuy = row.insert(std::make_shared<platform::Group>());
                      }});
    createListGrp(game, "shop", 1);
    updateListGrp(game);
    const auto& rows = game.listScroll.myItemArray;
    EXPECT_EQ(rows[1]->tempAmount_t->text, "X 0");
    EXPECT_FALSE(rows[1]->tempBuy->isVisible);
    EXPECT_EQ(rows[2]->tempAmount_t->text, "X 3");
    EXPECT_TRUE(rows[2]->tempBuy->isVisible);
}

TEST(HallOfFameList, ARowPerFinishedPrisonerAndATapOpensHisFinalPage) {
    GameHarness harness;
    Game& game = harness.game();
    // Each pass writes one finished prisoner through `saveRecord`, which takes the current
    // `game.data`, so the end result has to be in place before the call.
    for (int head : {9, 14, 30}) {
        setupCharacter(game, head);
        game.data.myRecord.endResult = "t_final_released";
        saveRecord(game);
    }
    createListGrp(game, kHallOfFameList);
    settle(harness);
    ASSERT_EQ(game.listScroll.myItemArray.size(), 3);
    EXPECT_EQ(game.rollDiceGrp->myDescription->text, game.texts.text("completedPrisoner", 1) + "3");
    // The second row belongs to the prisoner with head 14, and the page that opens must carry that
    // number rather than the row's index.
    test::tapNode(harness, *game.listScroll.myItemArray[2]);
    settle(harness);
    ASSERT_NE(game.skillPageGrp, nullptr);
    EXPECT_EQ(game.skillPageGrp->carry.whichChar, 14);
}

}  // namespace
}  // namespace game
