// The toilet: the whole prison's showers at shower time, a work place off
// the schedule, and the escape party passing through with every shower running.
#include <array>

#include "game/core/contains.h"
#include "game/core/scene_ids.h"
#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/rules/logic/crowd_lists.h"
#include "game/rules/logic/quest_targets.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/shell/sounds.h"
#include "game/stage/escape_arrival.h"
#include "game/stage/location_helpers.h"
#include "game/stage/location_table.h"
#include "game/stage/locations/work_shift.h"
#include "game/stage/shower_queue.h"
#include "game/bar/action_bar.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr int kShowerCrowd = 16;
// The number of figures in the opening line: five inmates and the player, who comes last.
constexpr int kFirstLine = 6;
constexpr int kWorkShiftHead = 5;

// A head on the wall; facing is used as the horizontal scale, so -1 mirrors the picture and
// whatever is inserted into its group.
struct HeadSpot {
    double x;
    double dy;  // from toiletOffsetY
    double facing;
};
constexpr HeadSpot kHeads[] = {{50, 200, -1}, {270, 200, 1}, {30, 275, -1}, {290, 275, 1}, {50, 350, -1}, {280, 350, 1}};
// One standing place per shower, in the same order as kHeads; y counts from toiletOffsetY here
// too.
constexpr std::array<WalkPoint, kShowerSlots> kSlots = {{{101, 240}, {230, 235}, {85, 310}, {245, 315}, {95, 380}, {230, 385}}};

double offsetY(const Game& game) { return game.layout.toiletOffsetY; }

// The heads in table order, each with its puddle; only running ones join showerArray.
std::vector<std::shared_ptr<platform::Group>> createShowerHeads(Game& game, bool onlyHeadFive) {
    SceneGrp& scene = game.sceneGrp;
    std::vector<std::shared_ptr<platform::Group>> heads;
    for (int k = 1; k <= static_cast<int>(std::size(kHeads)); ++k) {
        const HeadSpot& spot = kHeads[k - 1];
        const double y = offsetY(game) + spot.dy;
        // The facing moves the puddle towards the middle of the room: the head at 50 has it at
        // 105, the head at 270 at 215. It is inserted before its head, so it lies underneath.
        auto puddle = makePicture("toilet_waterFloor.png", 128, 100, spot.x - 55 * spot.facing, y + 50);
        // The scale varies from 0.85 to 1.14, in steps of 0.01.
        puddle->xScale = puddle->yScale = 1.15 - game.random.random(1, 30) * 0.01;
        scene.layer->insert(puddle);
        auto group = std::make_shared<platform::Group>();
        group->x = spot.x;
        group->y = y;
        group->xScale = spot.facing;
        group->insert(makePicture("toilet_shower.png", 50, 120, 0, 0));
        scene.layer->insert(group);
        heads.push_back(group);
        // The head is already in the returned list at this point, so a dry one keeps its index for
        // callers but gets no water and no place in showerArray.
        if (onlyHeadFive && k != kWorkShiftHead) continue;
        ShowerHead head{.group = group, .count = 3, .count2 = game.random.random(1, 3)};
        for (int frame = 1; frame <= 4; ++frame) {
            auto water = makePicture("toilet_water" + std::to_string(frame) + ".png", 80, 110, -44, -5);
            water->xScale = -1;
            // The four frames lie on the same spot, with the first one showing at the start.
            water->isVisible = frame == 1;
            group->insert(water);
            head.water.push_back(water);
        }
        // The two arrays grow together, so the same index finds a running head and its puddle.
        scene.shower->showerArray.push_back(std::move(head));
        scene.shower->showerArray2.push_back(puddle);
    }
    return heads;
}

void setUpSlots(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    for (std::size_t slot = 0; slot < kSlots.size(); ++slot)
        scene.shower->showerPosArray[slot] = {kSlots[slot].x, offsetY(game) + kSlots[slot].y};
    scene.shower->showerSlotArray = {};
    scene.showerHowManyTimes = 0;
}

void buildWorkShiftHere(Game& game, const std::vector<std::shared_ptr<platform::Group>>& heads) {
    // The callback keeps its own copy of the heads. placed counts from 1, and 2 * placed - 1 picks
    // the right-hand heads: 1 gives index 1, 2 gives index 3, 3 gives index 5. A value outside 1
    // to 3 would leave the list.
    buildWorkShift(game, {.job = "toilet",
                          .row = {"leave", "work1", "steal", "digTunnel"},
                          .worker1 = {.x = 155, .dy = 0, .fromToiletLine = true, .wanderFrom = 155, .wanderTo = 220},
                          .worker2 = {.x = 95, .dy = -28, .wanderFrom = 95, .wanderTo = 200},
                          .player = {.x = 230, .dy = 50},
                          // The right-hand heads cover the figure placed before them.
                          .afterPlaced = [heads](Game&, int placed) { heads[static_cast<std::size_t>(2 * placed - 1)]->toFront(); }});
}

void buildShowerTime(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    scene.allCharClickable = false;
    showActionNotice(game, game.texts.text("notice", "walkInToilet"));
    scene.spawnCharArray = crowdSpawnList(game, kShowerCrowd);
    bringTargetsForward(game, scene.spawnCharArray, findGangQuestChar(game, questPlaceHere(game)),
                        {.front = 9, .insertLast = scene.spawnCharArray.size() - 5});
    // Index of the next inmate to take from the list, counted from 1. A full first line moves it
    // to 6, and the inmates from there on have not been placed yet.
    scene.spawnCharCount = 1;
    scene.shower->waitingCharArray.clear();
    const double y = offsetY(game) + 200;
    for (int i = 1; i <= kFirstLine; ++i) {
        // Figures stand about 30 apart with a random shift: the first at -14 to -5, the player in
        // sixth place at 136 to 145.
        const double x = 30 * (i - 1) + game.random.random(1, 10) - 15;
        CharFigurePtr figure;
        if (i < kFirstLine) {
            // Goes on instead of breaking off, so that a list too short for five inmates still
            // lets the loop reach the player.
            if (scene.spawnCharCount > scene.spawnCharArray.size()) continue;
            const int number = scene.spawnCharArray[scene.spawnCharCount++];
            figure = createChar(game, CharWho::inmate(number), {.x = x, .y = y});
            if (figure && isDead(game, number)) makeGhost(game, *figure);
        } else {
            figure = placeMainChar(game, {.x = x, .y = y});
        }
        if (!figure) continue;
        figure->doNotSort = true;
        figure->doubleSpd = true;
        // The order of this array is the order of the line, so the player is behind the inmates
        // placed here.
        scene.shower->waitingCharArray.push_back(figure);
    }
    // Called once the line is complete, since it works on the waiting figures gathered above.
    showerQueueNext(game);
    scene.skillButtonArrays = {"shower"};
    scene.barSettled = true;
}

// The party comes in from the left and goes on into the tunnel.
void buildEscapeVariant(Game& game) {
    // The party starts at x -20, outside the left edge, and the tunnel is the one button offered.
    SceneGrp& scene = game.sceneGrp;
    scene.escapeAction = "tunnel";
    scene.skillButtonArrays = {"tunnel"};
    walkInEscapers(game, {.x = -20, .y = scene.bgY - 110, .oppDir = true});
}

void buildToilet(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    // Must come first: the heads and the slots are stored in this object.
    scene.shower = std::make_unique<ShowerScene>();
    // An escape takes precedence over work, here and in the choices below, so an escape during a
    // work shift still gets all six heads running but the plain background.
    const bool showerTime = !scene.isWork && !game.table.escapingNow;
    setLocationName(game, "toilet");
    putBackground(game, showerTime ? "bg_toilet2.png" : "bg_toilet.png");
    if (showerTime) {
        changeMusic(game, "music_shower");
        scene.showerTime = true;
    }
    // The returned heads are needed by the work shift alone; the other two cases rely on what was
    // stored in scene.shower.
    const auto heads = createShowerHeads(game, scene.isWork && !game.table.escapingNow);
    setUpSlots(game);
    if (game.table.escapingNow) buildEscapeVariant(game);
    else if (scene.isWork) buildWorkShiftHere(game, heads);
    else buildShowerTime(game);
}

}  // namespace

void registerShowers(LocationTable& table) { table.add(scenes::kToilet, buildToilet); }

}  // namespace game
