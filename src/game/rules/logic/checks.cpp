/*
 * Answers whether the player can afford or use something, reading the game data and, for skills
 * and traits, the roster templates of other prisoners. Each public check with a quiet argument
 * ends in one of two failure helpers, which decide on the banner and return false. Item checks
 * share inventoryCheck, which hands pets over to checkPets, so a pet id works wherever an item id
 * does. Skill checks first choose whose skills count, from the escape state and the player's gang
 * rank.
 */
#include "game/rules/logic/checks.h"

#include <algorithm>
#include <string>

#include "game/core/contains.h"
#include "game/game.h"
#include "game/rules/rules_hooks.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"

namespace game {

namespace {

constexpr std::string_view kTakeOverTitle = "titles_takeOver";
constexpr std::string_view kParoleHearing = "parole";
constexpr std::string_view kTeamlessTrait = "medicalCondition";  // counts for the player alone

// The banner rule of the money, energy and skill checks: only an absent quiet shows it.
bool failLoudUnlessGiven(Game& game, NotEnoughKind kind, Quiet quiet) {
    // This tests whether quiet holds a value, not the value itself, so a quiet of false is silent
    // here too.
    if (!quiet) rulesHooks(game).showNotEnough(game, kind);
    return false;
}

// The banner rule of the pet and item checks: only quiet true silences them.
bool failLoudUnlessTrue(Game& game, NotEnoughKind kind, Quiet quiet) {
    // An empty optional compares unequal to true, so an absent quiet and false both show the
    // banner.
    if (quiet != true) rulesHooks(game).showNotEnough(game, kind);
    return false;
}

// Skill checks pass false for withTraitsAndJob, so a trait or job with the same name cannot stand
// in for a skill; checkTraits passes true.
bool templateHas(const CharTemplate& t, std::string_view name, bool withTraitsAndJob) {
    if (contains(t.charInfos.skills, name)) return true;
    return withTraitsAndJob && (contains(t.traits, name) || t.job == name);
}

bool teamHas(const Game& game, std::string_view name, bool withTraitsAndJob) {
    return std::any_of(game.data.escapeTeam.begin(), game.data.escapeTeam.end(), [&](int member) {
        return templateHas(game.roster.allPrisoners[member], name, withTraitsAndJob);
    });
}

bool inmatePresentHas(const Game& game, const std::string& rosterKey, std::string_view skill) {
    const auto list = game.data.sortPpl.find(rosterKey);
    // A gang without a list of inmates present simply adds no skills.
    if (list == game.data.sortPpl.end()) return false;
    return std::any_of(list->second.begin(), list->second.end(), [&](int inmate) {
        return templateHas(game.roster.allPrisoners[inmate], skill, false);
    });
}

// A gang leader also commands the skills of his gang's inmates present and
// of every gang whose take-over title he holds.
bool gangCommandHas(const Game& game, std::string_view skill) {
    const GameData& data = game.data;
    if (inmatePresentHas(game, data.charInfos.gang, skill)) return true;
    // Gangs count from 1 and stop before the guards, whose title is never looked up. For gang 2
    // the title is titles_takeOver2.
    for (int gang = 1; gang < kGuardsGang; ++gang) {
        const std::string title = std::string(kTakeOverTitle) + std::to_string(gang);
        if (contains(data.titles, title) && inmatePresentHas(game, game.table.gangArray[gang].gangName, skill))
            return true;
    }
    return false;
}

bool skillAvailable(const Game& game, std::string_view skill) {
    const GameData& data = game.data;
    const bool ownSkill = contains(data.charInfos.skills, skill);
    // The escape is tested first, so a gang leader on the run has his team's skills but not his
    // gang's.
    if (game.table.escapingNow) return ownSkill || teamHas(game, skill, false);
    // During the parole hearing a leader counts only his own skills.
    const bool gangLeader = !data.charInfos.gang.empty() && data.gangRank <= kLeaderRank;
    if (gangLeader && game.sceneGrp.currentEvent != kParoleHearing) return ownSkill || gangCommandHas(game, skill);
    return ownSkill;
}

// The pointer leads into the inventory itself, so it must not be kept across a change that adds or
// removes rows.
const InventoryRow* carried(const GameData& data, std::string_view item) {
    const auto found = std::find_if(data.inventory.begin(), data.inventory.end(),
                                    [&](const InventoryRow& row) { return row.item == item; });
    return found == data.inventory.end() ? nullptr : &*found;
}

struct Carried {
    int count;
    bool enough;
};

Carried inventoryCheck(Game& game, std::string_view item, int count, Quiet quiet) {
    if (isPet(game, item)) {
        // count plays no part for a pet: asking for 3 of one that is owned and allowed passes,
        // with a count of 1.
        const bool owned = checkPets(game, item, quiet);
        return {owned ? 1 : 0, owned};
    }
    const InventoryRow* row = carried(game.data, item);
    const int held = row ? row->count : 0;
    // The row itself must exist, so an item not carried fails even when count is 0.
    const bool enough = row && count <= held;
    if (!enough) failLoudUnlessTrue(game, NotEnoughKind::items, quiet);
    return {held, enough};
}

}  // namespace

bool checkMoney(Game& game, double amount, Quiet quiet) {
    // Having exactly the amount is enough. The failure helper runs only when the comparison fails,
    // so a passing check never shows the banner.
    return amount <= game.data.money || failLoudUnlessGiven(game, NotEnoughKind::money, quiet);
}

bool checkEnergy(Game& game, double amount, Quiet quiet) {
    const bool enough = game.table.escapingNow || amount <= game.data.stats[kEnergy];
    return enough || failLoudUnlessGiven(game, NotEnoughKind::energy, quiet);
}

bool checkSkill(Game& game, std::string_view skill, Quiet quiet) {
    return skillAvailable(game, skill) || failLoudUnlessGiven(game, NotEnoughKind::skill, quiet);
}

bool checkTraits(const Game& game, std::string_view name, bool includeTeam) {
    const GameData& data = game.data;
    if (contains(data.charInfos.skills, name) || contains(data.traits, name) || data.job == name) return true;
    // The player's own traits were tested above, so the excluded name can still pass through him,
    // just not through a team member.
    return includeTeam && name != kTeamlessTrait && teamHas(game, name, true);
}

bool isPet(const Game& game, std::string_view item) { return contains(game.table.allItems.items("pets"), item); }

void addPets(Game& game, std::string_view pet) {
    if (!contains(game.data.pets, pet)) game.data.pets.push_back(std::string(pet));
}

bool checkPets(Game& game, std::string_view pet, Quiet quiet, bool ignoreAllowed) {
    const bool allowed = ignoreAllowed || game.data.petsAllowed == true;
    // An owned pet that is not allowed fails just like a missing one, with the same banner.
    return (contains(game.data.pets, pet) && allowed) || failLoudUnlessTrue(game, NotEnoughKind::pets, quiet);
}

void addInventory(Game& game, std::string_view item, int delta) {
    if (isPet(game, item)) {
        addPets(game, item);
        return;
    }
    auto& rows = game.data.inventory;
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const InventoryRow& row) { return row.item == item; });
    // Held as long long so that adding a large delta cannot overflow int before the sum is capped
    // at kCountLimit.
    const long long held = found == rows.end() ? 0 : found->count;
    const int count = static_cast<int>(std::min<long long>(held + delta, kCountLimit));
    if (found == rows.end()) {
        if (count >= 1) rows.push_back({std::string(item), count});
    } else if (count >= 1) {
        found->count = count;
    } else {
        // Taking more than is held also ends here: 2 held with a delta of -3 gives -1, and the row
        // goes instead of keeping a negative count.
        rows.vector().erase(found);
    }
}

bool checkInventory(Game& game, std::string_view item, int count, Quiet quiet) {
    return inventoryCheck(game, item, count, quiet).enough;
}

int checkInventoryCount(Game& game, std::string_view item, int count, Quiet quiet) {
    return inventoryCheck(game, item, count, quiet).count;
}

}  // namespace game
