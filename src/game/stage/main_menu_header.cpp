// The main menu's header, its guards' lines and the hooks that reach the menu.
#include "game/game.h"
#include "game/bar/action_bar.h"
#include "game/interface/speech_bubble.h"
#include "game/interface/top_relation_panel.h"
#include "game/pages/pages_hooks.h"
#include "game/interface/button_pulse.h"
#include "game/interface/touch_helpers.h"
#include "game/pages/language_page.h"
#include "game/rules/tables/texts.h"
#include "game/figure/figure_speaker.h"
#include "game/stage/location.h"
#include "game/stage/main_menu.h"
#include "game/roll/roll_close.h"
#include "platform/input.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr double kHeaderY = 50;  // below the visible top, where the top bar stands
constexpr double kLineX = 48;
constexpr double kLine1Y = -32;
constexpr double kLine2Y = -10;
constexpr double kLine3Y = 22;
constexpr double kSubtitleY = 40;
constexpr double kLineWidth = 210;
// A French subtitle is squeezed only above this width, and then to the slightly smaller one below.
constexpr double kWideSubtitle = 320;
constexpr double kSubtitleWidth = 310;

// Any code other than the three listed gets the French button, so a new language needs its entry
// here as well as its picture.
std::string languageButtonPicture(const std::string& language) {
    for (const char* code : {"en", "cn", "cnt"})
        if (language == code) return "b_language_" + language + "1.png";
    return "b_language_fr1.png";
}

// The line starts empty. Its text is filled in later, by setMenuHeader for the first two lines and
// directly for the third.
std::shared_ptr<platform::Text> headerLine(platform::Group& group, double y, double size) {
    auto line = group.insert(std::make_shared<platform::Text>("", kMyFont, size));
    line->x = kLineX;
    line->y = y;
    return line;
}

}  // namespace

void createMainMenuHeader(Game& game) {
    // Clears an earlier header first, so entering the menu again doesn't stack a second one on the
    // stage.
    removeMainMenuHeader(game);
    TopMainMenuGrp& header = game.topMainMenuGrp;
    header.group = game.runtime.stage().insert(std::make_shared<platform::Group>());
    header.group->x = kContentWidth / 2;
    header.group->y = game.layout.screenTopY + kHeaderY;
    auto picture = header.group->insert(std::make_shared<platform::Image>("topNav_mainMenu.png", 320, 110));
    picture->addTouchListener(swallowTouch);

    header.languageButton =
        header.group->insert(std::make_shared<platform::Image>(languageButtonPicture(game.language), 100, 50));
    header.languageButton->x = -100;
    header.languageButton->y = -18;
    header.languageButton->addTouchListener([&game](platform::TouchEvent& event) {
        createLanguagePage(game, &event);
        return buttonPulse_f(game, event);
    });

    const std::string& title = game.texts.text("selectPrisoner", 1);
    header.text1 = headerLine(*header.group, kLine1Y, 16);
    header.text2 = headerLine(*header.group, kLine2Y, 12);
    header.text3 = headerLine(*header.group, kLine3Y, 12);
    // The texts must exist by now, because setMenuHeader tests only the group before it writes to
    // both lines. The third line is set by itself and isn't shrunk to fit.
    setMenuHeader(game, title + " 1 ~ 10", game.texts.text("selectPrisoner", 2));
    header.text3->text = game.texts.text("selectPrisoner", 3) + std::to_string(game.history.personalGoal.size());
}

void removeMainMenuHeader(Game& game) {
    if (game.topMainMenuGrp.group) game.topMainMenuGrp.group->removeSelf();
    // Resetting the whole struct drops every pointer to the removed children. The empty group then
    // tells the other header functions that there is nothing to write on.
    game.topMainMenuGrp = {};
}

void setMenuHeader(Game& game, const std::string& line1, const std::string& line2, double squeeze) {
    TopMainMenuGrp& header = game.topMainMenuGrp;
    if (!header.group) return;
    for (auto& [line, text] : {std::pair{header.text1, line1}, std::pair{header.text2, line2}}) {
        line->text = text;
        line->boxWidth = 0;
        // Shrinks a line to fit 210 but never stretches it: a width of 420 gives 0.5 and a width
        // of 100 stays at 1, each then multiplied by squeeze. The lower bound of 1 avoids dividing
        // by zero for an empty text.
        line->xScale = squeeze * std::min(1.0, kLineWidth / std::max(1.0, line->width()));
    }
}

void showMenuSubtitle(Game& game, const std::string& text) {
    TopMainMenuGrp& header = game.topMainMenuGrp;
    if (!header.group) return;
    // Takes away the previous subtitle, which would otherwise stay in the group under the new one.
    removeMenuSubtitle(game);
    const bool french = game.language == "fr";
    header.text4 = header.group->insert(std::make_shared<platform::Text>(text, kMyFont, french ? 11 : 12));
    header.text4->y = kSubtitleY;
    // A French text 400 wide is scaled to 310 / 400, or 0.775. Other languages keep their full
    // width.
    if (french && header.text4->width() > kWideSubtitle) header.text4->xScale = kSubtitleWidth / header.text4->width();
}

void removeMenuSubtitle(Game& game) {
    TopMainMenuGrp& header = game.topMainMenuGrp;
    if (header.text4) header.text4->removeSelf();
    // Dropping the pointer makes a second call do nothing.
    header.text4.reset();
}

void menuGuardSays(Game& game, int position, const std::string& text, const std::string& colour) {
    const auto& guards = game.sceneGrp.guardCharArray;
    // Positions count from 1. One outside the list is ignored, so the caller needn't know how many
    // guards there are.
    if (position < 1 || position > static_cast<int>(guards.size())) return;
    CharFigure& guard = *guards[static_cast<std::size_t>(position - 1)];
    createDialogue(game, text, figureSpeaker(guard), {.colour = colour});
}

void setMainMenuHooks(Game& game) {
    pagesHooks(game).menuGuardSays.install(menuGuardSays);
    // What belongs to the running game is closed first: speech, bar buttons, relation panel and
    // dice. The menu location is created last, so that this clearing can't touch what it builds.
    pagesHooks(game).returnToMainMenu.install([](Game& g) {
        closeDialogue(g, true);
        clearActionButtons(g);
        hideTopRelationGrp(g);
        closeRollDiceGrp(g, {.noRestore = true});
        createLocation(g, "mainMenu");
    });
}

}  // namespace game
