#pragma once
// One run of the game on a runtime: the audio and storage services, the scene
// manager and the game context, with the game scene opened.
#include <filesystem>
#include <memory>

#include "game/game.h"
#include "platform/audio.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/storage.h"

namespace game {

class GameSession {
public:
    GameSession(platform::Runtime& runtime, std::unique_ptr<platform::AudioBackend> audioDevice,
                const std::filesystem::path& documentsDir, GameOptions options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    platform::Runtime& runtime;
    platform::Audio audio;
    platform::Storage storage;
    platform::Scenes scenes;
    Game game;

private:
    platform::FrameListenerHandle audioUpdate_;
};

}  // namespace game
