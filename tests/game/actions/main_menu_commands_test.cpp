/*
 * Taps the main menu's outside links and checks which call reaches the platform and what the
 * menu's guards say to it. The calls are recorded by the runtime's native side, so no browser or
 * rating dialog is needed. Because one menu serves several taps, the tests clear the recorded
 * calls or cancel the open alerts between them.
 */
#include <gtest/gtest.h>

#include "game/interface/speech_bubble.h"
#include "game/rules/tables/texts.h"
#include "game/shell/outside_links.h"
#include "game/stage/main_menu.h"
#include "platform/runtime.h"
#include "support/menu_fixture.h"

namespace game::test {
namespace {

using MainMenuCommands = MenuTest;

TEST_F(MainMenuCommands, TheOutsideLinksOpenTheirAddressesAndAGuardSaysThanks) {
    struct Case {
        std::string command;
        platform::NativeCall::Kind call;
        std::string address;  // "" for the rating choice
        int speaker;          // 0: nobody
        int line;
    };
    // The expected address is built with the same function the platform layer provides, so the
    // escaping of the subject need not be spelled out here.
    const std::string mail = platform::mailtoAddress(kOutsideLinks.feedbackMail, "Vellstone", "");
    const std::vector<Case> cases = {
        {"rateIt", platform::NativeCall::Kind::ShowAlert, "", kNickNamesGuard, 9},
        {"facebook", platform::NativeCall::Kind::OpenUrl, kOutsideLinks.firstSocialPage, kNewGameGuard, 10},
        {"twitter", platform::NativeCall::Kind::OpenUrl, kOutsideLinks.secondSocialPage, kHistoryGuard, 11},
        {"email", platform::NativeCall::Kind::OpenUrl, mail, kLoadGameGuard, 12},
        {"privacy", platform::NativeCall::Kind::OpenUrl, kOutsideLinks.privacyPage, 0, 0},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Old calls are cleared first, so that calls.front() below is the one made by this tap.
        harness->runtime().native().clearCalls();
        // The last guard's line is closed and given time to go, or it would still be there for
        // "privacy", where nobody may speak.
        closeDialogue(game(), true);
        harness->ms(700);
        ASSERT_TRUE(harness->tapButton(c.command));
        const auto& calls = harness->runtime().native().calls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front().kind, c.call);
        EXPECT_EQ(calls.front().url, c.address);
        if (c.speaker) {
            EXPECT_EQ(bubbleSpeaker(game()), guard(c.speaker));
            EXPECT_EQ(bubbleLine(game()), game().texts.text("menuPage", c.line));
        } else {
            EXPECT_EQ(bubbleLine(game()), "");
        }
        // The rating choice leaves an alert open, and it is cancelled so that the next case starts
        // without it.
        for (const auto& alert : harness->runtime().native().openAlerts()) harness->runtime().native().cancelAlert(alert.handle);
    }
}

TEST_F(MainMenuCommands, RatingStopsTheReminderForGoodAndIsOfferedAgain) {
    // The game starts with a stored history, so the reminder already has a saved state before the
    // first tap.
    start({{kLanguageFile, R"("en")"}, {kHistoryFile, historyFile({}, 3, kGameVersion, 4)}});
    auto& native = harness->runtime().native();
    // The second round shows that the command still works once the reminder stands at 100. The
    // alert is cancelled each time, so the count of one open alert holds in both rounds.
    for (int press = 1; press <= 2; ++press) {
        ASSERT_TRUE(harness->tapButton("rateIt"));
        EXPECT_EQ(game().history.rateItReminder, 100);
        ASSERT_EQ(native.openAlerts().size(), 1u);
        native.cancelAlert(native.openAlerts().front().handle);
    }
}

}  // namespace
}  // namespace game::test
