// The kitchen: the whole prison's lunch at noon, a work place off the schedule,
// and a way through for the escape party.
#include "game/core/scene_ids.h"
#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/bar/action_bar.h"
#include "game/interface/outcome_panel.h"
#include "game/rules/logic/crowd_lists.h"
#include "game/rules/logic/quest_targets.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"
#include "game/rules/tables/texts.h"
#include "game/shell/sounds.h"
#include "game/stage/escape_arrival.h"
#include "game/stage/location_helpers.h"
#include "game/stage/location_table.h"
#include "game/stage/locations/work_shift.h"
#include "game/stage/lunch_hall.h"
#include "platform/runtime.h"

namespace game {

namespace {

// Builds the kitchen as an escape stop, a work shift or the prison lunch. The lunch is the large
// part: buildLunch creates the shared LunchScene, seats the first inmates, lines up the rest with
// the player at the end and opens the outcome panel after a delay. A touch on a table glow then
// leads to chooseTable, which takes the player from the line's back, starts the kitchen timer and
// sends him to his seat. The seats and the line draw on one list through spawnCharCount, so
// seating must come first.
constexpr double kKitchenLayerY = 8;
constexpr int kLunchCrowd = 19;
constexpr int kSeatedAtOnce = 8;
constexpr int kFoodLine = 10;
constexpr double kPanelDelayMs = 400;
constexpr int kLunchGuard = 6;

double offsetY(const Game& game) { return game.layout.toiletOffsetY; }

// Seats count from 1 to 6, as the seat picks its x from a table of six. The random shift leads
// away from the middle: with 4, seat 1 goes from -130 to -134 and seat 4 from 6 to 10. The holder
// starts hidden as a whole and its plate separately, so showing the holder alone brings up just
// the food.
std::shared_ptr<FoodHolder> foodHolder(Game& game, int seat) {
    auto holder = std::make_shared<FoodHolder>();
    const double shift = game.random.random(1, 6);
    constexpr double kSeatX[] = {-130, -94, -55, 6, 42, 78};
    holder->x = kSeatX[seat - 1] + (seat <= 3 ? -shift : shift);
    holder->y = -13 + game.random.random(1, 6);
    holder->food = std::static_pointer_cast<platform::Image>(holder->insert(makePicture("item_food.png", 38, 30, 0, 0)));
    holder->plate = std::static_pointer_cast<platform::Image>(holder->insert(makePicture("item_plate.png", 38, 30, 0, 0)));
    holder->plate->isVisible = false;
    holder->isVisible = false;
    return holder;
}

// Declared ahead because the glow's listener calls it, while its own body needs hideGlows.
void chooseTable(Game& game, int row, int side, const std::shared_ptr<platform::Image>& glow);

std::shared_ptr<platform::Image> tableGlow(Game& game, int row, int side) {
    auto glow = makePicture("kitchen_glow.png", 125, 50, side == 1 ? -97 : 47, side == 1 ? -10 : -8);
    glow->isVisible = false;
    // The glow owns its listener, so a strong pointer captured there would keep the glow alive
    // through itself.
    std::weak_ptr<platform::Image> watch = glow;
    glow->addTouchListener([&game, row, side, watch](platform::TouchEvent& event) {
        // Reacts when the finger lifts, and only until a table is chosen: goToTable then blocks
        // further choices.
        if (event.phase == platform::TouchPhase::ended && game.sceneGrp.lunch && !game.sceneGrp.lunch->goToTable)
            if (const auto glow = watch.lock()) chooseTable(game, row, side, glow);
        return true;
    });
    return glow;
}

void createTableRows(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    for (int row = 1; row <= kKitchenRows; ++row) {
        KitchenSet set;
        set.group = std::make_shared<platform::Group>();
        set.group->x = kContentWidth / 2;
        // Rows lie 60 apart: row 1 at offset + 250, row 2 at offset + 310.
        set.group->y = offsetY(game) + 190 + 60 * row;
        set.group->insert(makePicture("kitchen_set2.png", 320, 75, 0, 0));
        for (int side = 1; side <= 2; ++side)
            set.tableGlowArray[static_cast<std::size_t>(side - 1)] =
                std::static_pointer_cast<platform::Image>(set.group->insert(tableGlow(game, row, side)));
        for (int seat = 1; seat <= kSeatsPerRow; ++seat)
            set.foodArray[static_cast<std::size_t>(seat - 1)] =
                std::static_pointer_cast<FoodHolder>(set.group->insert(foodHolder(game, seat)));
        scene.layer->insert(set.group);
        // The set is moved away here, so its group has to be inserted into the layer before this
        // line.
        scene.lunch->kitchenSets.push_back(std::move(set));
    }
}

void hideGlows(Game& game) {
    for (KitchenSet& set : game.sceneGrp.lunch->kitchenSets)
        for (const auto& glow : set.tableGlowArray) glow->isVisible = false;
}

void chooseTable(Game& game, int row, int side, const std::shared_ptr<platform::Image>& glow) {
    SceneGrp& scene = game.sceneGrp;
    // With nobody in line there is no figure to send, and back() on an empty list would be
    // undefined.
    if (scene.lunch->foodLine.empty()) return;
    playSound(game, "mouseUp");
    scene.disableJob = false;
    clearActionButtons(game);
    showActionNotice(game, game.texts.text("notice", "waitFull"));
    // createFoodLine adds the player last, so the back of the line is the player. Adding anyone
    // after him would send the wrong figure to the table.
    const CharFigurePtr head = scene.lunch->foodLine.back();
    head->offTableGlow = glow;
    head->doubleSpd = true;
    // The offset is the number of seats before the chosen side: side 1 begins after 0, side 2
    // after the three seats on the left.
    scene.lunch->playertable = {.row = row, .offset = side == 1 ? 0 : 3};
    // All glows go dark first and the chosen one is lit afterwards; the other way round it would
    // vanish too.
    hideGlows(game);
    glow->isVisible = true;
    scene.lunch->kitchenTimer = 0;
    scene.lunch->kitchenTimerOn = true;
    // Closes the choice: the glow listeners check this flag before they call here.
    scene.lunch->goToTable = true;
    sitAtKitchenTable(game, head.get(), 0, row, side);
}

void createFoodLine(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    const double y = offsetY(game) + 200;
    for (int i = 1; i <= kFoodLine; ++i) {
        // Places are 30 apart with some scatter. With a draw of 5, place 1 lies at 30 + 5 - 15 =
        // 20 and the player's place 10 at 290.
        const double x = 30 * i + game.random.random(1, 10) - 15;
        CharFigurePtr figure;
        if (i < kFoodLine) {
            // When the crowd runs out, the remaining inmate places stay empty, but the loop goes
            // on so that the player still gets the tenth.
            if (scene.spawnCharCount > scene.spawnCharArray.size()) continue;
            figure = createChar(game, CharWho::inmate(scene.spawnCharArray[scene.spawnCharCount++]), {.x = x, .y = y});
        } else {
            figure = placeMainChar(game, {.x = x, .y = y});
        }
        if (!figure) continue;
        // Each figure in line carries its own food picture as a child, hidden for now.
        figure->myFood = std::static_pointer_cast<platform::Image>(figure->insert(makePicture("item_food.png", 38, 30, 0, -20)));
        figure->myFood->isVisible = false;
        figure->doNotSort = true;
        figure->doubleSpd = true;
        scene.lunch->foodLine.push_back(figure);
    }
}

void openLunchPanel(Game& game) {
    game.runtime.timers().after(
        kPanelDelayMs,
        [&game] {
            createOutCome(game, "lunchTime");
            addOutCome(game, "food", 1);
            addOutCome(game, "desert", 1, true, [](Game& game) { showLocationRow(game); });
        },
        1, game.sceneGrp.layer);
}

void buildLunch(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    // Comes first because the table rows, the seating and the line all write into this object.
    scene.lunch = std::make_unique<LunchScene>();
    scene.lunchTime = true;
    scene.disableJob = true;
    const double top = offsetY(game);
    if (const CharFigurePtr cook = createChar(game, CharWho::staff(staff::kCook), {.x = 160, .y = top + 165, .wanderFrom = 160, .wanderTo = 250})) {
        cook->charSkillArray = std::vector<std::string>{"deselect"};
        scene.cookChar = cook;
    }
    scene.layer->insert(makePicture("kitchen_set1.png", 320, 75, kContentWidth / 2, top + 190));
    createTableRows(game);
    // The seating heights lie 7 above the row groups, which stand at top + 250, 310 and 370.
    // Changing the spacing in createTableRows means changing these as well.
    scene.lunch->kitchenTablePosY = {top + 243, top + 303, top + 363};
    scene.spawnCharArray = crowdSpawnList(game, kLunchCrowd);
    // Has to run before any seat is given out, since the order of the list decides who sits and
    // who queues.
    bringTargetsForward(game, scene.spawnCharArray, findGangQuestChar(game, questPlaceHere(game)),
                        {.front = kSeatedAtOnce, .insertLast = kSeatedAtOnce});
    scene.spawnCharCount = 1;
    // Takes at most eight names and, with a full crowd, leaves the counter at 9, where
    // createFoodLine goes on.
    for (int k = 1; k <= kSeatedAtOnce && scene.spawnCharCount <= scene.spawnCharArray.size(); ++k)
        sitAtKitchenTable(game, nullptr, scene.spawnCharArray[scene.spawnCharCount++]);
    createFoodLine(game);
    scene.skillButtonArrays = {"selectTable"};
    scene.charSkillArray = {"deselect"};
    openLunchPanel(game);
    scene.barSettled = true;
    if (const CharFigurePtr guard = createChar(game, CharWho::staff(kLunchGuard), {.x = 290, .y = bottomLine(game)})) {
        guard->charSkillArray = std::vector<std::string>{"deselect", "snitchJobs", "snitchInfo"};
        scene.guardChar = guard;
    }
    // Done last so that it covers the seated inmates and the line together; the player and the
    // guards are passed over.
    for (const CharFigurePtr& figure : scene.allCharArray)
        if (!figure->isPlayer && !figure->isGuard && isDead(game, figure->charNum)) makeGhost(game, *figure);
}

// By the next step: the bus through a tunnel or on foot, else the door to the laundry.
const std::vector<EscapeCase> kEscapeCases = {
    {{stepLabel(1, "BUS"), stepMission(0, "digTunnel")}, "tunnel", "tunnel"},
    {{stepLabel(1, "BUS")}, "escape", "escape"},
    {{stepMission(1, "laundry")}, "laundry", "door"},
    {{stepMission(1, "keyLaundry")}, "keyLaundry", "keyLaundry"},
    {{stepMission(1, "lockPick")}, "lockPick", "lockPick"},
};

void buildEscapeVariant(Game& game) {
    const EscapeCase* chosen = chooseEscapeCase(game, kEscapeCases);
    // Without a fitting case this is false, so the party speaks the "kitchen2" line, as it does on
    // the way to the laundry.
    const bool onward = chosen && (chosen->action == "tunnel" || chosen->action == "escape");
    walkInEscapers(game, {.x = 340, .y = game.sceneGrp.bgY - 95, .delayTalk = arrivalLine(onward ? "kitchen1" : "kitchen2")});
}

void buildKitchen(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    scene.layer->y = kKitchenLayerY;
    // Lunch is what remains when there is neither work nor an escape, and it alone uses the first
    // background.
    const bool lunch = !scene.isWork && !game.table.escapingNow;
    setLocationName(game, "kitchen");
    putBackground(game, lunch ? "bg_kitchen.png" : "bg_kitchen2.png");
    // Tested before work, so an escape takes the room even if isWork is set.
    if (game.table.escapingNow) {
        buildEscapeVariant(game);
        return;
    }
    if (!lunch) {
        buildWorkShift(game, {.job = "kitchen",
                              .row = {"leave", "work3", "steal", "digTunnel"},
                              .worker1 = {.x = 275, .dy = -90, .wanderFrom = 140, .wanderTo = 275},
                              .worker2 = {.x = 95, .dy = -26, .wanderFrom = 95, .wanderTo = 200},
                              .player = {.x = 250, .dy = -10}});
        return;
    }
    changeMusic(game, "music_lunch");
    buildLunch(game);
}

}  // namespace

void registerKitchen(LocationTable& table) { table.add(scenes::kKitchen, buildKitchen); }

}  // namespace game
