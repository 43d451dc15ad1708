/*
 * Keeps the crowded rooms in order from frame to frame and links them to the rest of the stage.
 * updateCrowdPlaces picks the lunch or the toilet work by scene, updating the counter first and
 * the depth order after it. Depth comes purely from the sequence of toFront calls, where the last
 * one raised lies on top. The exits are installed as hooks that charLeave tries before its
 * ordinary path, and walkFinishArrival passes the end of a walk to its arrival function.
 */
#include "game/stage/crowd_frame.h"

#include <algorithm>

#include "game/core/scene_ids.h"
#include "game/game.h"
#include "game/stage/stage_hooks.h"
#include "game/figure/char_figure.h"
#include "game/stage/lunch_hall.h"
#include "game/stage/shower_queue.h"

namespace game {

namespace {

constexpr int kWaterFrames = 2;
constexpr int kFirstWater = 2;
constexpr int kLastWater = 5;
constexpr double kGlowStep = 0.01;
constexpr double kGlowLow = 0.97;
constexpr double kGlowHigh = 1.03;

bool onStage(const CharFigurePtr& f) { return f && f->parent() && !f->isRemoved(); }

void runWater(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    if (!scene.shower) return;
    ShowerScene& shower = *scene.shower;
    for (std::size_t i = 0; i < shower.showerArray.size(); ++i) {
        ShowerHead& head = shower.showerArray[i];
        // Advances every second call, and only once all four water pictures are there, as the
        // indexing below relies on them. count runs from 2 to 5 and then back to 2, so the index
        // count - 2 stays within 0 to 3; count must start in that range.
        if (++head.count2 >= kWaterFrames && head.water.size() == kLastWater - kFirstWater + 1) {
            head.count2 = 0;
            head.water[static_cast<std::size_t>(head.count - kFirstWater)]->isVisible = false;
            head.count = head.count == kLastWater ? kFirstWater : head.count + 1;
            head.water[static_cast<std::size_t>(head.count - kFirstWater)]->isVisible = true;
            // Gives showerArray2 a new random scale between 0.85 and 1.14 at each change of the
            // water picture. That array may be shorter than the heads, hence the bound.
            if (i < shower.showerArray2.size())
                shower.showerArray2[i]->xScale = shower.showerArray2[i]->yScale = 1.15 - game.random.random(1, 30) * 0.01;
        }
        // Done on every call, because sortUnsortedChars has just raised figures to the front and
        // the shower heads belong over them.
        head.group->toFront();
    }
}

}  // namespace

// Figures lower on the screen have the larger y and so cover those behind them. The stable sort
// keeps two figures at the same y from swapping places between frames. allCharArray must hold no
// null pointer, since doNotSort is read before the onStage test.
void sortUnsortedChars(Game& game) {
    std::vector<CharFigure*> unsorted;
    for (const CharFigurePtr& f : game.sceneGrp.allCharArray)
        if (f->doNotSort && onStage(f)) unsorted.push_back(f.get());
    std::stable_sort(unsorted.begin(), unsorted.end(), [](const CharFigure* a, const CharFigure* b) { return a->y < b->y; });
    for (CharFigure* f : unsorted) f->toFront();
}

void sortKitchenChars(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    sortUnsortedChars(game);
    // Each row's table covers its own diners, and the next row covers both. The loop ends at the
    // shorter of the two arrays.
    if (const LunchScene* lunch = scene.lunch.get())
        for (std::size_t row = 0; row < lunch->kitchenSets.size() && row < lunch->sortCharArray.size(); ++row) {
            // onStage also passes over empty seats. Figures marked doNotSort were placed above and
            // would otherwise be lifted into the row.
            for (const CharFigurePtr& f : lunch->sortCharArray[row])
                if (onStage(f) && !f->doNotSort) f->toFront();
            lunch->kitchenSets[row].group->toFront();
        }
    if (onStage(scene.guardChar)) scene.guardChar->toFront();
}

void updateCrowdPlaces(Game& game) {
    const SceneGrp& scene = game.sceneGrp;
    if (scene.whichScene == scenes::kKitchen && scene.lunchTime) {
        updateKitchenTimer(game);
        sortKitchenChars(game);
    } else if (scene.whichScene == scenes::kToilet) {
        updateShowerCounter(game);
        sortUnsortedChars(game);
        runWater(game);
    }
}

void breatheTableGlows(Game& game) {
    if (!game.sceneGrp.lunch) return;
    for (KitchenSet& set : game.sceneGrp.lunch->kitchenSets)
        for (std::size_t side = 0; side < set.tableGlowArray.size(); ++side) {
            const auto& glow = set.tableGlowArray[side];
            if (!glow || !glow->isVisible) continue;
            int& dir = set.glowDir[side];
            // Direction 1 shrinks and any other value grows. From 1.00 with direction 1, about
            // three steps reach 0.97, where direction 2 takes over until 1.03. A hidden glow keeps
            // its scale and direction.
            glow->xScale = glow->yScale = glow->xScale + (dir == 1 ? -kGlowStep : kGlowStep);
            if (glow->xScale <= kGlowLow) dir = 2;
            else if (glow->xScale >= kGlowHigh) dir = 1;
        }
}

// The result tells charLeave whether to stop: true means the figure has been taken over, false
// sends it along the ordinary exit path.
bool showerExit(Game& game, CharFigure& figure) {
    if (!game.sceneGrp.showerTime) return false;
    walkOutOfScene(game, figure);
    return true;
}

bool lunchExit(Game& game, CharFigure& figure) {
    if (!game.sceneGrp.lunchTime) return false;
    leaveKitchen(game, figure);
    return true;
}

// An action that is none of these three is ignored.
void walkFinishArrival(Game& game, CharFigure& figure, const std::string& action) {
    if (action == "toilet_shower") arriveAtShower(game, figure);
    else if (action == "kitchen_sit") arriveAtSeat(game, figure);
    else if (action == "kitchen_BackDown") arriveFromBackDown(game, figure);
}

void setCrowdHooks(Game& game) {
    stageHooks(game).walkOutOfScene.install(showerExit);
    stageHooks(game).leaveKitchen.install(lunchExit);
    stageHooks(game).startLunch.install(startLunch);
}

}  // namespace game
