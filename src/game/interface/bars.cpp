/*
 * Builds the stat and relation bars and shows values on them. The create functions assemble
 * pictures and texts once; each update then turns a value into a text, a fill position or scale
 * and a blink state, and returns the matching x on the bar. Updates only start or clear
 * blinkCount, while the hiding and showing happens in blinkBar, which counts its calls as frames.
 * Each update first cancels the bar's earlier tweens, so the latest value decides where the fill
 * ends.
 */
#include "game/interface/bars.h"

#include <algorithm>
#include <optional>
#include <string>

#include "game/game.h"
#include "game/rules/tables/texts.h"
#include "platform/image.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace game {

namespace {

constexpr double kHalfBar = kBarWidth / 2;
constexpr double kTextLeftX = -78;
constexpr double kTextRightX = 81;
constexpr double kTextSize = 12;
constexpr double kFillSliver = 10;  // of an empty fill that stays visible
constexpr double kFillMoveMs = 300;
constexpr double kRelationMoveMs = 1000;
constexpr double kHiddenHalf = 0.01;
constexpr double kLabelY = 20;
constexpr int kBlinkHide = 10;
constexpr int kBlinkShowAgain = 15;
constexpr platform::Color kBlack{0, 0, 0, 1};
constexpr platform::Color kPastThreshold{0.8, 0, 0, 1};

std::shared_ptr<platform::Image> picture(platform::Group& parent, const char* name, double width, double height) {
    return parent.insert(std::make_shared<platform::Image>(name, width, height));
}

// The base picture and the clipped group the fill slides in.
template <class Bar>
void createFrame(Bar& bar) {
    bar.bar_base = picture(bar, "bar_base.png", kBarWidth, kBarHeight);
    bar.myBarGrp = bar.insert(std::make_shared<platform::Group>());
    // The clip has the bar's own size, so the part of a fill that slides out at the left is cut
    // off.
    bar.myBarGrp->clip = platform::anchoredBox(kBarWidth, kBarHeight, 0.5, 0.5);
}

std::shared_ptr<platform::Text> valueText(platform::Group& bar, double x, double anchorX) {
    auto text = bar.insert(std::make_shared<platform::Text>("", kMyFont2, kTextSize));
    text->x = x;
    text->anchorX = anchorX;
    return text;
}

// Leaves a running count alone: restarting it on each update could keep the blink from ever
// reaching its hiding step.
void startBlink(int& blinkCount) {
    if (blinkCount <= 0) blinkCount = 1;
}

// Advances the blink counter; answers whether the fill shows, or none when it stays as it is.
std::optional<bool> blinkStep(int& blinkCount) {
    if (blinkCount <= 0) return std::nullopt;
    ++blinkCount;
    if (blinkCount == kBlinkHide) return false;
    if (blinkCount < kBlinkShowAgain) return std::nullopt;
    blinkCount = 1;
    return true;
}

// Maps low to -88 and high to 88: 50 between -100 and 100 gives 176 * 150 / 200 - 88 = 44. The two
// ends must differ, as their distance is the divisor.
double markerX(double value, double low, double high) { return kBarWidth * (value - low) / (high - low) - kHalfBar; }

}  // namespace

std::shared_ptr<StatBar> createStatBar(platform::Group& parent, const char* fillPicture, double x, double y,
                                       double maximum, double threshold, bool showMoreThanMax) {
    auto bar = parent.insert(std::make_shared<StatBar>());
    bar->x = x;
    bar->y = y;
    createFrame(*bar);
    bar->myBar = picture(*bar->myBarGrp, fillPicture, kBarWidth, kBarHeight);
    bar->myX = bar->myBar->x;
    bar->maxNum = maximum;
    bar->currentNum = maximum;
    bar->showMoreThanMaxNum = showMoreThanMax;
    if (threshold > 0) {
        bar->barStrip = picture(*bar, "barStrip.png", 5, 21);
        // A threshold of 25 with a maximum of 100 puts the strip at 45 - 90 = -45.
        bar->barStrip->x = 180 / maximum * threshold - 90;
    }
    const bool leftText = threshold >= 50;
    bar->myText = valueText(*bar, leftText ? kTextLeftX : kTextRightX, leftText ? 0 : 1);
    bar->myText->text = "100/" + numberText(maximum);
    bar->showMark = threshold;
    return bar;
}

std::shared_ptr<RelationBar> createRelationBar(platform::Group& parent, double x, double y, bool withLabels) {
    auto bar = parent.insert(std::make_shared<RelationBar>());
    bar->x = x;
    bar->y = y;
    createFrame(*bar);
    bar->myBar = picture(*bar->myBarGrp, "bar_red.png", kHalfBar, kBarHeight);
    // Each half is pinned by its edge at the centre, so a change of xScale alone makes it grow
    // outwards.
    bar->myBar->anchorX = 1;
    bar->myBar2 = picture(*bar->myBarGrp, "bar_yellow.png", kHalfBar, kBarHeight);
    bar->myBar2->anchorX = 0;
    bar->myBar->xScale = bar->myBar2->xScale = kHiddenHalf;
    bar->barStrip = picture(*bar, "barStrip.png", 5, 21);
    bar->myText = valueText(*bar, kTextLeftX, 0);
    bar->myText2 = valueText(*bar, kTextRightX, 1);
    bar->myText->text = "0";
    bar->myText2->isVisible = false;
    if (withLabels) {
        for (auto [word, x, anchor] : {std::tuple{"BAD", kTextLeftX, 0.0}, std::tuple{"GOOD", kTextRightX, 1.0}}) {
            auto label = valueText(*bar, x, anchor);
            label->text = word;
            label->y = kLabelY;
        }
    }
    return bar;
}

double updateStatBar(Game& game, StatBar& bar, double value, bool instant) {
    // Capped at the top only. Fill, threshold test and returned x use the capped value, while the
    // text shows the full one if showMoreThanMaxNum is set.
    const double shown = std::min(value, bar.maxNum);
    bar.currentNum = shown;
    const std::string maxText = "/" + numberText(bar.maxNum);
    const std::string valueText = numberText(bar.showMoreThanMaxNum ? value : shown);
    bar.myText->text = bar.showZero ? valueText : valueText + maxText;
    bar.isVisible = true;

    const double shift = kBarWidth * (bar.maxNum - shown) / bar.maxNum;
    // An empty fill would lie 176 left of its rest place, wholly clipped; the sliver keeps 10 of
    // it in view. At half the target is myX - 88 + 10 = myX - 78, and the min stops a full fill
    // from moving past myX.
    const double target = std::min(bar.myX - shift + kFillSliver, bar.myX);
    auto& transitions = game.runtime.transitions();
    transitions.cancel(bar.fillTween);
    if (instant) bar.myBar->x = target;
    else bar.fillTween = transitions.to(bar.myBar, {.x = target, .time = kFillMoveMs});

    // The side of 50 on which the mark lies sets the direction: a mark of 80 blinks from 80 up,
    // one of 20 blinks below 20, and one of exactly 50 never blinks.
    const bool past = (bar.showMark > 50 && shown >= bar.showMark) || (bar.showMark < 50 && shown < bar.showMark);
    if (past) {
        startBlink(bar.blinkCount);
        bar.myText->fill = kPastThreshold;
    } else {
        bar.blinkCount = 0;
        bar.myText->fill = kBlack;
        // The blink may end while the fill is hidden, so it must be shown again here.
        bar.myBar->isVisible = true;
    }
    return markerX(shown, 0, bar.maxNum);
}

double updateRelationBar(Game& game, RelationBar& bar, double value, bool instant) {
    const double cut = std::clamp(value, -100.0, 100.0);
    if (cut >= 100 || cut <= -100) startBlink(bar.blinkCount);
    else bar.blinkCount = 0;

    bar.currentNum = cut;
    const bool positive = cut > 0;
    (positive ? bar.myText2 : bar.myText)->text = numberText(cut);
    bar.myText2->isVisible = positive;
    bar.myText->isVisible = !positive;
    bar.isVisible = bar.myBar->isVisible = bar.myBar2->isVisible = true;

    // At -40 red gets 0.4, which is 35.2 of its 88 units, and yellow the hidden scale; the
    // returned x is -35.2, the red end. At 0 both halves are hidden.
    const double redScale = cut < 0 ? -cut / 100 : kHiddenHalf;
    const double yellowScale = positive ? cut / 100 : kHiddenHalf;
    auto& transitions = game.runtime.transitions();
    transitions.cancel(bar.redTween);
    transitions.cancel(bar.yellowTween);
    if (instant) {
        bar.myBar->xScale = redScale;
        bar.myBar2->xScale = yellowScale;
    } else {
        bar.redTween = transitions.to(bar.myBar, {.xScale = redScale, .time = kRelationMoveMs});
        bar.yellowTween = transitions.to(bar.myBar2, {.xScale = yellowScale, .time = kRelationMoveMs});
    }
    return relationBarX(cut);
}

double relationBarX(double value) { return markerX(std::clamp(value, -100.0, 100.0), -100, 100); }

void blinkBar(StatBar& bar) {
    if (const auto shows = blinkStep(bar.blinkCount)) bar.myBar->isVisible = *shows;
}

void blinkBar(RelationBar& bar) {
    if (const auto shows = blinkStep(bar.blinkCount)) bar.myBar->isVisible = bar.myBar2->isVisible = *shows;
}

}  // namespace game
