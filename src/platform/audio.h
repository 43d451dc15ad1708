#pragma once
// Sounds and music on 32 channels. Every file is loaded once; a missing or
// unreadable file gives an empty Sound, which plays nothing. A channel's
// volume holds for whatever plays on it now and later; a music track
// follows the volume of the channel it plays on.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/audio_backend.h"

namespace platform {

struct Sound {
    int id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Sound&) const = default;
};

struct PlayOptions {
    int channel = 0;      // 0: the first free channel above the reserved ones
    int loops = 0;        // repeats after the first play; kLoopForever
    int fadeInMs = 0;
};

class Audio {
public:
    explicit Audio(std::unique_ptr<AudioBackend> backend);

    Sound loadSound(const std::string& path);
    // A track that is streamed rather than held decoded; one plays at a time.
    Sound loadMusic(const std::string& path);

    // The channel it plays on, or 0 when nothing plays (empty sound, bad
    // channel, or no free channel).
    int play(Sound sound, const PlayOptions& options = {});
    void stop(int channel);
    bool isPlaying(int channel) const;

    void setVolume(int channel, float volume);
    float volume(int channel) const;

    // Channels 1 to `count` are taken only when asked for by number.
    void reserveChannels(int count);
    // The lowest free channel above the reserved ones, or 0.
    int findFreeChannel() const;

    // Once a frame.
    void update();

    AudioBackend& backend() { return *backend_; }

private:
    Sound load(SoundKind kind, const std::string& path);
    static bool validChannel(int channel) { return channel >= 1 && channel <= kChannelCount; }
    float& volumeOf(int channel) { return volumes_[static_cast<std::size_t>(channel - 1)]; }

    std::unique_ptr<AudioBackend> backend_;
    std::map<std::pair<SoundKind, std::string>, Sound> loaded_;
    std::map<int, SoundKind> kinds_;
    int nextId_ = 1;
    std::array<float, kChannelCount> volumes_{};
    int reserved_ = 0;
    int musicChannel_ = 0;  // the channel the music track plays on, or 0
};

}  // namespace platform
