#pragma once
// The main menu's rules on the records: the order in which prisoners are
// offered, the rate-it counter, the notice on the guards' arrival, and each
// page's lock and arrival hint.
#include <optional>
#include <string>

#include "game/core/one_list.h"

namespace game {

struct CharTemplate;

// Roster numbers by sentence, in the menu's order of sentences, each
// sentence's prisoners in roster order; other sentences are not offered.
OneList<int> newPrisonerOrder(const OneList<CharTemplate>& prisoners);

// The counter after one more home state: absent -> 1, 1..5 -> one more,
// 6..99 -> 1, 100 and above (rated) unchanged.
inline constexpr int kRatedReminder = 100;
std::optional<int> nextRateItReminder(std::optional<int> reminder);

enum class MenuNotice { none, newVersion, rateIt };

// What the guards say when the first of them has arrived (the counter
// already advanced for this home state).
MenuNotice arrivalNotice(bool historyFileExists, const std::string& seenVersion, const std::string& gameVersion,
                         int goalsCompleted, std::optional<int> reminder);

// The "selectPrisoner" entry of the hint over a selection or special page as
// it arrives, 0 for none: `needed` goals the page needs, `page` its number
// from 0, `records` the hall of fame's.
int arrivalHintEntry(int goalsCompleted, int needed, int records, int page, bool specialPage);

}  // namespace game
