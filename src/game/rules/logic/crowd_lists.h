#pragma once
// Who comes to the showers and to lunch: the inmates present, shuffled, with
// the dead filling the places that remain, and the quest targets brought
// forward so that they are among the first to appear.
#include <vector>

#include "game/core/one_list.h"

namespace game {

class Game;

// The crowd of a gathering: the present inmates of every list, shuffled, not
// in today's solitary or injured list, at most `size`; while places remain,
// distinct dead prisoners fill them (the fill stops when no new one is left);
// then the whole is shuffled again.
OneList<int> crowdSpawnList(Game& game, int size);

// Where the quest targets go: a target not in the list replaces an entry at
// a position from 1 to insertLast that is no target itself; a target at a
// position past `front` changes place with such an entry among the first
// `front`. A target with no such position to go to stays (or, missing, is
// appended).
struct TargetPlacement {
    int front = 0;
    int insertLast = 0;
};
void bringTargetsForward(Game& game, OneList<int>& crowd, const std::vector<int>& targets, TargetPlacement placement);

}  // namespace game
