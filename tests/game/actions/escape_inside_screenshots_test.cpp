// A few escape scenes inside the walls as the player sees them, saved under
// the build's test output to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/escape_fixture.h"

namespace game::test {
namespace {

class EscapeInsideScreens : public EscapeTest {};

// A failed ASSERT ends the test, so a party that does not arrive also drops the later pictures; a
// failed EXPECT on one screenshot lets the rest be taken.
TEST_F(EscapeInsideScreens, TheKitchenDoorTheToiletRoofTheSickBayAndTheLaundry) {
    const std::filesystem::path out = std::filesystem::path(QUARNEL_TEST_OUTPUT) / "escape_inside";
    std::filesystem::create_directories(out);
    const EscapePlanStep twoMen = planStep("2 MEN CELL");
    const EscapePlanStep fourMen = planStep("4 MEN CELL");

    // The step counts from zero: plan[3] is the way to be taken, so the picture shows the place
    // before it, the kitchen door, with three team members.
    startEscapeAt({twoMen, planStep("TOILET ROOF"), planStep("KITCHEN DOOR", "rope"), planStep("KITCHEN", "lockPick")},
                  3, 3);
    ASSERT_TRUE(waitWalkIn());
    EXPECT_TRUE(harness.screenshot(out / "kitchen_door_en.png"));

    startEscapeAt({twoMen, planStep("TOILET ROOF", "digTunnel"), planStep("ROOF TOP", "rope")}, 2, 2);
    ASSERT_TRUE(waitWalkIn());
    EXPECT_TRUE(harness.screenshot(out / "toilet_roof_rope_en.png"));

    startEscapeAt({fourMen, planStep("SICK BAY", "pillSick"), planStep("HIGH FENCE", "unlockHandcuffs")}, 2);
    // No waitWalkIn here, since no party comes to a handcuffed patient; a fixed second stands in
    // for it.
    harness.ms(1000);
    EXPECT_TRUE(harness.screenshot(out / "sick_bay_handcuffed_en.png"));

    startEscapeAt({fourMen, planStep("KITCHEN", "keyKitchen"), planStep("LAUNDRY ROOM", "keyLaundry"),
                   planStep("BUS", "donuts")},
                  3, 2);
    ASSERT_TRUE(waitWalkIn());
    ASSERT_TRUE(press("guardCloth"));
    // Closes the line about the stolen uniforms; the newly dressed figures replace the old ones
    // after this press.
    ASSERT_TRUE(press("continue"));
    harness.ms(800);
    EXPECT_TRUE(harness.screenshot(out / "laundry_uniforms_en.png"));
}

}  // namespace
}  // namespace game::test
