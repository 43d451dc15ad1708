/*
 * Checks that parseLaunchOptions turns a list of arguments into LaunchOptions, leaves options that
 * were not given unset, and throws a LaunchError that names the faulty option.
 */
#include <gtest/gtest.h>

#include "platform/launch_options.h"

namespace platform {
namespace {

TEST(LaunchOptionsTest, ReadsEveryOption) {
    // The seed is the largest unsigned 64-bit value, so parsing it through a signed type or a
    // double would fail here. Flags stand between options with values, which shows that only the
    // latter take the next argument.
    const LaunchOptions o = parseLaunchOptions({"--headless", "--window", "640x1136", "--documents", "/tmp/docs", "--seed",
                                                "18446744073709551615", "--script", "run.txt", "--verbose", "--data",
                                                "/opt/game"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.windowWidth, 640);
    EXPECT_EQ(o.windowHeight, 1136);
    EXPECT_EQ(o.documents, std::filesystem::path("/tmp/docs"));
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.script, std::filesystem::path("run.txt"));
    EXPECT_TRUE(o.verbose);
    EXPECT_EQ(o.data, std::filesystem::path("/opt/game"));

    const LaunchOptions none = parseLaunchOptions({});
    EXPECT_FALSE(none.headless);
    EXPECT_FALSE(none.windowWidth || none.seed || none.documents || none.script || none.data);
}

TEST(LaunchOptionsTest, BadOptionsSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // Each message is searched for inside the error text, so the start of it is enough. A size
    // needs two positive numbers and nothing after them: 0x480, 640x-1 and 640x480x2 are all
    // refused. An empty folder is an error of its own, apart from a missing value.
    for (const Case& c : {Case{{"--fullscreen"}, "unknown option \"--fullscreen\""},
                          Case{{"--window"}, "--window needs a value"},
                          Case{{"--window", "640"}, "--window wants WIDTHxHEIGHT"},
                          Case{{"--window", "0x480"}, "--window wants"},
                          Case{{"--window", "640x-1"}, "--window wants"},
                          Case{{"--window", "640x480x2"}, "--window wants"},
                          Case{{"--seed", "-4"}, "--seed wants a whole number"},
                          Case{{"--seed", "12abc"}, "--seed wants a whole number"},
                          Case{{"--headless", "--script"}, "--script needs a value"},
                          Case{{"--documents", ""}, "--documents needs a folder"},
                          Case{{"--data", ""}, "--data needs a folder"}}) {
        try {
            parseLaunchOptions(c.arguments);
            // Reached only if parsing did not throw; without it an accepted bad option would pass
            // unnoticed.
            ADD_FAILURE() << "accepted " << testing::PrintToString(c.arguments);
        } catch (const LaunchError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace platform
