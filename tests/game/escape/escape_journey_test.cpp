// An escape as a player makes it: missions chosen on the map by tapping the
// pins and the popup's buttons, what they need gathered, "escapeNow" in the
// own cell, and the scenes played to freedom, to capture or to death; each
// end writes the hall of fame and shows the final page, and the Data file
// keeps the game saved at the start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/logic/checks.h"
#include "game/pages/record_writer.h"
#include "game/shell/history.h"
#include "game/shell/storage.h"
#include "support/escape_map_fixture.h"
#include "support/escape_routes.h"
#include "support/page_support.h"

namespace game::test {
namespace {

CommandButtonPtr listControl(const Game& game, int row, const std::string& command) {
    for (const auto& child : game.listScroll.myItemArray[row]->children())
        if (auto button = std::dynamic_pointer_cast<CommandButton>(child); button && button->whichButton == command)
            return button;
    return nullptr;
}

struct Journey {
    const char* name;
    int fenceMission;  // the high fence's: 2 picks the handcuffs' lock, 3 cuts them with a knife
    std::vector<std::string> items;
    std::vector<bool> rolls;
    EscapeEnd end;
    const char* endResult;
};

class EscapeJourney : public ::testing::TestWithParam<Journey> {};

TEST_P(EscapeJourney, PlannedOnTheMapAndPlayedToItsEnd) {
    const Journey& journey = GetParam();
    EscapeMapGame g({.seed = 7});
    Game& game = g.game;
    g.data().weeklyReset.randomEventLocation = "ended";
    g.data().tutorialItem = g.data().tutorialRoll = g.data().tutorialRoll2 = 100;  // the coach marks were seen
    g.data().escapeTeam = OneList<int>(std::vector<int>{3, 4});

    g.openMapAsPlayer();
    g.chooseOnMap("SICK BAY", 1);  // sick pills: the doctor takes him in
    g.chooseOnMap("HIGH FENCE", journey.fenceMission);
    g.chooseOnMap("DOGS", 1);  // ten pieces of meat
    g.chooseOnMap("FREEDOM!!!!", 1);  // a wire cutter
    ASSERT_EQ(g.plan(), (Labels{"4 MEN CELL", "SICK BAY", "HIGH FENCE", "DOGS", "FREEDOM!!!!"}));
    EXPECT_FALSE(game.data.canEscape);
    g.press("closeEscapePlan");
    g.harness.ms(600);

    // What the plan needs, and the sick pill that takes him to the sick bay.
    g.data().inventory = {};  // the pill first on the list
    addInventory(game, "pillSick", 1);
    for (const std::string& item : journey.items) addInventory(game, item, item == "meat" ? 10 : 1);
    if (!g.harness.tapButton("inventory")) {  // his own row, unless it still shows
        ASSERT_TRUE(g.harness.tapReachable(game.sceneGrp.mainChar));
        ASSERT_TRUE(tapButtonOnceShown(g.harness, "inventory"));
    }
    settle(g.harness);
    ASSERT_TRUE(g.harness.tapReachable(listControl(game, 1, "eat1")));
    tapPanelsAway(g.harness);
    g.harness.ms(1500);
    ASSERT_EQ(game.sceneGrp.whichScene, "bg_sickBay");

    g.openMapAsPlayer();
    ASSERT_TRUE(game.data.canEscape);
    g.closePanel();  // the plan is ready
    g.press("escapeNow");
    const std::string savedGame = g.harness.document(kDataFile);
    EXPECT_FALSE(savedGame.empty());

    EscapePlayer player(g.harness);
    const EscapeRun run = player.play(journey.rolls, EscapePlayer::kEveryStep);
    EXPECT_EQ(run.end, journey.end) << endName(run.end) << ": " << run.report;
    EXPECT_TRUE(run.finalPage);
    const auto history = platform::decodeJson<HistoryData>(g.harness.document(kHistoryFile));
    ASSERT_TRUE(history && history->prisoner.size() == 1);
    EXPECT_EQ(readRecord(history->prisoner[1]).endResult, journey.endResult);
    EXPECT_EQ(g.harness.document(kDataFile), savedGame);  // an ending leaves the saved game alone
}

const std::vector<std::string> kFenceByKnife = {"knife", "meat", "wireCutter"};

INSTANTIATE_TEST_SUITE_P(
    ThreeEnds, EscapeJourney,
    ::testing::Values(Journey{"Free", 3, kFenceByKnife, {}, EscapeEnd::escaped, "t_final_returnEscape"},
                      Journey{"DeadOfTheKnife", 3, kFenceByKnife, {false}, EscapeEnd::died, "t_final_deadEscape"},
                      Journey{"CaughtPickingTheHandcuffs", 2, {"lockPick", "nailCutter", "meat", "wireCutter"},
                              {false}, EscapeEnd::captured, "t_final_captured"}),
    [](const ::testing::TestParamInfo<Journey>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
