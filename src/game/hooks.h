#pragma once
// Calls from a lower layer up to a higher one. Each hook is set by the
// subsystem above when it loads; until then it does the least that keeps the
// game consistent.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/core/button_row.h"

namespace platform { class Node; struct TouchEvent; }

namespace game {

class Game;
class CharFigure;

// Which check failed, for the not-enough banner.
enum class NotEnoughKind { money, energy, items, skill, intelligence, pets };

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

struct Hooks {
    // Shows the not-enough banner of a failed check; set by the bottom bar when it is built.
    std::function<void(Game&, NotEnoughKind)> showNotEnough = [](Game&, NotEnoughKind) {};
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
    // The tutorial's part of a yard or cell-block arrival (a tour stop, the
    // lesson, the closing line) in the state that asks for it; it sets
    // barSettled when it claims the bar. Set by the tutorial.
    std::function<void(Game&)> tutorialArrival = [](Game&) {};
    // The choreographed exits of the shower room (outside a work shift) and of
    // the lunch hall at lunch; set by the shower queue and lunch hall. Until
    // then a figure walks off by the ordinary exit path.
    std::function<bool(Game&, CharFigure&)> walkOutOfScene = [](Game&, CharFigure&) { return false; };
    std::function<bool(Game&, CharFigure&)> leaveKitchen = [](Game&, CharFigure&) { return false; };
    // The arrival actions "toilet_shower", "kitchen_sit" and "kitchen_BackDown"
    // at the end of a walk; set by the shower queue and lunch hall.
    std::function<void(Game&, CharFigure&, const std::string&)> walkFinishArrival =
        [](Game&, CharFigure&, const std::string&) {};

    // The bar, for the kit below it: fills it with a row, or empties it; set by the bar.
    std::function<void(Game&, const ButtonRow&)> showActionRow = [](Game&, const ButtonRow&) {};
    std::function<void(Game&)> clearActionButtons = [](Game&) {};
    // Hides the top relation panel; set by the relation panel.
    std::function<void(Game&)> hideTopRelationGrp = [](Game&) {};
    // The game clock: whole hours pass; set by the clock.
    std::function<void(Game&, int hours)> updateClock = [](Game&, int) {};
    // Leaves the location: the player walks off when a change is due; set by the location change.
    std::function<void(Game&)> changeScene_f = [](Game&) {};
    // Starts a confrontation: without an event name the day's random event
    // here when its deck allows, else the named one (with useSelected the
    // selected character is the attacker); true when one started. Set by the
    // daily random event.
    std::function<bool(Game&, const std::string& event, bool useSelected)> createRandomEvent =
        [](Game&, const std::string&, bool) { return false; };
    // Opens the description panel in the middle of the screen under a title
    // picture, its text tinted "red", "blue" or not; set by the roll panels.
    std::function<void(Game&, const std::string& titlePicture, const std::string& text, const std::string& colour)>
        createDescriptionGrp = [](Game&, const std::string&, const std::string&, const std::string&) {};
    // Removes the open description panel, if any; set by the roll panels.
    std::function<void(Game&)> removeDescriptionGrp = [](Game&) {};
    // Closes the roll panel (and a list page in its slot); with restoreRow the
    // selected figure's or the location's row comes back after its slide. Set by the roll panels.
    std::function<void(Game&, bool restoreRow)> closeRollDiceGrp = [](Game&, bool) {};
    // Removes the training-roll tutorial's overlay and restarts that tutorial;
    // set by the roll tutorials.
    std::function<void(Game&)> resetTutorialRoll = [](Game&) {};
    // Switches the full-screen floating effect off; set by the stage's effect layer.
    std::function<void(Game&)> stopScreenEffect = [](Game&) {};
    // Starts the full-screen floating effect ("heart"); set by the stage's effect layer.
    // Switches the full-screen floating effect on ("heart"); set by the stage's effect layer.
    std::function<void(Game&, const std::string& effectType)> startScreenEffect = [](Game&, const std::string&) {};
    // Brings back the lunch hall's actions after a table fight; set by the lunch hall.
    std::function<void(Game&)> startLunch = [](Game&) {};
    // Opens the information popup of an identifier (id, whose page, the
    // player's own, the icon's alpha); set by the item page.
    std::function<void(Game&, const std::string&, const std::string&, bool, double)> createItemPage =
        [](Game&, const std::string&, const std::string&, bool, double) {};
    // Opens the selected character's information page; set by the information pages.
    std::function<void(Game&)> createPrisonerInfoPage = [](Game&) {};
    // A character's head photo (roster head, staff or not), or none; set by the portraits.
    std::function<std::shared_ptr<platform::Node>(Game&, int head, bool isStaff)> createHeadPhoto =
        [](Game&, int, bool) { return std::shared_ptr<platform::Node>(); };
    // The own cell's night pastimes: the skill-training page ("study") and the
    // crafting list; set by the pages that show them.
    std::function<void(Game&, const std::string& kind)> createTrainSkillsPage = [](Game&, const std::string&) {};
    std::function<void(Game&, const std::string& list, int gang)> createListGrp = [](Game&, const std::string&, int) {};
    // Leaves the running game for the main menu: closes the speech bubble, the
    // bar's buttons, the top relation panel and any roll panel, then builds
    // the main menu; set by the main menu.
    std::function<void(Game&)> returnToMainMenu = [](Game&) {};
    // The main menu's sign-board guard at that position (1 new game ... 6
    // special) says a line ("red", "blue" or black); set by the main menu.
    std::function<void(Game&, int position, const std::string& text, const std::string& colour)> menuGuardSays =
        [](Game&, int, const std::string&, const std::string&) {};
    // Whether the escape map is open (the in-game menu then refuses to quit); set by the escape map.
    std::function<bool(Game&)> escapeMapOpen = [](Game&) { return false; };
    // The escape map's "escapeNow": saves the game and starts the escape, or says
    // where it must start; set by the escape start. Until then the map stays open.
    std::function<void(Game&)> startEscape = [](Game&) {};
    // The escape map's "escapeHelp": the escape plan's help page; set by the escape start.
    std::function<void(Game&)> showEscapeHelp = [](Game&) {};
    // A tunnel's destination pressed after the tunnel choice: its digging panel,
    // or the line that it is finished; set by the tunnel digging. Until then the
    // choice and its "back" stay.
    std::function<void(Game&, const std::string& destination)> digTunnelTo = [](Game&, const std::string&) {};
    // The training-roll tutorial: whether its coach mark (tutorialGrp) shows,
    // and showing its step tutorialRoll; set by that tutorial.
    std::function<bool(Game&)> tutorialGrpShown = [](Game&) { return false; };
    std::function<void(Game&)> createTutorialRoll_f = [](Game&) {};
    // Builds the character page at a page (none: its currentNum) and the
    // direction of a turn; set by the character page.
    std::function<void(Game&, std::optional<int> page, const std::string& direction)> createCharPage =
        [](Game&, std::optional<int>, const std::string&) {};
    // The player's figure takes a characteristic's new value; set by the stage.
    std::function<void(Game&, const std::string& stat, int value)> updatePlayerFigureStat =
        [](Game&, const std::string&, int) {};
    // The rolls' calls to what other subsystems build.
    // The resolution of a roll once its last reel stops; set by the roll resolution.
    std::function<void(Game&)> resolveRoll = [](Game&) {};
    // Shows the fight-roll tutorial's step on the player's turn; set by the roll tutorials.
    std::function<void(Game&)> createTutorialRoll_f2 = [](Game&) {};
    // Changes the relation with the selected character or phone contact by a
    // delta, showing it on the top relation panel when asked; answers the bar's
    // marker x. Set by the relations.
    std::function<double(Game&, int delta, bool showBar)> changeRelation = [](Game&, int, bool) { return -88.0; };
    // The escape team's walk into an escape scene, and its walk out to the
    // escape map's next step; set by the escape team. Until then nobody walks.
    std::function<void(Game&, const EscaptistOptions&)> createEscaptist = [](Game&, const EscaptistOptions&) {};
    std::function<void(Game&)> escaptistLeave = [](Game&) {};
    // Opens the escape map; set by the escape map.
    std::function<void(Game&)> createEscapeMap = [](Game&) {};
    // Carries out the mad doctor's booked operation (data.madDoctor.currentOperation):
    // the execution room built off schedule, the operation and the wake-up in the
    // sick bay; true when it took over. Set by the execution room.
    std::function<bool(Game&)> startOperation = [](Game&) { return false; };
};

}  // namespace game
