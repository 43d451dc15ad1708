/*
 * Builds the side panels as groups of nodes: paper at the back, content over it, the title last.
 * createDescriptionGrp picks a kind from the request's title and data, lets the matching fill
 * function add the content, and only then sizes the paper, because a text panel's height follows
 * from its wrapped lines. Counts, costs and skills are coloured by what the checks answer while
 * the panel is being built; an open panel is not recoloured here. A bonus list also depends on the
 * roll panel in game.rollDiceGrp, read through panelSituation, and adds its helpers to the scene's
 * escapeTeamHelped.
 */
#include "game/roll/description_panel.h"

#include <algorithm>

#include "game/core/identifiers.h"
#include "game/game.h"
#include "game/interface/interface_hooks.h"
#include "game/interface/button_pulse.h"
#include "game/interface/icon_buttons.h"
#include "game/interface/multi_line_text.h"
#include "game/rules/logic/checks.h"
#include "game/rules/tables/texts.h"
#include "game/roll/coach_mark.h"
#include "game/roll/panel_situation.h"
#include "game/rules/logic/roll_bonus.h"
#include "game/shell/sounds.h"
#include "game/interface/head_photo.h"
#include "game/roll/roll_hooks.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace game {

namespace {

constexpr double kPaperWidth = 270;
constexpr double kRowWidth = kContentWidth;
constexpr double kTitleWidth = 150;
constexpr double kTitleHeight = 30;
constexpr double kTextWidth = 230;
constexpr double kFontSize = 14;
// 16 units a line for the 14-unit font; paperHeight multiplies it by the number of lines.
constexpr double kLineHeight = kFontSize + 2;
constexpr double kPaperMargin = 50;
constexpr double kBlindMs = 200;
constexpr double kTallerPaper = 1.1;
constexpr double kFadeDelayMs = 50;
constexpr double kTitleFadeMs = 300;
constexpr double kTextFadeMs = 300;
constexpr double kTextFadeDelayMs = 150;
constexpr int kLinesToSqueeze = 5;
constexpr double kSqueeze = 0.9;
constexpr double kFrenchSqueeze = 0.85;
constexpr double kIconPitch = 62;
constexpr double kIconScale = 0.75;
constexpr double kCountOffsetX = 34;
constexpr double kCostShrink = 0.9;
constexpr double kCostRise = 14;
constexpr double kCostLineY = 34;
constexpr double kIconY = 8;
constexpr double kNumberY = 34;
constexpr double kBonusPitch = 58;
constexpr double kBonusIconScale = 0.65;
constexpr double kBonusStartScale = 1.3;
constexpr double kBonusStepMs = 200;
constexpr double kUnownedAlpha = 0.5;
constexpr double kTextPaperHeightMin = 90;
constexpr double kItemsPaperHeight = 130;
constexpr double kBonusRowHeight = 100;
const platform::Color kBlack{0, 0, 0, 1};
const platform::Color kRed{1, 0, 0, 1};
const platform::Color kBlue{0, 0, 1, 1};

enum class PanelKind { items, skills, bonusList, text };

// The request has to carry the title as texts.picture returns it, since the comparison is made on
// that result.
bool isTitle(const Game& game, const std::string& title, const char* name) { return title == game.texts.picture(name); }

// The kind by the title, when the request carries that kind's data; else a text panel.
PanelKind panelKind(const Game& game, const DescriptionRequest& request) {
    const std::string& title = request.titlePicture;
    const DescriptionData& data = request.data;
    // Title and data must both match. That is what lets createDescriptionGrp call std::get without
    // a check: a kind is chosen only while the variant holds its data.
    if ((isTitle(game, title, "t_itemsRequired.png") || isTitle(game, title, "t_useUpItems.png")) &&
        std::holds_alternative<ItemsData>(data))
        return PanelKind::items;
    if (isTitle(game, title, "t_skillsRequired.png") && std::holds_alternative<SkillsData>(data)) return PanelKind::skills;
    // A request with both a text and a bonus list becomes a text panel.
    if (!request.text && std::holds_alternative<BonusList>(data)) return PanelKind::bonusList;
    return PanelKind::text;
}

// Inserts the paper and opens it like a blind, from a tenth of its height. The fill functions have
// run by now, so the paper goes in at index 0 to lie behind their nodes.
std::shared_ptr<platform::Image> background(Game& game, DescriptionGrp& panel, PanelKind kind, double height) {
    const bool row = kind == PanelKind::bonusList;
    auto paper = panel.insert(0, std::make_shared<platform::Image>(row ? "blackRow2.png" : "paper_mission2.png",
                                                                row ? kRowWidth : kPaperWidth, height));
    paper->yScale = 0.1;
    paper->alpha = 0.1;
    auto& transitions = game.runtime.transitions();
    const auto blind = transitions.to(paper, {.alpha = 1, .yScale = 1, .time = kBlindMs, .easing = platform::Easing::inQuad});
    if (kind == PanelKind::items || kind == PanelKind::skills) {
        // The blind opens again after 50 ms, to a slightly taller paper.
        game.runtime.timers().after(kFadeDelayMs, [&transitions, blind, weak = std::weak_ptr<platform::Image>(paper)] {
            // The paper is held weakly because the panel may be taken down before the 50 ms are
            // over.
            const auto live = weak.lock();
            if (!live) return;
            // Both transitions drive alpha and yScale, so the first is cancelled before the second
            // starts from a tenth again. An items paper of height 130 thus reaches 143 about 250
            // ms after it was made.
            transitions.cancel(blind);
            live->yScale = 0.1;
            transitions.to(live, {.alpha = 1, .yScale = kTallerPaper, .time = kBlindMs, .easing = platform::Easing::inQuad});
        }, 1, paper);
    }
    return paper;
}

void addTitle(Game& game, DescriptionGrp& panel, const std::string& picture, double paperHeight) {
    auto title = panel.insert(std::make_shared<platform::Image>(picture, kTitleWidth, kTitleHeight));
    // Half the unstretched height: -65 for a paper of 130, although an items or skills paper ends
    // up taller.
    title->y = -paperHeight / 2;
    title->alpha = 0.1;
    game.runtime.transitions().to(title, {.alpha = 1, .time = kTitleFadeMs, .easing = platform::Easing::inQuad});
}

std::shared_ptr<platform::Text> line(DescriptionGrp& panel, const std::string& text, double y, platform::Color colour) {
    auto shown = panel.insert(std::make_shared<platform::Text>(text, kMyFont, kFontSize));
    shown->y = y;
    shown->fill = colour;
    return shown;
}

// Relies on a multi-line block having one child per line; squeezing and paper height both count
// this way.
int lineCount(const platform::Group& block) { return static_cast<int>(block.numChildren()); }

// The text panel: wrapped, squeezed from five lines, tinted, fading in.
void fillText(Game& game, DescriptionGrp& panel, const DescriptionRequest& request) {
    // The block is kept in panel.descriptionText because paperHeight measures it afterwards and
    // callers may tint its lines. A missing text is laid out as an empty string.
    panel.descriptionText = createMultiLineText(
        game, {.text = request.text.value_or(""), .font = kMyFont, .fontSize = kFontSize, .width = kTextWidth, .x = 0, .y = 4,
               .textColor = kBlack, .displayGrp = &panel});
    platform::Group& text = *panel.descriptionText;
    // The squeeze must come before paperHeight, which multiplies the line count by this yScale.
    if (lineCount(text) >= kLinesToSqueeze) text.yScale = kSqueeze;
    if (request.colour == "red") multiTextColor(text, 1, 0, 0);
    if (request.colour == "blue") multiTextColor(text, 0, 0, 1);
    // The text starts 150 ms after creation and is fully shown at 450 ms, later than the panel's
    // own fade, which ends at 250 ms.
    text.alpha = 0;
    game.runtime.transitions().to(panel.descriptionText,
                                  {.alpha = 1, .time = kTextFadeMs, .delay = kTextFadeDelayMs});
}

// Offset of one entry in a row centred on 0. With three entries and a pitch of 62 the results are
// -62, 0 and 62; with two they are -31 and 31.
double rowX(std::size_t index, std::size_t count, double pitch) {
    return (static_cast<double>(index) - (static_cast<double>(count) - 1) / 2) * pitch;
}

void fillItems(Game& game, DescriptionGrp& panel, const ItemsData& data) {
    auto row = panel.insert(std::make_shared<platform::Group>());
    row->y = kIconY;
    for (std::size_t k = 0; k < data.items.size(); ++k) {
        const auto& [id, count] = data.items[k];
        // Icon and count are centred as a pair, so the icon moves left by half the distance
        // between them. A single item has its icon at -17 and its count at 17; two items have
        // icons at -66.6 and 32.6.
        const double x = rowX(k, data.items.size(), kIconPitch * 1.6) - kCountOffsetX / 2;
        auto icon = createItemButton(game, id, x, 0, row.get(), 3);
        icon->xScale = icon->yScale = kIconScale;
        const bool held = checkInventory(game, id, count);
        auto countText = row->insert(std::make_shared<platform::Text>("X " + std::to_string(count), kMyFont2, kFontSize));
        countText->x = x + kCountOffsetX;
        countText->fill = held ? kBlack : kRed;
    }
    if (!data.second) return;
    // Shrinks and lifts the row from y 8 to y -6 to make room for the cost line at y 34. Icons and
    // counts are children of the row, so they move together.
    row->xScale = row->yScale = kCostShrink;
    row->y -= kCostRise;
    const std::string cost = game.texts.text("stats", "cost");
    auto costLine = [&](const std::string& text, bool enough) {
        panel.energyText = line(panel, text, kCostLineY, enough ? kBlue : kRed);
    };
    if (*data.second == "energy") {
        costLine(cost + ": " + numberText(data.amount) + " " + game.texts.text("stats", "energy"),
                 checkEnergy(game, data.amount));
    } else if (*data.second == "money") {
        costLine(cost + ": $" + numberText(data.amount), checkMoney(game, data.amount));
    } else {
        // Any other value of second is shown literally as a wrapped black text. It depends on no
        // check, and panel.energyText stays unset.
        auto text = createMultiLineText(game, {.text = *data.second, .font = kMyFont, .fontSize = kFontSize,
                                               .width = kTextWidth, .x = 0, .y = kCostLineY, .textColor = kBlack,
                                               .displayGrp = &panel});
        if (game.language == "fr" && lineCount(*text) >= 2) text->yScale = kFrenchSqueeze;
    }
}

// One missing skill is enough for the red line. An empty list leaves hasAll true and gives the
// blue one.
void fillSkills(Game& game, DescriptionGrp& panel, const SkillsData& data) {
    bool hasAll = true;
    for (std::size_t k = 0; k < data.skills.size(); ++k) {
        // The icons stand at y -6, the height of an items row that has a cost under it.
        auto icon = createItemButton(game, data.skills[k], rowX(k, data.skills.size(), kIconPitch), kIconY - kCostRise,
                                     &panel, kAutoFrame);
        icon->xScale = icon->yScale = kIconScale;
        if (!checkSkill(game, data.skills[k])) hasAll = false;
    }
    panel.energyText = line(panel, game.texts.text("learnSkill_info", hasAll ? "checkSkill1" : "checkSkill2"),
                            kCostLineY, hasAll ? kBlue : kRed);
}

// Until the touch ends, only the button pulse runs; the helper's page opens on the ended phase.
// While the bottom bar has no buttons the touch does nothing, but it still answers true.
bool onHelperTouch(Game& game, const BonusIcon& icon, platform::TouchEvent& event) {
    if (event.phase != platform::TouchPhase::ended) {
        if (!game.btmNavGrp.buttonGrp.empty()) buttonPulse_f(game, event);
        return true;
    }
    if (game.btmNavGrp.buttonGrp.empty()) return true;
    playSound(game, "mouseUp");
    interfaceHooks(game).createItemPage(game, std::string(kHelper), icon.tempWho, icon.isPlayer, icon.icon->alpha);
    return true;
}

// Builds one icon from its plan: a head photo for a helper, an item button for other bonuses, with
// the points below. It stores the alpha the icon is to reach; revealBonusIcon applies it.
std::shared_ptr<BonusIcon> bonusIcon(Game& game, DescriptionGrp& panel, const BonusIconPlan& plan, bool isPlayer,
                                     double x) {
    const BonusRow& row = plan.row;
    auto icon = panel.insert(std::make_shared<BonusIcon>());
    icon->x = x;
    icon->id = row.id;
    icon->myNum = row.points;
    icon->isPlayer = isPlayer;
    icon->gotSkill = plan.owned;
    if (row.id == kHelper) {
        icon->tempWho = plan.helper ? std::to_string(*plan.helper) : kAnyoneHead;
        icon->icon = icon->insert(makeHeadPhoto(game, {.head = plan.helper ? icon->tempWho : kAnyoneHead, .big = true}));
        // The listener captures a plain pointer because the icon owns the photo and the photo owns
        // the listener; a shared pointer here would close a cycle and keep all three alive.
        icon->icon->addTouchListener([&game, self = icon.get()](platform::TouchEvent& event) {
            return onHelperTouch(game, *self, event);
        });
        // Only a helper who was found is recorded on the panel; the anonymous head is not.
        if (plan.helper) panel.escapeTeamHelped.push_back(*plan.helper);
    } else {
        auto button = createItemButton(game, row.id, 0, 0, icon.get());
        button->fields.isPlayer = isPlayer;
        icon->icon = button;
    }
    icon->icon->xScale = icon->icon->yScale = kBonusIconScale;
    // The sign selects the picture: 2 points give "t_numbers2.png" and -3 points give
    // "t_numbers3_m.png".
    const std::string number = row.points < 0 ? "t_numbers" + std::to_string(-row.points) + "_m.png"
                                              : "t_numbers" + std::to_string(row.points) + ".png";
    auto value = icon->insert(std::make_shared<platform::Image>(number, 55 * kBonusIconScale, 40 * kBonusIconScale));
    value->y = kNumberY;
    icon->targetAlpha = icon->gotSkill ? 1 : kUnownedAlpha;
    return icon;
}

// Icon i (from 1) settles after i x 200 ms.
void revealBonusIcon(Game& game, BonusIcon& icon, int index) {
    auto& transitions = game.runtime.transitions();
    // The index must start at 1. Icon 2 begins to shrink and fade in at 400 ms and is done at 600
    // ms.
    const double delay = index * kBonusStepMs;
    icon.xScale = icon.yScale = kBonusStartScale;
    transitions.to(icon.shared_from_this(), {.xScale = 1, .yScale = 1, .time = kBonusStepMs, .delay = delay,
                                             .easing = platform::Easing::outQuad});
    // The fade runs on the children, each up to targetAlpha, while the scale runs on the icon
    // itself. The icon must therefore have its photo or button and its number before this is
    // called.
    for (const auto& part : icon.children()) {
        part->alpha = 0;
        transitions.to(part, {.alpha = icon.targetAlpha, .time = kBonusStepMs, .delay = delay,
                              .easing = platform::Easing::outQuad});
    }
    game.runtime.timers().after(delay, [&game] { playSound(game, "bubble2"); }, 1, icon.shared_from_this());
}

void fillBonusList(Game& game, DescriptionGrp& panel, const BonusList& list) {
    const RollSituation situation = panelSituation(game);
    const BonusPlan plan = planBonus(game, situation, list);
    // A solo roll counts as the player's, too; only the opponent's turn makes this false.
    const bool isPlayer = situation.turn != RollTurn::opponent;
    for (std::size_t k = 0; k < plan.icons.size(); ++k) {
        auto icon = bonusIcon(game, panel, plan.icons[k], isPlayer, rowX(k, plan.icons.size(), kBonusPitch));
        icon->y = -4;
        revealBonusIcon(game, *icon, static_cast<int>(k) + 1);
        panel.bonusIconArray.push_back(icon);
    }
    // Appended rather than assigned, so helpers already waiting in the scene are kept.
    auto& pending = game.sceneGrp.escapeTeamHelped;
    pending.insert(pending.end(), plan.escapeTeamHelped.begin(), plan.escapeTeamHelped.end());
}

// Needs panel.descriptionText for a text panel, so fillText must have run. Two lines give 82 and
// are raised to 90; four give 114; five, squeezed to 0.9, give 4.5 x 16 + 50 = 122.
double paperHeight(const DescriptionGrp& panel, PanelKind kind) {
    switch (kind) {
    case PanelKind::bonusList: return kBonusRowHeight;
    case PanelKind::items:
    case PanelKind::skills: return kItemsPaperHeight;
    case PanelKind::text: break;
    }
    const double lines = static_cast<double>(lineCount(*panel.descriptionText)) * panel.descriptionText->yScale;
    return std::max(kTextPaperHeightMin, lines * kLineHeight + kPaperMargin);
}

}  // namespace

std::shared_ptr<DescriptionGrp> createDescriptionGrp(Game& game, const DescriptionRequest& request) {
    const PanelKind kind = panelKind(game, request);
    auto panel = std::make_shared<DescriptionGrp>();
    platform::Group& parent = request.parent ? *request.parent : game.runtime.stage();
    parent.insert(panel);
    // The panel's origin is the middle of the content area plus the requested offset, and its
    // children are placed around that origin.
    panel->x = kContentWidth / 2;
    panel->y = kContentHeight / 2 + request.position;
    switch (kind) {
    case PanelKind::items:
        fillItems(game, *panel, std::get<ItemsData>(request.data));
        break;
    case PanelKind::skills: fillSkills(game, *panel, std::get<SkillsData>(request.data)); break;
    case PanelKind::bonusList: fillBonusList(game, *panel, std::get<BonusList>(request.data)); break;
    case PanelKind::text: fillText(game, *panel, request); break;
    }
    // The order matters from here: the content decides the height, and the height places both
    // paper and title.
    const double height = paperHeight(*panel, kind);
    background(game, *panel, kind, height);
    addTitle(game, *panel, request.titlePicture, height);
    panel->alpha = 0;
    game.runtime.transitions().to(panel, {.alpha = 1, .time = kBlindMs, .delay = kFadeDelayMs,
                                          .easing = platform::Easing::inQuad});
    // Called last because the coach mark is handed the finished panel.
    if (kind == PanelKind::items) createTutorialRoll_f3(game, *panel);
    return panel;
}

// Takes the slot by reference so that it ends up empty; an empty slot is accepted.
void removeSidePanel(std::shared_ptr<DescriptionGrp>& slot) {
    if (slot) slot->removeSelf();
    slot.reset();
}

void removeDescriptionGrp(Game& game) { removeSidePanel(game.descriptionGrp); }

void showDescription(Game& game, const std::string& titlePicture, const std::string& text, const std::string& colour) {
    // The old panel has to leave its parent first. Assigning the slot alone would drop this
    // reference but leave the node in the scene.
    removeSidePanel(game.descriptionGrp);
    game.descriptionGrp = createDescriptionGrp(game, {.titlePicture = titlePicture, .text = text, .colour = colour});
}

void setDescriptionHooks(Game& game) { rollHooks(game).createDescriptionGrp.install(showDescription); }

}  // namespace game
