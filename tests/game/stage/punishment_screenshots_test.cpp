// Solitary, the sick bay and the parole hearing's result page in the four
// languages, saved under the build's test output to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/shell/storage.h"
#include "game/stage/locations/parole_hearing.h"
#include "support/punishment_places_fixture.h"

namespace game::test {
namespace {

// Each language gets its own PlacesGame, so the times, lists and parole values set for one never
// reach the next. The three pictures of a language do share one game and are taken in this order.
TEST(PunishmentScreenshots, SolitaryTheSickBayAndTheHearingsResultInEveryLanguage) {
    const std::filesystem::path out = std::filesystem::path(QUARNEL_TEST_OUTPUT) / "punishment_places";
    std::filesystem::create_directories(out);
    for (const std::string language : {"en", "fr", "cn", "cnt"}) {
        SCOPED_TRACE(language);
        PlacesGame play({.documents = {{kLanguageFile, "\"" + language + "\""}}});
        play.data().solitaryTime = 24;
        play.enter("bg_solitary", 10);
        EXPECT_TRUE(play.harness.screenshot(out / ("solitary_" + language + ".png")));

        play.data().sickBayTime = 4;
        play.data().injured = true;
        play.data().weeklyReset.injuredList = {20, 21};
        play.enter("bg_sickBay", 14, true);
        EXPECT_TRUE(play.harness.screenshot(out / ("sick_bay_" + language + ".png")));

        play.data().paroleDay = 0;
        play.data().paroleWorkingHour = 30;
        play.data().relationGuards[2] = 60;
        openParoleHearing(play.game);
        // The hearing is talked through by tapping "continue" whenever the bar offers it, 300 ms
        // at a time, until its result page exists. The cap of 200 steps, 60 seconds of game time,
        // ends the loop if the page never comes.
        for (int step = 0; step < 200 && !play.game.parolePageGrp; ++step) {
            if (play.onBar("continue")) play.harness.tapButton("continue");
            play.harness.ms(300);
        }
        // Stops the whole test, so the languages after a failed one get no pictures.
        ASSERT_TRUE(play.game.parolePageGrp);
        play.harness.ms(800);
        EXPECT_TRUE(play.harness.screenshot(out / ("parole_result_" + language + ".png")));
    }
}

}  // namespace
}  // namespace game::test
