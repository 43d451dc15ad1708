#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "game/interface/emote_faces.h"
#include "game/rules/tables/game_table.h"
#include "game/figure/char_figure.h"
#include "game/stage/figure_kit.h"
#include "game/stage/location.h"
#include "game/stage/walking.h"
#include "game/rules/logic/setup_character.h"
#include "platform/placeholder_census.h"
#include "support/escape_routes.h"
#include "support/new_game_fixture.h"

namespace game::test {
namespace {

// The pictures of the people: figure parts, heads, shadow, markers, emotes, blood.
bool isPeoplePicture(const std::string& name) {
    for (const char* prefix : {"prisonChar_", "shadow", "dialogue_face_", "dialogueBox_small", "b_walk_", "b_arrow_",
                               "bloodFloor", "dog", "pet", "photoBG", "head__who"})
        if (name.rfind(prefix, 0) == 0) return true;
    return false;
}

std::string peoplePlaceholders() {
    std::string missing;
    for (const std::string& name : platform::missingNames(platform::MissingKind::picture))
        if (isPeoplePicture(name)) missing += name + " ";
    return missing;
}

// The yard at @2x full of people with their emotes; one of them alone, marked,
// in three frames of one step of his walk and in his fall; then the player in
// each disguise; a shift with brooms, and the chair. No picture of the people is drawn as a placeholder.
TEST(PeopleScreenshots, ACrowdAWalkAFallAndTheDisguisesAtDoubleSize) {
    const std::filesystem::path out = std::filesystem::path(QUARNEL_TEST_OUTPUT) / "people";
    std::filesystem::create_directories(out);
    GameHarness harness({.seed = 4, .windowWidth = 640, .windowHeight = 960});
    Game& game = harness.game();
    startNewGame(game, kPlainPrisoner);
    game.data.tutorial = 11;
    OneList<int> crowd;
    for (int n = 1; n < 40; ++n) crowd.push_back(n);
    game.data.sortPpl["others2"] = crowd;
    createLocation(game, "bg_outdoor6");
    harness.ms(1000);
    const char* faces[] = {"happy", "cry", "sad", "angry", "satisfy", "excited", "dead"};
    int k = 0;
    for (const auto& figure : game.sceneGrp.allCharArray) createDialogueFace(game, *figure, faces[k++ % 7]);
    harness.ms(1000);
    EXPECT_TRUE(harness.screenshot(out / "yard_crowd.png"));

    CharFigurePtr walker;  // the inmate nearest the middle of the screen
    for (const auto& figure : game.sceneGrp.allCharArray)
        if (!figure->isPlayer && (!walker || std::abs(figure->x - 160) < std::abs(walker->x - 160))) walker = figure;
    ASSERT_TRUE(walker);
    removeAllFaces(game);
    for (const auto& figure : game.sceneGrp.allCharArray) figure->isVisible = figure == walker;
    createSelectMarker(game, *walker, "y");
    walker->destinationArray = {{walker->x > 160 ? walker->x - 100 : walker->x + 100, walker->y}};
    walkToDestination(game, *walker, true);
    for (int frame = 1; frame <= 3; ++frame) {
        harness.ms(130);
        EXPECT_TRUE(harness.screenshot(out / ("walk_" + std::to_string(frame) + ".png")));
    }
    charDie(game, walker.get());
    harness.ms(1800);
    EXPECT_TRUE(harness.screenshot(out / "fall.png"));

    for (const char* outfit : {"girl", "lawyer", "guard"}) {
        game.table.changeCloth = outfit;
        createLocation(game, "bg_outdoor1");
        harness.ms(1500);
        EXPECT_TRUE(harness.screenshot(out / (std::string("outfit_") + outfit + ".png")));
    }
    game.table.changeCloth = "";
    game.data.myTime = 9;
    createLocation(game, "bg_toilet", true);  // a shift with brooms
    harness.ms(1500);
    EXPECT_TRUE(harness.screenshot(out / "brooms.png"));
    game.data.charInfos.deathRow = true;  // his day has come: the chair
    game.data.sentenceDay = 0;
    game.data.myTime = 8;
    game.data.location = Location{.scene = "bg_executionRoom", .area = 1};
    createLocation(game, "bg_executionRoom");
    harness.ms(1500);
    EXPECT_TRUE(harness.screenshot(out / "chair.png"));
    EXPECT_EQ(peoplePlaceholders(), "");
}

// The escape party over the high fence at @2x, in rain coats.
TEST(PeopleScreenshots, TheEscapePartyInRainCoatsAtDoubleSize) {
    const std::filesystem::path out = std::filesystem::path(QUARNEL_TEST_OUTPUT) / "people";
    std::filesystem::create_directories(out);
    GameHarness probe;
    setupCharacter(probe.game(), kPlainPrisoner);
    const std::vector<EscapeSceneCase> cases = escapeSceneCases(probe.game());
    const auto fence = std::ranges::find_if(cases, [](const EscapeSceneCase& c) { return c.label == "HIGH FENCE"; });
    ASSERT_NE(fence, cases.end());
    GameHarness harness({.windowWidth = 640, .windowHeight = 960});
    EscapePlayer player(harness);
    player.start(fence->route, fence->step);
    harness.ms(8000);  // the party has walked in
    EXPECT_TRUE(harness.screenshot(out / "rain_coats.png"));
    EXPECT_EQ(peoplePlaceholders(), "");
}

}  // namespace
}  // namespace game::test
