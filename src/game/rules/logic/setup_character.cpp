/*
 * Builds the state of a new game from one prisoner's template in the roster. setupCharacter
 * empties game.data and refills it in an order that matters, because later steps read what earlier
 * ones wrote: the traits and the template's job must be in place before checkTraits is asked about
 * them. The helpers write straight into game.data, while the inmate lists are drawn from the
 * roster's templates. Lists are shuffled, reordered and only then cut to their caps, so the order
 * before the cut decides who is present and who waits.
 */
#include "game/rules/logic/setup_character.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "game/core/scene_ids.h"
#include "game/core/shuffle.h"
#include "game/game.h"
#include "game/rules/logic/checks.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"

namespace game {

namespace {

constexpr int kStartMoney = 30;
constexpr int kRichStartMoney = 450;
constexpr int kStartStat = 100;

// How a trait sets the player up with the staff and the inmates.
struct StandingTrait {
    std::string_view trait;
    int staff;          // staff 1 to 9
    int doctor;
    int warden;
    int guardsSide;     // relation with the guards' side
    int inmatesSign;    // inmates left at 0 get sign x random(1, inmatesMost)
    int inmatesMost;
};

// Tried in order: only the first trait the player has applies.
constexpr std::array kStandingTraits{
    StandingTrait{"exGuard", 90, -20, 20, 20, -1, 40},
    StandingTrait{"idol", -40, 100, 10, -10, 1, 55},
};

struct ShopItem {
    std::string_view item;
    double price;
};

// The gang shops of a new game, in gang order; the last item of each is its
// special item. Every stock starts at 1.
const std::array<std::vector<ShopItem>, 4> kNewGameShops{{
    {{"spike", 25}, {"dart", 50}, {"dagger", 90}, {"knife", 200}, {"toothBrush", 9}, {"dunmarShoe", 1000}},
    {{"pillSick", 70}, {"pillSleep", 170}, {"pillDiarrhea", 50}, {"pillHeal", 130}, {"mirror", 15},
     {"luckyBall", 2500}},
    {{"apple", 8}, {"coffee", 16}, {"bread", 7}, {"candy", 3}, {"donuts", 25}, {"meat", 20}, {"pellit", 1000}},
    {{"diy", 18}, {"chemical", 35}, {"chisel", 70}, {"wrench", 250}, {"wireCutter", 270}, {"sunGlasses", 1000}},
}};

// Puts a stock of 1 between name and price, so spike at 25 becomes the row {"spike", 1, 25}. Each
// call builds new rows, leaving the constant table untouched when a game changes its stocks.
OneList<OneList<ShopRow>> newGameShops() {
    OneList<OneList<ShopRow>> shops;
    for (const auto& shop : kNewGameShops) {
        OneList<ShopRow> rows;
        for (const auto& [item, price] : shop) rows.push_back({std::string(item), 1, price});
        shops.push_back(std::move(rows));
    }
    return shops;
}

void copyTemplate(GameData& data, const CharTemplate& t) {
    data.charStats = t.charStats;
    data.charInfos = t.charInfos;
    data.traits = t.traits;
    data.phoneCall = t.phoneCall;
    // Phone contacts get 50 first and the template's own relations are written after them, so a
    // contact found in both keeps the template's value.
    for (const auto& contact : data.phoneCall) data.outsider[contact] = 50;
    for (const auto& [contact, relation] : t.relationOutsider) data.outsider[contact] = relation;
}

void setRelations(Game& game, const CharTemplate& t) {
    GameData& data = game.data;
    // Sized to the whole roster before the template's pairs are written, because a prisoner's
    // number is his position in the list.
    data.relationPrisoner = OneList<int>(static_cast<std::size_t>(game.roster.allPrisoners.size()), 0);
    for (const auto& [prisoner, relation] : t.relation) data.relationPrisoner[prisoner] = relation;
    data.relationGuards = OneList<int>(static_cast<std::size_t>(game.roster.allGuards.size()), 0);
    for (const auto& [staff, relation] : t.relationGuards) data.relationGuards[staff] = relation;
    data.gangRelation = OneList<int>(static_cast<std::size_t>(kGuardsGang), 0);

    // The search stops at the first match, so a player with both exGuard and idol gets the exGuard
    // row alone.
    const auto standing = std::find_if(kStandingTraits.begin(), kStandingTraits.end(),
                                       [&](const StandingTrait& s) { return checkTraits(game, s.trait); });
    if (standing == kStandingTraits.end()) return;
    // A 0 counts as not set by the template, so its other values survive. For exGuard a draw of 12
    // gives -12; for idol it gives 12.
    for (int& relation : data.relationPrisoner)
        if (relation == 0) relation = standing->inmatesSign * game.random.random(1, standing->inmatesMost);
    // Unlike the inmates' relations, those of the staff are overwritten even where the template
    // set them. Doctor and warden are written after the loop, so their own values stand.
    for (int staff = 1; staff <= kStaffWithoutRole; ++staff) data.relationGuards[staff] = standing->staff;
    data.relationGuards[staff::kDoctor] = standing->doctor;
    data.relationGuards[staff::kWarden] = standing->warden;
    data.gangRelation[kGuardsGang] = standing->guardsSide;
}

// Moves each related prisoner found in the list to its front, in the order of
// the template's relations, so the one listed last stands first.
void bringRelatedToFront(OneList<int>& list, const CharTemplate& t) {
    auto& entries = list.vector();
    for (const auto& [prisoner, relation] : t.relation) {
        const auto found = std::find(entries.begin(), entries.end(), prisoner);
        // Only the entries up to the found one shift. With {7, 3, 9, 5} and relations to 9 and
        // then 5, the list becomes {9, 7, 3, 5} and then {5, 9, 7, 3}.
        if (found != entries.end()) std::rotate(entries.begin(), found, found + 1);
    }
}

// Moves the entries beyond `places` to the end of the waiting list.
void sendOverflowToWaiting(OneList<int>& list, OneList<int>& waiting, int places) {
    // OneList counts from 1, so list[list.size()] is the last entry. With {4, 8, 2, 6} and two
    // places, 6 and then 2 go to waiting, which reverses their order.
    while (list.size() > places) {
        waiting.push_back(list[list.size()]);
        list.erase(list.size());
    }
}

// An empty gang name selects the gangless. The player's own number is left out, so he is neither
// present nor waiting in his own game.
OneList<int> rosterNumbers(const Game& game, std::string_view gang, int last, int player) {
    OneList<int> numbers;
    for (int n = 1; n <= last; ++n)
        if (n != player && game.roster.allPrisoners[n].charInfos.gang == gang) numbers.push_back(n);
    return numbers;
}

void drawGangRosters(Game& game, const CharTemplate& t, int player) {
    GameData& data = game.data;
    for (int gang = 1; gang < kGuardsGang; ++gang) {
        const std::string& name = game.table.gangArray[gang].gangName;
        OneList<int>& present = data.sortPpl[name];
        OneList<int>& waiting = data.waitingListPpl[name];
        present = shuffleArray(game.random, rosterNumbers(game, name, game.roster.allPrisoners.size(), player));
        waiting.clear();
        bringRelatedToFront(present, t);
        sendOverflowToWaiting(present, waiting, kGangRosterCap);
        // A gang with nobody present gets no entry in gangleader, and present[1] below needs at
        // least one inmate.
        if (present.empty()) continue;
        const auto& members = present.vector();
        const auto leader = std::find_if(members.begin(), members.end(),
                                         [&](int n) { return game.roster.allPrisoners[n].charInfos.leader; });
        // The leader is sought only among those present. If the flagged one is waiting or is the
        // player, the first in the list takes the seat, which is a related prisoner when the gang
        // has one.
        data.gangleader[name] = leader != members.end() ? *leader : present[1];
    }
}

void drawGanglessRosters(Game& game, const CharTemplate& t, int player) {
    GameData& data = game.data;
    // Gangless prisoners numbered above kLastGanglessInmate stay out of both lists; the minimum
    // keeps the loop inside a shorter roster.
    const int last = std::min(kLastGanglessInmate, game.roster.allPrisoners.size());
    OneList<int>& present = data.sortPpl[std::string(kOthers)];
    OneList<int>& waiting = data.waitingListPpl[std::string(kOthers)];
    present = shuffleArray(game.random, rosterNumbers(game, "", last, player));
    waiting.clear();
    bringRelatedToFront(present, t);
    sendOverflowToWaiting(present, waiting, kGanglessRosterCap);
    // The first shuffle and the cap settle who is present. This one spreads the related prisoners,
    // who would otherwise stand together at the front and fill kOthers1 first.
    present = shuffleArray(game.random, present);

    const auto& entries = present.vector();
    // The first kCrowdCap inmates form kOthers1 and the rest kOthers2, which is empty when no more
    // than that are present. The minimum keeps the iterator from passing the end.
    const auto half = entries.begin() + std::min<std::ptrdiff_t>(kCrowdCap, present.size());
    data.sortPpl[std::string(kOthers1)] = OneList<int>(std::vector<int>(entries.begin(), half));
    data.sortPpl[std::string(kOthers2)] = OneList<int>(std::vector<int>(half, entries.end()));
}

}  // namespace

void setSkills_f(Game& game) {
    GameData& data = game.data;
    data.skillProgressArray = OneList<int>(game.table.studySkillArray.size(), -1);
    // A skill for which skillNumber gives 0 has no position in the study list and is passed over.
    for (const auto& skill : data.charInfos.skills)
        if (const int position = game.table.skillNumber(skill)) data.skillProgressArray[position] = 100;
}

void setupCharacter(Game& game, int prisoner) {
    const CharTemplate& t = game.roster.allPrisoners[prisoner];
    // The template lives in the roster, so t stays valid through this reset.
    game.data = GameData{};
    GameData& data = game.data;

    copyTemplate(data, t);
    data.job = t.job;  // the template's job counts for the trait tests below
    data.sentenceDay = t.charInfos.daysToRelease;
    setSkills_f(game);
    if (t.personalQuest) data.gangQuest.push_back(*t.personalQuest);

    data.inventory = {{"apple", 1}, {"candy", 1}};
    // Has to follow the assignment of the inventory above, which would discard the pills.
    if (checkTraits(game, "drugLord"))
        for (const auto& pill : game.table.allItems.items("pills")) addInventory(game, pill, 2);
    data.money = checkTraits(game, "rich") ? kRichStartMoney : kStartMoney;
    setRelations(game, t);

    data.myTime = 6;
    data.charInfos.gang.clear();  // the player always begins without a gang
    data.stats = {kStartStat, kStartStat, kStartStat};
    data.location = {scenes::kOutdoor6, 6};
    data.prevLocation = data.location;
    data.myCellType = "cell1";
    // The label depends on the cell type, so myCellType is set first.
    data.escapePlans = {EscapePlanStep{std::string(escapeStartLabel(data.myCellType)), 1, std::nullopt}};

    for (const auto& trait : data.traits)
        if (isPet(game, trait)) addPets(game, trait);
    for (const auto& [tunnel, info] : game.table.tunnelInfo) data.digTunnel[tunnel] = 0;
    // Replaces the template's job once the trait tests are over.
    data.job = "toilet";

    drawGangRosters(game, t, prisoner);
    drawGanglessRosters(game, t, prisoner);

    data.gangItems = newGameShops();
    data.myRecord.prisonSentence = t.charInfos.daysToRelease;
}

}  // namespace game
