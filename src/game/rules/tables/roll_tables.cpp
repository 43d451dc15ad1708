/*
 * Supplies the fixed tables behind the rolls: which bonuses can count, which stats are spun and
 * what the strenuous actions cost. The bonus table is put together from shared base lists, to
 * which situation variants add a helper, a weapon or a handicap. Each kind in the reel table also
 * has a bonus list under the same name, while variants such as "kill2" or "boxing3" exist in the
 * bonus table alone. A new kind of roll therefore needs an entry in both.
 */
#include "game/rules/tables/roll_tables.h"

namespace game {

namespace {
// Takes the left list by value, so extending a shared base list leaves the original unchanged for
// the next variant.
BonusList operator+(BonusList list, const BonusList& more) {
    list.insert(list.end(), more.begin(), more.end());
    return list;
}

// Not an always-row: the points depend on a helper being found.
BonusRow helper(int points) { return {std::string(kHelper), points, false}; }
}  // namespace

ByName<BonusList> makeBonus(const ByName<int>& weaponDmg) {
    // Weapon rows count without any skill. The points are looked up by id, so weaponDmg must hold
    // "baton", "gun", "dart" and "knife".
    auto weapon = [&](const std::string& id) { return BonusRow{id, weaponDmg.at(id), true}; };

    // The base lists are named because several entries below reuse them; changing one changes all
    // its variants. Raising "killer" in kill, for instance, also alters "killGuard", "killGang"
    // and the other kill entries.
    const BonusList persuade{{"social", 5}, {"threaten", 5}, {"kissAss", 5}};
    // This list already includes the helper and serves "extort" as well, so neither kind has a
    // separate helper variant.
    const BonusList bully{{"threaten", 8}, {"bodyBuilding", 5}, {"killer", 5}, helper(5)};
    const BonusList beatUp{{"fighter", 8}, {"shaolinKungfu", 12}};
    const BonusList kill{{"fighter", 5}, {"killer", 10}, {"shaolinKungfu", 10}};
    const BonusList kidnap{{"threaten", 5}, {"killer", 10}, helper(5)};
    // A quiet killing rewards the killer's craft and a light step.
    const BonusList assassinate{{"killer", 10}, {"stealth", 6}, {"shaolinKungfu", 8}};
    // Ring craft; the cheats are handicaps lit for the drugged or bribed boxer.
    const BonusList boxing{{"fighter", 6}, {"shaolinKungfu", 8}, {"bodyBuilding", 4}, {"basketball", 2}};

    // In the entries that extend a list, the suffix 2 mostly adds a helper, but "boxing2" and
    // "boxing3" add negative rows instead. A roller with "fighter" and "bodyBuilding" gets 6 + 4 =
    // 10 in "boxing", and 10 - 5 = 5 in "boxing2" once the "druggedCoffee" row counts.
    return {
        // Contests.
        {"persuade", persuade},
        {"persuade2", persuade + BonusList{helper(5)}},
        {"bully", bully},
        {"extort", bully},
        {"beatUp", beatUp + BonusList{helper(5)}},
        {"beatUpGuard", beatUp + BonusList{weapon("baton")}},
        {"kill", kill},
        {"kill2", kill + BonusList{helper(5)}},
        {"killGuard", kill + BonusList{weapon("baton")}},
        {"killGuardGun", kill + BonusList{weapon("gun")}},
        {"killGang", kill + BonusList{weapon("dart")}},
        {"killCheat", kill + BonusList{weapon("knife")}},
        {"assassinate", assassinate},
        {"assassinate2", assassinate + BonusList{helper(5)}},
        {"boxing", boxing},
        {"boxing2", boxing + BonusList{{"druggedCoffee", -5}}},
        {"boxing3", boxing + BonusList{{"bribeBoxer", -10}}},
        {"takeFood", {{"threaten", 5}, {"bodyBuilding", 4}, {"fighter", 3}, helper(4)}},
        {"takeDesert", {{"steal", 5}, {"threaten", 3}, {"basketball", 3}, helper(4)}},
        // Relation rolls: talk, flirt, bribes and the gangs' pastimes.
        {"social", {{"social", 5}, {"joker", 3}, {"kissAss", 2}}},
        {"flirt", {{"flirt", 6}, {"social", 2}, {"joker", 2}}},
        {"bribe", {{"banker", 5}, {"kissAss", 3}, {"social", 2}}},
        {"bodyBuilding", {{"bodyBuilding", 3}, {"fighter", 2}}},
        {"chess", {{"chess", 5}, {"gamble", 2}}},
        {"chat", {{"social", 4}, {"joker", 3}, {"flirt", 2}}},
        {"basketball", {{"basketball", 4}, {"shaolinKungfu", 2}}},
        // Solo rolls of the daily routine.
        {"shower", {{"basketball", 3}, {"shaolinKungfu", 3}}},
        {"pickUpSoap", {{"shaolinKungfu", 4}, {"stealth", 3}}},
        {"gamble", {{"gamble", 8}, {"chess", 3}}},
        {"cheat", {{"gamble", 5}, {"steal", 5}}},
        {"steal", {{"steal", 10}, {"stealth", 5}, helper(3)}},
        {"blame", {{"kissAss", 8}, {"social", 5}, helper(5)}},
        {"digTunnel", {{"architect", 4}, {"bodyBuilding", 3}, helper(3)}},
        // Escape rolls.
        {"kidnap", kidnap},
        {"kidnap2", kidnap},
        {"rope", {{"bodyBuilding", 3}, {"basketball", 2}, helper(3)}},
        {"stealth", {{"stealth", 10}, {"disguise", 4}, {"architect", 3}}},
        {"donuts", {{"kissAss", 8}, {"joker", 5}, {"social", 5}, helper(3)}},
        {"idCard", {{"disguise", 6}, {"kissAss", 3}}},
        {"druggedCoffee", {{"kissAss", 3}, {"stealth", 3}}},
        {"druggedMeat", {{"dogWhisperer", 5}, {"stealth", 2}}},
        {"meat", {{"dogWhisperer", 6}, helper(2)}},
        {"wireCutter", {{"bodyBuilding", 3}, {"lockPick", 2}, helper(3)}},
        {"disguise", {{"disguise", 10}, {"kissAss", 3}, {"social", 3}}},
        {"lockPick", {{"lockPick", 12}, {"steal", 4}, {"architect", 3}}},
        {"knife", {{"theSaw", 8}, {"lockPick", 4}, {"fighter", 3}, helper(3)}},
        {"cable", {{"shaolinKungfu", 5}, {"stealth", 3}, {"bodyBuilding", 3}}},
        {"busTiming", {{"basketball", 4}, {"shaolinKungfu", 4}, helper(2)}},
    };
}

// A stat named twice takes two reels, so repetition is the weight: "bodyBuilding" spins strength
// three times. "bribe" is no character stat, and CharStats::stat throws on that name, so the value
// of its reel must come from elsewhere. "kidnap" and "kidnap2" share their bonuses but differ
// here, the first using strength and charisma, the second charisma and luck.
ByName<std::vector<std::string>> makeSpinStats() {
    return {
        {"persuade", {"cha", "int"}},
        {"bully", {"str", "cha"}},
        {"extort", {"str", "cha"}},
        {"beatUp", {"str", "agi", "luck"}},
        {"kill", {"str", "agi", "luck"}},
        {"assassinate", {"agi", "int", "luck"}},
        {"boxing", {"str", "str", "agi"}},  // as the boxing strength: twice strength plus agility
        {"takeFood", {"str", "agi"}},
        {"takeDesert", {"agi", "luck"}},
        {"social", {"cha"}},
        {"flirt", {"cha"}},
        {"bribe", {"bribe"}},
        {"bodyBuilding", {"str", "str", "str"}},
        {"chess", {"int"}},
        {"chat", {"cha"}},
        {"basketball", {"agi", "agi"}},
        {"shower", {"agi", "luck"}},
        {"pickUpSoap", {"agi", "luck"}},
        {"gamble", {"int", "cha", "luck"}},
        {"cheat", {"agi", "int", "luck"}},
        {"steal", {"agi", "int", "luck"}},
        {"blame", {"cha", "int", "luck"}},
        {"digTunnel", {"str"}},
        {"kidnap", {"str", "cha"}},
        {"kidnap2", {"cha", "luck"}},
        {"rope", {"str", "agi"}},
        {"stealth", {"agi", "int", "luck"}},
        {"donuts", {"cha", "cha", "luck"}},
        {"idCard", {"cha", "int"}},
        {"druggedCoffee", {"cha", "agi"}},
        {"druggedMeat", {"agi", "luck"}},
        {"meat", {"agi", "luck"}},
        {"wireCutter", {"str", "agi"}},
        {"disguise", {"cha", "int", "luck"}},
        {"lockPick", {"agi", "int", "luck"}},
        {"knife", {"str", "agi", "luck"}},
        {"cable", {"str", "agi"}},
        {"busTiming", {"agi", "luck"}},
    };
}

ByName<int> makeEnergyCost() {
    // Shared with "cheatKill", so the two costs stay equal when this value is changed.
    constexpr int kBeatUp = -45;
    // The values are changes to add, not amounts to subtract: at 100 energy, "kill" leaves 35.
    return {
        {"beatUp", kBeatUp}, {"kill", -65},   {"assassinate", -55}, {"boxing", -65},       {"bully", -18},
        {"extort", -14},     {"steal", -9},   {"gangTable", -5},    {"cheatKill", kBeatUp},
    };
}

}  // namespace game
