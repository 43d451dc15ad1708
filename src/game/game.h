#pragma once
// The game context: the one game scene. It owns the random source and the
// hooks, and every subsystem's singletons through that subsystem's state
// (each one's own state.h). Module functions take Game& first; there are no
// globals.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "game/bar/state.h"
#include "game/core/hook.h"
#include "game/core/random.h"
#include "game/escape/state.h"
#include "game/interface/state.h"
#include "game/pages/state.h"
#include "game/roll/state.h"
#include "game/rules/state.h"
#include "game/shell/state.h"
#include "game/stage/state.h"

namespace platform { class Audio; class Runtime; class Storage; }

namespace game {

inline constexpr const char* kGameVersion = "1.6.1";
// The game's two fonts.
inline constexpr const char* kMyFont = "Bromine";
inline constexpr const char* kMyFont2 = "Komika Jam";

struct GameOptions {
    std::filesystem::path dataDir;  // holds content/ and assets/
    std::optional<std::uint64_t> seed;                 // else seeded from the clock
    bool verbose = false;
};

// The subsystems' states, in the order of the layers.
class Game : public RulesState,
             public ShellState,
             public InterfaceState,
             public BarState,
             public StageState,
             public RollState,
             public PagesState,
             public EscapeState {
public:
    Game(platform::Runtime& runtime, GameOptions options);
    ~Game();

    platform::Runtime& runtime;
    platform::Audio& audio;      // the runtime's
    platform::Storage& storage;  // the runtime's documents directory
    GameOptions options;
    Random random;
    HookSets hooks;  // each layer's calls up, reached through its own header (bar/bar_hooks.h, ...)
    platform::FrameListenerHandle enterFrameListener;  // the scene's own per-frame listener
};

}  // namespace game
