// Booking one of the mad doctor's operations: the items and the money on the
// first press, the payment and the talk on the second, then the execution room.
#include <gtest/gtest.h>

#include "game/core/contains.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/mad_doctor.h"
#include "game/stage/stage_hooks.h"
#include "support/people_fixture.h"

namespace game::test {
namespace {

// The staff number under which placeStaff puts the doctor into the scene.
constexpr int kMadDoctor = 12;

// Every test starts in the yard with the execution room replaced by a hook, so a booking can be
// followed to its end without playing the operation. The hook's result tells the caller whether
// the room has taken over.
class MadDoctor : public PeopleTest {
protected:
    MadDoctor() {
        goTo("bg_outdoor6");
        stageHooks(game).startOperation.install([this](Game&) {
            ++operationsStarted;
            return true;
        });
    }
    // The row is worked out from the record at the moment of the call, so a doctor placed after a
    // booking no longer offers that operation.
    CharFigurePtr doctor() { return placeStaff(kMadDoctor, madDoctorRow(data().madDoctor).vector()); }
    // Exactly what the luck operation takes besides the 100 in money, so the stocks must end at
    // zero.
    void giveLuckItems() {
        addInventory(game, "weather", 4);
        addInventory(game, "mirror", 4);
    }
    int operationsStarted = 0;
};

TEST_F(MadDoctor, AnOperationIsBookedPaidAndLedToTheExecutionRoom) {
    giveLuckItems();
    data().money = 100;
    select(doctor());
    EXPECT_EQ(barCommands(game), (Row{"luck", "str", "agi", "cha", "int"}));
    press("luck");
    EXPECT_TRUE(game.descriptionGrp);
    EXPECT_EQ(barCommands(game), (Row{"back", "luck"}));
    // The first press just shows the offer; nothing is paid until the second.
    EXPECT_DOUBLE_EQ(data().money, 100);
    harness.screenshot(std::filesystem::path(QUARNEL_TEST_OUTPUT) / "mad-doctor-offer.png");
    press("luck");
    ASSERT_TRUE(outcomeOpen());
    EXPECT_EQ(data().madDoctor.currentOperation, "luck");
    // The booking is noted in three places: as the current operation, as a flag that takes it off
    // the doctor's row, and in the player's record.
    EXPECT_TRUE(data().madDoctor.luck);
    EXPECT_EQ(data().myRecord.madDoctor, OneList<std::string>{"luck"});
    EXPECT_DOUBLE_EQ(data().money, 0);
    EXPECT_EQ(carried("weather") + carried("mirror"), 0);
    tapOutcomeAway();
    EXPECT_EQ(barCommands(game), (Row{"continue"}));
    EXPECT_EQ(playOn(), 4);
    EXPECT_EQ(operationsStarted, 1);
    EXPECT_EQ(data().location.scene, "bg_executionRoom");
    EXPECT_EQ(data().sickBayTime, 0);
    // "deselect" now stands where "luck" stood, and the other four operations keep their order.
    EXPECT_EQ(madDoctorRow(data().madDoctor), (OneList<std::string>{"deselect", "str", "agi", "cha", "int"}));
}

TEST_F(MadDoctor, EachMissingResourceStopsTheBookingAndTakesNothing) {
    struct Case {
        int weather;
        int mirror;
        double money;
    };
    // Each case is short of one thing by one: 3 of 4 weather, 3 of 4 mirrors, or 99 of 100 in
    // money.
    for (const Case c : {Case{3, 4, 100}, Case{4, 3, 100}, Case{4, 4, 99}}) {
        SCOPED_TRACE(c.money);
        // The inventory outlives a round, so without this the items of the last case would be
        // added to the next and fill the gap.
        data().inventory.clear();
        addInventory(game, "weather", c.weather);
        addInventory(game, "mirror", c.mirror);
        data().money = c.money;
        goTo("bg_outdoor6");
        select(doctor());
        press("luck");
        press("luck");
        EXPECT_FALSE(outcomeOpen());
        EXPECT_TRUE(data().madDoctor.currentOperation.empty());
        EXPECT_FALSE(data().madDoctor.luck);
        EXPECT_EQ(carried("weather"), c.weather);
        EXPECT_DOUBLE_EQ(data().money, c.money);
        EXPECT_EQ(barCommands(game), (Row{"back", "luck"})) << "the next press checks again";
    }
}

TEST_F(MadDoctor, UntilTheExecutionRoomTakesOverTheBarComesBack) {
    // Installed over the constructor's hook. By returning false it says that no room took over,
    // and the yard has to release the doctor and show its own row again.
    stageHooks(game).startOperation.install([](Game&) { return false; });
    giveLuckItems();
    data().money = 100;
    select(doctor());
    press("luck");
    press("luck");
    tapOutcomeAway();
    playOn();
    EXPECT_FALSE(game.sceneGrp.currentSelectedChar);
    EXPECT_EQ(barCommands(game), Row(game.sceneGrp.skillButtonArrays.vector()));
    EXPECT_EQ(data().madDoctor.currentOperation, "luck") << "the booking waits in the record";
}

}  // namespace
}  // namespace game::test
