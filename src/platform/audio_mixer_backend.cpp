/*
 * Implements the audio backend on SDL_mixer, keeping the loaded chunks and music by the caller's
 * ids. openMixerBackend starts the audio subsystem and opens the device before it constructs a
 * MixerBackend, whose destructor shuts all of that down again. makeAudioBackend falls back to the
 * null device, so its callers always get a backend.
 */
#include "platform/audio_mixer_backend.h"

#include "platform/audio_null_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <unordered_map>

namespace platform {

namespace {

// Scales 0 to 1 onto the mixer's 0 to 128, rounding to the nearest step: 0.5 gives 64.
int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// Mixer channels count from 0.
int mixerChannel(int channel) { return channel - 1; }

class MixerBackend final : public AudioBackend {
public:
    // The mixer starts with 8 channels, so higher ones could not play without this.
    MixerBackend() { Mix_AllocateChannels(kChannelCount); }

    // Playback stops before the sounds are freed, and they are freed while the device is still
    // open. The rest undoes openMixerBackend in reverse order, so an instance may only be built
    // once that setup has succeeded.
    ~MixerBackend() override {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [id, chunk] : effects_) Mix_FreeChunk(chunk);
        for (auto& [id, music] : music_) Mix_FreeMusic(music);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool load(int id, SoundKind kind, const std::string& path) override {
        if (kind == SoundKind::Music) {
            Mix_Music* music = Mix_LoadMUS(path.c_str());
            if (music) music_[id] = music;
            return music != nullptr;
        }
        // Decodes the whole file into the open device's format, whereas Mix_LoadMUS above streams
        // its track.
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (chunk) effects_[id] = chunk;
        return chunk != nullptr;
    }

    void playEffect(int id, int channel, int loops, int fadeInMs) override {
        // Throws for an id that was not loaded as an effect; Audio passes only ids whose load
        // succeeded, matched to their kind.
        Mix_Chunk* chunk = effects_.at(id);
        if (fadeInMs > 0)
            Mix_FadeInChannel(mixerChannel(channel), chunk, loops, fadeInMs);
        else
            Mix_PlayChannel(mixerChannel(channel), chunk, loops);
    }

    // A loops value of 0 becomes 1 play and 2 becomes 3; forever is passed as -1 because adding
    // one would turn it into 0.
    void playMusic(int id, int loops, int fadeInMs) override {
        // The mixer counts music plays, not repeats.
        const int plays = loops == kLoopForever ? -1 : loops + 1;
        Mix_Music* music = music_.at(id);
        if (fadeInMs > 0)
            Mix_FadeInMusic(music, plays, fadeInMs);
        else
            Mix_PlayMusic(music, plays);
    }

    void stopChannel(int channel) override { Mix_HaltChannel(mixerChannel(channel)); }
    void stopMusic() override { Mix_HaltMusic(); }
    void setChannelVolume(int channel, float volume) override {
        Mix_Volume(mixerChannel(channel), mixerVolume(volume));
    }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }
    bool channelPlaying(int channel) const override { return Mix_Playing(mixerChannel(channel)) != 0; }
    bool musicPlaying() const override { return Mix_PlayingMusic() != 0; }

private:
    std::unordered_map<int, Mix_Chunk*> effects_;
    std::unordered_map<int, Mix_Music*> music_;
};

}  // namespace

std::unique_ptr<AudioBackend> openMixerBackend() {
    // Where the system lets an application choose, its sounds mix with other applications' audio.
    SDL_SetHint(SDL_HINT_AUDIO_CATEGORY, "ambient");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // No MixerBackend exists yet to clean up, so both earlier steps are undone here.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<MixerBackend>();
}

std::unique_ptr<AudioBackend> makeAudioBackend(bool headless) {
    std::unique_ptr<AudioBackend> device = headless ? nullptr : openMixerBackend();
    // Covers a headless run and a failed open alike, so the game runs on without sound.
    if (!device) device = std::make_unique<NullAudioBackend>();
    return device;
}

}  // namespace platform
