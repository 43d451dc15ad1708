/*
 * Builds the job table afresh on each call, with every fullName still empty.
 */
#include "game/rules/jobs.h"

namespace game {

ByName<Job> makeJobInfo() {
    return {
        {"toilet", {-12, 2, ""}},   {"laundry", {-9, 3, ""}},  {"kitchen", {-7, 3, ""}},
        {"breakroom", {-5, 4, ""}}, {"sickBay", {-5, 3, ""}}, {"wardenOffice", {-5, 12, ""}},
    };
}

}  // namespace game
