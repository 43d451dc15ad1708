/*
 * Stands in for an audio device by remembering which file each channel and the music track would
 * play, and by logging the calls. An empty file name marks a slot as idle, which is what the
 * playing queries test. Time is not simulated: update ends whatever does not loop forever.
 */
#include "platform/audio_null_backend.h"

#include <fstream>

namespace platform {

namespace {
bool readable(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // Peeking makes an empty file count as unreadable, as it holds nothing to play.
    return file && file.peek() != std::ifstream::traits_type::eof();
}
}  // namespace

bool NullAudioBackend::load(int id, SoundKind, const std::string& path) {
    const bool ok = readable(path);
    if (ok) files_[id] = path;
    // Failed loads are logged as well, with loaded set to false.
    record({.kind = AudioCall::Kind::Load, .file = path, .loaded = ok});
    return ok;
}

void NullAudioBackend::playEffect(int id, int channel, int loops, int fadeInMs) {
    slot(channel) = {files_.at(id), loops};
    record({.kind = AudioCall::Kind::PlayEffect, .file = files_.at(id), .channel = channel,
                      .loops = loops, .fadeInMs = fadeInMs});
}

void NullAudioBackend::playMusic(int id, int loops, int fadeInMs) {
    music_ = {files_.at(id), loops};
    record({.kind = AudioCall::Kind::PlayMusic, .file = files_.at(id), .loops = loops, .fadeInMs = fadeInMs});
}

void NullAudioBackend::stopChannel(int channel) {
    slot(channel) = {};
    record({.kind = AudioCall::Kind::StopChannel, .channel = channel});
}

void NullAudioBackend::stopMusic() {
    music_ = {};
    record({.kind = AudioCall::Kind::StopMusic});
}

void NullAudioBackend::setChannelVolume(int channel, float volume) {
    // Channels count from 1; one outside 1 to 32 makes at() throw, and channel 0 wraps to a huge
    // index that does the same.
    volumes_.at(static_cast<std::size_t>(channel - 1)) = volume;
    record({.kind = AudioCall::Kind::ChannelVolume, .channel = channel, .volume = volume});
}

void NullAudioBackend::setMusicVolume(float volume) {
    musicVolume_ = volume;
    record({.kind = AudioCall::Kind::MusicVolume, .volume = volume});
}

void NullAudioBackend::record(AudioCall call) {
    // Dropping half at once keeps the costly shift rare: at 4096 entries the oldest 2048 go, and
    // the log holds 2049 after the new call.
    if (calls_.size() >= kKeptCalls) calls_.erase(calls_.begin(), calls_.begin() + kKeptCalls / 2);
    calls_.push_back(std::move(call));
}

bool NullAudioBackend::channelPlaying(int channel) const { return !slot(channel).file.empty(); }

bool NullAudioBackend::musicPlaying() const { return !music_.file.empty(); }

// A sound with 3 repeats ends here just like one with none. Idle slots have loops 0 and are merely
// reset again.
void NullAudioBackend::update() {
    for (auto& playing : channels_)
        if (playing.loops != kLoopForever) playing = {};
    if (music_.loops != kLoopForever) music_ = {};
}

const std::string& NullAudioBackend::effectOn(int channel) const { return slot(channel).file; }

float NullAudioBackend::channelVolume(int channel) const {
    return volumes_.at(static_cast<std::size_t>(channel - 1));
}

}  // namespace platform
