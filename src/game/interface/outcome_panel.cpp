/*
 * Runs the outcome panel from opening to close, with its state in game.outComeGrp. createOutCome
 * puts up the blocker and the headline, and each add function appends a card to myArrays, places
 * it with stack and, where it stands for a change, applies that change at once. The finishing
 * addOutCome centres the stack, sends the cards up and stores the continuation. A tap then reaches
 * closeOutCome_f, which drops the cards, and the headline's landing calls closeAtOnce to clear the
 * state and run the continuation.
 */
#include "game/interface/outcome_panel.h"

#include <set>

#include "game/game.h"
#include "game/interface/head_photo.h"
#include "game/interface/interface_hooks.h"
#include "game/interface/bars.h"
#include "game/interface/blockers.h"
#include "game/interface/icon_buttons.h"
#include "game/interface/multi_line_text.h"
#include "game/interface/speech_bubble.h"
#include "game/interface/stat_effects.h"
#include "game/interface/title_badge.h"
#include "game/interface/top_bar.h"
#include "game/rules/tables/roster.h"
#include "game/rules/tables/texts.h"
#include "game/shell/layout.h"
#include "game/shell/sounds.h"
#include "platform/image.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace game {

namespace {

constexpr double kFirstCardY = 70;
constexpr double kRiseDistance = 400;
constexpr double kRiseMs = 250;
constexpr double kRiseStaggerMs = 60;
constexpr double kFallDistance = 450;
constexpr double kFallMs = 300;
constexpr double kFallStaggerMs = 70;
constexpr double kBlockerFadeInMs = 300;
constexpr double kBlockerFadeOutMs = 250;
// Both the start of the blocker's fade in and the end of its fade out.
constexpr double kFaintBlocker = 0.1;
constexpr double kRelationDelayMs = 600;
// Compared with std::string::size(), which counts bytes, so an accented letter in UTF-8 counts as
// two.
constexpr std::size_t kLongFrenchText = 110;

// Headline icons that give the blocker its "pink" look.
const std::set<std::string, std::less<>> kPainfulIcons{"ahhh", "spoiltTV", "injured"};
// Kinds shown as a slim card with a word picture. Any other kind except "nothing" is taken as an
// identifier and gets an item card with its icon.
const std::set<std::string, std::less<>> kChangeCardKinds{"happiness", "energy", "health",
                                                         "money",     "fame",   "gangRespect"};

const platform::Color kBlack{0, 0, 0, 1};

std::shared_ptr<platform::Image> picture(platform::Group& parent, const std::string& name, double width, double height,
                                         double x = 0, double y = 0) {
    auto image = parent.insert(std::make_shared<platform::Image>(name, width, height));
    image->x = x;
    image->y = y;
    return image;
}

// Needs an open panel, since the group is used without a check. The order of calls is the order in
// myArrays, which later decides the layout and the timing of the rise and fall.
std::shared_ptr<platform::Group> newCard(Game& game) {
    auto card = game.outComeGrp.group->insert(std::make_shared<platform::Group>());
    game.outComeGrp.myArrays.push_back(card);
    return card;
}

// Places the card below the last and moves the next card's place on.
void stack(Game& game, platform::Group& card, double gap, double advance) {
    // The gap shifts this card only, while the advance decides where the next one starts. A text
    // card added first lands at 70 + 10 = 80 and moves myNextY to 135; a change card after it sits
    // at 135 and moves it to 165.
    card.y = game.outComeGrp.myNextY + gap;
    game.outComeGrp.myNextY += advance;
}

void removePanel(Game& game) {
    OutComeGrp& panel = game.outComeGrp;
    if (panel.group) panel.group->removeSelf();
    // Resets every field, including the card list, the continuation and the closing flag, so the
    // next panel starts from the defaults.
    panel = {};
}

// Takes the panel down at once and runs its continuation.
void closeAtOnce(Game& game) {
    destroyBlocker(game);
    // Copied out because removePanel empties the struct that holds it. It runs last so that it can
    // open a panel of its own without having that panel wiped here.
    Continuation continuation = game.outComeGrp.whichFunction;
    removePanel(game);
    if (continuation) continuation(game);
}

// Must be the first card, because closeOutCome_f treats index 0 as the headline. It does not go
// through stack: its y stays as set here and myNextY is untouched.
void headlineCard(Game& game, const std::string& icon, const std::string& frame) {
    auto card = newCard(game);
    if (frame == "tv") {
        auto tv = picture(*card, "tv.png", 125, 150, 13, -29);
        tv->xScale = tv->yScale = 1.1;
        card->xScale = card->yScale = 1.2;
        card->x = -10;
    } else if (frame == "dream" || frame == "dream2") {
        auto cloud = picture(*card, "dream.png", 125, 115, 0, 15);
        cloud->xScale = cloud->yScale = 1.1;
        if (frame == "dream2") cloud->fill = {1, 0.1, 0.1, 1};
        card->xScale = card->yScale = 1.2;
        card->y = -50;
    } else {
        picture(*card, "paper_small1.png", 115, 115);
        card->xScale = card->yScale = 1.1;
    }
    auto iconPicture = picture(*card, game.texts.picture("b_all_" + icon + ".png"), 80, 80);
    iconPicture->xScale = iconPicture->yScale = 1.1;
}

void changeCard(Game& game, const std::string& kind, double amount) {
    auto card = newCard(game);
    auto paper = picture(*card, "paper_small.png", 115, 50);
    paper->xScale = paper->yScale = 1.1;
    picture(*card, game.texts.picture("t_" + kind + ".png"), 75, 25, -24, 0);
    createPlusMinusText(amount, *card, 58, 0);
    stack(game, *card, 0, 30);
    // A slight random tilt: a draw of 1 gives 4, a draw of 10 gives -5.
    card->rotation = 5 - game.random.random(1, 10);
}

void itemCard(Game& game, const std::string& id, double amount) {
    auto card = newCard(game);
    picture(*card, "paper_small1.png", 140, 100);
    // The last argument lets a tap open the item's page even while the bottom bar takes no taps.
    createItemButton(game, id, -25, 0, card.get(), kAutoFrame, true, true);
    createPlusMinusText(amount, *card, 60, 0, true);
    stack(game, *card, 30, 90);
}

// The portrait of whom a relation card concerns, at the card's left.
void relationPortrait(Game& game, platform::Group& card, const RelationChange& change) {
    constexpr double kPortraitX = -90;
    // Only prisoners and guards have a roster entry with a head and a name. For the other kinds
    // the change's name picks an icon, and no text is added.
    const bool person = change.kind == RelationKind::prisoner || change.kind == RelationKind::guards;
    if (!person) {
        auto icon = picture(card, game.texts.picture("b_all_" + change.name + ".png"), 80, 80, kPortraitX, 0);
        icon->xScale = icon->yScale = 0.7;
        return;
    }
    const bool staff = change.kind == RelationKind::guards;
    const CharTemplate& who = staff ? game.roster.guard(change.number) : game.roster.prisoner(change.number);
    if (auto photo = createHeadPhoto(game, who.charInfos.head, staff)) {
        card.insert(photo);
        photo->x = kPortraitX;
        photo->y = -8;
        photo->xScale = photo->yScale = 0.9;
    }
    auto name = card.insert(std::make_shared<platform::Text>(who.charStats.name, kMyFont2, 12));
    name->x = kPortraitX;
    name->y = 33;
}

}  // namespace

// An open panel is closed in a loop, not once, because its continuation may open another panel;
// each one is removed and its continuation run before the new panel is built.
void createOutCome(Game& game, const std::string& icon, const std::string& frame) {
    while (game.outComeGrp.group) closeAtOnce(game);
    auto blocker = createBlocker(game, kPainfulIcons.contains(icon) ? "pink" : "");
    blocker->alpha = kFaintBlocker;
    game.runtime.transitions().to(blocker, {.alpha = 1, .time = kBlockerFadeInMs});
    closeDialogue(game);

    OutComeGrp& panel = game.outComeGrp;
    panel.group = game.runtime.stage().insert(std::make_shared<platform::Group>());
    panel.group->x = kContentWidth / 2;
    headlineCard(game, icon, frame);
    panel.myNextY = kFirstCardY;
}

void addOutComeText(Game& game, const std::string& text, const std::string& colour) {
    auto card = newCard(game);
    picture(*card, "paper_mission2.png", 256, 75);
    const bool french = game.language == "fr";
    // French gets two reductions to fit the paper: size 13 instead of 14 for a text over 110
    // bytes, and below, a vertical squeeze for five or more lines.
    auto block = createMultiLineText(game, {.text = text,
                                            .font = kMyFont,
                                            .fontSize = french && text.size() > kLongFrenchText ? 13.0 : 14.0,
                                            .width = 220,
                                            .x = 0,
                                            .y = 0,
                                            .textColor = kBlack,
                                            .displayGrp = card.get()});
    if (colour == "red") multiTextColor(*block, 1, 0, 0);
    if (colour == "blue") multiTextColor(*block, 0, 0, 1);
    // Five lines at size 14 take about 5 * 16 = 80, more than the 75 of the paper; the squeeze
    // brings them to 68.
    if (french && block->numChildren() >= 5) block->yScale = 0.85;
    // The paper is 75 high but the next place is only 65 further on, so neighbouring text cards
    // overlap by 10.
    stack(game, *card, 10, 65);
}

void addOutComeTitle(Game& game, const std::string& title) {
    auto card = newCard(game);
    picture(*card, "paper_mission1.png", 320, 100)->yScale = 0.8;
    auto badge = createTitles(game, title, -100, 0, *card, false);
    badge->xScale = badge->yScale = 0.9;
    const std::string description = game.texts.titleDescription(title);
    applyOutcomeChange(game, TitleAward{title});
    createMultiLineText(game, {.text = description,
                               .font = kMyFont,
                               .fontSize = 13,
                               .width = 195,
                               .x = 50,
                               .y = 0,
                               .textColor = platform::Color{0, 0, 1, 1},
                               .displayGrp = card.get()});
    stack(game, *card, 10, 65);
}

void addOutComeRelation(Game& game, const RelationChange& change) {
    auto card = newCard(game);
    picture(*card, "paper_mission2.png", 256, 95);
    auto bar = createRelationBar(*card, 30, 18, false);
    bar->xScale = bar->yScale = 0.8;
    // Applied before the bar is filled, because the result carries both values: the bar first
    // shows the old one, and the timer below moves it to the new one.
    const AppliedRelation applied = applyOutcomeChange(game, change);
    updateRelationBar(game, *bar, applied.before, true);
    // For an outsider the relation panel at the top, if it has a bar, takes the new value straight
    // away, without the delay of the card's own bar.
    if (change.kind == RelationKind::outsider && game.topRelationGrp.relationBar)
        updateRelationBar(game, *game.topRelationGrp.relationBar, applied.before + change.delta, true);
    game.runtime.timers().after(
        kRelationDelayMs,
        [&game, bar, after = applied.after] {
            // The returned x is in the bar's own coordinates; localToContent turns it into content
            // coordinates, which the star burst needs as it is not placed inside the card.
            const double x = updateRelationBar(game, *bar, after, false);
            const platform::Point at = bar->localToContent(x, 0);
            createStarBurst(game, at.x, at.y, 1.7, 0.54);
        },
        1, card);
    picture(*card, game.texts.picture("t_relation.png"), 75, 25, -5, -22);
    createPlusMinusText(change.delta, *card, 110, -22, true);
    relationPortrait(game, *card, change);
    stack(game, *card, 20, 70);
}

void addOutComeSkill(Game& game, const std::string& skill, bool finish, Continuation continuation) {
    auto card = newCard(game);
    picture(*card, "paper_small1.png", 115, 100);
    createItemButton(game, skill, 0, 10, card.get(), 2, true, true);
    picture(*card, game.texts.picture("t_newSkill.png"), 75, 25, 0, -38);
    stack(game, *card, 30, 90);
    // The kind "nothing" adds no card and applies nothing, so this call only runs the finishing
    // part of addOutCome.
    if (finish) addOutCome(game, "nothing", 0, true, std::move(continuation));
}

void addOutCome(Game& game, const std::string& kind, double amount, bool finish, Continuation continuation) {
    OutComeGrp& panel = game.outComeGrp;
    // Without an open panel nothing is applied, and a continuation passed in is dropped without
    // being run.
    if (!panel.group) return;
    if (kChangeCardKinds.contains(kind)) {
        changeCard(game, kind, amount);
        applyOutcomeChange(game, StatChange{kind, amount});
        if (kind == "money") updateMoneyText(game);
    } else if (kind != "nothing") {
        itemCard(game, kind, amount);
        applyOutcomeChange(game, StatChange{kind, amount});
        // Must follow applyOutcomeChange, so that the figure is given the stat's new value.
        if (isCharacteristic(kind)) interfaceHooks(game).updatePlayerFigureStat(game, kind, game.data.charStats.stat(kind));
    }
    // Cards wait at their stacked places until a call with finish set; everything below happens
    // once for the whole panel.
    if (!finish) return;

    auto blocker = blockerIn(game);
    blocker->onTouch = [&game](platform::TouchEvent& event) { return closeOutCome_f(game, event); };
    panel.whichFunction = std::move(continuation);

    const auto& cards = panel.myArrays;
    // Moves the midpoint between the first and last card to half the content height. With the
    // headline at 0 and one text card at 80 the midpoint is 40, so they come to rest 40 above and
    // 40 below the middle. The list has at least the headline, so front and back exist.
    const double offset = (cards.front()->y + cards.back()->y) / 2 - kContentHeight / 2;
    auto& transitions = game.runtime.transitions();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        auto& card = cards[i];
        card->y -= offset;
        const double restY = card->y;
        // Each card starts 400 below its resting place and sets off 60 ms after the one before.
        // The third starts at 120 ms and arrives at 370 ms.
        card->y += kRiseDistance;
        const double delay = static_cast<double>(i) * kRiseStaggerMs;
        game.runtime.timers().after(delay, [&game] { playSound(game, "cardFly"); }, 1, panel.group);
        const bool last = i + 1 == cards.size();
        transitions.to(card, {.y = restY,
                              .time = kRiseMs,
                              .delay = delay,
                              .easing = platform::Easing::outQuad,
                              .onComplete = [&game, last](const platform::NodePtr&) {
                                  // The last card has the longest delay and so arrives last. Only
                                  // then is the tap picture added and the blocker's canClick set,
                                  // which closeOutCome_f requires.
                                  if (!last) return;
                                  OutComeGrp& open = game.outComeGrp;
                                  auto tap = std::make_shared<platform::Image>(game.texts.picture("t_tapAnywhere.png"),
                                                                               kContentWidth, 60);
                                  tap->anchorY = 1;
                                  tap->y = kContentHeight - game.layout.screenTopY;
                                  open.t_tapAnywhere = open.group->insert(tap);
                                  if (auto held = blockerIn(game)) held->canClick = true;
                              }});
    }
    // One redraw after the whole panel's changes have been applied, not one per card.
    updateAllStatBars(game, false);
}

bool closeOutCome_f(Game& game, platform::TouchEvent& event) {
    OutComeGrp& panel = game.outComeGrp;
    auto* touched = dynamic_cast<Blocker*>(event.target.get());
    // The event must end on a Blocker with canClick set, so a made-up event needs that blocker as
    // its target and the ended phase. An ignored event also returns true.
    if (event.phase != platform::TouchPhase::ended || !touched || !touched->canClick || !panel.group || panel.closing)
        return true;
    // Set before the animation starts, so a second tap during the fall cannot start another one.
    panel.closing = true;
    playSound(game, "mouseUp");
    updateAllStatBars(game, false);
    interfaceHooks(game).stopScreenEffect(game);

    auto& transitions = game.runtime.transitions();
    const std::size_t count = panel.myArrays.size();
    // Kept for the comparison in the headline's callback: if this panel was replaced during its
    // fall, the callback must not close the new panel.
    const auto closingPanel = panel.group;
    for (std::size_t i = 0; i < count; ++i) {
        const auto& card = panel.myArrays[i];
        // The cards leave in reverse order, the headline last. With three cards the delays are
        // 140, 70 and 0 ms, so the headline lands at 440 ms, after the others, and its callback
        // can close the panel.
        const double delay = static_cast<double>(count - 1 - i) * kFallStaggerMs;
        const bool headline = i == 0;
        if (!headline) game.runtime.timers().after(delay, [&game] { playSound(game, "cardFly"); }, 1, panel.group);
        platform::Tween fall{.y = card->y + kFallDistance,
                             .time = kFallMs,
                             .delay = delay,
                             .easing = platform::Easing::outQuad};
        // The blocker fades along with the headline but takes 250 ms against 300, so the fade is
        // over before closeAtOnce destroys it.
        if (headline) {
            if (auto blocker = blockerIn(game))
                transitions.to(blocker, {.alpha = kFaintBlocker, .time = kBlockerFadeOutMs, .delay = delay});
            fall.onComplete = [&game, closingPanel](const platform::NodePtr&) {
                if (game.outComeGrp.group == closingPanel) closeAtOnce(game);
            };
        }
        transitions.to(card, std::move(fall));
    }
    touched->canClick = false;
    // The tap picture is a child of the group and not in myArrays, so the fall does not move it;
    // it is taken away at once.
    if (panel.t_tapAnywhere) panel.t_tapAnywhere->removeSelf();
    panel.t_tapAnywhere.reset();
    touched->onTouch = nullptr;
    return true;
}

void changeStat(Game& game, const std::string& kind, double amount) {
    changeStatValue(game.data, kind, amount);
    updateAllStatBars(game, true);
}

std::shared_ptr<platform::Node> createPlusMinusText(double amount, platform::Group& card, double x, double y, bool big) {
    const std::string number = numberText(amount);
    auto text = card.insert(
        std::make_shared<platform::Text>(amount > 0 ? "+" + number : number, kMyFont2, big ? 25.0 : 18.0));
    // Anchored by its right edge, so longer numbers grow leftwards. On a change card the edge is
    // at 58, inside the scaled paper's half width of about 63.
    text->anchorX = 1;
    text->x = x;
    text->y = y;
    text->fill = amount >= 0 ? platform::Color{0, 0.6, 0, 1} : platform::Color{0.8, 0, 0, 1};
    return text;
}

}  // namespace game
