// The walk arrows of the yard and the cell blocks, and the main menu's.
#include "game/game.h"
#include "game/shell/sounds.h"
#include "game/stage/location.h"
#include "game/stage/schedule.h"
#include "platform/input.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr double kArrowLeftX = 30;
constexpr double kArrowRightX = 290;
constexpr double kArrowRise = 10;
constexpr double kPulseMs = 600;
constexpr double kArmDelayMs = 250;

// The arrow's latest pulse tween is kept while the arrow is the scene's.
void keepPulse(Game& game, const WalkArrow& arrow, platform::TransitionHandle tween) {
    SceneGrp& scene = game.sceneGrp;
    // Each half of the pulse is a new tween, so the scene's handle has to be replaced each time.
    // An arrow the scene no longer holds matches neither slot and leaves both handles alone.
    if (scene.b_walk_left.get() == &arrow) scene.tranLeft = tween;
    if (scene.b_walk_right.get() == &arrow) scene.tranRight = tween;
}

// Each tween's completion starts the opposite one: 600 ms out to scale 1.2 and alpha 0.5, then 600
// ms back to 1. mirror keeps the left arrow's xScale between -1 and -1.2; without it the arrow
// would flip over during the pulse.
void pulse(Game& game, const std::shared_ptr<WalkArrow>& arrow, bool grow) {
    const double mirror = arrow->whichDir == "left" ? -1 : 1;
    const double scale = grow ? 1.2 : 1;
    keepPulse(game, *arrow,
              game.runtime.transitions().to(
                  arrow, {.alpha = grow ? 0.5 : 1, .xScale = mirror * scale, .yScale = scale, .time = kPulseMs,
                          .easing = grow ? platform::Easing::inQuad : platform::Easing::outQuad,
                          .onComplete = [&game, grow](const platform::NodePtr& node) {
                              pulse(game, std::static_pointer_cast<WalkArrow>(node), !grow);
                          }}));
}

std::shared_ptr<WalkArrow> makeArrow(Game& game, const std::string& whichDir, double y) {
    auto arrow = std::make_shared<WalkArrow>();
    arrow->whichDir = whichDir;
    arrow->x = whichDir == "left" ? kArrowLeftX : kArrowRightX;
    arrow->y = y - kArrowRise;
    if (whichDir == "left") arrow->xScale = -1;
    game.sceneGrp.layer->insert(arrow);
    return arrow;
}

void makeArrows(Game& game, double y) {
    SceneGrp& scene = game.sceneGrp;
    // Both slots are filled before the pulses start, because keepPulse recognises an arrow by
    // them.
    scene.b_walk_left = makeArrow(game, "left", y);
    scene.b_walk_right = makeArrow(game, "right", y);
    pulse(game, scene.b_walk_left, true);
    pulse(game, scene.b_walk_right, true);
}

// After the arming delay, each arrow that still stands gets its handler.
void armArrows(Game& game, std::function<void(WalkArrow&)> arm) {
    game.runtime.timers().after(
        kArmDelayMs,
        [&game, arm] {
            // The list holds copies of the pointers, so an arrow stays alive while arm works on
            // it.
            for (const auto& arrow : {game.sceneGrp.b_walk_left, game.sceneGrp.b_walk_right})
                if (arrow && !arrow->isRemoved()) arm(*arrow);
        },
        1, game.sceneGrp.layer);
}

void moveArea(Game& game, WalkArrow& arrow, int step) {
    SceneGrp& scene = game.sceneGrp;
    // tutorialMove lets the left arrow through by itself, whatever the other flags say. Otherwise
    // allCharClickable, eventLock and clicked must all permit the move.
    const bool allowed = (step < 0 && scene.tutorialMove) || (scene.allCharClickable && !game.dispatch.eventLock && !arrow.clicked);
    if (!allowed) return;
    const int area = game.data.location.area + step;
    const auto& scenes = game.currentLocationArray;
    // Areas count from 1 and the list from 0: a step of 1 from area 2 gives 3, which is scenes[2].
    // A step past either end, or an empty list, returns before a sound plays or any state changes.
    if (area < 1 || area > static_cast<int>(scenes.size())) return;
    playSound(game, "mouseUp");
    game.data.prevLocation = game.data.location;
    game.data.location = {scenes[static_cast<std::size_t>(area - 1)], area};
    // With these two set, another touch on this arrow fails the check above unless tutorialMove is
    // on.
    scene.allCharClickable = false;
    arrow.clicked = true;
    createLocation(game, game.data.location.scene);
}

}  // namespace

void createWalkSign(Game& game, double y) {
    makeArrows(game, y);
    armArrows(game, [&game](WalkArrow& arrow) {
        const int step = arrow.whichDir == "left" ? -1 : 1;
        arrow.addTouchListener([&game, &arrow, step](platform::TouchEvent& event) {
            if (event.phase == platform::TouchPhase::ended) moveArea(game, arrow, step);
            return true;
        });
    });
}

void menu_walkSign(Game& game, double y, WalkSignHandler handler) {
    makeArrows(game, y);
    armArrows(game, [&game, handler](WalkArrow& arrow) {
        arrow.my_f = handler;
        arrow.addTouchListener([&game, &arrow](platform::TouchEvent& event) {
            // my_f is read at the moment of the touch, so a handler assigned later takes the place
            // of this one.
            if (event.phase == platform::TouchPhase::ended) arrow.my_f(game, arrow);
            return true;
        });
    });
}

}  // namespace game
