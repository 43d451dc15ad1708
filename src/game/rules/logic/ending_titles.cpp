/*
 * Works out which titles an ending earns from the finished game data and returns their text keys
 * in display order. The three public functions each start from the ending's own title and add the
 * common ones through addIf. A successful escape also goes through the rule table, which matches
 * the requirements in the escape plan against ids and conditions. Nothing here changes the game
 * data.
 */
#include "game/rules/logic/ending_titles.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

constexpr double kEscapeFundMoney = 1350;
constexpr int kLovelyWife = 100;
constexpr int kFastBreakDays = 15;
constexpr int kObtainedOnTheWay = -2;  // a requirement count: picked up by an earlier step
constexpr int kTitledCount = 2;        // tunnels or locks that earn their title

bool hasEscapeFund(const GameData& data) { return data.money >= kEscapeFundMoney; }
// An unknown wife counts as not lovely, as does a relation below the limit.
bool hasLovelyWife(const GameData& data) {
    const auto wife = data.outsider.find("wife");
    return wife != data.outsider.end() && wife->second >= kLovelyWife;
}
// A count of zero or less means he never joined a gang.
bool isGoodBoy(const GameData& data) { return data.myRecord.joinedGang <= 0; }

void addIf(std::vector<std::string>& titles, bool due, std::string_view title) {
    if (due) titles.emplace_back(title);
}

// The escape-team title by how many members got out with the player.
constexpr std::array<std::string_view, 8> kTeamSizeTitles = {
    "titles_hanSolo",    "titles_doubleTeam",   "titles_diablo3",     "titles_fantastic4",
    "titles_ninjaTurtles", "titles_powerRangers", "titles_lucky7", "titles_foxRiver8"};

// One requirement of the plan as a plan title sees it.
struct PlannedRequirement {
    const GameData& data;
    const EscapePlanStep& step;
    int position;  // in its step's list, from 1
    const EscapeRequirement& requirement;
};

enum class Counted { nothing, tunnel, lock };

// A rule fires when its id equals the requirement's id and `applies` holds; without a test of its
// own it holds for any requirement with that id. A counted rule leaves its title empty and adds to
// a total instead.
struct PlanTitleRule {
    std::string_view id;
    std::string_view title;  // "" for a counted requirement
    Counted counted = Counted::nothing;
    bool (*applies)(const PlannedRequirement&) = [](const PlannedRequirement&) { return true; };
};

// In solitary a kill is one of several alternatives in the requirement list, so its presence there
// does not show that anyone was killed.
bool notInSolitary(const PlannedRequirement& r) { return r.step.label != "SOLITARY CONFINEMENT"; }

const std::vector<PlanTitleRule>& planTitleRules() {
    // Rules do not exclude each other. A "kill" as first requirement in the warden's office gives
    // both titles_mostWanted and titles_coldBlood, and a helicopter gives titles_richBoss besides
    // whatever its source earns. A car with neither record flag gives nothing.
    static const std::vector<PlanTitleRule> rules = {
        {"digTunnel", "", Counted::tunnel},
        {"keyCard", "titles_heartBreaker"},
        {"unlockHandcuffs", "titles_heartBreaker"},
        {"kidnap", "titles_kidnapper"},
        {"weather", "titles_ninja"},
        {"theSaw", "titles_theSaw"},
        {"lockPick", "", Counted::lock},
        {"keyLaundry", "", Counted::lock},
        {"keyKitchen", "", Counted::lock},
        {"keyExecution", "", Counted::lock},
        {"dress", "titles_whiteChicks"},
        {"kill", "titles_mostWanted", Counted::nothing, notInSolitary},
        {"kill", "titles_coldBlood", Counted::nothing,
         [](const PlannedRequirement& r) { return r.step.label == "WARDEN'S OFFICE" && r.position == 1; }},
        {"shirt", "titles_lincolnLawyer"},
        {"guardCloth", "titles_disguiser", Counted::nothing,
         [](const PlannedRequirement& r) {
             // The count may hold text instead of a number, hence the null check. The laundry
             // missions list guardCloth with -2 and earn no title, while the bus mission lists it
             // with 1 and does.
             const int* count = std::get_if<int>(&r.requirement.count);
             return !count || *count != kObtainedOnTheWay;
         }},
        {"car", "titles_gangBoss", Counted::nothing,
         [](const PlannedRequirement& r) { return r.data.myRecord.carGangster; }},
        {"car", "titles_grandmaBoy", Counted::nothing,
         [](const PlannedRequirement& r) { return r.data.myRecord.carGrandma; }},
        {"helicopter", "titles_gangBoss", Counted::nothing,
         [](const PlannedRequirement& r) { return r.data.myRecord.helicopterGangster; }},
        {"helicopter", "titles_lincolnLawyer", Counted::nothing,
         [](const PlannedRequirement& r) { return r.data.myRecord.helicopterLawyer; }},
        {"helicopter", "titles_richBoss"},
        {"druggedCoffee", "titles_scarecrow"},
        {"druggedMeat", "titles_scarecrow"},
    };
    return rules;
}

// The plan's titles, step by step from the second: each requirement's own,
// then the power rat and the lock smith for two tunnels or two locks.
void addPlanTitles(std::vector<std::string>& titles, const GameData& data) {
    int tunnels = 0;
    int locks = 0;
    // Step 1 is the cell where the plan starts, so it can earn nothing.
    for (int index = 2; index <= data.escapePlans.size(); ++index) {
        const EscapePlanStep& step = data.escapePlans[index];
        if (!step.requirements) continue;
        for (int position = 1; position <= step.requirements->size(); ++position) {
            const PlannedRequirement planned{data, step, position, (*step.requirements)[position]};
            for (const PlanTitleRule& rule : planTitleRules()) {
                // Each match adds its title at once, without looking for repeats: two steps that
                // both list "kill" outside solitary add titles_mostWanted twice.
                if (rule.id != planned.requirement.id || !rule.applies(planned)) continue;
                // The comparison adds 1 or 0, so a rule raises at most one of the two totals.
                tunnels += rule.counted == Counted::tunnel;
                locks += rule.counted == Counted::lock;
                addIf(titles, !rule.title.empty(), rule.title);
            }
        }
    }
    addIf(titles, tunnels >= kTitledCount, "titles_powerRat");
    addIf(titles, locks >= kTitledCount, "titles_lockSmith");
}

}  // namespace

std::vector<std::string> freedomTitles(const GameData& data, const std::string& ownTitle) {
    std::vector<std::string> titles = {ownTitle, "titles_survivor"};
    addIf(titles, hasEscapeFund(data), "titles_escapeFund");
    addIf(titles, hasLovelyWife(data), "titles_lovelyWife");
    addIf(titles, isGoodBoy(data), "titles_goodBoy");
    return titles;
}

std::vector<std::string> escapeSuccessTitles(const GameData& data, int leftBehind) {
    std::vector<std::string> titles = {"titles_escaped"};
    // The player is not part of the team list. A team of 5 with 2 left behind gives 3, which picks
    // titles_fantastic4; the lower limit of 0 keeps the index valid.
    const int escaped = std::max(0, data.escapeTeam.size() - leftBehind);
    addIf(titles, leftBehind > 0, "titles_betrayer");
    // The table ends at seven companions; a larger group gets no size title instead of reading
    // past the end.
    if (escaped < static_cast<int>(kTeamSizeTitles.size())) titles.emplace_back(kTeamSizeTitles[escaped]);
    addIf(titles, hasEscapeFund(data), "titles_escapeFund");
    addIf(titles, data.myDay <= kFastBreakDays, "titles_fastBreak");
    addIf(titles, hasLovelyWife(data), "titles_lovelyWife");
    addIf(titles, isGoodBoy(data), "titles_goodBoy");
    titles.emplace_back("titles_survivor");
    // Comes last because plan titles are shown after the record titles.
    addPlanTitles(titles, data);
    return titles;
}

std::vector<std::string> escapeEndTitles(const GameData& data, std::string_view ownTitle) {
    std::vector<std::string> titles = {std::string(ownTitle)};
    addIf(titles, isGoodBoy(data), "titles_goodBoy");
    return titles;
}

}  // namespace game
