#pragma once
// The prison jobs: energy and pay per hour worked.
#include <string>

#include "game/rules/rule_types.h"

namespace game {

struct Job {
    int energy = 0;        // per hour worked (negative)
    int money = 0;         // per hour worked
    std::string fullName;  // the `locationName` text of the job, filled in at start-up
};

ByName<Job> makeJobInfo();

}  // namespace game
