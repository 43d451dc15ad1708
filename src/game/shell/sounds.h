#pragma once
// The sound table: every sound of the game by key, loaded once, with the
// cursors of the voice-clip deck, the idle clips and the daily music.
#include <string>
#include <vector>

namespace game {

class Game;

inline constexpr int kMusicChannel = 1;

struct SoundEntry {
    const char* key;
    std::vector<const char*> files;  // under assets/sounds
};

// Every sound of the game in load order; keys beginning with "music_" are music tracks.
const std::vector<SoundEntry>& soundTable();

// Loads every sound in the table's order; a missing file plays nothing.
void loadSounds(Game& game);

// Plays an effect on a free effect channel; the channel, or 0.
int playSound(Game& game, const std::string& key, int n = 1);

// Stops channel 1 and plays the track there, looped without end.
void changeMusic(Game& game, const std::string& track);

// Deals pplArray afresh: the clip numbers in random order.
void shuffleVoiceClips(Game& game);
// The next voice clip of the deck (a character selected by a tap); the deck is
// shuffled anew when every clip has been heard.
void playVoiceClip(Game& game);

}  // namespace game
