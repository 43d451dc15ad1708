// Three nights of one game as a player plays them: in the evening the
// schedule sends him to his cell, he goes to sleep, taps through the night's
// report and the night, and wakes up in the yard of the next day, where the
// day's news plays. Each night's save is then read back by a new start of the
// game, which continues in the cell at the hour he went to bed.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/rules/tables/texts.h"
#include "game/shell/storage.h"
#include "game/stage/clock.h"
#include "game/stage/game_start.h"
#include "game/bar/bar_hooks.h"
#include "support/bar_reading.h"
#include "support/game_harness.h"

namespace game::test {
namespace {

constexpr int kEvening = 20;

// One start of the game on the files the previous one left.
struct Session {
    explicit Session(std::map<std::string, std::string> files)
        : harness({.seed = 7, .documents = std::move(files)}) {
        harness.ms(1000);  // the main menu
    }
    bool panelOpen() { return game.outComeGrp.group != nullptr; }
    // What a player does next: taps a panel away, or the bar's way on.
    bool step(const std::vector<std::string>& ways) {
        if (panelOpen()) {
            harness.ms(1500);
            harness.tap(10, 470);
            harness.ms(1000);
            return true;
        }
        for (const std::string& way : ways)
            if (harness.tapButton(way)) {
                harness.ms(800);
                return true;
            }
        harness.ms(500);  // someone walks
        return false;
    }
    void playUntil(const std::function<bool()>& done, const std::vector<std::string>& ways, int steps = 60) {
        for (int i = 0; i < steps && !done(); ++i) step(ways);
        ASSERT_TRUE(done()) << "stuck in " << game.sceneGrp.whichScene << " at " << game.data.myTime;
    }
    std::map<std::string, std::string> files() {
        return {{kDataFile, harness.document(kDataFile)}, {kHistoryFile, harness.document(kHistoryFile)}};
    }

    GameHarness harness;
    Game& game = harness.game();
};

// The day's actions belong to other places: the evening comes, the change
// of location falls due and the player takes the way to his cell.
void toTheEvening(Session& session) {
    Game& game = session.game;
    game.data.myTime = kEvening - 1;
    updateClock(game, 1);
    barHooks(game).showActionButtons(game, nullptr);  // as the end of the hour's action shows the row again
    session.harness.ms(800);
    session.playUntil([&] { return game.sceneGrp.locationName == "ownCell"; }, {"leaveScene", "continue"});
    session.harness.ms(800);
}

// Goes to sleep: the night's save is the game as it stands at bedtime.
void goToSleep(Session& session) {
    Game& game = session.game;
    game.data.weeklyReset.eatFood = true;  // he ate at lunch
    session.playUntil([&] { return bubbleLine(game) == game.texts.text("savegame"); }, {"sleep"}, 4);
    const auto saved = platform::decodeJson<GameData>(session.harness.document(kDataFile));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->myDay, game.data.myDay);
    EXPECT_EQ(saved->myTime, kEvening);
    EXPECT_EQ(saved->location.scene, game.data.location.scene);
}

// Through the night to the next morning's yard, where the day's news plays on arrival.
void toTheMorning(Session& session) {
    Game& game = session.game;
    const int day = game.data.myDay;
    session.playUntil([&] { return game.sceneGrp.locationName == "outdoor"; }, {"continue"});
    EXPECT_EQ(game.data.myDay, day + 1);
    EXPECT_EQ(game.data.myTime, 6);
    EXPECT_FALSE(game.data.weeklyReset.anotherDay);
    session.playUntil([&] { return !game.sceneGrp.conversationArray && !session.panelOpen(); }, {"continue"});
}

TEST(DaysAndNights, ThreeNightsAreSavedAndEachSaveContinuesTheGame) {
    // He has played before: the cook offers the tour, and he declines it.
    std::map<std::string, std::string> files = {{kHistoryFile, "{}"}};
    int bedDay = 0;
    for (int night = 1; night <= 4; ++night) {
        SCOPED_TRACE(night);
        Session session(files);
        Game& game = session.game;
        if (night == 1) {
            startGame(game, false, 9);  // the prisoner selection's "yes"
            session.playUntil([&] { return game.data.tutorial.value_or(11) == 11 && !game.sceneGrp.conversationArray; },
                              {"no", "continue"});
        } else {
            startGame(game, true);  // the main menu's load-game sign
            session.harness.ms(800);
            EXPECT_EQ(game.sceneGrp.locationName, "ownCell");
            EXPECT_EQ(game.data.myDay, bedDay);
            EXPECT_EQ(game.data.myTime, kEvening);
            EXPECT_EQ(bubbleLine(game), game.texts.text("loadgame"));
            if (night == 4) break;
            goToSleep(session);
            toTheMorning(session);
        }
        toTheEvening(session);
        goToSleep(session);
        bedDay = game.data.myDay;
        files = session.files();
    }
}

}  // namespace
}  // namespace game::test
