/*
 * Builds the list in a fixed order of tests, so it holds two to five titles.
 */
#include "game/rules/ending_titles.h"

namespace game {

namespace {

constexpr double kEscapeFundMoney = 1350;
constexpr int kLovelyWife = 100;

}  // namespace

std::vector<std::string> freedomTitles(const GameData& data, const std::string& ownTitle) {
    std::vector<std::string> titles = {ownTitle, "titles_survivor"};
    if (data.money >= kEscapeFundMoney) titles.emplace_back("titles_escapeFund");
    // A record without a wife entry earns nothing; exactly 100 is enough for the title.
    if (const auto wife = data.outsider.find("wife"); wife != data.outsider.end() && wife->second >= kLovelyWife)
        titles.emplace_back("titles_lovelyWife");
    if (data.myRecord.joinedGang <= 0) titles.emplace_back("titles_goodBoy");
    return titles;
}

}  // namespace game
