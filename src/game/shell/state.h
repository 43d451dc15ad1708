#pragma once
// The shell's singletons: the running platform and language, the sound
// settings and table, the content-area layout, the borders, the scene's root
// group, the hall of fame and the files kept aside.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "game/core/deck.h"
#include "game/core/identifiers.h"
#include "game/core/one_list.h"
#include "game/shell/history_record.h"
#include "game/shell/layout.h"
#include "platform/audio.h"
#include "platform/image.h"
#include "platform/node.h"

namespace game {

struct SoundFile {
    std::map<std::string, OneList<platform::Sound>> sounds;  // one entry, or a list (ppl, idle)

    Deck<int> pplArray;      // the voice-clip deck: numbers of the ppl clips; its cursor is the count
    int idleCount = 0;       // the last idle clip played
    int musicCount = 1;      // the last daily track played

    // The sound of a key, or its n-th one; empty (plays nothing) when unknown.
    platform::Sound sound(const std::string& key, int n = 1) const;
    int listSize(const std::string& key) const;
};

// The pictures kept above everything: the two tall-screen borders that hide
// what lies beyond the capped layout, and the tablet frame.
struct Borders {
    std::shared_ptr<platform::Image> soLongBorder;   // below, upside down
    std::shared_ptr<platform::Image> soLongBorder2;  // above
    std::shared_ptr<platform::Image> ipadBorder;     // the tablet frame
};

// The in-game menu's twin toggles; the menu fills them in while it is open.
struct SoundToggles {
    platform::NodeWatch musicOn;   // b_music1
    platform::NodeWatch musicOff;  // b_music2
    platform::NodeWatch soundOn;   // b_sound1
    platform::NodeWatch soundOff;  // b_sound2
};

struct ShellState {
    std::string platformName = "Android";
    std::string language{kDefaultLanguage};  // names the folders of texts and pictures
    OneList<double> musicSetting{1, 1, 1};    // sound on, music on, screenshot counter
    std::string currentMusic;
    SoundFile soundFile;
    Layout layout;
    Borders borders;
    std::shared_ptr<platform::Group> root;  // the scene's own group; game objects sit on the stage
    std::set<std::string> unreadableFiles;  // kept aside before they are overwritten
    HistoryData history;
    SoundToggles soundToggles;
};

}  // namespace game
