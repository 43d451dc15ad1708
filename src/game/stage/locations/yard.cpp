// The yard's six areas: four gang areas with their shops and pastimes, the
// phone guard's area and the job officer's bus stop.
#include <array>

#include "game/core/scene_ids.h"
#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/stage/stage_hooks.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/texts.h"
#include "game/stage/escape_step.h"
#include "game/stage/figure_kit.h"
#include "game/stage/location_table.h"
#include "game/stage/locations/area_people.h"
#include "game/stage/locations/takeover_chatter.h"
#include "game/stage/schedule.h"

namespace game {

namespace {

using W = SpotMotion;

// One entry for each of the yard's areas. A gangNumber above 0 in the plan marks a gang area,
// whose bar row is worked out from pastime by gangAreaRow. In the other two areas gangNumber isn't
// set and ownRow is used as it stands.
struct YardArea {
    AreaPlan plan;
    std::string_view pastime;  // "" in the gangless areas
    ButtonRow ownRow;          // the row of the gangless areas
};

// The position in the array is the area's identity: entry 0 is area 1, and so on to area 6.
// registerYard builds the location names from it, and buildYardArea reads the entry at number - 1.
// Reordering the entries therefore moves people, shops and pastimes to other locations, and the
// tests for 1 and 6 in buildYardArea would then hit different areas.
const std::array<YardArea, 6>& yardAreas() {
    static const std::array<YardArea, 6> areas = {{
        {.plan = {.people = "heartBreakers", .gangNumber = 3, .shopLine = "shop1",
                  .spots = {member(2, 120, -75), member(10, 160, -75), member(3, 100, -45), member(4, 250, -45),
                            member(5, 130, -18), member(6, 190, -18), member(7, 225, -18), member(8, 275, -18),
                            member(9, 225, 28, W{.from = 225, .to = 300}), shopkeeper(25, 28, W{.from = 25, .to = 70})}},
         .pastime = "chat"},
        {.plan = {.people = "rosesAndGuns", .gangNumber = 4, .shopLine = "shop2",
                  .spots = {shopkeeper(25, -55, W{.left = true}), member(10, 200, -75), member(2, 160, -75),
                            member(3, 270, -45, W{.from = 160, .to = 270, .more = true}),
                            member(4, 130, -45, W{.from = 130, .to = 240, .more = true}),
                            member(5, 190, -18, W{.from = 90, .to = 190, .more = true}),
                            member(6, 225, -18, W{.from = 140, .to = 225, .more = true}),
                            member(7, 75, 15, W{.from = 75, .to = 180, .more = true}),
                            member(8, 225, 15, W{.from = 225, .to = 250, .more = true}), member(9, 25, 25)}},
         .pastime = "basketball"},
        {.plan = {.people = "goldCoin", .gangNumber = 2, .shopLine = "shop3",
                  .spots = {member(9, 160, -90, W{.from = 160, .to = 190}), shopkeeper(290, -65, W{.from = 290, .to = 260}),
                            member(3, 210, -40), member(2, 120, -40), member(10, 30, -55, W{.from = 30, .to = 60, .low = true}),
                            member(7, 260, 4, W{.low = true}), member(6, 173, 4, W{.low = true}),
                            member(5, 115, 4, W{.low = true}), member(4, 40, 4, W{.low = true}),
                            member(8, 65, 28, W{.from = 65, .to = 290, .more = true})}},
         .pastime = "chess"},
        {.plan = {.people = "mobsters", .gangNumber = 1, .shopLine = "shop4",
                  .spots = {member(9, 70, -75), member(10, 150, -75, W{.from = 150, .to = 260, .more = true}),
                            member(2, 100, -45), member(3, 190, -45), member(4, 130, -22), member(5, 240, -22),
                            member(6, 285, -22), member(7, 175, 10), member(8, 225, 28, W{.from = 225, .to = 300}),
                            shopkeeper(25, 28, W{.from = 25, .to = 70})}},
         .pastime = "bodyBuilding"},
        {.plan = {.people = kOthers1, .guardRow = {"deselect", "bribeGuards", "sampleID", "beatUp"},
                  .spots = {guard(2, 100, -75, W{.from = 100, .to = 200}), member(10, 160, -65), member(1, 290, -65),
                            member(2, 70, -45), member(3, 250, -45), member(4, 40, -18),
                            member(5, 190, -18, W{.from = 160, .to = 190}), member(7, 275, -18),
                            member(8, 225, 18, W{.from = 225, .to = 300}), member(9, 170, 18, W{.from = 120, .to = 170}),
                            member(6, 65, 25)}},
         .ownRow = {"phone"}},
        {.plan = {.people = kOthers2, .guardRow = {"deselect", "bribeGuards", "changeJob", "keyKitchenMold", "beatUp"},
                  .spots = {guard(1, 35, -25, W{.left = true}), {.who = AreaSpot::Who::busStopFront},
                            member(10, 290, -90), member(1, 50, -90), member(9, 120, -75),
                            member(2, 20, -60, W{.left = true}), member(3, 250, -60),
                            {.who = AreaSpot::Who::guardToFront}, {.who = AreaSpot::Who::busStopFront},
                            member(4, 140, 4), member(6, 260, 4), member(5, 115, 28, W{.from = 115, .to = 215}),
                            member(7, 173, 28), member(8, 65, 28, W{.from = 65, .to = 290, .more = true})}}},
    }};
    return areas;
}

// These rules are used only on an ordinary visit, once the tutorial is past values 1 and 2, a
// shopkeeper is present and no random event is due.
const std::vector<AdvertRule> kYardAdverts = {
    {AdvertCondition::neverShopped, {1, 1, 1, 1}},
    {AdvertCondition::unhappy, {std::nullopt, 2, std::nullopt, std::nullopt}},
    {AdvertCondition::unhealthy, {3, 0, 4, 0}},
};

// The gang area's row: its pastime with the join, take-over or own-gang button.
ButtonRow gangAreaRow(Game& game, const YardArea& area) {
    const int gang = area.plan.gangNumber;
    const std::string pastime(area.pastime);
    ButtonRow row;
    // With nobody on the area's list, neither join nor take-over is offered: the row stays empty
    // unless the player belongs to this gang.
    if (!areaList(game, area.plan).empty()) {
        // The order of the tests decides the row. A holder of the take-over title gets the pastime
        // alone. An outsider whose gang rank is 1 gets the take-over button: in the area of gang 3
        // that is "takeOver3" and "chat". Everybody else gets "joinGang3" and "chat".
        if (holdsTitle(game, takeOverTitle(gang))) row = {pastime};
        else if (!playerInGang(game, gang) && game.data.gangRank == 1) row = {"takeOver" + std::to_string(gang), pastime};
        else row = {"joinGang" + std::to_string(gang), pastime};
    } else {
        setRipDialogue(game, gang);
    }
    // This comes last because it overrides all the results above. A member sees his own gang's
    // logo even when he holds the title or the list is empty, and it also replaces the join row
    // that the last branch gave him.
    if (playerInGang(game, gang)) row = {"gangLogo" + std::to_string(gang), pastime};
    return row;
}

// The court yard at night, a step of an escape: the step's mission, its
// escape action and button, the disguise and the guard's line (entry of escapeD.bus).
constexpr std::array<GuardedMission, 3> kCourtYardMissions = {{
    {"digTunnel", "stealth", "", 4, ""},
    {"druggedCoffee", "druggedCoffee", "", 1, "blue"},
    {"idCard", "idCard", "guard", 2, "red"},
}};

// Finds the picture by its file name among the layer's direct children. The cast skips children
// that aren't images, and the first match wins. The result is null when there is no such picture,
// so the name here must stay the same as that of the picture placed in the scene.
platform::NodePtr busStopFront(const Game& game) {
    const platform::Group& layer = *game.sceneGrp.layer;
    for (std::size_t i = 0; i < layer.numChildren(); ++i)
        if (const auto picture = std::dynamic_pointer_cast<platform::Image>(layer.child(i));
            picture && picture->name == "bg_outdoor6_2.png")
            return picture;
    return nullptr;
}

// The guard says the mission's line when the party has walked in from the left.
void walkInFromTheLeft(Game& game, const GuardedMission& mission, EscaptistOptions options) {
    // The options are a copy, so the caller's values for position and front picture are kept while
    // the direction and the talk are set here for both missions that walk in.
    options.oppDir = true;
    // The callback runs later and holds the mission by reference, so the mission must outlive this
    // call; never pass a temporary. The guard is looked up when the callback runs, since he may
    // not be there by then.
    options.delayTalk = [&mission](Game& g) {
        if (g.sceneGrp.guardChar)
            sayLine(g, g.texts.text("escapeD", "bus", mission.line), *g.sceneGrp.guardChar, {.colour = mission.colour});
    };
    stageHooks(game).createEscaptist(game, options);
}

// Sets up area 6 for an escape. The parts common to all missions come first, then each mission
// branches off: druggedCoffee ends with the guard's line, idCard walks the party in, and digTunnel
// also places it behind the bus stop and moves the guard.
void buildCourtYardEscape(Game& game, double roadY) {
    SceneGrp& scene = game.sceneGrp;
    const GuardedMission* mission = guardedMission(game, kCourtYardMissions);
    scene.allCharClickable = false;
    game.dispatch.eventLock = true;
    scene.mainChar = nullptr;
    scene.oppDir = true;
    // Without a matching mission the scene keeps the state set so far: clicks off, events locked
    // and no main character.
    if (!mission) return;
    const std::string action = mission->mission;
    // The action and the button can differ: digTunnel stores "digTunnel" as the escape action but
    // shows the "stealth" button.
    scene.escapeAction = action;
    scene.skillButtonArrays = {mission->button};
    // An empty cloth leaves changeCloth as it was. Only idCard names one, "guard".
    if (*mission->cloth != '\0') game.table.changeCloth = mission->cloth;
    if (action == "druggedCoffee") {
        // Nobody comes in before the roll: the row shows at the end of the build.
        if (scene.guardChar)
            sayLine(game, game.texts.text("escapeD", "bus", mission->line), *scene.guardChar, {.colour = mission->colour});
        return;
    }
    // Reached only by the missions in which the party walks in; druggedCoffee has returned before
    // it.
    scene.barSettled = true;
    if (action == "idCard") {
        walkInFromTheLeft(game, *mission, {});
        return;
    }
    // Out of the tunnel behind the bus stop.
    walkInFromTheLeft(game, *mission, {.x = -30, .y = scene.bgY - 80, .toFront = busStopFront(game)});
    // Only digTunnel gets here. The guard is moved after the party has been created, and brought
    // to the front of the drawing order so that he isn't covered by what was placed before him.
    if (scene.guardChar) {
        scene.guardChar->toFront();
        scene.guardChar->x = 160;
        scene.guardChar->y = roadY - 20;
    }
}

void buildYardArea(Game& game, int number) {
    // number runs from 1 to 6, as registerYard passes it. It isn't checked here, and 0 would wrap
    // round to a huge index.
    const YardArea& area = yardAreas()[static_cast<std::size_t>(number - 1)];
    SceneGrp& scene = game.sceneGrp;
    const bool escaping = game.table.escapingNow;
    playDailyMusic(game);
    game.currentLocationArray = areaScenes(scenes::kOutdoorPrefix);
    scene.locationName = "outdoor";
    // The night picture belongs to the last step of an escape through the yard. Areas 1 to 5 keep
    // their usual background even while escaping.
    const bool night = escaping && number == 6;
    const double roadY = putAreaBackground(game, night ? "bg_outdoor6_night.png" : scene.whichScene + ".png", "road.png");
    createWalkSign(game, roadY);
    // The arrows must exist before they can be removed, so createWalkSign comes first. Area 1 has
    // no neighbour on the left and area 6 none on the right; during an escape both arrows go.
    if (number == 1 || escaping) scene.b_walk_left->removeSelf();
    const bool gangArea = area.plan.gangNumber > 0;
    if (gangArea) {
        scene.gangNum = area.plan.gangNumber;
        scene.gangName = std::string(area.plan.people);
    }
    // The people go in before the escape is built, because that step moves the guard and looks for
    // the bus stop picture on the layer.
    placeAreaPeople(game, area.plan, !escaping);
    if (number == 6 || escaping) scene.b_walk_right->removeSelf();
    scene.skillButtonArrays = gangArea ? gangAreaRow(game, area) : area.ownRow;
    // An escape ends the build here, so no job buttons, player, tutorial or advert follow. In area
    // 6 buildCourtYardEscape replaces the row just set when it finds a mission.
    if (escaping) {
        if (number == 6) buildCourtYardEscape(game, roadY);
        return;
    }
    addJobButtons(game, scene.skillButtonArrays);
    placeAreaPlayer(game, roadY);
    std::optional<int>& tutorial = game.data.tutorial;
    // An unset tutorial counts as step 1, so a first visit goes straight into tutorialArrival.
    // Steps 1 and 2 both return before the shop advert, which keeps the two from talking at once.
    if (!tutorial) tutorial = 1;
    if (*tutorial == 1 || *tutorial == 2) {
        stageHooks(game).tutorialArrival(game);
        return;
    }
    // Areas 5 and 6 list no shopkeeper, so the title check below is meant for gangs 1 to 4.
    if (!scene.shopChar || randomEventDue(game)) return;
    sayShopAdvert(game, kYardAdverts, number);
    if (holdsTitle(game, takeOverTitle(area.plan.gangNumber))) startTakeOverChatter(game);
}

}  // namespace

// Each builder captures its number by value, because it runs long after the loop has ended. The
// count follows the size of the table.
void registerYard(LocationTable& table) {
    for (int number = 1; number <= static_cast<int>(yardAreas().size()); ++number)
        table.add(scenes::kOutdoorPrefix + std::to_string(number), [number](Game& game) { buildYardArea(game, number); });
}

}  // namespace game
