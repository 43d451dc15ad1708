#pragma once
// The cellmates of the player's two shared cells, kept in the running game
// whatever cell he has: three in the four-men cell (cellMate1), one in the
// two-men cell (cellMate2).
#include "game/rules/records/game_data.h"

namespace game {

class Random;

inline constexpr int kFourMenCellMates = 3;

// Fills the free places of one list from the prisoners present (drawn at
// random, never one already in cellMate1), then from the dead (not in
// cellMate1 either) when too few are present. Kind 1 fills cellMate1 up to three, kind 2 an empty
// cellMate2. When nobody is left to pick, the remaining places stay empty.
void newCellMate(GameData& data, Random& random, int kind);

// New cellmates bought from the cell officer: kind 1 replaces the three of
// the four-men cell, kind 2 the one of the two-men cell, each drawn at random
// among the living prisoners present who are not the player and not that
// cell's mates now (the other cell's may be drawn). When too few are eligible
// the cell gets fewer; the draw always ends.
void redrawCellMates(GameData& data, Random& random, int kind);

// The arrival's upkeep: the dead leave cellMate1, which is filled up again,
// and a dead or missing two-men cellmate is replaced.
void keepCellMates(GameData& data, Random& random);

}  // namespace game
