#pragma once
// The two settings files: the chosen language and the sound settings, and the
// channel volumes that the sound settings give.
#include <cstddef>
#include <string>

namespace game {

class Game;

// Positions of musicSetting (1-based): 1 means on, any other value off.
inline constexpr int kSoundOn = 1;
inline constexpr int kMusicOn = 2;
inline constexpr int kScreenshotCount = 3;
inline constexpr std::size_t kMusicSettingSize = 3;

inline constexpr int kLastMusicChannel = 3;  // channels 1 to 3 carry music, the rest effects
inline constexpr float kMusicVolume = 0.5f;
inline constexpr float kEffectsVolume = 1.0f;

// The language file's code; "en" when it is missing, unreadable or not a known
// code. A file that is no JSON text is kept aside before the next write.
std::string readLanguage(Game& game);

// musicSetting from the music file; 1, 1, 1 when it is missing or is not a list
// of three numbers, in which case it is kept aside before the next write.
void loadMusicSetting(Game& game);
// Writes musicSetting to the music file as it stands; false when it could not be written.
bool saveMusicSetting(Game& game);

// Sets the channel volumes from musicSetting and shows the matching toggle of
// each pair while the in-game menu is open.
void applySoundSettings(Game& game);

}  // namespace game
