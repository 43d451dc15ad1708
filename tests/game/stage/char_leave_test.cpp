/*
 * Sends figures off the stage with charLeave and checks the route, the pace and what happens on
 * arrival. Each test builds a scene, takes an inmate or the player, and reads the walk from the
 * figure's own fields, or moves the runtime's clock on until the walk must be over. The finish
 * action decides the end: "killMe" takes an inmate out of the scene, while "changeScene" brings
 * the next place. Two rooms can hand the exit to an installed hook instead, and then no ordinary
 * walk is laid out.
 */
#include <gtest/gtest.h>

#include "game/stage/stage_hooks.h"
#include "game/figure/char_figure.h"
#include "game/stage/char_leave.h"
#include "game/stage/walking.h"
#include "stage_fixture.h"

namespace game::test {
namespace {

using Leaving = StageTest;

// One exit: the flags are put on the figure before exitPath is asked, and path lists the points it
// must answer, in walking order.
struct ExitCase {
    const char* scene;
    bool lower, left, bully;
    std::vector<WalkPoint> path;
};

TEST_F(Leaving, EachSceneAndMarkHasItsExitPath) {
    // Every figure starts at (160, 300). Some scenes step straight down first, to y 320 or 340,
    // and then go out at x 370. The bully in bg_cell5 skips that step even with lower set, and
    // left sends him to x -10.
    const ExitCase cases[] = {
        {"bg_outdoor3", true, false, false, {{160, 320}, {370, 320}}},
        {"bg_cell2", true, false, false, {{160, 340}, {370, 340}}},
        {"bg_cell5", true, false, false, {{160, 340}, {370, 340}}},
        {"bg_cell6", true, false, false, {{160, 340}, {370, 340}}},
        {"bg_cell5", true, false, true, {{370, 300}}},
        {"bg_cell5", true, true, true, {{-10, 300}}},
        {"bg_outdoor1", true, false, false, {{370, 300}}},
        {"bg_outdoor1", false, true, false, {{-10, 300}}},
        {"bg_toilet", false, true, false, {{-10, 300}}},
        {"bg_kitchen", false, false, false, {{370, 300}}},
    };
    for (const ExitCase& c : cases) {
        build(c.scene);
        auto f = inmate(160, 300);
        f->charLeaveMove = c.lower;
        f->charLeaveMoveLeft = c.left;
        if (c.bully) scene.bullyChar = f;
        EXPECT_EQ(exitPath(game, *f), c.path) << c.scene;
    }
}

TEST_F(Leaving, AnInmateWalksOffFastUntappableAndGoes) {
    build("bg_outdoor1");
    auto f = inmate(160, 300);
    charLeave(game, *f);
    EXPECT_EQ(f->walkFinishAction, "killMe");
    EXPECT_TRUE(f->cannotClick);
    EXPECT_TRUE(f->doubleSpd);
    EXPECT_FALSE(f->tripleSpd);
    EXPECT_EQ(f->actionCountChange, 100000000000000);
    // The way from x 160 to the exit at 370 is 210 units, at 12 ms each: 2520 ms.
    EXPECT_DOUBLE_EQ(f->walkTimer, 12 * 210);
    runtime.advance(180 + 12 * 210 + 200);
    EXPECT_EQ(f->parent(), nullptr);
    EXPECT_TRUE(std::find(scene.allCharArray.begin(), scene.allCharArray.end(), f) == scene.allCharArray.end());
}

TEST_F(Leaving, ThePlayerLeavesAtTheFastestPaceAndTheRouterRunsOnArrival) {
    game.data.myTime = 12;
    build("bg_outdoor6");
    CharFigure& player = *scene.mainChar;
    // Taken before charLeave, since the walk changes x.
    const double distance = 370 - player.x;
    charLeave(game, player, "changeScene");
    EXPECT_TRUE(player.tripleSpd);
    // 7 ms a unit, against the 12 of an inmate.
    EXPECT_DOUBLE_EQ(player.walkTimer, 7 * distance);
    runtime.advance(120 + 7 * distance + 100);
    EXPECT_EQ(scene.whichScene, "bg_kitchen");
    EXPECT_EQ(game.data.location, (Location{"bg_kitchen", 1}));
}

TEST_F(Leaving, AFigureSentOffWhileThePlayerLeavesStaysTillTheSceneGoes) {
    build("bg_outdoor1");
    auto f = inmate(300, 300);
    scene.changeSceneNow = true;
    charLeave(game, *f);
    // Long enough for the walk: 70 units at 12 ms are 840 ms. The figure still has its parent
    // afterwards, so arrival did not remove it.
    runtime.advance(3000);
    EXPECT_NE(f->parent(), nullptr);
}

TEST_F(Leaving, TheShowerRoomAndTheLunchHallHandTheirExitsToTheirChoreography) {
    std::vector<std::string> handed;
    // Both hooks answer true, which leaves the exit to them: charLeave then adds no destinations
    // of its own.
    stageHooks(game).walkOutOfScene.install([&](Game&, CharFigure&) { handed.push_back("shower"); return true; });
    stageHooks(game).leaveKitchen.install([&](Game&, CharFigure&) { handed.push_back("lunch"); return true; });
    struct Case {
        const char* scene;
        bool work, lunch;
        const char* handedTo;
    };
    // The shower room hands over only when built with work false, and the kitchen only while
    // lunchTime is set. An empty handedTo means the ordinary walk with the caller's finish action.
    for (const Case c : {Case{"bg_toilet", false, false, "shower"}, Case{"bg_toilet", true, false, ""},
                         Case{"bg_kitchen", false, true, "lunch"}, Case{"bg_kitchen", false, false, ""}}) {
        handed.clear();
        build(c.scene, c.work);
        scene.lunchTime = c.lunch;
        auto f = inmate(160, 300);
        charLeave(game, *f, "changeScene");
        if (*c.handedTo) {
            EXPECT_EQ(handed, (std::vector<std::string>{c.handedTo})) << c.scene;
            EXPECT_TRUE(f->destinationArray.empty());
            EXPECT_EQ(f->actionCountChange, 100000000000000);
        } else {
            EXPECT_TRUE(handed.empty()) << c.scene;
            EXPECT_EQ(f->walkFinishAction, "changeScene");
        }
    }
}

}  // namespace
}  // namespace game::test
