/*
 * Supplies the starting rows for gangs, promotions, weapons and tunnels; a gang's number is its
 * place in the list, counted from 1.
 */
#include "game/rules/tables/gang_tables.h"

#include <array>

namespace game {

namespace {
// By gang number: the gangs' full names are keyed by their roster keys, the guards' side by "guards".
constexpr std::string_view kGuardsFullNameKey = "guards";
}  // namespace

// The guards' side goes in last, and its place must equal kGuardsGang, because gangFullNameKey
// tells it from the roster keys by that number.
OneList<Gang> makeGangArray() {
    OneList<Gang> gangs;
    for (const std::string& key : kGangKeys) gangs.push_back({key, ""});
    gangs.push_back({std::string(kGuardsGangKey), ""});
    return gangs;
}

// Gang 1 reads key 0. A number outside the list, 0 included, makes at() throw.
std::string_view gangFullNameKey(int gang) {
    if (gang == kGuardsGang) return kGuardsFullNameKey;
    return kGangKeys.at(static_cast<std::size_t>(gang - 1));
}

OneList<int> makeGangRespectPromo() { return {48, 24, 16, 8}; }

ByName<int> makeWeaponDmg() {
    return {{"spike", 2}, {"dart", 5}, {"dagger", 8}, {"baton", 11}, {"knife", 14}, {"gun", 26}, {"petSpider", 18}};
}

// Each row holds the length, then the tools with their counts: "solitaryToStoreRoom" is still
// closed at progress 39 and open at 40.
ByName<Tunnel> makeTunnelInfo() {
    return {
        {"solitaryToStoreRoom", {40, {{"nailCutter", 1}, {"coin", 1}}}},
        {"toiletToStoreRoom", {100, {{"shovel", 1}, {"chisel", 1}}}},
        {"toiletToBreakroom", {70, {{"shovel", 1}, {"wrench", 1}}}},
        {"breakroomToGuardTower", {200, {{"shovel", 1}, {"wireCutter", 1}}}},
        {"kitchenToStoreRoom", {70, {{"shovel", 1}, {"rope", 1}}}},
        {"kitchenToBus", {60, {{"rope", 1}, {"chisel", 1}}}},
        {"cell1ToStoreRoom", {150, {{"nailCutter", 1}, {"wrench", 1}}}},
        {"cell2ToToiletRoof", {150, {{"wrench", 1}, {"coin", 1}}}},
        {"cell3ToRoofTop", {150, {{"wireCutter", 1}, {"chisel", 1}}}},
        {"executionRoomToSickBay", {1, {{"chemical", 5}}}},
    };
}

}  // namespace game
