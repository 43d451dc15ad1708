#pragma once
// The skills that can be studied and what learning and training each asks.
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/tables/rule_types.h"

namespace game {

struct SkillStudy {
    std::string item;         // entry 1: the fee a teacher takes to open the skill for study
    std::string requirement;  // entry 2: the text shown beside the fee (the skill's description)
    ByName<int> minimumStats;  // entry 3: stat name to the minimum needed to train at full speed
};

// The studiable skills in the order of the training grid and of `skillProgressArray`.
std::vector<std::string> makeStudySkillArray();
// The study rules by skill; `requirement` is filled in from the texts at start-up.
ByName<SkillStudy> makeLearnSkillInfo();

}  // namespace game
