/*
 * Plays short effects whose nodes remove themselves when their transitions complete, so callers
 * get no handle to keep. The calls form a chain: flyStarToBar turns a place on a bar into a screen
 * point, flyStarToPoint sends a star there, and its arrival calls showNumberPopUp, which adds the
 * rising number and a burst from createStarBurst. Each link can also be called on its own.
 */
#include "game/interface/stat_effects.h"

#include <cmath>
#include <numbers>
#include <string>

#include "game/game.h"
#include "game/interface/bars.h"
#include "game/shell/sounds.h"
#include "platform/image.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr int kStars = 10;
constexpr double kFirstStarAngle = -50;
constexpr double kStarSpacing = 36;
constexpr double kStarStart = 40;
constexpr double kStarEnd = 100;
constexpr double kStarFlyMs = 350;
constexpr double kBurstFadeDelayMs = 200;
constexpr double kBurstFadeMs = 150;
constexpr double kFillEndOffset = 80;  // from the fill's centre to its visible end
constexpr double kNumberRise = 30;
constexpr double kNumberRiseMs = 400;
constexpr double kFlyMs = 300;

void removeNode(const platform::NodePtr& node) { node->removeSelf(); }

// A point of the bar's clipped group, at the fill's height, on screen.
platform::Point barPoint(const StatBar& bar, double x) { return bar.myBarGrp->localToContent(x, bar.myBar->y); }

// Measured from the fill's current x, so the point moves with the fill: at x = -20 it lies at 60
// in the bar's group.
platform::Point fillEnd(const StatBar& bar) { return barPoint(bar, bar.myBar->x + kFillEndOffset); }

// The sign picks the file: 3 gives t_numbers3.png, -3 gives t_numbers3_m.png, and 0 also takes the
// _m form.
std::string numberPicture(int n) {
    return n > 0 ? "t_numbers" + std::to_string(n) + ".png" : "t_numbers" + std::to_string(-n) + "_m.png";
}

// The flying star's arrival: its number pops up where it stands, and it goes.
void onStarArrived(Game& game, platform::Node& star, int n) {
    showNumberPopUp(game, star.x, star.y, n);
    star.removeSelf();
}

}  // namespace

void createStarBurst(Game& game, double x, double y, double starScale, double burstScale) {
    auto& transitions = game.runtime.transitions();
    auto burst = game.runtime.stage().insert(std::make_shared<platform::Group>());
    burst->x = x;
    burst->y = y;
    burst->xScale = burst->yScale = burstScale;
    for (int k = 1; k <= kStars; ++k) {
        // Ten steps of 36 degrees make a full circle, from -50 to 274. Sine for x and minus cosine
        // for y put angle 0 straight up and 90 to the right, so the same angle also serves as the
        // star's rotation.
        const double angle = kFirstStarAngle + kStarSpacing * (k - 1);
        const double radians = angle * std::numbers::pi / 180;
        const double dx = std::sin(radians);
        const double dy = -std::cos(radians);
        auto star = burst->insert(std::make_shared<platform::Image>("star3.png", 20, 20));
        star->rotation = angle;
        star->xScale = star->yScale = starScale;
        star->x = dx * kStarStart;
        star->y = dy * kStarStart;
        transitions.to(star, {.x = dx * kStarEnd,
                              .y = dy * kStarEnd,
                              .xScale = starScale * 0.7,
                              .yScale = starScale * 0.7,
                              .time = kStarFlyMs,
                              .onComplete = removeNode});
    }
    // The fade runs from 200 to 350 ms and so ends together with the stars' 350 ms flight.
    transitions.to(burst, {.alpha = 0, .time = kBurstFadeMs, .delay = kBurstFadeDelayMs, .onComplete = removeNode});
}

void showNumberPopUp(Game& game, double x, double y, int n, const StatBar* bar) {
    playSound(game, "arrow3");
    // When a bar is given, x and y are ignored.
    const platform::Point at = bar ? fillEnd(*bar) : platform::Point{x, y};
    // The burst grows with the signed number: n = 5 gives a scale of 0.4, n = -5 gives 0.2.
    createStarBurst(game, at.x, at.y, 1.7, 0.3 + 0.02 * n);
    auto number = game.runtime.stage().insert(std::make_shared<platform::Image>(numberPicture(n), 55, 40));
    number->x = at.x;
    number->y = at.y;
    game.runtime.transitions().to(number, {.y = at.y - kNumberRise,
                                           .alpha = 0.2,
                                           .time = kNumberRiseMs,
                                           .easing = platform::Easing::inQuad,
                                           .onComplete = removeNode});
}

void flyStarToBar(Game& game, double x, double y, const StatBar& bar, int n, std::optional<double> barX) {
    // The target is worked out once, at take-off; a fill that moves during the flight is not
    // followed. barX is in the coordinates of the bar's group, not of the screen.
    flyStarToPoint(game, x, y, barX ? barPoint(bar, *barX) : fillEnd(bar), n);
}

void flyStarToPoint(Game& game, double x, double y, platform::Point target, int n) {
    auto star = game.runtime.stage().insert(std::make_shared<platform::Image>("star4.png", 20, 50));
    star->x = x;
    star->y = y;
    star->alpha = 0.7;
    playSound(game, "arrow2");
    // The callback holds game by reference, so game must outlive the 300 ms flight; n is copied.
    game.runtime.transitions().to(star, {.x = target.x,
                                         .y = target.y,
                                         .time = kFlyMs,
                                         .onComplete = [&game, n](const platform::NodePtr& arrived) {
                                             onStarArrived(game, *arrived, n);
                                         }});
}

}  // namespace game
