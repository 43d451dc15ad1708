// A fresh game lives one whole day of clock hours: each scheduled change
// falls due at its hour, the player walks off and the next place is built,
// and midnight rolls the day over on the top bar.
#include <gtest/gtest.h>

#include <map>

#include "game/pages/pages_hooks.h"
#include "game/stage/stage_hooks.h"
#include "game/rules/tables/texts.h"
#include "game/figure/char_figure.h"
#include "game/stage/clock.h"
#include "game/stage/game_start.h"
#include "game/bar/bar_hooks.h"
#include "platform/text.h"
#include "support/bar_reading.h"
#include "support/game_harness.h"

namespace game::test {
namespace {

struct Change {
    const char* scene;
    const char* notice;  // the bar's notice while the change is due ("" for none)
};

TEST(ADay, FromSixInTheYardToMidnightInTheOwnCell) {
    GameHarness harness({.seed = 11});
    Game& game = harness.game();
    stageHooks(game).tutorialArrival.install([](Game&) {});  // the cook's tours are played by the tutorial's tests
    startGame(game, false, 9);
    game.data.weeklyReset.randomEventLocation = "ended";  // the day's confrontation would hold the player back
    harness.ms(1000);
    ASSERT_EQ(game.sceneGrp.whichScene, "bg_outdoor6");
    EXPECT_EQ(game.topNavGrp.timer_t->text, "6:00 AM");
    const int firstDay = game.data.myDay;
    const int sentence = game.data.sentenceDay;

    const std::map<int, Change> changes = {
        {12, {"bg_kitchen", "lunchTime"}},
        {13, {"bg_cell6", ""}},
        {19, {"bg_toilet", "showerTime"}},
        {20, {"cell1", ""}},
    };
    for (int hour = 7; hour <= 23; ++hour) {
        SCOPED_TRACE(testing::Message() << "at " << hour);
        const std::string before = game.sceneGrp.whichScene;
        pagesHooks(game).updateClock(game, 1);  // an action took an hour
        barHooks(game).showActionButtons(game, nullptr);  // and its end shows the place's row again
        EXPECT_EQ(game.topNavGrp.timer_t->text, clockText(hour));
        const auto change = changes.find(hour);
        if (change == changes.end()) {
            EXPECT_FALSE(game.sceneGrp.checkChangeScene);
            EXPECT_EQ(game.sceneGrp.whichScene, before);
            continue;
        }
        EXPECT_TRUE(game.sceneGrp.checkChangeScene);
        EXPECT_EQ(barCommands(game), std::vector<std::string>{"leaveScene"});
        if (*change->second.notice) {
            EXPECT_EQ(barNotice(game), game.texts.text("notice", change->second.notice));
        }
        const CharFigurePtr player = game.sceneGrp.mainChar;
        ASSERT_TRUE(player);
        harness.ms(800);  // the row comes in
        ASSERT_TRUE(harness.tapButton("leaveScene"));
        harness.frames(2);
        EXPECT_TRUE(game.sceneGrp.changeSceneNow);
        EXPECT_TRUE(player->cannotClick);
        // Out of the scene (the showers' way out has three legs), and the new one's fade.
        for (int waited = 0; waited < 8000 && game.sceneGrp.whichScene == before; waited += 100) harness.ms(100);
        harness.ms(1000);
        // Off by the exit on the right (the lunch hall's and the shower room's lead further out).
        EXPECT_EQ(player->x, before == "bg_kitchen" || before == "bg_toilet" ? 400 : 370);
        EXPECT_EQ(game.sceneGrp.whichScene, change->second.scene);
        EXPECT_EQ(game.data.location.scene, change->second.scene);
        EXPECT_FALSE(game.sceneGrp.checkChangeScene);
        ASSERT_TRUE(game.sceneGrp.mainChar);
        EXPECT_NE(game.sceneGrp.mainChar, player);
        if (change->second.scene == std::string("bg_kitchen")) {
            harness.ms(1000);  // the lunch ration's panel, taken
            harness.tap(10, 470);
            harness.ms(800);
        }
    }

    pagesHooks(game).updateClock(game, 1);
    EXPECT_EQ(game.data.myTime, 0);
    EXPECT_EQ(game.data.myDay, firstDay + 1);
    EXPECT_TRUE(game.data.weeklyReset.anotherDay);
    EXPECT_EQ(game.topNavGrp.timer_t->text, "12:00 AM");
    EXPECT_EQ(game.topNavGrp.week_t->text, numberText(sentence - 1) + " " + game.texts.text("stats", "days"));
    EXPECT_EQ(game.sceneGrp.whichScene, "cell1");
}

}  // namespace
}  // namespace game::test
