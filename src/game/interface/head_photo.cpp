/*
 * Builds a portrait as a small group of two images, a frame and a head centred over it:
 * makeHeadPhoto takes the picture names and vertical offsets from lookOf, and the two
 * createHeadPhoto overloads wrap it, one placing the group in a parent, the other starting from a
 * head number.
 */
#include "game/interface/head_photo.h"

#include "game/game.h"
#include "game/rules/tables/texts.h"
#include "platform/image.h"

namespace game {

namespace {

constexpr double kHeadSize = 55;

struct PhotoLook {
    std::string frame;
    double frameSize;
    double frameY;
    const char* headPrefix;
    double headY;
};

// The staff test comes first, so a staff photo with big set still gets the 64-unit frame.
PhotoLook lookOf(const Game& game, const HeadPhoto& photo) {
    if (photo.isStaff) return {"photoBG2.png", 64, 0, "prisonChar_headg", -3};
    if (photo.big) return {game.texts.picture("photoBG3.png"), 80, -3, "prisonChar_head", -8};
    return {"photoBG.png", 64, 0, "prisonChar_head", -3};
}

}  // namespace

std::shared_ptr<platform::Group> makeHeadPhoto(Game& game, const HeadPhoto& photo) {
    const PhotoLook look = lookOf(game, photo);
    auto group = std::make_shared<platform::Group>();
    auto frame = group->insert(std::make_shared<platform::Image>(look.frame, look.frameSize, look.frameSize));
    frame->y = look.frameY;
    // Inserted after the frame so that it is drawn on top. A staff head "3" gives
    // "prisonChar_headg3.png", and kAnyoneHead gives "prisonChar_head_who.png".
    auto head = group->insert(
        std::make_shared<platform::Image>(look.headPrefix + photo.head + ".png", kHeadSize, kHeadSize));
    head->y = look.headY;
    return group;
}

std::shared_ptr<platform::Group> createHeadPhoto(Game& game, const HeadPhoto& photo, platform::Group& parent, double x,
                                                 double y) {
    auto group = parent.insert(makeHeadPhoto(game, photo));
    group->x = x;
    group->y = y;
    return group;
}

std::shared_ptr<platform::Node> createHeadPhoto(Game& game, int head, bool isStaff) {
    return makeHeadPhoto(game, {.head = std::to_string(head), .isStaff = isStaff});
}


}  // namespace game
