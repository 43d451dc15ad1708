/*
 * Animates the roll panel frame by frame: one node blinks and one card glow pulses. startBlinking
 * registers a frame listener that calls blinkingText for the current panel, and the listener goes
 * with stopBlinking or with the panel itself. Both effects count frames, not time, so their speed
 * follows the frame rate.
 */
#include <algorithm>

#include "game/game.h"
#include "game/roll/roll_panel.h"
#include "game/rules/tables/texts.h"
#include "platform/image.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr int kHideAt = 10;
constexpr int kShowAt = 15;
constexpr double kGlowStep = 0.08;
constexpr double kGlowLow = 0.2;
constexpr int kGlowHoldEnd = 11;
constexpr double kLabelBelow = 60;
constexpr double kGlowWidth = 150;
constexpr double kGlowHeight = 200;

// Count 1 fades the glow from 1 to 0.2 in about ten frames, count 2 brings it back, and from 3 on
// it holds full opacity for eight frames before starting over.
void blinkGlow(PaperGlow& glow) {
    if (glow.glowCount == 1) {
        glow.alpha -= kGlowStep;
        if (glow.alpha <= kGlowLow) glow.glowCount = 2;
    } else if (glow.glowCount == 2) {
        glow.alpha = std::min(1.0, glow.alpha + kGlowStep);
        if (glow.alpha >= 1) glow.glowCount = 3;
    } else if (++glow.glowCount >= kGlowHoldEnd) {
        glow.glowCount = 1;
    }
}

}  // namespace

void blinkingText(Game& game) {
    const auto panel = game.rollDiceGrp;
    if (!panel) return;
    if (panel->toBlink) {
        panel->blinkCount += 1;
        // Hidden at count 10 and shown again at 15, where the count returns to 1: nine frames
        // visible, five hidden.
        if (panel->blinkCount == kHideAt) panel->toBlink->isVisible = false;
        if (panel->blinkCount >= kShowAt) {
            panel->toBlink->isVisible = true;
            panel->blinkCount = 1;
        }
    }
    if (panel->toGlow) blinkGlow(*panel->toGlow);
}

// A second call does nothing while a handle is stored. The listener shares its own handle, because
// the handle's value is known only after add returns and the listener needs it to remove itself.
void startBlinking(Game& game) {
    const auto panel = game.rollDiceGrp;
    if (!panel || panel->blinkingText) return;
    // The step belongs to the panel: it ends when the panel goes, however it goes.
    auto handle = std::make_shared<platform::FrameListenerHandle>();
    *handle = game.runtime.frameListeners().add(
        [&game, weak = std::weak_ptr<RollDiceGrp>(panel), handle](const platform::FrameEvent&) {
            const auto live = weak.lock();
            if (live && !live->isRemoved()) {
                // A panel that is alive but no longer the current one keeps its listener, which
                // then does nothing.
                if (live == game.rollDiceGrp) blinkingText(game);
            } else {
                game.runtime.frameListeners().remove(*handle);
            }
        });
    panel->blinkingText = *handle;
}

void stopBlinking(Game& game) {
    const auto panel = game.rollDiceGrp;
    if (!panel) return;
    game.runtime.frameListeners().remove(panel->blinkingText);
    // Cleared so that startBlinking can start again on the same panel.
    panel->blinkingText = {};
}

// The card must already have a parent, as the glow and its label become its siblings. The glow
// copies the card's place, scale and rotation once and doesn't follow later moves.
std::shared_ptr<PaperGlow> createPaperGlow(Game& game, platform::Node& card) {
    platform::Group& parent = *card.parent();
    auto glow = parent.insert(std::make_shared<PaperGlow>("paper_glow.png", kGlowWidth, kGlowHeight));
    glow->x = card.x;
    glow->y = card.y;
    glow->xScale = card.xScale;
    glow->yScale = card.yScale;
    glow->rotation = card.rotation;
    glow->myText = parent.insert(std::make_shared<platform::Image>(game.texts.picture("t_selected.png"), 100, 30));
    glow->myText->x = card.x;
    glow->myText->y = card.y + kLabelBelow;
    const std::string versus = game.texts.picture("t_vs.png");
    platform::NodePtr vs;
    for (const auto& child : parent.children())
        if (const auto picture = std::dynamic_pointer_cast<platform::Image>(child); picture && picture->name == versus)
            vs = picture;
    // Raised after the loop, because toFront reorders the children being walked.
    if (vs) vs->toFront();
    return glow;
}

}  // namespace game
