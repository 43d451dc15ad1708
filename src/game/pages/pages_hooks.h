#pragma once
// The pages' calls up to the stage, the escape map and the commands; each
// installed at load by the layer named beside it.
#include <string>

#include "game/core/hook.h"
#include "game/game.h"

namespace game {

class CharFigure;

struct PagesHooks : HookSet {
    PagesHooks() : HookSet("pages") {}

    // Gives a figure its marker ("b" the player, "y" a selected figure); installed by the selection marker.
    // A figure's tap calls it through here too, as its tests record the markers (test seam).
    Hook<void(Game&, CharFigure&, const std::string&)> createSelectMarker{*this, "createSelectMarker"};
    // Switches the full-screen floating effect on ("heart"); installed by the stage's effect layer.
    Hook<void(Game&, const std::string& effectType)> startScreenEffect{*this, "startScreenEffect"};
    // The game clock: whole hours pass; installed by the clock.
    // The rolls' resolution, the night, the sleep, the tunnel digging and the
    // conversation's "back" call it through here too, as their tests keep
    // their own clock (test seam).
    Hook<void(Game&, int hours)> updateClock{*this, "updateClock"};
    // Leaves the running game for the main menu: closes the speech bubble, the
    // bar's buttons, the top relation panel and any roll panel, then builds
    // the main menu; installed by the main menu.
    Hook<void(Game&)> returnToMainMenu{*this, "returnToMainMenu"};
    // The main menu's sign-board guard at that position (1 new game ... 6
    // special) says a line ("red", "blue" or black); installed by the main menu.
    Hook<void(Game&, int position, const std::string& text, const std::string& colour)> menuGuardSays{
        *this, "menuGuardSays"};
    // Whether the escape map is open (the in-game menu then refuses to quit); installed by the escape map.
    Hook<bool(Game&)> escapeMapOpen{*this, "escapeMapOpen"};
    // The training-roll tutorial: whether its coach mark (tutorialGrp) shows,
    // and showing its step tutorialRoll; installed by that tutorial.
    Hook<bool(Game&)> tutorialGrpShown{*this, "tutorialGrpShown"};
    Hook<void(Game&)> createTutorialRoll_f{*this, "createTutorialRoll_f"};
    // A reel's stat popup or a bonus icon's page has closed while the fight-roll
    // tutorial waits for it; installed by that tutorial.
    Hook<void(Game&)> fightTutorialPopupClosed{*this, "fightTutorialPopupClosed"};
};

inline PagesHooks& pagesHooks(Game& game) { return game.hooks.get<PagesHooks>(); }

}  // namespace game
