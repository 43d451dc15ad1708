// The quest actions on their targets played through the bar: deliveries
// (one in four goes wrong, never twice running), confessions and their
// sentences, and a delivery whose quest is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bar/action_bar.h"
#include "game/figure/char_figure.h"
#include "game/rules/tables/quest_catalogue.h"
#include "game/stage/create_char.h"
#include "game/stage/location.h"
#include "support/bar_reading.h"
#include "support/new_game_fixture.h"
#include "support/page_support.h"

namespace game::test {
namespace {

// Each test runs in an open yard with an empty gangQuest, so the one quest that targetOf pushes is
// the one read back as gangQuest[1].
class QuestActions : public NewGameTest {
protected:
    void SetUp() override {
        createLocation(game, "bg_outdoor1");
        harness.ms(1500);
        data().gangQuest.clear();
    }

    // The quest taken, its target on stage and selected, the bar offering the action.
    CharFigurePtr targetOf(const std::string& questId, CharWho who, const std::string& action) {
        // A quest that can't be created gives a null figure, which the callers catch with
        // ASSERT_TRUE.
        std::optional<QuestEntry> quest = createGangQuest(game, "commonJobs", questId);
        if (!quest) return nullptr;
        // The quest is pointed at the same number the figure is created with, so the character on
        // stage is the one it asks for. This has to happen before the push, which stores a copy.
        quest->items[1].value = who.number;
        data().gangQuest.push_back(*quest);
        const CharFigurePtr figure = createChar(game, who, {.x = 200, .y = game.sceneGrp.bgY + 40});
        game.sceneGrp.currentSelectedChar = figure;
        // The row is put on the bar directly instead of by tapping the figure, so the action is on
        // offer whatever row a real selection would show.
        showActionButtons(game, ButtonRow{"deselect", action});
        harness.ms(600);
        return figure;
    }

    // Presses "continue" until it no longer shows up, taps away the panels that the talk led to,
    // then plays whatever talk comes after them. Each loop stops at ten presses, so a conversation
    // that never ends fails the test instead of hanging it.
    void talkThrough() {
        for (int step = 0; step < 10 && tapButtonOnceShown(harness, "continue", 1200); ++step) harness.ms(700);
        tapPanelsAway(harness);
        for (int step = 0; step < 10 && tapButtonOnceShown(harness, "continue", 1200); ++step) harness.ms(700);
    }
};

TEST_F(QuestActions, DeliveriesNeverGoWrongTwiceRunningAndCountTheirQuest) {
    int wrong = 0;
    bool lastWrong = false;
    // With one in four going wrong, 24 clean deliveries in a row have a chance of about 0.75^24,
    // or one in a thousand. That makes the final check for at least one wrong delivery dependable.
    for (int delivery = 0; delivery < 24; ++delivery) {
        SCOPED_TRACE(delivery);
        // Each delivery costs an hour, so without this reset the 24 rounds would carry the clock
        // through a whole day.
        data().myTime = 8;  // within the yard's hours
        const CharFigurePtr guard = targetOf("package", CharWho::staff(2), "package");
        ASSERT_TRUE(guard);
        const int hour = data().myTime;
        ASSERT_TRUE(tapButtonOnceShown(harness, "package")) << ::testing::PrintToString(barCommands(game));
        // currentEvent is optional, and an empty one compares unequal to the string, so a delivery
        // that went well reads as false.
        const bool wentWrong = game.sceneGrp.currentEvent == "goSolitary";
        EXPECT_FALSE(wentWrong && lastWrong);
        // The quest is fresh in each round, so its progress is 1 whether or not the delivery went
        // wrong; so is the hour spent.
        EXPECT_EQ(data().gangQuest[1].items[2].progress, 1);
        EXPECT_EQ(data().myTime, hour + 1);
        if (wentWrong) {
            EXPECT_EQ(game.sceneGrp.solitaryTime, 4);
        }
        wrong += wentWrong;
        lastWrong = wentWrong;
        // A "goSolitary" left standing could make the next round look wrong too and trip the check
        // against two in a row.
        game.sceneGrp.currentEvent.reset();
        data().gangQuest.clear();
        guard->removeSelf();
    }
    EXPECT_GT(wrong, 0);
    // The record counts the deliveries that went wrong as well, hence the full 24.
    EXPECT_EQ(data().myRecord.package, 24);
}

TEST_F(QuestActions, ADeliveryWhoseQuestIsGoneDoesNothing) {
    const CharFigurePtr guard = targetOf("package", CharWho::staff(2), "package");
    ASSERT_TRUE(guard);
    // The quest goes only after the bar has been filled, so the button can still be pressed but
    // finds nothing to deliver for.
    data().gangQuest.clear();
    const int hour = data().myTime;
    ASSERT_TRUE(tapButtonOnceShown(harness, "package"));
    EXPECT_EQ(data().myRecord.package, 0);
    EXPECT_EQ(data().myTime, hour);
    EXPECT_NE(bubbleSpeaker(game), game.sceneGrp.mainChar);
}

TEST_F(QuestActions, ConfessingAKillingBySentenceOnRecord) {
    struct Case {
        int murders;
        bool deathRow;
        int sentence;
        int murderers;
    };
    // The cases read as murders before, death row before, sentence after and murders after. The
    // count goes from 0 to 1 and from 1 to 2, but from 1 to 3 for a player already on death row. A
    // sentence of -1 means that sentenceDay is not checked.
    const Case cases[] = {{0, false, 36135, 1}, {1, false, 30, 2}, {1, true, -1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.murders);
        // The same game serves the three cases, so the record, sentence and parole are set anew
        // for each.
        data().murdererCount = c.murders;
        data().charInfos.deathRow = c.deathRow;
        data().sentenceDay = 50;
        data().paroleDay = 10;
        data().gangQuest.clear();
        const CharFigurePtr guard = targetOf("confessKill", CharWho::staff(3), "confessKill");
        ASSERT_TRUE(guard);
        ASSERT_TRUE(tapButtonOnceShown(harness, "confessKill"));
        // This is read before talkThrough, which would replace the bubble with later lines.
        EXPECT_EQ(bubbleLine(game), game.texts.text("confess", 1));
        talkThrough();
        EXPECT_EQ(data().murdererCount, c.murderers);
        if (c.sentence > 0) {
            EXPECT_EQ(data().sentenceDay, c.sentence);
        }
        // Only the first case expects 36135 and so stays off death row; the case with 30 is put
        // there and the last one remains there.
        EXPECT_TRUE(data().charInfos.deathRow == (c.sentence != 36135));
        EXPECT_EQ(data().paroleDay, -1);
        EXPECT_EQ(game.sceneGrp.solitaryTime, 48);
        EXPECT_EQ(barCommands(game), (std::vector<std::string>{"solitary"}));
        guard->removeSelf();
    }
    // Unlike murdererCount, this record is not reset between the cases, so it adds up to one
    // confession for each.
    EXPECT_EQ(data().myRecord.confessKillCount, 3);
}

TEST_F(QuestActions, ConfessingATheftMeansTwelveHoursThatCannotBeAvoided) {
    const CharFigurePtr guard = targetOf("confessSteal", CharWho::staff(1), "confessSteal");
    ASSERT_TRUE(guard);
    ASSERT_TRUE(tapButtonOnceShown(harness, "confessSteal"));
    talkThrough();
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"solitary"}));
    EXPECT_EQ(data().myRecord.confessSteal, 1);
    // Taken before the press, so the check measures the twelve hours added and not a total that
    // depends on what was already due.
    const int due = data().solitaryTime;
    ASSERT_TRUE(tapButtonOnceShown(harness, "solitary"));  // forced: the first press takes it
    EXPECT_EQ(data().solitaryTime, due + 12);
}

}  // namespace
}  // namespace game::test
