#pragma once
// The game context: the one game scene. It owns the random source, the text
// tables, the roster, the rule tables, the running game and the hall of fame.
// Module functions take Game& first; there are no globals.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "game/rules/game_data.h"
#include "game/rules/game_table.h"
#include "game/rules/roster.h"
#include "game/rules/texts.h"
#include "game/shell/history.h"
#include "game/shell/random.h"

namespace platform { class Runtime; }

namespace game {

struct GameOptions {
    std::filesystem::path dataDir = QUARNEL_DATA_DIR;  // holds content/ and assets/
    std::optional<std::uint64_t> seed;                 // else seeded from the clock
    bool verbose = false;
};

class Game {
public:
    Game(platform::Runtime& runtime, GameOptions options);

    platform::Runtime& runtime;
    GameOptions options;
    Random random;

    Texts texts;
    Roster roster;
    GameTable table;
    GameData data;
    HistoryData history;
};

}  // namespace game
