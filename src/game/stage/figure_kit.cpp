/*
 * Ties the speech, marker and relation panel widgets to character figures and to the scene's
 * current selection. Each helper turns a figure into the speaker, subject or node that the widget
 * takes. The marker and emote handles are kept on the figure, where the per-frame functions and
 * deselectChar find them again. setFigureKitHooks offers part of this to the bar, pages and
 * interface code.
 */
#include "game/stage/figure_kit.h"

#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/bar/bar_hooks.h"
#include "game/interface/interface_hooks.h"
#include "game/pages/pages_hooks.h"
#include "game/interface/emote_faces.h"
#include "game/interface/select_marker.h"
#include "game/interface/top_relation_panel.h"
#include "game/rules/tables/game_table.h"

namespace game {

namespace {

void animateMarkerOf(CharFigure& figure) {
    animateSelectMarker(figure.selectMe.get(), dynamic_cast<SelectArrow*>(figure.selectMe2.get()));
}

RelationSubject subjectOf(const CharFigure& figure) {
    return {.kind = RelationSubject::Kind::character,
            .charNum = figure.charNum,
            .isGuard = figure.isGuard,
            .gangNum = figure.gangNum};
}

}  // namespace

Speaker speakerOf(CharFigure& figure) {
    // The figure must already be owned by a shared_ptr, or shared_from_this throws.
    const auto self = std::static_pointer_cast<CharFigure>(figure.shared_from_this());
    return {.node = self, .head = figure.head, .name = figure.name};
}

void sayLine(Game& game, const std::string& text, CharFigure& speaker, const DialogueOptions& options) {
    createDialogue(game, text, speakerOf(speaker), options);
}

void createDialogueFace(Game& game, CharFigure& figure, const std::string& face, double delayMs) {
    figure.dialogueFace = createDialogueFace(game, figure.shared_from_this(), face, delayMs, figure.die);
}

void followFigureFaces(Game& game) {
    for (const auto& face : game.speech.faceArray)
        if (const auto figure = std::dynamic_pointer_cast<CharFigure>(face->whichChar.get())) face->dead = figure->die;
    updateDialogueFaces(game);
}

void createSelectMarker(Game&, CharFigure& figure, const std::string& colour) {
    const auto bounds = figure.localBounds();
    // A figure without bounds gets its marker at height 0.
    const double height = bounds ? bounds->height() : 0;
    const SelectMarker marker = createSelectMarker(figure, colour, height, figure.lieDown);
    figure.selectMe = marker.ring;
    figure.selectMe2 = marker.arrow;
}

void animateSelectMarkers(Game& game) {
    const SceneGrp& scene = game.sceneGrp;
    // The player is left out here because the next check covers him; otherwise his marker would
    // bob two steps a frame while he is selected.
    if (scene.currentSelectedChar && scene.currentSelectedChar != scene.mainChar)
        animateMarkerOf(*scene.currentSelectedChar);
    if (scene.mainChar && !scene.mainChar->isRemoved()) animateMarkerOf(*scene.mainChar);
}

void showTopRelationGrp(Game& game, const std::optional<std::string>& outsider) {
    const SceneGrp& scene = game.sceneGrp;
    // The outsider goes before the selected character, and the character before the gang.
    if (outsider) {
        showTopRelationGrp(game, RelationSubject{.kind = RelationSubject::Kind::outsider, .outsider = *outsider});
    } else if (scene.currentSelectedChar) {
        showTopRelationGrp(game, subjectOf(*scene.currentSelectedChar));
    } else if (scene.currentSelectedGang) {
        const int gang = game.table.gangNumber(*scene.currentSelectedGang);
        if (gang > 0) showTopRelationGrp(game, RelationSubject{.kind = RelationSubject::Kind::gang, .gangNum = gang});
    }
}

void deselectChar(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    // Cleared ahead of the lock check, so the button is forgotten even when a locked character
    // stays selected.
    game.dispatch.prevButton.reset();
    // A copy of the pointer, so the figure outlives the reset of currentSelectedChar below.
    const CharFigurePtr selected = scene.currentSelectedChar;
    if (selected && selected->lockChar) return;
    if (selected) {
        // The player keeps his marker handles, and animateSelectMarkers goes on moving them.
        if (selected != scene.mainChar) {
            if (selected->selectMe) selected->selectMe->parent()->removeSelf();
            selected->selectMe.reset();
            selected->selectMe2.reset();
        }
        if (!selected->myDialogue.empty()) closeDialogue(game, true);
        scene.currentSelectedChar.reset();
    }
    // Reached without a selected character too, which also closes a panel shown for a gang or an
    // outsider.
    hideTopRelationGrp(game);
}

void showTopRelationGrp(Game& game, const CharFigure& figure) { showTopRelationGrp(game, subjectOf(figure)); }

void setFigureKitHooks(Game& game) {
    // createLocation calls this hook while tearing down the old scene. The lambdas below pick one
    // overload of a shared name; deselectChar has just one and goes in directly.
    barHooks(game).deselectChar.install(deselectChar);
    pagesHooks(game).createSelectMarker.install([](Game& g, CharFigure& figure, const std::string& colour) {
        createSelectMarker(g, figure, colour);
    });
    barHooks(game).showTopRelationGrp.install([](Game& g, CharFigure& figure) { showTopRelationGrp(g, figure); });
    interfaceHooks(game).updatePlayerFigureStat.install([](Game& g, const std::string& stat, int value) {
        // Between scenes there may be no player figure, and then the change is not copied to one.
        if (!g.sceneGrp.mainChar) return;
        CharFigure& player = *g.sceneGrp.mainChar;
        if (stat == "str") player.str = value;
        if (stat == "agi") player.agi = value;
        if (stat == "int") player.intel = value;
        if (stat == "cha") player.cha = value;
    });
}

}  // namespace game
