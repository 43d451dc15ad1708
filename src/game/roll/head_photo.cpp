/*
 * Supplies a portrait for a head number, preferring the one made by the createHeadPhoto hook and
 * falling back to a plain 60-unit picture.
 */
#include "game/roll/head_photo.h"

#include <string>

#include "game/game.h"
#include "platform/image.h"

namespace game {

namespace {
constexpr double kPhotoSize = 60;
}

platform::NodePtr headPhoto(Game& game, int head, bool isGuard) {
    if (auto photo = game.hooks.createHeadPhoto(game, head, isGuard)) return photo;
    // Head 7 gives "head_g7.png" for a guard and "head_7.png" otherwise.
    return std::make_shared<platform::Image>((isGuard ? "head_g" : "head_") + std::to_string(head) + ".png", kPhotoSize,
                                             kPhotoSize);
}

platform::NodePtr anonymousPhoto() { return std::make_shared<platform::Image>("head__who.png", kPhotoSize, kPhotoSize); }

}  // namespace game
