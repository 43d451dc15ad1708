// The Data file: loaded as a continued game is; a record that passes the
// check must survive the rules that index its lists by its numbers, a day
// rollover and a save.
#include "fuzz_game.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/day_rollover.h"
#include "game/shell/game_data_file.h"
#include "game/rules/logic/quest_progress.h"
#include "game/rules/logic/roster_upkeep.h"
#include "game/rules/logic/titles.h"
#include "game/shell/storage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game;
    test::GameHarness& harness = fuzz::sharedGame();
    fuzz::placeDocument(harness, kDataFile, fuzz::inputText(data, size));
    Game& game = harness.game();
    auto record = loadGameData(game);
    if (!record) return 0;
    game.data = std::move(*record);
    checkEnergy(game, 1, true);
    checkSkill(game, "boxing", true);
    checkInventory(game, "apple", 1, true);
    addInventory(game, "apple", 1);
    for (int quest = 1; quest <= game.data.gangQuest.size(); ++quest) checkIfGangQuestComplete(game, quest);
    updateGangQuestItems(game, "prisoner", game.data.charInfos.head, "extort");
    updateQuestItems(game, "friends", 1, true);
    checkTitles(game);
    endGameCompletePersonalGoal(game);
    randomWorker(game, "kitchen", 3);
    pickRandomPrisoner(game, {.notAway = true});
    weeklyReset_f(game);
    platform::encodeJson(game.data);
    return 0;
}
