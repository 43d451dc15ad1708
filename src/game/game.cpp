#include "game/game.h"

#include <chrono>

namespace game {

namespace {
std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}
}  // namespace

Game::Game(platform::Runtime& runtime_, platform::Audio& audio_, platform::Storage& storage_, GameOptions options_)
    : runtime(runtime_), audio(audio_), storage(storage_),
      options(std::move(options_)), random(options.seed.value_or(clockSeed())) {}

}  // namespace game
