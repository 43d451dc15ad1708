#pragma once
// The audio device of the window: SDL_mixer.
#include <memory>

#include "platform/audio_backend.h"

namespace platform {

// Opens the audio device; nullptr when there is none.
std::unique_ptr<AudioBackend> openMixerBackend();
// The mixer, or the recording null device when headless or without an audio device.
std::unique_ptr<AudioBackend> makeAudioBackend(bool headless);

}  // namespace platform
