/*
 * Starts whole games through GameHarness and checks what stands on the stage after loading: the
 * first-launch state, the seeded voice clip deck and the border pictures of unusually shaped
 * screens. The harness takes its window size, seed and first-launch flag at construction, so the
 * options are filled in before it is built. The border test reads the stage twice, as loaded and
 * again after a blocker and the scene are added, because the borders must still be the last
 * children then.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/app/scene.h"
#include "game/interface/blockers.h"
#include "game/shell/storage.h"
#include "platform/image.h"
#include "support/game_harness.h"

namespace game {
namespace {

using test::GameHarness;
using test::HarnessOptions;

TEST(GameScene, FirstLaunchLoadsOnAnEmptyDocumentsDirectoryAndWritesOnlyTheLanguage) {
    GameHarness harness({.firstLaunch = true});
    Game& game = harness.game();
    EXPECT_EQ(game.language, "en");
    EXPECT_EQ(game.layout.layoutHeight, 480);
    EXPECT_EQ(game.layout.screenTopY, 0);
    EXPECT_TRUE(game.history.prisoner.empty());
    EXPECT_TRUE(game.history.titles.empty());
    EXPECT_EQ(game.musicSetting, (OneList<double>{1, 1, 1}));
    EXPECT_EQ(game.soundFile.pplArray.size(), 10);
    EXPECT_TRUE(game.root);
    EXPECT_EQ(game.root->numChildren(), 0u);
    EXPECT_EQ(game.root->parent(), &harness.runtime().stage());
    // Entering the scene hands back the root that already hangs on the stage, so no second one is
    // built.
    EXPECT_EQ(enterGameScene(game), game.root);
    harness.frames(3);
    // The names are read after three frames, so a file written by the first frames would show up
    // here as well.
    EXPECT_EQ(harness.documentNames(), (std::vector<std::string>{kLanguageFile}));
    EXPECT_EQ(game.sceneGrp.whichScene, "mainMenu");

    // The shot goes beside the documents directory, not into it, and takes that directory's name
    // with ".png" added.
    const auto shot = harness.documentsDir().parent_path() / (harness.documentsDir().filename().string() + ".png");
    EXPECT_TRUE(harness.screenshot(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
    std::filesystem::remove(shot);
}

TEST(GameScene, TheSeedReplaysTheVoiceClipDeck) {
    HarnessOptions options;
    options.seed = 42;
    GameHarness first(options), second(options);
    EXPECT_EQ(first.game().soundFile.pplArray.cards(), second.game().soundFile.pplArray.cards());
}

// Looks at direct children only, in stage order. Children that are not images, such as the game's
// root group, fail the cast and are skipped.
std::vector<std::string> pictureNames(const platform::Group& stage) {
    std::vector<std::string> names;
    for (const auto& child : stage.children())
        if (const auto* picture = dynamic_cast<const platform::Image*>(child.get())) names.push_back(picture->name);
    return names;
}

TEST(GameScene, TallAndWideScreensGetTheirBordersKeptOnTop) {
    struct Case { int width, height; std::vector<std::string> pictures; };
    // The sizes stand in pairs on both sides of a limit: 570 high has no border and 571 has two,
    // 330 wide has none and 331 has one.
    for (const Case& c : {Case{320, 570, {}},
                          Case{320, 571, {"topNav_solong.png", "topNav_solong.png"}},
                          Case{331, 480, {"ipadBorder.png"}},
                          Case{330, 480, {}}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        HarnessOptions options;
        options.windowWidth = c.width;
        options.windowHeight = c.height;
        GameHarness harness(options);
        Game& game = harness.game();
        auto& stage = harness.runtime().stage();
        EXPECT_EQ(pictureNames(stage), c.pictures);
        const auto expectBounds = [](const std::shared_ptr<platform::Image>& picture, platform::Bounds bounds) {
            // A failed ASSERT here leaves only the lambda, before the null picture is read; the
            // test itself goes on.
            ASSERT_TRUE(picture);
            const auto drawn = picture->contentBounds();
            EXPECT_DOUBLE_EQ(drawn.xMin, bounds.xMin);
            EXPECT_DOUBLE_EQ(drawn.yMin, bounds.yMin);
            EXPECT_DOUBLE_EQ(drawn.xMax, bounds.xMax);
            EXPECT_DOUBLE_EQ(drawn.yMax, bounds.yMax);
        };
        if (c.height == 571) {
            EXPECT_EQ(game.layout.layoutHeight, 569);
            expectBounds(game.borders.soLongBorder, {0, 522, 320, 632});  // centred at y 577
            EXPECT_EQ(game.borders.soLongBorder->xScale, -1);
            EXPECT_EQ(game.borders.soLongBorder->yScale, -1);
            expectBounds(game.borders.soLongBorder2, {0, -155, 320, -45});  // centred at y -100
        }
        if (c.width == 331) expectBounds(game.borders.ipadBorder, {-32, -16, 352, 496});  // 384 x 512 at the centre

        // Both calls can add to the stage after the borders were made, which would cover the
        // borders if they were not kept on top.
        createBlocker(game);
        enterGameScene(game);
        const auto& children = stage.children();
        EXPECT_EQ(pictureNames(stage), c.pictures);
        // With no pictures expected the range is empty and the check passes. Otherwise the last
        // one or two children must be images, and the name check above has shown that the stage
        // holds no others.
        EXPECT_TRUE(std::all_of(children.end() - static_cast<std::ptrdiff_t>(c.pictures.size()), children.end(),
                                [](const auto& child) { return dynamic_cast<platform::Image*>(child.get()); }));
    }
}

}  // namespace
}  // namespace game
