/*
 * Builds the bottom bar and runs the banner that slides up from behind it, waits and slides back.
 * At most one banner exists, kept in btmNavGrp.notEnoughGrp with its two transitions and blink
 * counter. The rules ask for it through the showNotEnough hook, and the frame loop blinks its
 * text. The bar must be created first, since the banner is inserted into its group.
 */
#include "game/bar/bottom_bar.h"

#include <array>
#include <string>

#include "game/bar/action_bar.h"
#include "game/game.h"
#include "game/rules/rules_hooks.h"
#include "game/shell/sounds.h"
#include "platform/image.h"
#include "platform/runtime.h"

namespace game {

namespace {

constexpr double kBarWidth = 320;
constexpr double kBarHeight = 75;
constexpr double kBannerWidth = 200;
constexpr double kBannerHeight = 40;
constexpr double kBannerRise = -50;  // the banner's centre, up from the bar's
constexpr double kBannerMoveMs = 500;
constexpr double kBannerUpMs = 3000;  // from its start until it goes down again
// Values of a counter that starts at 1: the text goes at 13, after 12 frames, and returns at 17,
// four frames later.
constexpr int kBlinkHide = 13;
constexpr int kBlinkShowAgain = 17;

struct BannerPictures {
    const char* background;
    const char* text;  // in the language's picture folder
};

// By NotEnoughKind.
constexpr std::array<BannerPictures, 6> kBannerPictures{{
    {"t_notEnoughBG.png", "t_notEnoughMoney.png"},
    {"t_notEnoughBG2.png", "t_notEnoughEnergy.png"},
    {"t_notEnoughBG3.png", "t_notEnoughItems.png"},
    {"t_notEnoughBG4.png", "t_notEnoughSkill.png"},
    {"t_notEnoughBG.png", "t_notEnoughInt.png"},
    {"t_notEnoughBG3.png", "t_notEnoughPets.png"},
}};

// Both transitions are cancelled first, because the second one's completion removes whichever
// banner is current: left running, it would take a newer banner down early.
void removeBanner(Game& game) {
    auto& banner = game.btmNavGrp.notEnoughGrp;
    if (!banner) return;
    game.runtime.transitions().cancel(banner->tran1);
    game.runtime.transitions().cancel(banner->tran2);
    banner->group->removeSelf();
    banner.reset();
}

}  // namespace

void createBtmNavGrp(Game& game) {
    BtmNavGrp& bar = game.btmNavGrp;
    bar.group = game.runtime.stage().insert(std::make_shared<platform::Group>());
    bar.group->x = kContentWidth / 2;
    // Half the extra layout height lies below the content. If the layout is 100 taller, the
    // visible bottom is 50 below the content, and the bar's centre, 37.5 higher, sits at content
    // height plus 12.5.
    bar.group->y = kContentHeight + (game.layout.layoutHeight - kContentHeight) * 0.5 - kBarHeight / 2;
    bar.btmNav = bar.group->insert(std::make_shared<platform::Image>("btmNav.png", kBarWidth, kBarHeight));
    rulesHooks(game).showNotEnough.install(createNotEnoughGrp);
    setActionBarHooks(game);
}

void createNotEnoughGrp(Game& game, NotEnoughKind kind) {
    BtmNavGrp& bar = game.btmNavGrp;
    bar.group->toFront();
    playSound(game, "wrong");
    removeBanner(game);

    // at() throws for a kind without a row, so a new kind needs its pictures in the table.
    const BannerPictures& pictures = kBannerPictures.at(static_cast<std::size_t>(kind));
    NotEnoughGrp banner;
    // Index 0 puts the banner behind the bar's picture, where it starts and ends its move.
    banner.group = bar.group->insert(0, std::make_shared<platform::Group>());
    banner.group->insert(std::make_shared<platform::Image>(pictures.background, kBannerWidth, kBannerHeight));
    banner.myText = banner.group->insert(
        std::make_shared<platform::Image>(game.language + "/" + pictures.text, kBannerWidth, kBannerHeight));
    banner.blinkCount = 1;

    auto& transitions = game.runtime.transitions();
    banner.tran1 = transitions.to(banner.group, {.y = kBannerRise, .time = kBannerMoveMs, .easing = platform::Easing::outQuad});
    // Created together with the rise, which ends at 500 ms; the delay holds this one back until
    // 3000, and the banner is removed at about 3500.
    banner.tran2 = transitions.to(banner.group, {.y = 0,
                                                 .time = kBannerMoveMs,
                                                 .delay = kBannerUpMs,
                                                 .easing = platform::Easing::inQuad,
                                                 .onComplete = [&game](const platform::NodePtr&) { removeBanner(game); }});
    bar.notEnoughGrp = std::move(banner);
}

void blinkNotEnoughGrp(Game& game) {
    auto& banner = game.btmNavGrp.notEnoughGrp;
    if (!banner || banner->blinkCount <= 0) return;
    ++banner->blinkCount;
    if (banner->blinkCount == kBlinkHide) banner->myText->isVisible = false;
    if (banner->blinkCount >= kBlinkShowAgain) {
        banner->myText->isVisible = true;
        banner->blinkCount = 1;
    }
}

}  // namespace game
