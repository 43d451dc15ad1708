// Saves every step of the social roll's and the fight roll's coach marks, the items panel's coach
// mark, the top bar's help, the escape plan's help page, and three reels mid-spin and stopped, in
// the four languages, under the build's test output (coach_marks/), for a look at the pictures
// that teach.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/actions/fight_tutorial.h"
#include "game/actions/roll_tutorial.h"
#include "game/actions/commands/escape_start.h"
#include "game/pages/top_bar_areas.h"
#include "game/roll/description_panel.h"
#include "game/roll/roll_panel.h"
#include "game/roll/spin_box.h"
#include "game/shell/storage.h"
#include "game/stage/create_char.h"
#include "game/stage/location.h"
#include "support/new_game_fixture.h"

namespace game::test {
namespace {

const std::filesystem::path kOut = std::filesystem::path(QUARNEL_TEST_OUTPUT) / "coach_marks";

// A game in the yard with the player facing inmate 20 over a roll of `action`.
struct RollScene {
    // The language is a stored document holding a quoted string, and it goes in before the game
    // exists. The inmate is selected and the opponent's number set before the roll panel opens, so
    // the panel is built with both in place.
    explicit RollScene(const char* language, const char* action, const char* argument)
        : harness({.documents = {{kLanguageFile, std::string("\"") + language + "\""}}}), game(harness.game()) {
        startNewGame(game, kPlainPrisoner);
        game.data.charInfos.skills = {"fighter", "threaten"};
        createLocation(game, "bg_outdoor6");
        harness.ms(1000);
        game.sceneGrp.currentSelectedChar = createChar(game, CharWho::inmate(20), {.x = 100, .y = 300});
        game.sceneGrp.opponentNumber = 14;
        createRollDiceGrp(game, action, argument);
        harness.ms(1500);
    }

    // One frame runs first so that a mark created just before is drawn. Name and language make the
    // file name, as in social_step1_en.png, which keeps the four languages from overwriting each
    // other.
    void shot(const std::string& name, const char* language) {
        harness.frames(1);
        EXPECT_TRUE(harness.screenshot(kOut / (name + "_" + language + ".png"))) << name;
    }

    // Declared before `game`, which is a reference into it: members are initialised in this order.
    GameHarness harness;
    Game& game;
};

class RollTutorialScreens : public ::testing::TestWithParam<const char*> {
protected:
    // Runs before each test; a directory that already exists is no error.
    void SetUp() override { std::filesystem::create_directories(kOut); }
};

TEST_P(RollTutorialScreens, EveryStepOfTheSocialRollsCoachMarks) {
    RollScene scene(GetParam(), "beatUp", "spin");
    for (int step = 1; step <= 4; ++step) {
        // The step is written straight into the save, so each mark can be drawn without playing
        // through the one before it.
        scene.game.data.tutorialRoll = step;
        createTutorialRoll_f(scene.game);
        ASSERT_NE(scene.game.tutorialGrp, nullptr) << step;
        scene.shot("social_step" + std::to_string(step), GetParam());
    }
}

TEST_P(RollTutorialScreens, EveryStepOfTheFightRollsCoachMarks) {
    // Action and argument are the other way round from the social roll: "spin" is the current
    // action while the opponent rolls.
    RollScene scene(GetParam(), "spin", "beatUp");
    for (int step = 1; step <= 3; ++step) {
        scene.game.data.tutorialRoll2 = step;
        createTutorialRoll_f2(scene.game);
        ASSERT_NE(scene.game.tutorialGrp2, nullptr) << step;
        scene.shot("fight_step" + std::to_string(step), GetParam());
    }
}

TEST_P(RollTutorialScreens, TheItemsPanelsCoachMark) {
    RollScene scene(GetParam(), "steal", "coin");
    // With a step already stored the mark might not be due, so the field is emptied before the
    // panel opens. The mark lands in `tutorialGrp2`, the group the fight roll's marks use too.
    scene.game.data.tutorialItem.reset();
    createDescriptionGrp(scene.game, {.titlePicture = scene.game.texts.picture("t_itemsRequired.png"),
                                      .data = ItemsData{{{"longNail", 2}}}});
    ASSERT_NE(scene.game.tutorialGrp2, nullptr);
    scene.shot("items", GetParam());
}

TEST_P(RollTutorialScreens, ThreeReelsMidSpinAndStopped) {
    RollScene scene(GetParam(), "beatUp", "spin");
    ASSERT_NE(scene.game.spinBoxGrp, nullptr);
    ASSERT_EQ(scene.game.spinBoxGrp->numOfRolles, 3);
    startSpin(scene.game);
    scene.harness.frames(5);
    scene.shot("reels_spinning", GetParam());
    // 29 frames after the start in all. The counter has to pass 3, the number of reels, before the
    // picture counts as stopped.
    scene.harness.frames(24);
    EXPECT_GT(scene.game.spinBoxGrp->counterAll, 3) << "every reel has stopped";
    scene.shot("reels_stopped", GetParam());
}

TEST_P(RollTutorialScreens, TheTopBarsHelpAndTheEscapePlansHelpPage) {
    // Builds its own game, since RollScene would put a roll panel on the stage.
    GameHarness harness({.documents = {{kLanguageFile, std::string("\"") + GetParam() + "\""}}});
    Game& game = harness.game();
    startNewGame(game, kPlainPrisoner);
    createLocation(game, "bg_outdoor6");
    harness.ms(1000);
    tutorial_topNav_f(game, nullptr);
    harness.frames(1);
    EXPECT_TRUE(harness.screenshot(kOut / (std::string("top_bar_help_") + GetParam() + ".png")));
    harness.tap(160, 300);
    harness.ms(200);
    showEscapeHelp(game);
    harness.ms(800);
    ASSERT_TRUE(game.skillPageGrp);
    EXPECT_TRUE(harness.screenshot(kOut / (std::string("escape_help_") + GetParam() + ".png")));
}

// Five tests in four languages make 20 runs. Each language yields 12 pictures: 4 social, 3 fight,
// 1 items, 2 reels and 2 help pages.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, RollTutorialScreens, ::testing::Values("en", "fr", "cn", "cnt"));

}  // namespace
}  // namespace game::test
