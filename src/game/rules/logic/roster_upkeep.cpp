/*
 * Draws inmates at random from the lists in game.data and takes the dead out of them. Both draws
 * walk the sortPpl lists, which hold roster numbers under a gang name or a gangless key, and look
 * up jobs and stats in game.roster without changing game.data. removeDeadChar is the writer: after
 * it, a dead inmate is gone from those lists and from the escape team, and his entry in the dead
 * list makes drawable refuse him as well.
 */
#include "game/rules/logic/roster_upkeep.h"

#include <algorithm>

#include "game/core/contains.h"
#include "game/core/shuffle.h"
#include "game/game.h"
#include "game/rules/tables/roster.h"

namespace game {

namespace {

constexpr int kPickTries = 40;

bool isGangKey(std::string_view key) { return contains(kGangKeys, key); }

// An absent bribeLeave and a job missing from it both count as nobody bribed.
int bribedAway(const GameData& data, std::string_view job) {
    const auto& bribeLeave = data.weeklyReset.bribeLeave;
    if (!bribeLeave) return 0;
    const auto found = bribeLeave->find(std::string(job));
    return found == bribeLeave->end() ? 0 : found->second;
}

bool meetsStats(const CharStats& stats, const PrisonerFilter& filter) {
    return std::all_of(filter.minimumStats.begin(), filter.minimumStats.end(),
                       [&](const auto& minimum) { return stats.stat(minimum.first) >= minimum.second; });
}

// The rejections that hold on every try, whatever the stats.
bool drawable(const Game& game, const std::string& key, int inmate, const PrisonerFilter& filter) {
    const GameData& data = game.data;
    // Roster numbers start at 1, so the default excludedNumber of 0 turns nobody away.
    if (inmate == data.charInfos.head || inmate == filter.excludedNumber) return false;
    if (contains(data.deadList, inmate)) return false;
    if (filter.noLeader) {
        const auto leader = data.gangleader.find(key);
        if (leader != data.gangleader.end() && leader->second == inmate) return false;
    }
    if (filter.notAway &&
        (contains(data.weeklyReset.solitaryList, inmate) || contains(data.weeklyReset.injuredList, inmate)))
        return false;
    return true;
}

}  // namespace

void removeDeadChar(Game& game, int prisoner) {
    GameData& data = game.data;
    data.deadList.push_back(prisoner);
    for (auto& [key, list] : data.sortPpl) removeAll(list, prisoner);
    // The gang keeps its entry, and -1 matches no inmate when drawable looks for the leader.
    for (auto& [gang, leader] : data.gangleader)
        if (leader == prisoner) leader = -1;
    removeAll(data.escapeTeam, prisoner);
}

OneList<int> randomWorker(Game& game, std::string_view job, int count) {
    const GameData& data = game.data;
    const auto worksThere = [&](int inmate) { return game.roster.prisoner(inmate).job == job; };

    std::vector<int> team;
    for (int member : data.escapeTeam)
        if (worksThere(member)) team.push_back(member);

    std::vector<int> others;
    if (count > static_cast<int>(team.size())) {
        // Only kOthers joins the gangs: set-up fills kOthers1 and kOthers2 with the same inmates,
        // who would be listed twice.
        std::vector<std::string> keys = kGangKeys;
        keys.emplace_back(kOthers);
        for (const std::string& key : keys) {
            const auto list = data.sortPpl.find(key);
            if (list == data.sortPpl.end()) continue;
            for (int inmate : list->second)
                if (worksThere(inmate) && inmate != data.charInfos.head && !contains(data.escapeTeam, inmate))
                    others.push_back(inmate);
        }
    }
    team = shuffleArray(game.random, team);
    others = shuffleArray(game.random, others);

    OneList<int> workers;
    // With count 5, two bribed away and a team of two, wanted is 3: the team fills places 1 and 2,
    // and others[0] fills place 3. If wanted is 0 or less the result is empty.
    const int wanted = count - bribedAway(data, job);
    const int teamCount = static_cast<int>(team.size());
    for (int i = 1; i <= wanted; ++i) {
        if (i <= teamCount) workers.push_back(team[static_cast<std::size_t>(i - 1)]);
        else if (i - teamCount <= static_cast<int>(others.size()))
            workers.push_back(others[static_cast<std::size_t>(i - teamCount - 1)]);
    }
    return workers;
}

int pickRandomPrisoner(Game& game, const PrisonerFilter& filter) {
    const GameData& data = game.data;
    std::vector<const std::pair<const std::string, OneList<int>>*> keys;
    for (const auto& entry : data.sortPpl) {
        const auto& [key, list] = entry;
        if (list.empty() || (!filter.excludedGang.empty() && key == filter.excludedGang)) continue;
        if (filter.gangsOnly && !isGangKey(key)) continue;
        keys.push_back(&entry);
    }
    // Nobody can be drawn: stop without spending the tries.
    const bool anyone = std::any_of(keys.begin(), keys.end(), [&](const auto* entry) {
        return std::any_of(entry->second.begin(), entry->second.end(),
                           [&](int inmate) { return drawable(game, entry->first, inmate, filter); });
    });
    // From here on keys has an entry and none of its lists is empty, so pick has something to
    // choose from.
    if (!anyone) return 0;

    for (int attempt = 1; attempt <= kPickTries; ++attempt) {
        const auto& [key, list] = *pick(game.random, keys);
        const int inmate = pick(game.random, list);
        if (!drawable(game, key, inmate, filter)) continue;
        // Try 40 skips the stats but has still passed drawable.
        if (attempt < kPickTries && !meetsStats(game.roster.prisoner(inmate).charStats, filter)) continue;
        return inmate;
    }
    // Reached when the last try also drew someone drawable refuses, so 0 does not prove that
    // nobody qualified.
    return 0;
}

}  // namespace game
