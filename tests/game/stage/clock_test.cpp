// The clock: the top bar's texts, the rollovers, the countdowns, the
// schedule's hours and the day's random event; and carrying out a change.
#include <gtest/gtest.h>

#include "game/rules/tables/game_table.h"
#include "game/stage/change_scene.h"
#include "game/figure/char_figure.h"
#include "game/stage/clock.h"
#include "game/roll/roll_hooks.h"
#include "platform/text.h"
#include "stage_fixture.h"

namespace game::test {
namespace {

using Clock = StageTest;

TEST(ClockText, TwelveHourFormWithoutALeadingZero) {
    // Hours 0 and 12 both read 12, where a plain remainder by 12 would give 0.
    const std::pair<int, const char*> cases[] = {{0, "12:00 AM"}, {1, "1:00 AM"}, {7, "7:00 AM"}, {11, "11:00 AM"},
                                                 {12, "12:00 PM"}, {13, "1:00 PM"}, {19, "7:00 PM"}, {23, "11:00 PM"}};
    for (const auto& [hour, text] : cases) EXPECT_EQ(clockText(hour), text) << hour;
}

TEST_F(Clock, MidnightRollsTheDayOverOnceForEveryDayPassed) {
    build("bg_outdoor6");
    GameData& d = data();
    d.myTime = 23;
    d.myDay = 3;
    d.sentenceDay = 1;
    d.paroleDay = 0;
    d.weeklyReset.anotherDay = false;
    // 23 + 1 reaches 24, which becomes hour 0 of the next day; both day counts drop by one.
    updateClock(game, 1);
    EXPECT_EQ(d.myTime, 0);
    EXPECT_EQ(d.myDay, 4);
    EXPECT_EQ(d.sentenceDay, 0);
    EXPECT_EQ(d.paroleDay, -1);
    EXPECT_TRUE(d.weeklyReset.anotherDay);
    EXPECT_EQ(game.topNavGrp.timer_t->text, "12:00 AM");
    EXPECT_EQ(game.topNavGrp.week_t->text, "0 " + game.texts.text("stats", "days"));
    EXPECT_EQ(game.topNavGrp.week_t->fill, (platform::Color{1, 0.9, 0, 1}));

    d.charInfos.deathRow = true;
    // 0 + 49 hours is two days and one hour, so two midnights pass in one call: the day goes from
    // 4 to 6 and the sentence from 0 to -2. The parole count does not follow; it stays at -1.
    updateClock(game, 49);  // to 1 o'clock two days on
    EXPECT_EQ(d.myTime, 1);
    EXPECT_EQ(d.myDay, 6);
    EXPECT_EQ(d.sentenceDay, -2);
    EXPECT_EQ(d.paroleDay, -1);
    EXPECT_EQ(game.topNavGrp.week_t->text, "-2 " + game.texts.text("stats", "days"));
    EXPECT_EQ(game.topNavGrp.week_t->fill, (platform::Color{1, 0.3, 0.3, 1}));
}

TEST_F(Clock, OnlyTheExactScheduleHoursMakeAChangeDue) {
    struct Case { int from, hours; bool due; };
    // The hours reached are 13, 21, 6, 12, 19, 20, 6, 8 and 18. Going from 17 to 21 passes both 19
    // and 20 without making a change due, so only the hour landed on counts. Adding 0 hours at 6
    // still makes one due.
    const Case cases[] = {{10, 3, true}, {17, 4, false}, {5, 1, true}, {11, 1, true}, {18, 1, true},
                          {19, 1, true}, {6, 0, true},   {7, 1, false}, {14, 4, false}};
    for (const Case& c : cases) {
        build("bg_outdoor6");
        // Set anew for each case, since the call before moved the hour on.
        data().myTime = c.from;
        updateClock(game, c.hours);
        EXPECT_EQ(scene.checkChangeScene, c.due) << c.from << " + " << c.hours;
    }
}

TEST_F(Clock, CountdownsRunOnlyInTheirSceneAndHoldTheScheduleBack) {
    data().solitaryTime = 2;
    data().myTime = 11;
    build("bg_outdoor6");
    updateClock(game, 0);
    EXPECT_EQ(data().solitaryTime, 2);  // elsewhere it stands still

    build("bg_solitary");
    // The countdown's text is put in by hand, so that updateClock has a label to write the
    // remaining hours to.
    scene.solitaryText = std::make_shared<platform::Text>("", kMyFont, 14);
    updateClock(game, 1);  // 12 o'clock: no lunch from solitary
    EXPECT_EQ(data().solitaryTime, 1);
    EXPECT_FALSE(scene.checkChangeScene);
    EXPECT_EQ(scene.solitaryText->text, fill(game.texts.text("myDialogue", "timeLeft"), placeholder::kNumber, 1));
    updateClock(game, 1);
    EXPECT_EQ(data().solitaryTime, 0);
    // The last hour of the stay makes the change due, where the hour before only lowered the
    // count.
    EXPECT_TRUE(scene.checkChangeScene);

    data().sickBayTime = 3;
    build("bg_sickBay");
    // 3 - 4 gives -1: a stay that is overrun in one long step ends just as one that lands on 0
    // does, and the count is not held at 0.
    updateClock(game, 4);
    EXPECT_EQ(data().sickBayTime, -1);
    EXPECT_TRUE(scene.checkChangeScene);
}

TEST_F(Clock, TheStoreRoomHideOutEndsFromFourOClock) {
    struct Case { int from; bool due; };
    // The hours reached are 4, 21, 20 and 3. A change is due at 4 and at 20, but not at 3 or 21,
    // so the hiding place has an end to its hours as well as a start.
    for (const Case& c : {Case{3, true}, Case{20, false}, Case{19, true}, Case{2, false}}) {
        build("bg_storeRoom");
        data().myTime = c.from;
        updateClock(game, 1);
        EXPECT_EQ(scene.checkChangeScene, c.due) << c.from;
    }
}

TEST_F(Clock, AnEscapeStopsTheCountdownsButNotTheSchedule) {
    data().solitaryTime = 2;
    data().myTime = 11;
    build("bg_solitary");
    game.table.escapingNow = true;
    // The same step to 12 o'clock that solitary holds back in the countdown test. With escapingNow
    // set the count stays at 2 and the lunch hour makes its change due.
    updateClock(game, 1);
    EXPECT_EQ(data().solitaryTime, 2);
    EXPECT_TRUE(scene.checkChangeScene);
}

TEST_F(Clock, TheDaysRandomEventFallsDueWhereItIsToHappen) {
    WeeklyReset& today = data().weeklyReset;
    today.randomEventLocation = "outdoor";
    today.randomEventNow = false;
    data().myTime = 11;
    build("bg_outdoor6");
    // The event does not start in the yard at this hour; its location moves on to the cell
    // instead, so it can still happen later in the day.
    updateClock(game, 1);  // 12: the yard's chance passed, and lunch is due
    EXPECT_EQ(today.randomEventLocation, "cell");
    EXPECT_FALSE(today.randomEventNow);

    data().myTime = 14;
    build("bg_cell6");
    today.randomEventNow = false;  // the block's own trigger at its arrival is the builder's
    scene.currentEvent = "parole";
    // From 14 to 15 the place is right, but currentEvent blocks the event. Once that is reset, the
    // next hour sets it off.
    updateClock(game, 1);
    EXPECT_FALSE(today.randomEventNow);  // not during another event
    scene.currentEvent.reset();
    updateClock(game, 1);
    EXPECT_TRUE(today.randomEventNow);

    today.randomEventNow = false;
    // With "ended" as the location nothing falls due, though the scene is still the one where the
    // event has just started.
    today.randomEventLocation = "ended";
    updateClock(game, 1);
    EXPECT_FALSE(today.randomEventNow);
}

TEST_F(Clock, NoChangeDueLeavesTheSceneAlone) {
    build("bg_outdoor6");
    int closed = 0;
    rollHooks(game).closeRollDiceGrp.install([&closed](Game&, bool) { ++closed; });
    // With checkChangeScene unset the call returns with no effect: the roll panel is not closed,
    // taps still work and the player gets no exit walk.
    changeScene_f(game);
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(scene.changeSceneNow);
    EXPECT_TRUE(scene.allCharClickable);
    EXPECT_NE(scene.mainChar->walkFinishAction, "changeScene");
}

TEST_F(Clock, APlayerInBedGoesToTheRouterWithoutAWalk) {
    data().myTime = 13;
    data().sickBayTime = 0;
    build("bg_sickBay");
    scene.mainChar = createChar(game, CharWho::player(), {.x = 160, .y = 300});
    scene.mainChar->lieDown = true;
    scene.checkChangeScene = true;
    // Starts as true, so it can only turn false if the hook is called and is told not to restore
    // the row.
    bool restored = true;
    rollHooks(game).closeRollDiceGrp.install([&restored](Game&, bool restoreRow) { restored = restoreRow; });
    changeScene_f(game);
    EXPECT_FALSE(restored);
    EXPECT_EQ(scene.whichScene, "bg_cell6");  // built at once
}

TEST_F(Clock, AChangeLocksTheSceneAndWalksThePlayerOff) {
    data().myTime = 12;
    build("bg_outdoor6");
    // Keeps the old figure alive past the change, so its last position can still be read at the
    // end.
    const CharFigurePtr player = scene.mainChar;
    scene.checkChangeScene = true;
    changeScene_f(game);
    EXPECT_TRUE(scene.changeSceneNow);
    EXPECT_FALSE(scene.allCharClickable);
    EXPECT_EQ(player->walkFinishAction, "changeScene");
    EXPECT_EQ(scene.whichScene, "bg_outdoor6");
    // walkTimer holds the length of the walk in milliseconds; the rest leaves time for the next
    // scene to be built.
    runtime.advance(player->walkTimer + 500);
    EXPECT_EQ(scene.whichScene, "bg_kitchen");
    EXPECT_EQ(player->x, 370);
}

}  // namespace
}  // namespace game::test
