/*
 * Finishes a scene's arrival by correcting who is on stage and what can be done with them.
 * arrivalRules is installed as a stage hook and works on game.sceneGrp: it first drops figures the
 * day's lists rule out, then renews refusals for those left, fills in the button row and lastly
 * plays any announcements due. The order matters, since the refusal pass should see only figures
 * that remain.
 */
#include "game/stage/arrival_rules.h"

#include <algorithm>

#include "game/core/contains.h"
#include "game/core/scene_ids.h"
#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/stage/stage_hooks.h"
#include "game/rules/logic/day_rollover.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"
#include "game/stage/daily_announcements.h"
#include "game/stage/walking.h"

namespace game {

namespace {

// Showers, lunch and the player's own cell skip the removal altogether.
bool keepsEveryone(const SceneGrp& scene) {
    return scene.showerTime || scene.lunchTime || scene.locationName == "ownCell";
}

// The sick bay's beds hold today's injured.
bool cannotBeHere(const Game& game, const CharFigure& figure) {
    // Guards and the player stay whatever the lists say.
    if (figure.isGuard || figure.isPlayer) return false;
    const WeeklyReset& today = game.data.weeklyReset;
    const int number = figure.charNum;
    // An inmate on today's injured list is removed from the yard, say, but stays in the sick bay.
    // The other grounds for removal hold there too.
    const bool injuredHere = game.sceneGrp.whichScene != scenes::kSickBay && contains(today.injuredList, number);
    return figure.phantom || contains(game.data.deadList, number) || contains(today.solitaryList, number) || injuredHere;
}

void removeAbsentees(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    auto& figures = scene.allCharArray;
    // The partition keeps the order of those who stay and leaves the absent figures intact at the
    // end, where the loop below still needs their pointers.
    const auto gone = std::stable_partition(figures.begin(), figures.end(),
                                            [&game](const CharFigurePtr& f) { return !cannotBeHere(game, *f); });
    for (auto it = gone; it != figures.end(); ++it) {
        // Transitions are cancelled while the figure is still on stage, so none goes on moving a
        // removed one.
        cancelCharTransitions(game, **it);
        (*it)->removeSelf();
        // Drops the scene's separate reference, which would otherwise keep pointing to a removed
        // figure.
        if (scene.shopChar == *it) scene.shopChar.reset();
    }
    figures.erase(gone, figures.end());
}

void repeatStayAway(Game& game) {
    for (const CharFigurePtr& figure : game.sceneGrp.allCharArray)
        if (!figure->isPlayer && !figure->escapeTeam && !figure->isGuard &&
            contains(game.data.weeklyReset.stayAwayList, figure->charNum))
            addStayAwayList(game, *figure);
}

// Needs a gang, gang rank 1 and at least one member with the steal skill. Member numbers absent
// from the roster are passed over before their record is read.
bool gangCanSteal(const Game& game) {
    const GameData& data = game.data;
    if (data.gangRank != 1 || data.charInfos.gang.empty()) return false;
    const auto members = data.sortPpl.find(data.charInfos.gang);
    if (members == data.sortPpl.end()) return false;
    return std::any_of(members->second.begin(), members->second.end(), [&game](int number) {
        return game.roster.allPrisoners.has(number) && contains(game.roster.prisoner(number).charInfos.skills, "steal");
    });
}

ButtonRow defaultRow(const Game& game) {
    // At work the row is fixed; gang and skills play no part.
    if (game.sceneGrp.isWork) return {"deselect", "social", "bribeLeave"};
    ButtonRow row = {"deselect", "social", "fight"};
    const bool inGang = !game.data.charInfos.gang.empty();
    if (inGang) row.push_back("extort");
    if (contains(game.data.charInfos.skills, "steal") || gangCanSteal(game)) row.push_back("steal2");
    return row;
}

}  // namespace

void arrivalRules(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    // During an escape none of the rules apply, so the stage stays as built.
    if (game.table.escapingNow) return;
    if (!keepsEveryone(scene)) removeAbsentees(game);
    repeatStayAway(game);
    // A row the scene has already set is kept.
    if (scene.charSkillArray.empty()) scene.charSkillArray = defaultRow(game);
    if (announcementsDue(game)) playDailyAnnouncements(game);
}

void setArrivalRulesHook(Game& game) { stageHooks(game).arrivalRules.install(arrivalRules); }

}  // namespace game
