/*
 * Plays the last stretch of an escape, from the roof top, the bus, the fence and the dogs to
 * freedom, through the bar and by tapping figures. One helper class starts an escape at the step
 * under test and offers short plays such as boarding a figure or killing a guard. A table runs
 * many routes through them and compares how they end, either on the map or in a named ending,
 * while the single tests look at lines, positions and timing on the way. Most plays follow one
 * order: fix the roll, reach the step, wait for the walk-in, then act. The helpers report failure
 * by their return value, so callers have to check it where a later step depends on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/core/contains.h"
#include "game/rules/tables/texts.h"
#include "game/stage/guard_dog.h"
#include "platform/text.h"
#include "support/escape_fixture.h"

namespace game::test {
namespace {

// An escape played over the wall and away, as the player plays it through the bar.
class WallEscape : public EscapeTest {
public:
    // The step under test is the second of the plan; `next` is the one after it.
    void reach(const std::string& label, const std::string& requirement, int teamSize,
               const EscapePlanStep& next = planStep("FREEDOM!!!")) {
        // The escape is started at step 2, with the cell as step 1. The team size does not count
        // the player.
        startEscapeAt({planStep("4 MEN CELL"), planStep(label, requirement), next}, 2, teamSize);
    }

    // Taps the figure once the roll panel has gone, as a player waits for it.
    bool select(const CharFigurePtr& figure) {
        // The outcome of this wait is not checked; what counts is whether the tap below reaches
        // the figure. A null figure gives false.
        waitFor([this] { return game.rollDiceGrp == nullptr; }, 3000);
        if (!figure || !harness.tapReachable(figure)) return false;
        harness.frames(2);
        // The player passes after any successful tap, even if the scene does not name him as the
        // selected figure.
        return scene.currentSelectedChar == figure || figure->isPlayer;
    }

    // Sends the figure off by the boarding command and waits for its walk to end.
    bool board(const CharFigurePtr& figure, const std::string& command) {
        if (!select(figure) || !press(command)) return false;
        // The walk counts as ended when the action is no longer walking. A fade that follows it
        // may still be running, so tests that look at alpha wait longer.
        return waitFor([&figure] { return figure->action != CharAction::walking; }, 6000);
    }

    // The player boards last: once he is aboard the bar offers "freedom", whoever is still
    // standing outside. The loop stops at the first member who cannot board.
    bool boardAll(const std::string& command) {
        for (const CharFigurePtr& member : teamFigures())
            if (!board(member, command)) return false;
        return board(scene.mainChar, command);
    }

    // "freedom" twice: the warning, then away.
    bool leaveForFreedom() { return press("freedom") && press("freedom"); }

    // Presses "continue" while the bar offers it.
    void continueThrough(int most = 12) {
        // The press sits in the condition, so the loop ends at the first one that fails. The limit
        // keeps a conversation from being clicked further than wanted; continueThrough(1) takes a
        // single line.
        for (int i = 0; i < most && press("continue"); ++i) {}
    }

    // A guard killed through the bar: the guard's roll, then the player's.
    std::string playKill(const CharFigurePtr& guard, bool win) {
        // A step that fails returns an empty string, which matches neither result name, so the
        // caller's comparison fails.
        if (!select(guard) || !press("kill") || !waitFor([this] { return barShows("spin"); }, 3000)) return "";
        // The guard's reels are set against the player's: for win = true the guard loses here and
        // the player wins below.
        fixReels(!win);
        if (!press("spin") || !press("fightOn")) return "";
        if (!waitFor([this] { return barShows("selectWeapon") && barShows("kill"); }, 3000)) return "";
        fixReels(win);
        if (!press("kill")) return "";
        // The expected name is waited for and pressed, which hands the result on to the scene.
        const std::string result = win ? "killSuccess" : "killFailed";
        if (!waitFor([this, &result] { return barShows(result); }, 12000) || !press(result)) return "";
        return result;
    }

    // The map of the next step, or the ending that began ("escapeDied", ...).
    std::string outcome(double limitMs = 15000) {
        // Stops at whichever comes first, the open map or an ending. If neither comes in time the
        // result is empty and matches no expected outcome.
        waitFor([this] { return mapOpen() || !endingBegun().empty(); }, limitMs);
        return mapOpen() ? "map" : endingBegun();
    }

    bool everyFigureDown() const {
        // Guards are left out, because they stay on their feet when the escapers fall.
        for (const CharFigurePtr& figure : scene.allCharArray)
            if (!figure->isGuard && figure->action != CharAction::down) return false;
        return true;
    }

    std::string line(const char* list, int entry) const { return game.texts.text("escapeD", list, entry); }
    // Looked up at the time of the call, since reach() builds the scene and its guard first.
    CharFigurePtr guard() const { return scene.guardChar; }
    // The escape fixture's helpers, for the plays of the table.
    using EscapeTest::playRoll;
    using EscapeTest::press;
    using EscapeTest::sureRoll;
};

// One route: where it starts, how its rolls go, what the player does and how it has to end.
struct WallCase {
    const char* name;
    const char* label;
    const char* requirement;  // the step's own (or, on the roof, the next step's) first requirement
    bool win;
    std::function<void(WallEscape&)> play;
    const char* outcome;
    // Off by default; the routes that set it also check that the whole party lies on the ground at
    // the end.
    bool everyoneFalls = false;
};

// The parameter is added in a subclass, so the plain tests on WallEscape can go on without one.
class WallRoutes : public WallEscape, public ::testing::WithParamInterface<WallCase> {};

// Drops the result name that playRoll returns; in the table a wrong result shows in the route's
// outcome.
void rollOnce(WallEscape& test, const char* action) { test.playRoll(action); }

TEST_P(WallRoutes, PlaysFromTheWalkInToTheMapOrAnEnding) {
    const WallCase& route = GetParam();
    // Set once for the whole route, before the scene exists, so it covers the second roll of
    // routes that have two.
    sureRoll(route.win);
    // The label is a plain character pointer; making a string of it compares the text and not the
    // address.
    const bool onTheRoof = std::string(route.label) == "ROOF TOP";
    // On the roof the way down depends on the step that follows, so the requirement moves there:
    // for "rope" the roof gets an empty one and "FREEDOM!!!" gets "rope".
    reach(route.label, onTheRoof ? "" : route.requirement, 2,
          onTheRoof ? planStep("FREEDOM!!!", route.requirement) : planStep("FREEDOM!!!"));
    ASSERT_TRUE(waitWalkIn());
    route.play(*this);
    EXPECT_EQ(outcome(), route.outcome);
    if (route.everyoneFalls) {
        EXPECT_TRUE(everyFigureDown());
    }
}

// The first field becomes part of the gtest name, so it has to be unique in the table and made of
// letters and digits.
const WallCase kWallCases[] = {
    {"RoofRopeClimbedDown", "ROOF TOP", "rope", true, [](WallEscape& t) { rollOnce(t, "rope"); }, "map"},
    {"RoofRopeSlipped", "ROOF TOP", "rope", false, [](WallEscape& t) { rollOnce(t, "rope"); }, "escapeDied"},
    {"RoofHelicopterAllAboard", "ROOF TOP", "helicopter", true,
     [](WallEscape& t) {
         t.press("continue");
         // An ASSERT in a play leaves the lambda only. The test then still checks the outcome,
         // which reports the unfinished route as well.
         ASSERT_TRUE(t.boardAll("helicopter"));
         ASSERT_TRUE(t.leaveForFreedom());
     },
     "escapeSucceed"},
    {"MovingBusJumpedOn", "MOVING BUS", "", true,
     [](WallEscape& t) {
         rollOnce(t, "busTiming");
         t.continueThrough(1);
     },
     "map"},
    {"MovingBusMissed", "MOVING BUS", "", false,
     [](WallEscape& t) {
         rollOnce(t, "busTiming");
         t.continueThrough(1);
     },
     "escapeDied", true},
    {"HighFenceClimbed", "HIGH FENCE", "", true,
     [](WallEscape& t) {
         rollOnce(t, "cable");
         // After the climb the line is closed with "escape" instead of "continue", and that press
         // sends the party on.
         t.press("escape");
     },
     "map"},
    {"HighFenceCableSnapped", "HIGH FENCE", "", false,
     [](WallEscape& t) {
         rollOnce(t, "cable");
         t.continueThrough();
     },
     "escapeDied", true},
    {"DogsFedThenFenceCut", "DOGS", "meat", true,
     [](WallEscape& t) {
         // The order is fixed by the scene: the dogs have to be dealt with before the cutter is
         // offered, and the fence has to be open before anybody can go through it.
         rollOnce(t, "meat");
         t.continueThrough();
         rollOnce(t, "wireCutter");
         t.continueThrough();
         ASSERT_TRUE(t.boardAll("fence"));
         ASSERT_TRUE(t.leaveForFreedom());
     },
     "escapeSucceed"},
    {"DogsRefuseTheMeat", "DOGS", "meat", false,
     [](WallEscape& t) {
         rollOnce(t, "meat");
         t.continueThrough();
     },
     "escapeDied", true},
    {"DogsDruggedThenFenceCut", "DOGS", "druggedMeat", true,
     [](WallEscape& t) {
         rollOnce(t, "druggedMeat");
         t.continueThrough();
         rollOnce(t, "wireCutter");
         t.continueThrough();
         ASSERT_TRUE(t.boardAll("fence"));
         ASSERT_TRUE(t.leaveForFreedom());
     },
     "escapeSucceed"},
    {"DogsSmellTheDrugs", "DOGS", "druggedMeat", false,
     [](WallEscape& t) {
         rollOnce(t, "druggedMeat");
         t.continueThrough();
     },
     "escapeDied", true},
    {"DogsWhisperedCalmButTheCutterSticks", "DOGS", "dogWhisperer", false,
     [](WallEscape& t) {
         // Whispering is a plain press without a roll, so the lost roll of this route strikes at
         // the wire cutter.
         t.press("dogWhisperer");
         t.continueThrough();
         rollOnce(t, "wireCutter");
         t.continueThrough();
     },
     "escapeDied", true},
    {"FreedomByBus", "FREEDOM!!!", "bus", true,
     [](WallEscape& t) {
         ASSERT_TRUE(t.boardAll("bus"));
         ASSERT_TRUE(t.leaveForFreedom());
     },
     "escapeSucceed"},
    {"FreedomByCar", "FREEDOM!!!", "car", true,
     [](WallEscape& t) {
         ASSERT_TRUE(t.boardAll("car"));
         ASSERT_TRUE(t.leaveForFreedom());
     },
     "escapeSucceed"},
    {"FreedomLockPicked", "FREEDOM!!!", "lockPick", true,
     [](WallEscape& t) {
         rollOnce(t, "lockPick");
         // Once the lock is picked the scene goes on as the car scene, so the boarding command is
         // "car".
         ASSERT_TRUE(t.boardAll("car"));
         ASSERT_TRUE(t.leaveForFreedom());
     },
     "escapeSucceed"},
    {"FreedomPickBroke", "FREEDOM!!!", "lockPick", false,
     [](WallEscape& t) {
         rollOnce(t, "lockPick");
         t.continueThrough();
     },
     "escapeFailed"},
    {"FreedomGuardKilled", "FREEDOM!!!", "kill", true,
     [](WallEscape& t) {
         t.continueThrough();
         ASSERT_EQ(t.playKill(t.guard(), true), "killSuccess");
         // One "continue" closes the line after the kill and clears the way to the bus; the line
         // that follows is left standing.
         t.continueThrough(1);
         ASSERT_TRUE(t.boardAll("bus"));
         ASSERT_TRUE(t.leaveForFreedom());
     },
     "escapeSucceed"},
    {"FreedomGuardWins", "FREEDOM!!!", "kill", false,
     [](WallEscape& t) {
         t.continueThrough();
         ASSERT_EQ(t.playKill(t.guard(), false), "killFailed");
         t.continueThrough();
     },
     "escapeDied"},
};

INSTANTIATE_TEST_SUITE_P(EveryWayOverTheWall, WallRoutes, ::testing::ValuesIn(kWallCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Makes an unset list and an empty one look the same, so tests can compare with a plain vector.
std::vector<int> abandoned(const GameData& data) { return data.abandoned ? data.abandoned->vector() : std::vector<int>{}; }

TEST_F(WallEscape, OneMemberLeftAtTheBusSpeaksAndIsLeftBehind) {
    reach("FREEDOM!!!", "bus", 2);
    ASSERT_TRUE(waitWalkIn());
    const std::vector<CharFigurePtr> team = teamFigures();
    ASSERT_EQ(team.size(), 2u);
    ASSERT_TRUE(board(team[0], "bus"));
    ASSERT_TRUE(board(scene.mainChar, "bus"));
    ASSERT_TRUE(press("freedom"));
    // At the bus the warning is entry 4 of the abandon lines; the reply and the farewell are
    // entries 2 and 3.
    EXPECT_EQ(bubbleLine(game), line("abandon", 4));
    ASSERT_TRUE(press("freedom"));
    EXPECT_EQ(bubbleLine(game), line("abandon", 2));
    ASSERT_TRUE(press("continue"));
    EXPECT_EQ(bubbleLine(game), line("abandon", 3));
    ASSERT_TRUE(press("continue"));
    EXPECT_EQ(outcome(), "escapeSucceed");
    EXPECT_EQ(abandoned(data()), std::vector<int>{team[1]->charNum});
    EXPECT_EQ(team[0]->alpha, 0) << "the boarded member faded into the bus";
}

// Shows that the player need not wait for his team: "freedom" is offered as soon as he is up the
// rope. With two left behind the first in the list speaks, and both are recorded in list order.
TEST_F(WallEscape, ThePlayerUpTheHelicopterRopeFirstLeavesBothMembersBehind) {
    reach("ROOF TOP", "", 2, planStep("FREEDOM!!!", "helicopter"));
    ASSERT_TRUE(waitWalkIn());
    EXPECT_EQ(bubbleLine(game), line("roofTop", 1));
    ASSERT_TRUE(press("continue"));
    EXPECT_EQ(barNotice(game), line("roofTop", 2));
    ASSERT_TRUE(board(scene.mainChar, "helicopter"));
    EXPECT_LT(scene.mainChar->y, 0) << "up the rope and out of sight";
    EXPECT_EQ(barCommands(game), std::vector<std::string>{"freedom"});
    ASSERT_TRUE(press("freedom"));
    const std::vector<CharFigurePtr> team = teamFigures();
    EXPECT_EQ(bubbleSpeaker(game), team[0]) << "the first left behind warns";
    ASSERT_TRUE(press("freedom"));
    EXPECT_EQ(bubbleLine(game), line("abandon", 2));
    continueThrough();
    EXPECT_EQ(outcome(), "escapeSucceed");
    EXPECT_EQ(abandoned(data()), (std::vector<int>{team[0]->charNum, team[1]->charNum}));
}

TEST_F(WallEscape, WithEveryoneAboardFreedomWarnsNobodyAndSucceedsAfterTheBusHasGone) {
    reach("FREEDOM!!!", "car", 1);
    ASSERT_TRUE(waitWalkIn());
    ASSERT_TRUE(boardAll("car"));
    ASSERT_TRUE(press("freedom"));
    EXPECT_EQ(bubbleLine(game), "");
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"back", "freedom"}));
    ASSERT_TRUE(press("freedom"));
    harness.ms(4000);
    EXPECT_EQ(endingBegun(), "") << "the car is still driving off";
    // myBus holds the car in this scene too; a negative x means it has passed the left edge.
    EXPECT_LT(scene.myBus->x, 0);
    EXPECT_EQ(outcome(), "escapeSucceed");
    EXPECT_EQ(abandoned(data()), std::vector<int>{});
}

// Decided for this game: before the lock is picked, the car cannot be boarded.
TEST_F(WallEscape, BoardingTheLockedCarIsIgnored) {
    reach("FREEDOM!!!", "lockPick", 1);
    ASSERT_TRUE(waitWalkIn());
    EXPECT_EQ(bubbleLine(game), line("freedom", 3));
    const CharFigurePtr member = teamFigures().at(0);
    const double x = member->x;
    ASSERT_TRUE(select(member));
    // The press itself succeeds, because the button is there; the test is about it having no
    // effect.
    ASSERT_TRUE(press("car"));
    harness.ms(1000);
    EXPECT_DOUBLE_EQ(member->x, x);
    EXPECT_FALSE(member->cannotClick);
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"deselect", "car"})) << "the row stays";
    // The scene still asks for the lock to be picked, so the way on has not been lost by the early
    // attempt.
    EXPECT_EQ(scene.skillButtonArrays, ButtonRow{"lockPick"});
}

TEST_F(WallEscape, APickedLockTurnsTheSceneIntoTheCarAndShowsOnlyTheNotice) {
    sureRoll(true);
    reach("FREEDOM!!!", "lockPick", 1);
    ASSERT_TRUE(waitWalkIn());
    ASSERT_EQ(playRoll("lockPick"), "lockPickSuccess");
    EXPECT_EQ(bubbleLine(game), game.texts.text("escapeD", "unlockCar"));
    harness.ms(1000);
    // This switch of the scene's action is what makes "car" work for the figures from now on.
    EXPECT_EQ(scene.escapeAction, "car");
    EXPECT_TRUE(barCommands(game).empty());
    EXPECT_EQ(barNotice(game), line("freedom", 8));
}

TEST_F(WallEscape, TheBusNoticeShowsBeforeTheEscapersArriveAndTheyAreTappedOnlyAfter) {
    reach("FREEDOM!!!", "bus", 1);
    // Checked straight after reach(), with no wait, because the walk-in is still going on at this
    // point.
    EXPECT_EQ(barNotice(game), line("freedom", 7));
    // The lock keeps taps from selecting anybody until the party has arrived; it is off again
    // after the walk-in.
    EXPECT_TRUE(game.dispatch.eventLock);
    ASSERT_TRUE(waitWalkIn());
    EXPECT_EQ(bubbleLine(game), line("freedom", 1));
    EXPECT_FALSE(game.dispatch.eventLock);
    EXPECT_EQ(barNotice(game), line("freedom", 7));
    EXPECT_DOUBLE_EQ(scene.myBus->x, 160) << "the bus has driven in";
}

// Only the player falls off the wall's rope; the others look on.
TEST_F(WallEscape, ASlipOffTheWallsRopeFellsOnlyThePlayer) {
    sureRoll(false);
    // The same "rope" on a different next step: with "HIGH FENCE" following, the rope leads over
    // the wall, with its own clothes and its own line.
    reach("ROOF TOP", "", 2, planStep("HIGH FENCE", "rope"));
    ASSERT_TRUE(waitWalkIn());
    EXPECT_EQ(game.table.changeCloth, "rainCoat");
    EXPECT_EQ(bubbleLine(game), line("roofTop", 3));
    ASSERT_EQ(playRoll("rope"), "ropeFailed");
    // At 3500 ms the fall is over but the ending has not begun, which leaves a moment to look at
    // the figures.
    harness.ms(3500);
    EXPECT_EQ(scene.mainChar->action, CharAction::down);
    for (const CharFigurePtr& member : teamFigures()) {
        EXPECT_NE(member->action, CharAction::down);
        EXPECT_TRUE(member->dialogueFace);
    }
    EXPECT_EQ(endingBegun(), "");
    EXPECT_EQ(outcome(), "escapeDied");
}

// After the kill the party steps aside and boards the bus.
TEST_F(WallEscape, AfterTheKillTheWayToTheBusIsClear) {
    sureRoll(true);
    reach("FREEDOM!!!", "kill", 1);
    ASSERT_TRUE(waitWalkIn());
    EXPECT_EQ(bubbleLine(game), line("freedom", 10));
    // No walk-in to a place at the side here: the party stands in the middle from the start and
    // has to move away later.
    EXPECT_DOUBLE_EQ(scene.mainChar->x, 160) << "the party stands at once";
    continueThrough();
    EXPECT_EQ(barNotice(game), line("freedom", 6));
    ASSERT_EQ(playKill(guard(), true), "killSuccess");
    EXPECT_EQ(bubbleLine(game), game.texts.text("escapeD", "kill"));
    ASSERT_TRUE(press("continue"));
    EXPECT_EQ(scene.escapeAction, "bus");
    EXPECT_EQ(bubbleLine(game), line("freedom", 1));
    harness.ms(1500);
    // From 160 the player moves to 70, which frees the way to the bus.
    EXPECT_DOUBLE_EQ(scene.mainChar->x, 70) << "90 units aside";
    EXPECT_EQ(barNotice(game), line("freedom", 7));
}

// Every way onto a vehicle at freedom: a boarded member fades into it soon
// after reaching its door (the walk's stop must not cancel the fade), and so
// no longer stands drawn, and tappable, over the player there.
struct BoardingCase {
    const char* name;
    const char* requirement;
    const char* command;
    // Runs between the walk-in and the first boarding, and does whatever has to happen before the
    // vehicle can be used. It is empty where the vehicle stands open.
    std::function<void(WallEscape&)> clearTheWay;
};

class VehicleBoarding : public WallEscape, public ::testing::WithParamInterface<BoardingCase> {};

TEST_P(VehicleBoarding, TheBoardedMemberFadesIntoTheVehicle) {
    const BoardingCase& way = GetParam();
    sureRoll(true);
    reach("FREEDOM!!!", way.requirement, 2);
    ASSERT_TRUE(waitWalkIn());
    way.clearTheWay(*this);
    const std::vector<CharFigurePtr> team = teamFigures();
    ASSERT_EQ(team.size(), 2u);
    ASSERT_TRUE(board(team[0], way.command));
    // Leaves the 500 ms fade ample time after the end of the walk.
    harness.ms(1500);
    EXPECT_EQ(team[0]->alpha, 0) << "faded out 500 ms after reaching the door";
    // Shows that the fade belongs to the boarded figure and does not take the whole team along.
    EXPECT_DOUBLE_EQ(team[1]->alpha, 1) << "the one not boarded stays";
    ASSERT_TRUE(board(team[1], way.command));
    ASSERT_TRUE(board(scene.mainChar, way.command));
    harness.ms(1500);
    for (const CharFigurePtr& boarded : {team[1], scene.mainChar}) EXPECT_EQ(boarded->alpha, 0);
}

const BoardingCase kBoardingCases[] = {
    {"Bus", "bus", "bus", [](WallEscape&) {}},
    {"Car", "car", "car", [](WallEscape&) {}},
    {"LockPickedCar", "lockPick", "car", [](WallEscape& t) { ASSERT_EQ(t.playRoll("lockPick"), "lockPickSuccess"); }},
    {"BusAfterTheKill", "kill", "bus",
     [](WallEscape& t) {
         t.continueThrough();
         ASSERT_EQ(t.playKill(t.guard(), true), "killSuccess");
         // Closes the line after the kill; this press turns the scene to the bus and moves the
         // party aside, so boarding works from here.
         t.continueThrough(1);
     }},
};

INSTANTIATE_TEST_SUITE_P(AtFreedom, VehicleBoarding, ::testing::ValuesIn(kBoardingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Collects the text objects lying directly in the scene's layer with their colours, in the layer's
// order. Texts nested in groups are not looked into.
std::vector<std::pair<std::string, platform::Color>> barksShown(const SceneGrp& scene) {
    std::vector<std::pair<std::string, platform::Color>> barks;
    for (const auto& child : scene.layer->children())
        if (const auto* text = dynamic_cast<const platform::Text*>(child.get())) barks.emplace_back(text->text, text->fill);
    return barks;
}

TEST_F(WallEscape, TheDogsBarkRedUntilDruggedThenSleepYellowUpsideDown) {
    sureRoll(true);
    reach("DOGS", "druggedMeat", 0);
    ASSERT_EQ(scene.dogArray.size(), 3u);
    EXPECT_EQ(scene.dogArray[0]->name, "Dogmeat");
    const std::set<std::string> angry = {"Raawwwrrr!", "Errrarr!", "Woof!", "Meow?"};
    int woofs = 0, others = 0;
    // Sixty looks, 700 ms apart, make 42 seconds of barking, enough to compare how often the words
    // come up.
    for (int i = 0; i < 60; ++i) {
        harness.ms(700);
        for (const auto& [word, colour] : barksShown(scene)) {
            EXPECT_TRUE(angry.contains(word)) << word;
            // Red has no green in it while yellow does, so this one channel tells the two moods
            // apart.
            EXPECT_EQ(colour.g, 0) << word;
        }
        // One bark is counted at each look, the last in the layer, and a look without any is
        // skipped.
        if (!barksShown(scene).empty()) (barksShown(scene).back().first == "Woof!" ? woofs : others)++;
    }
    // With weights 3, 1, 1 and 1, "Woof!" makes up half of the barks, so both counters should come
    // out about equal. Asking for more than half of the others leaves room for chance: with 20
    // others, 11 woofs are enough.
    EXPECT_GT(woofs, others / 2) << "Woof! is drawn three times as often as each other word";
    ASSERT_TRUE(waitWalkIn());
    ASSERT_EQ(playRoll("druggedMeat"), "druggedMeatSuccess");
    EXPECT_NE(bubbleLine(game).find("(eats the meat)"), std::string::npos);
    ASSERT_TRUE(press("continue"));
    harness.ms(700);
    EXPECT_EQ(scene.dogAction, "sleep");
    for (const GuardDogPtr& dog : scene.dogArray) {
        // A vertical scale of -1 turns the dog on its back; the second head replaces the first for
        // as long as it sleeps.
        EXPECT_EQ(dog->yScale, -1);
        EXPECT_TRUE(dog->dogHead2->isVisible && !dog->dogHead->isVisible);
    }
    harness.ms(1500);
    // The swing is not cut off at once, so the angle is read after a pause and compared once more
    // after a second one.
    const double resting = scene.dogArray[0]->dogHead->rotation;
    EXPECT_EQ(resting, 50) << "the swing stops at its next turn";
    harness.ms(1500);
    EXPECT_EQ(scene.dogArray[0]->dogHead->rotation, resting);
    for (const auto& [word, colour] : barksShown(scene)) {
        if (angry.contains(word)) continue;  // a bark from before still rising
        EXPECT_EQ(colour.b, 0) << word << " is yellow";
    }
    ASSERT_TRUE(press("continue"));
    EXPECT_EQ(bubbleLine(game), line("fence", 14));
    ASSERT_TRUE(press("continue"));
    EXPECT_EQ(barCommands(game), std::vector<std::string>{"wireCutter"});
}

TEST_F(WallEscape, TheDogWhispererCalmsTheDogsWithoutARoll) {
    reach("DOGS", "dogWhisperer", 1);
    ASSERT_TRUE(waitWalkIn());
    ASSERT_TRUE(press("dogWhisperer"));
    // No panel opened, so the press went straight on to the conversation.
    EXPECT_FALSE(game.rollDiceGrp);
    EXPECT_EQ(bubbleLine(game), line("fence", 20));
    continueThrough();
    EXPECT_EQ(scene.dogAction, "calm");
    EXPECT_EQ(barCommands(game), std::vector<std::string>{"wireCutter"});
    EXPECT_TRUE(game.dispatch.eventLock) << "nobody is selected before the fence is cut";
}

TEST_F(WallEscape, TheCutFenceLetsTheFiguresThroughOneByOne) {
    sureRoll(true);
    reach("DOGS", "meat", 1);
    ASSERT_TRUE(waitWalkIn());
    ASSERT_EQ(playRoll("meat"), "meatSuccess");
    continueThrough();
    EXPECT_EQ(scene.dogAction, "eat");
    ASSERT_EQ(playRoll("wireCutter"), "wireCutterSuccess");
    EXPECT_EQ(bubbleLine(game), line("fence", 2));
    EXPECT_EQ(bubbleColour(game), (platform::Color{0, 0, 1, 1}));
    continueThrough();
    EXPECT_EQ(barNotice(game), line("fence", 4));
    EXPECT_FALSE(game.dispatch.eventLock);
    const CharFigurePtr member = teamFigures().at(0);
    ASSERT_TRUE(board(member, "fence"));
    EXPECT_DOUBLE_EQ(member->x, 350);
    // The figure's left edge lies beyond the width of the visible area, so no part of it can still
    // be seen.
    EXPECT_GE(member->contentBounds().xMin, game.runtime.contentArea().width) << "off the right edge";
    EXPECT_TRUE(member->cannotClick);
    EXPECT_EQ(barNotice(game), line("fence", 4)) << "the notice stays until the player goes";
    ASSERT_TRUE(board(scene.mainChar, "fence"));
    // The player went through last, so the notice gives way to the one button that is left to
    // press.
    EXPECT_EQ(barCommands(game), std::vector<std::string>{"freedom"});
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// Saves the dog pen, the bus at freedom and the helicopter on the roof top, each once the
// party has walked in, under the build's test output.
TEST_F(WallEscape, ScreenshotsOfTheScenesOverTheWall) {
    const std::filesystem::path out = std::filesystem::path(QUARNEL_TEST_OUTPUT) / "escape_wall";
    // Made before the first picture is written; a folder that is already there is no error.
    std::filesystem::create_directories(out);
    struct Shot {
        const char* file;
        const char* label;
        const char* requirement;
        // Kept as a whole step because the roof top takes its scene from what follows it: here the
        // helicopter.
        EscapePlanStep next;
    };
    for (const Shot& shot : {Shot{"dog_pen.png", "DOGS", "meat", planStep("FREEDOM!!!")},
                             Shot{"freedom_bus.png", "FREEDOM!!!", "bus", planStep("FREEDOM!!!")},
                             Shot{"roof_top_helicopter.png", "ROOF TOP", "", planStep("FREEDOM!!!", "helicopter")}}) {
        // The three scenes are built one after another on the same game, with three members beside
        // the player.
        reach(shot.label, shot.requirement, 3, shot.next);
        ASSERT_TRUE(waitWalkIn()) << shot.file;
        harness.ms(600);
        EXPECT_TRUE(harness.screenshot(out / shot.file)) << shot.file;
    }
}

}  // namespace
}  // namespace game::test
