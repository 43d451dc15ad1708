#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/core/contains.h"
#include "game/rules/texts.h"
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
        startEscapeAt({planStep("4 MEN CELL"), planStep(label, requirement), next}, 2, teamSize);
    }

    bool select(const CharFigurePtr& figure) {
        if (!figure || !harness.tapReachable(figure)) return false;
        harness.frames(2);
        return scene.currentSelectedChar == figure || figure->isPlayer;
    }

    // Sends the figure off by the boarding command and waits for its walk to end.
    bool board(const CharFigurePtr& figure, const std::string& command) {
        if (!select(figure) || !press(command)) return false;
        return waitFor([&figure] { return figure->action != CharAction::walking; }, 6000);
    }

    bool boardAll(const std::string& command) {
        for (const CharFigurePtr& member : teamFigures())
            if (!board(member, command)) return false;
        return board(scene.mainChar, command);
    }

    // "freedom" twice: the warning, then away.
    bool leaveForFreedom() { return press("freedom") && press("freedom"); }

    // Presses "continue" while the bar offers it.
    void continueThrough(int most = 12) {
        for (int i = 0; i < most && press("continue"); ++i) {}
    }

    // A guard killed through the bar: the guard's roll, then the player's.
    std::string playKill(const CharFigurePtr& guard) {
        if (!select(guard) || !press("kill")) return "";
        if (!press("spin")) return "";
        if (!waitFor([this] { return barShows("kill") || barShows("killSuccess") || barShows("killFailed"); }, 12000))
            return "";
        return barShows("kill") ? playRoll("kill") : "";
    }

    // The map of the next step, or the ending that began ("escapeDied", ...).
    std::string outcome(double limitMs = 15000) {
        waitFor([this] { return mapOpen() || !endingBegun().empty(); }, limitMs);
        return mapOpen() ? "map" : endingBegun();
    }

    bool everyFigureDown() const {
        for (const CharFigurePtr& figure : scene.allCharArray)
            if (!figure->isGuard && figure->action != CharAction::down) return false;
        return true;
    }

    std::string line(const char* list, int entry) const { return game.texts.text("escapeD", list, entry); }
    CharFigurePtr guard() const { return scene.guardChar; }
    // The escape fixture's helpers, for the plays of the table.
    using EscapeTest::playRoll;
    using EscapeTest::press;
    using EscapeTest::sureRoll;
};

struct WallCase {
    const char* name;
    const char* label;
    const char* requirement;  // the step's own (or, on the roof, the next step's) first requirement
    bool win;
    std::function<void(WallEscape&)> play;
    const char* outcome;
};

class WallRoutes : public WallEscape, public ::testing::WithParamInterface<WallCase> {};

void rollOnce(WallEscape& test, const char* action) { test.playRoll(action); }

TEST_P(WallRoutes, PlaysFromTheWalkInToTheMapOrAnEnding) {
    const WallCase& route = GetParam();
    sureRoll(route.win);
    const bool onTheRoof = std::string(route.label) == "ROOF TOP";
    reach(route.label, onTheRoof ? "" : route.requirement, 2,
          onTheRoof ? planStep("FREEDOM!!!", route.requirement) : planStep("FREEDOM!!!"));
    ASSERT_TRUE(waitWalkIn());
    route.play(*this);
    EXPECT_EQ(outcome(), route.outcome);
}

const WallCase kWallCases[] = {
    {"RoofRopeClimbedDown", "ROOF TOP", "rope", true, [](WallEscape& t) { rollOnce(t, "rope"); }, "map"},
    {"RoofRopeSlipped", "ROOF TOP", "rope", false, [](WallEscape& t) { rollOnce(t, "rope"); }, "escapeDied"},
    {"RoofHelicopterAllAboard", "ROOF TOP", "helicopter", true,
     [](WallEscape& t) {
         t.press("continue");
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
     "escapeDied"},
    {"HighFenceClimbed", "HIGH FENCE", "", true,
     [](WallEscape& t) {
         rollOnce(t, "cable");
         t.press("escape");
     },
     "map"},
    {"HighFenceCableSnapped", "HIGH FENCE", "", false,
     [](WallEscape& t) {
         rollOnce(t, "cable");
         t.continueThrough();
     },
     "escapeDied"},
    {"DogsFedThenFenceCut", "DOGS", "meat", true,
     [](WallEscape& t) {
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
     "escapeDied"},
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
     "escapeDied"},
    {"DogsWhisperedCalmButTheCutterSticks", "DOGS", "dogWhisperer", false,
     [](WallEscape& t) {
         t.press("dogWhisperer");
         t.continueThrough();
         rollOnce(t, "wireCutter");
         t.continueThrough();
     },
     "escapeDied"},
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
         ASSERT_EQ(t.playKill(t.guard()), "killSuccess");
         t.continueThrough(1);
         ASSERT_TRUE(t.boardAll("bus"));
         ASSERT_TRUE(t.leaveForFreedom());
     },
     "escapeSucceed"},
    {"FreedomGuardWins", "FREEDOM!!!", "kill", false,
     [](WallEscape& t) {
         t.continueThrough();
         ASSERT_EQ(t.playKill(t.guard()), "killFailed");
         t.continueThrough();
     },
     "escapeDied"},
};

INSTANTIATE_TEST_SUITE_P(EveryWayOverTheWall, WallRoutes, ::testing::ValuesIn(kWallCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
