/*
 * Sends 600 random inputs to a menu with twelve stored records and checks after each that the
 * scene still agrees with itself. Both random seeds are fixed, so a failing run can be repeated
 * step by step. Three flags gather which states were visited, since a run that never left the home
 * menu would prove little.
 */
#include <gtest/gtest.h>

#include "game/core/random.h"
#include "game/interface/command_button.h"
#include "support/menu_fixture.h"

namespace game::test {
namespace {

// Every figure stands in the scene's layer, the page list holds live figures
// only, and one full-screen page at most is open.
void expectConsistentMenu(Game& game) {
    const SceneGrp& scene = game.sceneGrp;
    // Leaves the helper if there is no layer, as the parent check below compares against it.
    ASSERT_TRUE(scene.layer);
    for (const auto& figure : scene.allCharArray) EXPECT_EQ(figure->parent(), scene.layer.get());
    for (const auto& figure : scene.menu->newGameCharArray) EXPECT_FALSE(figure->isRemoved());
    int pages = 0;
    for (const auto& node : game.runtime.stage().children()) pages += dynamic_cast<const PageGroup*>(node.get()) != nullptr;
    EXPECT_LE(pages, 2);  // during a turn, the outgoing page too
}

TEST(MainMenuRandomTaps, TapsDragsAndBackPressesOverTheMenuAndItsPagesEndWithoutAFault) {
    OneList<int> records;
    for (int head = 1; head <= 12; ++head) records.push_back(head);
    GameHarness harness({.seed = 11, .documents = {{kHistoryFile, historyFile(records, 2, "1.0")}}});
    platform::Runtime& runtime = harness.runtime();
    Game& game = harness.game();
    Random taps(5);
    bool turnedAPage = false, openedAPage = false, wentHomeAgain = false;
    for (int step = 0; step < 600; ++step) {
        const double x = taps.random(0, 320);
        const double y = taps.random(0, 480);
        // Cases 1 to 6 have one chance in eight each; 7 and 8 both fall to the default, a plain
        // tap.
        switch (taps.random(1, 8)) {
            case 1: runtime.drag(x, y, taps.random(0, 320), taps.random(0, 480), 4); break;
            case 2: runtime.pressKey("back"); break;
            case 3:
                if (!harness.runtime().native().openAlerts().empty()) runtime.native().answerAlert(1);
                break;
            case 4:
                // With no figures there is no valid pick. Otherwise 1 to size, less one, gives an
                // index from 0 to size - 1.
                if (const auto& figures = game.sceneGrp.allCharArray; !figures.empty())
                    harness.tapReachable(figures[static_cast<std::size_t>(taps.random(1, static_cast<int>(figures.size())) - 1)]);
                break;
            case 5:
                // An open prisoner page is closed about half the time. In the other half an arrow
                // is tried, and skipped if it is null, as the left one is at home.
                if (game.skillPageGrp && taps.random(1, 2) == 1) harness.tapReachable(game.skillPageGrp->b_no);
                else if (const auto arrow = taps.random(1, 2) == 1 ? game.sceneGrp.b_walk_left : game.sceneGrp.b_walk_right)
                    harness.tapReachable(arrow);
                break;
            case 6:
                if (const auto& row = game.btmNavGrp.buttonGrp; !row.empty())
                    harness.tapButton(row[static_cast<std::size_t>(taps.random(1, static_cast<int>(row.size())) - 1)]->whichButton);
                break;
            default: runtime.tap(x, y);
        }
        // As little as one frame may pass, so the next input can land in the middle of a walk or a
        // page turn.
        runtime.runFrames(taps.random(1, 30));
        expectConsistentMenu(harness.game());
        // The order matters: a negative offset counts as coming home only after some page has been
        // open, and the menu begins at home.
        turnedAPage |= game.sceneGrp.menu->newCharCount >= 0;
        wentHomeAgain |= turnedAPage && game.sceneGrp.menu->newCharCount < 0;
        openedAPage |= game.skillPageGrp != nullptr;
    }
    EXPECT_TRUE(turnedAPage && openedAPage && wentHomeAgain) << "the run went through the menu's states";
    // Lets running walks and turns finish, so that the settled menu is checked too.
    harness.ms(3000);
    expectConsistentMenu(harness.game());
}

}  // namespace
}  // namespace game::test
