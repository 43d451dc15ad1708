#pragma once
// The escape plan's rules: the route graph of 25 nodes, the missions of each
// node, what the player holds of a requirement, whether a step is met and
// whether the plan is ready. The map and the mission popup show these.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/one_list.h"
#include "game/rules/records/game_data_escape_plan.h"

namespace game {

class Game;
struct GameData;

// The freedom nodes: three, four and five exclamation marks.
inline constexpr std::string_view kFreedom3 = "FREEDOM!!!";
inline constexpr std::string_view kFreedom4 = "FREEDOM!!!!";
inline constexpr std::string_view kFreedom5 = "FREEDOM!!!!!";

// One node of the route graph: its label, the `locationName` key of its
// name and its place on the map (content units of the 1536-wide picture).
struct RouteNode {
    std::string_view label;
    std::string_view nameKey;
    double x = 0;
    double y = 0;
};

// The 25 nodes in the map's creation order.
const std::vector<RouteNode>& routeNodes();
const RouteNode* findRouteNode(std::string_view label);

// The localised name of a node label; "" for any other text.
std::string translateLocation(const Game& game, std::string_view label);

// Whether a step of the plan has the label.
bool checkIfThere(const GameData& data, std::string_view label);
// Whether a step has the label and a requirement list whose first id is firstId.
bool checkIfGotMission(const GameData& data, std::string_view label, std::string_view firstId);

struct RequirementStatus {
    int held = 0;
    int need = 0;
    bool met() const { return held >= need; }
};
// Held and needed of a requirement whose count is above 0.
RequirementStatus requirementStatus(Game& game, const EscapeRequirement& requirement);

// Whether the plan's step at index (from 1) is met.
bool isPlanStepMet(Game& game, int index);

// Keeps step 1 at the cell where the player now lives.
void applyStartCellRule(GameData& data);
// The labels that may follow the plan's last node (some may be in the plan already).
std::vector<std::string> successorsOf(const GameData& data);
// Every step met and a freedom node in the plan.
bool planReady(Game& game);

// Whether the plan's escape may start where the player stands (`here`: the
// scene's route label, "" elsewhere): at the start when step 2 is reached
// through a tunnel, or at the sick bay or solitary confinement when step 2 is
// that place; with fromAnywhere also anywhere when step 2 is the warden's office.
bool escapeStartsAt(const GameData& data, std::string_view here, bool fromAnywhere);
// The node where the plan's escape must start: the start's when step 2 is
// reached through a tunnel, else step 2's; "" without a step 2.
std::string escapeStartNode(const GameData& data);

// One mission of a node: the requirements as stored in the plan (a tunnel
// mission: the single row ["digTunnel", tunnel id]) and its description.
struct Mission {
    OneList<EscapeRequirement> requirements;
    std::optional<std::string> tunnel;  // a tunnel mission's tunnel
    std::string description;            // "" for none
};

// The missions of a node for the plan as it stands, and the kind of its
// header picture ("prisonGuard", "door", "wall", ...).
struct NodeMissions {
    std::string header;
    std::vector<Mission> missions;  // numbered from 1 in this order
};

// The previous node of a label: the step before it when it is planned after
// the start, else the plan's last step.
std::string previousNode(const GameData& data, std::string_view label);
NodeMissions missionsFor(const Game& game, std::string_view label);

// The rows a mission shows: a tunnel's dig progress against its length and
// its tools; any other mission its stored rows.
OneList<EscapeRequirement> shownRequirements(const Game& game, const Mission& mission);

}  // namespace game
