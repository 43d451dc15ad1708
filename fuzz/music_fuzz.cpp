// The music file: read and applied to the channels as at the start.
#include "fuzz_game.h"
#include "game/shell/settings.h"
#include "game/shell/storage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game;
    test::GameHarness& harness = fuzz::sharedGame();
    fuzz::placeDocument(harness, kMusicFile, fuzz::inputText(data, size));
    Game& game = harness.game();
    game.musicSetting = {1, 1, 1};
    loadMusicSetting(game);
    applySoundSettings(game);
    return 0;
}
