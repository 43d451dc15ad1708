/*
 * Builds up to three number reels, slides them up from behind the bottom bar, spins them and
 * passes the finished roll to resolveRoll. createSpinBoxGrp leaves them hidden, showSpinBoxGrp
 * brings them in, and startSpin adds a frame listener that steps the numbers and stops the reels
 * from left to right. The counters on the group carry the spin from frame to frame. Each stopped
 * number is counted into the bar.
 */
#include "game/roll/spin_box.h"

#include <algorithm>

#include "game/bar/action_bar.h"
#include "game/game.h"
#include "game/roll/roll_hooks.h"
#include "game/roll/bar_count.h"
#include "game/roll/panel_situation.h"
#include "game/rules/logic/roll_model.h"
#include "game/rules/tables/texts.h"
#include "game/shell/sounds.h"
#include "platform/input.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr double kReelPitch = 130;
constexpr double kTwoReelX = 65;
constexpr double kFrameWidth = 128;
constexpr double kFrameHeight = 110;
constexpr double kFrameY = -5;
constexpr double kLabelWidth = 100;
constexpr double kLabelHeight = 30;
constexpr double kLabelY = -15;
constexpr double kStripY = 23;
constexpr double kNumberWidth = 55;
constexpr double kNumberHeight = 40;
constexpr double kAboveBar = 70;
constexpr double kHiddenDrop = 70;
constexpr double kScale = 0.8;
constexpr double kSlideMs = 300;
constexpr double kNumberMs = 100;
constexpr double kNumberLow = 10;
constexpr double kNumberRise = -30;
constexpr int kStepsToStop = 4;

// Centres the reels on the group: one sits at 0, two at -65 and 65, three at -130, 0 and 130.
double reelX(int index, int count) {
    if (count == 2) return index == 0 ? -kTwoReelX : kTwoReelX;
    if (count == 3) return (index - 1) * kReelPitch;
    return 0;
}

std::shared_ptr<platform::Image> picture(platform::Group& parent, const std::string& name, double width, double height,
                                         double x, double y) {
    auto image = parent.insert(std::make_shared<platform::Image>(name, width, height));
    image->x = x;
    image->y = y;
    return image;
}

// Opens the stats page only while the bar has buttons. startSpin clears them, which ties this to
// the time before the spin.
bool onReelTouch(Game& game, const ReelFrame& frame, const platform::TouchEvent& event) {
    if (event.phase == platform::TouchPhase::ended && !game.btmNavGrp.buttonGrp.empty() && game.spinBoxGrp) {
        playSound(game, "mouseUp");
        rollHooks(game).createStatsPage(game, frame.myStat, frame.currentMin, frame.currentMax, game.spinBoxGrp->isPlayer);
    }
    return true;
}

std::shared_ptr<NumberStrip> createStrip(SpinBoxGrp& box, const ReelPlan& plan, double x) {
    auto strip = box.insert(std::make_shared<NumberStrip>());
    strip->x = x;
    strip->y = kStripY;
    strip->currentMin = plan.range.min;
    strip->currentMax = plan.range.max;
    strip->cheatNum = plan.cheatNum;
    // Pictures start at 1 even when the range starts higher, so that number n is always child n -
    // 1. For a range of 2 to 5 there are five pictures and child 1 is shown first. The minimum
    // must be at least 1 and no more than the maximum, and nothing else may be inserted into the
    // strip.
    for (int k = 1; k <= plan.range.max; ++k) {
        auto number = picture(*strip, "t_numbers" + std::to_string(k) + ".png", kNumberWidth, kNumberHeight, 0, 0);
        number->isVisible = false;
    }
    strip->numberTweens.resize(static_cast<std::size_t>(plan.range.max));
    strip->currentNum = plan.range.min;
    strip->child(static_cast<std::size_t>(plan.range.min - 1))->isVisible = true;
    return strip;
}

platform::Node& numberPicture(NumberStrip& strip, int n) { return *strip.child(static_cast<std::size_t>(n - 1)); }

// Shows n 10 units low at full alpha and moves it to y; a running move of the same picture stops.
void showNumber(Game& game, NumberStrip& strip, int n, platform::Tween tween) {
    auto& transitions = game.runtime.transitions();
    platform::TransitionHandle& running = strip.numberTweens[static_cast<std::size_t>(n - 1)];
    // In a short range a number can come round again before its last move ends; the old move would
    // then go on pulling the picture up and fading it.
    transitions.cancel(running);
    const platform::NodePtr number = strip.child(static_cast<std::size_t>(n - 1));
    number->isVisible = true;
    number->alpha = 1;
    number->y = kNumberLow;
    tween.time = kNumberMs;
    running = transitions.to(number, tween);
    strip.currentNum = n;
}

// The result moves to y 0 and stays opaque, where a passing number rises to -30 and fades out. It
// is counted from the strip's own place on screen.
void stopReel(Game& game, NumberStrip& strip) {
    const int result = reelStop({.range = {strip.currentMin, strip.currentMax}, .cheatNum = strip.cheatNum}, game.random);
    showNumber(game, strip, result, {.y = 0, .alpha = 1});
    countIntoBar(game, strip.localToContent(0, 0), result);
}

// Wraps to the minimum, not to 1: in a range of 2 to 5, 5 is followed by 2.
void stepReel(Game& game, NumberStrip& strip) {
    const int next = strip.currentNum >= strip.currentMax ? strip.currentMin : strip.currentNum + 1;
    showNumber(game, strip, next, {.y = kNumberRise, .alpha = 0});
}

// counterAll is the leftmost reel still turning, so stopped reels are left alone. Zeroing counter2
// inside the loop lets only one reel stop per step; those to its right take an ordinary step and
// begin their own count.
void spinStep(Game& game, SpinBoxGrp& box) {
    for (int k = box.counterAll; k <= box.numOfRolles; ++k) {
        NumberStrip& strip = *box.numberGrpArray[static_cast<std::size_t>(k - 1)];
        numberPicture(strip, strip.currentNum).isVisible = false;
        if (box.counter2 >= kStepsToStop) {
            box.counter2 = 0;
            box.counterAll += 1;
            stopReel(game, strip);
        } else {
            stepReel(game, strip);
        }
    }
}

void endSpin(Game& game, SpinBoxGrp& box) {
    game.runtime.frameListeners().remove(box.spinListener);
    box.spinListener = {};
}

// Leaves game.spinBoxGrp untouched, because the reels being removed may no longer be the current
// ones. removeSpinBoxGrp clears the pointer itself.
void removeReels(Game& game, SpinBoxGrp& box) {
    endSpin(game, box);
    box.isVisible = false;
    box.isOn = false;
    box.removeSelf();
}

// Steps on every second frame. The steps on frames 2, 4, 6 and 8 move the numbers, and the one on
// frame 10 finds counter2 at 4 and stops the first reel. Three reels stop on frames 10, 18 and 26.
void spinEnterFrame(Game& game, const std::shared_ptr<SpinBoxGrp>& box) {
    box->counter += 1;
    if (box->counter > 1) {
        spinStep(game, *box);
        box->counter = 0;
        box->counter2 += 1;
    }
    if (box->counterAll > box->numOfRolles) {
        // The listener goes first: if resolving the roll starts another spin, ending this one
        // afterwards would remove the new listener.
        endSpin(game, *box);
        rollHooks(game).resolveRoll(game);
    }
}

}  // namespace

void createSpinBoxGrp(Game& game, const std::vector<std::string>& stats) {
    removeSpinBoxGrp(game);
    auto box = game.runtime.stage().insert(std::make_shared<SpinBoxGrp>());
    box->x = kContentWidth / 2;
    const RollSituation situation = panelSituation(game);
    // Despite its name this is a text, the `rollDice` entry for the reels' owner, and the stats
    // page receives it on a touch.
    box->isPlayer = game.texts.text("rollDice", reelOwnerKey(situation));
    const bool opponentsTurn = game.rollDiceGrp && game.rollDiceGrp->currentAction == "spin";
    // Stats beyond the third are ignored.
    const int count = static_cast<int>(std::min<std::size_t>(stats.size(), 3));
    for (int k = 0; k < count; ++k) {
        const std::string& stat = stats[static_cast<std::size_t>(k)];
        const double x = reelX(k, count);
        auto frame = box->insert(std::make_shared<ReelFrame>(
            opponentsTurn ? "casinoSpin_new3.png" : "casinoSpin_new6.png", kFrameWidth, kFrameHeight));
        frame->x = x;
        frame->y = kFrameY;
        frame->myStat = stat;
        // The frame holds this listener, so capturing the frame strongly would make it keep itself
        // alive.
        frame->addTouchListener([&game, weak = std::weak_ptr<ReelFrame>(frame)](platform::TouchEvent& event) {
            const auto reel = weak.lock();
            return reel ? onReelTouch(game, *reel, event) : true;
        });
        frame->tempT = picture(*box, game.texts.picture("t_" + stat + ".png"), kLabelWidth, kLabelHeight, x, kLabelY);
        picture(*box, "casinoSpin_new4.png", kFrameWidth, kFrameHeight, x, kFrameY);
        box->spinBoxArray.push_back(frame);
    }
    // `my` is the resting place and `my2` the hidden one, 70 lower. With the bar at 400 they are
    // 330 and 400. Without a bar the bottom of the content is used.
    box->my = (game.btmNavGrp.group ? game.btmNavGrp.group->y : kContentHeight) - kAboveBar;
    box->my2 = box->my + kHiddenDrop;
    box->xScale = box->yScale = kScale;
    // Only the stats that got a frame are passed on, because the plans are matched to the reels by
    // index.
    const std::vector<ReelPlan> plans =
        planReels(game, situation, {stats.begin(), stats.begin() + static_cast<std::ptrdiff_t>(count)});
    for (int k = 0; k < count; ++k) {
        auto strip = createStrip(*box, plans[static_cast<std::size_t>(k)], reelX(k, count));
        ReelFrame& frame = *box->spinBoxArray[static_cast<std::size_t>(k)];
        frame.currentMin = strip->currentMin;
        frame.currentMax = strip->currentMax;
        box->numberGrpArray.push_back(strip);
    }
    box->numOfRolles = count;
    // The strips were inserted after the frames, so each frame and then its label is raised above
    // the numbers again.
    for (const auto& frame : box->spinBoxArray) {
        frame->toFront();
        frame->tempT->toFront();
    }
    box->y = box->my2;
    box->isVisible = false;
    box->alpha = 0;
    game.spinBoxGrp = box;
    if (game.btmNavGrp.group) game.btmNavGrp.group->toFront();
}

void showSpinBoxGrp(Game& game) {
    const auto& box = game.spinBoxGrp;
    // Reels that are already on are left as they are, so a second call can't restart the slide or
    // reset a running spin's counters.
    if (!box || box->isOn) return;
    box->y = box->my2;
    box->alpha = 0;
    game.runtime.transitions().to(box, {.y = box->my, .alpha = 1, .time = kSlideMs, .easing = platform::Easing::inQuad});
    box->isVisible = true;
    box->isOn = true;
    box->counter = 0;
    box->counter2 = 0;
    box->counterAll = 1;
}

void startSpin(Game& game) {
    const auto box = game.spinBoxGrp;
    if (!box) return;
    playSound(game, "spin");
    // Drops a listener left from an earlier spin; two at once would advance the counters twice per
    // frame.
    endSpin(game, *box);
    box->counter = 0;
    box->counter2 = 0;
    box->counterAll = 1;
    // The listener belongs to the reels: it ends with them, however they go.
    auto handle = std::make_shared<platform::FrameListenerHandle>();
    *handle = game.runtime.frameListeners().add(
        [&game, weak = std::weak_ptr<SpinBoxGrp>(box), handle](const platform::FrameEvent&) {
            // The weak pointer keeps the listener from holding removed reels alive. The handle is
            // shared because its value exists only after add() has returned, yet the listener
            // needs it to remove itself.
            const auto live = weak.lock();
            if (live && !live->isRemoved()) spinEnterFrame(game, live);
            else game.runtime.frameListeners().remove(*handle);
        });
    box->spinListener = *handle;
    clearActionButtons(game);
}

void hideSpinBoxGrp(Game& game) {
    const auto box = game.spinBoxGrp;
    if (!box) return;
    box->isOn = false;
    // Reels that were never shown have nothing to fade and stay in place as the current group.
    if (!box->isVisible) return;
    game.runtime.transitions().to(box, {.y = box->my2,
                                        .alpha = 0,
                                        .time = kSlideMs,
                                        .easing = platform::Easing::inQuad,
                                        .onComplete = [&game](const platform::NodePtr& faded) {
                                            // New reels may have been created during the fade.
                                            // Only the faded group may go then, and
                                            // game.spinBoxGrp must keep pointing at the new one.
                                            if (game.spinBoxGrp == faded) removeSpinBoxGrp(game);
                                            else removeReels(game, static_cast<SpinBoxGrp&>(*faded));
                                        }});
}

void removeSpinBoxGrp(Game& game) {
    // The local copy keeps the group alive until removeReels is done with it.
    const auto box = game.spinBoxGrp;
    if (!box) return;
    removeReels(game, *box);
    game.spinBoxGrp.reset();
}

}  // namespace game
