/*
 * Keeps one table that ties each stat's name to its done flag and its offer line, so that the row,
 * the checks and the booking all agree. Booking sets the flag that later removes the stat from the
 * row.
 */
#include "game/rules/logic/mad_doctor.h"

#include <array>

#include "game/rules/records/game_data.h"

namespace game {

namespace {

struct OperationStat {
    std::string_view stat;
    bool MadDoctorState::*done;
    int offerLine;
};

// In the order of the row.
constexpr std::array<OperationStat, 5> kOperations = {{
    {"luck", &MadDoctorState::luck, 20},
    {"str", &MadDoctorState::str, 16},
    {"agi", &MadDoctorState::agi, 17},
    {"cha", &MadDoctorState::cha, 18},
    {"int", &MadDoctorState::intelligence, 19},
}};

constexpr int kDeselectFrom = 4;  // remaining operations

// Null for a name outside the table, such as "deselect"; the callers test for it before using the
// entry.
const OperationStat* find(std::string_view stat) {
    for (const OperationStat& operation : kOperations)
        if (operation.stat == stat) return &operation;
    return nullptr;
}

}  // namespace

bool operated(const MadDoctorState& state, std::string_view stat) {
    const OperationStat* operation = find(stat);
    return operation && state.*(operation->done);
}

OneList<std::string> madDoctorRow(const MadDoctorState& state) {
    OneList<std::string> open;
    for (const OperationStat& operation : kOperations)
        if (!(state.*(operation.done))) open.push_back(std::string(operation.stat));
    // With all five open there is no "deselect"; after the first booking four remain and it goes
    // in front, making five entries again.
    if (open.size() <= kDeselectFrom) open.vector().insert(open.vector().begin(), "deselect");
    return open;
}

int operationOfferLine(std::string_view stat) {
    const OperationStat* operation = find(stat);
    return operation ? operation->offerLine : 0;
}

void bookOperation(GameData& data, const std::string& stat) {
    const OperationStat* operation = find(stat);
    // An unknown stat leaves all three records untouched.
    if (!operation) return;
    data.madDoctor.currentOperation = stat;
    data.madDoctor.*(operation->done) = true;
    data.myRecord.madDoctor.push_back(stat);
}

}  // namespace game
