/*
 * Reads and writes the language and sound settings, and turns the sound settings into channel
 * volumes and toggle pictures. Loading only fills musicSetting; applySoundSettings must run
 * afterwards, and after each change, for it to be heard or seen.
 */
#include "game/shell/settings.h"

#include <cmath>
#include <vector>

#include "game/game.h"
#include "game/rules/tables/texts.h"
#include "game/shell/storage.h"
#include "platform/audio.h"

namespace game {

namespace {

// Whole numbers are written back as whole numbers.
platform::Json numberJson(double value) {
    // For example, 1.0 is written as 1 and 0.5 stays 0.5. The size bound keeps the cast within the
    // range of long long.
    if (std::trunc(value) == value && std::abs(value) < 1e15) return static_cast<long long>(value);
    return value;
}

void showTwin(const platform::NodeWatch& whenOn, const platform::NodeWatch& whenOff, bool on) {
    // Each picture is checked on its own, so a closed menu makes this do nothing.
    if (auto node = whenOn.get()) node->isVisible = on;
    if (auto node = whenOff.get()) node->isVisible = !on;
}

}  // namespace

std::string readLanguage(Game& game) {
    const auto code = loadJsonFile<std::string>(game, kLanguageFile);
    return languageOrDefault(code.value_or(""));
}

void loadMusicSetting(Game& game) {
    const auto values = loadJsonFile<std::vector<double>>(game, kMusicFile);
    if (!values) return;
    // A list of another length leaves musicSetting as it was.
    if (values->size() == kMusicSettingSize) game.musicSetting = OneList<double>(*values);
    else markUnreadable(game, kMusicFile, "not three settings");
}

bool saveMusicSetting(Game& game) {
    platform::Json list = platform::Json::array();
    for (double value : game.musicSetting) list.push_back(numberJson(value));
    return saveValue(game, kMusicFile, platform::dumpJson(list));
}

void applySoundSettings(Game& game) {
    const bool musicOn = game.musicSetting[kMusicOn] == 1;
    const bool soundOn = game.musicSetting[kSoundOn] == 1;
    for (int channel = 1; channel <= platform::kChannelCount; ++channel) {
        const bool music = channel <= kLastMusicChannel;
        const bool on = music ? musicOn : soundOn;
        // Switching off sets the volume to 0 and stops nothing, so switching on again needs only
        // the volume.
        game.audio.setVolume(channel, on ? (music ? kMusicVolume : kEffectsVolume) : 0.0f);
    }
    showTwin(game.soundToggles.musicOn, game.soundToggles.musicOff, musicOn);
    showTwin(game.soundToggles.soundOn, game.soundToggles.soundOff, soundOn);
}

}  // namespace game
