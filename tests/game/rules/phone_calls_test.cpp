/*
 * Checks how the guard's relation and the calls already made decide whether another call is
 * granted, and which greeting a contact uses. Both rules are plain functions of their arguments,
 * so no game is set up.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/rules/logic/phone_calls.h"

namespace game {
namespace {

TEST(PhoneAllowance, TheGuardsRelationSetsTheCallsOfTheDay) {
    struct Case {
        int callsToday;
        int guard;
        int entry;
        std::optional<int> left;
        bool granted;
    };
    // The limits are one call up to 59, two from 60 and four at 100. The number left includes the
    // call being asked for, so 0 made at 60 gives 2.
    const Case cases[] = {
        {0, 59, 1, std::nullopt, true}, {1, 59, 5, std::nullopt, false},  // one call
        {0, 60, 2, 2, true},            {1, 60, 3, 1, true},  {2, 99, 4, std::nullopt, false},  // two
        {0, 100, 2, 4, true},           {1, 100, 3, 3, true}, {2, 100, 3, 2, true},
        {3, 100, 3, 1, true},           {4, 100, 4, std::nullopt, false},  // four
        {3, -100, 3, 1, true},  // the fourth stands once three were made
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.callsToday) + " calls, guard at " + std::to_string(c.guard));
        const CallAllowance answer = callAllowance(c.callsToday, c.guard);
        EXPECT_EQ(answer.entry, c.entry);
        EXPECT_EQ(answer.callsLeft, c.left);
        EXPECT_EQ(answer.granted, c.granted);
        // Blue goes with a stated number, no colour with a grant without one, red with a refusal.
        EXPECT_EQ(answer.colour, c.granted ? (c.left ? "blue" : "") : "red");
    }
}

TEST(PhoneGreeting, AContactIsWarmAboveTwentyAndQuenloAlways) {
    EXPECT_EQ(greetingEntry("lawyer", 20), 2);
    EXPECT_EQ(greetingEntry("lawyer", 21), 1);
    EXPECT_EQ(greetingEntry("quenlo", -100), 1);
}

}  // namespace
}  // namespace game
