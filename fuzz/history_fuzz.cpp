// The History file: loaded as at the start, then written and read back: the
// record must come back the same.
#include <cstdlib>

#include "fuzz_game.h"
#include "game/shell/history.h"
#include "game/shell/storage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game;
    test::GameHarness& harness = fuzz::sharedGame();
    fuzz::placeDocument(harness, kHistoryFile, fuzz::inputText(data, size));
    Game& game = harness.game();
    loadHistory(game);
    const auto again = platform::decodeJson<HistoryData>(platform::encodeJson(game.history));
    if (!again || *again != game.history) std::abort();
    return 0;
}
