#pragma once
// The headless audio device: plays nothing, records its latest calls, and
// keeps what each channel would be playing so tests can read it. A sound that
// plays a finite number of times is over by the next frame; one that loops
// forever plays until it is stopped.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/audio_backend.h"

namespace platform {

struct AudioCall {
    enum class Kind { Load, PlayEffect, PlayMusic, StopChannel, StopMusic, ChannelVolume, MusicVolume };
    Kind kind = Kind::Load;
    std::string file{};  // Load, PlayEffect, PlayMusic
    int channel = 0;   // PlayEffect, StopChannel, ChannelVolume
    int loops = 0;
    int fadeInMs = 0;
    float volume = 0;  // ChannelVolume, MusicVolume
    bool loaded = false;  // Load: whether the file was readable
};

class NullAudioBackend final : public AudioBackend {
public:
    // The log keeps at least the last kKeptCalls / 2 calls and never more than
    // kKeptCalls, so that a long headless run does not grow without bound.
    static constexpr std::size_t kKeptCalls = 4096;

    NullAudioBackend() { volumes_.fill(1.0f); }

    bool load(int id, SoundKind kind, const std::string& path) override;
    void playEffect(int id, int channel, int loops, int fadeInMs) override;
    void playMusic(int id, int loops, int fadeInMs) override;
    void stopChannel(int channel) override;
    void stopMusic() override;
    void setChannelVolume(int channel, float volume) override;
    void setMusicVolume(float volume) override;
    bool channelPlaying(int channel) const override;
    bool musicPlaying() const override;
    void update() override;

    const std::vector<AudioCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

    // The file an effect channel plays, or "".
    const std::string& effectOn(int channel) const;
    // The music file playing, or "".
    const std::string& music() const { return music_.file; }
    float channelVolume(int channel) const;
    float musicVolume() const { return musicVolume_; }

private:
    struct Playing {
        std::string file;
        int loops = 0;
    };
    Playing& slot(int channel) { return channels_.at(static_cast<std::size_t>(channel - 1)); }
    const Playing& slot(int channel) const { return channels_.at(static_cast<std::size_t>(channel - 1)); }
    void record(AudioCall call);

    std::vector<AudioCall> calls_;
    std::map<int, std::string> files_;
    std::array<Playing, kChannelCount> channels_;
    std::array<float, kChannelCount> volumes_{};
    Playing music_;
    float musicVolume_ = 1.0f;
};

}  // namespace platform
