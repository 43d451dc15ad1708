// The escape scenes inside the walls played as a player plays them: each
// scene's every way out, won and lost, from the walk-in to the escape map or
// the ending.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "game/stage/schedule.h"
#include "support/escape_fixture.h"

namespace game::test {
namespace {

using Plan = std::vector<EscapePlanStep>;

// A move: a press of the bar's command, "win:<action>" / "lose:<action>" for
// a sure roll of it, or "continues" for "continue" pressed while it comes.
struct Play {
    const char* name;
    Plan plan;
    int step;  // the plan step built
    int team;
    std::vector<std::string> moves;
    std::string end;  // "map", or the ending begun
    bool throughDoor = false;  // the step after the execution room's door: the room itself
    std::string teamJob = {};  // the first member's job, when it opens a door
};

class EscapeInside : public EscapeTest {
protected:
    // "continue" while the bar offers it; a line on its way (a guard walking
    // in) leaves the bar empty meanwhile.
    void pressContinues() {
        for (int presses = 0; presses < 20; ++presses) {
            waitFor([this] { return mapOpen() || !endingBegun().empty() || !barCommands(game).empty(); }, 6000);
            if (mapOpen() || !endingBegun().empty() || !barShows("continue")) return;
            ASSERT_TRUE(press("continue"));
            harness.ms(200);
        }
    }

    void move(const std::string& what) {
        const auto colon = what.find(':');
        if (colon != std::string::npos) {
            const bool win = what.substr(0, colon) == "win";
            const std::string action = what.substr(colon + 1);
            sureRoll(win);
            EXPECT_EQ(playRoll(action), action + (win ? "Success" : "Failed"));
        } else if (what == "continues") {
            pressContinues();
        } else {
            EXPECT_TRUE(press(what)) << what << " not on the bar";
        }
    }

    std::string outcome() {
        waitFor([this] { return mapOpen() || !endingBegun().empty(); }, 15000);
        return mapOpen() ? "map" : endingBegun();
    }

    void play(const Play& p) {
        startEscapeAt(p.plan, p.step, p.team);
        if (p.throughDoor) {
            escaptistLeave2(game);
            harness.ms(kSceneFadeMs + 100);
        }
        ASSERT_TRUE(waitWalkIn());
        if (!p.teamJob.empty()) {
            data().job = "";
            ASSERT_FALSE(teamFigures().empty());
            teamFigures().front()->job = p.teamJob;
        }
        for (const std::string& what : p.moves) move(what);
        EXPECT_EQ(outcome(), p.end);
    }
};

EscapePlanStep step(const std::string& label, const std::string& mission = "") { return planStep(label, mission); }

const EscapePlanStep kFourMen = step("4 MEN CELL");
const EscapePlanStep kTwoMen = step("2 MEN CELL");

std::vector<Play> plays() {
    const Plan kitchenDoor = {kTwoMen, step("TOILET ROOF", "digTunnel"), step("KITCHEN DOOR", "rope")};
    const auto toKitchen = [&](const char* mission) {
        Plan plan = kitchenDoor;
        plan.push_back(step("KITCHEN", mission));
        return plan;
    };
    const auto toLaundry = [](const char* mission) {
        return Plan{kFourMen, step("STORE ROOM", "digTunnel"), step("KITCHEN", "digTunnel"),
                    step("LAUNDRY ROOM", mission)};
    };
    const Plan inBed = {kFourMen, step("SICK BAY", "pillSick")};
    const auto fromBed = [&](const char* mission) {
        Plan plan = inBed;
        plan.push_back(step("HIGH FENCE", mission));
        return plan;
    };
    const auto executionRoom = [](const char* door, const char* sickBay) {
        return Plan{kFourMen, step("EXECUTION ROOM", door), step("SICK BAY", sickBay), step("HIGH FENCE", "cable")};
    };
    return {
        {"toilet: the tunnel", {kFourMen, step("STORE ROOM", "digTunnel"), step("TOILET", "digTunnel"),
                                step("GUARD'S BREAK ROOM", "digTunnel")},
         3, 2, {"tunnel", "continues"}, "map"},
        {"solitary: the tunnel", {kFourMen, step("SOLITARY CONFINEMENT", "kill"), step("STORE ROOM", "digTunnel")},
         2, 0, {"continues", "tunnel", "continues"}, "map"},
        {"store room: the tunnel", {kFourMen, step("STORE ROOM", "digTunnel"), step("TOILET", "digTunnel")},
         2, 3, {"tunnel", "continues"}, "map"},
        {"kitchen door: a kitchen hand opens it", toKitchen("kitchen"), 3, 1,
         {"door", "continues", "escapeDoor"}, "map", false, "kitchen"},
        {"kitchen door: the key", toKitchen("keyKitchen"), 3, 2, {"keyKitchen", "continues", "escapeDoor"}, "map"},
        {"kitchen door: the lock picked", toKitchen("lockPick"), 3, 2, {"win:lockPick", "escapeDoor"}, "map"},
        {"kitchen door: the pick breaks", toKitchen("lockPick"), 3, 2, {"lose:lockPick", "continues"},
         "escapeFailed"},
        {"kitchen: the tunnel to the bus", {kFourMen, step("STORE ROOM", "digTunnel"), step("KITCHEN", "digTunnel"),
                                            step("BUS", "digTunnel")},
         3, 1, {"tunnel", "continues"}, "map"},
        {"kitchen: on foot to the bus", {kTwoMen, step("KITCHEN DOOR", "rope"), step("KITCHEN", "keyKitchen"),
                                         step("BUS", "donuts")},
         3, 2, {"escape"}, "map"},
        {"kitchen: a laundry hand opens the door", toLaundry("laundry"), 3, 1, {"door", "continues", "escape"}, "map", false, "laundry"},
        {"kitchen: the laundry key", toLaundry("keyLaundry"), 3, 0, {"keyLaundry", "continues", "escape"}, "map"},
        {"kitchen: the lock picked", toLaundry("lockPick"), 3, 2, {"win:lockPick", "escape"}, "map"},
        {"kitchen: the pick breaks", toLaundry("lockPick"), 3, 2, {"lose:lockPick", "continues"}, "escapeFailed"},
        {"laundry: guards' uniforms", {kFourMen, step("KITCHEN", "keyKitchen"), step("LAUNDRY ROOM", "keyLaundry"),
                                       step("BUS", "donuts")},
         3, 2, {"guardCloth", "continues", "escape"}, "map"},
        {"break room: through", {kFourMen, step("TOILET", "digTunnel"), step("GUARD'S BREAK ROOM", "digTunnel"),
                                 step("COURT YARD", "idCard")},
         3, 2, {"escape"}, "map"},
        {"toilet roof: up the rope", {kTwoMen, step("TOILET ROOF", "digTunnel"), step("ROOF TOP", "rope")}, 2, 2,
         {"win:rope"}, "map"},
        {"toilet roof: the rope slips", {kTwoMen, step("TOILET ROOF", "digTunnel"), step("ROOF TOP", "rope")}, 2, 2,
         {"lose:rope"}, "escapeDied"},
        {"toilet roof: the break room window", {kTwoMen, step("TOILET ROOF", "digTunnel"),
                                                step("GUARD'S BREAK ROOM", "breakroom")},
         2, 1, {"breakroom"}, "map"},
        {"sick bay: the doctor's handcuff key", fromBed("unlockHandcuffs"), 2, 0, {"unlockHandcuffs", "continues"},
         "map"},
        {"sick bay: the handcuffs picked", fromBed("lockPick"), 2, 0, {"win:lockPick", "escape"}, "map"},
        {"sick bay: the pick breaks", fromBed("lockPick"), 2, 0, {"lose:lockPick", "continues"}, "escapeFailed"},
        {"sick bay: the chain sawn through", fromBed("knife"), 2, 0, {"win:knife", "continues", "escape"}, "map"},
        {"sick bay: the knife slips", fromBed("knife"), 2, 0, {"lose:knife", "continues"}, "escapeDied"},
        {"sick bay: through from the execution room", executionRoom("keyExecution", "keyCard"), 3, 2, {"escape"},
         "map"},
        {"execution room door: the key", executionRoom("keyExecution", "keyCard"), 2, 2,
         {"keyExecution", "continues", "escapeDoor"}, "map"},
        {"execution room door: the lock picked", executionRoom("lockPick", "keyCard"), 2, 1,
         {"win:lockPick", "escapeDoor"}, "map"},
        {"execution room door: the pick breaks", executionRoom("lockPick", "keyCard"), 2, 1,
         {"lose:lockPick", "continues"}, "escapeFailed"},
        {"execution room: the doctor's key card", executionRoom("keyExecution", "keyCard"), 2, 2,
         {"keyCard", "continues", "escape"}, "map", true},
        {"execution room: the tunnel", executionRoom("keyExecution", "digTunnel"), 2, 2, {"tunnel", "continues"},
         "map", true},
    };
}

class EveryWayThrough : public EscapeInside, public ::testing::WithParamInterface<Play> {};

TEST_P(EveryWayThrough, EndsOnTheMapOrInTheEnding) { play(GetParam()); }

std::string caseName(const ::testing::TestParamInfo<Play>& info) {
    std::string name;
    for (const char c : std::string(info.param.name))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(InsideTheWalls, EveryWayThrough, ::testing::ValuesIn(plays()), caseName);

}  // namespace
}  // namespace game::test
