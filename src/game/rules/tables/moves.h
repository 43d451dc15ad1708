#pragma once
// What the job officer and the cell officer sell: a move to another job or
// cell, its price, the relation it needs and the officer's lines.
#include <string_view>
#include <vector>

namespace game {

struct Move {
    std::string_view command;  // the job id or the cell type
    int price = 0;
    int relationNeeded = 0;
    int chosenLine = 0;     // the officer's line when chosen ("888" the price)
    int altChosenLine = 0;  // jobs: the line without "architect"; cells: the line for the cell already held
};

// The five jobs, in the order of the offer.
const std::vector<Move>& jobMoves();
// The four-man, two-man and private cells.
const std::vector<Move>& cellMoves();
const Move* findMove(const std::vector<Move>& moves, std::string_view command);

// The warden's office is only for a player with one of these skills.
inline constexpr std::string_view kWardenOffice = "wardenOffice";
inline constexpr std::string_view kWardenOfficeSkills[] = {"architect", "banker"};
// Buying the private cell held already offers no payment.
inline constexpr std::string_view kPrivateCell = "cell3";

}  // namespace game
