/*
 * The checks run in order, so a bored attacker needs 0 even during a killing.
 */
#include "game/rules/logic/persuasion.h"

namespace game {

int persuadeThreshold(const PersuasionFacts& facts) {
    if (facts.bored) return 0;
    if (facts.event == "beatUpSuccess" && facts.selfDefence) return 0;
    if (facts.event == "gangKill" || facts.event == "cheatKill") return 20;
    return 50;
}

}  // namespace game
