// The in-game menu's toggles and quit question, and the language page.
#include "game/pages/pages_hooks.h"
#include "game/pages/menu_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/pages/language_page.h"
#include "game/rules/tables/texts.h"
#include "game/shell/settings.h"
#include "game/shell/storage.h"
#include "platform/input.h"
#include "platform/native.h"
#include "platform/runtime.h"
#include "support/full_disk.h"
#include "support/page_support.h"

namespace game {
namespace {

using test::GameHarness;
using test::settle;

// A watch may have no node to give, and a toggle that is gone counts as not shown.
bool shown(const platform::NodeWatch& toggle) {
    const auto node = toggle.get();
    return node && node->isVisible;
}

TEST(InGameMenu, EachToggleChangesAppliesAndSavesTheSoundSettings) {
    struct Case {
        const char* tap;
        OneList<double> before;
        OneList<double> after;
        const char* file;
    };
    // Each button is named after the state it shows, so tapping "musicOn" turns the music off.
    // Sound is the first value and music the second; the third, 4 here, must come through
    // untouched, in memory and in the file.
    const Case cases[] = {
        {"musicOn", {1, 1, 4}, {1, 0, 4}, "[1,0,4]"},
        {"musicOff", {1, 0, 4}, {1, 1, 4}, "[1,1,4]"},
        {"soundOn", {1, 1, 4}, {0, 1, 4}, "[0,1,4]"},
        {"soundOff", {0, 1, 4}, {1, 1, 4}, "[1,1,4]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tap);
        GameHarness harness;
        Game& game = harness.game();
        // Set before the page is built, because the page picks the toggles to show from it, and
        // the case's button has to be showing to be tapped.
        game.musicSetting = c.before;
        createMenuPage(game);
        settle(harness);
        ASSERT_TRUE(harness.tapButton(c.tap));
        EXPECT_EQ(game.musicSetting, c.after);
        EXPECT_EQ(harness.document(kMusicFile), c.file);
        const bool musicOn = c.after[kMusicOn] == 1;
        const bool soundOn = c.after[kSoundOn] == 1;
        // The mixer must follow at once: channel 1 carries the music and channel 4 is checked for
        // the effects, each at its full volume or at 0.
        EXPECT_EQ(harness.audio().channelVolume(1), musicOn ? kMusicVolume : 0);
        EXPECT_EQ(harness.audio().channelVolume(4), soundOn ? kEffectsVolume : 0);
        EXPECT_EQ(shown(game.soundToggles.musicOn), musicOn);
        EXPECT_EQ(shown(game.soundToggles.musicOff), !musicOn);
        EXPECT_EQ(shown(game.soundToggles.soundOn), soundOn);
        EXPECT_EQ(shown(game.soundToggles.soundOff), !soundOn);
    }
}

TEST(InGameMenu, TheCloseControlPulsesWhenTouchedAndClosesOnRelease) {
    GameHarness harness;
    Game& game = harness.game();
    createMenuPage(game);
    settle(harness);
    ASSERT_TRUE(game.menuPage && game.menuPage->b_no);
    const auto control = game.menuPage->b_no;
    // Touches are queued in content coordinates, so the control's own origin is converted first.
    const platform::Point at = control->localToContent(0, 0);
    harness.runtime().input().queueTouch(platform::TouchPhase::began, at.x, at.y);
    double widest = 0;
    // The pulse is over within these 20 frames, so the scale is sampled after each one to catch
    // the peak. Looking only at the end would find 1 again and miss the 1.2.
    for (int frame = 0; frame < 20; ++frame) {
        harness.frames(1);
        widest = std::max(widest, control->xScale);
    }
    EXPECT_NEAR(widest, 1.2, 1e-9);
    EXPECT_DOUBLE_EQ(control->xScale, 1);
    EXPECT_TRUE(game.menuPage) << "a touch closes nothing until it ends";
    harness.runtime().input().queueTouch(platform::TouchPhase::ended, at.x, at.y);
    harness.ms(1000);
    EXPECT_FALSE(game.menuPage);
}

TEST(InGameMenu, TheGuideOpensTheAddressOfTheLanguage) {
    for (const char* language : {"en", "cnt"}) {
        GameHarness harness({.documents = {{kLanguageFile, std::string("\"") + language + "\""}}});
        createMenuPage(harness.game());
        settle(harness);
        ASSERT_TRUE(harness.tapButton("b_brennow"));
        const auto& calls = harness.game().runtime.native().calls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back().url, guideAddress(language));
    }
    // Without this, the loop above would also pass if both languages led to the same address.
    EXPECT_STRNE(guideAddress("en"), guideAddress("cnt"));
}

TEST(InGameMenu, QuitAsksAndYesLeavesForTheMainMenuUnlessARollIsOpen) {
    enum class Open { nothing, rollPanel, escapeMap };
    for (const Open open : {Open::nothing, Open::rollPanel, Open::escapeMap}) {
        SCOPED_TRACE(static_cast<int>(open));
        const bool rolling = open != Open::nothing;
        GameHarness harness;
        Game& game = harness.game();
        int menus = 0;
        pagesHooks(game).returnToMainMenu.install([&menus](Game&) { ++menus; });
        // An empty panel is enough, since what matters here is that `rollDiceGrp` is not null.
        if (open == Open::rollPanel) game.rollDiceGrp = std::make_shared<RollDiceGrp>();
        // Installed in all three cases, so the answer is a plain false when the map is not the one
        // being tried.
        pagesHooks(game).escapeMapOpen.install([open](Game&) { return open == Open::escapeMap; });
        createMenuPage(game);
        settle(harness);
        ASSERT_TRUE(harness.tapButton("quitGame"));
        settle(harness);
        settle(harness);
        ASSERT_NE(game.menuPage, nullptr);
        // Text 14 is the refusal while a roll or the escape map is open, and text 15 is the real
        // question.
        EXPECT_EQ(test::joinedTexts(*game.menuPage), game.texts.text("menuPage", rolling ? 14 : 15));
        // This taps as well as checks: "yes" exists only on the real question, and pressing it
        // there is what leads to the main menu. The refusal offers "no" instead.
        EXPECT_EQ(harness.tapButton("yes"), !rolling);
        if (rolling) {
            EXPECT_TRUE(harness.tapButton("no"));
        }
        settle(harness);
        EXPECT_EQ(menus, rolling ? 0 : 1);
        // "no" on the refusal goes back to the menu; "yes" closes the popup for good.
        settle(harness);
        EXPECT_EQ(game.menuPage != nullptr, rolling);
    }
}

TEST(LanguagePage, OnlyTheOtherLanguagesReactAndChoosingOneSavesItAlertsAndExits) {
    GameHarness first;
    Game& game = first.game();
    createLanguagePage(game);
    settle(first);
    // The tap returns true because the button is there and takes it; that it has no effect shows
    // in the page staying open and clickable.
    EXPECT_TRUE(first.tapButton("language_en"));  // the current one: nothing
    settle(first);
    ASSERT_NE(game.menuPage, nullptr);
    EXPECT_TRUE(game.menuPage->canClick);
    ASSERT_TRUE(first.tapButton("language_fr"));
    settle(first);
    settle(first);
    ASSERT_NE(game.menuPage, nullptr);
    EXPECT_EQ(game.menuPage->myLan, "fr");
    ASSERT_TRUE(first.tapButton("yes"));
    // Both the file and `game.language` change as soon as "yes" is tapped, before the alert is
    // answered.
    EXPECT_EQ(first.document(kLanguageFile), "\"fr\"");
    EXPECT_EQ(game.language, "fr");
    const auto alerts = game.runtime.native().openAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "Vellstone");
    EXPECT_EQ(alerts[0].message, "Language changed.\nPlease restart game. Thank you.");
    EXPECT_EQ(game.texts.language(), "en");  // the loaded texts stay until the restart
    ASSERT_TRUE(first.answerAlert("OK"));
    EXPECT_EQ(game.runtime.native().calls().back().kind, platform::NativeCall::Kind::Quit);

    // A second game over the same documents stands in for the restart: it reads the saved file,
    // and now the texts are French as well.
    GameHarness next({.documentsDir = first.documentsDir()});
    EXPECT_EQ(next.game().language, "fr");
    EXPECT_EQ(next.game().texts.language(), "fr");
}

// A file that cannot be written is told in an alert, and nothing is said to be saved.
TEST(MenuFiles, ASettingThatCannotBeWrittenSaysSo) {
    struct Case {
        const char* name;
        std::function<void(GameHarness&)> choose;
    };
    // Passing "fr" opens the page straight at the confirmation, so "yes" can be tapped without
    // choosing first. A failed `ASSERT_TRUE` leaves only this lambda, not the test that calls it.
    const auto language = [](GameHarness& harness) {
        createLanguagePage(harness.game(), nullptr, "fr");
        settle(harness);
        ASSERT_TRUE(harness.tapButton("yes"));
    };
    const auto toggle = [](const char* button) {
        // The pointer is captured by value because the outer lambda has returned by the time the
        // inner one runs. It points to a string literal, which lasts for the whole program.
        return [button](GameHarness& harness) {
            createMenuPage(harness.game());
            settle(harness);
            ASSERT_TRUE(harness.tapButton(button));
        };
    };
    const Case cases[] = {{"language", language}, {"music", toggle("musicOn")}, {"sound", toggle("soundOn")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness harness;
        Game& game = harness.game();
        {
            // Writes fail only while this object lives. It is made after the harness, so the start
            // is not affected, and it is gone before the results are checked.
            test::FullDisk full;
            c.choose(harness);
        }
        const auto alerts = game.runtime.native().openAlerts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].message, game.texts.text("saveFailed"));
        // A choice that could not be saved is not applied either. Answering the alert must not
        // quit the game, unlike the one after a successful change.
        EXPECT_EQ(game.language, "en");
        ASSERT_TRUE(harness.answerAlert("OK"));
        for (const auto& call : game.runtime.native().calls()) EXPECT_NE(call.kind, platform::NativeCall::Kind::Quit);
    }
}

TEST(LanguagePage, WithAnUnofferedLanguageEveryButtonReacts) {
    GameHarness harness({.documents = {{kLanguageFile, "\"cn\""}}});
    Game& game = harness.game();
    // "cn" is a valid setting without a button of its own, so no button is the current language's.
    // The choice is never confirmed, which keeps the language at "cn" through every pass.
    for (const char* code : kOfferedLanguages) {
        createLanguagePage(game);
        settle(harness);
        ASSERT_TRUE(harness.tapButton(std::string("language_") + code));
        settle(harness);
        settle(harness);
        ASSERT_NE(game.menuPage, nullptr);
        EXPECT_EQ(game.menuPage->myLan, code);
    }
}

}  // namespace
}  // namespace game
