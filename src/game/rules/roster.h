#pragma once
// The roster: allPrisoners (102) and allGuards (14 slots).
namespace game {

struct Roster {};

}  // namespace game
