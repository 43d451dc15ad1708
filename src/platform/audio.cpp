/*
 * Maps sounds and channels onto a backend that knows nothing of caching or channel choice. Loading
 * gives each readable file an id, and play looks that id up to decide between an effect on a
 * channel and the single music track. Music has no channel in the backend, so musicChannel_
 * records the one it stands for, and stop, isPlaying and setVolume consult it. update must run
 * regularly to release that channel when a track ends.
 */
#include "platform/audio.h"

#include <algorithm>
#include <filesystem>

#include "platform/log.h"
#include "platform/placeholder_census.h"

namespace platform {

Audio::Audio(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    // The header zeroes the array; without this, music would start silent on a channel whose
    // volume was never set.
    volumes_.fill(1.0f);
}

Sound Audio::loadSound(const std::string& path) { return load(SoundKind::Effect, path); }

Sound Audio::loadMusic(const std::string& path) { return load(SoundKind::Music, path); }

Sound Audio::load(SoundKind kind, const std::string& path) {
    // The kind is part of the key, so one path can be loaded both as an effect and as music.
    const auto key = std::make_pair(kind, path);
    if (const auto found = loaded_.find(key); found != loaded_.end()) return found->second;
    Sound sound;
    if (backend_->load(nextId_, kind, path)) {
        sound.id = nextId_++;
        kinds_[sound.id] = kind;
    } else {
        const bool music = kind == SoundKind::Music;
        logVerbose(std::string(music ? "no music" : "no sound") + " \"" + path + "\"; playing nothing");
        // Named as the game's files name it: "sounds/<file>", looked for in the assets folder.
        const std::filesystem::path file(path);
        // For "assets/sounds/a.wav" this reports the folder "assets" and the name "sounds/a.wav".
        countMissing(music ? MissingKind::music : MissingKind::sound, file.parent_path().parent_path().string(),
                     (file.parent_path().filename() / file.filename()).generic_string());
    }
    // Failures are stored too, so a missing file is tried and reported once.
    loaded_[key] = sound;
    return sound;
}

int Audio::play(Sound sound, const PlayOptions& options) {
    const auto kind = kinds_.find(sound.id);
    // An empty Sound has id 0, which is never in kinds_ because ids start at 1.
    if (kind == kinds_.end()) return 0;
    const int channel = options.channel == 0 ? findFreeChannel() : options.channel;
    if (!validChannel(channel)) return 0;

    stop(channel);
    if (kind->second == SoundKind::Music) {
        // Reached only for music on another channel, as the stop above has already cleared this
        // one.
        if (musicChannel_ != 0) stop(musicChannel_);
        backend_->setMusicVolume(volumeOf(channel));
        backend_->playMusic(sound.id, options.loops, options.fadeInMs);
        musicChannel_ = channel;
    } else {
        backend_->playEffect(sound.id, channel, options.loops, options.fadeInMs);
    }
    return channel;
}

void Audio::stop(int channel) {
    if (!validChannel(channel)) return;
    if (channel == musicChannel_) {
        backend_->stopMusic();
        musicChannel_ = 0;
    }
    if (backend_->channelPlaying(channel)) backend_->stopChannel(channel);
}

bool Audio::isPlaying(int channel) const {
    if (!validChannel(channel)) return false;
    if (channel == musicChannel_ && backend_->musicPlaying()) return true;
    return backend_->channelPlaying(channel);
}

void Audio::setVolume(int channel, float volume) {
    if (!validChannel(channel)) return;
    volumeOf(channel) = std::clamp(volume, 0.0f, 1.0f);
    backend_->setChannelVolume(channel, volumeOf(channel));
    if (channel == musicChannel_) backend_->setMusicVolume(volumeOf(channel));
}

float Audio::volume(int channel) const {
    return validChannel(channel) ? volumes_[static_cast<std::size_t>(channel - 1)] : 0.0f;
}

void Audio::reserveChannels(int count) { reserved_ = std::clamp(count, 0, kChannelCount); }

int Audio::findFreeChannel() const {
    // With 4 channels reserved the search starts at 5; with all 32 reserved it finds nothing.
    for (int channel = reserved_ + 1; channel <= kChannelCount; ++channel)
        if (!isPlaying(channel)) return channel;
    return 0;
}

void Audio::update() {
    // The backend goes first, since its update may be what ends the track.
    backend_->update();
    if (musicChannel_ != 0 && !backend_->musicPlaying()) musicChannel_ = 0;
}

}  // namespace platform
