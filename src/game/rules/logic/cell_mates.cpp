/*
 * Fills and replaces the mate lists in the game data by shuffling prisoners gathered from the
 * groups of those present. keepCellMates goes through newCellMate, which draws up to three picks
 * and takes as many as fit; redrawCellMates draws from a stricter pool of its own, without the
 * dead.
 */
#include "game/rules/logic/cell_mates.h"

#include <array>
#include <string_view>

#include "game/core/contains.h"
#include "game/core/random.h"
#include "game/core/shuffle.h"

namespace game {

namespace {

// Every group of the present, gangless ones twice (as halves and as a whole).
constexpr std::array<std::string_view, 7> kCandidateGroups = {"mobsters", "goldCoin", "heartBreakers", "rosesAndGuns",
                                                              "others1",  "others2",  "others"};

// Repeats stay in, so a prisoner in two groups has two chances of an early place in the shuffle;
// both callers drop the duplicates.
std::vector<int> candidates(const GameData& data) {
    std::vector<int> all;
    for (const std::string_view group : kCandidateGroups)
        if (const auto found = data.sortPpl.find(group); found != data.sortPpl.end())
            all.insert(all.end(), found->second.begin(), found->second.end());
    return all;
}

std::vector<int> drawPicks(const GameData& data, Random& random) {
    std::vector<int> picks;
    for (const int who : shuffleArray(random, candidates(data))) {
        if (picks.size() == kFourMenCellMates) break;
        if (!contains(picks, who) && !contains(data.cellMate1, who)) picks.push_back(who);
    }
    // Too few present: the dead fill in, drawn only among those not yet picked
    // (nor in the four-men cell: nobody haunts two cells).
    std::vector<int> dead;
    for (const int who : data.deadList)
        if (!contains(picks, who) && !contains(dead, who) && !contains(data.cellMate1, who)) dead.push_back(who);
    // Each pass erases the one drawn, so the loop ends at three picks or with no dead left. The
    // draw starts at 1, hence the - 1: two dead give index 0 or 1.
    while (picks.size() < kFourMenCellMates && !dead.empty()) {
        const auto at = static_cast<std::size_t>(random.random(1, static_cast<int>(dead.size())) - 1);
        picks.push_back(dead[at]);
        dead.erase(dead.begin() + static_cast<std::ptrdiff_t>(at));
    }
    // Shuffled again because the dead were appended last and kind 2 takes only the front pick.
    return shuffleArray(random, picks);
}

std::vector<int> eligibleForRedraw(const GameData& data, const OneList<int>& previous) {
    std::vector<int> eligible;
    for (const int who : candidates(data))
        if (who != data.charInfos.head && !contains(eligible, who) && !contains(data.deadList, who) &&
            !contains(previous, who))
            eligible.push_back(who);
    return eligible;
}

}  // namespace

void redrawCellMates(GameData& data, Random& random, int kind) {
    const std::size_t wanted = kind == 1 ? kFourMenCellMates : 1;
    OneList<int>& cell = kind == 1 ? data.cellMate1 : data.cellMate2;
    // Drawn before cell is overwritten, since the old mates in it are what the eligibility test
    // excludes.
    std::vector<int> drawn = shuffleArray(random, eligibleForRedraw(data, cell));
    if (drawn.size() > wanted) drawn.resize(wanted);
    cell = OneList<int>(std::move(drawn));
}

void newCellMate(GameData& data, Random& random, int kind) {
    const std::vector<int> picks = drawPicks(data, random);
    if (kind == 1) {
        for (auto pick = picks.begin(); pick != picks.end() && data.cellMate1.size() < kFourMenCellMates; ++pick)
            data.cellMate1.push_back(*pick);
    } else if (data.cellMate2.empty() && !picks.empty()) {
        data.cellMate2.push_back(picks.front());
    }
}

void keepCellMates(GameData& data, Random& random) {
    // The dead leave before the size test so that their places count as free; one of them can
    // return when too few are present.
    std::erase_if(data.cellMate1.vector(), [&](int who) { return contains(data.deadList, who); });
    if (data.cellMate1.size() < kFourMenCellMates) newCellMate(data, random, 1);
    if (data.cellMate2.empty()) newCellMate(data, random, 2);
    if (data.cellMate2.has(1) && contains(data.deadList, data.cellMate2[1])) {
        // newCellMate leaves an occupied cellMate2 alone, so the dead mate must be cleared first.
        data.cellMate2.clear();
        newCellMate(data, random, 2);
    }
}

}  // namespace game
