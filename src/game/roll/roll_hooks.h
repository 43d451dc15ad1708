#pragma once
// The rolls' calls up to the pages, the stage and the commands and the rolls'
// test seams, each installed at load by the layer named beside it; and the
// rolls' own installation.
#include <string>

#include "game/core/hook.h"
#include "game/game.h"

namespace game {

class CharFigure;

struct RollHooks : HookSet {
    RollHooks() : HookSet("roll") {}

    // Changes the relation with the selected character or phone contact by a
    // delta, showing it on the top relation panel when asked; answers the bar's
    // marker x. Installed by the relations.
    Hook<double(Game&, int delta, bool showBar)> changeRelation{*this, "changeRelation",
                                                               [](Game&, int, bool) { return -88.0; }};
    // The resolution of a roll once its last reel stops; installed by the roll resolution.
    Hook<void(Game&)> resolveRoll{*this, "resolveRoll"};
    // Shows the fight-roll tutorial's step on the player's turn; installed by the roll tutorials.
    Hook<void(Game&)> createTutorialRoll_f2{*this, "createTutorialRoll_f2"};
    // The information page of a figure (the roll panel's portrait), and a reel's
    // stat popup (the stat, its range, whose reel: "player" or the other);
    // installed by the pages.
    Hook<void(Game&, const CharFigure&)> createPrisonerInfoPage{*this, "createPrisonerInfoPage"};
    Hook<void(Game&, const std::string& stat, int low, int high, const std::string& who)> createStatsPage{
        *this, "createStatsPage"};

    // Test seams, installed by the rolls themselves. A figure's tap and a
    // location's build fade out the reel display, and the location change
    // closes the roll panel (with restoreRow the row comes back after its
    // slide); their tests record both. A conversation's line opens the
    // description panel (showDescription), and its tests record the text.
    Hook<void(Game&)> hideSpinBoxGrp{*this, "hideSpinBoxGrp"};
    Hook<void(Game&, bool restoreRow)> closeRollDiceGrp{*this, "closeRollDiceGrp"};
    Hook<void(Game&, const std::string& titlePicture, const std::string& text, const std::string& colour)>
        createDescriptionGrp{*this, "createDescriptionGrp"};
};

inline RollHooks& rollHooks(Game& game) { return game.hooks.get<RollHooks>(); }

// Installs the hooks through which the layers below reach the roll panels; once at load.
void setRollHooks(Game& game);

}  // namespace game
