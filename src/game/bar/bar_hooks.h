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
    // The conversation's "leaveScene" calls it through here too, as its test counts the changes (test seam).
    Hook<void(Game&)> changeScene_f{*this, "changeScene_f"};
    // Starts a confrontation: without an event name the day's random event
    // here when its deck allows, else the named one (with useSelected the
    // selected character is the attacker); true when one started. Installed
    // by the daily random event.
    Hook<bool(Game&, const std::string& event, bool useSelected)> createRandomEvent{*this, "createRandomEvent"};
    // Removes the selection marker and the selected figure's bubble, hides the
    // top relation panel and clears the selection; shows the top relation panel
    // for a figure. Installed by the stage's figure kit. A figure's tap and a
    // location's build call them through here too, as their tests record the
    // order of the calls (test seam).
    Hook<void(Game&)> deselectChar{*this, "deselectChar"};
    Hook<void(Game&, CharFigure&)> showTopRelationGrp{*this, "showTopRelationGrp"};
    // A due change of location's last steps: the named location built, or the
    // player's walk to where the schedule puts him; installed by the location change.
    Hook<void(Game&, const std::string& location)> createLocation{*this, "createLocation"};
    Hook<void(Game&)> goToScheduledLocation{*this, "goToScheduledLocation"};

    // Test seams, installed by the bar itself: a figure's tap and a location's
    // build fill the bar with a figure's row (or the location's row when the
    // figure is null), or show a notice instead of buttons, and their tests
    // record which.
    Hook<void(Game&, CharFigure*)> showActionButtons{*this, "showActionButtons"};
    Hook<void(Game&, const std::string&)> showActionNotice{*this, "showActionNotice"};
};

inline BarHooks& barHooks(Game& game) { return game.hooks.get<BarHooks>(); }

}  // namespace game
