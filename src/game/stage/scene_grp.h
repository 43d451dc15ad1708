#pragma once
// The current location's state, rebuilt by the location builder. Only the
// fields that other parts already read are here so far.
#include <optional>
#include <string>
#include <vector>

namespace game {

struct SceneGrp {
    // The event under way in the location ("parole", "gangTable", a random
    // confrontation, ...); absent when none.
    std::optional<std::string> currentEvent;
    std::string whichScene;  // the location's id, "mainMenu" on the main menu
    // The location's action-bar row.
    std::vector<std::string> skillButtonArrays;
};

}  // namespace game
