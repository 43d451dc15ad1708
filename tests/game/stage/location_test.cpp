/*
 * Exercises createLocation, which swaps one place for another: it clears up the old scene, builds
 * the new one below it and fades the old layer out while a blocker holds back taps. The fixture
 * supplies the game, its scene and a log of hook calls, and the tests step the clock by hand to
 * look at the middle and the end of a fade. Two tests make their own harness instead, for the
 * first build at load and for pictures that are decoded while frames are drawn. The later tests
 * check what a finished scene contains and which settings go back to their defaults.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "game/stage/stage_hooks.h"
#include "game/interface/blockers.h"
#include "game/interface/speech_bubble.h"
#include "game/figure/char_figure.h"
#include "game/stage/location_table.h"
#include "game/stage/walking.h"
#include "stage_fixture.h"
#include "support/new_game_fixture.h"

namespace game::test {
namespace {

using Builder = StageTest;

// Counts blockers of any name among the stage's direct children. Blockers nested in a group are
// not seen.
int blockersOnStage(Game& game) {
    int count = 0;
    for (const auto& node : game.runtime.stage().children())
        if (std::dynamic_pointer_cast<Blocker>(node)) ++count;
    return count;
}

// There is no earlier scene to fade out at load, so the menu's layer stands on the stage at full
// alpha at once.
TEST(BuilderAtLoad, TheLoadsFirstBuildSkipsTheTeardownAndMakesNoBlocker) {
    GameHarness harness;
    Game& game = harness.game();
    EXPECT_EQ(blockerIn(game, kSceneFadeBlocker), nullptr);
    EXPECT_EQ(game.sceneGrp.whichScene, "mainMenu");
    ASSERT_TRUE(game.sceneGrp.layer);
    EXPECT_EQ(game.sceneGrp.layer->parent(), &harness.runtime().stage());
    EXPECT_EQ(game.sceneGrp.layer->alpha, 1);
}

// A fade takes about 600 ms. The one begun at 0 ends near 600 and the one begun at 300 ends near
// 900, so the checks at 700 and 1000 fall just after each end.
TEST_F(Builder, AFadeLeavesExactlyOneBlockerAndTheLastLeavesNone) {
    createLocation(game, "bg_outdoor6");
    createLocation(game, "bg_outdoor5");
    runtime.advance(300);
    createLocation(game, "bg_outdoor4");  // while the first fade runs
    EXPECT_EQ(blockersOnStage(game), 1);
    // Held to show that the end of the earlier fade leaves the later fade's blocker in place.
    // Otherwise taps would get through for the last 300 ms.
    const auto second = blockerIn(game, kSceneFadeBlocker);
    runtime.advance(400);  // the first fade has ended
    EXPECT_EQ(blockerIn(game, kSceneFadeBlocker), second);
    EXPECT_EQ(blockersOnStage(game), 1);
    runtime.advance(300);  // and the second
    EXPECT_EQ(blockerIn(game, kSceneFadeBlocker), nullptr);
    EXPECT_EQ(blockersOnStage(game), 0);
}

// Where every frame is drawn, the new place waits hidden, the old one held
// whole over it, until the new place's pictures are decoded; then the old fades.
TEST(BuilderDrawingEveryFrame, TheNewPlaceShowsAndTheOldFadesOnceItsPicturesAreDecoded) {
    GameHarness harness({.windowWidth = 640, .windowHeight = 960, .drawEveryFrame = true});
    Game& game = harness.game();
    startNewGame(game, kPlainPrisoner);
    createLocation(game, "bg_outdoor6");
    // Lets the first change finish, so that the layer taken as the old one is whole and not itself
    // fading.
    harness.ms(kSceneFadeMs + 100);
    const auto old = game.sceneGrp.layer;
    // Straight after this call scene.layer is already the new, hidden layer, which is why the old
    // one had to be saved before.
    createLocation(game, "bg_outdoor5");
    const auto fresh = game.sceneGrp.layer;
    EXPECT_FALSE(fresh->isVisible);
    EXPECT_EQ(old->alpha, 1);
    // The cap of 300 frames ends the loop if the pictures never arrive, and the assert after it
    // then fails. The short sleep gives the decoding real time between frames.
    for (int frame = 0; frame < 300 && !fresh->isVisible; ++frame) {
        harness.frames(1);
        // This also covers the frame in which the new place appears, so the old layer starts to
        // fade after that frame, not during it.
        EXPECT_EQ(old->alpha, 1) << "the old place holds until the new one is ready";
        if (!fresh->isVisible) usleep(1000);
    }
    ASSERT_TRUE(fresh->isVisible);
    harness.ms(kSceneFadeMs + 100);
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(blockerIn(game, kSceneFadeBlocker), nullptr);
}

TEST_F(Builder, TheBlockerSwallowsTapsAboveTheNewScene) {
    build("bg_outdoor6");
    createLocation(game, "bg_outdoor5");
    const auto blocker = blockerIn(game, kSceneFadeBlocker);
    ASSERT_NE(blocker, nullptr);
    const auto& children = runtime.stage().children();
    const auto at = [&](const platform::NodePtr& n) { return std::find(children.begin(), children.end(), n); };
    // Later children lie above earlier ones, so the blocker has to come after the new layer to get
    // the tap first.
    EXPECT_GT(at(blocker), at(scene.layer));
    auto f = inmate(60, 150);
    // Aims 20 above the figure's feet, at its body. The same tap is repeated after the fade and
    // then selects the figure, which shows that the first was blocked and not a miss.
    runtime.tap(f->x, f->y - 20);
    runtime.runFrames(2);
    EXPECT_EQ(scene.currentSelectedChar, nullptr);
    runtime.advance(kSceneFadeMs);
    runtime.tap(f->x, f->y - 20);
    runtime.runFrames(2);
    EXPECT_EQ(scene.currentSelectedChar, f);
}

TEST_F(Builder, TheOldSceneFadesOverTheNewOneAndGoes) {
    build("bg_outdoor6");
    const auto oldLayer = scene.layer;
    // A copy of the list, since the scene's own list is refilled by the next build.
    const auto oldFigures = scene.allCharArray;
    ASSERT_FALSE(oldFigures.empty());
    // Gives the figure a running walk, so there is something to cancel. A walk left in tranArray
    // would go on moving a figure whose scene is gone.
    walkToDestination(game, *oldFigures.front(), true);
    createLocation(game, "bg_outdoor5");
    const auto& children = runtime.stage().children();
    // The new layer has to come earlier among the children than the old one, which then covers it
    // and fades to reveal it.
    EXPECT_LT(std::find(children.begin(), children.end(), scene.layer),
              std::find(children.begin(), children.end(), oldLayer));
    EXPECT_TRUE(oldFigures.front()->tranArray.empty());
    EXPECT_EQ(log.count("removeAllFaces"), 1);
    EXPECT_EQ(log.count("hideSpinBoxGrp"), 1);
    runtime.advance(300);
    // 300 ms is half of the fade. The tolerance leaves room for the step of a frame, and 350 ms
    // more passes the end.
    EXPECT_NEAR(oldLayer->alpha, 0.5, 0.06);
    runtime.advance(350);
    EXPECT_EQ(oldLayer->parent(), nullptr);
}

TEST_F(Builder, TheOpenBubbleGoesWithTheOldScene) {
    build("bg_outdoor6");
    createDialogue(game, "See you.", {.node = inmate(100, 300), .name = "Bob"});
    // The game drops its own pointer during the change, so this one is needed to see that the
    // bubble also left the stage.
    const auto bubble = game.speech.dialogueGrp;
    createLocation(game, "bg_outdoor5");
    EXPECT_FALSE(game.speech.dialogueGrp);
    EXPECT_EQ(bubble->parent(), nullptr);
}

TEST_F(Builder, ANewSceneStartsFromTheDefaults) {
    build("bg_outdoor6");
    // The flags and the event are set as if the old scene had left them behind, and the next build
    // has to clear them.
    scene.checkChangeScene = true;
    game.dispatch.eventLock = true;
    scene.currentEvent = "parole";
    createLocation(game, "bg_laundry", true);
    EXPECT_EQ(scene.whichScene, "bg_laundry");
    EXPECT_TRUE(scene.isWork);
    EXPECT_TRUE(scene.allCharClickable);
    EXPECT_FALSE(scene.checkChangeScene);
    EXPECT_FALSE(game.dispatch.eventLock);
    EXPECT_FALSE(scene.currentEvent);
    EXPECT_EQ(scene.mainCharSkillArray, (ButtonRow{"deselect", "inventory", "myJobs", "escapePlan"}));
    EXPECT_EQ(scene.locationName, "laundry");
    // The same place again without the work argument: isWork must come from this call and not
    // remain from the last one.
    createLocation(game, "bg_laundry");
    EXPECT_FALSE(scene.isWork);
}

// The layer is made but stays empty. The arrival rules still run, and before the buttons are
// shown, with no figure to show them for.
TEST_F(Builder, AnUnknownPlaceIsAnEmptySceneWithTheLocationsRow) {
    createLocation(game, "bg_nowhere");
    EXPECT_TRUE(scene.allCharArray.empty());
    EXPECT_EQ(scene.layer->numChildren(), 0u);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"arrivalRules", "showActionButtons"}));
    EXPECT_EQ(log.buttonsFor, (std::vector<CharFigure*>{nullptr}));
}

TEST_F(Builder, ASettledBarIsLeftAloneAndTheMainMenuHasNoArrivalRules) {
    // This replaces the fixture's hook, so it has to log its own call. By setting barSettled it
    // tells the build that the buttons are already chosen.
    stageHooks(game).arrivalRules.install([this](Game& g) {
        log.calls.push_back("arrivalRules");
        g.sceneGrp.barSettled = true;
    });
    createLocation(game, "bg_outdoor6");
    EXPECT_EQ(log.count("showActionButtons"), 0);
    createLocation(game, "mainMenu");
    // Still 1 after two builds, so the second, the main menu, did not run the rules.
    EXPECT_EQ(log.count("arrivalRules"), 1);
    EXPECT_EQ(log.count("showActionButtons"), 0);
}

struct PlaceCase {
    const char* id;
    const char* locationName;
    const char* background = nullptr;  // the identifier's picture when none
};

TEST_F(Builder, EveryScheduledPlaceBuildsItsBackgroundAndThePlayer) {
    const PlaceCase places[] = {
        {"bg_outdoor1", "outdoor"}, {"bg_outdoor6", "outdoor"}, {"bg_cell1", "cell"},     {"bg_cell6", "cell"},
        {"bg_kitchen", "kitchen"},  {"bg_toilet", "toilet", "bg_toilet2.png"},    {"bg_laundry", "laundry"}, {"bg_breakroom", "breakroom"},
        {"bg_wardenOffice", "wardenOffice"},
    };
    for (const PlaceCase& place : places) {
        // An unknown place builds an empty scene without complaint, so a missing table entry is
        // reported here, before the build.
        ASSERT_NE(locationTable().find(place.id), nullptr) << place.id;
        build(place.id);
        EXPECT_EQ(scene.locationName, place.locationName) << place.id;
        ASSERT_NE(scene.mainChar, nullptr) << place.id;
        EXPECT_TRUE(scene.mainChar->isPlayer);
        // The background is the layer's first child, which puts it behind all that is added later.
        const auto background = std::dynamic_pointer_cast<platform::Image>(scene.layer->child(0));
        ASSERT_NE(background, nullptr) << place.id;
        EXPECT_EQ(background->name, place.background ? place.background : std::string(place.id) + ".png");
        EXPECT_DOUBLE_EQ(background->y, 318);
    }
}

TEST_F(Builder, TheOwnCellShowsItsCellmatesAndItsRouteLabel) {
    // Three cellmates and the player make the four figures expected in the first cell. The third
    // has no mates set, so the player is alone there.
    game.data.cellMate1 = {40, 41, 42};
    build("cell1");
    EXPECT_EQ(scene.locationFullName, "4 MEN CELL");
    EXPECT_EQ(scene.allCharArray.size(), 4u);
    build("cell3");
    EXPECT_EQ(scene.locationFullName, "PRIVATE CELL");
    EXPECT_EQ(scene.allCharArray.size(), 1u);
}

TEST_F(Builder, TheKitchenLayerSitsEightUnitsDown) {
    build("bg_kitchen");
    EXPECT_DOUBLE_EQ(scene.layer->y, 8);
    // The second build shows that the kitchen's offset of 8 does not carry over to the next place.
    build("bg_toilet");
    EXPECT_DOUBLE_EQ(scene.layer->y, 0);
}

}  // namespace
}  // namespace game::test
