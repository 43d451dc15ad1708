/*
 * Supplies the rules around a fight: the menu by location, whether killing is possible, when a
 * roll costs no energy, and the lines that close a bully or extort event. The functions keep no
 * state; canKill leans on the resource checks.
 */
#include "game/rules/logic/confrontation.h"

#include "game/game.h"
#include <algorithm>
#include <iterator>

#include "game/rules/logic/checks.h"
#include "game/rules/tables/game_table.h"

namespace game {

namespace {

// Each draw's player line and the attacker's answer; the fourth draw is longer and shared.
struct DrawLines {
    int playerLine;
    int attackerLine;
};
// The 0 in the fourth entry is never queued, because eventEndLines uses kLongDrawLines for that
// draw.
constexpr DrawLines kBullyDraws[] = {{5, 6}, {7, 8}, {9, 10}, {11, 0}, {15, 16}};
constexpr DrawLines kExtortDraws[] = {{18, 19}, {20, 21}, {22, 23}, {11, 0}, {24, 25}};
constexpr int kLongDraw = 4;
constexpr EventEndLine kLongDrawLines[] = {{12, true}, {13, true}, {14, false}};
constexpr int kBullyClosing = 17;
constexpr int kExtortClosing = 26;

}  // namespace

OneList<std::string> fightMenu(std::string_view locationName) {
    if (locationName == "toilet") return {"back", "beatUp", "assassinate"};
    return {"back", "bully", "beatUp", "kill"};
}

bool canKill(Game& game) {
    // Every check passes quiet, as one failing is normal while another may still succeed, and no
    // banner should appear.
    constexpr bool quiet = true;
    if (game.table.escapingNow) return true;
    if (checkSkill(game, "killer", quiet) || checkSkill(game, "shaolinKungfu", quiet)) return true;
    for (const std::string& weapon : game.table.allItems.items("weapons"))
        if (checkInventory(game, weapon, 1, quiet)) return true;
    return checkPets(game, "petSpider", quiet);
}

bool energyWaived(const RollSituation& situation) {
    return situation.action == "boxing" || situation.escapeAction.has_value() || situation.duringEvent();
}

EventEndLines eventEndLines(std::string_view event, int draw) {
    const bool extort = event == "extort";
    // Draws count from 1 and are clamped to the table: 0 reads the first entry, 9 the fifth.
    // Events other than extort get the bully lines.
    const std::size_t index = static_cast<std::size_t>(std::clamp(draw, 1, 5) - 1);
    const DrawLines& lines = extort ? kExtortDraws[index] : kBullyDraws[index];
    EventEndLines end{lines.playerLine, {}, extort ? kExtortClosing : kBullyClosing};
    if (draw == kLongDraw) end.queued.assign(std::begin(kLongDrawLines), std::end(kLongDrawLines));
    else end.queued.push_back({lines.attackerLine, false});
    return end;
}

}  // namespace game
