/*
 * Creates the emote balloons, keeps them in game.speech.faceArray and moves them with their
 * figures. Creation starts the timed appearance through transitions; after that,
 * updateDialogueFaces must run each frame to place, pulse and drop them. The stage and the array
 * both hold a balloon, so each removal takes it out of both.
 */
#include "game/interface/emote_faces.h"

#include <algorithm>

#include "game/game.h"
#include "platform/image.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr double kLivingRise = 70;
constexpr double kDeadOffset = 30;
constexpr double kSmallScale = 0.3;
constexpr double kGrowMs = 300;
constexpr double kFaceFadeMs = 500;
constexpr int kPulseUp = 3;
constexpr int kPulseDown = 13;

// Where the face of a figure at `at` stands; a dead figure's beside it, on
// the side it faces away from.
platform::Point facePlace(const DialogueFace& face, const platform::Node& figure) {
    // For a figure at (100, 200), a living one's face stands at (100, 130), a dead one's at (130,
    // 170) if it faces left and at (70, 170) if not.
    const platform::Point at = figure.localToContent(0, 0);
    if (!face.dead) return {at.x, at.y - kLivingRise};
    const bool facingLeft = figure.xScale < 0;
    return {facingLeft ? at.x + kDeadOffset : at.x - kDeadOffset, at.y - kDeadOffset};
}

void place(DialogueFace& face, const platform::Node& figure) {
    const platform::Point at = facePlace(face, figure);
    face.x = at.x;
    face.y = at.y;
}

}  // namespace

std::shared_ptr<DialogueFace> createDialogueFace(Game& game, const platform::NodePtr& figure, const std::string& name,
                                                 double delayMs, bool dead) {
    auto& faces = game.speech.faceArray;
    const auto earlier = std::find_if(faces.begin(), faces.end(),
                                      [&](const auto& face) { return face->whichChar.get() == figure; });
    if (earlier != faces.end()) {
        (*earlier)->removeSelf();
        faces.erase(earlier);
    }

    auto face = game.runtime.stage().insert(std::make_shared<DialogueFace>());
    faces.push_back(face);
    // Only a watch on the figure is kept; the frame update reads a null from it as the figure
    // being gone.
    face->whichChar = platform::NodeWatch(figure);
    face->whichFace = name;
    face->dead = dead;
    face->insert(std::make_shared<platform::Image>("dialogueBox_small.png", 45, 55));
    face->face = face->insert(std::make_shared<platform::Image>("dialogue_face_" + name + ".png", 30, 30));
    face->face->y = -7;
    face->face->alpha = 0;
    face->anchorChildren = true;
    face->anchorX = 0.5;
    face->anchorY = 1;
    place(*face, *figure);

    face->xScale = face->yScale = kSmallScale;
    face->alpha = 0;
    auto& transitions = game.runtime.transitions();
    // The balloon turns visible almost at once after the delay and grows for 300 ms, and only then
    // does the face fade in: with a delay of 200 it starts at 500 and is full at 1000.
    transitions.to(face, {.alpha = 1, .time = 1, .delay = delayMs});
    transitions.to(face, {.xScale = 1, .yScale = 1, .time = kGrowMs, .delay = delayMs});
    transitions.to(face->face, {.alpha = 1, .time = kFaceFadeMs, .delay = delayMs + kGrowMs});
    return face;
}

void removeAllFaces(Game& game) {
    for (const auto& face : game.speech.faceArray) face->removeSelf();
    game.speech.faceArray.clear();
}

void updateDialogueFaces(Game& game) {
    auto& faces = game.speech.faceArray;
    // The predicate also does the frame's work on the faces that stay, and its answer only decides
    // which are erased.
    std::erase_if(faces, [](const std::shared_ptr<DialogueFace>& face) {
        const auto figure = face->whichChar.get();
        if (!figure) {
            face->removeSelf();
            return true;
        }
        place(*face, *figure);
        // Counting from 0, the face is enlarged at 3 and shrunk at 13, where the count restarts.
        // Only the inner picture is scaled, so the pulse doesn't disturb the balloon's growing.
        if (++face->count == kPulseUp) face->face->xScale = face->face->yScale = 1.1;
        if (face->count >= kPulseDown) {
            face->count = 0;
            face->face->xScale = face->face->yScale = 0.9;
        }
        return false;
    });
}

}  // namespace game
