/*
 * Works out what the job boards show and what a handed-in quest leads to. The quests live in the
 * game's records: the day's boards in weeklyReset, the held ones in a list that is searched and
 * sorted in place. Goal rows get their progress from a table of rules keyed by the row's kind, and
 * counted rows then read it back. The milestone and promotion checks only report a result and
 * leave it to the caller to act on it.
 */
#include "game/rules/logic/job_board_rules.h"

#include <algorithm>
#include <functional>
#include <map>

#include "game/core/contains.h"
#include "game/core/identifiers.h"
#include "game/game.h"
#include "game/rules/logic/checks.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/quest_catalogue.h"
#include "game/rules/tables/texts.h"

namespace game {

namespace {

// The position is the sorting rank, 0 to 4; a category not listed gets 5 from the failed search
// and so sorts last.
constexpr std::string_view kHeldOrder[] = {"boxing", "gangJobs", "commonJobs", "snitchJobs", "personal"};
constexpr int kSnitchBoardCards = 3;
constexpr int kMemberRank = 4;

int categoryRank(std::string_view category) {
    const auto found = std::find(std::begin(kHeldOrder), std::end(kHeldOrder), category);
    return static_cast<int>(found - std::begin(kHeldOrder));
}

int outsiderRelation(const GameData& data, const std::string& who, int otherwise) {
    const auto found = data.outsider.find(who);
    return found == data.outsider.end() ? otherwise : found->second;
}

// The doctor's relation is kept among the guards and the wife's and girlfriend's among the
// outsiders. A person without an entry there, or any other key, leaves the row's stored progress
// as it is, or 0 when it has none.
int relationProgress(Game& game, const QuestRow& row) {
    const GameData& data = game.data;
    if (row.key == "doctor" && data.relationGuards.has(staff::kDoctor)) return data.relationGuards[staff::kDoctor];
    if (row.key == "wife" || row.key == "gf") return outsiderRelation(data, row.key, row.progress.value_or(0));
    return row.progress.value_or(0);
}

using ProgressRule = std::function<int(Game&, const QuestRow&)>;

const std::map<std::string, ProgressRule, std::less<>>& progressRules() {
    // An unmet condition gives the stored progress, not 0. Since the result is written back to the
    // row, a goal once at 1 stays at 1 even if the pet or title is lost later. The rules outlive
    // this local, so they capture it by copy.
    const auto flag = [](bool set, const QuestRow& row) { return set ? 1 : row.progress.value_or(0); };
    static const std::map<std::string, ProgressRule, std::less<>> rules = {
        {"skill", [flag](Game& g, const QuestRow& r) { return flag(contains(g.data.charInfos.skills, r.key), r); }},
        {"petsAllowed", [flag](Game& g, const QuestRow& r) { return flag(g.data.petsAllowed == true, r); }},
        {"pet", [flag](Game& g, const QuestRow& r) { return flag(contains(g.data.pets, r.key), r); }},
        {"title", [flag](Game& g, const QuestRow& r) { return flag(contains(g.data.titles, r.key), r); }},
        {"cellType", [flag](Game& g, const QuestRow& r) { return flag(g.data.myCellType == r.key, r); }},
        {"skillAmt", [](Game& g, const QuestRow&) { return g.data.charInfos.skills.size(); }},
        {"relation", relationProgress},
        {"money", [](Game& g, const QuestRow&) { return static_cast<int>(g.data.money); }},
        {"gambleWinAmt", [](Game& g, const QuestRow&) { return static_cast<int>(g.data.myRecord.gambleWinAmt); }},
        {"items", [](Game& g, const QuestRow& r) { return checkInventoryCount(g, r.key, 1, true); }},
        {"escapeTeam", [](Game& g, const QuestRow&) { return g.data.escapeTeam.size(); }},
        {"loadGame", [](Game& g, const QuestRow&) { return g.data.myRecord.loadGame; }},
    };
    return rules;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string line;
    for (const std::string& part : parts) line += (line.empty() ? "" : ", ") + part;
    return line;
}

}  // namespace

std::optional<int> heldQuestOf(const OneList<QuestEntry>& held, std::string_view category) {
    for (int index = 1; index <= held.size(); ++index)
        if (held[index].category == category) return index;
    return std::nullopt;
}

// The pointer leads into the game's own records, so changes through it are kept. The snitch board
// is also null until makeSnitchBoardIfMissing has run for this day record.
OneList<QuestEntry>* dayBoard(Game& game, std::string_view kind) {
    WeeklyReset& day = game.data.weeklyReset;
    if (kind == "gangJobs") return &day.gangQuest;
    if (kind == "commonJobs") return &day.commonQuest;
    if (kind == "snitchJobs") return day.snitchQuest ? &*day.snitchQuest : nullptr;
    return nullptr;
}

void makeSnitchBoardIfMissing(Game& game) {
    WeeklyReset& day = game.data.weeklyReset;
    if (day.snitchQuest) return;
    OneList<QuestEntry> board;
    const std::vector<std::string>& cards = game.table.snitchList.cards();
    const std::size_t cursor = game.table.snitchList.cursor();
    // The card at the cursor, then the deck's second and third cards.
    const std::size_t positions[kSnitchBoardCards] = {cursor, 2, 3};
    for (const std::size_t position : positions) {
        // Positions count from 1, so a deck shorter than three cards just yields fewer quests.
        if (position < 1 || position > cards.size()) continue;
        if (auto quest = createGangQuest(game, "snitchJobs", cards[position - 1])) board.push_back(std::move(*quest));
    }
    // Stored even when no quest could be made: an empty board still counts as present, and later
    // calls do not draw again.
    day.snitchQuest = std::move(board);
}

// Stable, so quests of one category keep their order. An index from heldQuestOf may point at
// another quest after sorting and has to be looked up again.
void sortHeldQuests(OneList<QuestEntry>& held) {
    std::stable_sort(held.begin(), held.end(), [](const QuestEntry& a, const QuestEntry& b) {
        return categoryRank(a.category) < categoryRank(b.category);
    });
}

void refreshGoalProgress(Game& game, QuestRow& row) {
    if (!row.kind) return;
    const auto rule = progressRules().find(*row.kind);
    if (rule != progressRules().end()) row.progress = rule->second(game, row);
}

int rowHad(Game& game, const QuestEntry& quest, const QuestRow& row) {
    if (quest.questType == "collectItem") return checkInventoryCount(game, row.key, 1, true);
    return row.progress.value_or(0);
}

std::string rewardLine(const Game& game, const QuestRewards& rewards) {
    const Texts& texts = game.texts;
    // Cuts fractions instead of rounding them: 2.7 shows as 2.
    const auto number = [](double value) { return std::to_string(static_cast<int>(value)); };
    std::vector<std::string> parts;
    if (rewards.fame != 0) parts.push_back(number(rewards.fame) + " " + texts.text("commonWord", "fame"));
    if (rewards.gangRespect != 0) parts.push_back(number(rewards.gangRespect) + " " + texts.text("commonWord", "respect"));
    if (rewards.money != 0) parts.push_back("$" + number(rewards.money));
    if (rewards.snitch && *rewards.snitch != 0) parts.push_back(number(*rewards.snitch) + " " + texts.text("commonWord", "snitch"));
    for (const std::string& item : rewards.items) parts.push_back(texts.text("itemName", item));
    return texts.text("commonWord", "reward") + ": " + joined(parts);
}

// Returns one milestone, the lowest crossed. Relation 45 after a gain of 20 was 25 before: the
// mark 20 had been passed already, 30 is crossed, so the result is 2 although 40 was crossed too.
// A cursor below 1 starts at 1 and one above 5 finds nothing. With the mole title held, a relation
// of 100 or more gives none at any mark.
std::optional<int> crossedMilestone(int relation, int gain, int cursor, bool holdsMole) {
    for (int milestone = std::max(cursor, 1); milestone <= kMilestoneCount; ++milestone) {
        const int mark = kSnitchMilestones[milestone - 1];
        if (relation >= mark && relation - gain < mark && (relation < 100 || !holdsMole)) return milestone;
    }
    return std::nullopt;
}

Promotion promotionDue(const Game& game, int respectGained) {
    const GameData& data = game.data;
    const int rank = data.gangRank;
    // Smaller rank numbers stand higher, so this lets through the ranks below the leader down to
    // 4.
    if (respectGained <= 0 || rank <= kLeaderRank || rank > kMemberRank) return Promotion::none;
    const OneList<int>& thresholds = game.table.gangRespectPromo;
    // The threshold holds for a captain too, before his leader is looked at; a rank without a
    // threshold is never promoted.
    if (!thresholds.has(rank) || data.gangRespect < thresholds[rank]) return Promotion::none;
    if (rank != kCaptainRank) return Promotion::gangRank;
    const auto leader = data.gangleader.find(data.charInfos.gang);
    // A gang with no entry counts as having no living leader, so its captain gets the rank quest.
    const bool leaderLives = leader != data.gangleader.end() && leader->second > 0;
    return leaderLives ? Promotion::killLeader : Promotion::gangRank;
}

}  // namespace game
