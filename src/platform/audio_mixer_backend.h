#pragma once
// The audio device of the window: SDL_mixer.
#include <memory>

#include "platform/audio_backend.h"

namespace platform {

// Opens the audio device; nullptr when there is none.
std::unique_ptr<AudioBackend> openMixerBackend();

}  // namespace platform
