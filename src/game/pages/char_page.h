#pragma once
// The character page: the player's own record as a paged book. Six fixed
// pages (needs and stats; skills, job and cell; sentence and escape team; his
// gang; the four gangs; the guards), then his friends, enemies and victims,
// 16 a page, and his nick names, 20 a page.
#include <optional>
#include <string_view>

namespace game {

class Game;
struct PageCarry;

inline constexpr int kGangPage = 4;
inline constexpr int kGuardsPage = 6;

// The builder: opens the page (page 1 when none) or turns to a page.
void createCharPage(Game& game, std::optional<int> page = std::nullopt, std::string_view direction = "right");

// The number of the last page: the fixed pages, the people pages and the nick-name pages.
int charPageCount(const Game& game, const PageCarry& carry);

// Installs the pages' createCharPage.
void setCharPageHooks(Game& game);

}  // namespace game
