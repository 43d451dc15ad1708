/*
 * Builds the list of inmates who turn up at a gathering, then moves quest targets towards its
 * start. The living are drawn first, the dead fill what is left, and bringTargetsForward edits a
 * finished list in place, so it has to run after the final shuffle of crowdSpawnList. Positions
 * count from 1 throughout, which leaves 0 free to mean "not in the list".
 */
#include "game/rules/logic/crowd_lists.h"

#include <algorithm>

#include "game/core/contains.h"
#include "game/core/shuffle.h"
#include "game/game.h"

namespace game {

namespace {

// An inmate can stand under two of these keys, for example "others" and "others1", so the joined
// list may hold him twice; crowdSpawnList drops the repeat.
constexpr const char* kCrowdKeys[] = {"mobsters", "goldCoin", "heartBreakers", "rosesAndGuns", "others1", "others2", "others"};

OneList<int> everyonePresent(const Game& game) {
    OneList<int> present;
    for (const char* key : kCrowdKeys)
        if (const auto found = game.data.sortPpl.find(key); found != game.data.sortPpl.end())
            for (const int number : found->second) present.push_back(number);
    return present;
}

bool away(const Game& game, int number) {
    const WeeklyReset& today = game.data.weeklyReset;
    return contains(today.solitaryList, number) || contains(today.injuredList, number);
}

// Positions from 1 to `last` whose entry is no target.
std::vector<int> freePositions(const OneList<int>& crowd, const std::vector<int>& targets, int last) {
    std::vector<int> positions;
    for (int at = 1; at <= std::min(last, crowd.size()); ++at)
        if (!contains(targets, crowd[at])) positions.push_back(at);
    return positions;
}

}  // namespace

OneList<int> crowdSpawnList(Game& game, int size) {
    OneList<int> crowd;
    for (const int number : shuffleArray(game.random, everyonePresent(game))) {
        if (crowd.size() >= size) break;
        if (!away(game, number) && !contains(crowd, number)) crowd.push_back(number);
    }
    std::vector<int> dead;
    for (const int number : game.data.deadList)
        if (!contains(crowd, number) && !contains(dead, number)) dead.push_back(number);
    while (crowd.size() < size && !dead.empty()) {
        // The draw runs from 1 to the size, so 1 is taken off to get an iterator offset.
        const auto at = dead.begin() + (game.random.random(1, static_cast<int>(dead.size())) - 1);
        crowd.push_back(*at);
        dead.erase(at);
    }
    return shuffleArray(game.random, crowd);
}

void bringTargetsForward(Game& game, OneList<int>& crowd, const std::vector<int>& targets, TargetPlacement placement) {
    for (const int target : targets) {
        const auto found = std::find(crowd.begin(), crowd.end(), target);
        const int at = found == crowd.end() ? 0 : static_cast<int>(found - crowd.begin()) + 1;
        if (at >= 1 && at <= placement.front) continue;
        // With front 3 and insertLast 6, a target at 8 swaps with a non-target among 1 to 3, while
        // a missing one overwrites a non-target among 1 to 6 and the size stays the same.
        const std::vector<int> positions = freePositions(crowd, targets, at == 0 ? placement.insertLast : placement.front);
        if (positions.empty()) {
            if (at == 0) crowd.push_back(target);
            continue;
        }
        const int to = pick(game.random, positions);
        if (at == 0) crowd[to] = target;
        else std::swap(crowd[to], crowd[at]);
    }
}

}  // namespace game
