/*
 * Brings a guard on after a fight and queues the player's sentence. guardsStepIn finds or creates
 * the guard, then branches on a beaten guard, a failed murder, a murder or a beaten inmate; the
 * first goes straight to solitaryProcedure, the murder reaches it after a wait. The sentence is
 * kept in scene.solitaryTime in hours, and its lines go into scene.conversationArray.
 * conversationNum is the position in that queue, counted from 1.
 */
#include "game/actions/punishment.h"

#include <memory>

#include "game/bar/action_bar.h"
#include "game/actions/outcome_plan_panel.h"
#include "game/core/scene_ids.h"
#include "game/stage/figure_kit.h"
#include "game/stage/scene_lines.h"
#include "game/core/identifiers.h"
#include "game/core/shuffle.h"
#include "game/game.h"
#include "game/interface/speech_bubble.h"
#include "game/rules/logic/day_rollover.h"
#include "game/rules/logic/fight_outcome.h"
#include "game/rules/logic/quest_progress.h"
#include "game/rules/tables/texts.h"
#include "game/stage/create_char.h"
#include "game/figure/figure_speaker.h"
#include "game/stage/walking.h"
#include "game/stage/clock.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace game {

namespace {

constexpr double kMurderChargeMs = 3500;
constexpr double kFallMs = 700;
constexpr int kShortSolitary = 24;
constexpr int kLongSolitary = 48;
constexpr int kSnitchRelation = 70;
constexpr int kGuardsSide = kGuardsGang;
constexpr int kCheerChains = 2;

// A fixed spot for the scenes in the table below; the kitchen's guard, for one, stands at x 50 and
// bgY - 90. Elsewhere comingGuard puts him 100 to the left of the player.
struct GuardPlace {
    double x;
    double dy;  // from bgY
    bool playerToFront;
};
const ByName<GuardPlace> kGuardPlaces{
    {scenes::kSickBay, {40, 60, false}},
    {scenes::kKitchen, {50, -90, false}},
    {scenes::kBreakroom, {190, -50, true}},
    {scenes::kLaundry, {50, -60, true}},
};

// Guard 1 brings 2, 2 brings 1, 3 brings 4, any other brings 3.
int partnerOf(int slot) { return slot == 1 ? 2 : slot == 2 ? 1 : slot == 3 ? 4 : 3; }

// Takes days, while scene.solitaryTime holds hours. Callers must keep the two in step: 1 goes with
// 24 and 2 with 48.
std::string solitaryLine(Game& game, int days) {
    return fill(game.texts.text("solitary", 1), placeholder::kNumber, std::to_string(days));
}

CharFigurePtr comingGuard(Game& game, const CharFigurePtr& opponent) {
    SceneGrp& scene = game.sceneGrp;
    // A guard already on the scene is used again, unless he is the one who was just beaten.
    if (scene.guardChar && scene.guardChar != opponent) return scene.guardChar;
    // When the beaten man is the scene's own guard, his partner comes: slot 3 beaten brings slot
    // 4. In other cases the slot is drawn at random.
    const int slot = opponent && opponent == scene.guardChar ? partnerOf(opponent->charNum) : game.random.random(1, 4);
    const GuardPlace* place = findIn(kGuardPlaces, scene.whichScene);
    CharPlacement placement;
    if (place) {
        placement = {.x = place->x, .y = scene.bgY + place->dy};
        if (place->playerToFront && scene.mainChar) scene.mainChar->toFront();
    } else if (scene.mainChar) {
        placement = {.x = scene.mainChar->x - 100, .y = scene.mainChar->y};
    } else {
        placement = {.x = 100, .y = scene.bgY + 30};
    }
    // Replaces a beaten guard as the scene's guard, which solitaryProcedure relies on when it
    // reads guardChar for the speaker.
    scene.guardChar = createChar(game, CharWho::staff(slot), placement);
    return scene.guardChar;
}

// One cheer over a random inmate, then the next of its chain.
void cheer(Game& game, std::weak_ptr<platform::Group> layer) {
    const auto scene = layer.lock();
    // The chain ends here once its layer is gone or another scene's layer has taken its place.
    if (!scene || scene != game.sceneGrp.layer) return;
    std::vector<CharFigurePtr> crowd;
    for (const CharFigurePtr& figure : game.sceneGrp.allCharArray)
        if (figure && !figure->isGuard && !figure->isPlayer && !figure->died) crowd.push_back(figure);
    // Both the figure and the text are drawn at random, so neither list may be empty. An empty one
    // also ends the chain.
    if (crowd.empty() || game.texts.size("myDialogue", "cheers") == 0) return;
    const CharFigurePtr& who = pick(game.random, crowd);
    auto text = std::make_shared<platform::Text>(game.texts.randomText(game.random, "myDialogue", "cheers"), kMyFont, 16);
    text->fill = {1, 1, 0, 1};
    text->x = who->x;
    text->y = who->y - 70;
    text->rotation = game.random.random(-24, 25);
    scene->insert(text);
    game.runtime.transitions().to(
        text, {.y = text->y - 20, .time = 1000, .easing = platform::Easing::outQuad,
               .onComplete = [](const platform::NodePtr& node) { node->removeSelf(); }});
    // The chain has no count of its own: each cheer schedules the next until a check at the top
    // stops it. A text lives for 1000 ms, so cheers can overlap.
    game.runtime.timers().after(game.random.random(301, 1100), [&game, layer] { cheer(game, layer); }, 1, scene);
}

// The queue after the charge's panel: its entries play on by themselves.
void playNextEntry(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    const int position = scene.conversationNum;
    // Position 1 reads index 0. A missing queue or a position past its end leaves the scene as it
    // is.
    if (!scene.conversationArray || position < 1 || position > static_cast<int>(scene.conversationArray->size())) return;
    const ConversationEntry entry = (*scene.conversationArray)[static_cast<std::size_t>(position - 1)];
    if (const CharFigurePtr speaker = entry.speaker.lock())
        createDialogue(game, entry.text, figureSpeaker(*speaker), {.colour = entry.colour});
    // Moves on even when the speaker's figure is gone, so a lost speaker skips a line instead of
    // holding up the queue.
    scene.conversationNum = position + 1;
    showActionButtons(game, ButtonRow{"continue"});
}

void chargePanel(Game& game, OutcomePlan plan) {
    updateClock(game, 0);
    // playNextEntry is the panel's continuation, so the sentence is spoken when the panel closes,
    // without another press of "continue".
    showOutcomePlan(game, plan, playNextEntry);
}

}  // namespace

// Expects scene.guardChar and isBeatUpGuard to be set already; the flag chooses between the charge
// for a beaten guard and the one for murder.
void solitaryProcedure(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    const CharFigurePtr guard = scene.guardChar;
    scene.currentEvent = "goSolitary";
    if (guard) {
        guard->charSkillArray = std::vector<std::string>{"deselect"};
        guard->myDialogue = solitaryLine(game, 2);
        guard->myDialogueColor = "red";
    }
    scene.solitaryTime = kLongSolitary;
    std::vector<ConversationEntry> queue;
    if (scene.isBeatUpGuard) {
        for (int chain = 0; chain < kCheerChains; ++chain) cheer(game, scene.layer);
        say(game, guard, game.texts.text("myDialogue", "beatGuard"), "red");
        // The charge is worked out when the entry is played, not when it is queued, and so are the
        // changes on its panel.
        queue.push_back(ConversationEntry::function([](Game& game) { chargePanel(game, chargeGuardBeating(game)); }));
    } else {
        say(game, guard, game.texts.text("murder", 1), "red");
        queue.push_back(ConversationEntry::function([](Game& game) { chargePanel(game, chargeMurder(game)); }));
    }
    // Follows the charge in the queue, so the player learns the charge first, then the two days,
    // then the tip.
    queue.push_back(ConversationEntry::line(solitaryLine(game, 2), guard, "red"));
    queue.push_back({.kind = ConversationEntry::Kind::tips, .text = game.texts.text("solitary", 2)});
    scene.conversationArray = std::move(queue);
    scene.conversationNum = 1;
    scene.cannotAvoid = true;
    showActionButtons(game, ButtonRow{"continue"});
}

void guardsStepIn(Game& game, const std::string& action, const CharFigurePtr& opponent) {
    SceneGrp& scene = game.sceneGrp;
    const CharFigurePtr guard = comingGuard(game, opponent);
    scene.skillButtonArrays = {"solitary"};
    scene.charSkillArray = {"deselect"};
    // Clears the old rows of all figures, the guard's included. It has to run before the branches
    // below, which give the guard his new row.
    for (const CharFigurePtr& figure : scene.allCharArray)
        if (figure) figure->charSkillArray.reset();
    const int number = opponent ? opponent->charNum : 0;

    if (opponent && opponent->isGuard) {
        scene.currentEvent = "beatUpSuccess";
        // Must be set before solitaryProcedure, which reads it to pick the charge. That call also
        // replaces the event set above with "goSolitary".
        scene.isBeatUpGuard = true;
        solitaryProcedure(game);
        updateGangQuestItems(game, "guards", number, action);
        return;
    }
    // A failed murder brings 24 hours with no charge panel, and cannotAvoid is set, unlike for a
    // beaten inmate. The opponent, whom afterWin left standing, falls here as injured.
    if (scene.currentEvent == "killFailed") {
        if (opponent) {
            scene.tempInjuredChar = opponent;
            deselectChar(game);
            game.runtime.timers().after(kFallMs, [&game] { charDie(game); }, 1, scene.layer);
            game.data.weeklyReset.injuredList.push_back(number);
        }
        scene.currentEvent = "goSolitary";
        if (guard) guard->charSkillArray = std::vector<std::string>{"deselect"};
        say(game, guard, game.texts.text("murder", 5), "red");
        scene.solitaryTime = kShortSolitary;
        scene.cannotAvoid = true;
        if (guard) {
            guard->myDialogue = solitaryLine(game, 1);
            guard->myDialogueColor = "red";
        }
        scene.conversationArray = std::vector<ConversationEntry>{
            ConversationEntry::line(solitaryLine(game, 1), guard, "red"),
            {.kind = ConversationEntry::Kind::tips, .text = game.texts.text("solitary", 2)}};
        scene.conversationNum = 1;
        showActionButtons(game, ButtonRow{"continue"});
        return;
    }
    if (action == "kill") {
        std::weak_ptr<platform::Group> layer = scene.layer;
        game.runtime.timers().after(
            kMurderChargeMs,
            [&game, layer] {
                // The scene may change during the 3500 ms wait. Comparing the layers keeps the
                // charge from starting in a different scene.
                if (layer.lock() == game.sceneGrp.layer) solitaryProcedure(game);
            },
            1, scene.layer);
        scene.currentEvent = "killSuccess";
        updateGangQuestItems(game, "prisoner", number, "kill");
        return;
    }
    // A beaten inmate: the ways out of 24 hours of solitary.
    scene.charSkillArray = {"deselect", "blame", "help"};
    scene.helpConvince = 0;
    std::vector<std::string> guardRow{"deselect", "lookAway"};
    // Has to be read before the event is overwritten below. "beatUp" is the event set when an
    // inmate came to beat the player, so fighting back counts as self-defence and adds "persuade".
    if (scene.currentEvent == "beatUp") {
        scene.selfDefence = true;
        guardRow.push_back("persuade");
    }
    const OneList<int>& gangs = game.data.gangRelation;
    // Offered from a relation of 70 upwards: 70 adds the button, 69 does not, and neither does a
    // missing guards' entry.
    if (gangs.has(kGuardsSide) && gangs[kGuardsSide] >= kSnitchRelation) guardRow.push_back("snitch");
    scene.currentEvent = "beatUpSuccess";
    scene.solitaryTime = kShortSolitary;
    if (guard) {
        guard->charSkillArray = guardRow;
        guard->myDialogue = solitaryLine(game, 1);
        guard->myDialogueColor = "red";
    }
    say(game, guard, game.texts.text("myDialogue", "noFight"), "red");
    scene.conversationArray = std::vector<ConversationEntry>{
        ConversationEntry::line(solitaryLine(game, 1), guard, "red"),
        {.kind = ConversationEntry::Kind::tips,
         .text = game.texts.text("solitary", 2) + "\n" + game.texts.text("solitary", 3)}};
    scene.conversationNum = 1;
    showActionButtons(game, ButtonRow{"continue"});
    if (opponent) {
        addStayAwayList(game, *opponent);
        game.data.weeklyReset.injuredList.push_back(number);
        updateGangQuestItems(game, "prisoner", number, action);
    }
}

}  // namespace game
