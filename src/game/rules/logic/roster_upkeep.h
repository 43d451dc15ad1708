#pragma once
// The small operations on the prison's population: a death, today's
// co-workers of a job and a random inmate present under filters.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/one_list.h"

namespace game {

class Game;

// Which inmates pickRandomPrisoner may draw; the default draws anyone.
struct PrisonerFilter {
    std::string excludedGang;  // its members are not drawn; "" excludes nothing
    bool gangsOnly = false;    // only the four gangs' members
    bool noLeader = false;     // never the leader of the drawn gang
    bool notAway = false;      // never one in today's solitary or injured list
    std::vector<std::pair<std::string, int>> minimumStats;  // "str", "agi", "int", "cha" to minimum
    int excludedNumber = 0;
};

// Records that the inmate died: dead list, rosters present, gang seats and
// escape team.
void removeDeadChar(Game& game, int prisoner);

// Today's co-workers of a job: escape-team members first, at most count less
// the job's workers bribed away today.
OneList<int> randomWorker(Game& game, std::string_view job, int count);

// A random inmate present who passes the filter, or 0. A key is drawn first,
// each key weighing the same, then an inmate of it; up to 40 tries, the last
// of which ignores the minimum stats.
int pickRandomPrisoner(Game& game, const PrisonerFilter& filter = {});

// Removes every entry equal to value.
template <typename T>
void removeAll(OneList<T>& list, const T& value) {
    std::erase(list.vector(), value);
}

}  // namespace game
