#pragma once
// The bar's calls up to the stage and the commands, and the bar's test seams;
// each installed at load by the layer named beside it.
#include <string>

#include "game/core/hook.h"
#include "game/game.h"

namespace game {

class CharFigure;

struct BarHooks : HookSet {
    BarHooks() : HookSet("bar") {}

    // Leaves the location: the player walks off when a change is due; installed by the location change.
    // The commands call it through here too: a test of the conversation counts the changes (test seam).
    Hook<void(Game&)> changeScene_f{*this, "changeScene_f"};
    // Starts a confrontation: without an event name the day's random event
    // here when its deck allows, else the named one (with useSelected the
    // selected character is the attacker); true when one started. Installed
    // by the daily random event.
    Hook<bool(Game&, const std::string& event, bool useSelected)> createRandomEvent{*this, "createRandomEvent"};
    // Removes the selection marker and the selected figure's bubble, hides the
    // top relation panel and clears the selection; installed by the selection marker.
    Hook<void(Game&)> deselectChar{*this, "deselectChar"};
    // Shows the top relation panel for a figure; installed by the relation panel.
    // The stage calls these two through here too: its tests record the order of the calls (test seam).
    Hook<void(Game&, CharFigure&)> showTopRelationGrp{*this, "showTopRelationGrp"};

    // Test seams, installed by the bar itself: the stage fills the bar with a
    // figure's row (or the location's row when the figure is null), or shows a
    // notice instead of buttons, and its tests record which.
    Hook<void(Game&, CharFigure*)> showActionButtons{*this, "showActionButtons"};
    Hook<void(Game&, const std::string&)> showActionNotice{*this, "showActionNotice"};
};

inline BarHooks& barHooks(Game& game) { return game.hooks.get<BarHooks>(); }

}  // namespace game
