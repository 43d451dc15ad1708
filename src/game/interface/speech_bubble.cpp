/*
 * Builds, places, moves and closes speech bubbles. createDialogue first removes the scene's
 * bubble, then assembles balloon, tail and text in one group, puts it at the speaker and starts
 * the grow and fade transitions. Without a host the bubble is kept in game.speech.dialogueGrp, the
 * slot that followSpeaker, closeDialogue and removeDialogue work on. With a host it is held by the
 * host's own slots, and those three leave it alone.
 */
#include "game/interface/speech_bubble.h"

#include "game/game.h"
#include "game/interface/interface_hooks.h"
#include "game/interface/icon_buttons.h"
#include "game/interface/multi_line_text.h"
#include "game/rules/tables/texts.h"
#include "game/shell/layout.h"
#include "platform/image.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace game {

namespace {

constexpr double kHalfWidth = 85;
constexpr double kHalfWidthWithIcon = 120;
constexpr double kRise = 80;        // the bubble over the speaker's feet
constexpr double kFollowRise = 40;  // the bubble over the speaker's head
constexpr double kBodyRaise = 45;   // the balloon and the text above the tail
constexpr double kSideDistance = 90;
constexpr double kSideDrop = 30;
constexpr double kGrowMs = 300;
constexpr double kTextFadeMs = 500;
constexpr double kCloseStepMs = 300;
constexpr double kSmallScale = 0.3;
constexpr double kTextSize = 13;
constexpr double kChineseWidth = 150;
constexpr double kChineseTallest = 60;
// Compared with text.size(), which counts bytes: an accented letter that takes two bytes in UTF-8
// counts twice.
constexpr std::size_t kLongFrenchBytes = 100;

struct Balloon {
    const char* picture;
    double width;
    double height;
};
constexpr Balloon kPlainBalloon{"dialogueBox2.png", 180, 110};
constexpr Balloon kIconBalloon{"dialogueBox.png", 250, 100};

std::optional<platform::Color> textColour(const std::string& colour) {
    if (colour == "red") return platform::Color{1, 0, 0, 1};
    if (colour == "blue") return platform::Color{0, 0, 1, 1};
    return std::nullopt;
}

// Returns the inserted node, so the caller can go on adjusting it after it has joined the group.
template <class T>
std::shared_ptr<T> placed(platform::Group& parent, std::shared_ptr<T> node, double x, double y) {
    node->x = x;
    node->y = y;
    return parent.insert(std::move(node));
}

// The line, centred at (0, 10) of the text group, set by the language.
std::shared_ptr<platform::Node> setText(Game& game, platform::Group& group, const std::string& text,
                                        const std::optional<platform::Color>& colour) {
    if (game.texts.chinese()) {
        auto line = placed(group, std::make_shared<platform::Text>(text, kMyFont, kTextSize, kChineseWidth,
                                                                   platform::TextAlign::center),
                           0, 10);
        if (colour) line->fill = *colour;
        // The height is known once the text has been wrapped to 150. A text 70 tall is drawn 63
        // tall and one unit lower; one of exactly 60 stays as it is.
        if (line->height() > kChineseTallest) {
            line->yScale = 0.9;
            line->y = 11;
        }
        return line;
    }
    const bool longFrench = game.language == "fr" && text.size() > kLongFrenchBytes;
    auto block = createMultiLineText(game, {.text = text,
                                            .font = kMyFont,
                                            .fontSize = longFrench ? 12.0 : kTextSize,
                                            .width = longFrench ? 165.0 : 155.0,
                                            .x = 0,
                                            .y = 10,
                                            .displayGrp = &group});
    if (colour) multiTextColor(*block, colour->r, colour->g, colour->b);
    // The block's child count serves as its number of lines: up to three keep the full height,
    // four are squeezed to 0.9, five or more to 0.8.
    const std::size_t lines = block->numChildren();
    if (lines == 4) block->yScale = 0.9;
    if (lines >= 5) block->yScale = 0.8;
    return block;
}

// Keeps the balloon and the text within the design space's width.
void shiftOnScreen(DialogueGrp& bubble, double x, bool keepWhenInside) {
    // tempAdjustX is half the balloon's width. With x = 50 and half = 85 the left edge would be at
    // -35, so the shift is 35. The group and its tail keep their x, so the tail still points at
    // the speaker while balloon and text slide.
    const double half = bubble.tempAdjustX;
    std::optional<double> shift;
    if (x + half > kContentWidth) shift = -(half - (kContentWidth - x));
    else if (x - half < 0) shift = half - x;
    else if (!keepWhenInside) shift = 0;
    // No shift is set when the bubble fits and keepWhenInside is true; balloon and text then keep
    // the offset they already have instead of jumping back to 0.
    if (!shift) return;
    bubble.dialogueText->x = *shift;
    bubble.dialogueBox->x = *shift;
}

// Stops the fade and shrink started by closeDialogue, for a bubble that is replaced or torn down
// while still closing.
void cancelClosing(Game& game, DialogueGrp& bubble) {
    game.runtime.transitions().cancel(bubble.tran1);
    game.runtime.transitions().cancel(bubble.tran2);
}

// Emptying the reference matters as much as removing the node: createDialogue picks the slot for a
// new attached bubble by looking at which one is empty.
void removeAttached(std::shared_ptr<DialogueGrp>& held) {
    if (held) held->removeSelf();
    held.reset();
}

}  // namespace

void removeDialogue(Game& game) {
    auto& held = game.speech.dialogueGrp;
    if (!held) return;
    cancelClosing(game, *held);
    held->removeSelf();
    held.reset();
}

void createDialogue(Game& game, const std::string& text, const Speaker& speaker, const DialogueOptions& options) {
    removeDialogue(game);
    BubbleHost* host = options.attachTo;
    // The scene's bubble has gone already at this point, even when the new one is attached to a
    // host.
    if (host) removeAttached(options.second ? host->dialogueGrp2 : host->dialogueGrp);
    if (options.buttons) interfaceHooks(game).showActionRow(game, *options.buttons);

    auto bubble = std::make_shared<DialogueGrp>();
    if (host) {
        // The first slot is taken if empty, otherwise the second. A plain line finds dialogueGrp
        // just emptied above; a `second` line goes to dialogueGrp2 as long as a first bubble is
        // held.
        host->insert(bubble);
        (host->dialogueGrp ? host->dialogueGrp2 : host->dialogueGrp) = bubble;
    } else {
        game.runtime.stage().insert(bubble);
        game.speech.dialogueGrp = bubble;
        bubble->whichChar = platform::NodeWatch(speaker.node);
        // followSpeaker looks up the head through this watch and leaves the bubble where it is
        // when the watch gives no node.
        bubble->speakerHead = platform::NodeWatch(speaker.head ? speaker.head : speaker.node);
    }

    const bool withIcon = !options.icon.empty();
    const Balloon& balloon = withIcon ? kIconBalloon : kPlainBalloon;
    bubble->dialogueBox = bubble->insert(std::make_shared<platform::Image>(balloon.picture, balloon.width, balloon.height));
    bubble->dialogueTail = bubble->insert(std::make_shared<platform::Image>("dialogueBox_btm.png", 27.5, 27.5));
    bubble->dialogueText = bubble->insert(std::make_shared<platform::Group>());
    platform::Group& body = *bubble->dialogueText;

    const auto colour = textColour(options.colour);
    bubble->dialogue_t = setText(game, body, text, colour);
    auto plate = placed(body, std::make_shared<platform::Image>("dialogueBox_red.png", 160, 28), 0, -27);
    bubble->name_t = placed(
        body, std::make_shared<platform::Text>(speaker.name, kMyFont2, 16, 220, platform::TextAlign::left), 50, -29);
    // The icon sits at -80, so plate, line and name move right to make room for it.
    if (withIcon) {
        createIconButton(game, options.icon, -80, 0, &body);
        plate->x = 30;
        plate->y = -25;
        bubble->dialogue_t->x = 32;
        bubble->name_t->x += 32;
        bubble->name_t->y = -27;
    }
    // Has to be set before shiftOnScreen runs, which measures the balloon's edges with it.
    bubble->tempAdjustX = withIcon ? kHalfWidthWithIcon : kHalfWidth;

    // speaker.node must not be null, for an attached bubble as well. Its origin is taken as the
    // speaker's feet.
    const platform::Point at = speaker.node->localToContent(0, 0);
    bubble->x = at.x;
    bubble->y = at.y - kRise;
    shiftOnScreen(*bubble, at.x, false);
    // Balloon and text go up by 45 while the tail stays at the group's origin, just below them.
    body.y -= kBodyRaise;
    bubble->dialogueBox->y -= kBodyRaise;
    if (speaker.dialogueToSide) {
        // The bubble goes toward the middle of the screen: 90 to the left of a speaker in the
        // right half, 90 to the right of one elsewhere. The tail is turned and moved to the edge
        // facing the speaker, and the y set above is replaced.
        const bool rightHalf = at.x > kContentWidth / 2;
        bubble->x = rightHalf ? at.x - kSideDistance : at.x + kSideDistance;
        bubble->dialogueTail->rotation = rightHalf ? -90 : 90;
        bubble->dialogueTail->x = rightHalf ? 43 : -45;
        bubble->dialogueTail->y = -35;
        bubble->y = at.y + kSideDrop;
    }

    auto& transitions = game.runtime.transitions();
    bubble->xScale = bubble->yScale = kSmallScale;
    transitions.to(bubble, {.xScale = 1, .yScale = 1, .time = kGrowMs});
    // The text stays hidden while the balloon grows, starts to appear at 300 ms and is fully
    // visible at 800 ms.
    body.alpha = 0;
    transitions.to(bubble->dialogueText, {.alpha = 1, .time = kTextFadeMs, .delay = kGrowMs});
    // closeDialogue does not itself set this back to true.
    if (!options.keepClickable) game.sceneGrp.allCharClickable = false;
}

void closeDialogue(Game& game, bool keepButtons) {
    if (const auto bubble = game.speech.dialogueGrp) {
        auto& transitions = game.runtime.transitions();
        // Opening transitions may still be running and would work against the closing ones on the
        // same scale and alpha. The text then fades for 300 ms, and the shrink starts when that is
        // over, so the bubble is gone after 600 ms.
        transitions.cancelAll(*bubble);
        transitions.cancelAll(*bubble->dialogueText);
        bubble->tran1 = transitions.to(bubble->dialogueText, {.alpha = 0, .time = kCloseStepMs});
        bubble->tran2 = transitions.to(bubble, {.xScale = kSmallScale,
                                                .yScale = kSmallScale,
                                                .time = kCloseStepMs,
                                                .delay = kCloseStepMs,
                                                .onComplete = [&game](const platform::NodePtr& closed) {
                                                    closed->removeSelf();
                                                    // By now the slot may hold a newer bubble; clearing
                                                    // it without this test would drop that one's
                                                    // reference.
                                                    if (game.speech.dialogueGrp == closed) game.speech.dialogueGrp.reset();
                                                }});
    }
    // Runs even when there was no bubble to close.
    if (!keepButtons) interfaceHooks(game).clearActionButtons(game);
}

void followSpeaker(Game& game) {
    const auto& bubble = game.speech.dialogueGrp;
    if (!bubble) return;
    const auto head = bubble->speakerHead.get();
    if (!head) return;
    const platform::Point at = head->localToContent(0, 0);
    bubble->x = at.x;
    bubble->y = at.y - kFollowRise;
    // Passing true keeps the sideways offset from an earlier frame for as long as the bubble fits.
    shiftOnScreen(*bubble, at.x, true);
}

}  // namespace game
