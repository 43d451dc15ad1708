#pragma once
// The game context: the one game scene. It owns the random source, the text
// tables, the roster, the rule tables, the running game, the hall of fame and
// the interface singletons. Module functions take Game& first; there are no
// globals.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "game/actions/bottom_bar.h"
#include "game/hooks.h"
#include "game/interface/blockers.h"
#include "game/interface/kit_state.h"
#include "game/interface/text_wrap.h"
#include "game/interface/top_bar.h"
#include "game/pages/state.h"
#include "game/rules/game_data.h"
#include "game/rules/game_table.h"
#include "game/rules/one_list.h"
#include "game/rules/roster.h"
#include "game/rules/texts.h"
#include "game/shell/borders.h"
#include "game/shell/history.h"
#include "game/shell/layout.h"
#include "game/shell/random.h"
#include "game/shell/settings.h"
#include "game/shell/sounds.h"
#include "platform/handle.h"
#include "game/stage/scene_grp.h"

namespace platform { class Audio; class Group; class Runtime; class Storage; }

namespace game {

class CommandTable;

inline constexpr const char* kGameVersion = "1.6.1";
// The game's two fonts.
inline constexpr const char* kMyFont = "Bromine";
inline constexpr const char* kMyFont2 = "Komika Jam";

struct GameOptions {
    std::filesystem::path dataDir = QUARNEL_DATA_DIR;  // holds content/ and assets/
    std::optional<std::uint64_t> seed;                 // else seeded from the clock
    bool verbose = false;
};

class Game : public StageState, public PagesState {
public:
    Game(platform::Runtime& runtime, GameOptions options);

    platform::Runtime& runtime;
    platform::Audio& audio;      // the runtime's
    platform::Storage& storage;  // the runtime's documents directory
    GameOptions options;
    Random random;

    // Set at start-up and by the scene's load.
    std::string platformName = "Android";
    std::string language{kDefaultLanguage};  // names the folders of texts and pictures
    WrapMode textMode = WrapMode::words;      // chosen by the language at load, kept for the run
    OneList<double> musicSetting{1, 1, 1};    // sound on, music on, screenshot counter
    std::string currentMusic;
    SoundFile soundFile;
    Layout layout;
    Borders borders;
    std::shared_ptr<platform::Group> root;  // the scene's own group; game objects sit on the stage
    std::set<std::string> unreadableFiles;  // kept aside before they are overwritten

    Texts texts;
    Roster roster;
    GameTable table;
    GameData data;
    HistoryData history;

    Blockers blockers;
    SoundToggles soundToggles;
    TopNavGrp topNavGrp;
    BtmNavGrp btmNavGrp;
    ItemPageGrp itemPageGrp;
    SpeechState speech;
    OutComeGrp outComeGrp;
    TopRelationGrp topRelationGrp;
    std::shared_ptr<const CommandTable> commandTable;  // every command the dispatcher knows
    Hooks hooks;
    platform::FrameListenerHandle enterFrameListener;  // the scene's own per-frame listener
};

}  // namespace game
