/*
 * Plays the main menu through taps on its guards and walk arrows, lets a set time pass on the
 * harness, then checks what the arrived page shows. Each test calls start before it touches the
 * scene, with stored language and history documents where goals or records matter. Pages are told
 * apart by newCharCount, the number of entries before the page: 0 for entries 1 to 10, 10 for the
 * next ten, and -10 once the menu is home. Taps are answered again only when menuCanClick is back,
 * so openSelection and turn wait for the arrival before a test reads the page.
 */
#include <gtest/gtest.h>

#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/stage/main_menu.h"
#include "game/stage/menu_pages.h"
#include "support/menu_fixture.h"

namespace game::test {
namespace {

class MenuPages : public MenuTest {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it, so the checks after it
    // still run and may report follow-on failures.
    void openSelection() {
        ASSERT_TRUE(tapGuard(kNewGameGuard));
        harness->ms(kPageArrivesMs);
    }
    void turn(const std::shared_ptr<WalkArrow>& arrow) {
        ASSERT_TRUE(tapArrow(arrow));
        harness->ms(kPageArrivesMs);
    }
    // Both ends count and entries are numbered from 1, so selection(11, 20) gives the ten numbers
    // of the second page.
    std::vector<int> selection(int from, int to) {
        std::vector<int> numbers;
        for (int n = from; n <= to; ++n) numbers.push_back(game().table.newPrisonerArray[n]);
        return numbers;
    }
    // Takes a copy, so the caller's list keeps its order. Pages are compared sorted because
    // figures need not stand in the order of the table's entries.
    std::vector<int> sorted(std::vector<int> numbers) {
        std::ranges::sort(numbers);
        return numbers;
    }
    std::string filled(const std::string& text, int number) { return fill(text, placeholder::kNumber, number); }
};

TEST_F(MenuPages, WithoutGoalsTheFirstPageIsOpenAndTheSecondLocked) {
    start();
    openSelection();
    EXPECT_TRUE(scene().guardCharArray.empty());
    EXPECT_EQ(sorted(pageNumbers()), sorted(selection(1, 10)));
    EXPECT_EQ(game().topMainMenuGrp.text1->text, game().texts.text("selectPrisoner", 1) + "1 ~ 10");
    EXPECT_EQ(barNotice(game()), game().texts.text("notice", "choosePrisoner"));
    // prisonerLocked is an optional text: empty while the page is open, otherwise the reason for
    // the lock.
    EXPECT_FALSE(scene().menu->prisonerLocked);
    EXPECT_EQ(bubbleLine(game()), game().texts.text("selectPrisoner", 6)) << "nobody in the hall of fame yet";
    EXPECT_TRUE(scene().b_walk_left->isVisible);
    EXPECT_TRUE(scene().b_walk_right->isVisible);
    EXPECT_TRUE(scene().menu->menuCanClick);

    turn(scene().b_walk_right);
    EXPECT_EQ(sorted(pageNumbers()), sorted(selection(11, 20)));
    // The number filled in is the count of goals still needed: the second page asks for one and
    // none is reached, so 1.
    EXPECT_EQ(scene().menu->prisonerLocked, filled(game().texts.text("selectPrisoner", 4), 1));
    EXPECT_EQ(barNotice(game()), filled(game().texts.text("notice", "needGoal"), 1));
    EXPECT_EQ(game().btmNavGrp.descriptionText->fill.r, 1);
    EXPECT_EQ(bubbleLine(game()), filled(game().texts.text("selectPrisoner", 5), 1));
    // The old figures need time beyond the page's arrival to walk off. Counted too early, the six
    // guards or the first ten prisoners would still be added to the new ten.
    harness->ms(1500);
    EXPECT_EQ(scene().allCharArray.size(), 10u) << "the guards and the first page have left the road";
}

TEST_F(MenuPages, TheLeftArrowGoesBackPageByPageAndFromTheFirstPageHome) {
    start();
    openSelection();
    turn(scene().b_walk_right);
    turn(scene().b_walk_left);
    // One turn right and one left: 0, 10, and 0 again.
    EXPECT_EQ(scene().menu->newCharCount, 0);
    EXPECT_EQ(sorted(pageNumbers()), sorted(selection(1, 10)));
    // Tapped without the wait in turn, because the offset, the missing arrow and the home header
    // must change at once, before the guards have walked in.
    ASSERT_TRUE(tapArrow(scene().b_walk_left));
    EXPECT_EQ(scene().menu->newCharCount, -10);
    EXPECT_FALSE(scene().b_walk_left);
    EXPECT_EQ(game().topMainMenuGrp.text1->text, game().texts.text("menuPage", 1));
    harness->ms(kGuardsArriveMs);
    EXPECT_EQ(scene().guardCharArray.size(), 6u);
    EXPECT_TRUE(scene().menu->newGameCharArray.empty());
    EXPECT_TRUE(scene().menu->menuCanClick);
}

TEST_F(MenuPages, ThreeGoalsButTwoRecordsAndTheLastPage) {
    // Records and goals are given separately here: two prisoners played, three goals reached. The
    // lock has to follow the goals.
    start({{kLanguageFile, R"("en")"}, {kHistoryFile, historyFile({5, 6}, 3)}});
    openSelection();
    // Three turns lead to page four, offset 30, which three goals just open.
    for (int page = 2; page <= 4; ++page) turn(scene().b_walk_right);
    EXPECT_EQ(scene().menu->newCharCount, 30);
    EXPECT_FALSE(scene().menu->prisonerLocked);
    EXPECT_EQ(bubbleLine(game()), game().texts.text("selectPrisoner", 7));

    scene().menu->newCharCount = 80;  // straight on to the tenth page
    turn(scene().b_walk_right);
    // From 80 one turn adds ten, so the page shows entries 91 to 100, the end of the selection,
    // and the right arrow has nowhere to lead.
    EXPECT_EQ(scene().menu->newCharCount, 90);
    EXPECT_EQ(sorted(pageNumbers()), sorted(selection(91, 100)));
    EXPECT_FALSE(scene().b_walk_right->isVisible);
    EXPECT_TRUE(scene().b_walk_left->isVisible);
}

TEST_F(MenuPages, APageShowsOnlyTheEntriesItHasAndOneWithNoneStillArrives) {
    start();
    game().table.newPrisonerArray = {7, 8, 9};
    openSelection();
    EXPECT_EQ(sorted(pageNumbers()), (std::vector<int>{7, 8, 9}));
    game().table.newPrisonerArray = {7, 8, 9};
    // The second page would begin at entry 11 of a list of three, so no figure walks in. The
    // arrival must still be completed, or menuCanClick would stay off and the player would be
    // stuck on an empty page.
    turn(scene().b_walk_right);
    EXPECT_TRUE(pageNumbers().empty());
    EXPECT_TRUE(scene().menu->menuCanClick) << "the arrows turn again";
    EXPECT_TRUE(scene().b_walk_left->isVisible);
}

TEST_F(MenuPages, TheSpecialPageHasOnePrisonerLockedUntilAGoalAndNoRightArrow) {
    // Each round starts the menu anew with its own history, and the trace names the goal count in
    // a failure message.
    for (const int goals : {0, 1}) {
        SCOPED_TRACE(goals);
        start({{kLanguageFile, R"("en")"}, {kHistoryFile, historyFile({}, goals)}});
        ASSERT_TRUE(tapGuard(kSpecialGuard));
        harness->ms(kPageArrivesMs);
        EXPECT_EQ(pageNumbers(), (std::vector<int>{kSpecialPrisoner}));
        EXPECT_EQ(scene().menu->prisonerLocked.has_value(), goals == 0);
        EXPECT_EQ(barNotice(game()), goals == 0 ? filled(game().texts.text("notice", "needGoal"), 1) : game().texts.text("notice", "choosePrisoner"));
        EXPECT_FALSE(scene().b_walk_right->isVisible);
    }
}

TEST_F(MenuPages, TheHallOfFameShowsTenARecordAndItsLastOnTheNextPage) {
    OneList<int> records;
    // Eleven records are the fewest that need a second page: ten on the first and one left over.
    for (int head = 1; head <= 11; ++head) records.push_back(head);
    start({{kLanguageFile, R"("en")"}, {kHistoryFile, historyFile(records, 0)}});
    ASSERT_TRUE(tapGuard(kHistoryGuard));
    // Checked before any time passes. The selection pages differ: their figures take taps only
    // after arriving.
    EXPECT_TRUE(scene().allCharClickable) << "its figures can be tapped while they walk in";
    harness->ms(kPageArrivesMs);
    EXPECT_EQ(sorted(pageNumbers()), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    ASSERT_TRUE(game().topMainMenuGrp.text4);
    EXPECT_EQ(game().topMainMenuGrp.text4->text, game().texts.text("completedPrisoner", 3));
    EXPECT_EQ(barNotice(game()), game().texts.text("notice", "viewProfile"));
    EXPECT_EQ(bubbleLine(game()), "") << "no hint in the hall of fame";
    EXPECT_TRUE(scene().b_walk_right->isVisible);

    turn(scene().b_walk_right);
    // An ASSERT, because front() in the next lines needs a list that isn't empty.
    ASSERT_EQ(pageNumbers(), (std::vector<int>{11}));
    EXPECT_TRUE(scene().menu->newGameCharArray.front()->lastMan);
    EXPECT_EQ(scene().menu->newGameCharArray.front()->historyNum, 11);
    EXPECT_FALSE(scene().b_walk_right->isVisible);

    turn(scene().b_walk_left);
    ASSERT_TRUE(tapArrow(scene().b_walk_left));
    EXPECT_FALSE(game().topMainMenuGrp.text4) << "no subtitle on the home header";
}

TEST_F(MenuPages, PlayedPrisonersWearASuitAndTheGuardsComingBackDoNot) {
    start();
    // The first start only serves to read the number at entry 10. The second puts that number into
    // the history, and being on page one it is among the figures checked.
    const int played = game().table.newPrisonerArray[10];  // the last figure made
    start({{kLanguageFile, R"("en")"}, {kHistoryFile, historyFile({played}, 0)}});
    openSelection();
    // The comparison works both ways: a played prisoner without the suit fails, and so does an
    // unplayed one wearing it.
    for (const auto& figure : scene().menu->newGameCharArray)
        EXPECT_EQ(figure->bodySize.starts_with("Lawyer"), figure->charNum == played) << figure->charNum;
    ASSERT_TRUE(tapArrow(scene().b_walk_left));
    harness->ms(kGuardsArriveMs);
    for (const auto& guard : scene().guardCharArray) EXPECT_FALSE(guard->bodySize.starts_with("Lawyer"));
}

TEST_F(MenuPages, FiguresLowerOnScreenStandInFrontAndTakeTapsOnlyOnceArrived) {
    start();
    ASSERT_TRUE(tapGuard(kNewGameGuard));
    // Still in the middle of the walk, so taps on figures must be off.
    harness->ms(900);
    EXPECT_FALSE(scene().allCharClickable);
    const auto& figures = scene().menu->newGameCharArray;
    ASSERT_EQ(figures.size(), 10u);
    // The list runs from the front of the scene to the back: each figure stands at least as low as
    // the next and always has the higher layer index, even where both share the same y.
    for (std::size_t n = 1; n < figures.size(); ++n) {
        EXPECT_GE(figures[n - 1]->y, figures[n]->y);
        EXPECT_GT(scene().layer->indexOf(*figures[n - 1]), scene().layer->indexOf(*figures[n]));
    }
    harness->ms(kPageArrivesMs);
    // The first figure is the frontmost, so no other prisoner covers it when it is tapped.
    ASSERT_TRUE(harness->tapReachable(figures.front()));
    harness->ms(600);
    EXPECT_TRUE(game().skillPageGrp) << "the prisoner's page";
}

}  // namespace
}  // namespace game::test
