/*
 * Checks where the player is sent and how he moves on from there. scheduledLocation chooses a
 * scene and area from the hour, gang, previous area and special conditions; goToScheduledLocation
 * stores that choice and builds it. The walk arrows then step through currentLocationArray, so
 * that list has to match the scene on show. The last test follows an escape plan, whose steps lead
 * to scenes by their node labels.
 */
#include <gtest/gtest.h>

#include "game/rules/tables/game_table.h"
#include "game/stage/schedule.h"
#include "stage_fixture.h"

namespace game::test {
namespace {

using Schedule = StageTest;

// An empty `previous` means there is no earlier place to walk on from.
struct RouteCase {
    int hour;
    std::string gang;
    std::optional<Location> previous;
    Location expected;
};

// In the yard hours a previous yard area leads to the next one, and the sixth wraps round to the
// first. Without one the gang's own area is used. The afternoon cell block steps on in the same
// way, from bg_cell3 to bg_cell4 at 15.
TEST_F(Schedule, TheHourAndThePreviousAreaChooseThePlace) {
    const RouteCase cases[] = {
        {0, "", {}, {"cell1", 1}},
        {5, "", {}, {"cell1", 1}},
        {6, "", {}, {"bg_outdoor6", 6}},
        {9, "mobsters", {}, {"bg_outdoor4", 4}},
        {9, "heartBreakers", {}, {"bg_outdoor1", 1}},
        {9, "", Location{"bg_outdoor6", 6}, {"bg_outdoor1", 1}},
        {9, "", Location{"bg_outdoor2", 2}, {"bg_outdoor3", 3}},
        {9, "goldCoin", Location{"bg_cell2", 2}, {"bg_outdoor3", 3}},  // not a yard area: the gang's
        {11, "rosesAndGuns", {}, {"bg_outdoor2", 2}},
        {12, "", {}, {"bg_kitchen", 1}},
        {13, "", {}, {"bg_cell6", 6}},
        {18, "mobsters", {}, {"bg_cell4", 4}},
        {15, "", Location{"bg_cell3", 3}, {"bg_cell4", 4}},
        {19, "", {}, {"bg_toilet", 1}},
        {20, "", {}, {"cell1", 1}},
        {23, "", {}, {"cell1", 1}},
    };
    for (const RouteCase& c : cases) {
        game.data.myTime = c.hour;
        game.data.charInfos.gang = c.gang;
        EXPECT_EQ(scheduledLocation(game, c.previous), c.expected) << c.hour << " " << c.gang;
    }
}

// The conditions pile up and are not cleared in between, so each check also shows the order: an
// operation beats solitary, solitary beats the sick bay, and the sick bay beats the yard of hour
// 9.
TEST_F(Schedule, ConditionsComeBeforeTheHour) {
    game.data.myTime = 9;
    game.data.sickBayTime = 2;
    EXPECT_EQ(scheduledLocation(game, {}), (Location{"bg_sickBay", 1}));
    game.data.solitaryTime = 5;
    EXPECT_EQ(scheduledLocation(game, {}), (Location{"bg_solitary", 1}));
    game.data.madDoctor.currentOperation = "str";
    EXPECT_EQ(scheduledLocation(game, {}), (Location{"bg_executionRoom", 1}));
}

// Changes one value at a time. The roof needs hour 20, boxingWeek 2, and the player either in the
// first fighter's place or with a bet placed.
TEST_F(Schedule, FightNightTakesTheFirstBoxerOrABackerToTheRoof) {
    BoxingInfo& boxing = game.data.weeklyReset.boxingInfo;
    game.data.myTime = 20;
    boxing.fighters = {game.data.charInfos.head, 50};
    boxing.playerBetWho = 0;
    boxing.boxingWeek = 2;
    EXPECT_EQ(scheduledLocation(game, {}).scene, "bg_roofTop");
    // As second fighter without a bet the player stays in his cell; only the first place counts as
    // his own fight.
    boxing.fighters = {50, game.data.charInfos.head};
    EXPECT_EQ(scheduledLocation(game, {}).scene, "cell1");
    boxing.playerBetWho = 50;
    EXPECT_EQ(scheduledLocation(game, {}).scene, "bg_roofTop");
    boxing.boxingWeek = 1;
    EXPECT_EQ(scheduledLocation(game, {}).scene, "cell1");
    boxing.boxingWeek = 2;
    game.data.myTime = 21;
    EXPECT_EQ(scheduledLocation(game, {}).scene, "cell1");
}

TEST_F(Schedule, TheMedicalConditionTakesTheFirstAfternoonToTheSickBay) {
    game.data.myTime = 13;
    game.data.weeklyReset.medicalCondition = 1;
    // This call also writes to the game: it moves medicalCondition from 1 to 2 and sets three
    // hours of sick bay. Asking twice is therefore not the same as asking once.
    EXPECT_EQ(scheduledLocation(game, {}), (Location{"bg_sickBay", 1}));
    EXPECT_EQ(game.data.weeklyReset.medicalCondition, 2);
    EXPECT_EQ(game.data.sickBayTime, 3);
    // With the sick bay time used up, the same hour gives the normal cell block, because a
    // condition of 2 no longer sends him there.
    game.data.sickBayTime = 0;
    EXPECT_EQ(scheduledLocation(game, {}).scene, "bg_cell6");
}

TEST_F(Schedule, TheRouterStoresAndBuildsThePlace) {
    game.data.myTime = 7;
    goToScheduledLocation(game);
    EXPECT_EQ(game.data.location, (Location{"bg_outdoor6", 6}));
    EXPECT_EQ(scene.whichScene, "bg_outdoor6");
    // The router also fills the list of areas that the arrows walk through.
    EXPECT_EQ(game.currentLocationArray, areaScenes("bg_outdoor"));
}

// Starts in yard area 3, which has a neighbour on both sides. The scene is built directly and not
// through the router, so the location and the area list are set by hand first.
class WalkArrows : public Schedule {
protected:
    WalkArrows() {
        game.data.myTime = 9;
        game.data.location = {"bg_outdoor3", 3};
        game.currentLocationArray = areaScenes("bg_outdoor");
        build("bg_outdoor3");
    }
    // The argument is often the scene's own pointer, which a move replaces. The arrow is read only
    // before the tap, and the two frames let the move take place.
    void tapArrow(const std::shared_ptr<WalkArrow>& arrow) {
        runtime.tap(arrow->x, arrow->y);
        runtime.runFrames(2);
    }
};

TEST_F(WalkArrows, TheArrowsMoveToTheNeighbouringAreas) {
    tapArrow(scene.b_walk_left);
    EXPECT_EQ(game.data.location, (Location{"bg_outdoor2", 2}));
    EXPECT_EQ(game.data.prevLocation, (Location{"bg_outdoor3", 3}));
    EXPECT_EQ(scene.whichScene, "bg_outdoor2");
    // The new scene must have faded in and its arrows be armed before the next tap counts. That
    // tap uses the new scene's arrow, not the old one.
    runtime.advance(kSceneFadeMs + 100);
    tapArrow(scene.b_walk_right);
    EXPECT_EQ(scene.whichScene, "bg_outdoor3");
}

// Three separate guards stop the arrow: allCharClickable off, the event lock, and its own clicked
// flag. The first two are restored before the next is tried, so each tap is held back by one
// alone.
TEST_F(WalkArrows, AnArrowActsOnceAndOnlyWhileTapsAreTaken) {
    const auto right = scene.b_walk_right;
    scene.allCharClickable = false;
    tapArrow(right);
    EXPECT_EQ(game.data.location.area, 3);
    scene.allCharClickable = true;
    game.dispatch.eventLock = true;
    tapArrow(right);
    EXPECT_EQ(game.data.location.area, 3);
    game.dispatch.eventLock = false;
    right->clicked = true;
    tapArrow(right);
    EXPECT_EQ(game.data.location.area, 3);
}

// Both arrows are tapped under the same lock; with tutorialMove set only the left one gets
// through, from area 3 to 2.
TEST_F(WalkArrows, TheTutorialsWalkLeftOverridesTheLockOnTheLeftArrowOnly) {
    game.dispatch.eventLock = true;
    scene.tutorialMove = true;
    tapArrow(scene.b_walk_right);
    EXPECT_EQ(game.data.location.area, 3);
    tapArrow(scene.b_walk_left);
    EXPECT_EQ(game.data.location.area, 2);
}

TEST_F(Schedule, TheArrowsAreNotArmedForTheirFirstQuarterSecond) {
    game.data.location = {"bg_outdoor3", 3};
    game.currentLocationArray = areaScenes("bg_outdoor");
    createLocation(game, "bg_outdoor3");  // the first build: no fade, no blocker
    const auto left = scene.b_walk_left;
    // The first tap comes at 100 ms, before the 250 ms are up; the second comes past 300 ms and
    // moves the player.
    runtime.advance(100);
    runtime.tap(left->x, left->y);
    runtime.runFrames(2);
    EXPECT_EQ(game.data.location.area, 3);
    runtime.advance(200);
    runtime.tap(left->x, left->y);
    runtime.runFrames(2);
    EXPECT_EQ(game.data.location.area, 2);
}

// A handler given to menu_walkSign replaces the walk between areas. It is reached both by a tap
// and by calling my_f directly, and tells the sides apart by whichDir.
TEST_F(WalkArrows, TheMainMenusArrowsCallTheirHandler) {
    std::vector<std::string> pressed;
    menu_walkSign(game, 300, [&](Game&, WalkArrow& arrow) { pressed.push_back(arrow.whichDir); });
    runtime.advance(300);
    tapArrow(scene.b_walk_right);
    scene.b_walk_left->my_f(game, *scene.b_walk_left);  // as the back key does
    EXPECT_EQ(pressed, (std::vector<std::string>{"right", "left"}));
}

// The left arrow is a mirrored picture, so its xScale is negative throughout. In 600 ms it grows
// from 1 to 1.2 and fades to half, then takes 600 ms to return. The scene is built again so that
// the pulse is timed from its start.
TEST_F(WalkArrows, TheArrowsPulse) {
    createLocation(game, "bg_outdoor3");
    const auto left = scene.b_walk_left;
    EXPECT_LT(left->xScale, 0);
    runtime.advance(600);
    EXPECT_NEAR(left->xScale, -1.2, 0.01);
    EXPECT_NEAR(left->alpha, 0.5, 0.01);
    runtime.advance(600);
    EXPECT_NEAR(left->xScale, -1, 0.01);
}

// Pairs an escape node's label with its scene; an empty scene means that the label leads nowhere.
struct OutfitCase {
    const char* label;
    const char* scene;
};

// Labels must match exactly: "FREEDOM!!!" has a scene, and one more exclamation mark gives none.
TEST_F(Schedule, EscapeStepsLeadToTheirNodesScenes) {
    const OutfitCase nodes[] = {{"PRIVATE CELL", "bg_cell1"}, {"4 MEN CELL", "bg_cell3"}, {"COURT YARD", "bg_outdoor6"},
                                {"EXECUTION ROOM", "bg_executionRoomDoor"}, {"FREEDOM!!!", "bg_freedom"},
                                {"FREEDOM!!!!", ""}};
    for (const auto& node : nodes) EXPECT_EQ(escapeNodeScene(node.label), node.scene) << node.label;

    game.data.escapePlans = {{"4 MEN CELL", 1, {}}, {"COURT YARD", 1, {}}, {"SICK BAY", 1, {}}};
    // Progress counts the plan's steps from 1, so leaving step 1 leads to step 2, the court yard.
    game.table.escapeProgress = 1;
    escaptistLeave2(game);
    EXPECT_EQ(game.table.escapeProgress, 2);
    EXPECT_EQ(scene.whichScene, "bg_outdoor6");
    // The execution room takes two scenes for one step: leaving the door leads inside while the
    // progress stays at 2.
    scene.whichScene = "bg_executionRoomDoor";
    escaptistLeave2(game);
    EXPECT_EQ(game.table.escapeProgress, 2);
    EXPECT_EQ(scene.whichScene, "bg_executionRoom");
}

}  // namespace
}  // namespace game::test
