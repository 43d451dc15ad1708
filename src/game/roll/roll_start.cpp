/*
 * Counts the owned bonuses into the bar one at a time and then spins the reels. startRoll handles
 * one icon per call and schedules itself again, so its progress lives between calls in `count`,
 * the 1-based icon, and `count2`, the list being counted. The player's list comes before the
 * opponent's, and the spin follows when no list is left.
 */
#include "game/roll/roll_start.h"

#include <vector>

#include "game/game.h"
#include "game/interface/bars.h"
#include "game/roll/bar_count.h"
#include "game/roll/description_panel.h"
#include "game/roll/roll_panel.h"
#include "game/roll/spin_box.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr double kNextListMs = 200;
constexpr double kNextIconMs = 300;
constexpr double kReelSlideMs = 300;

// Who keeps the count: the roll panel, else the top relation panel.
struct CountHolder {
    // References into the panel or the Game, so changes made by startRoll are still there when the
    // next timer fires.
    int& count;
    int& count2;
    platform::NodePtr owner;  // the count's timers end with it
};

CountHolder countHolder(Game& game) {
    if (const auto& panel = game.rollDiceGrp) return {panel->count, panel->count2, panel};
    TopRelationGrp& top = game.topRelationGrp;
    return {top.count, top.count2, top.group};
}

void recordPendingHelpers(Game& game) {
    auto& pending = game.sceneGrp.escapeTeamHelped;
    for (const int helper : pending) game.data.weeklyReset.escapeTeamHelped.push_back(helper);
    // startRoll runs again for every icon; emptying the list keeps a helper from being recorded
    // twice.
    pending.clear();
}

void stopTurnLineBlink(Game& game) {
    const auto& panel = game.rollDiceGrp;
    if (!panel || !panel->toCancel || !panel->toBlink) return;
    stopBlinking(game);
    // The blink may have stopped with the line hidden. Dropping toBlink afterwards makes later
    // calls return early.
    panel->toBlink->isVisible = true;
    panel->toBlink.reset();
}

const std::vector<std::shared_ptr<BonusIcon>>* iconsOf(const std::shared_ptr<DescriptionGrp>& panel) {
    return panel ? &panel->bonusIconArray : nullptr;
}

// The list this phase counts; moves to phase 2 when only the opponent's exists.
const std::vector<std::shared_ptr<BonusIcon>>* listToCount(Game& game, int& phase) {
    if (phase <= 1) {
        if (const auto* icons = iconsOf(game.playerBonusGrp)) return icons;
        if (const auto* icons = iconsOf(game.opponentBonusGrp)) {
            // `phase` is the holder's count2. Setting it to 2 makes the end of this list raise it
            // to 3, which starts the spin instead of counting the same icons again.
            phase = 2;
            return icons;
        }
        return nullptr;
    }
    return iconsOf(game.opponentBonusGrp);
}

void restartBar(Game& game) {
    const auto& panel = game.rollDiceGrp;
    if (panel && panel->rollBar && !panel->digTunnel) {
        panel->myRollNum = 0;
        updateStatBar(game, *panel->rollBar, 0, true);
    }
    const auto& reels = game.spinBoxGrp;
    // counterAll leaves 1 once a reel has stopped, so only used reels slide in again.
    if (reels && reels->counterAll != 1) {
        reels->y = reels->my2;
        reels->alpha = 0;
        reels->isVisible = true;
        game.runtime.transitions().to(reels, {.y = reels->my, .alpha = 1, .time = kReelSlideMs,
                                              .easing = platform::Easing::inQuad});
    }
}

void resetTopRelationCount(Game& game) {
    game.topRelationGrp.count = 0;
    game.topRelationGrp.count2 = 1;
}

void after(Game& game, double ms, const platform::NodePtr& owner, std::function<void()> step) {
    game.runtime.timers().after(ms, std::move(step), 1, owner);
}

}  // namespace

void startRoll(Game& game, bool reset) {
    recordPendingHelpers(game);
    CountHolder holder = countHolder(game);
    stopTurnLineBlink(game);
    if (reset) holder.count = 0;
    holder.count += 1;
    const auto* icons = listToCount(game, holder.count2);
    const int size = icons ? static_cast<int>(icons->size()) : 0;
    // Skips icons that are not owned: with gotSkill false, false, true, count goes from 1 to 3.
    // Passing the size means the list is finished.
    while (icons && holder.count <= size && !(*icons)[static_cast<std::size_t>(holder.count - 1)]->gotSkill)
        holder.count += 1;
    if (reset) restartBar(game);

    if (!icons || holder.count > size) {
        holder.count = 0;
        holder.count2 += 1;
        // With no list there is nothing to wait for, so the reels are shown and spun at once.
        if (!icons) {
            resetTopRelationCount(game);
            showSpinBoxGrp(game);
            startSpin(game);
        } else if (holder.count2 <= 2) {
            after(game, kNextListMs, holder.owner, [&game] { startRoll(game); });
        } else {
            resetTopRelationCount(game);
            after(game, kNextListMs, holder.owner, [&game] { startSpin(game); });
        }
        return;
    }
    const BonusIcon& icon = *(*icons)[static_cast<std::size_t>(holder.count - 1)];
    countIntoBar(game, icon.localToContent(0, 0), icon.myNum);
    after(game, kNextIconMs, holder.owner, [&game] { startRoll(game); });
}

}  // namespace game
