#pragma once
// How the escape team walks into an escape scene: the stage's builders ask
// for it through the escape team's hook.
#include <functional>
#include <memory>
#include <optional>

namespace platform { class Node; }

namespace game {

class Game;

// Where the escape team walks in: the player's spot (none: the scene's edge),
// entering from the left (oppDir), and what runs when the player has arrived.
struct EscaptistOptions {
    std::optional<double> x;
    std::optional<double> y;
    bool oppDir = false;
    std::function<void(Game&)> delayTalk;
    std::optional<double> moveY;  // the walk's length (horizontal), 180 when none
    bool noMove = false;          // everybody stands at the walk's end at once
    bool wearRainCoat = false;    // the party wears rain coats (also while changeCloth is "rainCoat")
    // Scenery kept in front of the walkers (a hanging rope).
    std::shared_ptr<platform::Node> toFront, toFront2;
};

}  // namespace game
