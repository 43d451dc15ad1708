/*
 * Applies a change to the relation of the current selection and reports where the bar's marker
 * stands. selectedRelation returns a pointer into the game data, so changeRelation writes the
 * clamped value in place.
 */
#include "game/stage/relation_change.h"

#include <algorithm>

#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/roll/roll_hooks.h"
#include "game/interface/bars.h"

namespace game {

namespace {

// The relation entry of the selection; none with a gang or nothing selected.
int* selectedRelation(Game& game) {
    const SceneGrp& scene = game.sceneGrp;
    GameData& data = game.data;
    // A character goes before a gang, and a gang before an outsider. charNum counts in separate
    // lists for guards and prisoners, so the gang chooses the list first.
    if (const CharFigurePtr& who = scene.currentSelectedChar) {
        OneList<int>& relations = who->gang == "guards" ? data.relationGuards : data.relationPrisoner;
        return relations.has(who->charNum) ? &relations[who->charNum] : nullptr;
    }
    if (scene.currentSelectedGang) return nullptr;
    if (scene.currentSelectedOutsider) return &data.outsider[*scene.currentSelectedOutsider];
    return nullptr;
}

}  // namespace

std::optional<double> changeRelation(Game& game, int change, bool showBar) {
    int* relation = selectedRelation(game);
    if (!relation) return std::nullopt;
    *relation = std::clamp(*relation + change, kRelationMin, kRelationMax);
    // The relation has changed by now, so an empty result does not mean that nothing happened.
    const auto& bar = game.topRelationGrp.relationBar;
    if (!showBar || !bar) return std::nullopt;
    return updateRelationBar(game, *bar, *relation, false);
}

void setRelationHooks(Game& game) {
    rollHooks(game).changeRelation.install([](Game& g, int change, bool showBar) {
        return changeRelation(g, change, showBar).value_or(-88.0);
    });
}

}  // namespace game
