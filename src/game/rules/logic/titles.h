#pragma once
// Titles (nick-names): earned titles wait in the queue newTitles until a
// title card shows them; the card commits them to the game and to the hall
// of fame.
#include <string_view>

namespace game {

class Game;

inline constexpr std::string_view kSoManyNamesTitle = "titles_soManyNames";
inline constexpr int kSoManyNamesCount = 12;

// Queues a title unless it is committed or queued already; at 12 titles
// held or queued, "titles_soManyNames" is queued as well.
void addNewTitles(Game& game, std::string_view title);

// Commits a title to the game and to the hall of fame.
void addTitles(Game& game, std::string_view title);

// At the end of a game: queues the personal-goal title when the personal
// goal is complete and not yet titled, and marks the prisoner's goal done in
// the hall of fame. True when it queued the title.
bool endGameCompletePersonalGoal(Game& game);

// The daily check: queues every threshold title the game has reached, and
// feeds the friend and enemy counts to the personal goals.
void checkTitles(Game& game);

}  // namespace game
