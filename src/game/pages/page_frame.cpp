/*
 * Shows, turns and closes the page kept in game.skillPageGrp. showPage slides a first page in over
 * a new backdrop, or turns from the open page to another on the same backdrop; buildPage lays out
 * either one around the screen's content callback. During a turn the old page waits in
 * game.skillPageGrp2, and while it is there turnPageBy ignores further turns. An arrow changes the
 * open page's currentNum and calls its builder without a number. Closing slides the page away,
 * clears the slots and then runs what should follow.
 */
#include "game/pages/page_frame.h"

#include <utility>

#include "game/game.h"
#include "game/interface/interface_hooks.h"
#include "game/pages/pages_hooks.h"
#include "game/interface/blockers.h"
#include "game/interface/touch_helpers.h"
#include "game/shell/sounds.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace game {

namespace {

constexpr double kSlideMs = 500;
constexpr double kTurnMs = 350;
constexpr double kBackdropFadeOutMs = 400;
constexpr double kClosedY = 550;
constexpr double kControlSize = 45;

// Tutorial steps that wait for a page to close, and the step each moves to.
constexpr std::pair<int, int> kTutorialAfterPage[] = {{4, 5}, {6, 7}};

// The visible area need not begin at 0: a screenTopY of -44 and a layoutHeight of 568 give 524.
double visibleBottom(const Game& game) { return game.layout.screenTopY + game.layout.layoutHeight; }

// A control that acts on a touch's end through its my_f, while it has one.
std::shared_ptr<PageControl> addControl(PageGroup& page, const std::string& picture, double x, double y,
                                        std::function<bool(const platform::TouchEvent*)> action) {
    auto control = page.insert(std::make_shared<PageControl>(picture, kControlSize, kControlSize));
    control->x = x;
    control->y = y;
    control->my_f = std::move(action);
    // A plain pointer, because the listener belongs to the control and a shared one would keep the
    // control alive through itself.
    platform::Node* self = control.get();
    control->addTouchListener([self](platform::TouchEvent& event) {
        auto& owner = static_cast<PageControl&>(*self);
        // my_f is looked up at the touch, so disarm silences a control that is still on the stage.
        if (event.phase == platform::TouchPhase::ended && owner.my_f) owner.my_f(&event);
        return true;
    });
    return control;
}

void disarm(PageGroup& page) {
    for (auto* control : {page.b_no.get(), page.b_right.get(), page.b_left.get(), page.b_select.get()})
        if (control) control->my_f = nullptr;
}

void buildPage(Game& game, const PageScreen& screen, PageGroup& page, int number) {
    page.currentNum = number;
    if (!screen.paper.empty()) {
        auto paper = page.insert(std::make_shared<platform::Image>(screen.paper, kContentWidth, game.layout.layoutHeight));
        paper->x = kContentWidth / 2;
        paper->y = kContentHeight / 2;
    }
    // Without lastPage the screen is one page long, so its page 1 shows neither arrow.
    const int last = screen.lastPage ? screen.lastPage(game, page) : 1;
    if (screen.counter) {
        auto counter = page.insert(std::make_shared<platform::Text>(
            std::to_string(number) + "/" + std::to_string(last), kMyFont2, 16));
        counter->x = kContentWidth / 2;
        counter->y = pageBottom(game) - 30;
    }
    const CloseOperation close = screen.close ? screen.close : closeSkillPage_f;
    if (screen.closeButton)
        page.b_no = addControl(page, "b_no.png", kContentWidth - 35, pageTop(game) + 35,
                               [&game, close](const platform::TouchEvent* event) { return close(game, event); });
    if (screen.arrows) {
        // The builder is copied into the arrows, because they live on after this call while the
        // screen is just a reference.
        auto turn = [&game, builder = screen.builder](int step) {
            return [&game, builder, step](const platform::TouchEvent* event) {
                return turnPageBy(game, event, step, builder);
            };
        };
        page.b_right = addControl(page, "b_right.png", kContentWidth - 35, pageBottom(game) - 35, turn(1));
        page.b_left = addControl(page, "b_left.png", 35, pageBottom(game) - 35, turn(-1));
    }
    // Runs after the controls exist, so the content can change them: a right arrow it hides stays
    // hidden, while the left one is set by the number alone. With 3 pages, page 1 shows the right
    // arrow, page 2 both and page 3 the left.
    screen.content(game, page);
    if (page.b_left) page.b_left->isVisible = number > 1;
    if (page.b_right && page.b_right->isVisible) page.b_right->isVisible = number < last;
    // The controls stay above the content.
    for (auto* control : {page.b_left.get(), page.b_right.get(), page.b_no.get()})
        if (control) control->toFront();
}

void openPage(Game& game, const PageScreen& screen, int number, PageCarry carry) {
    playSound(game, "pageFlip");
    auto& stage = game.runtime.stage();
    auto backdrop = stage.insert(std::make_shared<platform::Rect>(kContentWidth, 800));
    backdrop->x = kContentWidth / 2;
    backdrop->y = kContentHeight / 2;
    backdrop->fill = {0, 0, 0, screen.backdropAlpha};
    backdrop->alpha = 0;
    backdrop->isHitTestable = true;
    if (screen.backdropCloses) {
        const CloseOperation close = screen.close ? screen.close : closeSkillPage_f;
        backdrop->addTouchListener([&game, close](platform::TouchEvent& event) { return close(game, &event); });
    } else {
        backdrop->addTouchListener(swallowTouch);
    }

    auto page = stage.insert(std::make_shared<PageGroup>());
    page->blocker = backdrop;
    page->carry = std::move(carry);
    game.skillPageGrp = page;
    buildPage(game, screen, *page, number);

    // The page is laid out for y = 0, its resting place, and shifted as a whole before the slide.
    page->y = screen.slideFromY;
    createBlocker(game, "noColor");
    auto& transitions = game.runtime.transitions();
    transitions.to(page, {.y = 0, .time = kSlideMs, .easing = platform::Easing::outQuad,
                          .onComplete = [&game](const platform::NodePtr&) { destroyBlocker(game); }});
    transitions.to(backdrop, {.alpha = 1, .time = kSlideMs, .easing = platform::Easing::outQuad});
}

void turnPage(Game& game, const PageScreen& screen, int number, std::string_view direction) {
    playSound(game, "pageFlip");
    auto outgoing = game.skillPageGrp;
    disarm(*outgoing);
    game.skillPageGrp2 = outgoing;

    auto& stage = game.runtime.stage();
    auto page = std::make_shared<PageGroup>();
    // The new page takes over the backdrop, the carry and the bar flag, so that a close after a
    // turn still fades the backdrop and brings back the bar's row if asked.
    page->blocker = outgoing->blocker;
    page->carry = outgoing->carry;
    page->toRecreateButton = outgoing->toRecreateButton;
    const auto below = stage.indexOf(*outgoing);
    game.skillPageGrp = page;

    auto finish = [&game, outgoing](const platform::NodePtr&) {
        outgoing->removeSelf();
        if (game.skillPageGrp2 == outgoing) game.skillPageGrp2 = nullptr;
    };
    auto& transitions = game.runtime.transitions();
    // Going back, the new page lies under the old one, which slides off to the right and uncovers
    // it. Going forward, the new page comes in from the right over the old one, which stays still.
    // Either way finish removes the old page after 350 ms.
    if (direction == "left") {
        stage.insert(below.value_or(stage.numChildren()), page);
        outgoing->toFront();
        transitions.to(outgoing, {.x = kContentWidth, .time = kTurnMs, .easing = platform::Easing::inQuad,
                                  .onComplete = finish});
    } else {
        stage.insert(page);
        page->x = kContentWidth;
        transitions.to(page, {.x = 0, .time = kTurnMs, .easing = platform::Easing::outQuad,
                              .onComplete = [finish](const platform::NodePtr& node) { finish(node); }});
    }
    buildPage(game, screen, *page, number);
}

}  // namespace

double pageTop(const Game& game) { return game.layout.screenTopY; }
double pageBottom(const Game& game) { return visibleBottom(game); }

void showPage(Game& game, const PageScreen& screen, std::optional<int> page, std::string_view direction,
              PageCarry carry) {
    auto& open = game.skillPageGrp;
    if (!open) {
        openPage(game, screen, page.value_or(1), std::move(carry));
        return;
    }
    // Without a number the open page's currentNum counts, which is how turnPageBy passes its step
    // on. The carry argument has no part in a turn: the new page inherits the open one's.
    turnPage(game, screen, page.value_or(open->currentNum), direction);
}

// Needs an open page: skillPageGrp is used without a check, so the caller tests it first, as
// closeSkillPage_f does.
void slidePageOut(Game& game, std::function<void()> done) {
    auto page = game.skillPageGrp;
    playSound(game, "pageFlip");
    createBlocker(game, "noColor");
    disarm(*page);
    if (auto popUp = page->popUp.get()) popUp->removeSelf();
    auto& transitions = game.runtime.transitions();
    if (auto backdrop = page->blocker) {
        transitions.to(backdrop, {.alpha = 0, .time = kBackdropFadeOutMs, .easing = platform::Easing::outQuad,
                                  .onComplete = removeDisplayObject});
    }
    transitions.to(page, {.y = kClosedY, .time = kSlideMs, .easing = platform::Easing::outQuad,
                          .onComplete = [&game, page, done = std::move(done)](const platform::NodePtr&) {
                              destroyBlocker(game);
                              page->removeSelf();
                              // A turn may still have its old page on the stage; it goes together
                              // with the closed one.
                              if (auto outgoing = game.skillPageGrp2) outgoing->removeSelf();
                              game.skillPageGrp2 = nullptr;
                              if (game.skillPageGrp == page) game.skillPageGrp = nullptr;
                              // Comes last, when the blocker is gone and the slots are cleared, so
                              // that done can open another page.
                              done();
                          }});
}

bool turnPageBy(Game& game, const platform::TouchEvent* event, int step, const PageBuilder& builder) {
    if (event && event->phase != platform::TouchPhase::ended) return true;
    if (!game.skillPageGrp || game.skillPageGrp2) return true;
    // On page 2 a step of 1 makes currentNum 3, and showPage reads that 3 when the builder passes
    // it no number. buildPage hides the arrow that would leave the range.
    game.skillPageGrp->currentNum += step;
    builder(game, std::nullopt, step < 0 ? "left" : "right");
    return true;
}

namespace {

void buildCharPage(Game& game, std::optional<int> page, std::string_view direction) {
    pagesHooks(game).createCharPage(game, page, std::string(direction));
}

}  // namespace

bool prevCharPage_f(Game& game, const platform::TouchEvent* event) { return turnPageBy(game, event, -1, buildCharPage); }

bool nextCharPage_f(Game& game, const platform::TouchEvent* event) { return turnPageBy(game, event, 1, buildCharPage); }

bool closeSkillPage_f(Game& game, const platform::TouchEvent* event) {
    if (event && event->phase != platform::TouchPhase::ended) return true;
    auto page = game.skillPageGrp;
    if (!page) return true;
    // Read now and kept by value, while skillButtonArrays is read when the slide ends, so a row
    // set in between is the one shown.
    const bool recreate = page->toRecreateButton;
    slidePageOut(game, [&game, recreate] {
        if (recreate) interfaceHooks(game).showActionRow(game, game.sceneGrp.skillButtonArrays);
        auto& tutorial = game.data.tutorial;
        for (const auto& [waiting, next] : kTutorialAfterPage) {
            if (tutorial != waiting) continue;
            // Moved on before the step runs, so tutorial_f sees the new number. The break keeps
            // one closing to one move, 4 to 5 or 6 to 7, even if the step changes the number
            // itself.
            tutorial = next;
            if (const auto step = game.sceneGrp.tutorial_f) step(game);
            break;
        }
    });
    return true;
}

}  // namespace game
