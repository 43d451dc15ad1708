/*
 * Hands in a held quest and drives the chain of outcome panels that follows. completeQuest_f opens
 * the first panel, adds the reward cards and removes the quest; each later step comes from a
 * continuation that a panel carries. The shared HandIn holds what the chain needs after the quest
 * is gone, including how far the milestones have been shown. questRewardFollowUp is entered again
 * after each milestone, until a rank panel leads back to the job list or nothing is left and the
 * location's row returns.
 */
#include "game/pages/quest_rewards.h"

#include <memory>
#include <string>

#include "game/bar/action_bar.h"
#include "game/core/contains.h"
#include "game/core/identifiers.h"
#include "game/game.h"
#include "game/bar/bar_hooks.h"
#include "game/pages/pages_hooks.h"
#include "game/roll/roll_close.h"
#include "game/interface/outcome_panel.h"
#include "game/pages/list_page.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/job_board_rules.h"
#include "game/rules/logic/outcome_changes.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/quest_catalogue.h"
#include "game/rules/tables/texts.h"
#include "game/shell/history_record.h"
#include "game/shell/sounds.h"

namespace game {

namespace {

constexpr int kPetsAllowedAt = 20;
constexpr int kBunnyAt = 30;
constexpr int kLastMilestoneTextEntry = 7;  // milestone i shows snitchInfo entry 7 - i
constexpr int kKillLeaderHappiness = 10;
constexpr int kPersonalGoalHappiness = 100;
constexpr const char* kBunny = "petBunny";

// One hand-in's rewards, kept for its chain of panels.
struct HandIn {
    std::string questId;
    QuestRewards rewards;
    bool lastMilestoneShown = false;
};
using HandInPtr = std::shared_ptr<HandIn>;

void questRewardFollowUp(Game& game, const HandInPtr& handIn);

// The relation with the guards' gang, which the snitch rewards move; 0 while the list has no entry
// for it.
int guardsSide(const Game& game) {
    const OneList<int>& gangs = game.data.gangRelation;
    return gangs.has(kGuardsGang) ? gangs[kGuardsGang] : 0;
}

void allowPetsAt(Game& game, int relation) {
    // Pets are only ever switched on here: a later drop below the threshold does not take them
    // away. Comparing with true also covers a value that was never set.
    if (game.data.petsAllowed != true && relation >= kPetsAllowedAt) game.data.petsAllowed = true;
}

// The continuation shares ownership of the hand-in, which keeps it alive between panels.
Continuation followUp(const HandInPtr& handIn) {
    return [handIn](Game& game) { questRewardFollowUp(game, handIn); };
}

void snitchRelationCards(Game& game, const QuestEntry& quest, const RewardRelation& relation) {
    const int amount = relation.amount;
    // The quest's second row names the target: its value is the number of a guard or prisoner, its
    // key the name of a gang. Without that row just the "all" case does something.
    const QuestRow* second = quest.items.has(2) ? &quest.items[2] : nullptr;
    if (relation.whom == "all") {
        addOutComeText(game, fill(game.texts.text("actions", "snitch4"), placeholder::kNumber, amount), "red");
        // One text card stands for the whole change, so the values are changed directly, with a
        // floor of -100: -95 with an amount of -10 ends at -100, not -105.
        for (int& value : game.data.relationPrisoner) value = std::max(-100, value + amount);
    } else if (second && relation.whom == "guards") {
        addOutComeRelation(game, {.kind = RelationKind::guards, .number = second->value, .delta = amount});
    } else if (second && relation.whom == "prisoner") {
        addOutComeRelation(game, {.kind = RelationKind::prisoner, .number = second->value, .delta = amount});
    } else if (second && relation.whom == "gang") {
        addOutComeRelation(game, {.kind = RelationKind::gang, .name = second->key, .delta = amount});
    }
}

void rewardCards(Game& game, const QuestEntry& quest, const QuestRewards& rewards) {
    if (quest.category == "snitchJobs" && rewards.relation) snitchRelationCards(game, quest, *rewards.relation);
    if (rewards.snitch && *rewards.snitch != 0) {
        addOutComeRelation(game, {.kind = RelationKind::gang, .name = std::string(kGuardsGangKey), .delta = *rewards.snitch});
        const int side = guardsSide(game);
        // The warden's own relation is set equal to the guards' side, not raised by the same
        // amount. The side is read after the card above is added, so this order matters.
        if (game.data.relationGuards.has(staff::kWarden)) game.data.relationGuards[staff::kWarden] = side;
        allowPetsAt(game, side);
    }
    // Collected items are handed over: a row asking for 3 of an item adds a card of -3. Rows keyed
    // "prisoner" or "guards" name people, not goods, and are skipped.
    if (quest.questType == "collectItem")
        for (const QuestRow& row : quest.items)
            if (row.key != "prisoner" && row.key != "guards" && row.value >= 1) addOutCome(game, row.key, -row.value);
    // Fame may go either way, while respect and money get a card only when they are gains.
    if (rewards.fame != 0) addOutCome(game, "fame", rewards.fame);
    if (rewards.gangRespect > 0) addOutCome(game, "gangRespect", rewards.gangRespect);
    if (rewards.money > 0) addOutCome(game, "money", rewards.money);
    for (const std::string& item : rewards.items) addOutCome(game, item, 1);
}

void personalGoalCards(Game& game) {
    addOutComeText(game, game.texts.text("actions", "myJob5"), "blue");
    addOutComeTitle(game, kPersonalGoalTitle);
    addOutCome(game, "happiness", kPersonalGoalHappiness);
    OneList<int>& completed = game.history.personalGoal;
    const int head = game.data.charInfos.head;
    // The history keeps each roster number once, however often that prisoner reaches his goal.
    if (!contains(completed, head)) completed.push_back(head);
}

// A snitch milestone panel, when the gain crossed one still to show; true when one opened.
bool milestonePanel(Game& game, const HandInPtr& handIn) {
    // A reference into the shared hand-in, so that the change to checked below is still there when
    // the next panel closes.
    QuestRewards& rewards = handIn->rewards;
    if (!rewards.snitch || *rewards.snitch == 0 || handIn->lastMilestoneShown) return false;
    const int relation = guardsSide(game);
    const bool mole = contains(game.data.titles, "titles_theMole");
    const std::optional<int> milestone = crossedMilestone(relation, *rewards.snitch, rewards.checked.value_or(1), mole);
    if (!milestone) return false;
    // The next search starts past the milestone just shown, or the same one would come up again.
    // After milestone 2, checked is 3 and the text shown was entry 7 - 2 = 5.
    rewards.checked = *milestone + 1;
    handIn->lastMilestoneShown = *milestone == kMilestoneCount;
    allowPetsAt(game, relation);
    createOutCome(game, "snitch");
    addOutComeText(game, game.texts.text("snitchInfo", kLastMilestoneTextEntry - *milestone), "blue");
    pagesHooks(game).startScreenEffect(game, "heart");
    // The bunny needs a milestone after the first, a relation of at least 30 and no bunny among
    // the pets yet.
    const bool bunnyDue = !contains(game.data.pets, std::string(kBunny)) && *milestone > 1 && relation >= kBunnyAt;
    if (!bunnyDue) {
        addOutCome(game, "nothing", 0, true, followUp(handIn));
        return true;
    }
    // The bunny gets a panel of its own between this one and the follow-up, so the chain resumes
    // only after it.
    addOutCome(game, "nothing", 0, true, [handIn](Game& g) {
        createOutCome(g, "pets");
        addOutComeText(g, g.texts.text("items", "petBunny1") + "\n" + g.texts.text("items", kBunny), "blue");
        pagesHooks(g).startScreenEffect(g, "heart");
        addOutCome(g, kBunny, 1, true, followUp(handIn));
    });
    return true;
}

// Ends a rank panel's chain: the player returns to his gang's job list, with a back button in the
// action bar.
void reopenMyJobs(Game& game) {
    createListGrp(game, "myJobs", game.table.gangNumber(game.data.charInfos.gang));
    showActionButtons(game, ButtonRow{"back"});
}

void addHeldQuest(Game& game, const char* id) {
    // When no quest can be created for the id, the held quests stay as they are.
    if (auto quest = createGangQuest(game, "gangJobs", id)) game.data.gangQuest.push_back(std::move(*quest));
}

// The panel continues to reopenMyJobs instead of the follow-up, so no further reward panel comes
// after it. A happiness of 0 means no happiness card.
void gangRankPanel(Game& game, const std::string& first, const std::string& second, double happiness) {
    const std::string& gang = game.data.charInfos.gang;
    createOutCome(game, "gangRank" + gang);
    addOutComeText(game, first + "\n" + second, "blue");
    if (happiness != 0) addOutCome(game, "happiness", happiness);
    addOutCome(game, "nothing", 0, true, reopenMyJobs);
}

std::string killLeaderText(const Game& game, int entry) { return game.texts.text("gangSay", "killLeader", entry); }

// The promotion quest that the hand-in earned, with its panel; true when one opened.
bool promotionPanel(Game& game, const HandIn& handIn) {
    // Once the last milestone has been shown in this hand-in, no promotion panel is added to the
    // same chain.
    if (handIn.lastMilestoneShown) return false;
    const Promotion due = promotionDue(game, handIn.rewards.gangRespect);
    if (due == Promotion::none) return false;
    // Just below the top the next quest depends on the leader: a captain is sent to kill him if
    // that is what is due, and otherwise gets the rank quest directly. Lower ranks get the rank
    // quest.
    if (game.data.gangRank == kCaptainRank) {
        const bool leaderLives = due == Promotion::killLeader;
        gangRankPanel(game, killLeaderText(game, 3), killLeaderText(game, leaderLives ? 4 : 2), 0);
        addHeldQuest(game, leaderLives ? "killLeader" : "gangRank");
    } else {
        gangRankPanel(game, killLeaderText(game, 5), killLeaderText(game, 2), 0);
        addHeldQuest(game, "gangRank");
    }
    return true;
}

// The order sets the priority: milestones first, as they come back here, then the two kinds of
// rank panel, which do not. Only when none opens are the characters made clickable again.
void questRewardFollowUp(Game& game, const HandInPtr& handIn) {
    if (milestonePanel(game, handIn)) return;
    if (handIn->questId == "killLeader") {
        gangRankPanel(game, killLeaderText(game, 1), killLeaderText(game, 2), kKillLeaderHappiness);
        addHeldQuest(game, "gangRank");
        return;
    }
    if (promotionPanel(game, *handIn)) return;
    barHooks(game).deselectChar(game);
    game.sceneGrp.allCharClickable = true;
    showLocationRow(game);
}

}  // namespace

void completeQuest_f(Game& game, int whichQuest) {
    OneList<QuestEntry>& held = game.data.gangQuest;
    if (!held.has(whichQuest)) return;
    playSound(game, "mouseUp");
    closeRollDiceGrp(game, {.noRestore = true});
    // A copy, because the entry in the held list is erased before this function ends.
    const QuestEntry quest = held[whichQuest];
    // The hand-in owns its own copies of the id and the rewards, so the later panels need neither
    // the quest nor its index.
    auto handIn = std::make_shared<HandIn>(HandIn{.questId = quest.whichQuest.value_or("")});
    createOutCome(game, "jobCompleted");
    if (quest.rewards) {
        handIn->rewards = *quest.rewards;
        rewardCards(game, quest, *quest.rewards);
    } else if (quest.category == "personal") {
        personalGoalCards(game);
    }
    pagesHooks(game).startScreenEffect(game, "heart");
    addOutCome(game, "nothing", 0, true, followUp(handIn));
    held.erase(whichQuest);
}

}  // namespace game
