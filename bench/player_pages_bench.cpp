// Opening the player's pages: the character page's longest list (a full
// page of 16 friends, with portraits), a pet's item page (the most source
// rows), the crafting list and the inventory with every item, each under
// 20 ms; the character page also up to its first drawn frame.
#include <benchmark/benchmark.h>

#include "game/game.h"
#include "game/pages/char_page.h"
#include "game/pages/crafting_list.h"
#include "game/pages/item_page.h"
#include "game/interface/blockers.h"
#include "game/pages/list_page.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/day_rollover.h"
#include "game/rules/logic/setup_character.h"
#include "game/rules/tables/game_table.h"
#include "game/stage/main_menu.h"
#include "platform/runtime.h"
#include "support/game_harness.h"

namespace {

struct BusyPlayer {
    BusyPlayer() {
        game::removeMainMenuHeader(game);
        game::setupCharacter(game, 9);
        game::createWeeklyReset(game);
        game::weeklyReset_f(game);
        game.data.tutorial = 11;
        auto& relations = game.data.relationPrisoner;
        for (int n = 1; n <= relations.size(); ++n) relations[n] = 100;  // everyone present is a friend
        for (int n = 0; n < 40; ++n) game.data.titles.push_back("titles_goodBoy");
    }
    // Takes the open page away at once, as if it had been closed.
    void dropPage() {
        if (!game.skillPageGrp) return;
        game.skillPageGrp->blocker->removeSelf();
        game.skillPageGrp->removeSelf();
        game.skillPageGrp = nullptr;
        game::destroyBlocker(game);
    }
    game::test::GameHarness harness;
    game::Game& game = harness.game();
    platform::Runtime& runtime = harness.runtime();
};

void openCharPageFriends(benchmark::State& state) {
    BusyPlayer player;
    for (auto _ : state) {
        game::createCharPage(player.game, 7);
        state.PauseTiming();
        player.runtime.runFrames(1);
        state.counters["nodes"] = static_cast<double>(player.game.skillPageGrp->numChildren());
        player.dropPage();
        state.ResumeTiming();
    }
}
BENCHMARK(openCharPageFriends)->Unit(benchmark::kMillisecond);

// The same up to its first drawn frame (headless, read back), the slide-in's first step.
void openCharPageFriendsDrawn(benchmark::State& state) {
    BusyPlayer player;
    for (auto _ : state) {
        game::createCharPage(player.game, 7);
        player.runtime.runFrames(1);
        benchmark::DoNotOptimize(player.runtime.captureFrame());
        state.PauseTiming();
        player.dropPage();
        state.ResumeTiming();
    }
}
BENCHMARK(openCharPageFriendsDrawn)->Unit(benchmark::kMillisecond);

void openPetItemPage(benchmark::State& state) {
    BusyPlayer player;
    for (auto _ : state) {
        game::createItemPage(player.game, "petRoachKing");
        state.PauseTiming();
        player.runtime.runFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(openPetItemPage)->Unit(benchmark::kMillisecond);

void openCraftingList(benchmark::State& state) {
    BusyPlayer player;
    for (auto _ : state) {
        game::createListGrp(player.game, game::kCraftingList);
        state.PauseTiming();
        player.runtime.runFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(openCraftingList)->Unit(benchmark::kMillisecond);

// The inventory holding one of every item of the catalogue.
void openInventoryWithEveryItem(benchmark::State& state) {
    BusyPlayer player;
    for (const std::string& item : player.game.table.allItemsList) game::addInventory(player.game, item, 1);
    for (auto _ : state) {
        game::createListGrp(player.game, "inventory");
        state.PauseTiming();
        player.runtime.runFrames(1);
        state.ResumeTiming();
    }
    state.counters["rows"] = player.game.listScroll.myItemArray.size();
}
BENCHMARK(openInventoryWithEveryItem)->Unit(benchmark::kMillisecond);

}  // namespace
