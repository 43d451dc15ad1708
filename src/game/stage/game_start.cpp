#include "game/stage/game_start.h"

#include <algorithm>

#include "game/core/contains.h"
#include "game/core/scene_ids.h"
#include "game/core/shuffle.h"
#include "game/game.h"
#include "game/interface/top_bar.h"
#include "game/rules/logic/day_rollover.h"
#include "game/rules/logic/setup_character.h"
#include "game/rules/tables/game_table.h"
#include "game/shell/game_data_file.h"
#include "game/shell/storage.h"
#include "game/stage/clock.h"
#include "game/stage/location.h"
#include "game/stage/main_menu.h"
#include "game/stage/schedule.h"

namespace game {

namespace {

constexpr int kCourtYardArea = 6;

// A record read from an older save lacks some fields; the reader gives each
// missing one its default (no phone calls, no pets, every work place at 0
// hours), so only the count of continues is left to do.
void continueGame(Game& game, GameData saved) {
    game.data = std::move(saved);
    game.table.isLoadGame = true;
    ++game.data.myRecord.loadGame;
    // The walk arrows step through the area kind the game was saved in.
    for (const char* prefix : {scenes::kOutdoorPrefix, scenes::kCellPrefix})
        if (auto scenes = areaScenes(prefix); contains(scenes, game.data.location.scene))
            game.currentLocationArray = std::move(scenes);
}

void newGame(Game& game, int prisoner) {
    setupCharacter(game, prisoner);
    game.currentLocationArray = areaScenes(scenes::kOutdoorPrefix);
    game.data.location = {game.currentLocationArray.back(), kCourtYardArea};
    createWeeklyReset(game);
    weeklyReset_f(game);
    shuffleRandomEvent(game);
}

}  // namespace

void shuffleRandomEvent(Game& game) {
    Deck<std::string>& deck = game.table.randomEvent;
    std::vector<std::string> cards = shuffleArray(game.random, deck.rules());
    const bool confrontationFirst = !cards.empty() && (cards.front() == "bully" || cards.front() == "extort");
    const auto bully = std::find(cards.begin(), cards.end(), "bully");
    if (!confrontationFirst && bully != cards.end())
        std::rotate(cards.begin(), bully, bully + 1);
    deck.reorder(std::move(cards));
}

void startGame(Game& game, bool loadSave, std::optional<int> prisoner, bool toMainMenu) {
    std::optional<GameData> saved;
    if (loadSave && checkGotSave(game, kDataFile)) saved = loadGameData(game);
    if (saved) continueGame(game, std::move(*saved));
    else newGame(game, prisoner.value_or(kDefaultPrisoner));

    removeMainMenuHeader(game);
    game.table.clearEscape();
    updateGangSign(game);
    prisonerFind_f(game);
    updateClock(game, 0);
    createLocation(game, toMainMenu ? "mainMenu" : game.data.location.scene);
    updateAllStatBars(game, true);
    updateMoneyText(game);
}

}  // namespace game
