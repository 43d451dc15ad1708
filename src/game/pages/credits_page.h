#pragma once
// The credits: six pages of the people and the free software behind the
// game, each entry told as an inmate or a guard, some with link icons that
// open their pages outside the game.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Game;

inline constexpr int kCreditsPages = 6;

struct CreditLink {
    std::string icon;     // "b_all_twitter2" (a profile) or "b_all_website" (a web page)
    std::string address;
};

struct CreditEntry {
    std::string prefix;       // "INMATE ", "GUARD " or ""
    std::string name;         // "" takes the first text of gadrine
    std::string textKey;      // a menuPage entry ("menuPage") or "gadrine"; "" for the fixed text
    int textIndex = 0;
    std::string fixedText;
    std::vector<CreditLink> links;
};

struct CreditPage {
    std::string heading;
    int introIndex = 0;  // entry of menuPage
    std::vector<CreditEntry> entries;
};

const std::vector<CreditPage>& creditPages();

void createCreditsPage(Game& game, std::optional<int> page = std::nullopt, std::string_view direction = {});

}  // namespace game
