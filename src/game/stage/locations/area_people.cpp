/*
 * Turns an AreaPlan into a populated scene and supplies the music, button and speech steps that go
 * with it. putAreaBackground comes first, because it sets the bgY from which spots are measured
 * and answers the road height that placeAreaPlayer needs. placeAreaPeople then walks the plan's
 * spots and leaves the shopkeeper and the guard in sceneGrp, where sayShopAdvert and later steps
 * find them. A rip line has to be stored by setRipDialogue before placeAreaPlayer runs, since that
 * is where the player says it.
 */
#include "game/stage/locations/area_people.h"

#include <array>

#include "game/core/contains.h"
#include "game/core/shuffle.h"
#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/jobs.h"
#include "game/rules/tables/texts.h"
#include "game/shell/sounds.h"
#include "game/stage/create_char.h"
#include "game/stage/figure_kit.h"
#include "game/stage/location_helpers.h"

namespace game {

namespace {

constexpr std::array<std::string_view, 3> kDailyTracks = {"music_daily1", "music_daily2", "music_daily3"};
constexpr double kTallExtra = 25;
constexpr double kRoadBase = 400;
constexpr double kPlayerAboveRoad = 20;
constexpr double kSignWidth = 75;
constexpr double kSignHeight = 50;
constexpr double kSignRise = 5;
constexpr int kPlaceholderPrisoner = 1;  // drawn for a slot the list does not fill
constexpr const char* kBusStopFront = "bg_outdoor6_2.png";

// areaList answers by reference, so the empty list it falls back on has to outlive the call.
const OneList<int> kNobody;

double layoutHeight(const Game& game) { return game.layout.layoutHeight; }

void setMotion(CharFigure& figure, const SpotMotion& motion) {
    figure.walkMore = motion.more;
    figure.charLeaveMoveLeft = motion.left;
    figure.charLeaveMove = motion.low;
}

CharFigurePtr placeAt(Game& game, CharWho who, const AreaSpot& spot) {
    CharFigurePtr figure = createChar(game, who,
                                      {.x = spot.x, .y = game.sceneGrp.bgY + spot.dy,
                                       .wanderFrom = spot.motion.from, .wanderTo = spot.motion.to});
    if (figure) setMotion(*figure, spot.motion);
    return figure;
}

// A slot beyond the list's end still gets a figure, marked as a placeholder
// for the arrival rules to take off.
CharFigurePtr placeMember(Game& game, const OneList<int>& shuffled, const AreaSpot& spot) {
    // The list is checked before it is indexed: with six inmates present, a spot numbered 7 shows
    // the placeholder prisoner as a phantom.
    const bool present = shuffled.has(spot.number);
    CharFigurePtr figure = placeAt(game, CharWho::inmate(present ? shuffled[spot.number] : kPlaceholderPrisoner), spot);
    if (figure && !present) figure->phantom = true;
    return figure;
}

std::string gangFullName(const Game& game, int gangNumber) {
    return game.table.gangArray.has(gangNumber) ? game.table.gangArray[gangNumber].gangFullName : "";
}

void makeShopkeeper(Game& game, const AreaPlan& plan, const CharFigurePtr& figure, const AreaSpot& spot) {
    SceneGrp& scene = game.sceneGrp;
    scene.shopChar = figure;
    figure->charSkillArray = std::vector<std::string>{"deselect", "shop"};
    figure->myDialogue = fill(game.texts.text("gangSay", plan.shopLine), placeholder::kGangName, gangFullName(game, plan.gangNumber));
    auto sign = std::make_shared<platform::Image>(game.texts.picture("shopSign.png"), kSignWidth, kSignHeight);
    sign->x = spot.x;
    sign->y = scene.bgY + spot.dy - kSignRise;
    // The sign goes directly above the shopkeeper in the drawing order, so figures placed later
    // can still cover it. If the layer does not hold the figure, the index works out as
    // numChildren, which is the top.
    scene.layer->insert(scene.layer->indexOf(*figure).value_or(scene.layer->numChildren() - 1) + 1, sign);
}

void putBusStopFront(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    // A front picture already on the layer is raised, not added a second time. Index 0 is passed
    // over because the background lies there and must stay at the bottom.
    for (std::size_t i = 0; i < scene.layer->numChildren(); ++i)
        if (const auto picture = std::dynamic_pointer_cast<platform::Image>(scene.layer->child(i));
            picture && picture->name == kBusStopFront && i > 0) {
            picture->toFront();
            return;
        }
    auto front = std::make_shared<platform::Image>(kBusStopFront, kContentWidth, kContentHeight);
    front->x = kContentWidth / 2;
    front->y = scene.bgY;
    scene.layer->insert(front);
}

bool conditionHolds(const Game& game, AdvertCondition condition) {
    const GameData& data = game.data;
    switch (condition) {
    case AdvertCondition::neverShopped: return !data.tutorialBuy.has_value();
    // A low value is not enough: the matching count must also have reached 1, so a stat of 20 with
    // a count of 0 does not hold.
    case AdvertCondition::unhappy: return data.stats[1] < 30 && data.notHappyCount >= 1;
    case AdvertCondition::unhealthy: return data.stats[3] < 30 && data.notHealthyCount >= 1;
    }
    return false;
}

}  // namespace

void playDailyMusic(Game& game) {
    if (game.table.escapingNow) return;
    if (std::find(kDailyTracks.begin(), kDailyTracks.end(), game.currentMusic) != kDailyTracks.end()) return;
    int& count = game.soundFile.musicCount;
    // The counter runs 1, 2, 3 and back to 1, and a fresh 0 also gives 1; the track's index is one
    // less. It lives in soundFile, so the rotation goes on from one area to the next.
    count = count % static_cast<int>(kDailyTracks.size()) + 1;
    changeMusic(game, std::string(kDailyTracks[static_cast<std::size_t>(count - 1)]));
}

double putAreaBackground(Game& game, const std::string& picture, const std::string& road) {
    SceneGrp& scene = game.sceneGrp;
    const double height = layoutHeight(game);
    // This has to precede putBackground, which takes its height from scene.bgY. At a layout height
    // of 568 the result is 274 + 25 = 299, and the road below comes to 400 + 44 = 444.
    scene.bgY = bgY(game) + (height > kContentHeight ? kTallExtra : 0);
    putBackground(game, picture);
    const double roadY = kRoadBase + (height - kContentHeight) / 2;
    auto roadPicture = std::make_shared<platform::Image>(road, kContentWidth, 100);
    roadPicture->x = kContentWidth / 2;
    roadPicture->y = roadY;
    // Index 1 is just above the background inserted at 0, so the road stays behind the people.
    scene.layer->insert(1, roadPicture);
    return roadY;
}

const OneList<int>& areaList(const Game& game, const AreaPlan& plan) {
    const auto found = game.data.sortPpl.find(std::string(plan.people));
    return found == game.data.sortPpl.end() ? kNobody : found->second;
}

void placeAreaPeople(Game& game, const AreaPlan& plan, bool withInmates) {
    SceneGrp& scene = game.sceneGrp;
    const OneList<int>& list = areaList(game, plan);
    // One shuffle serves all spots, so nobody stands in two of them, while the inmate at a given
    // spot can change between visits. The shopkeeper is whoever lands in position 1.
    const OneList<int> shuffled = shuffleArray(game.random, list);
    for (const AreaSpot& spot : plan.spots) {
        switch (spot.who) {
        case AreaSpot::Who::member:
            if (withInmates) placeMember(game, shuffled, spot);
            break;
        case AreaSpot::Who::shopkeeper:
            // An empty list gives no shopkeeper at all, whereas member spots still get
            // placeholders. With a list that is not empty, position 1 is filled, so the shopkeeper
            // is a real inmate.
            if (withInmates && !list.empty())
                if (const CharFigurePtr figure = placeMember(game, shuffled, spot)) makeShopkeeper(game, plan, figure, spot);
            break;
        case AreaSpot::Who::guard:
            scene.guardChar = placeAt(game, CharWho::staff(spot.number), spot);
            if (scene.guardChar) scene.guardChar->charSkillArray = plan.guardRow;
            break;
        case AreaSpot::Who::busStopFront: putBusStopFront(game); break;
        case AreaSpot::Who::guardToFront:
            if (scene.guardChar) scene.guardChar->toFront();
            break;
        }
    }
}

void setRipDialogue(Game& game, int gangNumber) {
    const char* key = playerInGang(game, gangNumber) ? "ripDialogue" : "ripDialogue2";
    game.sceneGrp.ripDialogue = fill(game.texts.text("gangSay", key), placeholder::kGangName, gangFullName(game, gangNumber));
}

void addJobButtons(const Game& game, ButtonRow& row) {
    // A job without a number adds no work button, and the row ends with just the two common ones.
    if (const auto number = numberOfJob(game.data.job)) row.push_back("goWork" + std::to_string(*number));
    row.push_back("nap");
    row.push_back("idle");
}

void placeAreaPlayer(Game& game, double roadY) {
    SceneGrp& scene = game.sceneGrp;
    placeMainChar(game, {.x = 160, .y = roadY - kPlayerAboveRoad});
    if (scene.mainChar && scene.ripDialogue && !randomEventDue(game))
        sayLine(game, *scene.ripDialogue, *scene.mainChar, {.keepClickable = true});
}

bool randomEventDue(const Game& game) { return game.data.weeklyReset.randomEventNow; }

void sayShopAdvert(Game& game, const std::vector<AdvertRule>& rules, int area) {
    const CharFigurePtr shopkeeper = game.sceneGrp.shopChar;
    if (!shopkeeper || randomEventDue(game)) return;
    const WeeklyReset& today = game.data.weeklyReset;
    if (contains(today.solitaryList, shopkeeper->charNum) || contains(today.injuredList, shopkeeper->charNum)) return;
    const auto at = static_cast<std::size_t>(area - 1);
    for (const AdvertRule& rule : rules) {
        // A rule without an entry for this area is passed over and the next one is tried. An entry
        // of 0 does count as a match: it ends the search in silence, even if a later rule would
        // have had a line.
        if (at >= rule.entryByArea.size() || !rule.entryByArea[at] || !conditionHolds(game, rule.condition)) continue;
        if (const int entry = *rule.entryByArea[at]; entry > 0)
            sayLine(game, game.texts.text("shopAds", entry), *shopkeeper, {.keepClickable = true});
        return;
    }
}

bool playerInGang(const Game& game, int gangNumber) {
    // Both tests are needed to keep the gangless apart: areas without a gang carry number 0, and a
    // player without a gang has an empty name that is not looked up.
    return gangNumber > 0 && !game.data.charInfos.gang.empty() &&
           game.table.gangNumber(game.data.charInfos.gang) == gangNumber;
}

std::string takeOverTitle(int gangNumber) { return "titles_takeOver" + std::to_string(gangNumber); }

bool holdsTitle(const Game& game, const std::string& title) { return contains(game.data.titles, title); }

}  // namespace game
