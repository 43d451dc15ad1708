#pragma once
// What an audio device does for Audio: load, play, stop and set volumes.
// Channels here are 1 to kChannelCount; sound ids are Audio's own.
#include <string>

namespace platform {

inline constexpr int kChannelCount = 32;
inline constexpr int kLoopForever = -1;

enum class SoundKind { Effect, Music };

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // False when the file is missing or cannot be decoded.
    virtual bool load(int id, SoundKind kind, const std::string& path) = 0;
    // `loops` repeats after the first play; kLoopForever never ends.
    virtual void playEffect(int id, int channel, int loops, int fadeInMs) = 0;
    virtual void playMusic(int id, int loops, int fadeInMs) = 0;
    virtual void stopChannel(int channel) = 0;
    virtual void stopMusic() = 0;
    virtual void setChannelVolume(int channel, float volume) = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual bool channelPlaying(int channel) const = 0;
    virtual bool musicPlaying() const = 0;
    // Once a frame.
    virtual void update() {}
};

}  // namespace platform
