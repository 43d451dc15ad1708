/*
 * Plays the random event in which an inmate comes up to the player in his cell and the bar offers
 * the answers. dayOf must run before build: it leaves one known mobster as the only candidate,
 * fixes which entry is drawn next and marks the event as due in the cell. Building the cell then
 * uses up the day's event and sends the inmate walking in, and the answers appear once he arrives.
 * One test marks the day as ended beforehand and starts the event itself on the selected inmate.
 */
#include <gtest/gtest.h>

#include "game/actions/random_event.h"
#include "game/figure/char_figure.h"
#include "game/rules/tables/game_table.h"
#include "support/evening_fixture.h"

namespace game::test {
namespace {

class RandomEventWalk : public EveningTest {
protected:
    // A mobster strong enough to bully, alone in the prison with his gang
    // (an extortioner's last draw takes him whatever his wits).
    int loneBully() {
        // Inmates are numbered from 1, so the loop includes size(), and 0 is free to mean that
        // nobody fits.
        for (int n = 1; n <= game.roster.allPrisoners.size(); ++n) {
            const CharTemplate& inmate = game.roster.prisoner(n);
            if (inmate.charInfos.gang == "mobsters" && inmate.charStats.str >= 6 && inmate.charStats.agi >= 2)
                return n;
        }
        return 0;
    }
    // Returns void because ASSERT_NE leaves the function it stands in with a plain return.
    void dayOf(const std::string& entry) {
        // With the lists emptied, the bully put back below is the only inmate the event can pick.
        for (auto& [key, list] : data().sortPpl) list = {};
        bully = loneBully();
        ASSERT_NE(bully, 0);
        data().sortPpl["mobsters"] = {bully};
        dealNext(game.table.randomEvent, game.random, entry);
        // "cell" makes the event due in the scene built next; once used, it reads "ended".
        data().weeklyReset.randomEventLocation = "cell";
        data().weeklyReset.randomEventNow = false;
    }
    int bully = 0;
};

TEST_F(RandomEventWalk, TheDaysBullyWalksUpFromTheRightEdgeAndLeavesTheAnswers) {
    dayOf("bully");
    build("bg_cell4", 14);
    ASSERT_TRUE(scene.bullyChar);
    EXPECT_EQ(scene.bullyChar->charNum, bully);
    // The player's own figure has a charNum too, so it is left out of the count.
    const int onStage = static_cast<int>(std::count_if(scene.allCharArray.begin(), scene.allCharArray.end(),
                                                       [&](const CharFigurePtr& f) { return f->charNum == bully && !f->isPlayer; }));
    EXPECT_EQ(onStage, 1) << "the one standing here walks off and in again";
    // Straight after the build he is still on his way; 2500 ms later he stands at exactly 210,
    // level with the player.
    EXPECT_GT(scene.bullyChar->x, 210);
    EXPECT_EQ(data().weeklyReset.randomEventLocation, "ended");
    EXPECT_FALSE(data().weeklyReset.randomEventNow);
    EXPECT_TRUE(bar().empty()) << "until he arrives";
    harness.ms(2500);
    EXPECT_DOUBLE_EQ(scene.bullyChar->x, 210);
    EXPECT_DOUBLE_EQ(scene.bullyChar->y, scene.mainChar->y);
    EXPECT_EQ(scene.currentSelectedChar, scene.bullyChar);
    EXPECT_EQ(bubbleLine(game), game.texts.text("myEvent", "bully"));
    EXPECT_EQ(bar(), (std::vector<std::string>{"bully", "persuade"}));
    EXPECT_EQ(game.dispatch.eventButtonArray, (ButtonRow{"bully", "persuade"}));
    EXPECT_TRUE(game.dispatch.eventLock);
}

TEST_F(RandomEventWalk, TheGangOrTheGuardsAnswerInsteadWhenThePlayerCanCallThem) {
    struct Case {
        const char* entry;
        const char* gang;
        int guards;
        std::vector<std::string> answers;  // the commands the bar's buttons carry
    };
    // Without a gang, guards at 40 answer a bully; with a gang, the gang answers whatever the
    // guards think. For extortGang it is the guards who answer, even for a gang member. An empty
    // list means the row is worked out from the event that came, for example {"bully", "persuade"}
    // when it turned into "bully".
    const Case cases[] = {
        {"bully", "", 0, {"bully", "persuade"}},
        {"bully", "", 40, {"guardBully"}},
        {"bully", "heartBreakers", 0, {"gangBully"}},
        {"bully", "heartBreakers", 40, {"gangBully"}},
        {"extortGang", "heartBreakers", 40, {"guardBully"}},
        {"extortGang", "heartBreakers", 0, {}},  // the plain row of whichever it became
    };
    for (const Case& c : cases) {
        // The previous round left the day's event "ended", so the day has to be prepared again
        // before each build.
        dayOf(c.entry);
        data().charInfos.gang = c.gang;
        data().gangRelation[5] = c.guards;
        build("bg_cell4", 14);
        harness.ms(2500);
        // The expected row below dereferences currentEvent, so an event that never came must stop
        // the test here.
        ASSERT_TRUE(scene.currentEvent) << c.entry << c.gang << c.guards;
        const std::vector<std::string> expected =
            c.answers.empty() ? std::vector<std::string>{*scene.currentEvent, "persuade"} : c.answers;
        EXPECT_EQ(bar(), expected) << c.entry << " " << c.gang << " " << c.guards;
        if (std::string(c.entry) == "extortGang") {
            EXPECT_EQ(bubbleLine(game), game.texts.text("myEvent", *scene.currentEvent == "bully" ? "bullyGang" : "extortGang"));
        }
    }
}

TEST_F(RandomEventWalk, TheSelectedInmateTurnsOnThePlayerWhereHeStands) {
    dayOf("bully");
    // With the day's event already used up, the build starts none, and the inmate stays where he
    // is until the direct call below.
    data().weeklyReset.randomEventLocation = "ended";
    build("bg_cell4", 14);
    CharFigurePtr inmate;
    for (const CharFigurePtr& figure : scene.allCharArray)
        if (figure->charNum == bully) inmate = figure;
    ASSERT_TRUE(inmate);
    // Kept to show that he turns on the player from his own place, without the walk to 210.
    const double x = inmate->x;
    scene.currentSelectedChar = inmate;
    ASSERT_TRUE(createRandomEvent(game, "beatUp", true));
    harness.ms(800);
    EXPECT_EQ(scene.bullyChar, inmate);
    EXPECT_EQ(scene.currentSelectedChar, inmate) << "locked, so the deselection keeps him";
    EXPECT_DOUBLE_EQ(inmate->x, x);
    EXPECT_EQ(bubbleLine(game), game.texts.text("myEvent", "beatUp2"));
    EXPECT_EQ(bar(), (std::vector<std::string>{"beatUp", "persuade"}));
    EXPECT_EQ(scene.currentEvent, "beatUp");
}

TEST_F(RandomEventWalk, AnEventWithNobodyToComeStillUsesUpTheDay) {
    dayOf("bully");
    // This title, ending in the mobsters' gang number, rules out the only inmate dayOf left, so
    // the event is drawn but has nobody to send.
    data().titles.push_back("titles_takeOver" + std::to_string(game.table.gangNumber("mobsters")));
    build("bg_cell4", 14);
    EXPECT_FALSE(scene.currentEvent);
    EXPECT_FALSE(game.dispatch.eventLock);
    EXPECT_EQ(data().weeklyReset.randomEventLocation, "ended");
    // With no event the bar shows the scene's own row, not a set of answers.
    EXPECT_EQ(bar(), scene.skillButtonArrays.vector());
}

}  // namespace
}  // namespace game::test
