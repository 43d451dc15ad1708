#pragma once
// Who may be persuaded: the relation a persuasion needs by situation.
#include <string_view>

namespace game {

struct PersuasionFacts {
    bool bored = false;        // the attacker has no grudge
    std::string_view event;    // the confrontation under way, "" when none
    bool selfDefence = false;  // the fight the guard stopped was forced on the player
};

// 50; 0 against a bored attacker or the guard after a forced fight; 20 in a
// gang's or the cheated gamblers' killing.
int persuadeThreshold(const PersuasionFacts& facts);

}  // namespace game
