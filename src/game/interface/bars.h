#pragma once
// Stat bars (a value from 0 to a maximum, with an optional threshold past
// which the bar blinks) and relation bars (-100 to 100, a red half growing
// left or a yellow half growing right from the centre).
#include <memory>

#include "platform/handle.h"
#include "platform/node.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace game {

class Game;

inline constexpr double kBarWidth = 176;
inline constexpr double kBarHeight = 24;

class StatBar : public platform::Group {
public:
    std::shared_ptr<platform::Image> bar_base;
    std::shared_ptr<platform::Group> myBarGrp;  // clipped to the bar
    std::shared_ptr<platform::Image> myBar;     // the fill
    double myX = 0;                             // the fill's rest x
    double maxNum = 100;
    double currentNum = 100;
    bool showMoreThanMaxNum = false;
    bool showZero = false;  // the text shows the value alone
    std::shared_ptr<platform::Image> barStrip;  // only with a threshold above 0
    double showMark = 0;
    std::shared_ptr<platform::Text> myText;
    int blinkCount = 0;  // positive: the per-frame loop blinks the fill
    platform::TransitionHandle fillTween;
};

class RelationBar : public platform::Group {
public:
    std::shared_ptr<platform::Image> bar_base;
    std::shared_ptr<platform::Group> myBarGrp;
    std::shared_ptr<platform::Image> myBar;   // red, grows left
    std::shared_ptr<platform::Image> myBar2;  // yellow, grows right
    std::shared_ptr<platform::Image> barStrip;
    std::shared_ptr<platform::Text> myText;   // values of 0 and below
    std::shared_ptr<platform::Text> myText2;  // values above 0
    double currentNum = 0;
    int blinkCount = 0;  // the blink hides and shows both halves
    platform::TransitionHandle redTween;
    platform::TransitionHandle yellowTween;
};

std::shared_ptr<StatBar> createStatBar(platform::Group& parent, const char* fillPicture, double x, double y,
                                       double maximum, double threshold, bool showMoreThanMax);
std::shared_ptr<RelationBar> createRelationBar(platform::Group& parent, double x, double y, bool withLabels);

// Shows a value; returns the x of the fill's end in the bar (-88 at 0, 88 at the maximum).
double updateStatBar(Game& game, StatBar& bar, double value, bool instant);
// Shows a relation, cut to -100..100; returns its x on the bar (-88 to 88).
double updateRelationBar(Game& game, RelationBar& bar, double value, bool instant);
// The x of a relation on a relation bar.
double relationBarX(double value);

// One frame of a bar's blink while its blinkCount is positive: the fill (both
// halves of a relation bar) hides on the 9th frame and shows again on the 14th.
void blinkBar(StatBar& bar);
void blinkBar(RelationBar& bar);

}  // namespace game
