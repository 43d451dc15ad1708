// Speech bubbles and emotes: placement, the language's text setting, one
// bubble per scene, closing, and faces that follow their figures.
#include "game/interface/interface_hooks.h"
#include "game/interface/speech_bubble.h"

#include <gtest/gtest.h>

#include <string>

#include "game/game.h"
#include "game/interface/emote_faces.h"
#include "platform/image.h"
#include "platform/rect.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "support/game_harness.h"

namespace game::test {
namespace {

class SpeechBubbleTest : public ::testing::Test {
protected:
    SpeechBubbleTest() {
        // Counts how often the action buttons are asked to clear, which tells the two ways of
        // closing a bubble apart.
        interfaceHooks(game).clearActionButtons.install([this](Game&) { ++barClears; });
    }

    // A plain rectangle is enough as a speaker. Each call adds another one to the stage, even for
    // the same position.
    Speaker speakerAt(double x, double y = 300) {
        auto figure = harness.runtime().stage().insert(std::make_shared<platform::Rect>(30, 60));
        figure->x = x;
        figure->y = y;
        return {.node = figure, .name = "Bob"};
    }
    // Valid only while the scene has a bubble; attached bubbles are kept in their host and leave
    // this pointer empty.
    DialogueGrp& bubble() { return *game.speech.dialogueGrp; }
    // The first line of the bubble's text block.
    const platform::Text& firstLine() {
        // Relies on the text being a group of lines with a Text as its first child.
        auto& block = static_cast<platform::Group&>(*bubble().dialogue_t);
        return static_cast<const platform::Text&>(*block.child(0));
    }

    GameHarness harness;
    Game& game = harness.game();
    int barClears = 0;
};

TEST_F(SpeechBubbleTest, TheTextIsShiftedToStayOnScreenWhileTheTailStaysOverTheSpeaker) {
    struct Case {
        double x;
        std::string icon;
        double shift;
    };
    // The text's centre is kept between 85 and 235: a speaker at 300 gives 235 - 300 = -65, and
    // one at 30 gives 85 - 30 = 55. With an icon the right limit is tighter, so 300 needs -100 and
    // the centre lands at 200.
    for (const Case& c : {Case{300, "", -65}, Case{30, "", 55}, Case{160, "", 0}, Case{300, "coin", -100}}) {
        createDialogue(game, "Hello there.", speakerAt(c.x), {.icon = c.icon});
        EXPECT_DOUBLE_EQ(bubble().dialogueText->x, c.shift) << c.x;
        EXPECT_DOUBLE_EQ(bubble().dialogueBox->x, c.shift) << c.x;
        EXPECT_DOUBLE_EQ(bubble().dialogueTail->x, 0);
        EXPECT_DOUBLE_EQ(bubble().x, c.x);
        EXPECT_DOUBLE_EQ(bubble().y, 300 - 80);
    }
}

TEST_F(SpeechBubbleTest, ASideSpeakerGetsItsBubbleBesideIt) {
    Speaker right = speakerAt(250);
    right.dialogueToSide = true;
    createDialogue(game, "Hello.", right);
    // The bubble is placed 90 towards the middle of the screen: 250 - 90 = 160 here and 60 + 90 =
    // 150 for the speaker on the left. The tail is turned the opposite way in the two cases.
    EXPECT_DOUBLE_EQ(bubble().x, 160);
    EXPECT_DOUBLE_EQ(bubble().y, 330);
    EXPECT_DOUBLE_EQ(bubble().dialogueTail->rotation, -90);
    Speaker left = speakerAt(60);
    left.dialogueToSide = true;
    createDialogue(game, "Hello.", left);
    EXPECT_DOUBLE_EQ(bubble().x, 150);
    EXPECT_DOUBLE_EQ(bubble().dialogueTail->rotation, 90);
}

TEST_F(SpeechBubbleTest, LongFrenchLinesAreSetSmallerAndWider) {
    game.language = "fr";
    // Exactly 100 still gets the normal size 13, and 101 is the first length set in 12. With only
    // the letter a, bytes and characters are the same number here.
    for (const std::size_t bytes : {100u, 101u}) {
        createDialogue(game, std::string(bytes, 'a'), speakerAt(160));
        EXPECT_DOUBLE_EQ(firstLine().size, bytes > 100 ? 12 : 13) << bytes;
    }
}

TEST_F(SpeechBubbleTest, ANewLineReplacesAClosingBubbleAtOnce) {
    createDialogue(game, "First.", speakerAt(160));
    // Keeps the first bubble alive after the game has let go of it, so that its removal can still
    // be checked.
    const auto first = game.speech.dialogueGrp;
    // With `true` the bubble closes without clearing the action buttons, which is why the count is
    // still 0 further down.
    closeDialogue(game, true);
    harness.ms(400);
    createDialogue(game, "Second.", speakerAt(160));
    EXPECT_TRUE(first->isRemoved());
    // Longer than a closing takes, so a leftover end of the first bubble's closing would have
    // removed the second by now.
    harness.ms(1000);
    ASSERT_TRUE(game.speech.dialogueGrp);
    EXPECT_FALSE(game.speech.dialogueGrp->isRemoved());
    EXPECT_EQ(barClears, 0);
    closeDialogue(game);
    EXPECT_EQ(barClears, 1);
    harness.ms(700);
    EXPECT_FALSE(game.speech.dialogueGrp);
}

TEST_F(SpeechBubbleTest, ALineMakesCharactersUntappableUnlessAskedNotTo) {
    // This case has to come first: the flag is still set from the start, and the second call
    // switches it off.
    createDialogue(game, "Hi.", speakerAt(160), {.keepClickable = true});
    EXPECT_TRUE(game.sceneGrp.allCharClickable);
    createDialogue(game, "Hi.", speakerAt(160), {.colour = "red"});
    EXPECT_FALSE(game.sceneGrp.allCharClickable);
    EXPECT_DOUBLE_EQ(firstLine().fill.r, 1);
    EXPECT_DOUBLE_EQ(firstLine().fill.b, 0);
}

TEST_F(SpeechBubbleTest, AttachedBubblesLiveInTheirGroupAndAreNotTheScenes) {
    auto host = harness.runtime().stage().insert(std::make_shared<BubbleHost>());
    createDialogue(game, "One.", speakerAt(100), {.attachTo = host.get()});
    createDialogue(game, "Two.", speakerAt(200), {.attachTo = host.get(), .second = true});
    EXPECT_FALSE(game.speech.dialogueGrp);
    ASSERT_TRUE(host->dialogueGrp && host->dialogueGrp2);
    const auto firstTwo = host->dialogueGrp2;
    // Only the second slot is replaced. The host ends with "One." and "Three.", so its child count
    // stays at 2.
    createDialogue(game, "Three.", speakerAt(200), {.attachTo = host.get(), .second = true});
    EXPECT_TRUE(firstTwo->isRemoved());
    EXPECT_EQ(host->numChildren(), 2u);
}

TEST_F(SpeechBubbleTest, TheScenesBubbleFollowsItsSpeakerAndKeepsItsShift) {
    Speaker speaker = speakerAt(160);
    createDialogue(game, "Walking.", speaker);
    speaker.node->x = 310;
    followSpeaker(game);
    EXPECT_DOUBLE_EQ(bubble().x, 310);
    // A followed bubble sits 40 above its speaker, not the 80 used when it is created.
    EXPECT_DOUBLE_EQ(bubble().y, 300 - 40);
    // 235 - 310 = -75, the same right limit as for a new bubble.
    EXPECT_DOUBLE_EQ(bubble().dialogueText->x, -75);
    speaker.node->x = 160;
    followSpeaker(game);
    // At 160 no shift would be needed, but the one already made is kept, so the text does not
    // slide back while the speaker walks.
    EXPECT_DOUBLE_EQ(bubble().dialogueText->x, -75);
}

TEST_F(SpeechBubbleTest, OneFacePerFigureThatAppearsAfterItsDelayAndGoesWithTheFigure) {
    const Speaker a = speakerAt(100);
    const Speaker b = speakerAt(200);
    createDialogueFace(game, a.node, "happy");
    const auto second = createDialogueFace(game, a.node, "cry", 1000);
    createDialogueFace(game, b.node, "sad");
    // Three faces were created but the second took the place of the first, since both belong to
    // the same figure.
    ASSERT_EQ(game.speech.faceArray.size(), 2u);
    EXPECT_EQ(game.speech.faceArray[0], second);
    EXPECT_DOUBLE_EQ(second->y, 300 - 70);
    // Just short of the 1000 ms delay, so nothing may show yet.
    harness.ms(990);
    EXPECT_DOUBLE_EQ(second->alpha, 0);
    // After 1320 ms in all the bubble is complete, while the face inside has barely begun to fade
    // in; it needs the further 500 ms.
    harness.ms(330);
    EXPECT_DOUBLE_EQ(second->alpha, 1);
    EXPECT_DOUBLE_EQ(second->xScale, 1);
    EXPECT_LT(second->face->alpha, 0.2);
    harness.ms(500);
    EXPECT_DOUBLE_EQ(second->face->alpha, 1);

    a.node->removeSelf();
    // Removing a figure does not take its face along at once; this update finds the missing figure
    // and drops the face.
    updateDialogueFaces(game);
    EXPECT_EQ(game.speech.faceArray.size(), 1u);
    EXPECT_TRUE(second->isRemoved());
    removeAllFaces(game);
    EXPECT_TRUE(game.speech.faceArray.empty());
}

TEST_F(SpeechBubbleTest, ADeadFigureHasItsFaceBesideIt) {
    const Speaker lying = speakerAt(100);
    auto face = createDialogueFace(game, lying.node, "dead", 0, true);
    // Beside the head at 100 - 30 = 70. When the figure is mirrored by a negative xScale the face
    // changes sides to 100 + 30 = 130, but only once the faces are updated.
    EXPECT_DOUBLE_EQ(face->x, 70);
    lying.node->xScale = -1;
    updateDialogueFaces(game);
    EXPECT_DOUBLE_EQ(face->x, 130);
    EXPECT_DOUBLE_EQ(face->y, 270);
}

}  // namespace
}  // namespace game::test
