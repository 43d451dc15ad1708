// From the first launch through the main menu into a game, as a player goes.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/rules/tables/roster.h"
#include "game/stage/main_menu.h"
#include "platform/text.h"
#include "support/menu_fixture.h"
#include "support/page_support.h"

namespace game::test {
namespace {

using NewGameFromTheMenu = MenuTest;

// Goes the whole way with taps: out of the language list, to the guard who offers a new game, past
// a locked prisoner on page 2 and back to an open one on page 1. Each step waits for its page to
// arrive, because the next tap needs its target in reach.
TEST_F(NewGameFromTheMenu, AFirstLaunchPicksAnOpenPrisonerAndStandsInTheCourtYard) {
    // The fixture's harness is replaced, as this test needs a first launch; the fixed seed keeps
    // the run repeatable.
    harness = std::make_unique<GameHarness>(HarnessOptions{.seed = 21, .firstLaunch = true});
    harness->ms(kGuardsArriveMs);
    ASSERT_TRUE(game().menuPage) << "the language list of a first launch";
    harness->back();
    harness->ms(1000);
    ASSERT_FALSE(game().menuPage);

    ASSERT_TRUE(tapGuard(kNewGameGuard));
    harness->ms(kPageArrivesMs);
    ASSERT_TRUE(tapArrow(scene().b_walk_right));  // page 2 needs a completed personal goal
    harness->ms(kPageArrivesMs);
    ASSERT_TRUE(harness->tapReachable(scene().menu->newGameCharArray.front()));
    settle(*harness);
    ASSERT_TRUE(game().skillPageGrp);
    // The locked prisoner's page does open, but "select" cannot be tapped, so the page has to be
    // closed with b_no before going on.
    EXPECT_FALSE(harness->tapButton("select")) << "a locked prisoner cannot be chosen";
    ASSERT_TRUE(harness->tapReachable(game().skillPageGrp->b_no));
    settle(*harness);

    ASSERT_TRUE(tapArrow(scene().b_walk_left));
    harness->ms(kPageArrivesMs);
    const CharFigurePtr chosen = scene().menu->newGameCharArray.back();
    // Kept as a plain number, because it is compared after the menu has given way to the yard:
    // with the head in the saved data and with the figure on the stage.
    const int number = chosen->charNum;
    const CharTemplate& prisoner = game().roster.prisoner(number);
    ASSERT_TRUE(harness->tapReachable(chosen));
    settle(*harness);
    EXPECT_TRUE(pageShows(game(), prisoner.charStats.name));
    ASSERT_TRUE(harness->tapButton("select"));
    settle(*harness);
    ASSERT_TRUE(harness->tapButton("yes"));
    harness->ms(1500);

    EXPECT_EQ(scene().whichScene, "bg_outdoor6");
    // A new game begins in the yard at 6 o'clock.
    EXPECT_EQ(game().data.location, (Location{"bg_outdoor6", 6}));
    EXPECT_EQ(game().data.charInfos.head, number);
    EXPECT_FALSE(game().topMainMenuGrp.group) << "the header has gone";
    EXPECT_FALSE(game().topNavGrp.timer_t->text.empty()) << "the clock";
    EXPECT_FALSE(game().topNavGrp.week_t->text.empty()) << "the sentence";
    ASSERT_TRUE(scene().mainChar);
    EXPECT_EQ(scene().mainChar->charNum, number);
    const auto out = std::filesystem::path(QUARNEL_TEST_OUTPUT) / "menu";
    std::filesystem::create_directories(out);
    EXPECT_TRUE(harness->screenshot(out / "new_game_yard.png"));
}

}  // namespace
}  // namespace game::test
