#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "game/rules/logic/main_menu_rules.h"
#include "game/rules/tables/roster.h"

namespace game {
namespace {

CharTemplate sentenced(int days) {
    CharTemplate prisoner;
    prisoner.charInfos.daysToRelease = days;
    return prisoner;
}

TEST(MainMenuRules, PrisonersAreOfferedBySentenceInTheMenusOrderAndOthersNotAtAll) {
    // Roster numbers 1..7 with these sentences; 33 days is no sentence the menu offers.
    const OneList<CharTemplate> roster = {sentenced(40),  sentenced(20), sentenced(kLifeSentence), sentenced(33),
                                          sentenced(20),  sentenced(7),  sentenced(50)};
    EXPECT_EQ(newPrisonerOrder(roster), (OneList<int>{2, 5, 1, 7, 3, 6}));
}

TEST(MainMenuRules, EveryPrisonerOfTheRosterHasASentenceTheMenuOffers) {
    std::vector<int> order = newPrisonerOrder(rosterPrisoners()).vector();
    std::ranges::sort(order);
    std::vector<int> roster(static_cast<std::size_t>(rosterPrisoners().size()));
    std::iota(roster.begin(), roster.end(), 1);
    EXPECT_EQ(order, roster);
}

TEST(MainMenuRules, TheRateItCounterCyclesFromOneToSixAndStopsForGoodOnceRated) {
    const std::vector<std::pair<std::optional<int>, std::optional<int>>> cases = {
        {std::nullopt, 1}, {1, 2}, {5, 6}, {6, 1}, {99, 1}, {0, 1}, {-3, 1}, {100, 100}, {250, 250},
    };
    for (const auto& [before, after] : cases)
        EXPECT_EQ(nextRateItReminder(before), after) << (before ? std::to_string(*before) : "absent");
}

TEST(MainMenuRules, TheArrivalNoticeNeedsAHistoryFileAndPrefersTheNewVersion) {
    struct Case {
        bool file;
        std::string seen;
        int goals;
        std::optional<int> reminder;
        MenuNotice notice;
    };
    const std::vector<Case> cases = {
        {false, "", 5, 1, MenuNotice::none},              // first launch
        {true, "", 0, 1, MenuNotice::newVersion},          // a hall of fame that never saw a version
        {true, "1.5.0", 5, 1, MenuNotice::newVersion},     // an older version, even when the reminder is due
        {true, "1.6.1", 3, 1, MenuNotice::rateIt},
        {true, "1.6.1", 2, 1, MenuNotice::none},           // too few goals
        {true, "1.6.1", 3, 2, MenuNotice::none},           // not this visit
        {true, "1.6.1", 9, 100, MenuNotice::none},         // rated
    };
    for (const Case& c : cases)
        EXPECT_EQ(arrivalNotice(c.file, c.seen, "1.6.1", c.goals, c.reminder), c.notice)
            << c.seen << " goals " << c.goals;
}

TEST(MainMenuRules, TheArrivalHintByTheFirstRuleThatHolds) {
    struct Case {
        int goals, needed, records, page;
        bool special;
        int entry;
    };
    const std::vector<Case> cases = {
        {0, 1, 0, 1, false, 5},  // locked page 2 names the goal needed
        {0, 0, 0, 0, false, 6},  // first page, nobody in the hall of fame yet
        {3, 3, 2, 3, false, 7},  // goals done in games that have not ended
        {3, 3, 3, 3, false, 0},
        {0, 1, 0, 0, true, 5},   // the special page, locked
        {1, 1, 0, 0, true, 6},
        {2, 1, 1, 0, true, 0},   // the special page never says the records are few
    };
    for (const Case& c : cases)
        EXPECT_EQ(arrivalHintEntry(c.goals, c.needed, c.records, c.page, c.special), c.entry)
            << c.goals << " " << c.needed << " " << c.records << " " << c.page;
}

}  // namespace
}  // namespace game
