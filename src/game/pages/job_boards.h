#pragma once
// The job boards ("gangJobs", "commonJobs", "snitchJobs") and my jobs
// ("myJobs"): quest rows with their requirement icons, counts, description
// and rewards, and the accept, give-up and complete controls.
#include <string_view>

namespace game {

class Game;

void registerJobBoards(Game& game);

// Whether the list kind is one of the three day boards.
bool isJobBoard(std::string_view kind);

}  // namespace game
