/*
 * Loads the sounds by key and plays them as effects, music or voice clips. loadSounds fills the
 * map in game.soundFile from the table, and the playing functions look their sounds up there.
 * Voice clips go through a deck of clip numbers sized from that map, so shuffleVoiceClips has to
 * run after loading and before the first playVoiceClip.
 */
#include "game/shell/sounds.h"

#include <numeric>
#include <utility>

#include "game/game.h"
#include "platform/audio.h"

namespace game {

namespace {

// The key's prefix, not the file's extension, decides how a sound is loaded.
bool isMusicKey(const std::string& key) { return key.starts_with("music_"); }

}  // namespace

const std::vector<SoundEntry>& soundTable() {
    // Built once on the first call; later calls return the same table by reference.
    static const std::vector<SoundEntry> table{
        {"ppl",
         {"ppl_aha.wav", "ppl_burb.wav", "ppl_hello.wav", "ppl_hmm.wav", "ppl_hmm2.wav", "ppl_huh.wav", "ppl_uhuh.wav",
          "ppl_what_h.wav", "ppl_what_l.wav", "ppl_yes.wav"}},
        {"ppl_doc", {"ppl_doc.wav"}},
        {"creeper", {"creeper.wav"}},
        {"wrong", {"wrong.wav"}},
        {"mouseUp", {"mouseUp4.wav"}},
        {"arrow2", {"arrow7.wav"}},
        {"buyitem", {"buyitem.wav"}},
        {"spin", {"spin3.wav"}},
        {"arrow3", {"bonusBar1.wav"}},
        {"pageFlip", {"pageFlip4.wav"}},
        {"cardFly", {"cardFly.wav"}},
        {"bubble2", {"bubble2.wav"}},
        {"win", {"win2.wav"}},
        {"lose", {"lose.wav"}},
        {"step", {"step2.wav"}},
        {"step2", {"step5.wav"}},
        {"sleep", {"sleep1.wav"}},
        {"crazy", {"crazy.wav"}},
        {"gambleWin", {"gambleWin.wav"}},
        {"idle", {"idle1.wav", "idle2.wav", "idle3.wav"}},
        {"music_sickBay", {"music_sickBay.mp3"}},
        {"music_boxing", {"music_boxing.mp3"}},
        {"music_cell", {"music_cell.mp3"}},
        {"music_daily1", {"music_daily1.mp3"}},
        {"music_daily2", {"music_daily2.mp3"}},
        {"music_daily3", {"music_daily3.mp3"}},
        {"music_ending", {"music_ending.mp3"}},
        {"music_lunch", {"music_lunch2.mp3"}},
        {"music_shower", {"music_shower4.mp3"}},
        {"music_solitary", {"music_solitary.mp3"}},
        {"music_escape", {"music_escape.mp3"}},
    };
    return table;
}

platform::Sound SoundFile::sound(const std::string& key, int n) const {
    const auto found = sounds.find(key);
    // Both an unknown key and a number outside the list give an empty sound, so callers need no
    // check of their own. Numbers start at 1: "idle" has 1 to 3.
    return found != sounds.end() && found->second.has(n) ? found->second[n] : platform::Sound{};
}

int SoundFile::listSize(const std::string& key) const {
    const auto found = sounds.find(key);
    return found == sounds.end() ? 0 : found->second.size();
}

void loadSounds(Game& game) {
    auto& audio = game.audio;
    const auto folder = game.options.dataDir / "assets" / "sounds";
    for (const SoundEntry& entry : soundTable()) {
        // The index creates the key's list when it is absent. Files are appended to it, so a
        // second load would add them again behind the first ones.
        OneList<platform::Sound>& loaded = game.soundFile.sounds[entry.key];
        for (const char* file : entry.files) {
            const std::string path = (folder / file).string();
            loaded.push_back(isMusicKey(entry.key) ? audio.loadMusic(path) : audio.loadSound(path));
        }
    }
    game.soundFile.idleCount = 0;
    game.soundFile.musicCount = 1;
    // No track is running after loading, whatever was current before.
    game.currentMusic.clear();
}

int playSound(Game& game, const std::string& key, int n) {
    return game.audio.play(game.soundFile.sound(key, n));
}

void changeMusic(Game& game, const std::string& track) {
    auto& audio = game.audio;
    // The channel is fixed, so the old track is stopped before the new one takes its place.
    audio.stop(kMusicChannel);
    // The name is recorded even when the key is unknown and nothing plays.
    game.currentMusic = track;
    audio.play(game.soundFile.sound(track), {.channel = kMusicChannel, .loops = platform::kLoopForever});
}

void shuffleVoiceClips(Game& game) {
    std::vector<int> numbers(static_cast<std::size_t>(game.soundFile.listSize("ppl")));
    // Ten clips give the numbers 1 to 10, which match the 1-based lookup in SoundFile::sound. With
    // no clips loaded the deck is empty.
    std::iota(numbers.begin(), numbers.end(), 1);
    game.soundFile.pplArray = Deck<int>(std::move(numbers));
    game.soundFile.pplArray.shuffle(game.random);
}

void playVoiceClip(Game& game) {
    SoundFile& sounds = game.soundFile;
    // Nothing can be drawn from an empty deck, as before the first shuffle.
    if (sounds.pplArray.empty()) return;
    playSound(game, "ppl", sounds.pplArray.draw(game.random));
}

}  // namespace game
