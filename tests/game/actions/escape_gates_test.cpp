/*
 * Plays the guarded stops of an escape from the party's arrival to the map or an ending.
 * `arriveAt` builds a plan with a mission at one step and starts the escape there; the play
 * helpers then press through a roll, a hostage taking or a kill, and `playOut` presses on until
 * something final happens. The helpers report by returned names, with "" for a step that couldn't
 * be done, so one comparison shows both the result and where it stopped. Outcomes are fixed by
 * sureRoll and fixReels, which have to be set before the roll they are meant for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>
#include <string>
#include <vector>

#include "game/stage/location.h"
#include "game/stage/schedule.h"
#include "support/bar_reading.h"
#include "support/escape_fixture.h"

namespace game::test {
namespace {

using Labels = std::vector<std::string>;

// A plan that reaches each guarded gate; the step played is the gate's.
struct GatePlan {
    // The stops in order, as the plan names them.
    Labels labels;
    // Counted from 1, so the label played is `labels[step - 1]`: for kBus, step 4 is "BUS".
    int step;
};
const GatePlan kBus = {{"4 MEN CELL", "STORE ROOM", "KITCHEN", "BUS", "MAIN GATE"}, 4};
const GatePlan kCourtYard = {{"4 MEN CELL", "STORE ROOM", "TOILET", "GUARD'S BREAK ROOM", "COURT YARD", "HIGH FENCE"}, 5};
const GatePlan kMainGate = {{"4 MEN CELL", "STORE ROOM", "KITCHEN", "LAUNDRY ROOM", "BUS", "MAIN GATE", "FREEDOM!!!"}, 6};
const GatePlan kWardenOffice = {{"4 MEN CELL", "WARDEN'S OFFICE", "MAIN GATE", "FREEDOM!!!"}, 2};
// The warden's office comes right after the security room here; the test of the lawyer's suit
// walks on into it.
const GatePlan kSecurityRoom = {{"4 MEN CELL", "SECURITY ROOM", "WARDEN'S OFFICE", "MAIN GATE", "FREEDOM!!!"}, 2};

// Shared by the single tests and the parameterised suites below. The play helpers return strings
// and not assertions, so they can be used inside ASSERT_EQ and in conditions.
class EscapeGatesTest : public EscapeTest {
protected:
    // The escape at the gate's step with the mission (and, in the warden's
    // office, the plan's third requirement), with a team of two.
    void arriveAt(const GatePlan& plan, const std::string& mission, const std::string& third = "") {
        game.table.changeCloth.clear();  // as a new escape starts
        std::vector<EscapePlanStep> steps;
        // Only the step being played gets the mission; the others are given an empty one. For kBus
        // that is k = 3, since k counts from 0 and the step from 1.
        for (std::size_t k = 0; k < plan.labels.size(); ++k)
            steps.push_back(planStep(plan.labels[k], static_cast<int>(k) + 1 == plan.step ? mission : ""));
        if (!third.empty()) {
            auto& requirements = *steps[static_cast<std::size_t>(plan.step - 1)].requirements;
            // "weapons" goes in between so that `third` comes third in the list. With kidnap as
            // the mission and "kill" as the third, the step holds kidnap, weapons, kill.
            requirements.push_back({.id = "weapons", .count = 1});
            requirements.push_back({.id = third, .count = 1});
        }
        startEscapeAt(std::move(steps), plan.step, 2);
    }

    bool offers(const std::string& command) const { return barShows(command); }

    // Presses "continue" and "escape" as they come until the map opens, an
    // ending begins or the bar offers `stopAt`: "map", the ending, `stopAt`,
    // or "stalled".
    std::string playOut(const std::string& stopAt = "") {
        // At most 30 rounds of 500 ms, 15 seconds of game time, so a scene that stops offering
        // buttons ends the test and doesn't hang it.
        for (int k = 0; k < 30; ++k) {
            if (mapOpen()) return "map";
            if (const std::string ending = endingBegun(); !ending.empty()) return ending;
            // Looked at before any button is pressed, so playOut("escape") returns with "escape"
            // still on the bar for the test to press itself.
            if (!stopAt.empty() && offers(stopAt)) return stopAt;
            if (barShows("continue")) press("continue");
            else if (barShows("escape")) press("escape");
            harness.ms(500);
        }
        // Comes back as a name like the others, so a failed comparison prints it.
        return "stalled";
    }

    // A hostage taking: the weapon choice first (none taken), then the roll.
    std::string playKidnap(const std::string& action) {
        // The action has to be pressed twice: the first press opens the panel, and after the visit
        // to the weapon choice its button comes back to start the roll.
        if (!press(action) || !press("selectWeapon") || !press("goBack")) return "";
        if (!waitFor([this, &action] { return barShows(action); }, 3000)) return "";
        // Whether to win is read from the luck stat, above 10 meaning yes, so each caller has
        // called sureRoll before this.
        fixReels(game.data.charStats.luck > 10);
        if (!press(action)) return "";
        return pressResult(action);
    }

    // Kills the guard: his roll, then the player's, sure to be won or lost.
    std::string playKill(const CharFigurePtr& guard, bool win) {
        sureRoll(win);
        if (!harness.tapReachable(guard) || !press("kill")) return "";
        if (!waitFor([this] { return barShows("spin"); }, 3000)) return "";
        // The guard rolls first and his reels are set to the opposite of the player's result. They
        // are set again before the player's own roll; left as they were, they would work against
        // the outcome asked for.
        fixReels(!win);
        if (!press("spin") || !waitFor([this] { return barShows("fightOn"); }, 12000) || !press("fightOn")) return "";
        // Waits for both buttons, the sign that the player's panel is ready and no longer the
        // guard's.
        if (!waitFor([this] { return barShows("selectWeapon") && barShows("kill"); }, 3000)) return "";
        fixReels(win);
        if (!press("kill")) return "";
        return pressResult("kill");
    }

    std::string pressResult(const std::string& action) {
        const std::string won = action + "Success";
        const std::string lost = action + "Failed";
        // Waits for either result and presses the one that came, so an unexpected result is
        // returned by its name: for "kill", "killSuccess" or "killFailed". The caller makes the
        // comparison.
        if (!waitFor([this, &won, &lost] { return barShows(won) || barShows(lost); }, 12000)) return "";
        const std::string result = barShows(won) ? won : lost;
        return press(result) ? result : "";
    }

    std::string lineOf(const std::string& list, int entry) const { return game.texts.text("escapeD", list, entry); }
};

// ---- Every action of every gate, won and lost ---------------------------------

struct GateCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    const GatePlan* plan;
    const char* mission;
    // The third requirement, or "" for none; only the warden's office uses it.
    const char* third;
    const char* roll;  // the command offered and rolled
    bool partyOnStage;  // the party walks in before the roll
    // What `playOut` should return after a won roll: "map", or "kidnap" where a second roll is
    // still to come.
    const char* won;
    // The ending after a lost roll. It is "escapeFailed" except for the warden as hostage at the
    // main gate, where it is "escapeDied".
    const char* lost;
};

// Mission and roll often differ: a tunnel is rolled as "stealth", a shirt or a dress as
// "disguise". The two coffee rows are the ones where the party stays off the stage until the roll
// is over.
const GateCase kGateCases[] = {
    {"BusDonuts", &kBus, "donuts", "", "donuts", true, "map", "escapeFailed"},
    {"BusDruggedCoffee", &kBus, "druggedCoffee", "", "druggedCoffee", false, "map", "escapeFailed"},
    {"BusOutOfTheTunnel", &kBus, "digTunnel", "", "stealth", true, "map", "escapeFailed"},
    {"CourtYardOutOfTheTunnel", &kCourtYard, "digTunnel", "", "stealth", true, "map", "escapeFailed"},
    {"CourtYardDruggedCoffee", &kCourtYard, "druggedCoffee", "", "druggedCoffee", false, "map", "escapeFailed"},
    {"CourtYardIdCard", &kCourtYard, "idCard", "", "idCard", true, "map", "escapeFailed"},
    {"MainGateIdCard", &kMainGate, "idCard", "", "idCard", true, "map", "escapeFailed"},
    {"MainGateShirt", &kMainGate, "shirt", "", "disguise", true, "map", "escapeFailed"},
    {"MainGateDress", &kMainGate, "dress", "", "disguise", true, "map", "escapeFailed"},
    {"MainGateCable", &kMainGate, "cable", "", "stealth", true, "map", "escapeFailed"},
    {"MainGateOnTheBus", &kMainGate, "bus", "", "stealth", true, "map", "escapeFailed"},
    {"MainGateWardenHostage", &kMainGate, "warden", "", "kidnap2", true, "map", "escapeDied"},
    {"WardenOfficeKidnap", &kWardenOffice, "kidnap", "weapons", "kidnap", true, "map", "escapeFailed"},
    {"WardenOfficeSneak", &kWardenOffice, "kidnap", "stealth", "stealth", true, "kidnap", "escapeFailed"},
    {"SecurityRoomDress", &kSecurityRoom, "dress", "", "disguise", true, "map", "escapeFailed"},
    {"SecurityRoomShirt", &kSecurityRoom, "shirt", "", "disguise", true, "map", "escapeFailed"},
    {"SecurityRoomStealth", &kSecurityRoom, "stealth", "", "stealth", true, "map", "escapeFailed"},
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base beside the fixture's own.
class GateActionTest : public EscapeGatesTest, public ::testing::WithParamInterface<std::tuple<GateCase, bool>> {};

TEST_P(GateActionTest, PlaysFromTheWalkInToTheMapOrAnEnding) {
    const auto& [c, win] = GetParam();
    arriveAt(*c.plan, c.mission, c.third);
    sureRoll(win);
    // With drugged coffee nobody walks in before the roll, so there is no walk to wait for and a
    // fixed pause takes its place.
    if (c.partyOnStage) ASSERT_TRUE(waitWalkIn());
    else harness.ms(1500);
    // The team of two without the player, who is `mainChar`.
    EXPECT_EQ(teamFigures().size(), c.partyOnStage ? 2u : 0u);
    ASSERT_TRUE(waitFor([this] { return !barCommands(game).empty(); }));
    ASSERT_EQ(barCommands(game), std::vector<std::string>{c.roll});
    // The std::string on the right makes this compare the text; two char pointers would compare
    // addresses.
    const bool hostage = c.roll == std::string("kidnap") || c.roll == std::string("kidnap2");
    // A hostage taking goes through the weapon choice and so needs its own helper. A win at the
    // bus with donuts must return "donutsSuccess".
    ASSERT_EQ(hostage ? playKidnap(c.roll) : playRoll(c.roll), c.roll + std::string(win ? "Success" : "Failed"));
    const std::string expected = win ? c.won : c.lost;
    if (expected != "kidnap") {
        EXPECT_EQ(playOut(), expected);
        return;
    }
    // Behind the warden: the hostage is taken by a roll of its own.
    ASSERT_EQ(playOut("kidnap"), "kidnap");
    ASSERT_EQ(playKidnap("kidnap"), "kidnapSuccess");
    EXPECT_EQ(playOut(), "map");
}

// 17 gates, each won and lost, make 34 tests, named like BusDonutsWon and BusDonutsLost.
INSTANTIATE_TEST_SUITE_P(Gates, GateActionTest, ::testing::Combine(::testing::ValuesIn(kGateCases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Won" : "Lost");
                         });

// ---- The Part's edge cases -------------------------------------------------------

TEST_F(EscapeGatesTest, WithDruggedCoffeeThePartyComesOnlyAfterTheRollAndIsCaughtOnContinue) {
    arriveAt(kBus, "druggedCoffee");
    sureRoll(false);
    harness.ms(1500);
    EXPECT_FALSE(scene.mainChar);
    EXPECT_TRUE(teamFigures().empty());
    ASSERT_EQ(barCommands(game), std::vector<std::string>{"druggedCoffee"});
    ASSERT_EQ(playRoll("druggedCoffee"), "druggedCoffeeFailed");
    harness.ms(800);
    EXPECT_EQ(bubbleLine(game), lineOf("druggCoffee", 3));
    ASSERT_TRUE(press("continue"));  // the guard's second line
    harness.ms(700);
    ASSERT_TRUE(press("continue"));  // the party comes in from the right
    harness.ms(5000);
    ASSERT_TRUE(scene.mainChar);
    EXPECT_EQ(teamFigures().size(), 2u);
    EXPECT_EQ(bubbleLine(game), lineOf("druggCoffee", 5));
    // The party is on the stage and the guard has spoken, yet no ending has begun. It takes one
    // more "continue", which `playOut` presses.
    EXPECT_EQ(endingBegun(), "");
    EXPECT_EQ(barCommands(game), std::vector<std::string>{"continue"});
    EXPECT_EQ(playOut(), "escapeFailed");
}

TEST_F(EscapeGatesTest, TheDruggedGuardLeavesAndThePartyWalksOnFromTheBus) {
    arriveAt(kBus, "druggedCoffee");
    sureRoll(true);
    harness.ms(1500);
    ASSERT_EQ(playRoll("druggedCoffee"), "druggedCoffeeSuccess");
    harness.ms(800);
    ASSERT_TRUE(press("continue"));
    harness.ms(700);
    ASSERT_TRUE(press("continue"));
    harness.ms(6000);
    ASSERT_TRUE(scene.mainChar);
    // "escape" and not "continue": the guard has gone and the party stands ready. The map opens
    // after the walk that this press starts.
    EXPECT_EQ(barCommands(game), std::vector<std::string>{"escape"});
    ASSERT_TRUE(press("escape"));
    harness.ms(6000);
    EXPECT_TRUE(mapOpen());
}

TEST_F(EscapeGatesTest, AFailedHostageTakingFellsTheWardenThenThePlayerAndEndsFiveSecondsLater) {
    arriveAt(kMainGate, "warden");
    sureRoll(false);
    ASSERT_TRUE(waitWalkIn());
    ASSERT_TRUE(scene.wardenChar);
    ASSERT_EQ(playKidnap("kidnap2"), "kidnap2Failed");
    harness.ms(800);
    // Presses at most three lines and stops as soon as the warden falls, so the next press is the
    // guard's order whichever line felled him.
    for (int line = 0; line < 3 && !scene.wardenChar->died; ++line) {
        ASSERT_TRUE(press("continue"));
        harness.ms(700);
    }
    EXPECT_TRUE(scene.wardenChar->died);
    EXPECT_FALSE(scene.mainChar->died);
    ASSERT_TRUE(press("continue"));  // the guard gives the order
    harness.ms(700);
    EXPECT_EQ(bubbleLine(game), lineOf("kidnap", 7));
    ASSERT_TRUE(press("continue"));
    EXPECT_TRUE(scene.mainChar->died);
    // The two waits close in on the five seconds: no ending after 4.5, the ending there after 5.3.
    harness.ms(4500);
    EXPECT_EQ(endingBegun(), "");
    harness.ms(800);
    EXPECT_EQ(endingBegun(), "escapeDied");
}

TEST_F(EscapeGatesTest, TheHostageWearsTheKidnappedHeadWhileHisRosterEntryStays) {
    // Read before the escape starts, so the comparison below would notice if dressing the hostage
    // had changed the roster as well.
    const std::string rosterHead = std::to_string(game.roster.guard(11).charInfos.head);
    arriveAt(kMainGate, "warden");
    ASSERT_TRUE(scene.wardenChar);
    EXPECT_EQ(scene.wardenChar->headNum, "g11_kidnap");
    EXPECT_EQ(std::to_string(game.roster.guard(11).charInfos.head), rosterHead);
    // He walks ahead of the player and stops at his left.
    ASSERT_TRUE(waitWalkIn());
    // He may still be walking when the party has arrived, and his exact place means something only
    // once he stands.
    ASSERT_TRUE(waitFor([this] { return scene.wardenChar->action != CharAction::walking; }));
    EXPECT_DOUBLE_EQ(scene.wardenChar->x, scene.mainChar->x - 30);
    EXPECT_EQ(bubbleLine(game), lineOf("mainGate", 10));
}

TEST_F(EscapeGatesTest, TheHostageGoesOffWithThePartyThroughTheGate) {
    arriveAt(kMainGate, "warden");
    sureRoll(true);
    ASSERT_TRUE(waitWalkIn());
    ASSERT_EQ(playKidnap("kidnap2"), "kidnap2Success");
    ASSERT_EQ(playOut("escape"), "escape");
    // Taken before the press, since the party leaves to the left: a smaller x a second later shows
    // that he goes along.
    const double wardenX = scene.wardenChar->x;
    ASSERT_TRUE(press("escape"));
    harness.ms(1000);
    EXPECT_LT(scene.wardenChar->x, wardenX);
    EXPECT_EQ(playOut(), "map");
}

TEST_F(EscapeGatesTest, ThePartyRidesInOnTheBusAndTheGuardSpeaksWhenItHasArrived) {
    arriveAt(kMainGate, "bus");
    // The build and the fade took 700 ms of the 2000 ms ride.
    ASSERT_TRUE(scene.mainChar);
    EXPECT_GT(scene.mainChar->x, 60);
    EXPECT_EQ(bubbleLine(game), "");
    // 1300 ms of the ride were left, so 1400 brings it to its end with 100 to spare.
    harness.ms(1400);
    EXPECT_DOUBLE_EQ(scene.mainChar->x, 60);
    EXPECT_DOUBLE_EQ(scene.myBus->x, 160);
    // The team stands to the right of the player, who is at 60 with the bus at 160.
    for (const CharFigurePtr& figure : teamFigures()) EXPECT_GT(figure->x, 60);
    EXPECT_DOUBLE_EQ(scene.guardChar->x, 270);
    EXPECT_EQ(bubbleLine(game), lineOf("mainGate", 5));
    EXPECT_EQ(game.table.changeCloth, "rainCoat");
}

TEST_F(EscapeGatesTest, TheDisguisesOfTheSecurityRoomAndTheCourtYardDressTheWholeParty) {
    struct Case {
        const GatePlan* plan;
        const char* mission;
        const char* body;  // the party's body kind; "" for prison clothes
        const char* guardList;
        int guardLine;
    };
    // One test goes through all five, each starting a new escape. `arriveAt` clears the change of
    // clothes each time, so the lawyer's suit of the first case doesn't carry over into the next.
    const Case cases[] = {
        {&kSecurityRoom, "shirt", "Lawyer", "securityRoom", 3},
        {&kSecurityRoom, "dress", "girl", "securityRoom", 1},
        {&kSecurityRoom, "stealth", "", "securityRoom", 2},
        {&kCourtYard, "idCard", "g", "bus", 2},
        {&kCourtYard, "digTunnel", "", "bus", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        arriveAt(*c.plan, c.mission);
        ASSERT_TRUE(waitWalkIn());
        harness.ms(500);
        EXPECT_EQ(bubbleLine(game), lineOf(c.guardList, c.guardLine));
        ASSERT_TRUE(scene.mainChar);
        std::vector<CharFigurePtr> party = teamFigures();
        party.push_back(scene.mainChar);
        for (const CharFigurePtr& figure : party) {
            // rfind with position 0 can only match at the front, so it tests how the body kind
            // begins and leaves room for a suffix.
            if (*c.body == '\0') EXPECT_TRUE(figure->bodySize.rfind("Lawyer", 0) != 0 && figure->bodySize != "g" &&
                                              figure->bodySize != "girl")
                                  << figure->bodySize;
            else EXPECT_EQ(figure->bodySize.rfind(c.body, 0), 0u) << figure->bodySize;
        }
        // No walk arrow, and nobody can be selected.
        EXPECT_FALSE(scene.b_walk_left && scene.b_walk_left->parent());
        EXPECT_FALSE(scene.b_walk_right && scene.b_walk_right->parent());
        EXPECT_TRUE(game.dispatch.eventLock);
    }
}

TEST_F(EscapeGatesTest, TheLawyersSuitStaysOnInTheNextScene) {
    arriveAt(kSecurityRoom, "shirt");
    sureRoll(true);
    ASSERT_TRUE(waitWalkIn());
    ASSERT_EQ(playRoll("disguise"), "disguiseSuccess");
    ASSERT_EQ(playOut(), "map");
    // Goes on to the plan's next stop without `arriveAt`, which would clear the clothes that have
    // to last.
    escaptistLeave2(game);  // the warden's office
    ASSERT_TRUE(waitWalkIn());
    ASSERT_EQ(scene.whichScene, "bg_wardenOffice");
    EXPECT_EQ(scene.mainChar->bodySize.rfind("Lawyer", 0), 0u);
    for (const CharFigurePtr& figure : teamFigures()) EXPECT_EQ(figure->bodySize.rfind("Lawyer", 0), 0u);
}

TEST_F(EscapeGatesTest, TheArchitectSendsTheWardenOffAndThePartyWalksOn) {
    arriveAt(kWardenOffice, "architect");
    ASSERT_TRUE(waitWalkIn());
    EXPECT_EQ(bubbleLine(game), lineOf("wardenOffice", 8));
    ASSERT_EQ(barCommands(game), std::vector<std::string>{"architect"});
    ASSERT_TRUE(press("architect"));
    // Nothing is rolled here, so sureRoll isn't needed. The bar is read at 400 ms, before the half
    // second is over, and again after 700.
    harness.ms(400);
    EXPECT_TRUE(barCommands(game).empty());  // "continue" follows after half a second
    harness.ms(300);
    EXPECT_EQ(playOut("escape"), "escape");
    EXPECT_EQ(scene.wardenChar->action, CharAction::walking);
    EXPECT_EQ(playOut(), "map");
}

// ---- Kills: every guard down before going on -----------------------------------

TEST_F(EscapeGatesTest, AtTheMainGateEveryGuardMustFallBeforeTheEscapeGoesOn) {
    arriveAt(kMainGate, "weapons");
    ASSERT_TRUE(waitWalkIn());
    const std::string notice = lineOf("mainGate", 9);
    EXPECT_EQ(barNotice(game), notice);
    EXPECT_TRUE(barCommands(game).empty());
    EXPECT_FALSE(scene.myBus->isVisible);
    // Copies of the pointers, in the order the guards are fought. Their lines follow the same
    // order: entries 6, 7 and 8.
    const std::vector<CharFigurePtr> guards = {scene.guardChar, scene.guardChar2, scene.guardChar3};
    for (std::size_t k = 0; k < guards.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(guards[k]->myDialogue, lineOf("mainGate", 6 + static_cast<int>(k)));
        ASSERT_EQ(playKill(guards[k], true), "killSuccess");
        EXPECT_TRUE(guards[k]->died);
        harness.ms(1200);
        // After the first and the second kill the notice stays and no way out is offered; the
        // third kill brings "escape".
        if (k + 1 < guards.size()) {
            EXPECT_EQ(barNotice(game), notice);
            EXPECT_FALSE(barShows("escape"));
        }
    }
    ASSERT_TRUE(waitFor([this] { return barShows("escape"); }));
    EXPECT_EQ(playOut(), "map");
}

// The plan and the mission. The mission also names the test, so the two runs end in "weapons" and
// "kill".
class LostFightTest : public EscapeGatesTest, public ::testing::WithParamInterface<std::pair<const GatePlan*, const char*>> {};

TEST_P(LostFightTest, EndsInDeath) {
    const auto& [plan, mission] = GetParam();
    arriveAt(*plan, mission);
    ASSERT_TRUE(waitWalkIn());
    // A lost fight is the end wherever it happens: the guard's result closes with the line of
    // death, and the player is down when the ending has begun.
    ASSERT_EQ(playKill(scene.guardChar, false), "killFailed");
    EXPECT_EQ(bubbleLine(game), game.texts.text("escapeD", "die"));
    EXPECT_EQ(playOut(), "escapeDied");
    EXPECT_TRUE(scene.mainChar->died);
}

INSTANTIATE_TEST_SUITE_P(GateAndOffice, LostFightTest,
                         ::testing::Values(std::pair{&kMainGate, "weapons"}, std::pair{&kWardenOffice, "kill"}),
                         [](const auto& info) { return std::string(info.param.second); });

TEST_F(EscapeGatesTest, InTheOfficeTheWardenCountsAsAGuardToKill) {
    arriveAt(kWardenOffice, "kill");
    ASSERT_TRUE(waitWalkIn());
    EXPECT_EQ(barNotice(game), lineOf("wardenOffice", 2));
    ASSERT_EQ(playKill(scene.guardChar, true), "killSuccess");
    harness.ms(1200);
    // The guard alone isn't enough: the notice is unchanged until the warden has fallen too.
    EXPECT_EQ(barNotice(game), lineOf("wardenOffice", 2));
    EXPECT_FALSE(barShows("escape"));
    ASSERT_EQ(playKill(scene.wardenChar, true), "killSuccess");
    ASSERT_TRUE(waitFor([this] { return barShows("escape"); }));
    EXPECT_EQ(playOut(), "map");
}

TEST_F(EscapeGatesTest, InTheOfficeTheGuardFallsFirstAndThenTheWardenIsTakenHostage) {
    arriveAt(kWardenOffice, "kidnap", "kill");
    ASSERT_TRUE(waitWalkIn());
    EXPECT_EQ(scene.escapeAction, "kidnapKill");
    EXPECT_EQ(barNotice(game), lineOf("wardenOffice", 1));
    // While the guard stands, the warden can be selected but offers nothing besides letting go, so
    // he can't be taken first.
    EXPECT_EQ(scene.wardenChar->charSkillArray, std::vector<std::string>{"deselect"});
    ASSERT_EQ(playKill(scene.guardChar, true), "killSuccess");
    ASSERT_TRUE(waitFor([this] { return barShows("continue"); }));
    EXPECT_EQ(scene.wardenChar->myDialogue, lineOf("wardenOffice", 3));
    // Three presses lead from the guard's death to the hostage taking, and "kidnap" is offered
    // only after the last of them.
    ASSERT_TRUE(press("continue"));
    EXPECT_EQ(bubbleLine(game), lineOf("kidnap2", 5));
    ASSERT_TRUE(press("continue"));
    EXPECT_EQ(bubbleLine(game), lineOf("wardenSneak", 3));
    ASSERT_TRUE(press("continue"));
    ASSERT_TRUE(waitFor([this] { return barShows("kidnap"); }));
    EXPECT_EQ(barNotice(game), "");
    // `playKidnap` takes its result from the stats, so they are set to win before it is called.
    sureRoll(true);
    ASSERT_EQ(playKidnap("kidnap"), "kidnapSuccess");
    EXPECT_EQ(playOut(), "map");
}

// ---- Screenshots ------------------------------------------------------------------

struct ShotCase {
    // Names both the picture and the test, so it has to be unique and fit for a file name.
    const char* file;
    const GatePlan* plan;
    const char* mission;
    const char* third;
};
class GateScreenshotTest : public EscapeGatesTest, public ::testing::WithParamInterface<ShotCase> {};

// Saves each gate after the party's walk-in under the build's test output.
TEST_P(GateScreenshotTest, AfterTheWalkIn) {
    const ShotCase& c = GetParam();
    const std::filesystem::path out = std::filesystem::path(QUARNEL_TEST_OUTPUT) / "escape_gates";
    std::filesystem::create_directories(out);
    arriveAt(*c.plan, c.mission, c.third);
    ASSERT_TRUE(waitWalkIn());
    // Lets the lines, the notice and the bar settle after the walk, so that the picture shows the
    // gate as the player meets it.
    harness.ms(2500);
    EXPECT_TRUE(harness.screenshot(out / (std::string(c.file) + ".png")));
}

INSTANTIATE_TEST_SUITE_P(Gates, GateScreenshotTest,
                         ::testing::Values(ShotCase{"bus_donuts", &kBus, "donuts", ""},
                                           ShotCase{"court_yard_tunnel", &kCourtYard, "digTunnel", ""},
                                           ShotCase{"main_gate_weapons", &kMainGate, "weapons", ""},
                                           ShotCase{"main_gate_warden", &kMainGate, "warden", ""},
                                           ShotCase{"security_room_shirt", &kSecurityRoom, "shirt", ""},
                                           ShotCase{"warden_office_kidnap_kill", &kWardenOffice, "kidnap", "kill"}),
                         [](const auto& info) { return std::string(info.param.file); });

}  // namespace
}  // namespace game::test
