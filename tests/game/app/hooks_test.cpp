#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/actions/actions_hooks.h"
#include "game/bar/bar_hooks.h"
#include "game/interface/interface_hooks.h"
#include "game/pages/pages_hooks.h"
#include "game/roll/roll_hooks.h"
#include "game/rules/rules_hooks.h"
#include "game/stage/stage_hooks.h"
#include "support/game_harness.h"

namespace game {
namespace {

// Each hook registers itself in its layer's set, so a hook added to a set is
// checked here without being listed; a new set is caught by the count.
TEST(GameScene, EveryHookIsInstalledOnceTheSceneHasLoaded) {
    test::GameHarness harness;
    Game& game = harness.game();
    rulesHooks(game);
    interfaceHooks(game);
    barHooks(game);
    rollHooks(game);
    pagesHooks(game);
    stageHooks(game);
    actionsHooks(game);

    int sets = 0;
    int hooks = 0;
    std::vector<std::string> uninstalled;
    game.hooks.forEach([&](const HookSet& set) {
        ++sets;
        for (const HookBase* hook : set.hooks()) {
            ++hooks;
            if (!hook->installed()) uninstalled.push_back(std::string(set.layer()) + "." + hook->name());
        }
    });
    EXPECT_EQ(uninstalled, std::vector<std::string>{});
    EXPECT_EQ(sets, 7) << "a set made at load that this test does not list";
    EXPECT_GT(hooks, 0);
}

}  // namespace
}  // namespace game
