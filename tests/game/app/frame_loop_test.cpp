// The scene's per-frame listener: bars blink where they should, and faces,
// the bubble and the markers follow their figures every frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/figure/char_figure.h"
#include "game/interface/bars.h"
#include "game/interface/emote_faces.h"
#include "game/interface/select_marker.h"
#include "game/stage/figure_kit.h"
#include "game/stage/location.h"
#include "platform/runtime.h"
#include "support/new_game_fixture.h"

namespace game::test {
namespace {

// The tests put the game into a known state, advance it by an exact number of frames and read the
// nodes afterwards. The listener under test is never called directly, so whatever it should do
// must show after harness.frames.
class FrameLoop : public NewGameTest {
protected:
    FrameLoop() { data().tutorial = 11; }  // past the tours

    // A full-screen page holding `count` stat bars.
    std::shared_ptr<StatBar> pageWithBars(int count) {
        game.skillPageGrp = harness.runtime().stage().insert(std::make_shared<PageGroup>());
        // The first bar is the one the tests watch. A count of at least 1 is needed, since the
        // caller dereferences the result.
        std::shared_ptr<StatBar> first;
        for (int i = 0; i < count; ++i) {
            auto bar = createStatBar(*game.skillPageGrp, "bar_red.png", 0, 30.0 * i, 100, 30, false);
            game.skillPageGrp->barArray.emplace_back(bar);
            if (!first) first = bar;
        }
        return first;
    }
    CharFigurePtr firstInmate() const {
        for (const auto& figure : game.sceneGrp.allCharArray)
            if (!figure->isPlayer && !figure->isGuard) return figure;
        return nullptr;
    }
};

// With the counter at 1, a blinking bar is visible for eight frames, hidden from the ninth to the
// thirteenth and visible again on the fourteenth, when the counter is back at 1. Bars that must
// not blink run through the same frames and have to stay visible throughout.
TEST_F(FrameLoop, ABlinkingBarHidesOnTheNinthFrameAndShowsOnTheFourteenth) {
    struct Case {
        const char* bar;
        // Called just before its case is run, so each page or panel is built or switched only
        // then. The raw pointers stay valid because the game's own groups hold the bars.
        std::function<std::pair<int*, platform::Node*>()> prepare;  // its blink counter and its fill
        bool blinks;
    };
    const auto topNeed = [this] {
        StatBar& bar = *game.topNavGrp.myBarGrpArray[1];
        return std::pair<int*, platform::Node*>{&bar.blinkCount, bar.myBar.get()};
    };
    // Returns a function for the table of cases: the same bar is tried with its panel shown and
    // hidden, and only the panel's visibility differs.
    const auto relationPanel = [this](bool shown) {
        return [this, shown] {
            RelationBar& bar = *game.topRelationGrp.relationBar;
            game.topRelationGrp.group->isVisible = shown;
            return std::pair<int*, platform::Node*>{&bar.blinkCount, bar.myBar2.get()};
        };
    };
    const auto page = [this](int bars) {
        return [this, bars] {
            // The returned pointer is a temporary; the reference outlives it because the page
            // holds the bar as well.
            StatBar& bar = *pageWithBars(bars);
            return std::pair<int*, platform::Node*>{&bar.blinkCount, bar.myBar.get()};
        };
    };
    const Case cases[] = {
        {"a need of the top bar", topNeed, true},
        {"the shown relation panel's", relationPanel(true), true},
        {"the hidden relation panel's", relationPanel(false), false},
        {"one of a page's four", page(4), true},
        {"a page's only bar", page(1), false},
    };
    for (const Case& c : cases) {
        const auto [blinkCount, fill] = c.prepare();
        *blinkCount = 1;
        // The checks sit on both sides of each change: after frames 8 and 9 for hiding, after 13
        // and 14 for showing. Moving one by a single frame would no longer fix the rhythm.
        harness.frames(8);
        EXPECT_TRUE(fill->isVisible) << c.bar;
        harness.frames(1);
        EXPECT_EQ(fill->isVisible, !c.blinks) << c.bar;
        harness.frames(4);
        EXPECT_EQ(fill->isVisible, !c.blinks) << c.bar;
        harness.frames(1);
        EXPECT_TRUE(fill->isVisible) << c.bar;
        EXPECT_EQ(*blinkCount, 1) << c.bar;
        *blinkCount = 0;
    }
}

// Attaches a marker, a bubble and a face to one inmate, then moves and kills him. A single frame
// must bring all three to their new places.
TEST_F(FrameLoop, FacesTheBubbleAndTheMarkersFollowTheirFigures) {
    game.data.tutorial = 11;  // past the tutorial, whose tour would take the yard
    createLocation(game, "bg_outdoor6");
    harness.ms(1000);
    const CharFigurePtr inmate = firstInmate();
    ASSERT_TRUE(inmate);
    game.sceneGrp.currentSelectedChar = inmate;
    createSelectMarker(game, *inmate, "y");
    sayLine(game, "Hey.", *inmate);
    createDialogueFace(game, *inmate, "angry");
    harness.ms(400);

    auto& arrow = static_cast<SelectArrow&>(*inmate->selectMe2);
    // Read before the frame, since the marker's bobbing is measured as the difference one frame
    // makes.
    const double arrowBefore = arrow.y;
    inmate->x = 60;
    inmate->die = true;
    harness.frames(1);

    // Feet and head are converted to content coordinates, the ones in which the face and the
    // bubble are placed. They are taken after the frame, from the figure's new position.
    const platform::Point feet = inmate->localToContent(0, 0);
    const platform::Point head = inmate->head->localToContent(0, 0);
    const DialogueFace& face = *game.speech.faceArray.front();
    // The side depends on which way the figure is turned: with the feet at 60, a negative xScale
    // puts the face at 90, otherwise at 30.
    EXPECT_DOUBLE_EQ(face.x, inmate->xScale < 0 ? feet.x + 30 : feet.x - 30) << "a dead figure's face stands beside it";
    EXPECT_DOUBLE_EQ(face.y, feet.y - 30);
    EXPECT_DOUBLE_EQ(game.speech.dialogueGrp->x, head.x);
    EXPECT_DOUBLE_EQ(game.speech.dialogueGrp->y, head.y - 40);
    // The absolute value is taken because the marker may be on its way up or down at this moment.
    EXPECT_DOUBLE_EQ(std::abs(arrow.y - arrowBefore), 2) << "the marker bobs";

    inmate->removeSelf();
    harness.frames(1);
    EXPECT_TRUE(game.speech.faceArray.empty()) << "a face whose figure left goes";
}

}  // namespace
}  // namespace game::test
