#include "game/core/button_row.h"
#include "game/core/one_list.h"
#include "game/figure/figure_ptrs.h"
#pragma once
// What the yard areas and the cell blocks share: the daily music, the
// background and the road, the people placed by a spot table (members of the
// area's list, its shopkeeper, its guard), the rip line of an empty gang, the
// job buttons, the player, and the shopkeeper's advert.
#include <optional>
#include <string>
#include <string_view>
#include <vector>


namespace game {

class Game;

// How a placed figure moves: its stroll range and the motion flags.
struct SpotMotion {
    std::optional<double> from;  // the stroll's two x ends
    std::optional<double> to;
    bool more = false;  // walkMore
    bool left = false;  // charLeaveMoveLeft
    bool low = false;   // charLeaveMove
};

// One step of an area's placement, in drawing order.
struct AreaSpot {
    enum class Who { member, shopkeeper, guard, busStopFront, guardToFront };
    Who who = Who::member;
    int number = 0;  // a member's position in the shuffled list, or the guard's staff slot
    double x = 0;
    double dy = 0;   // from bgY
    SpotMotion motion;
};

constexpr AreaSpot member(int k, double x, double dy, SpotMotion motion = {}) {
    return {.who = AreaSpot::Who::member, .number = k, .x = x, .dy = dy, .motion = motion};
}
constexpr AreaSpot shopkeeper(double x, double dy, SpotMotion motion = {}) {
    return {.who = AreaSpot::Who::shopkeeper, .number = 1, .x = x, .dy = dy, .motion = motion};
}
constexpr AreaSpot guard(int slot, double x, double dy, SpotMotion motion = {}) {
    return {.who = AreaSpot::Who::guard, .number = slot, .x = x, .dy = dy, .motion = motion};
}

// One area of the yard or the cell blocks.
struct AreaPlan {
    std::string_view people;    // the list of sortPpl
    int gangNumber = 0;         // position in gangArray; 0 for the gangless areas
    std::string_view shopLine;  // the shopkeeper's line, a key of gangSay
    std::vector<std::string> guardRow;
    std::vector<AreaSpot> spots;
};

// The shop adverts: the first rule whose condition holds and that has an
// entry for the area decides; an entry of 0 says nothing.
enum class AdvertCondition { neverShopped, unhappy, unhealthy };
struct AdvertRule {
    AdvertCondition condition;
    std::vector<std::optional<int>> entryByArea;  // entry of shopAds by area (from 1); none: the rule does not apply
};

// Starts the next daily track unless one of them plays already (not during an escape).
void playDailyMusic(Game& game);

// The area's background (bgY set) and its road; answers the road's y.
double putAreaBackground(Game& game, const std::string& picture, const std::string& road);

// Places the area's people in the plan's order; sets shopChar and guardChar.
void placeAreaPeople(Game& game, const AreaPlan& plan, bool withInmates = true);

// The inmates of the area's list present today.
const OneList<int>& areaList(const Game& game, const AreaPlan& plan);

// The player's line in a gang area with nobody present.
void setRipDialogue(Game& game, int gangNumber);

// The row's tail: the job button, "nap" and "idle".
void addJobButtons(const Game& game, ButtonRow& row);

// The player's figure on the road, with his marker; a rip line is said unless the event is due.
void placeAreaPlayer(Game& game, double roadY);

bool randomEventDue(const Game& game);

// The shopkeeper's advert in area `area` (1 to 4) by the rules.
void sayShopAdvert(Game& game, const std::vector<AdvertRule>& rules, int area);

// The player belongs to this gang, and the take-over title of a gang.
bool playerInGang(const Game& game, int gangNumber);
std::string takeOverTitle(int gangNumber);
bool holdsTitle(const Game& game, const std::string& title);

}  // namespace game
