// The controls lesson (states 2 to 8 in the yard): the player taps himself,
// opens his jobs, his inventory and his character page, selects a prisoner,
// opens that prisoner's page and makes a social roll; then the lesson closes.
#include <array>
#include <string>

#include "game/bar/action_bar.h"
#include "game/figure/char_figure.h"
#include "game/game.h"
#include "game/interface/blockers.h"
#include "game/interface/command_button.h"
#include "game/pages/top_bar_areas.h"
#include "game/rules/tables/texts.h"
#include "game/shell/game_data_file.h"
#include "game/shell/sounds.h"
#include "game/stage/figure_kit.h"
#include "game/stage/tutorial_parts.h"
#include "game/roll/spin_box.h"
#include "platform/runtime.h"

namespace game {

namespace {

// Runs the lesson as a state machine over the saved tutorial number, with lessonStep as its hub:
// it picks the words, the bar row and the notice for the current state. It is reached by a tap on
// the player, through tapOnOther by a tap on a prisoner, or without an event through tutorial_f to
// repeat the prompt. Within the lesson code the number moves only from 5 to 6, when a prisoner is
// picked, and to kLessonOver at the end. startLesson holds the scene and attaches the player's
// listener; closeLesson detaches the listeners, and its last queued entry frees the scene.
constexpr const char* kLesson = "tutorial7";

// A missing event counts as ended, so a repeat asked for by code passes the same check as a
// finished tap.
bool tapEnded(const platform::TouchEvent* event) { return !event || event->phase == platform::TouchPhase::ended; }

bool sceneFree(Game& game) { return !anyBlocker(game) && !game.descriptionGrp; }

std::string lessonLine(const Game& game, int entry) { return game.texts.text(kLesson, entry); }

// The bar shows the row; its first button, keeping its picture, goes back.
void showRowWithBack(Game& game, const ButtonRow& row) {
    showActionButtons(game, row);
    // The buttons exist only once the row is shown, so the change must follow it; front() on an
    // empty row would be undefined.
    if (!game.btmNavGrp.buttonGrp.empty()) game.btmNavGrp.buttonGrp.front()->whichButton = "back";
}

void notice(Game& game, const char* key) { showActionNotice(game, game.texts.text("notice", key)); }

void lessonStep(Game& game, const platform::TouchEvent* event);

bool tapOnOther(Game& game, CharFigure& figure, const platform::TouchEvent& event) {
    SceneGrp& scene = game.sceneGrp;
    const int state = tutorialState(game);
    if (event.phase != platform::TouchPhase::ended || !sceneFree(game) || (state != 5 && state != 7)) return true;
    playSound(game, "mouseUp");
    // A second tap on the selected prisoner undoes the choice, and the prompt of the unchanged
    // state is given again.
    if (scene.currentSelectedChar.get() == &figure) {
        deselectChar(game);
        lessonStep(game, nullptr);
        return true;
    }
    deselectChar(game);
    const auto self = std::static_pointer_cast<CharFigure>(figure.shared_from_this());
    createSelectMarker(game, figure, "y");
    scene.currentSelectedChar = self;
    showTopRelationGrp(game, figure);
    hideSpinBoxGrp(game);
    // The first choice moves state 5 on to 6, and lessonStep then prompts for 6. State 7 stays as
    // it is, so another prisoner can still be tapped before the social roll.
    if (state == 5) {
        game.data.tutorial = 6;
        lessonStep(game, nullptr);
    } else {
        showRowWithBack(game, ButtonRow{"deselect", "social"});
        sayLine(game, lessonLine(game, 7), figure);
    }
    return true;
}

void attachToOthers(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    // The state 5 prompt can be repeated; without this flag each repeat would add one more
    // listener to the same figures.
    if (scene.tutorial_f2Made) return;
    scene.tutorial_f2Made = true;
    for (const CharFigurePtr& figure : scene.allCharArray) {
        if (figure->isPlayer || figure->isGuard) continue;
        // The listener belongs to the figure, so it holds a plain pointer; a shared one would keep
        // the figure alive through its own listener.
        CharFigure* raw = figure.get();
        const auto id = figure->addTouchListener([&game, raw](platform::TouchEvent& e) { return tapOnOther(game, *raw, e); });
        scene.tutorial_f2.emplace_back(figure, id);
    }
}

void detachListeners(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    // The list holds weak references, so a figure already gone is skipped.
    for (const auto& [figure, id] : scene.tutorial_f2)
        if (const auto held = figure.lock()) held->removeTouchListener(id);
    scene.tutorial_f2.clear();
    // A tutorialTouch of 0 means that no listener is attached, which makes a second call harmless.
    if (scene.mainChar && scene.tutorialTouch) scene.mainChar->removeTouchListener(scene.tutorialTouch);
    scene.tutorialTouch = 0;
}

void closeLesson(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    detachListeners(game);
    playerSays(game, lessonLine(game, 10));
    scene.conversationArray = std::vector{ConversationEntry::line(lessonLine(game, 11), scene.mainChar),
                                          ConversationEntry::function([](Game& g) {
                                              playerSays(g, lessonLine(g, 12), "blue");
                                              releaseScene(g);
                                              // Set before saveTutorial below, so that the saved
                                              // game has the lesson behind it.
                                              g.data.tutorial = kLessonOver;
                                              g.sceneGrp.tutorial_f = nullptr;
                                              g.sceneGrp.allCharClickable = false;
                                              showActionButtons(g, ButtonRow{"continue"});
                                              saveTutorial(g);
                                          })};
    scene.conversationNum = 1;
    showActionButtons(game, ButtonRow{"continue"});
}

// The prompt of the lesson's state, on a tap on the player or repeated
// without one.
void lessonStep(Game& game, const platform::TouchEvent* event) {
    // Touches that have not ended are dropped, and so are taps while a blocker or a description is
    // up. A repeat without an event skips the second test.
    if (!tapEnded(event) || (event && !sceneFree(game))) return;
    SceneGrp& scene = game.sceneGrp;
    playSound(game, "mouseUp");
    showRowWithBack(game, scene.mainCharSkillArray);
    const bool tapped = event != nullptr;
    const CharFigurePtr selected = scene.currentSelectedChar;
    switch (tutorialState(game)) {
    case 2:
    case 3: {
        const int askEntry = tutorialState(game) == 2 ? 1 : 3;
        if (tapped) {
            playerSays(game, lessonLine(game, askEntry + 1));
        } else {
            playerSays(game, lessonLine(game, askEntry));
            notice(game, "selectSelf");
        }
        break;
    }
    case 4:
        playerSays(game, lessonLine(game, 5));
        notice(game, "viewInfo");
        tutorial_topNav_f(game, nullptr);
        break;
    case 5:
        playerSays(game, lessonLine(game, 6));
        notice(game, "selectOthers");
        attachToOthers(game);
        break;
    case 6:
        if (selected) sayLine(game, lessonLine(game, 8), *selected);
        else playerSays(game, lessonLine(game, 8));
        notice(game, "viewInfo");
        break;
    case 7:
        // A repeat with a prisoner selected offers the social roll again. A tap on the player, or
        // no selection, falls through to deselecting and asking for a prisoner.
        if (selected && !tapped) {
            sayLine(game, lessonLine(game, 7), *selected);
            showActionButtons(game, ButtonRow{"deselect", "social"});
            break;
        }
        if (selected) deselectChar(game);
        playerSays(game, lessonLine(game, 9));
        notice(game, "selectOthers");
        break;
    case kLessonClosing:
        closeLesson(game);
        break;
    default:
        break;
    }
}

}  // namespace

// An unset number reads as 0, which matches no step of the lesson or the tours.
int tutorialState(const Game& game) { return game.data.tutorial.value_or(0); }

void holdSceneForTutorial(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    scene.currentEvent = "tutorial";
    game.dispatch.eventLock = true;
    clearActionButtons(game);
    scene.barSettled = true;
}

// Undoes only the event and the lock; barSettled stays set, so the caller must put up the next
// buttons itself.
void releaseScene(Game& game) {
    game.sceneGrp.currentEvent.reset();
    game.dispatch.eventLock = false;
}

void playerSays(Game& game, const std::string& text, const std::string& colour, bool keepClickable) {
    if (game.sceneGrp.mainChar)
        sayLine(game, text, *game.sceneGrp.mainChar, {.colour = colour, .keepClickable = keepClickable});
}

void saveTutorial(Game& game) {
    saveRunningGame(game, [](Game& g, bool saved) {
        if (!saved) showActionNotice(g, g.texts.text("saveFailed"), true);
    });
}

void startLesson(Game& game) {
    SceneGrp& scene = game.sceneGrp;
    if (!scene.mainChar) return;
    playerSays(game, lessonLine(game, 1));
    holdSceneForTutorial(game);
    notice(game, "selectSelf");
    scene.tutorial_f = [](Game& g) { lessonStep(g, nullptr); };
    // The same step as tutorial_f, but with the event passed on, which is how lessonStep tells a
    // tap from a repeat.
    scene.tutorialTouch = scene.mainChar->addTouchListener([&game](platform::TouchEvent& event) {
        lessonStep(game, &event);
        return true;
    });
}

}  // namespace game
