/*
 * Books operations on fresh game data and checks the doctor's row after the first and after the
 * last, along with the record of what was done.
 */
#include <gtest/gtest.h>

#include "game/rules/logic/mad_doctor.h"
#include "game/rules/records/game_data.h"

namespace game {
namespace {

TEST(MadDoctorRules, TheRowLeavesOutTheOperatedStatsAndGainsDeselectAfterTheFirst) {
    GameData data;
    EXPECT_EQ(madDoctorRow(data.madDoctor), (OneList<std::string>{"luck", "str", "agi", "cha", "int"}));
    bookOperation(data, "luck");
    EXPECT_EQ(madDoctorRow(data.madDoctor), (OneList<std::string>{"deselect", "str", "agi", "cha", "int"}));
    for (const char* stat : {"str", "agi", "cha", "int"}) bookOperation(data, stat);
    EXPECT_EQ(madDoctorRow(data.madDoctor), OneList<std::string>{"deselect"});
    EXPECT_EQ(data.myRecord.madDoctor, (OneList<std::string>{"luck", "str", "agi", "cha", "int"}));
    EXPECT_EQ(data.madDoctor.currentOperation, "int");
    // The stat is called int but its field intelligence, so both the lookup by name and the field
    // are checked.
    EXPECT_TRUE(operated(data.madDoctor, "int") && data.madDoctor.intelligence);
}

}  // namespace
}  // namespace game
