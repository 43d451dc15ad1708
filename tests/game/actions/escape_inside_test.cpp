// The escape scenes inside the walls played as a player plays them: each
// scene's every way out, won and lost, from the walk-in to the escape map or
// the ending.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "game/stage/schedule.h"
#include "game/rules/logic/checks.h"
#include "support/bar_reading.h"
#include "support/escape_fixture.h"

namespace game::test {
namespace {

using Plan = std::vector<EscapePlanStep>;

// A move: a press of the bar's command, "win:<action>" / "lose:<action>" for
// a sure roll of it, or "continues" for "continue" pressed while it comes.
struct Play {
    // Also the test's name once caseName has dropped everything but letters and digits, so two
    // rows must differ in those.
    const char* name;
    Plan plan;
    // Counts from zero and names the way out rather than the place: the scene stands at plan[step
    // - 1], and plan[step] says how it is left. With step 3 in a plan ending KITCHEN DOOR, KITCHEN
    // "lockPick", the party is at the kitchen door with its lock to pick. The execution room's
    // door differs, see executionRoom below.
    int step;  // the plan step built
    // Members besides the player, where a party comes in at all: 2 makes three figures, 0 leaves
    // him alone.
    int team;
    std::vector<std::string> moves;
    std::string end;  // "map", or the ending begun
    bool throughDoor = false;  // the step after the execution room's door: the room itself
    std::string teamJob = {};  // the first member's job, when it opens a door
};

// An ASSERT inside a helper leaves only that helper: after one fails in pressContinues, play still
// makes the remaining moves and checks the outcome, so one fault can report several failures.
class EscapeInside : public EscapeTest {
protected:
    // "continue" while the bar offers it; a line on its way (a guard walking
    // in) leaves the bar empty meanwhile.
    void pressContinues() {
        // Twenty presses bound a dialogue that does not end. Running out is no failure here; the
        // next move or outcome() shows it.
        for (int presses = 0; presses < 20; ++presses) {
            // Waits for whichever comes first, the map, an ending or a command. The result is not
            // needed: after a timeout the bar is still empty, so the next line returns.
            waitFor([this] { return mapOpen() || !endingBegun().empty() || !barCommands(game).empty(); }, 6000);
            if (mapOpen() || !endingBegun().empty() || !barShows("continue")) return;
            ASSERT_TRUE(press("continue"));
            harness.ms(200);
        }
    }

    void move(const std::string& what) {
        // "win:lockPick" splits into a win and "lockPick" and expects "lockPickSuccess";
        // "lose:lockPick" expects "lockPickFailed". Any prefix other than "win" counts as a loss.
        // The luck has to be set before playRoll makes the roll.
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

    // If neither comes in time, this returns the empty name endingBegun() gives before an ending,
    // which matches no row's end. An open map goes before an ending.
    std::string outcome() {
        waitFor([this] { return mapOpen() || !endingBegun().empty(); }, 15000);
        return mapOpen() ? "map" : endingBegun();
    }

    // The order matters: the scene is built, the door passed if asked, the party let in, the job
    // handed out, and only then are the moves made.
    void play(const Play& p) {
        startEscapeAt(p.plan, p.step, p.team);
        if (p.throughDoor) {
            // Passes the door without playing it, then waits out the scene fade and a little more,
            // so that waitWalkIn watches the room and not the door's scene.
            escaptistLeave2(game);
            harness.ms(kSceneFadeMs + 100);
        }
        ASSERT_TRUE(waitWalkIn());
        // After the walk-in, because the member must stand in the scene to be given a job, and
        // before the moves, because "door" looks for who works there. The player's own job is
        // cleared, since he would open the door himself if it matched.
        if (!p.teamJob.empty()) {
            data().job = "";
            ASSERT_FALSE(teamFigures().empty());
            teamFigures().front()->job = p.teamJob;
        }
        for (const std::string& what : p.moves) move(what);
        EXPECT_EQ(outcome(), p.end);
    }
};

// GoogleTest finds this by argument lookup and prints the row's name on a failure instead of the
// bytes of the struct.
void PrintTo(const Play& play, std::ostream* out) { *out << play.name; }

EscapePlanStep step(const std::string& label, const std::string& mission = "") { return planStep(label, mission); }

// Built at program start, before a fixture exists, so planStep must not lean on one.
const EscapePlanStep kFourMen = step("4 MEN CELL");
const EscapePlanStep kTwoMen = step("2 MEN CELL");

std::vector<Play> plays() {
    // Shared start of the kitchen door rows; toKitchen appends to a copy, so each row gets its own
    // four steps.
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
    // One plan for three scenes. Step 2 starts at the room's door, where the mission of plan[1] is
    // played, unlike at the other places; with throughDoor the same step goes on into the room,
    // which is left by the mission of plan[2]. Step 3 is the sick bay beyond. So ("keyExecution",
    // "keyCard") at step 2 wants "keyExecution" at the door and "keyCard" inside.
    const auto executionRoom = [](const char* door, const char* sickBay) {
        return Plan{kFourMen, step("EXECUTION ROOM", door), step("SICK BAY", sickBay), step("HIGH FENCE", "cable")};
    };
    // Values follow the fields of Play in order, so a row with a teamJob must spell out
    // throughDoor before it. "continues" stands where lines follow a move: a won pick goes
    // straight to the next command, a lost one talks first and then ends in "escapeFailed". The
    // rope and the break room window lead to their end with no further press.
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

// GoogleTest takes letters, digits and underscores in a test name and refuses duplicates, so
// spaces and punctuation go: "toilet: the tunnel" becomes "toiletthetunnel".
std::string caseName(const ::testing::TestParamInfo<Play>& info) {
    std::string name;
    for (const char c : std::string(info.param.name))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(InsideTheWalls, EveryWayThrough, ::testing::ValuesIn(plays()), caseName);


// ---- What the player sees on the way ---------------------------------------------

TEST_F(EscapeInside, TheKitchenHandWhoOpensTheDoorIsThePlayerOrTheFirstMemberWhoWorksThere) {
    const Plan plan = {kTwoMen, step("TOILET ROOF", "digTunnel"), step("KITCHEN DOOR", "rope"), step("KITCHEN", "kitchen")};
    // The first pass gives the player the kitchen job, the second another one. Two members work in
    // the kitchen in both, so the first pass also shows that the player goes before them.
    for (const bool playersJob : {true, false}) {
        SCOPED_TRACE(playersJob);
        data().job = playersJob ? "kitchen" : "laundry";
        startEscapeAt(plan, 3, 3);
        ASSERT_TRUE(waitWalkIn());
        EXPECT_EQ(bubbleLine(game), game.texts.text("escapeD", "kitchenDoor"));
        const std::vector<CharFigurePtr> team = teamFigures();
        // With the first member at the toilet, team[1] is the first kitchen hand, told apart both
        // from the front of the team and from team[2], who works there too. The indexes rely on
        // the team of 3 asked for above.
        for (const CharFigurePtr& member : team) member->job = "toilet";
        team[1]->job = team[2]->job = "kitchen";
        ASSERT_TRUE(press("door"));
        harness.ms(100);
        EXPECT_EQ(bubbleLine(game), game.texts.text("escapeD", playersJob ? "door1" : "door2"));
        EXPECT_EQ(bubbleSpeaker(game), playersJob ? scene.mainChar : team[1]);
        ASSERT_TRUE(press("continue"));
        harness.ms(100);
        EXPECT_EQ(barCommands(game), (std::vector<std::string>{"escapeDoor"}));
        for (const CharFigurePtr& figure : scene.allCharArray) EXPECT_TRUE(figure->dialogueFace) << figure->charNum;
    }
}

TEST_F(EscapeInside, APickWithoutLongNailsShowsTheLackButStillRolls) {
    startEscapeAt({kTwoMen, step("TOILET ROOF", "digTunnel"), step("KITCHEN DOOR", "rope"), step("KITCHEN", "lockPick")},
                  3);
    ASSERT_TRUE(waitWalkIn());
    // The first press brings up the dice together with the sign for the missing item; the second
    // one below carries the roll through, and without sureRoll either result is right.
    ASSERT_TRUE(press("lockPick"));
    EXPECT_EQ(game.dispatch.prevButton, "lockPick") << "an ordinary press, remembered";
    ASSERT_TRUE(waitFor([this] { return game.rollDiceGrp != nullptr; }, 2000));
    EXPECT_TRUE(game.itemRequiredGrp);
    EXPECT_TRUE(waitFor([this] { return bubbleLine(game).empty(); }, 1000));  // the arrival line closed
    ASSERT_TRUE(press("lockPick"));
    EXPECT_TRUE(waitFor([this] { return barShows("lockPickSuccess") || barShows("lockPickFailed"); }, 12000));
}

TEST_F(EscapeInside, TheLaundryDressesTheWholePartyAsGuardsWhereTheyStand) {
    startEscapeAt({kFourMen, step("KITCHEN", "keyKitchen"), step("LAUNDRY ROOM", "keyLaundry"), step("BUS", "donuts")},
                  3, 2);
    ASSERT_TRUE(waitWalkIn());
    // A copy, because the change of clothes puts new figures into scene.allCharArray; the old ones
    // are compared and checked as removed below.
    const std::vector<CharFigurePtr> before = scene.allCharArray;
    ASSERT_EQ(before.size(), 3u);
    ASSERT_TRUE(press("guardCloth"));
    harness.ms(100);
    EXPECT_EQ(game.table.changeCloth, "guard");
    EXPECT_EQ(bubbleLine(game), game.texts.text("escapeD", "stealCloth"));
    ASSERT_TRUE(press("continue"));
    harness.ms(100);
    ASSERT_EQ(scene.allCharArray.size(), 3u);
    for (const CharFigurePtr& figure : scene.allCharArray) {
        EXPECT_EQ(std::count(before.begin(), before.end(), figure), 0);
        EXPECT_EQ(figure->body->name, "prisonChar_bodyg.png");
        // The new figures stand at their exact height 100 ms after the line is closed: the party
        // does not walk in again.
        EXPECT_DOUBLE_EQ(figure->y, scene.bgY + 5);
        EXPECT_FALSE(figure->action == CharAction::walking);
    }
    EXPECT_DOUBLE_EQ(scene.mainChar->x, 160);
    for (const CharFigurePtr& member : teamFigures()) EXPECT_GT(member->x, 160);
    for (const auto& old : before) EXPECT_TRUE(old->isRemoved());
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"escape"}));
}

TEST_F(EscapeInside, OffTheRopeThePlayerFallsOntoTheRoofWhileTheTeamClimbsAway) {
    startEscapeAt({kTwoMen, step("TOILET ROOF", "digTunnel"), step("ROOF TOP", "rope")}, 2, 2);
    ASSERT_TRUE(waitWalkIn());
    EXPECT_EQ(game.table.changeCloth, "rainCoat");
    ASSERT_TRUE(scene.rope);
    EXPECT_DOUBLE_EQ(scene.rope->x, 130);
    EXPECT_DOUBLE_EQ(scene.rope->rotation, -2);
    sureRoll(false);
    ASSERT_EQ(playRoll("rope"), "ropeFailed");
    // Up the rope, then a second's fall back onto the roof, where he lies.
    ASSERT_TRUE(waitFor([this] { return scene.mainChar->y < 0; }, 8000));
    ASSERT_TRUE(waitFor([this] { return scene.mainChar->action == CharAction::down; }, 1500));
    EXPECT_DOUBLE_EQ(scene.mainChar->y, scene.bgY - 31);
    EXPECT_GE(scene.mainChar->x, 210);
    EXPECT_TRUE(scene.mainChar->died);
    // Brackets the delay: no ending 4500 ms after he is seen lying, the ending by 5300. A waitFor
    // alone would let it come too early unnoticed.
    harness.ms(4500);
    EXPECT_EQ(endingBegun(), "");
    harness.ms(800);
    EXPECT_EQ(endingBegun(), "escapeDied");
    // The team is left at the top: x 130 is the rope's, and y -20 is above the top edge. Their
    // getting away does not open the map.
    for (const CharFigurePtr& member : teamFigures()) {
        EXPECT_DOUBLE_EQ(member->x, 130);
        EXPECT_DOUBLE_EQ(member->y, -20);
    }
    EXPECT_FALSE(mapOpen());
}

TEST_F(EscapeInside, TheKnifeSlipsThePlayerStaggersAndFallsAfterHisLastWords) {
    startEscapeAt({kFourMen, step("SICK BAY", "pillSick"), step("HIGH FENCE", "knife")}, 2, 2);
    // No waitWalkIn, for no party enters; two members are asked for above and still none appear.
    harness.ms(1000);
    EXPECT_TRUE(teamFigures().empty());  // nobody comes for a handcuffed patient
    EXPECT_TRUE(scene.mainChar->lieDown);
    sureRoll(false);
    ASSERT_EQ(playRoll("knife"), "knifeFailed");
    harness.ms(100);
    EXPECT_FALSE(scene.mainChar->lieDown);
    EXPECT_EQ(bubbleLine(game), game.texts.text("escapeD", "handcuffs", 15));
    ASSERT_TRUE(press("continue"));
    // The bar is without "continue" while he staggers, so its return marks that he has reached x
    // 250 and speaks again.
    ASSERT_TRUE(waitFor([this] { return barShows("continue"); }, 6000));
    EXPECT_DOUBLE_EQ(scene.mainChar->x, 250);
    EXPECT_EQ(bubbleLine(game), game.texts.text("escapeD", "handcuffs", 16));
    ASSERT_TRUE(press("continue"));
    // Counted from the end of his last words: no ending at 4500 ms, the ending by 5500.
    harness.ms(4500);
    EXPECT_EQ(endingBegun(), "");
    harness.ms(1000);
    EXPECT_EQ(endingBegun(), "escapeDied");
}

TEST_F(EscapeInside, AtTheBreakRoomWindowTheMapOpensAndThePartyStaysPut) {
    startEscapeAt({kTwoMen, step("TOILET ROOF", "digTunnel"), step("GUARD'S BREAK ROOM", "breakroom")}, 2, 2);
    ASSERT_TRUE(waitWalkIn());
    EXPECT_EQ(game.table.changeCloth, "");
    // Taken before the press and compared some two seconds after the map has opened, so that a
    // walk-off would show.
    std::vector<double> spots;
    for (const CharFigurePtr& figure : scene.allCharArray) spots.push_back(figure->x);
    ASSERT_TRUE(press("breakroom"));
    harness.ms(100);
    EXPECT_TRUE(mapOpen());
    EXPECT_TRUE(barCommands(game).empty());
    EXPECT_TRUE(waitFor([this] { return bubbleLine(game).empty(); }, 1000));
    harness.ms(2000);
    for (std::size_t k = 0; k < spots.size(); ++k) EXPECT_DOUBLE_EQ(scene.allCharArray[k]->x, spots[k]);
}

TEST_F(EscapeInside, AStepNoCaseMatchesLeavesTheSceneWithoutAnAction) {
    struct Case {
        const char* name;
        Plan plan;
        std::size_t figures;
    };
    // The first plan goes from the toilet roof to the kitchen door, which the roof has no action
    // for; the second gives a mission the kitchen door does not know.
    const Case cases[] = {
        {"toilet roof: nobody placed", {kTwoMen, step("TOILET ROOF", "digTunnel"), step("KITCHEN DOOR", "rope")}, 0},
        {"kitchen door: the party, no command",
         {kTwoMen, step("TOILET ROOF"), step("KITCHEN DOOR", "rope"), step("KITCHEN", "bribe")}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Picks the last step of each plan: index 2 of three, index 3 of four. A plan of another
        // length would also get 3, so a longer one needs this changed.
        startEscapeAt(c.plan, c.plan.size() == 3 ? 2 : 3);
        harness.ms(3000);
        EXPECT_FALSE(scene.escapeAction);
        EXPECT_EQ(scene.allCharArray.size(), c.figures);
    }
}

TEST_F(EscapeInside, SolitaryOffersTheGuardsShowerOrTheTunnelByTheNextStep) {
    startEscapeAt({kFourMen, step("SOLITARY CONFINEMENT", "kill"), step("TOILET", "jokes")}, 2);
    EXPECT_EQ(scene.escapeAction, "toilet");
    ASSERT_TRUE(press("continue"));
    harness.ms(700);
    EXPECT_TRUE(barCommands(game).empty());
    EXPECT_EQ(barNotice(game), game.texts.text("escapeD", "solitary", 2));
    // The way on lies with the guard: his buttons hold "shower", while the bar is empty and the
    // player keeps "deselect" alone.
    EXPECT_EQ(scene.guardChar->charSkillArray, (std::optional<std::vector<std::string>>{{"deselect", "shower"}}));
    EXPECT_EQ(scene.mainCharSkillArray, (ButtonRow{"deselect"}));
    // The guard's friend tells him a joke for the shower, and the way leads on to the map.
    data().relationGuards[scene.guardChar->charNum] = 100;
    addInventory(game, "jokes", 1);
    ASSERT_TRUE(harness.tapReachable(scene.guardChar));
    ASSERT_TRUE(press("shower"));
    ASSERT_TRUE(press("continue"));
    ASSERT_TRUE(press("jokes"));
    while (!mapOpen() && press("continue")) harness.ms(200);
    EXPECT_TRUE(mapOpen());

    // The same cell with a tunnel as the next step: the talk runs on to a "tunnel" command instead
    // of to the guard.
    startEscapeAt({kFourMen, step("SOLITARY CONFINEMENT", "kill"), step("STORE ROOM", "digTunnel")}, 2);
    ASSERT_TRUE(press("continue"));
    EXPECT_EQ(bubbleLine(game), game.texts.text("escapeD", "solitary", 3));
    ASSERT_TRUE(press("continue"));
    ASSERT_TRUE(press("tunnel"));
    harness.ms(100);
    EXPECT_TRUE(scene.oppDir);
    EXPECT_EQ(bubbleLine(game), game.texts.text("escapeD", "solitary", 4));
    ASSERT_TRUE(press("continue"));
    harness.ms(100);
    EXPECT_TRUE(mapOpen());  // no walk-off: the tunnel starts in the cell

    // Any other next step keeps the cell's own buttons; only the player's shrink.
    startEscapeAt({kFourMen, step("SOLITARY CONFINEMENT", "kill"), step("KITCHEN", "keyKitchen")}, 2);
    ASSERT_TRUE(press("continue"));
    EXPECT_TRUE(waitFor([this] { return barShows("sleep"); }, 2000));
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"sleep", "goCrazy", "digTunnel"}));
    EXPECT_EQ(scene.mainCharSkillArray, (ButtonRow{"deselect"}));
    // Unset although the player's row has shrunk, so that row alone does not tell whether the
    // scene has an escape action.
    EXPECT_FALSE(scene.escapeAction);
}

}  // namespace
}  // namespace game::test
