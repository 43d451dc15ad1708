/*
 * Builds the popup that explains one icon: a skill, a trait, a helper, an item or, for other ids,
 * a short description. createItemPage has itemPageKind sort the id, fills an ItemPage with the
 * matching content and hands it to slideIn, which lays a touch catcher over it and opens it in the
 * item slot. A tap or the back key leads to closeItemPage, which also lets the tutorials know.
 * loadItemPage has to run first, as it installs the hook through which the interface opens the
 * popup and registers the back key.
 */
#include "game/pages/item_page.h"

#include <algorithm>

#include "game/core/contains.h"
#include "game/game.h"
#include "game/interface/interface_hooks.h"
#include "game/pages/pages_hooks.h"
#include "game/interface/icon_buttons.h"
#include "game/interface/multi_line_text.h"
#include "game/pages/back_key.h"
#include "game/pages/item_slot_popup.h"
#include "game/pages/page_parts.h"
#include "game/pages/popup_tutorials.h"
#include "game/rules/logic/checks.h"
#include "game/rules/logic/item_sources.h"
#include "game/rules/tables/game_table.h"
#include "game/interface/head_photo.h"
#include "game/rules/tables/roster.h"
#include "game/rules/tables/texts.h"
#include "platform/rect.h"

namespace game {

namespace {

constexpr double kCentreX = kContentWidth / 2;
constexpr double kCentreY = kContentHeight / 2;
// Opening and closing must name the same blocker slot, so both take it from here.
constexpr int kSlideBlocker = 4;
constexpr int kTrainingStepWaiting = 2;
constexpr double kStampTilt = -20;
constexpr double kSourcePitch = 70;
constexpr double kGridPitch = 80;
// The four columns of the outcome grid, 70 apart and centred on 160.
constexpr double kGridX[] = {55, 125, 195, 265};
const platform::Color kBackdrop{0, 0, 0, 0.39};
const platform::Color kOlive{0.5, 0.5, 0, 1};

// The difference of two edges, so it does not matter where on the screen the block stands.
double blockHeight(const platform::Group& block) {
    const auto bounds = block.contentBounds();
    return bounds.yMax - bounds.yMin;
}

// A wrapped text whose first line hangs from `top`.
std::shared_ptr<platform::Group> hangingText(Game& game, platform::Group& popup, const std::string& text,
                                             double size, double width, double top, platform::Color colour,
                                             double x = kCentreX) {
    // The text is placed by its centre, and its height is known only after wrapping. It is
    // therefore made with its centre at the wanted top and then moved down by half its height: a
    // block 40 high asked to hang from 100 ends with its centre at 120.
    auto block = createMultiLineText(game, {.text = text, .font = kMyFont, .fontSize = size, .width = width, .x = x,
                                            .y = top, .textColor = colour, .displayGrp = &popup});
    block->y += blockHeight(*block) / 2;
    return block;
}

void addStamp(Game& game, platform::Group& popup, double y) {
    auto stamp = addHeading(game, popup, "t_mastered.png", kCentreX, y, 125, 50);
    stamp->rotation = kStampTilt;
}

// The prisoners listed for a gang who know a skill.
bool gangKnows(const Game& game, std::string_view gangName, const std::string& skill) {
    // A gang without a list counts as not knowing the skill.
    const auto* listed = findIn(game.data.sortPpl, gangName);
    if (!listed) return false;
    return std::any_of(listed->begin(), listed->end(), [&](int number) {
        // Numbers outside the roster are skipped before the lookup, which relies on a valid
        // number.
        return number >= 1 && number <= game.roster.allPrisoners.size() &&
               contains(game.roster.prisoner(number).charInfos.skills, skill);
    });
}

// Advice for a player who lacks the skill. It starts from a red text chosen by progress and by
// whether the escape map is open, and turns blue when there is a way to the skill. During an
// escape that way is checkTraits alone; otherwise it is the player's own gang, then the gangs he
// has taken over. The first match decides.
SkillStatus guideText(Game& game, const std::string& skill) {
    const GameData& data = game.data;
    const bool mapOpen = pagesHooks(game).escapeMapOpen(game);
    const int number = game.table.skillNumber(skill);
    // -1 stands for a skill without a number or without a progress entry. A progress of 0 counts
    // as present, the same as a higher one.
    const int progress = number > 0 && number <= data.skillProgressArray.size() ? data.skillProgressArray[number] : -1;
    const int entry = progress >= 0 ? (mapOpen ? 4 : 3) : (mapOpen ? 6 : 5);
    SkillStatus status{game.texts.text("skillGuide", entry), kRed};
    // Replaces text and colour together, so that a blue status does not keep the red text.
    auto blue = [&](int guide) { status = {game.texts.text("skillGuide", guide), kBlue}; };
    if (mapOpen || game.table.escapingNow) {
        if (checkTraits(game, skill, true)) blue(7);
        return status;
    }
    // Gang members teach neither a player without a gang nor one whose rank is above 1, so the red
    // text stays.
    if (data.charInfos.gang.empty() || data.gangRank > 1) return status;
    if (gangKnows(game, data.charInfos.gang, skill)) {
        blue(8);
        return status;
    }
    const auto& gangs = game.table.gangArray;
    for (int gang = 1; gang <= gangs.size(); ++gang) {
        // The title's number is the gang's place in gangArray, counted from 1: titles_takeOver2
        // belongs to gangArray[2]. Reordering that array would tie the titles to other gangs.
        if (!contains(data.titles, "titles_takeOver" + std::to_string(gang))) continue;
        if (gangKnows(game, gangs[gang].gangName, skill)) {
            blue(11);
            break;
        }
    }
    return status;
}

// The close control goes in first and hidden, without an action until slideIn gives it one. The
// about strip is made without it, which is why slideIn checks b_no before using it.
std::shared_ptr<ItemPage> newPopup(bool closeControl) {
    auto popup = std::make_shared<ItemPage>();
    if (closeControl) {
        popup->b_no = popup->insert(std::make_shared<PageControl>("b_no.png", 42.5, 42.5));
        popup->b_no->isVisible = false;
    }
    return popup;
}

// The tutorials are told in the callback of the close and not before it, as they deal with a popup
// that has been closed.
void closeItemPage(Game& game) {
    closeItemSlotPopup(game, kSlideBlocker, [](Game& game) { popupClosedTutorials(game, kTrainingStepWaiting); });
}

// Must come after the content is complete: the catcher covers just what was inserted before it.
// Catcher, close control and the tap outside all end in closeItemPage, so the popup closes the
// same way whichever is used.
void slideIn(Game& game, const std::shared_ptr<ItemPage>& popup) {
    // Over everything on the popup, so that its icons take no touches of their own.
    auto catcher = popup->insert(std::make_shared<platform::Rect>(kContentWidth, 800));
    catcher->x = kCentreX;
    catcher->y = kCentreY;
    catcher->alpha = 0;
    // With alpha 0 the catcher is not drawn, and without this flag it would not be touched either.
    catcher->isHitTestable = true;
    catcher->addTouchListener([&game](platform::TouchEvent& event) {
        // Closes when the touch ends, but the listener returns true for the other phases too, so
        // they do not reach the icons below.
        if (event.phase == platform::TouchPhase::ended) closeItemPage(game);
        return true;
    });
    if (popup->b_no) popup->b_no->my_f = [&game](const platform::TouchEvent*) {
        closeItemPage(game);
        return true;
    };
    openItemSlotPopup(game, popup, {.backdrop = kBackdrop, .blockerSlot = kSlideBlocker, .onTap = closeItemPage});
}

// Skill, trait and helper: a paper, the heading, the icon or portrait.
void infoFrame(Game& game, platform::Group& popup, const char* heading) {
    auto paper = addPicture(popup, "paper_big5.png", 456, 500, kCentreX, kCentreY);
    // Scaled to 0.6, the 456 by 500 paper covers about 274 by 300.
    paper->xScale = paper->yScale = 0.6;
    addHeading(game, popup, heading, kCentreX, kCentreY - 115, 175, 35);
}

// The status goes below the description, however many lines that takes. A status without text
// means the skill or trait is there, and then the "mastered" stamp takes its place. For a trait
// isPlayer plays no part: the player's own traits are what is checked.
void skillOrTraitPage(Game& game, ItemPage& popup, const std::string& id, ItemPageKind kind, bool isPlayer,
                      double iconAlpha) {
    const bool skill = kind == ItemPageKind::skill;
    infoFrame(game, popup, skill ? "t_skillInfo.png" : "t_traitInfo.png");
    createIconButton(game, id, kCentreX, kCentreY - 60, &popup);
    auto description = hangingText(game, popup, game.texts.text(skill ? "skillInfo" : "traitInfo", id), 14, 200,
                                   kCentreY - 3, kDarkBrown);
    const auto bounds = description->contentBounds();
    // The bounds are in screen coordinates while the children are placed relative to the popup, so
    // the popup's own y is taken off again. Without that the text would shift whenever the popup
    // does not stand at 0.
    const double statusY = bounds.yMax + 60 - popup.y;
    SkillStatus status;
    if (skill) {
        status = skillStatus(game, id, isPlayer, iconAlpha);
    } else if (game.sceneGrp.whichScene != "mainMenu" && !contains(game.data.traits, id)) {
        // On the main menu this branch is skipped, so a trait gets the stamp there. In the game a
        // missing trait is told in red, with a text of its own for medicalCondition.
        status = {game.texts.text("skillGuide", id == "medicalCondition" ? 9 : 10), kRed};
    }
    if (status.text.empty()) addStamp(game, popup, statusY);
    else createMultiLineText(game, {.text = status.text, .font = kMyFont, .fontSize = 14, .width = 200, .x = kCentreX,
                                    .y = statusY, .textColor = status.colour, .displayGrp = &popup});
}

// An empty name is shown as the anyone head. On the player's own page the second text follows the
// real bottom of the first; on the other pages it stands a fixed 40 below the centre of the first,
// in blue when anyone may still fill the place and in red when it is taken.
void helperPage(Game& game, platform::Group& popup, const std::string& who, bool isPlayer) {
    infoFrame(game, popup, "t_helperInfo.png");
    const std::string head = who.empty() ? kAnyoneHead : who;
    createHeadPhoto(game, {.head = head, .big = true}, popup, kCentreX, kCentreY - 60);
    const bool french = game.texts.language() == "fr";
    if (isPlayer) {
        // The French text is set one size smaller and starts 5 lower.
        auto first = hangingText(game, popup, game.texts.text("helpers", 1), french ? 13 : 14, 200,
                                 kCentreY - 5 + (french ? 5 : 0), kDarkBrown);
        hangingText(game, popup, game.texts.text("helpers", 2), 14, 200,
                    first->y + blockHeight(*first) / 2 + 20, kBlue);
        return;
    }
    auto first = hangingText(game, popup, game.texts.text("helpers", 3), 14, 200, kCentreY - 5, kDarkBrown);
    const bool nobody = head == kAnyoneHead;
    hangingText(game, popup, game.texts.text("helpers", nobody ? 4 : 5), 14, 200, first->y + 40,
                nobody ? kBlue : kRed);
}

// The source rows from `top`, squeezed together when they would run past `bottom`.
void sourceRows(Game& game, platform::Group& popup, const std::vector<SourceRow>& rows, double top, double bottom) {
    if (rows.empty()) return;
    // Rows are 70 apart while they fit. Five rows in a height of 280 get 56 each, which makes the
    // scale 0.8, the icons 0.8 * 0.8 = 0.64 and the first row's centre top + 28. The check for an
    // empty list above keeps this from dividing by 0.
    const double pitch = std::min(kSourcePitch, (bottom - top) / static_cast<double>(rows.size()));
    const double scale = pitch / kSourcePitch;
    double y = top + pitch / 2;
    for (const SourceRow& row : rows) {
        std::shared_ptr<platform::Group> left;
        // A row without an icon shows a portrait instead, of a guard or a prisoner as the row
        // says.
        if (!row.icon.empty()) left = createIconButton(game, row.icon, 60, y, &popup);
        else left = createHeadPhoto(game, {.head = std::to_string(row.portrait), .isStaff = row.guard}, popup, 60, y);
        left->xScale = left->yScale = 0.8 * scale;
        auto text = createMultiLineText(game, {.text = row.text, .font = kMyFont, .fontSize = row.fontSize * scale,
                                               .width = 200, .x = kCentreX + 35, .y = y, .textColor = kDarkBrown,
                                               .displayGrp = &popup});
        y += pitch;
    }
}

void outcomeGrid(Game& game, platform::Group& popup, const std::vector<std::string>& ids, double top) {
    for (std::size_t n = 0; n < ids.size(); ++n) {
        // Whole division gives the row and the remainder the column: n = 5 lands in the second
        // row, 80 lower, at x = 125.
        const double y = top + kGridPitch * static_cast<double>(n / 4);
        auto icon = createItemButton(game, ids[n], kGridX[n % 4], y, &popup, kAutoFrame, false);
        icon->xScale = icon->yScale = 0.8;
    }
}

// Stacks the parts downwards, each from the bottom of the one above, because the effect text may
// wrap over several lines. An item with possible outcomes shows them as a grid and returns early;
// the others show where to get them.
void itemInfoPage(Game& game, platform::Group& popup, const std::string& id) {
    // The upper edge of the 480 high paper, from which the other heights are counted.
    const double top = kCentreY - 240;
    addPicture(popup, "paper_big6.png", 310, 480, kCentreX, kCentreY);
    addHeading(game, popup, "t_itemInfo.png", kCentreX, top + 40, 175, 35);
    addPicture(popup, "b_btm3.png", 80, 80, kCentreX, top + 95);
    addPicture(popup, game.texts.picture("b_all_" + id + ".png"), 80, 80, kCentreX, top + 95);
    auto effect = hangingText(game, popup, itemEffectLine(game, id), 15, 280, top + 140, kBlue);
    // An effect text 18 high ends at top + 158. An empty one still counts as ending at top + 140,
    // so the parts below keep their place.
    const double effectBottom = std::max(top + 140, effect->y + blockHeight(*effect) / 2);
    const auto grid = itemOutcomeGrid(game, id);
    const double rowsTop = effectBottom + 65;
    if (!grid.empty()) {
        const std::string line = game.texts.text("items", "randomItem");
        double dividerY = rowsTop - 60;
        // The line for idle is one unwrapped text with fixed distances; for the others it wraps,
        // so the divider has to follow its measured bottom.
        if (id == "idle") {
            addText(popup, line, kMyFont, 15, kCentreX, rowsTop - 80 + 30, kBlue);
            dividerY = rowsTop - 30;
        } else {
            auto text = hangingText(game, popup, line, 14, 200, rowsTop - 70 + 20, kBlue);
            dividerY = text->y + blockHeight(*text) / 2 + 5;
        }
        auto divider = popup.insert(std::make_shared<platform::Rect>(220, 2));
        divider->x = kCentreX;
        divider->y = std::max(dividerY, effectBottom + 5);
        divider->fill = kOlive;
        outcomeGrid(game, popup, grid, std::max(rowsTop + 20, divider->y + 50));
        return;
    }
    auto divider = popup.insert(std::make_shared<platform::Rect>(220, 2));
    divider->x = kCentreX;
    divider->y = effectBottom + 5;
    divider->fill = kOlive;
    addHeading(game, popup, "t_whereToGet.png", kCentreX, divider->y + 25, 175, 35);
    // The rows may reach to 15 above the paper's lower edge; sourceRows squeezes them to stay
    // within that.
    sourceRows(game, popup, itemSourceRows(game, id), divider->y + 45, top + 465);
}

void aboutPage(Game& game, platform::Group& popup, const std::string& id) {
    addPicture(popup, "paper_small.png", 155, 70, kCentreX, kCentreY - 60);
    addHeading(game, popup, "t_about.png", kCentreX, kCentreY - 60, 100, 30);
    addPicture(popup, "paper_mission1.png", kContentWidth, 100, kCentreX, kCentreY);
    createItemButton(game, id, 55, kCentreY, &popup, kAutoFrame, false);
    // An id without a text of its own falls back to the one for "nothing", so the strip is not
    // left blank. This matters because the about kind takes in whatever the other kinds did not
    // claim.
    const std::string text = game.texts.has("items", id) ? game.texts.text("items", id) : game.texts.text("items", "nothing");
    createMultiLineText(game, {.text = fill(text, placeholder::kNumber, game.table.bribeBoxerPrice), .font = kMyFont,
                               .fontSize = 13, .width = 200, .x = kCentreX + 50, .y = kCentreY, .textColor = kBlack,
                               .displayGrp = &popup});
}

// The back key presses the item page's close control; any other popup of the
// slot (the about strip, a title's description, a reel's stat popup) has none
// and keeps the key.
void pressItemPopupClose(Game& game) {
    // The slot can hold popups of other types; for those, and for an empty slot, the cast gives
    // null and nothing is pressed.
    const auto page = std::dynamic_pointer_cast<ItemPage>(game.itemPageGrp.group);
    if (page) pressClose(page->b_no);
}

}  // namespace

// The first match wins, so the order matters: an id with a skill text is a skill even if the item
// table knows it too. About comes last and takes the rest.
ItemPageKind itemPageKind(const Game& game, std::string_view id) {
    if (game.texts.has("skillInfo", id)) return ItemPageKind::skill;
    if (game.texts.has("traitInfo", id)) return ItemPageKind::trait;
    if (id == kHelper) return ItemPageKind::helper;
    if (game.table.isItem(id)) return ItemPageKind::item;
    return ItemPageKind::about;
}

// An empty status means mastered, and skillOrTraitPage then shows the stamp. For someone other
// than the player the icon's alpha decides: a full icon gives text 2 in red, a faded one text 1 in
// blue. The player gets the empty status for a skill he has, and on the main menu, where there is
// no game to advise on.
SkillStatus skillStatus(Game& game, const std::string& skill, bool isPlayer, double iconAlpha) {
    if (!isPlayer) {
        if (iconAlpha >= 1) return {game.texts.text("skillGuide", 2), kRed};
        return {game.texts.text("skillGuide", 1), kBlue};
    }
    if (game.sceneGrp.whichScene == "mainMenu" || contains(game.data.charInfos.skills, skill)) return {};
    return guideText(game, skill);
}

void createItemPage(Game& game, const std::string& id, const std::string& who, bool isPlayer, double iconAlpha) {
    const ItemPageKind kind = itemPageKind(game, id);
    auto popup = newPopup(kind != ItemPageKind::about);
    switch (kind) {
    case ItemPageKind::skill:
    case ItemPageKind::trait: skillOrTraitPage(game, *popup, id, kind, isPlayer, iconAlpha); break;
    case ItemPageKind::helper: helperPage(game, *popup, who, isPlayer); break;
    case ItemPageKind::item: itemInfoPage(game, *popup, id); break;
    case ItemPageKind::about: aboutPage(game, *popup, id); break;
    }
    // Last, because the catcher that slideIn adds must lie over the finished content.
    slideIn(game, popup);
}

void loadItemPage(Game& game) {
    interfaceHooks(game).createItemPage.install(
        [](Game& game, const std::string& id, const std::string& who, bool isPlayer, double alpha) {
            createItemPage(game, id, who, isPlayer, alpha);
        });
    // One entry serves both back key orders, in the game and on the main menu. It applies whenever
    // the slot is filled, also by a popup that is not an ItemPage; pressItemPopupClose sorts that
    // out.
    const BackKeyEntry entry{.name = "itemPopup",
                             .applies = [](Game& g) { return g.itemPageGrp.group != nullptr; },
                             .press = pressItemPopupClose};
    registerBackKey(game, InGameBack::itemPopup, entry);
    registerBackKey(game, MainMenuBack::popupOverPage, entry);
}

}  // namespace game
