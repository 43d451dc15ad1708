#pragma once
// Calls up into subsystems built above or later: each hook starts with the
// least consistent behaviour and is set by the subsystem that owns the callee
// when it loads.
#include <functional>
#include <string>

namespace game {

class Game;
class CharFigure;

struct Hooks {
    // Removes the selection marker and the selected figure's bubble, hides the
    // top relation panel and clears the selection; set by the selection marker.
    std::function<void(Game&)> deselectChar = [](Game&) {};
    // Gives a figure its marker ("b" the player, "y" a selected figure); set by the selection marker.
    std::function<void(Game&, CharFigure&, const std::string&)> createSelectMarker =
        [](Game&, CharFigure&, const std::string&) {};
    // Shows the top relation panel for a figure; set by the relation panel.
    std::function<void(Game&, CharFigure&)> showTopRelationGrp = [](Game&, CharFigure&) {};
    // Closes the open speech bubble; set by the bubbles.
    std::function<void(Game&)> closeDialogue = [](Game&) {};
    // Removes every emote bubble; set by the bubbles.
    std::function<void(Game&)> removeAllFaces = [](Game&) {};
    // Shows an emote ("cry", "dead", ...) by a figure; set by the bubbles.
    std::function<void(Game&, CharFigure&, const std::string&)> createDialogueFace =
        [](Game&, CharFigure&, const std::string&) {};
    // Fades out the reel display when shown; set by the rolls.
    std::function<void(Game&)> hideSpinBoxGrp = [](Game&) {};
    // Fills the bar with a figure's row, or with the location's row when the
    // figure is null; set by the bar.
    std::function<void(Game&, CharFigure*)> showActionButtons = [](Game&, CharFigure*) {};
    // Shows a notice on the bar instead of buttons; set by the bar.
    std::function<void(Game&, const std::string&)> showActionNotice = [](Game&, const std::string&) {};
    // The arrival rules and first-arrival announcements at the end of every
    // build but the main menu; set by the day's arrival rules.
    std::function<void(Game&)> arrivalRules = [](Game&) {};
    // The choreographed exits of the shower room (outside a work shift) and of
    // the lunch hall at lunch; set by the shower queue and lunch hall. Until
    // then a figure walks off by the ordinary exit path.
    std::function<bool(Game&, CharFigure&)> walkOutOfScene = [](Game&, CharFigure&) { return false; };
    std::function<bool(Game&, CharFigure&)> leaveKitchen = [](Game&, CharFigure&) { return false; };
    // The arrival actions "toilet_shower", "kitchen_sit" and "kitchen_BackDown"
    // at the end of a walk; set by the shower queue and lunch hall.
    std::function<void(Game&, CharFigure&, const std::string&)> walkFinishArrival =
        [](Game&, CharFigure&, const std::string&) {};
};

}  // namespace game
