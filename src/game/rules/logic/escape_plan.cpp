/*
 * Holds the map of the escape and the rules for planning a way through it. A plan is a list of
 * steps counted from 1, the first being the player's cell; successorsOf says which places may
 * follow the last step, and missionsFor offers the ways to get past a place, depending on how the
 * plan reaches it. The requirements stored in a step are then checked by isPlanStepMet against
 * inventory, traits, tunnels and the plan itself. planReady combines those checks, and
 * escapeStartsAt and escapeStartNode tell where the break begins. The labels are the keys that tie
 * the graph, the mission table and the plan together, so a changed label must change in all of
 * them.
 */
#include "game/rules/logic/escape_plan.h"

#include <algorithm>
#include <array>
#include <functional>

#include "game/core/contains.h"
#include "game/game.h"
#include "game/rules/logic/checks.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"

namespace game {

namespace {

constexpr std::array<std::string_view, 3> kCellLabels = {"PRIVATE CELL", "2 MEN CELL", "4 MEN CELL"};
// Reaching one of these places is what makes a plan complete; see planReady.
constexpr std::array<std::string_view, 3> kFreedomLabels = {kFreedom3, kFreedom4, kFreedom5};
constexpr int kGuardFriendStaff = 5;  // `guardFriend` is the relation with this guard

bool isCellLabel(std::string_view label) { return contains(kCellLabels, label); }

// ---- The route graph -------------------------------------------------------

const std::vector<RouteNode> kRouteNodes = {
    {kFreedom3, "freedom", 75, 218},
    {"MAIN GATE", "mainGate", 130, 180},
    {"SECURITY ROOM", "securityRoom", 290, 225},
    {"WARDEN'S OFFICE", "wardenOffice", 262, 180},
    {"MOVING BUS", "movingBus", 212, 205},
    {"BUS", "bus", 357, 180},
    {"LAUNDRY ROOM", "laundry", 452, 192},
    {"KITCHEN", "kitchen", 475, 224},
    {"KITCHEN DOOR", "kitchenDoor", 540, 214},
    {"PRIVATE CELL", "cell3", 590, 155},
    {"ROOF TOP", "roofTop", 620, 95},
    {kFreedom5, "freedom", 600, 65},
    {"2 MEN CELL", "cell2", 650, 197},
    {"4 MEN CELL", "cell1", 610, 228},
    {"STORE ROOM", "storeRoom", 600, 257},
    {"SOLITARY CONFINEMENT", "solitary", 650, 267},
    {"TOILET", "toilet", 710, 228},
    {"TOILET ROOF", "toiletTop", 700, 188},
    {"GUARD'S BREAK ROOM", "breakroom", 781, 214},
    {"COURT YARD", "guardTower", 1065, 228},
    {"EXECUTION ROOM", "executionRoom", 1180, 218},
    {"SICK BAY", "sickBay", 1215, 175},
    {"HIGH FENCE", "highFence", 1295, 175},
    {"DOGS", "dog", 1310, 228},
    {kFreedom4, "freedom", 1410, 218},
};

using Labels = std::vector<std::string>;

// What may follow a place in the plan. Cells need two lists because a change of cell is possible
// just at the start of a plan.
struct Successors {
    std::string_view label;
    Labels onlyStep;  // a cell as the plan's only step
    Labels later;     // every other case (a cell later in the plan, any other node)
};

// The freedom places have no row, so a plan ends there. "BUS" has none either: its successor
// depends on the mission chosen, and successorsOf decides it.
const std::vector<Successors> kSuccessors = {
    {"PRIVATE CELL",
     {"2 MEN CELL", "4 MEN CELL", "ROOF TOP", "SICK BAY", "SOLITARY CONFINEMENT", "WARDEN'S OFFICE"},
     {"ROOF TOP", "SICK BAY", "SOLITARY CONFINEMENT", "WARDEN'S OFFICE"}},
    {"2 MEN CELL",
     {"PRIVATE CELL", "4 MEN CELL", "TOILET ROOF", "SICK BAY", "SOLITARY CONFINEMENT", "WARDEN'S OFFICE"},
     {"TOILET ROOF", "SICK BAY", "SOLITARY CONFINEMENT", "WARDEN'S OFFICE"}},
    {"4 MEN CELL",
     {"PRIVATE CELL", "2 MEN CELL", "STORE ROOM", "SICK BAY", "SOLITARY CONFINEMENT", "WARDEN'S OFFICE"},
     {"STORE ROOM", "SICK BAY", "SOLITARY CONFINEMENT", "WARDEN'S OFFICE"}},
    {"ROOF TOP", {}, {std::string(kFreedom5), "KITCHEN DOOR"}},
    {"SOLITARY CONFINEMENT", {}, {"TOILET", "STORE ROOM"}},
    {"TOILET", {}, {"STORE ROOM", "GUARD'S BREAK ROOM"}},
    {"TOILET ROOF", {}, {"ROOF TOP", "GUARD'S BREAK ROOM"}},
    {"STORE ROOM", {}, {"TOILET", "KITCHEN"}},
    {"KITCHEN DOOR", {}, {"KITCHEN"}},
    {"KITCHEN", {}, {"LAUNDRY ROOM", "BUS"}},
    {"LAUNDRY ROOM", {}, {"BUS", "COURT YARD"}},
    {"SECURITY ROOM", {}, {"MAIN GATE", "WARDEN'S OFFICE"}},
    {"WARDEN'S OFFICE", {}, {"MAIN GATE", "MOVING BUS"}},
    {"MAIN GATE", {}, {std::string(kFreedom3)}},
    {"MOVING BUS", {}, {"MAIN GATE"}},
    {"GUARD'S BREAK ROOM", {}, {"COURT YARD"}},
    {"COURT YARD", {}, {"EXECUTION ROOM"}},
    {"EXECUTION ROOM", {}, {"SICK BAY"}},
    {"SICK BAY", {}, {"HIGH FENCE"}},
    {"HIGH FENCE", {}, {"DOGS"}},
    {"DOGS", {}, {std::string(kFreedom4)}},
};

// ---- The mission table -----------------------------------------------------

// Requirement rows as the table writes them.
EscapeRequirement need(std::string id, int count) { return {std::move(id), count, std::nullopt}; }
// The flag makes requirementStatus multiply the count by the team plus the player: 1 with three
// team members becomes 4.
EscapeRequirement perPerson(std::string id, int count) { return {std::move(id), count, FlagOrNumber{true}}; }
// A count of 0 lists the row for the player to see, and isPlanStepMet does not check it.
EscapeRequirement shown(std::string id) { return need(std::move(id), 0); }
// A count of -1 marks one of several alternatives; being below 1, it does not hold the step back.
EscapeRequirement orElse(std::string id) { return need(std::move(id), -1); }
// A count of -2 marks something picked up during this step. The title rules read the same value,
// so the two must stay equal.
EscapeRequirement obtained(std::string id) { return need(std::move(id), -2); }
// The number in the extra field stands in for the inventory lookup as the amount held.
EscapeRequirement heldAs(std::string id, int count, int held) { return {std::move(id), count, FlagOrNumber{held}}; }

// A mission in compact form, turned into a Mission with texts by buildMission. The tunnel and
// information forms each replace the rows and take precedence over them. The rows of the table
// fill the fields by position, so the order of the members must not change.
struct MissionSpec {
    std::vector<EscapeRequirement> rows;
    int description = 0;     // entry of `planEscape`, 0 for none
    std::string_view tunnel; // a tunnel mission
    int note = 0;            // a "note" row of that `planEscape` entry, after the rows
    int info = 0;            // the single information row of that entry
};

MissionSpec tunnel(std::string_view id) { return {.tunnel = id}; }

// What a case test may look at: the plan, the place asked about and the place before it. It holds
// references and views, so it must not outlive the call that made it.
struct CaseView {
    const GameData& data;
    std::string_view label;
    std::string_view previous;
};
using CaseTest = std::function<bool(const CaseView&)>;

// The returned test keeps a view of the label, not a copy, so the label has to outlive the mission
// table; the string literals used there do.
CaseTest previousIs(std::string_view label) {
    return [label](const CaseView& view) { return view.previous == label; };
}
// Tests for a place anywhere in the plan, not just directly before.
CaseTest inPlan(std::string_view label) {
    return [label](const CaseView& view) { return checkIfThere(view.data, label); };
}
CaseTest both(CaseTest first, CaseTest second) {
    return [first, second](const CaseView& view) { return first(view) && second(view); };
}
// Separates the cell the player lives in, which needs nothing but information, from a cell he
// still has to be moved to.
const CaseTest kOwnCell = [](const CaseView& view) { return view.label == escapeStartLabel(view.data.myCellType); };

// For its labels, the first case whose test holds (none: always) is used.
struct MissionCase {
    std::vector<std::string_view> labels;
    CaseTest when;
    std::string_view header;
    std::vector<MissionSpec> missions;
};

const std::vector<std::string_view> kCells(kCellLabels.begin(), kCellLabels.end());

// Just the drugged coffee is required; the two rows after it are for show.
const MissionSpec kDruggedCoffee = {{need("druggedCoffee", 2), shown("coffee"), shown("pillDiarrhea")}, 16};
const MissionSpec kIdCardPass = {{perPerson("idCard", 1), perPerson("guardCloth", 1)}, 17};
const MissionSpec kDress = {{perPerson("dress", 1)}, 6};
const MissionSpec kShirt = {{perPerson("shirt", 1)}, 7};
const MissionSpec kCar = {{need("car", 1)}, 38};
// The car and the lock pick are shown, and the nails are the part that gets checked.
const MissionSpec kPickTheCar = {{shown("lockPick"), need("longNail", 2), shown("car")}, 39};

// Order matters, since missionsFor stops at the first case that fits. Cases with a test stand
// before the general case for the same label: "COURT YARD" after the guards' break room offers a
// tunnel and two other missions, and from elsewhere just those two. Moving a general case up would
// hide the ones below it.
const std::vector<MissionCase>& missionCases() {
    static const std::vector<MissionCase> cases = {
        {kCells, kOwnCell, "prisonGuard", {{.info = 50}}},
        {kCells, {}, "prisonGuard", {{{shown("shane"), shown("bribeGuards")}, 49}}},
        {{"ROOF TOP"}, previousIs("TOILET ROOF"), "wall",
         {{{need("rope", 1), perPerson("rainCoat", 1), need("weather", 1)}, 19}}},
        {{"ROOF TOP"}, previousIs("PRIVATE CELL"), "wall", {tunnel("cell3ToRoofTop")}},
        {{"SOLITARY CONFINEMENT"}, {}, "prisonGuard", {{{orElse("kill"), orElse("beatUp"), orElse("steal")}, 8}}},
        {{"TOILET"}, previousIs("SOLITARY CONFINEMENT"), "wall",
         {{{need("jokes", 1), need("guardFriend", 100), shown("gordon")}, 15}}},
        {{"TOILET"}, previousIs("STORE ROOM"), "wall", {tunnel("toiletToStoreRoom")}},
        {{"TOILET ROOF"}, {}, "wall", {tunnel("cell2ToToiletRoof")}},
        {{"STORE ROOM"}, previousIs("4 MEN CELL"), "wall", {tunnel("cell1ToStoreRoom")}},
        {{"STORE ROOM"}, previousIs("SOLITARY CONFINEMENT"), "wall", {tunnel("solitaryToStoreRoom")}},
        {{"STORE ROOM"}, previousIs("TOILET"), "wall", {tunnel("toiletToStoreRoom")}},
        {{"KITCHEN DOOR"}, {}, "wall", {{{need("rope", 3), need("rainCoat", 1), need("weather", 1)}, 20}}},
        {{"KITCHEN"}, previousIs("STORE ROOM"), "door", {tunnel("kitchenToStoreRoom")}},
        {{"KITCHEN"}, {}, "door",
         {{{need("keyKitchen", 1)}, 12}, {{need("lockPick", 1), need("longNail", 2)}, 13}, {{need("kitchen", 1)}, 14}}},
        {{"LAUNDRY ROOM"}, {}, "door",
         {{{need("keyLaundry", 1), obtained("guardCloth")}, 9},
          {{need("lockPick", 1), need("longNail", 2), obtained("guardCloth")}, 10},
          {{need("laundry", 1), obtained("guardCloth")}, 11}}},
        {{"BUS"}, {}, "prisonGuard",
         {tunnel("kitchenToBus"),
          {{need("donuts", 5), perPerson("guardCloth", 1), obtained("BUS")}, 46},
          {{need("druggedCoffee", 2), shown("coffee"), shown("pillDiarrhea")}, 47}}},
        {{"SECURITY ROOM"}, {}, "prisonGuard", {kDress, {{need("stealth", 1), need("weather", 1)}, 40}, kShirt}},
        {{"WARDEN'S OFFICE"}, previousIs("SECURITY ROOM"), "warden",
         {{{shown("kidnap"), perPerson("weapons", 1), shown("kill")}, 41},
          {{shown("kidnap"), perPerson("weapons", 1), need("stealth", 1)}, 42},
          {{shown("kill"), perPerson("weapons", 1)}, 43}}},
        {{"WARDEN'S OFFICE"}, {}, "warden",
         {{{shown("kidnap"), need("banker", 1), need("weapons", 1)}, 44}, {{need("architect", 1)}, 45}}},
        {{"MAIN GATE"}, both(previousIs("BUS"), inPlan("LAUNDRY ROOM")), "prisonGuard",
         {{{perPerson("idCard", 1), perPerson("guardCloth", 1), need("bus", 1)}, 1}}},
        {{"MAIN GATE"}, previousIs("MOVING BUS"), "prisonGuard",
         {{{shown("bus"), perPerson("rainCoat", 1), need("weather", 1)}, 2}}},
        {{"MAIN GATE"}, previousIs("WARDEN'S OFFICE"), "prisonGuard",
         {{{heldAs("warden", 1, 0), perPerson("weapons", 1)}, 3},
          {{shown("cable"), perPerson("rainCoat", 1), need("weather", 1)}, 4}}},
        {{"MAIN GATE"}, {}, "prisonGuard", {{{perPerson("weapons", 1), shown("kill")}, 5}, kDress, kShirt}},
        {{"MOVING BUS"}, {}, "prisonGuard",
         {{{need("busTiming", 1), need("weather", 1), perPerson("rainCoat", 1)}, 48}}},
        {{"GUARD'S BREAK ROOM"}, previousIs("TOILET"), "wall", {tunnel("toiletToBreakroom")}},
        {{"GUARD'S BREAK ROOM"}, {}, "wall", {{{need("breakroom", 1)}, 18}}},
        {{"COURT YARD"}, previousIs("GUARD'S BREAK ROOM"), "prisonGuard",
         {tunnel("breakroomToGuardTower"), kDruggedCoffee, kIdCardPass}},
        {{"COURT YARD"}, {}, "prisonGuard", {kDruggedCoffee, kIdCardPass}},
        {{"EXECUTION ROOM"}, {}, "door", {{{need("keyExecution", 1)}, 12}, {{need("lockPick", 1), need("longNail", 4)}, 21}}},
        {{"SICK BAY"}, previousIs("EXECUTION ROOM"), "prisonGuard",
         {tunnel("executionRoomToSickBay"), {{need("keyCard", 1), shown("flirt"), shown("doctor")}, 22}}},
        {{"SICK BAY"}, {}, "doctor",
         {{{shown("pillSick")}, 23}, {{need("medicalCondition", 1)}, 24}, {{shown("injured")}, 26, {}, 25}}},
        {{"HIGH FENCE"}, inPlan("EXECUTION ROOM"), "fence",
         {{{shown("cable"), shown("stealth"), shown("shaolinKungfu")}, 27}}},
        {{"HIGH FENCE"}, {}, "handcuffs",
         {{{need("unlockHandcuffs", 1), shown("flirt"), shown("doctor")}, 28},
          {{need("lockPick", 1), need("nailCutter", 1)}, 29},
          {{need("knife", 1), shown("theSaw")}, 30}}},
        {{"DOGS"}, {}, "dogs",
         {{{need("meat", 10)}, 31}, {{need("druggedMeat", 2), shown("meat"), shown("pillSleep")}, 32},
          {{need("dogWhisperer", 1)}, 33}}},
        {{kFreedom5}, {}, "fence", {{{need("helicopter", 1)}, 34}}},
        {{kFreedom4}, {}, "fence", {{{need("wireCutter", 1)}, 35}}},
        {{kFreedom3}, inPlan("MOVING BUS"), "prisonGuard",
         {{{shown("kill"), perPerson("weapons", 1), need("bus", 1)}, 36}, kCar, kPickTheCar}},
        {{kFreedom3}, both(inPlan("BUS"), inPlan("LAUNDRY ROOM")), "prisonGuard",
         {{{need("bus", 1)}, 37}, kCar, kPickTheCar}},
        {{kFreedom3}, {}, "prisonGuard", {kCar, kPickTheCar}},
    };
    return cases;
}

// Makes one of three forms: a tunnel mission with a single "digTunnel" requirement, an information
// row alone, or the listed rows with an optional note and description.
Mission buildMission(const Game& game, const MissionSpec& spec) {
    const Texts& texts = game.texts;
    Mission mission;
    if (!spec.tunnel.empty()) {
        mission.tunnel = std::string(spec.tunnel);
        // The count field carries the tunnel's id as text here; tunnelStepDone reads it back to
        // find the tunnel.
        mission.requirements = {{"digTunnel", std::string(spec.tunnel), std::nullopt}};
        mission.description = texts.text("tunnelDone", "dig");
        return mission;
    }
    if (spec.info > 0) {
        mission.requirements = {{"info", texts.text("planEscape", spec.info), std::nullopt}};
        return mission;
    }
    mission.requirements = OneList<EscapeRequirement>(spec.rows);
    // The note must come after the rows, because checkIfGotMission recognises a mission by the id
    // of its first requirement.
    if (spec.note > 0) mission.requirements.push_back({"note", texts.text("planEscape", spec.note), std::nullopt});
    if (spec.description > 0) mission.description = texts.text("planEscape", spec.description);
    return mission;
}

// ---- Requirements ----------------------------------------------------------

std::optional<int> numberOf(const NumberOrText& value) {
    // Text counts, as in "info", "note" and "digTunnel" rows, give no number, which callers must
    // tell apart from 0.
    if (const int* number = std::get_if<int>(&value)) return *number;
    return std::nullopt;
}

// The extra field holds either a flag or a number. Just a number means an amount held, and since 0
// is a valid amount the result is optional.
std::optional<int> heldExtra(const EscapeRequirement& requirement) {
    if (!requirement.extra) return std::nullopt;
    if (const int* number = std::get_if<int>(&*requirement.extra)) return *number;
    return std::nullopt;
}

// True just for a flag that is set; a number in the extra field is an amount held and gives false.
bool isPerPerson(const EscapeRequirement& requirement) {
    if (!requirement.extra) return false;
    const bool* flag = std::get_if<bool>(&*requirement.extra);
    return flag && *flag;
}

// Adds up the counts of the whole weapons list, so two of the same weapon arm two people. The
// spider pet counts as one more.
int weaponsHeld(Game& game) {
    int held = 0;
    for (const std::string& weapon : game.table.allItems.items("weapons"))
        held += checkInventoryCount(game, weapon, 0, true);
    if (checkPets(game, "petSpider", true)) ++held;
    return held;
}

// A tunnel without an entry has not been started and counts as 0.
int tunnelProgress(const GameData& data, std::string_view tunnelId) {
    const auto found = data.digTunnel.find(tunnelId);
    return found == data.digTunnel.end() ? 0 : found->second;
}

// A count that is not text, or an id that is not in the tunnel table, means not done, so a broken
// entry blocks the step instead of opening it.
bool tunnelStepDone(const Game& game, const EscapeRequirement& requirement) {
    const std::string* tunnelId = std::get_if<std::string>(&requirement.count);
    if (!tunnelId) return false;
    const Tunnel* tunnelRow = findIn(game.table.tunnelInfo, *tunnelId);
    return tunnelRow && tunnelOpen(*tunnelRow, tunnelProgress(game.data, *tunnelId));
}

}  // namespace

const std::vector<RouteNode>& routeNodes() { return kRouteNodes; }

// The result points into a constant table, so it stays valid; a label that is not on the map gives
// null.
const RouteNode* findRouteNode(std::string_view label) {
    const auto found = std::find_if(kRouteNodes.begin(), kRouteNodes.end(),
                                    [&](const RouteNode& node) { return node.label == label; });
    return found == kRouteNodes.end() ? nullptr : &*found;
}

// Gives an empty string for a label that is not on the map.
std::string translateLocation(const Game& game, std::string_view label) {
    const RouteNode* node = findRouteNode(label);
    return node ? game.texts.text("locationName", node->nameKey) : "";
}

bool checkIfThere(const GameData& data, std::string_view label) {
    return std::any_of(data.escapePlans.begin(), data.escapePlans.end(),
                       [&](const EscapePlanStep& step) { return step.label == label; });
}

// The plan does not store which mission was chosen, so the place plus the id of the first
// requirement identifies it. Reordering the rows of a mission can therefore break the callers that
// ask for "donuts", "busTiming" or "kidnap".
bool checkIfGotMission(const GameData& data, std::string_view label, std::string_view firstId) {
    return std::any_of(data.escapePlans.begin(), data.escapePlans.end(), [&](const EscapePlanStep& step) {
        return step.label == label && step.requirements && step.requirements->has(1) &&
               (*step.requirements)[1].id == firstId;
    });
}

// Works out how much is needed and how much is held. The sources for the held amount are tried
// from the most specific to the general one, and the weapon total and the plan may then override
// the result.
RequirementStatus requirementStatus(Game& game, const EscapeRequirement& requirement) {
    const GameData& data = game.data;
    const std::string& id = requirement.id;
    RequirementStatus status;
    status.need = numberOf(requirement.count).value_or(0);
    // The team list leaves out the player, hence the 1 added.
    if (isPerPerson(requirement)) status.need *= data.escapeTeam.size() + 1;

    if (const std::optional<int> extra = heldExtra(requirement)) {
        status.held = *extra;
    } else if (id == "guardFriend") {
        // The relation list may not reach this guard, in which case the friendship counts as 0.
        status.held = data.relationGuards.has(kGuardFriendStaff) ? data.relationGuards[kGuardFriendStaff] : 0;
    } else {
        status.held = checkInventoryCount(game, id, 0, true);
        // Some ids name a trait rather than an item; having the trait counts as holding one.
        if (status.held <= 0 && checkTraits(game, id, true)) status.held = 1;
    }

    // "weapons" is a group and not a single item, so the general lookup above is replaced by the
    // sum over the group.
    if (id == "weapons") status.held = weaponsHeld(game);
    // Things an earlier part of the plan will supply count as held now. Guard clothes come from
    // the laundry, the bus from the donuts or bus timing mission, and the warden from a kidnap;
    // that last case overrides the fixed 0 in the warden's row.
    const bool givenByThePlan =
        (id == "guardCloth" && checkIfThere(data, "LAUNDRY ROOM")) ||
        (id == "bus" && (checkIfGotMission(data, "BUS", "donuts") || checkIfGotMission(data, "MOVING BUS", "busTiming"))) ||
        (id == "warden" && checkIfGotMission(data, "WARDEN'S OFFICE", "kidnap"));
    // Set to the full need, so it also covers a need multiplied by the size of the team.
    if (givenByThePlan) status.held = status.need;
    return status;
}

// Checks one step, counted from 1. An index outside the plan is not met, and a step without
// requirements is.
bool isPlanStepMet(Game& game, int index) {
    const auto& plans = game.data.escapePlans;
    if (!plans.has(index)) return false;
    const EscapePlanStep& step = plans[index];
    // A cell after the first step means the player still has to be moved there. Once he has been,
    // applyStartCellRule makes that cell the first step and this test no longer stops it.
    if (index >= 2 && isCellLabel(step.label)) return false;
    if (!step.requirements) return true;
    for (const EscapeRequirement& requirement : *step.requirements) {
        // Has to come before the count check: a tunnel's count is text, so the check below would
        // skip the row and take an undug tunnel as done.
        if (requirement.id == "digTunnel") {
            if (!tunnelStepDone(game, requirement)) return false;
            continue;
        }
        const std::optional<int> count = numberOf(requirement.count);
        if (!count || *count <= 0) continue;  // "info", "note", shown, alternatives, obtained here
        if (!requirementStatus(game, requirement).met()) return false;
    }
    return true;
}

// Makes the plan start at the cell the player lives in now, keeping as much of the rest as still
// fits. It works on the underlying vector, so positions count from 0 here, unlike elsewhere in
// this code.
void applyStartCellRule(GameData& data) {
    auto& plans = data.escapePlans.vector();
    const std::string cell(escapeStartLabel(data.myCellType));
    const EscapePlanStep start{cell, 1, std::nullopt};
    if (plans.empty()) {
        plans.push_back(start);
        return;
    }
    if (plans[0].label == cell) return;
    // With nothing planned beyond the old cell, the new cell simply takes its place.
    if (plans.size() == 1) {
        plans[0] = start;
    } else if (plans[1].label == cell) {
        // The planned move to this cell has happened, so the old cell is dropped and the second
        // step becomes the start.
        plans.erase(plans.begin());
    } else if (plans[1].label == "SICK BAY" || plans[1].label == "SOLITARY CONFINEMENT" || isCellLabel(plans[1].label)) {
        // Sick bay and solitary can follow any cell, and so can another cell at the start of a
        // plan, so just the start changes and the later steps stay.
        plans[0] = start;
    } else {
        // The next step depends on the old cell, so that cell stays as a place to move back to. A
        // plan of "4 MEN CELL", "STORE ROOM" becomes "PRIVATE CELL", "4 MEN CELL", "STORE ROOM"
        // after a move to the private cell; moving back removes the first entry again.
        plans.insert(plans.begin(), start);
    }
}

// Gives the places that may be added after the last step. An empty plan gives none, and neither
// does a place without a row in the table, such as a freedom label.
std::vector<std::string> successorsOf(const GameData& data) {
    if (data.escapePlans.empty()) return {};
    const EscapePlanStep& last = data.escapePlans[data.escapePlans.size()];
    if (last.label == "BUS") {
        // The donuts mission leads straight to the main gate; any other way onto the bus leads to
        // the security room.
        const bool donuts = last.requirements && last.requirements->has(1) && (*last.requirements)[1].id == "donuts";
        return {donuts ? "MAIN GATE" : "SECURITY ROOM"};
    }
    const auto found = std::find_if(kSuccessors.begin(), kSuccessors.end(),
                                    [&](const Successors& next) { return next.label == last.label; });
    if (found == kSuccessors.end()) return {};
    // The cell test is needed because the other places leave their `onlyStep` list empty, so a
    // plan made of one such place would otherwise seem to lead nowhere.
    const bool onlyStep = data.escapePlans.size() == 1 && isCellLabel(last.label);
    return onlyStep ? found->onlyStep : found->later;
}

// Every step must be met and the plan must include a way to freedom. An empty plan passes the loop
// but fails the second test.
bool planReady(Game& game) {
    const auto& plans = game.data.escapePlans;
    for (int index = 1; index <= plans.size(); ++index)
        if (!isPlanStepMet(game, index)) return false;
    return std::any_of(kFreedomLabels.begin(), kFreedomLabels.end(),
                       [&](std::string_view label) { return checkIfThere(game.data, label); });
}

namespace {

// Tells whether the plan leaves its first place through a tunnel, judged by the first requirement
// of step 2.
bool secondStepByTunnel(const GameData& data) {
    const auto& plans = data.escapePlans;
    if (!plans.has(2)) return false;
    const auto& requirements = plans[2].requirements;
    return requirements && requirements->has(1) && (*requirements)[1].id == "digTunnel";
}

}  // namespace

// Decides whether the escape can begin at `here`. It can at the mouth of a tunnel leading out of
// the first step, in sick bay or solitary when that is the second step, and, if `fromAnywhere` is
// set, wherever he is when the warden's office is second. Whether the requirements are met is not
// looked at; planReady does that.
bool escapeStartsAt(const GameData& data, std::string_view here, bool fromAnywhere) {
    const auto& plans = data.escapePlans;
    if (!plans.has(2)) return false;
    const std::string& second = plans[2].label;
    // A tunnel is entered at its near end, so the first step's place counts here and not the
    // second's.
    const bool tunnelFromHere = secondStepByTunnel(data) && plans[1].label == here;
    const bool breakFromHere = second == here && (here == "SICK BAY" || here == "SOLITARY CONFINEMENT");
    return tunnelFromHere || breakFromHere || (fromAnywhere && second == "WARDEN'S OFFICE");
}

// The place where the escape begins on the map: the first step when a tunnel leads out of it,
// otherwise the second. A plan of fewer than two steps gives an empty string.
std::string escapeStartNode(const GameData& data) {
    const auto& plans = data.escapePlans;
    if (!plans.has(2)) return "";
    return secondStepByTunnel(data) ? plans[1].label : plans[2].label;
}

// Finds the place from which the plan reaches `label`. With a plan of "PRIVATE CELL", "ROOF TOP",
// asking for "ROOF TOP" gives "PRIVATE CELL".
std::string previousNode(const GameData& data, std::string_view label) {
    const auto& plans = data.escapePlans;
    if (plans.empty()) return "";
    for (int index = 2; index <= plans.size(); ++index)
        if (plans[index].label == label) return plans[index - 1].label;
    // A place not found after the first step is treated as a candidate to be added, so the current
    // last step comes before it: "KITCHEN DOOR" in the same example gives "ROOF TOP".
    return plans[plans.size()].label;
}

// Offers the missions for a place, whether it is already in the plan or about to be added, since
// previousNode covers both. The first case that fits decides the header and the list.
NodeMissions missionsFor(const Game& game, std::string_view label) {
    // Kept in a local string because the view below refers to it while the cases are tested.
    const std::string previous = previousNode(game.data, label);
    const CaseView view{game.data, label, previous};
    for (const MissionCase& missionCase : missionCases()) {
        // An empty test function must not be called, so it is checked first and counts as always
        // true.
        if (!contains(missionCase.labels, label) || (missionCase.when && !missionCase.when(view))) continue;
        NodeMissions result{std::string(missionCase.header), {}};
        for (const MissionSpec& spec : missionCase.missions) result.missions.push_back(buildMission(game, spec));
        return result;
    }
    // Reached when no case fits, for example for the roof top after a place other than the toilet
    // roof or the private cell; the result has no header and no missions.
    return {};
}

// Turns a tunnel mission into rows with numbers for display: the length as the need, the progress
// as the amount held, then the tools. Other missions, and tunnels not in the table, keep their own
// rows.
OneList<EscapeRequirement> shownRequirements(const Game& game, const Mission& mission) {
    if (!mission.tunnel) return mission.requirements;
    const Tunnel* tunnelRow = findIn(game.table.tunnelInfo, *mission.tunnel);
    if (!tunnelRow) return mission.requirements;
    // These rows are for showing and not for storing in a plan: tunnelStepDone expects the
    // tunnel's id in the count and would take a number there as not done.
    OneList<EscapeRequirement> rows{
        {"digTunnel", tunnelRow->length, FlagOrNumber{tunnelProgress(game.data, *mission.tunnel)}}};
    for (const ItemCount& tool : tunnelRow->tools) rows.push_back(need(tool.item, tool.count));
    return rows;
}

}  // namespace game
