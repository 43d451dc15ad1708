/*
 * Decides what the main menu offers and says from the values passed in, storing nothing itself.
 * The rate-it counter has to be advanced and kept by the caller before the arrival notice is
 * chosen.
 */
#include "game/rules/logic/main_menu_rules.h"

#include "game/rules/tables/roster.h"

namespace game {

namespace {

constexpr int kReminderCycle = 6;
constexpr int kRateItGoals = 3;
constexpr int kNeedGoalsHint = 5;
constexpr int kFirstGameHint = 6;
constexpr int kFewRecordsHint = 7;

}  // namespace

OneList<int> newPrisonerOrder(const OneList<CharTemplate>& prisoners) {
    OneList<int> order;
    // The outer loop sets the order of sentences, and the inner one keeps roster order within
    // each.
    for (const int sentence : kSentenceOrder)
        for (int number = 1; number <= prisoners.size(); ++number)
            if (prisoners[number].charInfos.daysToRelease == sentence) order.push_back(number);
    return order;
}

std::optional<int> nextRateItReminder(std::optional<int> reminder) {
    if (!reminder) return 1;
    if (*reminder >= kRatedReminder) return reminder;
    if (*reminder >= 1 && *reminder < kReminderCycle) return *reminder + 1;
    return 1;
}

MenuNotice arrivalNotice(bool historyFileExists, const std::string& seenVersion, const std::string& gameVersion,
                         int goalsCompleted, std::optional<int> reminder) {
    if (!historyFileExists) return MenuNotice::none;
    if (seenVersion != gameVersion) return MenuNotice::newVersion;
    // The counter runs from 1 to 6 and starts again, so this comes up once in six home states, and
    // not at all once it has reached 100.
    if (goalsCompleted >= kRateItGoals && reminder == 1) return MenuNotice::rateIt;
    return MenuNotice::none;
}

// The first hint that fits wins, so a page short of goals says so before anything else. With
// enough goals, 2 records on ordinary page 3 give entry 7, while 3 records give 0.
int arrivalHintEntry(int goalsCompleted, int needed, int records, int page, bool specialPage) {
    if (goalsCompleted < needed) return kNeedGoalsHint;
    if (records == 0 && page == 0) return kFirstGameHint;
    if (!specialPage && records < page) return kFewRecordsHint;
    return 0;
}

}  // namespace game
