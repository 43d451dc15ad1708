/*
 * Plays the party's walk into an escape scene and out of it, checking where each figure starts and
 * stops, when the command row shows and when the escape map opens. Most tests follow one order:
 * set up a bare scene, call createEscaptist, wait for the walk-in, call escaptistLeave, then wait
 * for the map. The figures are read from the shared scene and the member numbers from the game
 * data, so a position is only meaningful after the matching wait. The last test lets a plan's step
 * build its own scene and leaves through the stage hooks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/escape/escape_map.h"
#include "game/escape/escape_team.h"
#include "game/stage/create_char.h"
#include "game/stage/stage_hooks.h"
#include "platform/runtime.h"
#include "support/escape_fixture.h"

namespace game::test {
namespace {

// An empty escape scene: the team's walks are tested on a bare stage so that
// no place's own figures or lines take part.
class EscapeTeamWalk : public EscapeTest {
protected:
    void bareScene(int teamSize) { enterBareEscapeScene(teamSize); }

    // Looks the member up by character number; index counts from 1, as the tests use escapeTeam.
    // The result is null while the figure has not been created or once it has been removed, so
    // callers wait for the walk-in before they dereference it.
    CharFigurePtr member(int index) const {
        for (const CharFigurePtr& figure : teamFigures())
            if (figure->charNum == data().escapeTeam[index]) return figure;
        return nullptr;
    }

    // Despite its name this waits for the end of the exit: it returns true once the map is open,
    // and false if that does not happen within the limit of 6000.
    bool walkingOff() { return waitFor([this] { return mapOpen(); }, 6000); }
};

// The player and the members cover the same 180 units. The player goes from 340 to 160, while each
// member starts a little further right and so ends that much behind.
TEST_F(EscapeTeamWalk, ThreeMembersWalkInFromTheRightBehindThePlayer) {
    bareScene(3);
    int talks = 0;
    createEscaptist(game, {.delayTalk = [&talks](Game&) { ++talks; }});
    ASSERT_TRUE(scene.mainChar);
    EXPECT_DOUBLE_EQ(scene.mainChar->x, 340);
    EXPECT_DOUBLE_EQ(scene.mainChar->y, 380);
    EXPECT_TRUE(scene.mainChar->doubleSpd && scene.mainChar->tripleSpd);
    EXPECT_EQ(scene.allCharArray.front(), scene.mainChar);
    // Cleared here so that the check after the walk-in proves that the arrival turned it on.
    scene.allCharClickable = false;

    // The start must be read as soon as a figure appears, before it has walked, because the final
    // position is checked against it and the start varies within a range of ten units.
    std::vector<double> startX;
    for (int index = 1; index <= 3; ++index) {
        ASSERT_TRUE(waitFor([&] { return member(index) != nullptr; }, 300)) << index;
        startX.push_back(member(index)->x);
    }
    // All three members exist by now, yet the callback has not run: it belongs to the end of the
    // walk-in, not to the creation of the figures.
    EXPECT_EQ(talks, 0);
    ASSERT_TRUE(waitWalkIn());
    EXPECT_EQ(talks, 1);
    EXPECT_TRUE(scene.allCharClickable);
    EXPECT_TRUE(barShows("escape"));
    EXPECT_DOUBLE_EQ(scene.mainChar->x, 160);
    for (int index = 1; index <= 3; ++index) {
        const CharFigurePtr figure = member(index);
        // For member 2 the base is 400, so it starts between 401 and 410 and stops 180 further
        // left, between 221 and 230.
        const double base = 340 + 30 * index;
        EXPECT_GE(startX[index - 1], base + 1);
        EXPECT_LE(startX[index - 1], base + 10);
        EXPECT_DOUBLE_EQ(figure->x, startX[index - 1] - 180);
        EXPECT_DOUBLE_EQ(figure->y, 380);
        EXPECT_TRUE(figure->escapeTeam && figure->doubleSpd && figure->tripleSpd);
    }
    // The player and three members.
    EXPECT_EQ(scene.allCharArray.size(), 4u);
}

// The mirror image of the walk from the right: the player goes from -20 to 160, and the members
// stand to the left of the player. Member 2 has to end at 90 or more and below 101.
TEST_F(EscapeTeamWalk, FromTheLeftTheyWalkRightAndLeaveByTheRightEdge) {
    bareScene(2);
    createEscaptist(game, {.oppDir = true});
    // The direction is given twice, as an option for the walk-in and as the scene's own flag,
    // which is in place before escaptistLeave is called. In the tests that set neither, the party
    // leaves to x -30.
    scene.oppDir = true;
    EXPECT_DOUBLE_EQ(scene.mainChar->x, -20);
    ASSERT_TRUE(waitWalkIn());
    EXPECT_DOUBLE_EQ(scene.mainChar->x, 160);
    for (int index = 1; index <= 2; ++index) {
        EXPECT_LT(member(index)->x, 160 - 30 * index + 1);
        EXPECT_GE(member(index)->x, 160 - 30 * index - 10);
    }
    escaptistLeave(game);
    // The right-hand counterpart of -30: 30 units beyond the edge.
    const double exitX = game.runtime.contentArea().width + 30;
    ASSERT_TRUE(waitFor([&] { return !partyWalking(); }, 6000));
    EXPECT_DOUBLE_EQ(scene.mainChar->x, exitX);
    for (const CharFigurePtr& figure : teamFigures()) EXPECT_DOUBLE_EQ(figure->x, exitX);
    EXPECT_TRUE(walkingOff());
}

// With noMove the walkers stand at their end positions when createEscaptist returns, so everything
// is checked without letting time pass. The moveY value shortens x, not y: 300 - 100 gives 200,
// while y stays 350. Member 1 then stands between 231 and 240.
TEST_F(EscapeTeamWalk, OptionsPlaceTheWalkersAtOnceInRainCoatsAndKeepSceneryInFront) {
    bareScene(2);
    // Inserted before the party, the rope would lie beneath the figures; the toFront option has to
    // make it the layer's last child again.
    auto rope = scene.layer->insert(std::make_shared<platform::Group>());
    int talks = 0;
    createEscaptist(game, {.x = 300, .y = 350, .delayTalk = [&talks](Game&) { ++talks; }, .moveY = 100, .noMove = true,
                           .wearRainCoat = true, .toFront = rope});
    EXPECT_EQ(talks, 1);
    EXPECT_TRUE(barShows("escape"));
    EXPECT_EQ(game.table.changeCloth, "rainCoat");
    EXPECT_DOUBLE_EQ(scene.mainChar->x, 200);
    EXPECT_DOUBLE_EQ(scene.mainChar->y, 350);
    EXPECT_FALSE(scene.mainChar->body->isVisible);  // the coat hides the prison clothes
    ASSERT_EQ(teamFigures().size(), 2u);
    for (int index = 1; index <= 2; ++index) {
        EXPECT_GE(member(index)->x, 200 + 30 * index + 1);
        EXPECT_LE(member(index)->x, 200 + 30 * index + 10);
        EXPECT_FALSE(member(index)->body->isVisible);
    }
    EXPECT_EQ(scene.layer->children().back(), rope);
    EXPECT_FALSE(partyWalking());
}

// With a team of 0 there is no member whose arrival could open the map, so the player's own has to
// do it.
TEST_F(EscapeTeamWalk, AloneThePlayersOwnArrivalOpensTheMap) {
    bareScene(0);
    createEscaptist(game);
    ASSERT_TRUE(waitWalkIn());
    EXPECT_EQ(scene.allCharArray.size(), 1u);
    escaptistLeave(game);
    harness.ms(100);
    // Shortly after the start of the exit the map is still closed, so it waits for the arrival and
    // not just for the call.
    EXPECT_FALSE(mapOpen());
    ASSERT_TRUE(walkingOff());
    EXPECT_DOUBLE_EQ(scene.mainChar->x, -30);
}

TEST_F(EscapeTeamWalk, TheLastMemberOpensTheMapOnceEveryoneIsOut) {
    bareScene(3);
    createEscaptist(game);
    ASSERT_TRUE(waitWalkIn());
    escaptistLeave(game);
    // Positions are read right after the map opens, without a further wait, so everyone must
    // already stand at -30 by then.
    ASSERT_TRUE(waitFor([&] { return mapOpen(); }, 6000));
    EXPECT_DOUBLE_EQ(scene.mainChar->x, -30);
    for (const CharFigurePtr& figure : teamFigures()) EXPECT_DOUBLE_EQ(figure->x, -30);
}

// A member whose figure is gone is passed over; the map still opens.
TEST_F(EscapeTeamWalk, AMissingMemberDoesNotStallTheEscape) {
    // The gap is tried at the front, in the middle and at the end of the team; with member 3 gone,
    // the one whose arrival would otherwise come last is absent.
    for (const int missing : {1, 2, 3}) {
        SCOPED_TRACE(missing);
        bareScene(3);
        createEscaptist(game);
        ASSERT_TRUE(waitWalkIn());
        const CharFigurePtr gone = member(missing);
        // The figure leaves both the scene's list and the display, as either one alone would leave
        // a trace of it.
        std::erase(scene.allCharArray, gone);
        gone->removeSelf();
        escaptistLeave(game);
        ASSERT_TRUE(walkingOff());
        for (const CharFigurePtr& figure : teamFigures()) EXPECT_DOUBLE_EQ(figure->x, -30);
        EXPECT_EQ(teamFigures().size(), 2u);
        // The map has to be closed before the next round, or walkingOff would be satisfied at once
        // by the map of this one.
        closeEscapeMap(game);
        harness.ms(600);
    }
}

// Staff and prisoners are numbered separately, so a number alone does not identify a figure. The
// guard has to keep its x of 100 while the member with the same number walks to -30.
TEST_F(EscapeTeamWalk, AGuardSharingAMembersNumberStaysBehind) {
    bareScene(1);
    const int number = data().escapeTeam[1];
    // A precondition: without a guard of this number the test would have no clash to show.
    ASSERT_TRUE(game.roster.allGuards.has(number));
    const CharFigurePtr guard = createChar(game, CharWho::staff(number), {.x = 100, .y = 380});
    ASSERT_TRUE(guard);
    createEscaptist(game);
    ASSERT_TRUE(waitWalkIn());
    escaptistLeave(game);
    ASSERT_TRUE(walkingOff());
    EXPECT_DOUBLE_EQ(guard->x, 100);
    EXPECT_DOUBLE_EQ(member(1)->x, -30);
}

// Nobody walks here: the bus and all figures shift left together by 330 units, and the map follows
// on a timer. The checks at 2100 and 2400 ms lie on either side of the 2300 ms.
TEST_F(EscapeTeamWalk, ABusSceneRidesOffAndOpensTheMapAfter2300Ms) {
    bareScene(2);
    auto bus = scene.layer->insert(std::make_shared<platform::Group>());
    bus->x = 160;
    // The ride is selected through the scene's state, since escaptistLeave is given nothing but
    // the game; both fields are therefore set before it is called.
    scene.myBus = bus;
    scene.escapeAction = "bus";
    createEscaptist(game);
    ASSERT_TRUE(waitWalkIn());
    std::vector<double> before;
    for (const CharFigurePtr& figure : scene.allCharArray) before.push_back(figure->x);
    escaptistLeave(game);
    EXPECT_FALSE(partyWalking());
    harness.ms(2100);
    EXPECT_DOUBLE_EQ(bus->x, 160 - 330);
    for (std::size_t k = 0; k < before.size(); ++k) EXPECT_DOUBLE_EQ(scene.allCharArray[k]->x, before[k] - 330);
    EXPECT_FALSE(mapOpen());
    harness.ms(300);
    EXPECT_TRUE(mapOpen());
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// Covers the route through the plan instead of a bare stage: step 2, counted from 1, is the sick
// bay, and two members come along. Leaving must open the map without any ending having begun.
class EscapeTeamInScene : public EscapeTest {};

// The step advance builds the scene, whose builder brings the party in.
TEST_F(EscapeTeamInScene, AStepsSceneBringsThePartyInAndSendsItToTheMap) {
    startEscapeAt({planStep("PRIVATE CELL"), planStep("SICK BAY"), planStep("MAIN GATE", "stealth")}, 2, 2);
    ASSERT_EQ(scene.whichScene, "bg_sickBay");
    ASSERT_TRUE(waitWalkIn());
    EXPECT_EQ(teamFigures().size(), 2u);
    EXPECT_TRUE(barShows("escape"));
    stageHooks(game).escaptistLeave(game);
    EXPECT_TRUE(waitFor([this] { return mapOpen(); }, 6000));
    EXPECT_EQ(endingBegun(), "");
}

}  // namespace
}  // namespace game::test
