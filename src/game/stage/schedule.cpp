/*
 * Decides where the player goes next and builds that place. scheduledLocation tries its rules in
 * order and the first that fits wins, so their order is part of the schedule. areaLocation serves
 * the yard and the cell blocks, where the player moves on from area to area. The escape does not
 * use the hour: escaptistLeave2 follows the plan by a progress counter and escapeNodeScene turns
 * each label into a scene.
 */
#include "game/stage/schedule.h"

#include <map>

#include "game/core/scene_ids.h"
#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/rules/tables/game_table.h"
#include "game/stage/location.h"

namespace game {

namespace {

constexpr int kAreaCount = 6;
constexpr int kGanglessArea = 6;

const std::map<std::string, int, std::less<>> kGangAreas = {
    {"heartBreakers", 1}, {"rosesAndGuns", 2}, {"goldCoin", 3}, {"mobsters", 4}};

bool isFightNightForPlayer(const Game& game) {
    // The night counts only in boxing week 2, and only if the player's head number is that of
    // fighter 1 or he has a bet on a fighter.
    const BoxingInfo& boxing = game.data.weeklyReset.boxingInfo;
    const bool firstBoxer = boxing.fighters.has(1) && boxing.fighters[1] == game.data.charInfos.head;
    return boxing.boxingWeek == 2 && (firstBoxer || boxing.playerBetWho > 0);
}

// The yard or the cell blocks: the area after the previous one, else the gang's, else area 6.
Location areaLocation(Game& game, const std::string& prefix, const std::optional<Location>& previous) {
    // The list is also left in the game as the current set of scenes, so this call changes state
    // besides returning a location.
    game.currentLocationArray = areaScenes(prefix);
    const auto& scenes = game.currentLocationArray;
    int area = kGanglessArea;
    // Only a previous scene from the same set moves the player on: area 3 leads to 4, and 6 goes
    // round to 1. Coming from elsewhere, a goldCoin member starts in area 3 and a player whose
    // gang is not in the table in area 6.
    if (previous && std::find(scenes.begin(), scenes.end(), previous->scene) != scenes.end()) {
        area = previous->area >= kAreaCount ? 1 : previous->area + 1;
    } else if (const auto gang = kGangAreas.find(game.data.charInfos.gang); gang != kGangAreas.end()) {
        area = gang->second;
    }
    return {prefix + std::to_string(area), area};
}

}  // namespace

std::vector<std::string> areaScenes(const std::string& prefix) {
    std::vector<std::string> scenes;
    for (int area = 1; area <= kAreaCount; ++area) scenes.push_back(prefix + std::to_string(area));
    return scenes;
}

Location scheduledLocation(Game& game, const std::optional<Location>& previous) {
    GameData& data = game.data;
    const int hour = data.myTime;
    // Operation, solitary and sick bay go before the hour, so they hold at any time of day.
    if (!data.madDoctor.currentOperation.empty()) return {scenes::kExecutionRoom, 1};
    if (data.solitaryTime > 0) return {scenes::kSolitary, 1};
    if (data.sickBayTime > 0) return {scenes::kSickBay, 1};
    // This has to precede the night rule, which would also take hour 20 and send the player to his
    // cell.
    if (hour == 20 && isFightNightForPlayer(game)) return {scenes::kRoofTop, 1};
    if (hour < 6 || hour >= 20) return {data.myCellType, 1};
    // Hours 6 to 11 are the yard, 12 the kitchen, 13 to 18 the cell blocks, and 19 is left for the
    // toilet.
    if (hour < 12) return areaLocation(game, scenes::kOutdoorPrefix, previous);
    if (hour == 12) return {scenes::kKitchen, 1};
    if (hour < 19) {
        if (data.weeklyReset.medicalCondition != 1) return areaLocation(game, scenes::kCellPrefix, previous);
        // Asking for the location has an effect here: condition 1 becomes 2, so the stay starts
        // once, and the sickBayTime of 3 makes later calls stop at the sick bay rule above.
        data.weeklyReset.medicalCondition = 2;
        data.sickBayTime = 3;
        return {scenes::kSickBay, 1};
    }
    return {scenes::kToilet, 1};
}

void goToScheduledLocation(Game& game, std::optional<Location> previous) {
    game.data.location = scheduledLocation(game, previous);
    createLocation(game, game.data.location.scene);
}

void wearBroom(CharFigure& f) {
    // The picture's name is made of the figure's size and colour, so both must be set first. It
    // stands in for body and hands, while the legs stay visible.
    auto broom = std::make_shared<platform::Image>("prisonChar_bodyBroom" + f.bodySize + f.myColor + ".png", 45, 60);
    broom->x = 5;
    broom->y = -5.5;
    f.bodyGrp->insert(0, broom);
    f.hand1->isVisible = f.hand2->isVisible = f.body->isVisible = false;
}

void wearRainCoat(CharFigure& f) {
    // One picture serves every size and colour, and it replaces the legs as well.
    auto coat = std::make_shared<platform::Image>("prisonChar_bodyRainCoat.png", 45, 60);
    coat->y = -5.5;
    f.bodyGrp->insert(0, coat);
    f.hand1->isVisible = f.hand2->isVisible = f.body->isVisible = false;
    f.leg1->isVisible = f.leg2->isVisible = false;
}

std::string escapeNodeScene(const std::string& label) {
    static const std::map<std::string, std::string, std::less<>> scenes = {
        {"PRIVATE CELL", scenes::kCell1},      {"2 MEN CELL", scenes::kCell2},
        {"4 MEN CELL", scenes::kCell3},        {"ROOF TOP", scenes::kRoofTop},
        {"SOLITARY CONFINEMENT", scenes::kSolitary}, {"TOILET", scenes::kToilet},
        {"TOILET ROOF", scenes::kToiletTop},   {"STORE ROOM", scenes::kStoreRoom},
        {"KITCHEN DOOR", scenes::kKitchenDoor}, {"KITCHEN", scenes::kKitchen},
        {"LAUNDRY ROOM", scenes::kLaundry},    {"BUS", scenes::kBus},
        {"SECURITY ROOM", scenes::kSecurityRoom}, {"WARDEN'S OFFICE", scenes::kWardenOffice},
        {"MAIN GATE", scenes::kMainGate},      {"MOVING BUS", scenes::kMovingBus},
        {"GUARD'S BREAK ROOM", scenes::kBreakroom}, {"COURT YARD", scenes::kOutdoor6},
        {"EXECUTION ROOM", scenes::kExecutionRoomDoor}, {"SICK BAY", scenes::kSickBay},
        {"HIGH FENCE", scenes::kHighFence},    {"DOGS", scenes::kDogPen},
        {"FREEDOM!!!", scenes::kFreedom},
    };
    const auto found = scenes.find(label);
    // An unknown label gives an empty string, which escaptistLeave2 takes as nothing to build.
    return found == scenes.end() ? "" : found->second;
}

void escaptistLeave2(Game& game) {
    int& progress = game.table.escapeProgress;
    ++progress;
    const auto& plans = game.data.escapePlans;
    if (!plans.has(progress)) return;
    const std::string& label = plans[progress].label;
    // The way from this door to the sick bay leads through the execution room, which is no step of
    // its own. Progress 3 becomes 4, finds "SICK BAY", and goes back to 3; the next call, made
    // from another scene, reaches step 4 again and builds the sick bay.
    if (label == "SICK BAY" && game.sceneGrp.whichScene == scenes::kExecutionRoomDoor) {
        --progress;
        createLocation(game, scenes::kExecutionRoom);
        return;
    }
    const std::string scene = escapeNodeScene(label);
    if (!scene.empty()) createLocation(game, scene);
}

}  // namespace game
