/*
 * Plays the escape map and its mission popup by taps and checks the plan, the bar's commands and
 * the picture number on each pin. In these tests 1 marks a planned step that lacks nothing, 2 a
 * place that can be added next, 3 a planned step still lacking something and 4 the other places;
 * during an escape, 5 marks the next step and 0 the places outside the plan. Choosing a mission
 * extends the plan, which in turn decides the pins, the route lines and whether the escape can
 * start. Popups and the map take time to open or fade, so the tests advance the clock between
 * steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/escape/escape_map.h"
#include "game/escape/mission_popup.h"
#include "game/interface/interface_hooks.h"
#include "game/pages/pages_hooks.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/escape_plan.h"
#include "game/rules/tables/game_table.h"
#include "game/shell/storage.h"
#include "platform/line.h"
#include "platform/runtime.h"
#include "support/escape_map_fixture.h"

namespace game::test {
namespace {

TEST_F(EscapeMapTest, ANewGamesMapOffersTheWaysOutOfTheFourMenCell) {
    openMapAsPlayer();
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"closeEscapePlan", "escapeHelp"}));
    EXPECT_EQ(labelsShowing(1), Labels{"4 MEN CELL"});
    EXPECT_EQ(labelsShowing(2), (Labels{"WARDEN'S OFFICE", "PRIVATE CELL", "2 MEN CELL", "STORE ROOM",
                                        "SOLITARY CONFINEMENT", "SICK BAY"}));
    // Of 25 places, one is the start and six can be added, which leaves 18.
    EXPECT_EQ(labelsShowing(4).size(), 25u - 7u);
    // One line for each of the six places that can be added.
    ASSERT_EQ(game.escapeMapGrp->lineArray.size(), 6u);
    for (const RouteLine& route : game.escapeMapGrp->lineArray) EXPECT_EQ(route.line->stroke, (platform::Color{0, 0.3, 1, 1}));
    EXPECT_FALSE(game.data.canEscape);
    // Half of the 320 wide view minus the start's position at 610 gives -450, which puts the start
    // in the middle.
    EXPECT_DOUBLE_EQ(game.escapeMapScroll->offset(), 160 - 610);

    // A pin that may not be added is refused.
    tapNode("4 MEN CELL");  // the start: its own information row, no button
    ASSERT_EQ(game.missionGrp->taskArray.size(), 1u);
    EXPECT_FALSE(game.missionGrp->taskArray[0]->button);
    harness.back();
    harness.ms(700);
    EXPECT_FALSE(game.missionGrp);
    // The kitchen is not among the places on offer, so the tap lands but no popup opens.
    const auto kitchen = marker("KITCHEN");
    ASSERT_TRUE(harness.tapReachable(kitchen));
    harness.ms(700);
    EXPECT_FALSE(game.missionGrp);
}

TEST_F(EscapeMapTest, ATunnelRowShowsItsToolsButTheStepStoresTheTunnel) {
    // Digging has begun but is not finished: 30 of the 150 that the row counts.
    data().digTunnel["cell1ToStoreRoom"] = 30;
    std::vector<std::string> pagesOpened;
    // Stands in for the item page and notes the id asked for, so the test need not open a real
    // page. It writes to a local list by reference, so it must not be called after this test ends.
    interfaceHooks(game).createItemPage.install([&](Game&, const std::string& id, const std::string&, bool, double) {
        pagesOpened.push_back(id);
    });
    openMapAsPlayer();
    tapNode("STORE ROOM");
    // The tunnel's progress comes first, then two tools, neither of which is held.
    EXPECT_EQ(rowCounts(1), (Labels{"30/150", "0/1", "0/1"}));
    // Each icon tells what it is.
    std::vector<CommandButtonPtr> icons;
    // The group may hold children that are not buttons; the cast passes over them, so the indexes
    // below count icons alone.
    for (const auto& child : game.missionGrp->taskArray[0]->myIconsGrp->children())
        if (auto icon = std::dynamic_pointer_cast<CommandButton>(child)) icons.push_back(icon);
    ASSERT_EQ(icons.size(), 3u);
    ASSERT_TRUE(harness.tapReachable(icons[1]));
    harness.ms(300);
    EXPECT_EQ(pagesOpened, Labels{"nailCutter"});
    tapRowButton(1);
    ASSERT_EQ(plan(), (Labels{"4 MEN CELL", "STORE ROOM"}));
    // Plan steps are numbered from one and the start is the first, so the chosen step is number
    // two.
    const EscapePlanStep& step = data().escapePlans[2];
    EXPECT_EQ(step.mission, 1);
    // The row showed three counts, but the step keeps the tunnel alone. The tools are shown to the
    // player and are not conditions of the plan.
    EXPECT_EQ(step.requirements, (OneList<EscapeRequirement>{{"digTunnel", std::string("cell1ToStoreRoom"), std::nullopt}}));
    // The tunnel stands at 30 of 150, so the step is planned but not yet fulfilled.
    EXPECT_EQ(picture("STORE ROOM"), 3);
    tapNode("STORE ROOM");  // planned now: the remove button on its row
    EXPECT_EQ(std::static_pointer_cast<CommandButton>(game.missionGrp->taskArray[0]->button)->whichButton,
              "removeMission");
}

TEST_F(EscapeMapTest, ClosingTheMapGivesBackTheSelectedCharactersRow) {
    openMapAsPlayer();
    EXPECT_FALSE(game.sceneGrp.allCharClickable);
    EXPECT_FALSE(game.sceneGrp.layer->isVisible);  // hidden under the map, not drawn
    press("closeEscapePlan");
    EXPECT_TRUE(game.sceneGrp.layer->isVisible);  // seen again as the map fades
    // The scene is visible as soon as closing starts, but the map object goes when its fade is
    // over, so the checks below need this wait.
    harness.ms(600);
    EXPECT_FALSE(game.escapeMapScroll);
    EXPECT_EQ(barCommands(game), std::vector<std::string>(kMainCharSkillArray.begin(), kMainCharSkillArray.end()));
    EXPECT_TRUE(game.sceneGrp.allCharClickable);
    press("deselect");
    EXPECT_FALSE(game.sceneGrp.currentSelectedChar);
    // With nobody selected, the bar falls back to the scene's own commands.
    EXPECT_EQ(barCommands(game), std::vector<std::string>(game.sceneGrp.skillButtonArrays.begin(),
                                                           game.sceneGrp.skillButtonArrays.end()));
}

TEST_F(EscapeMapTest, TheBackKeyOpensTheMenuOverTheMapWhichRefusesToQuit) {
    openMapAsPlayer();
    harness.back();
    harness.ms(700);
    EXPECT_TRUE(game.escapeMapScroll);
    EXPECT_TRUE(game.menuPage);
    // The menu lies on top and the map is still there, so the hook has to keep reporting it as
    // open.
    EXPECT_TRUE(pagesHooks(game).escapeMapOpen(game));
}

// The release hint comes with the opening only, and only for a short sentence.
TEST_F(EscapeMapTest, TheReleaseHintIsForAShortSentenceOnOpening) {
    struct Case {
        int sentenceDay;
        int daysToRelease;
        bool deathRow;
        bool hint;
    };
    // The first row gets the hint. Each later row breaks it in one way: a sentence day of 21, 40
    // days to release, or death row with otherwise small numbers.
    const Case cases[] = {{20, 20, false, true}, {21, 20, false, false}, {5, 40, false, false}, {5, 5, true, false}};
    for (const Case& c : cases) {
        data().sentenceDay = c.sentenceDay;
        data().charInfos.daysToRelease = c.daysToRelease;
        data().charInfos.deathRow = c.deathRow;
        createEscapeMap(game);
        harness.ms(400);
        EXPECT_EQ(panelOpen(), c.hint) << c.sentenceDay << " " << c.daysToRelease;
        if (panelOpen()) {
            closePanel();
            EXPECT_EQ(barCommands(game), (std::vector<std::string>{"closeEscapePlan", "escapeHelp"}));
            // The false argument marks a refresh that is not an opening, so the hint must not come
            // back although the sentence is still short.
            refreshEscapeMap(game, false);  // as after an edit
            harness.ms(400);
            EXPECT_FALSE(panelOpen());
        }
        // The map is closed and given time to fade, so that the next case starts from a fresh
        // opening.
        closeEscapeMap(game);
        harness.ms(600);
    }
}

TEST_F(EscapeMapTest, DuringAnEscapeOnlyThePlanShowsWithTheNextStepPulsing) {
    data().escapePlans = {{"4 MEN CELL", 1, std::nullopt}};
    // Every step takes mission 1, whose requirements sit at index 0 of the mission list, as that
    // list counts from zero.
    for (const std::string label : {"SICK BAY", "HIGH FENCE", "DOGS", "FREEDOM!!!!"})
        data().escapePlans.push_back({label, 1, missionsFor(game, label).missions[0].requirements});
    game.table.escapingNow = true;
    // Two steps are reached, the start and the sick bay, so the high fence, third in the plan, is
    // next.
    game.table.escapeProgress = 2;
    createEscapeMap(game);
    harness.ms(1000);
    EXPECT_TRUE(game.btmNavGrp.t_clickToContinue);
    EXPECT_EQ(labelsShowing(1), (Labels{"4 MEN CELL", "SICK BAY"}));
    EXPECT_EQ(labelsShowing(5), Labels{"HIGH FENCE"});
    EXPECT_EQ(labelsShowing(2), (Labels{"DOGS", "FREEDOM!!!!"}));
    EXPECT_EQ(labelsShowing(0).size(), 25u - 5u);
    // Five steps are joined by four lines. The line between the two reached steps is green, the
    // one leading to the next step is orange and the two beyond it are blue.
    const std::vector<platform::Color> colours = {
        {0, 250.0 / 255, 100.0 / 255, 1}, {1, 0.5, 0, 1}, {0, 0.3, 1, 1}, {0, 0.3, 1, 1}};
    ASSERT_EQ(game.escapeMapGrp->lineArray.size(), colours.size());
    for (std::size_t k = 0; k < colours.size(); ++k) EXPECT_EQ(game.escapeMapGrp->lineArray[k].line->stroke, colours[k]);
    EXPECT_GT(marker("HIGH FENCE")->xScale, 1.0);  // pulsing

    // A step already reached shows its mission without a button; the next one offers the escape.
    tapNode("SICK BAY");
    // The popup keeps a slot for each of the three missions, so an index still matches its mission
    // number; slots of missions that were not chosen stay empty.
    ASSERT_EQ(game.missionGrp->taskArray.size(), 3u);
    EXPECT_EQ(game.missionGrp->taskArray[0]->numChildren() > 0, true);
    EXPECT_EQ(game.missionGrp->taskArray[1]->numChildren(), 0);
    EXPECT_FALSE(game.missionGrp->taskArray[0]->button);
    harness.back();
    harness.ms(700);
    tapNode("HIGH FENCE");
    ASSERT_TRUE(game.missionGrp->taskArray[0]->button);
    EXPECT_EQ(std::static_pointer_cast<CommandButton>(game.missionGrp->taskArray[0]->button)->whichButton, "escape");
    harness.back();
    harness.ms(700);
    tapNode("4 MEN CELL");
    EXPECT_EQ(game.missionGrp->taskArray[0]->numChildren(), 0);  // the start shows no row
}

// The offset centres a position in the view and is then held between 0 and the view's width minus
// 1536. At 75 in a view of 320, 160 - 75 = 85 is cut to 0. At 1410, 160 - 1410 = -1250 is cut to
// -1216, and a view of 384 moves that limit to -1152.
TEST(EscapeMapScroll, TheOffsetNeverLeavesTheMap) {
    EXPECT_EQ(escapeMapOffsetFor(75, 320), 0);
    EXPECT_EQ(escapeMapOffsetFor(610, 320), -450);
    EXPECT_EQ(escapeMapOffsetFor(1410, 320), -(1536 - 320));
    EXPECT_EQ(escapeMapOffsetFor(1410, 384), -(1536 - 384));
}

// A plan made on the map, step by step, as a player makes it; what the steps
// need, the ready plan, and the popup closed by its button and by the back key.
class PlanningOnTheMap : public ::testing::TestWithParam<const char*> {};

TEST_P(PlanningOnTheMap, ChoosingMissionsGatheringWhatTheyNeedAndTheReadyPlan) {
    const std::string language = GetParam();
    // The language file is in place before the game starts. Its content is JSON, hence the quotes
    // around the code.
    EscapeMapGame g({.seed = 5, .documents = {{kLanguageFile, "\"" + language + "\""}}});
    Game& game = g.game;
    GameHarness& harness = g.harness;
    const std::filesystem::path out = std::filesystem::path(QUARNEL_TEST_OUTPUT) / "escape";
    // Both language runs share this folder, and a folder that already exists is no error. The
    // language in the file names keeps their pictures apart.
    std::filesystem::create_directories(out);

    g.openMapAsPlayer();
    g.chooseOnMap("SICK BAY", 1);  // sick pills: nothing to hold
    EXPECT_EQ(g.picture("SICK BAY"), 1);
    // Adding the sick bay is what opens the fence: a place is offered once the plan's last step
    // leads to it.
    EXPECT_EQ(g.picture("HIGH FENCE"), 2);

    // The fence: the knife mission needs a knife, held 0 of 1.
    g.tapNode("HIGH FENCE");
    ASSERT_EQ(game.missionGrp->taskArray.size(), 3u);
    EXPECT_EQ(g.rowCounts(3), Labels{"0/1"});
    g.tapRowButton(3);
    // A mission can be chosen before its items are held; the pin then shows that something is
    // still lacking.
    EXPECT_EQ(g.picture("HIGH FENCE"), 3);
    g.chooseOnMap("DOGS", 1);
    g.chooseOnMap("FREEDOM!!!!", 1);
    EXPECT_EQ(g.plan(), (Labels{"4 MEN CELL", "SICK BAY", "HIGH FENCE", "DOGS", "FREEDOM!!!!"}));
    EXPECT_EQ(g.labelsShowing(3), (Labels{"HIGH FENCE", "DOGS", "FREEDOM!!!!"}));
    EXPECT_FALSE(game.data.canEscape);
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"closeEscapePlan", "escapeHelp"}));
    harness.ms(300);  // the scroll to the last step ends
    // The last step lies too far right to be centred, so the scroll stops at the limit of -1216.
    EXPECT_DOUBLE_EQ(game.escapeMapScroll->offset(), -(1536 - 320));

    // Away to gather what the plan needs, then back to the map.
    g.press("closeEscapePlan");
    addInventory(game, "knife", 1);
    addInventory(game, "meat", 10);
    addInventory(game, "wireCutter", 1);
    // Opening the map counts the inventory again, which turns the waiting steps into fulfilled
    // ones.
    g.openMapAsPlayer();
    EXPECT_TRUE(game.data.canEscape);  // at once, before the panel
    EXPECT_TRUE(g.panelOpen());
    // While the panel is up the bar offers nothing; the escape command joins the other two after
    // it closes.
    EXPECT_EQ(barCommands(game), std::vector<std::string>{});
    g.closePanel();
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"closeEscapePlan", "escapeHelp", "escapeNow"}));
    EXPECT_EQ(g.labelsShowing(1), (Labels{"4 MEN CELL", "SICK BAY", "HIGH FENCE", "DOGS", "FREEDOM!!!!"}));
    EXPECT_TRUE(harness.screenshot(out / ("map_full_plan_" + language + ".png")));

    // A planned step: its mission with the remove button, the others dimmed and without one.
    g.tapNode("HIGH FENCE");
    // A reference into the open popup, so it must not be used once the popup has closed.
    const auto& rows = game.missionGrp->taskArray;
    EXPECT_EQ(rows[2]->alpha, 1);
    EXPECT_EQ(std::static_pointer_cast<CommandButton>(rows[2]->button)->whichButton, "removeMission");
    EXPECT_EQ(g.rowCounts(3), Labels{"1/1"});
    EXPECT_EQ(rows[0]->alpha, 0.7);
    // The button of another mission still exists but is hidden, unlike in the popup during an
    // escape, where a row may have none.
    EXPECT_FALSE(rows[0]->button->isVisible);
    EXPECT_TRUE(harness.screenshot(out / ("mission_popup_" + language + ".png")));
    harness.back();
    harness.ms(700);
    EXPECT_FALSE(game.missionGrp);

    // The close button; then removing the dogs cuts the plan there.
    g.tapNode("DOGS");
    EXPECT_TRUE(harness.tapReachable(game.missionGrp->b_no));
    harness.ms(700);
    EXPECT_FALSE(game.missionGrp);
    g.tapNode("DOGS");
    g.tapRowButton(1);
    // Steps after the removed one go too: taking out the dogs also drops the freedom step behind
    // them.
    EXPECT_EQ(g.plan(), (Labels{"4 MEN CELL", "SICK BAY", "HIGH FENCE"}));
    EXPECT_FALSE(game.data.canEscape);
    // The fence is now the last step, so the dogs can be added again.
    EXPECT_EQ(g.picture("DOGS"), 2);
    EXPECT_FALSE(g.panelOpen());  // no hint after an edit
}

// The whole journey runs once in each language, since the taps must work whatever texts are shown.
INSTANTIATE_TEST_SUITE_P(Languages, PlanningOnTheMap, ::testing::Values("en", "cn"));

}  // namespace
}  // namespace game::test
