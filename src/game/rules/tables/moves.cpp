/*
 * Keeps the two offer lists as function statics, built on first use, so the pointers findMove
 * returns into them stay valid.
 */
#include "game/rules/tables/moves.h"

namespace game {

const std::vector<Move>& jobMoves() {
    static const std::vector<Move> moves = {
        {"toilet", 10, 0, 4, 4},    {"laundry", 40, 30, 5, 5},      {"kitchen", 80, 50, 6, 6},
        {"breakroom", 200, 100, 7, 7}, {"wardenOffice", 10, 50, 8, 9},
    };
    return moves;
}

const std::vector<Move>& cellMoves() {
    static const std::vector<Move> moves = {{"cell1", 10, 20, 3, 4}, {"cell2", 100, 60, 5, 6}, {"cell3", 750, 100, 7, 8}};
    return moves;
}

// Gives nullptr for an unknown command; `moves` must outlive the result.
const Move* findMove(const std::vector<Move>& moves, std::string_view command) {
    for (const Move& move : moves)
        if (move.command == command) return &move;
    return nullptr;
}

}  // namespace game
