#pragma once
// How an escape scene takes its action from the plan and brings the escape
// party in: cases tried in order against the step being played and the next
// one, and the locked walk-in with the player's arrival line.
#include <string>
#include <string_view>
#include <vector>

#include "game/stage/escaptist_options.h"

namespace game {

class Game;

// A test on a plan step: its route-node label or its first requirement (the mission).
struct StepTest {
    enum class Part { label, mission };
    int offset;  // 0 the step being played, 1 the next one
    Part part;
    std::string_view value;
};

inline StepTest stepLabel(int offset, std::string_view label) { return {offset, StepTest::Part::label, label}; }
inline StepTest stepMission(int offset, std::string_view mission) { return {offset, StepTest::Part::mission, mission}; }

struct EscapeCase {
    std::vector<StepTest> when;  // every test holds
    std::string_view action;     // escapeAction
    std::string_view row;        // the location row's one command
};

// The first case whose tests hold sets escapeAction and the location row; null
// (and both unchanged) when none does.
const EscapeCase* chooseEscapeCase(Game& game, const std::vector<EscapeCase>& cases);

// The player's arrival line: entry 0 is the key itself, else that entry of the key's list.
std::function<void(Game&)> arrivalLine(std::string key, int entry = 0);

// Figures locked while the party walks in; the arrival shows the row, so the
// bar is settled.
void walkInEscapers(Game& game, EscaptistOptions options);

}  // namespace game
