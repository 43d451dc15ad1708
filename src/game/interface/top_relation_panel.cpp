/*
 * Drives one reusable panel, kept in game.topRelationGrp, that slides over the top bar and is
 * refilled for each new subject. A show request drops the old job bar, lifts a panel that is still
 * visible out of the way, and then refresh resets the shared parts, fills them for the kind of
 * subject and slides the panel down. Hiding slides it up and makes it invisible at the end. Every
 * slide goes through slideTo and its single handle tran1, and all heights are offsets from the top
 * bar, which should therefore be built before the panel.
 */
#include "game/interface/top_relation_panel.h"

#include <algorithm>

#include "game/core/contains.h"
#include "game/game.h"
#include "game/interface/interface_hooks.h"
#include "game/interface/bars.h"
#include "game/interface/blockers.h"
#include "game/rules/logic/quest_targets.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"
#include "game/rules/tables/texts.h"
#include "game/shell/sounds.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace game {

namespace {

constexpr double kLiftedY = -100;  // out of view at start, and while switching
constexpr double kHiddenY = -200;
constexpr double kHideMs = 400;
constexpr double kLiftMs = 200;
constexpr double kShowMs = 400;
// Switching subjects takes 200 ms up and 300 ms down, 500 in all, against 400 ms for a panel that
// was hidden.
constexpr double kShowAfterLiftMs = 300;
constexpr int kInfoPageTutorialStep = 6;
constexpr double kLabelX = -118;
// The paper ends above the top bar's strip (clock, days, money and the menu
// area), so the panel's rows sit in the top bar's upper part.
constexpr double kPaperY = -26;
constexpr double kNameLabelY = -36;
constexpr double kBarRowY = -10;
constexpr double kDescriptionY = kBarRowY + 20;
constexpr double kGangLogoY = -15;
constexpr double kBarX = 2;
constexpr double kBarScale = 0.9;
const platform::Color kBlue{0, 0, 1, 1};
const platform::Color kPurple{0.5, 0, 0.75, 1};

// Without a top bar the offsets count from 0.
double topBarY(const Game& game) { return game.topNavGrp.group ? game.topNavGrp.group->y : 0; }

std::shared_ptr<platform::Image> label(Game& game, platform::Group& panel, const std::string& name, double y) {
    auto picture = panel.insert(std::make_shared<platform::Image>(game.texts.picture(name), 75, 25));
    picture->x = kLabelX;
    picture->y = y;
    return picture;
}

// Moves the panel to an offset from the top bar: 0 lies over it, -100 is lifted, -200 hidden. The
// running slide is cancelled first, so that two slides never pull at the panel's y together. An
// empty `then` is allowed.
void slideTo(Game& game, double offset, double ms, platform::Easing easing, std::function<void()> then = {}) {
    TopRelationGrp& panel = game.topRelationGrp;
    auto& transitions = game.runtime.transitions();
    transitions.cancel(panel.tran1);
    panel.tran1 = transitions.to(panel.group, {.y = topBarY(game) + offset,
                                               .time = ms,
                                               .easing = easing,
                                               .onComplete = [then = std::move(then)](const platform::NodePtr&) {
                                                   if (then) then();
                                               }});
}

// Leaves the relation bar and the job's label alone; refresh puts those right.
void removeJobBar(TopRelationGrp& panel) {
    if (panel.jobBar) panel.jobBar->removeSelf();
    panel.jobBar.reset();
    panel.whichQuest = 0;
}

// A gang number that is not in the list, such as 0 for no gang, counts as not leading. The leader
// is looked up by the gang's name, not by its number.
bool leadsGang(const Game& game, int gangNum, int number) {
    if (!game.table.gangArray.has(gangNum)) return false;
    const int* leader = findIn(game.data.gangleader, game.table.gangArray[gangNum].gangName);
    return leader && *leader == number;
}

// Replaces the sign; a gangNum of 0 or less only takes the old one away.
void setGangSign(Game& game, int gangNum, bool isLeader) {
    TopRelationGrp& panel = game.topRelationGrp;
    if (panel.gangLogo) panel.gangLogo->removeSelf();
    panel.gangLogo.reset();
    if (gangNum <= 0) return;
    const std::string picture = isLeader ? "titles_" + game.table.gangArray[gangNum].gangName + "_leader.png"
                                         : "b_all_gangLogo" + std::to_string(gangNum) + ".png";
    panel.gangLogo = panel.group->insert(std::make_shared<platform::Image>(game.texts.picture(picture), 80, 80));
    panel.gangLogo->x = 118;
    panel.gangLogo->y = kGangLogoY;
}

void showDescription(TopRelationGrp& panel, const std::string& text) {
    panel.myDescription->text = text;
    panel.myDescription->isVisible = true;
}

// The job bar of an open bribe or truce job on the character in place of his relation.
bool showJobBar(Game& game, const RelationSubject& who) {
    const auto index = getQuestBarForChar(game, questPlaceHere(game), {.charNum = who.charNum, .isGuard = who.isGuard});
    // Nothing on the panel has changed yet, so on false the caller can go on to show the relation.
    if (!index) return false;
    TopRelationGrp& panel = game.topRelationGrp;
    const QuestRow& row = game.data.gangQuest[*index].items[2];
    panel.jobBar = createStatBar(*panel.group, "bar_yellow.png", kBarX, kBarRowY, row.value, 0, true);
    panel.jobBar->xScale = panel.jobBar->yScale = kBarScale;
    panel.whichQuest = *index;
    // A job with no progress recorded yet starts at 0.
    updateStatBar(game, *panel.jobBar, row.progress.value_or(0), true);
    // The job bar takes the same row as the relation bar and its label, so both are hidden until
    // the next refresh.
    panel.relationBar->isVisible = false;
    showDescription(panel, game.texts.text("notice", "fillUpBar"));
    panel.t_relation->isVisible = false;
    // This overwrites the pointer, so an earlier label must be gone by now; refresh removes it
    // before it gets here.
    panel.t_bribe = label(game, *panel.group, row.key == "social" ? "t_truce.png" : "t_bribe2.png", kBarRowY);
    return true;
}

// isGuard decides which roster and which relation table charNum is looked up in, so the number
// means nothing without it. An open job takes precedence over the relation and over the escape
// team note.
void showCharacter(Game& game, const RelationSubject& who) {
    TopRelationGrp& panel = game.topRelationGrp;
    const CharTemplate& person = who.isGuard ? game.roster.guard(who.charNum) : game.roster.prisoner(who.charNum);
    panel.myName->text = person.charStats.name;
    // Hidden first, because only a job or membership of the escape team brings the line back.
    panel.myDescription->isVisible = false;
    if (!showJobBar(game, who)) {
        const int relation =
            who.isGuard ? game.data.relationGuards[who.charNum] : game.data.relationPrisoner[who.charNum];
        updateRelationBar(game, *panel.relationBar, relation, true);
        if (!who.isGuard && contains(game.data.escapeTeam, who.charNum))
            showDescription(panel, "(" + game.texts.text("stats", "escapeTeam") + ")");
    }
    setGangSign(game, who.gangNum, leadsGang(game, who.gangNum, who.charNum));
}

// Swaps the name label for the gang label and shows the gang's plain logo, never its leader's
// picture. The purple and the narrower French name stay until refresh resets them.
void showGang(Game& game, int gangNum) {
    TopRelationGrp& panel = game.topRelationGrp;
    updateRelationBar(game, *panel.relationBar, game.data.gangRelation[gangNum], true);
    panel.myName->text = game.table.gangArray[gangNum].gangFullName;
    panel.myName->fill = kPurple;
    if (game.language == "fr") panel.myName->xScale = 0.8;
    setGangSign(game, gangNum, false);
    panel.t_name->isVisible = false;
    panel.t_gang->isVisible = true;
    // The text key ends in the gang's number, so gang 2 reads "GangControl2".
    showDescription(panel, game.texts.text("gangInfo", "GangControl" + std::to_string(gangNum)));
}

void refresh(Game& game, const RelationSubject& who) {
    TopRelationGrp& panel = game.topRelationGrp;
    // The previous subject may have changed colour, width, labels or bars, so all of these return
    // to their defaults before the switch fills in the new one.
    panel.myName->fill = {0, 0, 0, 1};
    panel.myName->xScale = 1;
    panel.t_relation->isVisible = true;
    panel.relationBar->isVisible = true;
    if (panel.t_bribe) panel.t_bribe->removeSelf();
    panel.t_bribe.reset();
    panel.t_name->isVisible = true;
    panel.t_gang->isVisible = false;
    panel.group->isVisible = true;
    switch (who.kind) {
    case RelationSubject::Kind::outsider: {
        // A contact with no stored relation is shown at 0.
        const int* relation = findIn(game.data.outsider, who.outsider);
        updateRelationBar(game, *panel.relationBar, relation ? *relation : 0, true);
        panel.myName->text = game.texts.text("phoneCall", who.outsider);
        panel.myDescription->isVisible = false;
        setGangSign(game, 0, false);  // a contact has no gang sign
        break;
    }
    case RelationSubject::Kind::character: showCharacter(game, who); break;
    case RelationSubject::Kind::gang: showGang(game, who.gangNum); break;
    }
    // tranSpd was set by showTopRelationGrp and depends on whether a lift came before.
    slideTo(game, 0, panel.tranSpd, platform::Easing::outQuad);
}

// Returns true on every path, so the panel claims each touch it receives even when it does
// nothing. The page opens only on the ended phase, with a character selected and no blocker up.
bool onPanelTouch(Game& game, const platform::TouchEvent& event) {
    if (event.phase != platform::TouchPhase::ended || !game.sceneGrp.currentSelectedChar || anyBlocker(game))
        return true;
    // An empty button group means no page, except at the tutorial step that needs the tap.
    if (game.btmNavGrp.buttonGrp.empty() && game.data.tutorial != kInfoPageTutorialStep) return true;
    playSound(game, "mouseUp");
    interfaceHooks(game).createPrisonerInfoPage(game);
    return true;
}

}  // namespace

// The parts made here live as long as the panel and are only refilled; the job bar, its label and
// the gang sign come and go with the subject.
void createTopRelationGrp(Game& game) {
    TopRelationGrp& panel = game.topRelationGrp;
    panel.group = game.runtime.stage().insert(std::make_shared<platform::Group>());
    panel.group->isVisible = false;
    panel.group->x = kContentWidth / 2;
    panel.group->y = topBarY(game) + kLiftedY;
    panel.count = 0;
    panel.count2 = 1;
    panel.topNav = panel.group->insert(std::make_shared<platform::Image>("topNavPaper2.png", kContentWidth, 100));
    panel.topNav->y = kPaperY;
    panel.myName = panel.group->insert(std::make_shared<platform::Text>("", kMyFont2, 18));
    // Anchored at its top left corner, so names of any length start at the same x; y is -36 - 12 =
    // -48.
    panel.myName->anchorX = 0;
    panel.myName->anchorY = 0;
    panel.myName->x = -78;
    panel.myName->y = kNameLabelY - 12;
    panel.relationBar = createRelationBar(*panel.group, kBarX, kBarRowY, false);
    panel.relationBar->xScale = panel.relationBar->yScale = kBarScale;
    panel.t_name = label(game, *panel.group, "t_name.png", kNameLabelY);
    panel.t_gang = label(game, *panel.group, "t_gang.png", kNameLabelY);
    panel.t_gang->isVisible = false;
    panel.t_relation = label(game, *panel.group, "t_relation.png", kBarRowY);
    panel.myDescription = panel.group->insert(std::make_shared<platform::Text>("", kMyFont2, 14));
    panel.myDescription->fill = kBlue;
    panel.myDescription->x = kBarX;
    panel.myDescription->y = kDescriptionY;
    panel.group->addTouchListener([&game](platform::TouchEvent& event) { return onPanelTouch(game, event); });
}

void showTopRelationGrp(Game& game, const RelationSubject& subject) {
    TopRelationGrp& panel = game.topRelationGrp;
    if (!panel.group) return;
    panel.group->toFront();
    removeJobBar(panel);
    // The panel stays visible until a hiding slide has ended, so a show during that slide also
    // takes this branch.
    if (panel.group->isVisible) {
        panel.tranSpd = kShowAfterLiftMs;
        // The subject is captured by value because refresh runs only after the lift, when the
        // caller's object may be gone.
        slideTo(game, kLiftedY, kLiftMs, platform::Easing::outQuad, [&game, subject] { refresh(game, subject); });
    } else {
        panel.tranSpd = kShowMs;
        refresh(game, subject);
    }
}

void hideTopRelationGrp(Game& game) {
    TopRelationGrp& panel = game.topRelationGrp;
    if (!panel.group) return;
    slideTo(game, kHiddenY, kHideMs, platform::Easing::inQuad, [&game] {
        // Checked at the end of the slide, not at its start: a character selected in the meantime
        // keeps the panel visible.
        if (game.sceneGrp.currentSelectedChar) return;
        removeJobBar(game.topRelationGrp);
        game.topRelationGrp.group->isVisible = false;
    });
}

}  // namespace game
