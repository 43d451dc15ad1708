// Starting an escape from the escape map as a player does: where it may
// start, the save that comes first, the own cell's starting line, the escape
// plan's help page, and what a later continue of the saved game finds.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/bar/dispatcher.h"
#include "game/figure/char_figure.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/escape_plan.h"
#include "game/rules/tables/game_table.h"
#include "game/shell/storage.h"
#include "game/stage/figure_kit.h"
#include "game/stage/game_start.h"
#include "game/stage/location.h"
#include "game/stage/schedule.h"
#include "game/stage/stage_hooks.h"
#include "platform/json.h"
#include "support/full_disk.h"
#include "support/own_cell_fixture.h"

namespace game::test {
namespace {

using Row = std::vector<std::string>;

// One entry of a test's plan. The mission counts from 1, as in the game's own plan steps.
struct PlannedStep {
    std::string label;
    int mission = 1;
};

// Holds a whole game but is not itself a gtest fixture, so a test can create further games as
// local variables, for example to continue a saved one.
class EscapeStartGame : public OwnCellGame {
public:
    explicit EscapeStartGame(HarnessOptions options = {}) : OwnCellGame(std::move(options)) {
        data().sentenceDay = data().charInfos.daysToRelease = 400;  // no release hint
        data().weeklyReset.randomEventLocation = "ended";
    }

    // The plan after the start, each step with its chosen mission as the popup stores it.
    void plan(const std::vector<PlannedStep>& steps) {
        // The first step is the label of the player's own cell, so the steps passed in start as
        // step 2. Assigning the list drops an earlier plan, and the cell type has to be set before
        // this call.
        data().escapePlans = {{std::string(escapeStartLabel(data().myCellType)), 1, std::nullopt}};
        for (const PlannedStep& step : steps) {
            // Missions are numbered from 1 but stored from 0: mission 3 of "HIGH FENCE" takes its
            // requirements from index 2.
            const NodeMissions missions = missionsFor(game, step.label);
            data().escapePlans.push_back(
                {step.label, step.mission, missions.missions[static_cast<std::size_t>(step.mission - 1)].requirements});
        }
    }
    // Through the sick bay and over the fence: knife, meat and wire cutter make it ready.
    void planThroughTheSickBay() {
        plan({{"SICK BAY", 1}, {"HIGH FENCE", 3}, {"DOGS", 1}, {"FREEDOM!!!!", 1}});
        addInventory(game, "knife", 1);
        addInventory(game, "meat", 10);
        addInventory(game, "wireCutter", 1);
    }
    // From the private cell through its dug tunnel to the roof and away by helicopter.
    void planThroughTheRoof() {
        // Set before plan(), which derives the first step from the cell type.
        data().myCellType = "cell3";
        plan({{"ROOF TOP", 1}, {"FREEDOM!!!!!", 1}});
        data().digTunnel["cell3ToRoofTop"] = 150;
        addInventory(game, "helicopter", 1);
    }
    void enter(const std::string& scene) {
        data().location = {.scene = scene, .area = 1};
        createLocation(game, scene);
        harness.ms(800);
        // Clicks away the lines spoken on arrival, six at most, and stops as soon as no "continue"
        // is there.
        for (int line = 0; line < 6 && harness.tapButton("continue"); ++line) harness.ms(600);
    }
    // Opens the map from the bar (the player's own row when the place offers
    // no escape), taps its ready panel away and presses "escapeNow".
    void escapeNowOnTheMap() {
        // Where the bar has no direct button, the way leads over the player's own row to
        // "escapePlan". Both ways end at the open map.
        if (!harness.tapButton("escapeNow2")) {
            ASSERT_TRUE(game.sceneGrp.mainChar);
            ASSERT_TRUE(harness.tapReachable(game.sceneGrp.mainChar));
            harness.ms(600);
            ASSERT_TRUE(harness.tapButton("escapePlan"));
        }
        harness.ms(1600);
        ASSERT_TRUE(game.escapeMapScroll);
        closePanel();
        // Read after the ready panel is closed. The exact comparison also shows that the plan
        // counts as ready, because "escapeNow" is offered.
        ASSERT_EQ(barCommands(game), (Row{"closeEscapePlan", "escapeHelp", "escapeNow"}));
        press("escapeNow");
        harness.ms(600);
    }
    // Decodes the stored document instead of looking at the live data, so a test sees what a later
    // start would load. The result is empty when decoding fails.
    std::optional<GameData> savedGame() const { return platform::decodeJson<GameData>(harness.document(kDataFile)); }
};

// Joins the helper game to gtest's fixture, so TEST_F can use it while the base stays free for
// local games.
class EscapeStart : public ::testing::Test, public EscapeStartGame {};

// The second step decides the start. A tunnel starts in the cell itself, the sick bay and solitary
// start in their own places, and the warden's office follows the last argument: with no place
// given it starts when that is true and is refused when it is false. A plan of one step starts
// nowhere and names no node.
TEST(EscapeStartRules, TheSecondStepSaysWhereAnEscapeMayStart) {
    struct Case {
        OneList<EscapePlanStep> plan;
        const char* here;
        bool fromAnywhere;
        bool starts;
        const char* startNode;
    };
    const EscapePlanStep fourMen{"4 MEN CELL", 1, std::nullopt};
    const EscapePlanStep byTunnel{"STORE ROOM", 1, OneList<EscapeRequirement>{{"digTunnel", std::string("cell1ToStoreRoom")}}};
    const EscapePlanStep sickBay{"SICK BAY", 1, OneList<EscapeRequirement>{{"pillSick", 0}}};
    const EscapePlanStep solitary{"SOLITARY CONFINEMENT", 1, OneList<EscapeRequirement>{{"kill", 0}}};
    const EscapePlanStep warden{"WARDEN'S OFFICE", 2, OneList<EscapeRequirement>{{"architect", 1}}};
    const std::vector<Case> cases = {
        {{fourMen, byTunnel}, "4 MEN CELL", true, true, "4 MEN CELL"},
        {{fourMen, byTunnel}, "", true, false, "4 MEN CELL"},
        {{fourMen, sickBay}, "SICK BAY", false, true, "SICK BAY"},
        {{fourMen, sickBay}, "4 MEN CELL", true, false, "SICK BAY"},
        {{fourMen, solitary}, "SOLITARY CONFINEMENT", false, true, "SOLITARY CONFINEMENT"},
        {{fourMen, warden}, "", true, true, "WARDEN'S OFFICE"},
        {{fourMen, warden}, "", false, false, "WARDEN'S OFFICE"},
        {{fourMen}, "4 MEN CELL", true, false, ""},
    };
    for (const Case& c : cases) {
        // OneList counts from 1, so the index size() is the last step and not one past the end.
        SCOPED_TRACE(c.plan[c.plan.size()].label + " at '" + c.here + "'");
        GameData data;
        data.escapePlans = c.plan;
        EXPECT_EQ(escapeStartsAt(data, c.here, c.fromAnywhere), c.starts);
        EXPECT_EQ(escapeStartNode(data), c.startNode);
    }
}

TEST_F(EscapeStart, ASickBayPlanIsRefusedElsewhereAndStartsInTheSickBay) {
    planThroughTheSickBay();
    enterCell("cell1");
    // The raw document is kept, so the comparison after the refusal notices any save at all.
    const std::string savedBefore = harness.document(kDataFile);
    escapeNowOnTheMap();
    // The cell: nothing is saved and the player names the sick bay.
    EXPECT_FALSE(game.escapeMapScroll);
    EXPECT_FALSE(game.table.escapingNow);
    EXPECT_EQ(harness.document(kDataFile), savedBefore);
    EXPECT_EQ(bubbleLine(game), fill(game.texts.text("escapeD", "cantStart"), placeholder::kLocationName,
                                     game.texts.text("locationName", "sickBay")));
    EXPECT_EQ(barCommands(game), Row{"escapePlan"});  // "cancel" reopens the map
    press("escapePlan");
    harness.ms(1000);
    EXPECT_TRUE(game.escapeMapScroll);
    closePanel();
    press("closeEscapePlan");
    harness.ms(600);

    // The same plan is now tried in the right place, on the same game; the earlier refusal must
    // have left nothing behind that blocks it.
    enter("bg_sickBay");
    escapeNowOnTheMap();
    EXPECT_TRUE(game.table.escapingNow);
    EXPECT_EQ(game.table.escapeProgress, 2);  // step 2's scene is built at once
    EXPECT_EQ(game.sceneGrp.whichScene, "bg_sickBay");
    EXPECT_EQ(game.currentMusic, "music_escape");
    const auto saved = savedGame();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->location.scene, "bg_sickBay");
    // The plan has to be in the save as well, or a continued game could not try the escape again.
    EXPECT_EQ(saved->escapePlans, data().escapePlans);
    EXPECT_FALSE(harness.document(kHistoryFile).empty());
}

TEST_F(EscapeStart, AWardensOfficePlanStartsFromAnywhere) {
    plan({{"WARDEN'S OFFICE", 2}});
    enter("bg_outdoor1");
    pressCommand(game, "escapeNow");
    EXPECT_TRUE(game.table.escapingNow);
    // The press marks the escape as running but leaves the progress at 1; one frame later the
    // second step's scene is built.
    EXPECT_EQ(game.table.escapeProgress, 1) << "the first step waits for the save";
    harness.frames(1);
    EXPECT_EQ(game.table.escapeProgress, 2);
    EXPECT_EQ(game.sceneGrp.whichScene, escapeNodeScene("WARDEN'S OFFICE"));
}

// A plan starting from the own cell has no scene to build at once: the player speaks, "continue"
// opens the map, and the progress stays at 1. The save made on the way has to hold the state
// before all this.
TEST_F(EscapeStart, InTheOwnCellTheStartingLineComesThenTheMapAndAContinueResumesBeforeTheEscape) {
    planThroughTheRoof();
    enterCell("cell3", 22);
    escapeNowOnTheMap();
    EXPECT_FALSE(game.escapeMapScroll);
    EXPECT_TRUE(game.table.escapingNow);
    EXPECT_EQ(game.table.escapeProgress, 1);
    EXPECT_EQ(bubbleLine(game), game.texts.text("escapeD", "starting"));
    EXPECT_EQ(barCommands(game), Row{"continue"});
    press("continue");
    harness.ms(1000);
    ASSERT_TRUE(game.escapeMapScroll);
    EXPECT_TRUE(game.btmNavGrp.t_clickToContinue);
    EXPECT_EQ(game.table.escapeProgress, 1);

    // Quitting now and continuing the saved game later: the evening before the escape.
    EscapeStartGame later({.documents = {{kDataFile, harness.document(kDataFile)},
                                         {kHistoryFile, harness.document(kHistoryFile)}}});
    startGame(later.game, true);
    later.harness.ms(800);
    // The running escape is not restored, although the first game is still in the middle of it.
    EXPECT_FALSE(later.game.table.escapingNow);
    EXPECT_EQ(later.game.sceneGrp.whichScene, "cell3");
    EXPECT_EQ(later.data().escapePlans, data().escapePlans);
    EXPECT_EQ(later.data().myTime, 22);
}

TEST(EscapeStartSaveFailure, ThePlayerIsToldAndTheEscapeGoesOnWithContinue) {
    EscapeStartGame g;
    g.planThroughTheRoof();
    g.enterCell("cell3", 22);
    // Created after the cell is entered, so the setup is done before writing fails. It stays in
    // force until the end of the test.
    FullDisk full;  // no save can be written
    g.escapeNowOnTheMap();
    EXPECT_EQ(bubbleLine(g.game), g.game.texts.text("saveFailed"));
    EXPECT_FALSE(g.game.escapeMapScroll);
    // The failure message stands before the usual starting line and has a "continue" of its own;
    // from there the order is the same as after a good save.
    g.press("continue");
    EXPECT_EQ(bubbleLine(g.game), g.game.texts.text("escapeD", "starting"));
    g.press("continue");
    g.harness.ms(1000);
    EXPECT_TRUE(g.game.escapeMapScroll);
    EXPECT_TRUE(g.game.table.escapingNow);
}

TEST_F(EscapeStart, InSolitaryTheTunnelToTheStoreRoomLeadsBackToTheMap) {
    plan({{"SOLITARY CONFINEMENT", 1}, {"STORE ROOM", 1}});
    data().digTunnel["solitaryToStoreRoom"] = 40;
    data().solitaryTime = 24;
    // The escape's state is set by hand, as if the map had already led to step 2: step 1 is the
    // cell, 2 solitary and 3 the store room. It has to be set before the scene is entered, because
    // the scene's row depends on it.
    game.table.escapingNow = true;
    game.table.escapeProgress = 2;
    enter("bg_solitary");
    ASSERT_EQ(barCommands(game), Row{"tunnel"});
    press("tunnel");
    press("continue");
    harness.ms(1000);
    EXPECT_TRUE(game.escapeMapScroll);
    EXPECT_TRUE(game.btmNavGrp.t_clickToContinue);
}

// The leaving hook is replaced by a counter, so the test sees the call without a walk taking
// place. It has to come exactly once, with bubble and bar already cleared.
TEST_F(EscapeStart, EscapeClosesTheBubbleAndTheBarThenTheTeamWalksOn) {
    int walks = 0;
    stageHooks(game).escaptistLeave.install([&walks](Game&) { ++walks; });
    enterCell("cell3");
    sayLine(game, "Now.", *game.sceneGrp.mainChar, {.buttons = ButtonRow{"escape"}});
    harness.ms(800);
    press("escape");
    EXPECT_EQ(walks, 1);
    EXPECT_FALSE(game.speech.dialogueGrp);
    EXPECT_EQ(barCommands(game), Row{});
}

TEST_F(EscapeStart, TheHelpPageOpensFromTheMapAndATapAnywhereClosesIt) {
    enterCell("cell1");
    ASSERT_TRUE(harness.tapReachable(game.sceneGrp.mainChar));
    harness.ms(600);
    press("escapePlan");
    harness.ms(1000);
    press("escapeHelp");
    // Pressed while the page is still sliding in; the page has to be there afterwards all the
    // same.
    harness.back();  // during the slide: nothing
    harness.ms(600);
    ASSERT_TRUE(game.skillPageGrp);
    EXPECT_FALSE(game.skillPageGrp->b_no);
    const std::filesystem::path out = std::filesystem::path(QUARNEL_TEST_OUTPUT) / "escape";
    EXPECT_TRUE(harness.screenshot(out / "escape_help_page.png"));
    harness.back();  // no close button: the key does nothing
    harness.ms(700);
    ASSERT_TRUE(game.skillPageGrp);
    harness.tap(160, 20);
    harness.ms(700);
    EXPECT_FALSE(game.skillPageGrp);
    EXPECT_TRUE(game.escapeMapScroll);
    // Back on the map the bar has two buttons, not three: no plan was made in this test, so
    // "escapeNow" is missing.
    EXPECT_EQ(barCommands(game), (Row{"closeEscapePlan", "escapeHelp"}));
}

}  // namespace
}  // namespace game::test
