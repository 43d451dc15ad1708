#pragma once
// One run of the game on a runtime: the game context on the runtime's audio,
// storage and scenes, with the game scene opened. Ending it takes the game off
// the runtime, which may outlive it.
#include "game/game.h"
#include "platform/runtime.h"

namespace game {

class GameSession {
public:
    GameSession(platform::Runtime& runtime, GameOptions options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    platform::Runtime& runtime;
    Game game;
};

}  // namespace game
