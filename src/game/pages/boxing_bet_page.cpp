/*
 * Shows the boxing page: a paper strip that slides in at the top and, below it, either the sign-up
 * description or the cards of the two fighters. What it shows is worked out from the weekly
 * boxingInfo, the day and whether the player fights. createBoxingBet_f empties the action bar and
 * builds the page; on the card layout the buttons follow only when the strip has arrived.
 * Afterwards updateBetLines and glowFighterCard change the open page through game.rollDiceGrp, and
 * do nothing if another kind of strip is there.
 */
#include "game/pages/boxing_bet_page.h"

#include <array>
#include <string>

#include "game/bar/action_bar.h"
#include "game/core/contains.h"
#include "game/game.h"
#include "game/interface/touch_helpers.h"
#include "game/pages/list_page.h"
#include "game/roll/description_panel.h"
#include "game/roll/roll_panel.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"
#include "game/rules/tables/texts.h"
#include "game/interface/head_photo.h"
#include "game/figure/char_figure.h"
#include "platform/image.h"
#include "platform/rect.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace game {

namespace {

constexpr int kRegistrationDay = 1;
constexpr int kHighestTier = 4;
constexpr double kStripWidth = 320;
constexpr double kStripHeight = 100;
constexpr double kTopBarBelowTop = 50;
constexpr double kSlideMs = 500;
constexpr double kCardsFadeMs = 500;
constexpr double kCardApart = 80;
constexpr double kCardsBelowCentre = 30;
constexpr double kBackdropAlpha = 0.59;
// Measured down from the strip's top edge, where its paper is anchored.
constexpr std::array<double, 4> kLineY = {18, 40, 62, 80};

double topBarY(const Game& game) { return game.layout.screenTopY + kTopBarBelowTop; }

const BoxingInfo& boxing(const Game& game) { return game.data.weeklyReset.boxingInfo; }

// Slots count from 1; 0 means that nobody holds the slot, which cardRecord turns into a blank
// card.
int fighter(const Game& game, int slot) {
    const OneList<int>& fighters = boxing(game).fighters;
    return fighters.has(slot) ? fighters[slot] : 0;
}

// The figure in the scene gives the number when there is one, otherwise the stored head number
// does.
int playerNumber(const Game& game) {
    return game.sceneGrp.mainChar ? game.sceneGrp.mainChar->charNum : game.data.charInfos.head;
}

bool playerFights(const Game& game) { return contains(boxing(game).fighters.vector(), playerNumber(game)); }

// A tier missing from the price list costs 0, just as a slot without odds has odds of 0, so the
// texts can be built before a bet exists.
double stakeOf(const Game& game, int tier) {
    const OneList<int>& prices = game.table.bettingPrice;
    return prices.has(tier) ? prices[tier] : 0;
}

double oddsOf(const Game& game, int slot) {
    const OneList<double>& odds = boxing(game).odds;
    return odds.has(slot) ? odds[slot] : 0;
}

std::string betText(const Game& game, int entry, double number) {
    return fill(game.texts.text("bet", entry), placeholder::kNumber, number);
}

std::string boxingPage(const Game& game, int entry) { return game.texts.text("boxingPage", entry); }

struct StripLines {
    std::string line2, line3, line4;
};

StripLines stripLines(const Game& game, int day) {
    const std::string& name = game.data.charStats.name;
    if (day == kRegistrationDay) {
        if (!playerFights(game))
            return {boxingPage(game, 1), "",
                    "~" + fill(boxingPage(game, 2), placeholder::kNumber, game.table.boxingEarning) + "~"};
        return {name + "! " + name + "! " + name + "!", "", fill(boxingPage(game, 3), placeholder::kBoxerName, name)};
    }
    if (playerFights(game)) return {boxingPage(game, 4), "", boxingPage(game, 5)};
    const BoxingInfo& info = boxing(game);
    const double stake = stakeOf(game, info.howMuch);
    return {info.playerBetWho > 0 ? betText(game, 1, info.playerBetWho) : betText(game, 4, 0), betText(game, 2, stake),
            betText(game, 3, stake * oddsOf(game, info.playerBetWho))};
}

std::shared_ptr<platform::Text> stripLine(RollDiceGrp& strip, const std::string& text, int line, double size,
                                          platform::Color colour) {
    auto shown = strip.insert(std::make_shared<platform::Text>(text, kMyFont2, size));
    shown->y = kLineY[static_cast<std::size_t>(line - 1)];
    shown->fill = colour;
    shown->isVisible = !text.empty();
    return shown;
}

// The strip's lines are handled as plain nodes here; the cast gives null for a missing node as
// well as for one that is not a text, and both are left alone.
void setLine(const platform::NodePtr& node, const std::string& text) {
    auto* line = dynamic_cast<platform::Text*>(node.get());
    if (!line) return;
    line->text = text;
    line->isVisible = !text.empty();
}

std::shared_ptr<RollDiceGrp> createStrip(Game& game, int day) {
    auto strip = game.runtime.stage().insert(std::make_shared<RollDiceGrp>());
    strip->isBetPage = true;
    game.rollDiceGrp = strip;
    strip->x = kContentWidth / 2;
    // Starts one strip height above its resting place: with the screen top at 0 it slides from -50
    // to 50.
    strip->y = topBarY(game) - kStripHeight;
    strip->topNav = strip->insert(std::make_shared<platform::Image>("topNavPaper2.png", kStripWidth, kStripHeight));
    strip->topNav->anchorY = 0;
    strip->topNav->addTouchListener(swallowTouch);
    const bool registration = day == kRegistrationDay;
    const StripLines lines = stripLines(game, day);
    const double big = registration ? 18 : 16;
    strip->myDescription = stripLine(*strip, "~~~ " + game.texts.text("actions", "boxing1") + " ~~~", 1, big, {0, 0, 0, 1});
    strip->myDescription2 = stripLine(*strip, lines.line2, 2, big, {0, 0, 1, 1});
    if (strip->myDescription2->width() > kContentWidth)
        strip->myDescription2->xScale = squeezedScale(strip->myDescription2->width());
    strip->myDescription3 = stripLine(*strip, lines.line3, 3, 14, {1, 0, 0, 1});
    strip->myDescription4 = stripLine(*strip, lines.line4, 4, 14, {1, 0, 0, 1});
    // Only marks the line; createBoxingBet_f starts the blinking once the page is built.
    strip->toBlink = strip->myDescription2;
    return strip;
}

// The record a card shows: a blank one, the player's own, or the roster's.
struct CardRecord {
    std::string head = kAnyoneHead;
    std::string name = "???", str = "???", agi = "???";
};

// An unfilled slot gives a blank record, and so does slot 2 on the first day even if a fighter is
// already set. The player's values come from his own current stats, everybody else's from the
// roster.
CardRecord cardRecord(const Game& game, int slot, int day) {
    const int number = fighter(game, slot);
    if (number == 0 || (slot == 2 && day == kRegistrationDay)) return {};
    if (number == game.data.charInfos.head) {
        const CharStats& own = game.data.charStats;
        return {std::to_string(game.data.charInfos.head), own.name, std::to_string(own.str), std::to_string(own.agi)};
    }
    const CharTemplate& inmate = game.roster.prisoner(number);
    return {std::to_string(inmate.charInfos.head), inmate.charStats.name, std::to_string(inmate.charStats.str),
            std::to_string(inmate.charStats.agi)};
}

std::shared_ptr<platform::Text> cardText(platform::Group& group, const std::string& text, const char* font, double size,
                                         double x, double y, platform::Color colour = {0, 0, 0, 1}) {
    auto shown = group.insert(std::make_shared<platform::Text>(text, font, size));
    shown->x = x;
    shown->y = y;
    shown->fill = colour;
    return shown;
}

// Adds the paper and, above it, a separate group for the face and texts, which stay upright while
// the paper is turned. Cards must be added in slot order, because glowFighterCard finds the paper
// of slot 1 at index 0.
void addCard(Game& game, DescriptionGrp& cards, RollDiceGrp& strip, int slot, int day) {
    const double x = slot == 1 ? -kCardApart : kCardApart;
    auto paper = cards.insert(std::make_shared<platform::Image>("paper_mission2.png", 320, 125));
    paper->x = x;
    // Turned on its side, the paper is about 125 * 1.1 = 137.5 wide and 320 * 0.8 = 256 high; with
    // centres 160 apart, a gap of some 22 stays between the cards.
    paper->rotation = -90;
    paper->xScale = 0.8;
    paper->yScale = 1.1;
    strip.paperArray.push_back(paper);

    const CardRecord record = cardRecord(game, slot, day);
    auto face = cards.insert(std::make_shared<platform::Group>());
    face->x = x;
    auto label = face->insert(std::make_shared<platform::Image>(
        game.texts.picture("t_boxer" + std::to_string(slot) + ".png"), 125, 50));
    label->y = -100;
    auto photo = createHeadPhoto(game, {.head = record.head}, *face, 0, -45);
    photo->xScale = photo->yScale = 1.2;
    cardText(*face, record.name, kMyFont2, 15, 0, 0);
    auto plate = face->insert(std::make_shared<platform::Image>(game.texts.picture("boxingInfo.png"), 95, 90));
    plate->y = 55;
    auto strength = cardText(*face, record.str, kMyFont2, 15, 20, 38);
    auto agility = cardText(*face, record.agi, kMyFont2, 15, 20, 68);
    // Anchored on the left so that both numbers start at the same x, whatever their length.
    strength->anchorX = agility->anchorX = 0;
    const std::string odds = day == kRegistrationDay ? "???" : numberText(oddsOf(game, slot));
    cardText(*face, game.texts.text("bet", 5) + ": " + odds, kMyFont, 23, 0, 118, {1, 0, 0, 1});
}

// The order matters: the strip has to cover the top bar, and the bottom bar comes last and ends up
// in front.
void bringBarsToFront(Game& game) {
    if (game.topNavGrp.group) game.topNavGrp.group->toFront();
    if (game.rollDiceGrp) game.rollDiceGrp->toFront();
    if (game.btmNavGrp.group) game.btmNavGrp.group->toFront();
}

void createCards(Game& game, RollDiceGrp& strip, int day) {
    auto cards = game.runtime.stage().insert(std::make_shared<DescriptionGrp>());
    cards->x = kContentWidth / 2;
    cards->y = kContentHeight / 2 + kCardsBelowCentre;
    const auto area = game.runtime.contentArea();
    auto backdrop = cards->insert(std::make_shared<platform::Rect>(area.width, area.height));
    // The backdrop is placed relative to the cards' group, so the group's own position is taken
    // off. With an origin of -20, a width of 360 and the group at 160, x is -20 + 180 - 160 = 0.
    backdrop->x = area.originX + area.width / 2 - cards->x;
    backdrop->y = area.originY + area.height / 2 - cards->y;
    backdrop->fill = {1, 1, 1, kBackdropAlpha};
    // Touches beside the cards end here and do not reach the scene behind.
    backdrop->addTouchListener(swallowTouch);
    addCard(game, *cards, strip, 1, day);
    addCard(game, *cards, strip, 2, day);
    auto versus = cards->insert(std::make_shared<platform::Image>(game.texts.picture("t_vs.png"), 64, 64));
    game.descriptionGrp = cards;
    // The new group went onto the stage last and would otherwise cover the bars.
    bringBarsToFront(game);
    cards->alpha = 0;
    game.runtime.transitions().to(cards, {.alpha = 1, .time = kCardsFadeMs, .easing = platform::Easing::outQuad});
}

// The bar once the strip has slid in.
void fillBar(Game& game, int day) {
    BoxingInfo& info = game.data.weeklyReset.boxingInfo;
    if (day == kRegistrationDay) {
        showActionButtons(game, ButtonRow{"back"});
        return;
    }
    // A tier of 0 means that no money has been placed. A fighter chosen without paying is
    // forgotten, so the choice starts afresh.
    if (info.howMuch == 0) {
        info.playerBetWho = 0;
        if (playerFights(game)) {
            showActionButtons(game, ButtonRow{"back"});
        } else if (oddsOf(game, 1) > 0 && oddsOf(game, 2) > 0) {
            showActionButtons(game, ButtonRow{"back", "fighter1", "fighter2"});
        } else {
            showActionButtons(game, ButtonRow{"back"});
            showActionNotice(game, game.texts.text("boxing", "cancelled"), true);
        }
        return;
    }
    ButtonRow row{"back"};
    // A bet can only be raised: with tier 2 placed, price3 and price4 are offered, and at tier 4
    // only "back" is left, with the notice below.
    for (int tier = info.howMuch + 1; tier <= kHighestTier; ++tier) row.push_back("price" + std::to_string(tier));
    showActionButtons(game, row);
    if (info.howMuch >= kHighestTier) showActionNotice(game, std::string(fixed_text::kMaxAmount), true);
}

}  // namespace

// Without a cycleDay the stored boxingWeek is used. The old buttons go first, since the card
// layout has none until the slide ends.
void createBoxingBet_f(Game& game, std::optional<int> cycleDay) {
    const int day = cycleDay.value_or(boxing(game).boxingWeek);
    clearActionButtons(game);
    const std::shared_ptr<RollDiceGrp> strip = createStrip(game, day);
    const bool signUp = day == kRegistrationDay && !playerFights(game);
    platform::Tween slide{.y = topBarY(game), .time = kSlideMs, .easing = platform::Easing::outQuad};
    // The sign-up layout needs no bet state, so its buttons appear at once and its slide has no
    // completion.
    if (signUp) {
        game.descriptionGrp = createDescriptionGrp(game, {.titlePicture = game.texts.picture("t_description.png"),
                                                          .position = kPanelMid,
                                                          .text = boxingPage(game, 6)});
        showActionButtons(game, ButtonRow{"back", "apply"});
    } else {
        createCards(game, *strip, day);
        // Has to follow createCards, which fills the list of papers the glow is looked up in.
        if (boxing(game).howMuch > 0 && !playerFights(game)) glowFighterCard(game, boxing(game).playerBetWho);
        // The weak pointer keeps the callback from holding the strip alive. The page may be closed
        // or replaced during the 500 ms, and then the bar must not get this page's buttons, hence
        // the comparison with the current strip.
        std::weak_ptr<RollDiceGrp> watch = strip;
        slide.onComplete = [&game, watch, day](const platform::NodePtr&) {
            if (const auto open = watch.lock(); open && open == game.rollDiceGrp) fillBar(game, day);
        };
    }
    strip->tran1 = game.runtime.transitions().to(strip, slide);
    startBlinking(game);
}

void updateBetLines(Game& game) {
    const auto strip = game.rollDiceGrp;
    if (!strip || !strip->isBetPage) return;
    const StripLines lines = stripLines(game, boxing(game).boxingWeek);
    setLine(strip->myDescription2, lines.line2);
    setLine(strip->myDescription3, lines.line3);
    setLine(strip->myDescription4, lines.line4);
}

// Moves the glow to a fighter's card. The old glow and its separate text are removed before the
// slot is checked, so slot 0 simply clears it. The sign-up layout has no papers, so nothing can
// glow there.
void glowFighterCard(Game& game, int slot) {
    const auto strip = game.rollDiceGrp;
    if (!strip || !strip->isBetPage) return;
    if (strip->toGlow) {
        if (strip->toGlow->myText) strip->toGlow->myText->removeSelf();
        strip->toGlow->removeSelf();
        strip->toGlow.reset();
    }
    if (slot < 1 || slot > static_cast<int>(strip->paperArray.size())) return;
    strip->toGlow = createPaperGlow(game, *strip->paperArray[static_cast<std::size_t>(slot - 1)]);
}

}  // namespace game
