// The language file: read as at the start; the code is always one the game has.
#include <cstdlib>

#include "fuzz_game.h"
#include "game/rules/tables/texts.h"
#include "game/shell/settings.h"
#include "game/shell/storage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game;
    test::GameHarness& harness = fuzz::sharedGame();
    fuzz::placeDocument(harness, kLanguageFile, fuzz::inputText(data, size));
    if (languageOrDefault(readLanguage(harness.game())) != readLanguage(harness.game())) std::abort();
    return 0;
}
