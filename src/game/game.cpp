#include "game/game.h"

#include "platform/runtime.h"

namespace game {

// The random source is seeded by the scene's load.
Game::Game(platform::Runtime& runtime_, GameOptions options_)
    : runtime(runtime_), audio(runtime_.audio()), storage(runtime_.storage()), options(std::move(options_)) {}

Game::~Game() = default;

}  // namespace game
