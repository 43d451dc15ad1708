// The six cell blocks: four gang blocks with their shops and pastimes
// (television, boxing bets, gambling, the common job board) and two blocks of
// the gangless inmates, each with a guard's services. The afternoon's random
// event falls due here.
#include <array>

#include "game/core/scene_ids.h"
#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/stage/stage_hooks.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/stage/location_table.h"
#include "game/stage/locations/area_people.h"
#include "game/stage/schedule.h"

namespace game {

namespace {

using W = SpotMotion;

// The fixed description of one block; buildCellBlock combines it with the day's records and never
// changes it.
struct CellBlock {
    AreaPlan plan;
    ButtonRow row;               // before the job buttons
    bool rowNeedsPeople = false;  // the row only while the gang has someone present
};

const std::array<CellBlock, 6>& cellBlocks() {
    // Spots are placed in the order written, roughly from the back of the room to the front, so
    // nearer figures cover farther ones. In the gang blocks the shopkeeper takes position 1 of the
    // shuffled list and the members 2 to 10; the gangless blocks use members 1 to 10. Each number
    // occurs once per block, so no inmate appears twice, and an eleventh is not shown.
    static const std::array<CellBlock, 6> blocks = {{
        {.plan = {.people = "heartBreakers", .gangNumber = 3, .shopLine = "shop1",
                  .spots = {member(10, 160, -60, W{.left = true}), member(9, 100, -60, W{.left = true}),
                            member(2, 40, -42, W{.left = true}), member(3, 300, -45), member(4, 130, -15, W{.left = true}),
                            member(5, 70, -2), member(7, 275, -7, W{.from = 170, .to = 275, .more = true}),
                            member(6, 150, 15, W{.from = 150, .to = 225, .more = true}),
                            member(8, 225, 28, W{.from = 225, .to = 300}), shopkeeper(25, 28, W{.from = 25, .to = 40})}},
         .row = {"watchTV"}},
        {.plan = {.people = "rosesAndGuns", .gangNumber = 4, .shopLine = "shop2",
                  .spots = {shopkeeper(25, -38, W{.left = true}), member(3, 230, -25), member(9, 190, -55, W{.low = true}),
                            member(2, 100, -25, W{.from = 100, .to = 140}), member(10, 70, -15), member(5, 150, 18),
                            member(6, 195, 18, W{.from = 195, .to = 300, .more = true}), member(7, 255, 18),
                            member(4, 30, 28), member(8, 105, 28, W{.from = 105, .to = 200, .more = true})}},
         .row = {"bet"},
         .rowNeedsPeople = true},
        {.plan = {.people = "goldCoin", .gangNumber = 2, .shopLine = "shop3",
                  .spots = {member(9, 160, -55), member(10, 120, -55), member(2, 30, -45),
                            member(3, 250, -45, W{.from = 250, .to = 290}), member(4, 70, -18),
                            member(5, 120, -18, W{.from = 120, .to = 210}), member(6, 185, 20), member(7, 255, 10),
                            member(8, 45, 28, W{.from = 45, .to = 120}), shopkeeper(290, 28)}},
         .row = {"gamble", "cheat"},
         .rowNeedsPeople = true},
        {.plan = {.people = "mobsters", .gangNumber = 1, .shopLine = "shop4",
                  .spots = {member(9, 160, -55, W{.from = 60, .to = 160}), member(6, 295, -55),
                            member(10, 30, -55, W{.from = 30, .to = 210}), member(2, 100, -45), member(3, 250, -45),
                            member(4, 130, -18), member(5, 190, -18, W{.from = 190, .to = 230}),
                            member(7, 275, 10, W{.from = 100, .to = 275}), member(8, 225, 28),
                            shopkeeper(25, 28, W{.from = 25, .to = 70})}},
         .row = {"commonJobs"}},
        {.plan = {.people = kOthers1, .guardRow = {"deselect", "bribeGuards", "gangRank", "keyExecutionMold", "beatUp"},
                  .spots = {member(10, 160, -95, W{.low = true}), member(1, 90, -85, W{.from = 90, .to = 200, .low = true}),
                            member(2, 100, -45), member(3, 250, -45), member(4, 50, -18), member(5, 190, -18),
                            member(7, 275, -18), member(6, 165, 0, W{.from = 20, .to = 165}),
                            guard(3, 100, 0, W{.from = 100, .to = 300}), member(9, 225, 28, W{.from = 30, .to = 225}),
                            member(8, 125, 28, W{.from = 125, .to = 290})}}},
        {.plan = {.people = kOthers2, .guardRow = {"deselect", "bribeGuards", "changeCell", "keyLaundryMold", "beatUp"},
                  .spots = {member(10, 140, -95, W{.low = true}), member(1, 200, -85, W{.from = 90, .to = 200, .low = true}),
                            member(2, 20, -45), member(3, 300, -45), member(4, 60, -45, W{.from = 60, .to = 260}),
                            member(5, 160, -18), member(7, 235, -18), member(9, 285, 0, W{.from = 60, .to = 285, .more = true}),
                            member(6, 225, 28), member(8, 45, 28), guard(4, 100, 28)}}},
    }};
    return blocks;
}

const std::vector<AdvertRule> kCellAdverts = {
    {AdvertCondition::unhappy, {5, 2, 0, 0}},
    {AdvertCondition::unhealthy, {3, 0, 4, 0}},
};

constexpr int kBoxingFightDay = 2;

std::string blockPicture(const Game& game, int number) {
    // Only block 2 has variants, for the fight day and for Chinese: both together give
    // "bg_cell2_2_cn.png". The other blocks use the scene's identifier as it stands.
    if (number != 2) return game.sceneGrp.whichScene + ".png";
    const bool fightDay = game.data.weeklyReset.boxingInfo.boxingWeek == kBoxingFightDay;
    return std::string(fightDay ? "bg_cell2_2" : "bg_cell2") + (game.texts.chinese() ? "_cn.png" : ".png");
}

// Guard 3's gang-rank service names the player's gang.
void nameGangRank(Game& game) {
    const CharFigurePtr& guard = game.sceneGrp.guardChar;
    if (!guard || !guard->charSkillArray) return;
    // The name is appended to the figure's own copy of the row, so the shared plan keeps the plain
    // "gangRank" for the next visit. A player without a gang appends nothing. This has to follow
    // placeAreaPeople, which sets the row.
    for (std::string& command : *guard->charSkillArray)
        if (command == "gangRank") command += game.data.charInfos.gang;
}

// The afternoon makes the day's random event due here.
void triggerRandomEvent(Game& game) {
    WeeklyReset& today = game.data.weeklyReset;
    const int hour = game.data.myTime;
    // An event meant for "outdoor" moves here from hour 12, while one already meant for "cell"
    // waits until 14. During an escape the move still happens but the event does not fall due; a
    // later visit then finds "cell" and needs hour 14.
    if (!((hour >= 12 && today.randomEventLocation == "outdoor") || hour >= 14)) return;
    if (today.randomEventLocation == "outdoor") today.randomEventLocation = "cell";
    if (!game.table.escapingNow && today.randomEventLocation == "cell" && !today.randomEventNow) today.randomEventNow = true;
}

void buildCellBlock(Game& game, int number) {
    const CellBlock& block = cellBlocks()[static_cast<std::size_t>(number - 1)];
    SceneGrp& scene = game.sceneGrp;
    playDailyMusic(game);
    game.currentLocationArray = areaScenes(scenes::kCellPrefix);
    // Only the name is set here; putAreaBackground works out bgY itself, with the extra for tall
    // layouts.
    scene.locationName = "cell";
    const double roadY = putAreaBackground(game, blockPicture(game, number), "road2.png");
    createWalkSign(game, roadY);
    const bool gangBlock = block.plan.gangNumber > 0;
    if (gangBlock) {
        scene.gangNum = block.plan.gangNumber;
        scene.gangName = std::string(block.plan.people);
    }
    placeAreaPeople(game, block.plan);
    nameGangRank(game);
    const bool anyone = !areaList(game, block.plan).empty();
    // This assignment replaces the whole row, so it must come before addJobButtons appends to it.
    // In blocks 2 and 3 the pastimes need company: with the gang absent, the row gets no bet,
    // gamble or cheat button from here.
    if (!block.rowNeedsPeople || anyone) scene.skillButtonArrays = block.row;
    // Set before placeAreaPlayer, which says the line once the player's figure exists.
    if (gangBlock && !anyone) setRipDialogue(game, block.plan.gangNumber);
    if (number == 1) scene.b_walk_left->removeSelf();
    if (number == 6) scene.b_walk_right->removeSelf();
    addJobButtons(game, scene.skillButtonArrays);
    placeAreaPlayer(game, roadY);
    std::optional<int>& tutorial = game.data.tutorial;
    // A tutorial that is not set or stands below 10 starts again at 1, so a stored 5 becomes 1.
    // Values 1 and 10 hand over to the tutorial and end the build, with neither random event nor
    // advert; values above 10 go on.
    if (!tutorial || *tutorial < 10) tutorial = 1;
    if (*tutorial == 1 || *tutorial == 10) {
        stageHooks(game).tutorialArrival(game);
        return;
    }
    // The event comes before the advert, because sayShopAdvert keeps silent once an event is due,
    // including one that falls due on this very visit.
    triggerRandomEvent(game);
    if (gangBlock) sayShopAdvert(game, kCellAdverts, number);
}

}  // namespace

// The identifiers count from 1, as buildCellBlock expects when it subtracts 1 for the index. The
// number is captured by value, so each builder keeps its own after the loop ends.
void registerCellBlocks(LocationTable& table) {
    for (int number = 1; number <= static_cast<int>(cellBlocks().size()); ++number)
        table.add(scenes::kCellPrefix + std::to_string(number), [number](Game& game) { buildCellBlock(game, number); });
}

}  // namespace game
