// The parole hearing played through as a player meets it: five witnesses,
// the result page, the verdict, and the parole ending or the refusal.
#include <gtest/gtest.h>

#include "game/core/contains.h"
#include "game/shell/history.h"
#include "game/shell/storage.h"
#include "game/stage/locations/parole_hearing.h"
#include "support/punishment_places_fixture.h"

namespace game::test {
namespace {

// Puts the player on the morning of his hearing: paroleDay 0 is the day itself, at eight, with no
// skills and 60 in each of the three stats. Each test then changes only what its verdict depends
// on.
class ParoleHearing : public PlacesTest {
protected:
    ParoleHearing() {
        data().paroleDay = 0;
        data().charInfos.skills = {};
        data().stats = {60, 60, 60};
        data().myTime = 8;
    }
    // Plays the hearing on: "continue" pressed (or the back key, which
    // presses it), the result page closed, panels tapped away, until the
    // game ends or the player is elsewhere. The pages seen.
    int playHearing(bool byBackKey) {
        int pages = 0;
        // The limit of 200 steps ends a hearing that no longer moves, so the test fails on its
        // checks instead of hanging.
        for (int step = 0; step < 200 && data().myRecord.endResult.empty(); ++step) {
            // The order of the branches decides when several things are open: a result panel is
            // cleared first, then the parole page, and only then is leaving the office or
            // "continue" considered.
            if (game.outComeGrp.group) {
                if (byBackKey) {
                    harness.ms(2000);
                    harness.back();
                    harness.ms(1000);
                } else {
                    tapPanelsAway(harness, 1);
                }
            } else if (game.parolePageGrp) {
                // Counted each time a page is found open. The waits around the press must be long
                // enough for it to close, or the next step would count the same page twice.
                ++pages;
                harness.ms(700);
                if (byBackKey) harness.back();
                else tapNode(harness, *game.parolePageGrp->b_no);
                harness.ms(700);
            } else if (game.skillPageGrp || scene.whichScene != "bg_wardenOffice") {
                break;
            } else if (onBar("continue")) {
                if (byBackKey) harness.back();
                else harness.tapButton("continue");
                harness.ms(700);
            } else {
                // Nothing can be pressed yet, so a little time passes and the state is looked at
                // again.
                harness.ms(200);
            }
        }
        return pages;
    }
};

TEST_F(ParoleHearing, FullMarksGrantParoleAndTheEndingIsWrittenAndShown) {
    // All five members of staff at 100 and 36 working hours, together with the clean start, make
    // the marks checked below.
    for (int staff = 1; staff <= 5; ++staff) data().relationGuards[staff] = 100;
    data().paroleWorkingHour = 36;
    openParoleHearing(game);
    harness.ms(1000);
    EXPECT_EQ(scene.currentEvent, "parole");
    EXPECT_EQ(bubbleLine(game), line("parole", 1));
    EXPECT_EQ(playHearing(false), 1);
    // The total is the sum of the five witnesses' points: 4 + 2 + 2 + 2 + 3 = 13.
    EXPECT_EQ(scene.parole->parolePoints, 13);
    EXPECT_EQ(scene.parole->parolePointArray, (OneList<int>{4, 2, 2, 2, 3}));
    EXPECT_EQ(data().myRecord.endResult, "t_final_returnParole");
    for (const char* title : {"titles_parole", "titles_survivor", "titles_goodBoy"})
        EXPECT_TRUE(contains(data().titles, std::string(title))) << title;
    EXPECT_FALSE(contains(data().titles, std::string("titles_lovelyWife")));
    ASSERT_NE(game.skillPageGrp, nullptr);  // the final page
    EXPECT_TRUE(pageShows(game, data().charStats.name));
    // Decoded from the stored document, not from memory, so this proves that the ending was
    // written. The list counts from 1, so the entry at size() is the newest record.
    const auto stored = platform::decodeJson<HistoryData>(harness.document(kHistoryFile));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->prisoner[stored->prisoner.size()].otherFields.value("endResult", std::string()), "t_final_returnParole");
}

TEST_F(ParoleHearing, APoorRecordIsRefusedAndTheBackKeyPlaysTheHearingThrough) {
    data().charInfos.gang = "mobsters";
    data().paroleWorkingHour = 0;
    openParoleHearing(game);
    harness.ms(1000);
    EXPECT_EQ(playHearing(true), 1);
    // Only the beginning of the name is compared, because the hour decides which outdoor place it
    // is.
    EXPECT_EQ(scene.whichScene.rfind("bg_outdoor", 0), 0u) << scene.whichScene;  // the place of the hour
    EXPECT_TRUE(data().myRecord.endResult.empty());
    // 60 - 80 would be -20; the value stops at 0.
    EXPECT_EQ(data().stats[1], 0);  // happiness -80
    EXPECT_EQ(data().paroleDay, 0);  // until the day rolls over
}

TEST_F(ParoleHearing, TheWardenOverrulesABankersRecommendationWithASecondPage) {
    // The same marks as in the granted hearing. Only the banker skill differs, so the refusal must
    // come from it.
    for (int staff = 1; staff <= 5; ++staff) data().relationGuards[staff] = 100;
    data().paroleWorkingHour = 36;
    data().charInfos.skills = {"banker"};
    openParoleHearing(game);
    harness.ms(1000);
    // One page for the recommendation and one for the warden's decision against it.
    EXPECT_EQ(playHearing(false), 2);
    EXPECT_TRUE(data().myRecord.endResult.empty());
    EXPECT_EQ(data().stats[1], 0);  // happiness -100
}

TEST_F(ParoleHearing, OffTheHearingTheOfficeIsAWorkplace) {
    // Any day but 0 would do for a shift; -1 keeps the hearing from starting when the office is
    // entered.
    data().paroleDay = -1;
    enter("bg_wardenOffice", 9, true);
    ASSERT_TRUE(scene.wardenChar);
    EXPECT_EQ(bubbleLine(game), scene.wardenChar->myDialogue);  // his roster greeting
    press("continue");
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"leave", "work5", "steal"}));
    data().charInfos.skills = {"architect"};
    // The warden's line is chosen on arrival, so the office has to be entered again after the
    // skill changes.
    enter("bg_wardenOffice", 9, true);
    EXPECT_EQ(bubbleLine(game), line("warden", 2));
}

}  // namespace
}  // namespace game::test
