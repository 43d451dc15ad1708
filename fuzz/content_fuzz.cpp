// The content tables: the input stands for each of a language's three tables
// (the English ones stay the game's); every look-up of its keys and the
// roster's use of the names must hold.
#include <filesystem>
#include <fstream>

#include "fuzz_game.h"
#include "game/rules/tables/roster.h"
#include "game/rules/tables/texts.h"
#include "platform/json.h"

namespace {

namespace fs = std::filesystem;

// A content folder with the game's English tables and a French one to fill.
const fs::path& contentDir() {
    static const fs::path dir = [] {
        const fs::path made = fs::temp_directory_path() / ("quarnel-content-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(made / "fr");
        fs::copy(fs::path(QUARNEL_DATA_DIR) / "content" / "en", made / "en",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        return made;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game;
    const std::string_view text = fuzz::inputText(data, size);
    for (const char* table : {"allText.json", "nameAndQuest.json", "titleInfo.json"})
        std::ofstream(contentDir() / "fr" / table, std::ios::binary | std::ios::trunc) << text;
    const Texts texts = Texts::load(contentDir(), "fr");
    Random random;
    random.seed(1);
    if (const auto json = platform::parseJson(text); json && json->is_object()) {
        for (const auto& [key, value] : json->items()) {
            texts.text(key);
            texts.text(key, 1);
            texts.text(key, "1");
            texts.text(key, "your", "gf");
            texts.size(key);
            texts.randomText(random, key);
            if (value.is_object())
                for (const auto& [name, inner] : value.items()) texts.randomText(random, key, name);
        }
    }
    for (const TitleInfo& title : texts.titles()) texts.titleDescription(title.id);
    const Roster roster(texts.nameAndQuest(), "fr");
    return 0;
}
