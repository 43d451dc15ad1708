/*
 * Builds the services and the game context in member order, hooks audio into the frame loop, then
 * opens the game.
 */
#include "game/shell/session.h"

#include "game/shell/scene.h"

namespace game {

GameSession::GameSession(platform::Runtime& runtime_, std::unique_ptr<platform::AudioBackend> audioDevice,
                         const std::filesystem::path& documentsDir, GameOptions options)
    : runtime(runtime_),
      audio(std::move(audioDevice)),
      storage(documentsDir),
      scenes(runtime.stagePtr()),
      game(runtime, audio, storage, std::move(options)) {
    // The listener captures this, so its handle is kept for the destructor.
    audioUpdate_ = runtime.frameListeners().add([this](const platform::FrameEvent&) { audio.update(); });
    openGame(game, scenes);
}

// This body runs before the members are destroyed, so no later frame can reach a dead audio
// object.
GameSession::~GameSession() { runtime.frameListeners().remove(audioUpdate_); }

}  // namespace game
