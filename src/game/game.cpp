#include "game/game.h"

#include "game/hooks.h"

#include "platform/runtime.h"

namespace game {

// The random source is seeded by the scene's load.
Game::Game(platform::Runtime& runtime_, GameOptions options_)
    : runtime(runtime_), audio(runtime_.audio()), storage(runtime_.storage()), options(std::move(options_)),
      ownHooks_(std::make_unique<Hooks>()),
      hooks(*ownHooks_) {}

Game::~Game() = default;

}  // namespace game
