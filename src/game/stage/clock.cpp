/*
 * Moves the game time forward and settles everything that hangs on it. updateClock adds the hours,
 * runs the countdown of the current scene, rolls full days over, rewrites the top bar and then
 * compares the hour with the schedule. The outcome is left in flags: checkChangeScene for the
 * change of location, anotherDay for the announcements and randomEventNow for the event. The order
 * of these steps matters, as each one reads what the one before it has written.
 */
#include "game/stage/clock.h"

#include <algorithm>

#include "game/core/scene_ids.h"
#include "game/game.h"
#include "game/pages/pages_hooks.h"
#include "game/rules/logic/day_rollover.h"
#include "game/rules/logic/quest_progress.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "platform/text.h"

namespace game {

namespace {

constexpr platform::Color kDaysColour{1, 0.9, 0, 1};
constexpr platform::Color kDeathRowColour{1, 0.3, 0.3, 1};
constexpr int kStoreRoomFirstHour = 4;   // the night hide-out ends at 4 o'clock
constexpr int kStoreRoomLastHour = 20;

// A countdown that runs only while the player is in its scene.
struct Countdown {
    const char* scene;
    int GameData::*hoursLeft;
    std::shared_ptr<platform::Text> SceneGrp::*text;
};
constexpr Countdown kCountdowns[] = {
    {scenes::kSolitary, &GameData::solitaryTime, &SceneGrp::solitaryText},
    {scenes::kSickBay, &GameData::sickBayTime, &SceneGrp::sickBayText},
};

bool locationExists(const Game& game) { return game.sceneGrp.layer != nullptr; }

// Runs the countdown of the scene the player is in; false when it holds the schedule back.
bool runCountdowns(Game& game, int hours) {
    SceneGrp& scene = game.sceneGrp;
    bool scheduleAllowed = true;
    // A countdown at 0 or below, or one belonging to another scene, is passed over. The active one
    // blocks the schedule even in the call that ends it, but then marks the change itself: 3 hours
    // left less 4 gives -1, which counts as finished.
    for (const Countdown& countdown : kCountdowns) {
        int& left = game.data.*countdown.hoursLeft;
        if (left <= 0 || scene.whichScene != countdown.scene) continue;
        scheduleAllowed = false;
        left -= hours;
        if (left <= 0) scene.checkChangeScene = true;
        if (const auto& text = scene.*countdown.text)
            text->text = fill(game.texts.text("myDialogue", "timeLeft"), placeholder::kNumber, left);
    }
    const int hour = game.data.myTime;
    // Both ends of the range count. Unlike a countdown, this leaves the schedule test allowed.
    if (scene.whichScene == scenes::kStoreRoom && hour >= kStoreRoomFirstHour && hour <= kStoreRoomLastHour)
        scene.checkChangeScene = true;
    return scheduleAllowed;
}

void rollDaysOver(Game& game) {
    GameData& data = game.data;
    // A loop, because one call may cross several midnights: hour 50 becomes hour 2 two days later,
    // with the weekly reset and the quest count run for each day.
    while (data.myTime >= 24) {
        data.myTime -= 24;
        ++data.myDay;
        // Stops at -1, which dailyNews reads as no hearing ahead. sentenceDay has no such floor,
        // so its readers test for 0 or less.
        if (data.paroleDay >= 0) --data.paroleDay;
        --data.sentenceDay;
        weeklyReset_f(game);
        // Set after weeklyReset_f, so the flag stands whatever that call does to the weekly data.
        data.weeklyReset.anotherDay = true;
        updateQuestItems(game, "days", 1);
    }
}

void writeTopBarTexts(Game& game) {
    const GameData& data = game.data;
    TopNavGrp& top = game.topNavGrp;
    if (top.week_t) {
        top.week_t->text = daysText(game.texts, data.sentenceDay);
        top.week_t->fill = data.charInfos.deathRow ? kDeathRowColour : kDaysColour;
    }
    if (top.timer_t) top.timer_t->text = clockText(data.myTime);
}

bool isScheduleHour(int hour) {
    return std::find(std::begin(kScheduleHours), std::end(kScheduleHours), hour) != std::end(kScheduleHours);
}

void testRandomEvent(Game& game) {
    WeeklyReset& today = game.data.weeklyReset;
    const SceneGrp& scene = game.sceneGrp;
    // An outdoor event not yet raised by noon is moved to the cell. The value "ended" is left
    // alone, so a finished event does not come back.
    if (game.data.myTime >= 12 && today.randomEventLocation == "outdoor") today.randomEventLocation = "cell";
    // Runs after checkChangeScene has been settled, so no event becomes due in a scene the player
    // is about to leave.
    if (locationExists(game) && !scene.checkChangeScene && !game.table.escapingNow &&
        today.randomEventLocation != "ended" && !today.randomEventNow && !scene.currentEvent &&
        scene.locationName == today.randomEventLocation)
        today.randomEventNow = true;
}

}  // namespace

std::string clockText(int hour) {
    // Hours 0 and 12 both leave remainder 0 and are shown as 12; 13 gives "1:00 PM". Expects an
    // hour from 0 to 23, which rollDaysOver ensures at the upper end.
    const int shown = hour % 12 == 0 ? 12 : hour % 12;
    return std::to_string(shown) + (hour < 12 ? ":00 AM" : ":00 PM");
}

void updateClock(Game& game, int hours) {
    game.data.myTime += hours;
    bool scheduleAllowed = true;
    if (!game.table.escapingNow && locationExists(game)) scheduleAllowed = runCountdowns(game, hours);
    // Must come before the schedule test, which knows only hours of one day: 23 plus 7 is 30, and
    // only after the roll-over is it 6, a schedule hour.
    rollDaysOver(game);
    writeTopBarTexts(game);
    if (locationExists(game) && scheduleAllowed && isScheduleHour(game.data.myTime))
        game.sceneGrp.checkChangeScene = true;
    testRandomEvent(game);
}

void setClockHooks(Game& game) {
    pagesHooks(game).updateClock.install([](Game& g, int hours) { updateClock(g, hours); });
}

}  // namespace game
