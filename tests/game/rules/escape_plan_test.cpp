/*
 * Builds escape plans step by step and checks what the rules derive from them: the next nodes, the
 * missions a node offers, what each requirement needs and holds, and when a plan is ready. The
 * fixture leaves a plan holding just its start, the 4 MEN CELL; tests append steps with choose or
 * overwrite the plan to begin again. The mission lookup reads the plan built so far, so the order
 * of the steps is part of the input. Steps and requirement rows count from 1, while a node's
 * missions count from 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/logic/checks.h"
#include "game/rules/logic/escape_plan.h"
#include "game/rules/logic/setup_character.h"
#include "game/rules/tables/texts.h"
#include "support/record_fixture.h"

namespace game::test {
namespace {

using Labels = std::vector<std::string>;

class EscapePlanTest : public RecordTest {
protected:
    // The start rule works from the cell type in the data, so the character has to be set up
    // first. Googletest builds a new fixture for each test, so plans and inventory don't leak
    // between tests.
    EscapePlanTest() {
        setupCharacter(game, 9);
        applyStartCellRule(game.data);
    }

    // Appends the node with its mission as the popup's choose button does.
    void choose(const std::string& label, int mission = 1) {
        // Looked up before the step is appended, so the missions offered depend on the steps
        // already chosen.
        const NodeMissions missions = missionsFor(game, label);
        // Guards the index below. A fatal assertion in a helper leaves the helper only, so the
        // calling test goes on with the step missing from its plan.
        ASSERT_GE(static_cast<int>(missions.missions.size()), mission) << label;
        // Mission numbers count from 1 and the list from 0, so mission 2 reads missions[1]. The
        // step takes the requirements as they stand now, before later steps can change what the
        // node offers.
        game.data.escapePlans.push_back({label, mission, missions.missions[mission - 1].requirements});
    }
    void chooseAll(const std::vector<std::pair<std::string, int>>& steps) {
        for (const auto& [label, mission] : steps) choose(label, mission);
    }

    Labels planLabels() const {
        Labels labels;
        for (const EscapePlanStep& step : game.data.escapePlans) labels.push_back(step.label);
        return labels;
    }
    // The first requirement id of each mission of a node.
    Labels missionNames(const std::string& label) {
        Labels names;
        // Requirement rows count from 1, so [1] is the first row and a mission without rows would
        // break this.
        for (const Mission& mission : missionsFor(game, label).missions) names.push_back(mission.requirements[1].id);
        return names;
    }
};

TEST_F(EscapePlanTest, TheSuccessorsFollowTheLastStep) {
    EXPECT_EQ(successorsOf(game.data), (Labels{"PRIVATE CELL", "2 MEN CELL", "STORE ROOM", "SICK BAY",
                                               "SOLITARY CONFINEMENT", "WARDEN'S OFFICE"}));
    choose("2 MEN CELL");  // a cell later in the plan offers its later list
    EXPECT_EQ(successorsOf(game.data), (Labels{"TOILET ROOF", "SICK BAY", "SOLITARY CONFINEMENT", "WARDEN'S OFFICE"}));

    struct Case {
        std::vector<std::pair<std::string, int>> steps;
        Labels next;
    };
    // BUS appears with three missions because the mission, not the label alone, picks the way on:
    // mission 2 leads to MAIN GATE, missions 1 and 3 to SECURITY ROOM. The last row shows that a
    // plan at freedom has no successors.
    const std::vector<Case> cases = {
        {{{"SICK BAY", 1}}, {"HIGH FENCE"}},
        {{{"STORE ROOM", 1}, {"KITCHEN", 1}, {"BUS", 2}}, {"MAIN GATE"}},      // donuts
        {{{"STORE ROOM", 1}, {"KITCHEN", 1}, {"BUS", 1}}, {"SECURITY ROOM"}},  // the tunnel
        {{{"STORE ROOM", 1}, {"KITCHEN", 1}, {"BUS", 3}}, {"SECURITY ROOM"}},  // drugged coffee
        {{{"SICK BAY", 1}, {"HIGH FENCE", 1}, {"DOGS", 1}, {"FREEDOM!!!!", 1}}, {}},
    };
    for (const Case& c : cases) {
        // Back to a bare start, or the steps of the previous case would come first. A start put in
        // by hand has no requirement list.
        game.data.escapePlans = {{"4 MEN CELL", 1, std::nullopt}};
        chooseAll(c.steps);
        EXPECT_EQ(successorsOf(game.data), c.next) << c.steps.back().first;
    }
}

TEST_F(EscapePlanTest, TheStartFollowsThePlayerIntoANewCell) {
    struct Case {
        const char* cellType;
        Labels before;
        Labels after;
    };
    // If the new cell is already planned, the steps before it are dropped. Otherwise the old start
    // is replaced, as before SICK BAY or 2 MEN CELL, unless STORE ROOM follows it: then the old
    // cell stays as step 2 behind the new start. An empty plan gains a start.
    const std::vector<Case> cases = {
        {"cell1", {"4 MEN CELL", "SICK BAY"}, {"4 MEN CELL", "SICK BAY"}},
        {"cell3", {"4 MEN CELL"}, {"PRIVATE CELL"}},
        {"cell3", {"4 MEN CELL", "PRIVATE CELL", "ROOF TOP"}, {"PRIVATE CELL", "ROOF TOP"}},
        {"cell3", {"4 MEN CELL", "SICK BAY", "HIGH FENCE"}, {"PRIVATE CELL", "SICK BAY", "HIGH FENCE"}},
        {"cell3", {"4 MEN CELL", "2 MEN CELL"}, {"PRIVATE CELL", "2 MEN CELL"}},
        {"cell3", {"4 MEN CELL", "STORE ROOM", "KITCHEN"}, {"PRIVATE CELL", "4 MEN CELL", "STORE ROOM", "KITCHEN"}},
        {"cell2", {}, {"2 MEN CELL"}},
    };
    for (const Case& c : cases) {
        game.data.myCellType = c.cellType;
        game.data.escapePlans.clear();
        for (const std::string& label : c.before) game.data.escapePlans.push_back({label, 1, std::nullopt});
        applyStartCellRule(game.data);
        EXPECT_EQ(planLabels(), c.after) << c.cellType << " from " << c.before.size() << " steps";
        // Step 1 is the start, and each case ends with one. None of the steps was given a list, so
        // a list here would have come from the rule.
        EXPECT_FALSE(game.data.escapePlans[1].requirements.has_value());
    }
}

// Unlike a start the rule puts in itself, this one was chosen with a mission, and its requirement
// list must survive the move to the front. The start counts as met even when it carries such a
// list.
TEST_F(EscapePlanTest, APlannedCellThatBecomesTheStartKeepsItsMission) {
    choose("PRIVATE CELL");
    game.data.myCellType = "cell3";
    applyStartCellRule(game.data);
    ASSERT_EQ(planLabels(), Labels{"PRIVATE CELL"});
    EXPECT_TRUE(game.data.escapePlans[1].requirements.has_value());
    EXPECT_TRUE(isPlanStepMet(game, 1));
}

TEST_F(EscapePlanTest, HeldAndNeededCountTheTeamTheInventoryAndThePlan) {
    const auto status = [&](EscapeRequirement requirement) { return requirementStatus(game, requirement); };
    const EscapeRequirement rainCoats{"rainCoat", 1, FlagOrNumber{true}};
    addInventory(game, "rainCoat", 3);
    EXPECT_EQ(status(rainCoats).need, 1);
    game.data.escapeTeam = {11, 12, 13};
    // With the flag set the need is per head: 1 coat for each of the 3 members and the player
    // makes 4, so the 3 coats held fall short.
    EXPECT_EQ(status(rainCoats).need, 4);
    EXPECT_EQ(status(rainCoats).held, 3);
    EXPECT_FALSE(status(rainCoats).met());

    // A skill or trait of the player or of a team member counts one.
    game.data.escapeTeam = {};
    EXPECT_EQ(status({"architect", 1}).held, 0);
    game.data.charInfos.skills.push_back("architect");
    EXPECT_EQ(status({"architect", 1}).held, 1);

    // The guard friend is the relation with guard 5.
    game.data.relationGuards[5] = 100;
    EXPECT_TRUE(status({"guardFriend", 100}).met());
    // 100 is the threshold itself, so 99 must fail.
    game.data.relationGuards[5] = 99;
    EXPECT_FALSE(status({"guardFriend", 100}).met());

    // Weapons of any kind add up; the spider counts while pets are allowed.
    addInventory(game, "knife", 1);
    addInventory(game, "dart", 1);
    addPets(game, "petSpider");
    // One knife and one dart make 2. The spider is already owned but adds nothing until pets are
    // allowed, which brings the count to 3.
    EXPECT_EQ(status({"weapons", 1}).held, 2);
    game.data.petsAllowed = true;
    EXPECT_EQ(status({"weapons", 1}).held, 3);
}

TEST_F(EscapePlanTest, SomeRequirementsAreMetByThePlanItself) {
    // Each call works the status out again from the current plan, so the same three requirements
    // can be asked after every change.
    const auto met = [&](EscapeRequirement requirement) { return requirementStatus(game, requirement).met(); };
    addInventory(game, "warden", 5);  // the warden never comes from the inventory
    const EscapeRequirement warden{"warden", 1, FlagOrNumber{0}};
    const EscapeRequirement cloth{"guardCloth", 1, FlagOrNumber{true}};
    const EscapeRequirement bus{"bus", 1};
    EXPECT_FALSE(met(warden));
    EXPECT_FALSE(met(cloth));
    EXPECT_FALSE(met(bus));

    chooseAll({{"WARDEN'S OFFICE", 1}});  // kidnap
    EXPECT_TRUE(met(warden));
    // The kidnap step has to go, or it would still supply the warden when the other mission is
    // tested.
    game.data.escapePlans = {{"4 MEN CELL", 1, std::nullopt}};
    chooseAll({{"WARDEN'S OFFICE", 2}});  // the architect
    EXPECT_FALSE(met(warden));

    chooseAll({{"MOVING BUS", 1}});  // bus timing
    EXPECT_TRUE(met(bus));
    game.data.escapePlans = {{"4 MEN CELL", 1, std::nullopt}};
    // Mission 3 of the laundry room supplies the guard clothes. The plan was reset first, so the
    // moving bus no longer supplies the bus.
    chooseAll({{"STORE ROOM", 1}, {"KITCHEN", 1}, {"LAUNDRY ROOM", 3}});
    EXPECT_TRUE(met(cloth));
    EXPECT_FALSE(met(bus));
    // Appended to the same plan, so the bus now comes from the BUS step alone.
    chooseAll({{"BUS", 2}});  // donuts
    EXPECT_TRUE(met(bus));
}

TEST_F(EscapePlanTest, AStepIsMetByItsOwnRules) {
    chooseAll({{"STORE ROOM", 1}, {"KITCHEN", 1}});
    EXPECT_TRUE(isPlanStepMet(game, 1));  // the start
    EXPECT_FALSE(isPlanStepMet(game, 2));
    // A tunnel is done at 150: 149 leaves the step unmet and 150 meets it. The step is number 2
    // because the start is number 1.
    game.data.digTunnel["cell1ToStoreRoom"] = 149;
    EXPECT_FALSE(isPlanStepMet(game, 2));
    game.data.digTunnel["cell1ToStoreRoom"] = 150;
    EXPECT_TRUE(isPlanStepMet(game, 2));  // the tools are not needed by the plan

    game.data.escapePlans = {{"4 MEN CELL", 1, std::nullopt}};
    chooseAll({{"SOLITARY CONFINEMENT", 1}});
    EXPECT_TRUE(isPlanStepMet(game, 2));  // kill or beat up or steal: nothing in advance

    game.data.escapePlans = {{"4 MEN CELL", 1, std::nullopt}};
    chooseAll({{"2 MEN CELL", 1}});
    EXPECT_FALSE(isPlanStepMet(game, 2));  // a cell after the start never is
}

TEST_F(EscapePlanTest, APlanIsReadyWhenEveryStepIsMetAndItReachesFreedom) {
    EXPECT_FALSE(planReady(game));  // the start alone
    // The pill answers SICK BAY's mission 1 and the knife HIGH FENCE's mission 3, the ones chosen
    // below.
    addInventory(game, "pillSick", 1);
    addInventory(game, "knife", 1);
    addInventory(game, "meat", 10);
    chooseAll({{"SICK BAY", 1}, {"HIGH FENCE", 3}, {"DOGS", 1}});
    EXPECT_FALSE(planReady(game));  // no freedom node
    choose("FREEDOM!!!!");
    EXPECT_FALSE(planReady(game));  // no wire cutter
    addInventory(game, "wireCutter", 1);
    EXPECT_TRUE(planReady(game));
    // Taking one away leaves 9 meat, and the plan is no longer ready. Readiness follows the
    // current inventory and isn't remembered from an earlier call.
    addInventory(game, "meat", -1);
    EXPECT_FALSE(planReady(game));
}

TEST_F(EscapePlanTest, MissionsDependOnTheWayThere) {
    // At freedom the car is mission 2 when a bus mission is listed first.
    EXPECT_EQ(missionNames("FREEDOM!!!"), (Labels{"car", "lockPick"}));
    chooseAll({{"WARDEN'S OFFICE", 1}, {"MOVING BUS", 1}, {"MAIN GATE", 1}});
    EXPECT_EQ(missionNames("FREEDOM!!!"), (Labels{"kill", "car", "lockPick"}));
    EXPECT_EQ(missionNames("MAIN GATE"), Labels{"bus"});  // the planned step: after the moving bus

    game.data.escapePlans = {{"4 MEN CELL", 1, std::nullopt}};
    EXPECT_EQ(missionNames("HIGH FENCE"), (Labels{"unlockHandcuffs", "lockPick", "knife"}));
    EXPECT_EQ(missionsFor(game, "HIGH FENCE").header, "handcuffs");
    EXPECT_EQ(missionNames("SICK BAY"), (Labels{"pillSick", "medicalCondition", "injured"}));
    // The same two nodes are asked about before and after this route. SICK BAY changes from three
    // missions to a tunnel or a key card, and HIGH FENCE to the cable alone, under another header.
    chooseAll({{"SOLITARY CONFINEMENT", 1}, {"TOILET", 1}, {"GUARD'S BREAK ROOM", 1}, {"COURT YARD", 1},
               {"EXECUTION ROOM", 1}});
    EXPECT_EQ(missionNames("SICK BAY"), (Labels{"digTunnel", "keyCard"}));
    EXPECT_EQ(missionNames("HIGH FENCE"), Labels{"cable"});
    EXPECT_EQ(missionsFor(game, "HIGH FENCE").header, "fence");

    // The own cell shows one information row; another cell is bought from the guards.
    EXPECT_EQ(missionNames("4 MEN CELL"), Labels{"info"});
    EXPECT_EQ(missionNames("PRIVATE CELL"), (Labels{"shane"}));
    // The sick bay's third mission carries its note as a row.
    game.data.escapePlans = {{"4 MEN CELL", 1, std::nullopt}};
    // Two ways of counting meet here: missions[2] is the third mission, while requirements[2] is
    // the second row.
    const Mission injured = missionsFor(game, "SICK BAY").missions[2];
    ASSERT_EQ(injured.requirements.size(), 2);
    EXPECT_EQ(injured.requirements[2].id, "note");
    EXPECT_EQ(injured.requirements[2].count, NumberOrText{game.texts.text("planEscape", 25)});
}

TEST_F(EscapePlanTest, ATunnelMissionShowsItsProgressAndToolsButStoresTheTunnelOnly) {
    const Mission dig = missionsFor(game, "STORE ROOM").missions.at(0);
    ASSERT_EQ(dig.requirements.size(), 1);
    // The stored count holds the tunnel's name, not a number. That name is the key under which the
    // digging progress is kept.
    EXPECT_EQ(dig.requirements[1], (EscapeRequirement{"digTunnel", std::string("cell1ToStoreRoom"), std::nullopt}));
    EXPECT_EQ(dig.description, game.texts.text("tunnelDone", "dig"));

    game.data.digTunnel["cell1ToStoreRoom"] = 42;
    // For display the name gives way to numbers: 150 needed and 42 dug. The two tools are added as
    // rows here only, so the stored mission, and with it the plan, doesn't demand them.
    const OneList<EscapeRequirement> rows = shownRequirements(game, dig);
    EXPECT_EQ(rows, (OneList<EscapeRequirement>{{"digTunnel", 150, FlagOrNumber{42}},
                                                {"nailCutter", 1, std::nullopt},
                                                {"wrench", 1, std::nullopt}}));
    // The shown row no longer names its tunnel, yet its status must still report the 42 dug.
    EXPECT_EQ(requirementStatus(game, rows[1]).held, 42);
}

TEST_F(EscapePlanTest, NodeNamesComeFromTheTexts) {
    EXPECT_EQ(translateLocation(game, "COURT YARD"), game.texts.text("locationName", "guardTower"));
    EXPECT_EQ(translateLocation(game, "4 MEN CELL"), game.texts.text("locationName", "cell1"));
    // Labels match by exact case, and an unknown one gives an empty text, not an error.
    EXPECT_EQ(translateLocation(game, "4 Men Cell"), "");
    EXPECT_EQ(routeNodes().size(), 25u);
    EXPECT_TRUE(checkIfThere(game.data, "4 MEN CELL"));
    EXPECT_FALSE(checkIfGotMission(game.data, "4 MEN CELL", "info"));  // a start without a list
}

}  // namespace
}  // namespace game::test
