#pragma once
// The stage's calls up to the escape team and the commands, and the test seams of the stage:
// calls within the stage, or from the commands down to it, that tests record
// or replace. Each installed at load by the layer named beside it.
#include <string>

#include "game/core/hook.h"
#include "game/game.h"
#include "game/stage/escaptist_options.h"

namespace game {

class CharFigure;

struct StageHooks : HookSet {
    StageHooks() : HookSet("stage") {}

    // The escape team's walk into an escape scene; installed by the escape team. Until then nobody walks.
    Hook<void(Game&, const EscaptistOptions&)> createEscaptist{*this, "createEscaptist"};
    // Its walk out to the escape map's next step: the command "escape" calls it
    // through here, as the escape start's tests count the walks (test seam).
    Hook<void(Game&)> escaptistLeave{*this, "escaptistLeave"};
    // The boxing night's closing line and "leave" once a bet or a walkover is
    // settled; installed by the roll resolution.
    Hook<void(Game&)> leaveTheRing{*this, "leaveTheRing"};

    // Test seams: the stage's tests record these calls in order, or replace them.
    // The arrival rules and first-arrival announcements at the end of every
    // build but the main menu; installed by the day's arrival rules.
    Hook<void(Game&)> arrivalRules{*this, "arrivalRules"};
    // The tutorial's part of a yard or cell-block arrival (a tour stop, the
    // lesson, the closing line) in the state that asks for it; it sets
    // barSettled when it claims the bar. Installed by the tutorial; the tests
    // of ordinary days leave it out.
    Hook<void(Game&)> tutorialArrival{*this, "tutorialArrival"};
    // Removes every emote bubble (a location's build), shows an emote ("cry",
    // "dead", ...) by a figure (a fall); installed by the stage's figure kit.
    Hook<void(Game&)> removeAllFaces{*this, "removeAllFaces"};
    Hook<void(Game&, CharFigure&, const std::string&)> createDialogueFace{*this, "createDialogueFace"};
    // The choreographed exits of the shower room (outside a work shift) and of
    // the lunch hall at lunch; installed by the shower queue and lunch hall.
    // Until then (false) a figure walks off by the ordinary exit path.
    Hook<bool(Game&, CharFigure&)> walkOutOfScene{*this, "walkOutOfScene"};
    Hook<bool(Game&, CharFigure&)> leaveKitchen{*this, "leaveKitchen"};
    // The commands' calls down to the stage that their tests replace: the lunch
    // hall's actions back after a table fight (installed by the lunch hall), and
    // the mad doctor's booked operation (data.madDoctor.currentOperation): the
    // execution room built off schedule, the operation and the wake-up in the
    // sick bay; true when it took over (installed by the execution room).
    Hook<void(Game&)> startLunch{*this, "startLunch"};
    Hook<bool(Game&)> startOperation{*this, "startOperation"};
};

inline StageHooks& stageHooks(Game& game) { return game.hooks.get<StageHooks>(); }

}  // namespace game
