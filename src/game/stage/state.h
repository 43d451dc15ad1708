#pragma once
// The current location's state, rebuilt by the location builder. Only the
// fields that other parts already read are here so far.
#include <optional>
#include <string>

namespace game {

struct SceneGrp {
    // The event under way in the location ("parole", "gangTable", a random
    // confrontation, ...); absent when none.
    std::optional<std::string> currentEvent;
};

struct StageState {
    SceneGrp sceneGrp;
};

}  // namespace game
