#include <gtest/gtest.h>

#include <filesystem>

#include "game/app/session.h"
#include "game/rules/rules_hooks.h"
#include "game/interface/outcome_panel.h"
#include "platform/image.h"
#include "platform/runtime.h"
#include "support/storage_temp_dir.h"

namespace game {
namespace {

// A session may end before its runtime: nothing the game left running may call
// into it afterwards (ASan reports any use of the freed game).
TEST(GameSession, EndingBeforeTheRuntimeTakesTheGameOffIt) {
    platform::test::TempDir documents;
    platform::RuntimeOptions options;
    options.documentsDir = documents.path();
    options.imagesDir = std::filesystem::path(QUARNEL_DATA_DIR) / "assets" / "images";
    auto runtime = platform::Runtime::createHeadless(options);
    const std::size_t runtimeListeners = runtime->frameListeners().count();
    {
        GameOptions gameOptions;
        gameOptions.dataDir = QUARNEL_DATA_DIR;
        gameOptions.seed = 3;
        GameSession session(*runtime, gameOptions);
        Game& game = session.game;
        runtime->runFrames(2);
        // Deferred work capturing the game: the banner's tweens, a node-owned
        // frame and key listener, a timer.
        rulesHooks(game).showNotEnough(game, NotEnoughKind::money);
        auto owner = game.root->insert(std::make_shared<platform::Image>("x.png", 1, 1));
        runtime->frameListeners().add([&game](const platform::FrameEvent&) { game.random.random(); }, owner);
        runtime->input().addKeyListener([&game](const platform::KeyEvent&) { return game.random.random() < 2; }, owner);
        runtime->timers().after(500, [&game] { rulesHooks(game).showNotEnough(game, NotEnoughKind::energy); }, 1, owner);
        runtime->runFrames(5);
    }
    EXPECT_EQ(runtime->stage().numChildren(), 0u);
    EXPECT_EQ(runtime->frameListeners().count(), runtimeListeners);
    EXPECT_EQ(runtime->timers().count(), 0u);
    EXPECT_EQ(runtime->transitions().count(), 0u);
    runtime->advance(5000);
    runtime->pressKey("back");
    runtime->runFrames(3);
}

}  // namespace
}  // namespace game
