/*
 * Checks alerts, outside addresses, mail and quitting as Native offers them, first on a bare
 * Native and then inside a headless Runtime. An alert opens with showAlert, which returns a
 * handle, and closes through answerAlert, cancelAlert or a tap on its drawn button; its listener
 * hears only an answer, with button numbers that start at 1. Successful requests are kept in
 * calls(), and the tests read that record beside what the callbacks and listeners collected. The
 * Runtime tests add what drawing brings in: the layer sits on top of the stage while an alert is
 * open and keeps touches and most keys from the scene.
 */
#include "platform/native.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/audio_null_backend.h"
#include "platform/rect.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "support/storage_temp_dir.h"

namespace platform {
namespace {

using Kind = NativeCall::Kind;

class NativeTest : public ::testing::Test {
protected:
    // The callbacks capture the fixture and touch members declared further down. That works
    // because they run only once a test calls openUrl or quit, when the whole fixture exists.
    Native native{{.openUrl = [this](const std::string& url) {
                       opened.push_back(url);
                       return true;
                   },
                   .quit = [this] { ++quits; }}};
    std::vector<std::string> opened;
    int quits = 0;
    std::vector<int> answers;

    AlertListener record() {
        return [this](int button) { answers.push_back(button); };
    }
};

TEST_F(NativeTest, AnAnsweredAlertTellsItsListenerTheButtonAndCloses) {
    const AlertHandle alert = native.showAlert("Vellstone", "Leave?", {"Yes", "No"}, record());
    ASSERT_TRUE(native.isOpen(alert));
    ASSERT_EQ(native.openAlerts().size(), 1u);
    EXPECT_EQ(native.openAlerts()[0].buttons, (std::vector<std::string>{"Yes", "No"}));

    // Buttons count from 1, so with two of them both 0 and 3 are out of range. Such answers return
    // false and are not recorded, which is why calls() holds just two entries at the end.
    EXPECT_FALSE(native.answerAlert(alert, 0));
    EXPECT_FALSE(native.answerAlert(alert, 3));
    EXPECT_TRUE(native.isOpen(alert)) << "a button it does not have leaves it open";
    EXPECT_TRUE(native.answerAlert(alert, 2));
    EXPECT_EQ(answers, std::vector<int>{2});
    EXPECT_FALSE(native.isOpen(alert));
    EXPECT_FALSE(native.answerAlert(alert, 1)) << "an alert is answered once";
    EXPECT_EQ(answers, std::vector<int>{2});

    ASSERT_EQ(native.calls().size(), 2u);
    EXPECT_EQ(native.calls()[0].kind, Kind::ShowAlert);
    EXPECT_EQ(native.calls()[0].title, "Vellstone");
    EXPECT_EQ(native.calls()[0].message, "Leave?");
    EXPECT_EQ(native.calls()[1].kind, Kind::AnswerAlert);
    EXPECT_EQ(native.calls()[1].button, 2);
}

TEST_F(NativeTest, AnAlertHasOneToThreeButtons) {
    const struct {
        std::vector<std::string> asked;
        std::vector<std::string> shown;
    } cases[] = {
        {{}, {"OK"}},
        {{"OK"}, {"OK"}},
        {{"a", "b", "c"}, {"a", "b", "c"}},
        {{"a", "b", "c", "d"}, {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        const AlertHandle alert = native.showAlert("t", "m", c.asked, record());
        EXPECT_EQ(native.openAlerts().back().buttons, c.shown) << c.asked.size();
        // Closes the alert before the next case, so open alerts don't pile up.
        native.cancelAlert(alert);
    }
}

TEST_F(NativeTest, ACancelledAlertClosesWithoutTellingItsListener) {
    const AlertHandle alert = native.showAlert("Vellstone", "Language changed.", {"OK"}, record());
    native.cancelAlert(alert);
    EXPECT_FALSE(native.isOpen(alert));
    EXPECT_TRUE(native.layer()->children().empty()) << "its drawing is gone";
    // Once cancelled, the handle is dead: answering it fails, and cancelling it again or
    // cancelling an empty handle does nothing.
    EXPECT_FALSE(native.answerAlert(alert, 1));
    native.cancelAlert(alert);
    native.cancelAlert(AlertHandle{});
    EXPECT_TRUE(answers.empty());
    ASSERT_EQ(native.calls().size(), 2u) << "cancelling a closed alert is not a call";
    EXPECT_EQ(native.calls()[1].kind, Kind::CancelAlert);
}

TEST_F(NativeTest, AnAlertAnsweredAfterItsOwnerIsGoneTellsNobody) {
    // Three ways an owner can stand: removed from its parent but still held here, destroyed by
    // dropping the last pointer, and alive. The living one has no parent either, so it is the
    // removal that counts, not the lack of a parent.
    auto removedOwner = std::make_shared<Group>();
    auto parent = std::make_shared<Group>();
    parent->insert(removedOwner);
    auto droppedOwner = std::make_shared<Group>();
    auto livingOwner = std::make_shared<Group>();

    const AlertHandle removed = native.showAlert("t", "m", {"a"}, [this](int) { answers.push_back(1); }, removedOwner);
    const AlertHandle dropped = native.showAlert("t", "m", {"a"}, [this](int) { answers.push_back(2); }, droppedOwner);
    const AlertHandle living = native.showAlert("t", "m", {"a"}, [this](int) { answers.push_back(3); }, livingOwner);
    removedOwner->removeSelf();
    droppedOwner.reset();

    // The answer itself still succeeds and closes the alert; only the call to the listener is left
    // out.
    EXPECT_TRUE(native.answerAlert(removed, 1));
    EXPECT_TRUE(native.answerAlert(dropped, 1));
    EXPECT_TRUE(native.answerAlert(living, 1));
    EXPECT_EQ(answers, std::vector<int>{3});
    EXPECT_TRUE(native.openAlerts().empty());
}

TEST_F(NativeTest, TheTopmostAlertIsDrawnAndAnsweredFirst) {
    native.showAlert("first", "m", {"a"}, [this](int) { answers.push_back(1); });
    native.showAlert("second", "m", {"a", "b"}, [this](int button) { answers.push_back(10 + button); });
    // Collects the texts drawn in the layer, in child order. The cast to Group is unchecked and
    // relies on each child of the layer being a group.
    auto drawnTitles = [this] {
        std::vector<std::string> titles;
        for (const auto& overlay : native.layer()->children())
            for (const auto& node : static_cast<Group&>(*overlay).children())
                if (const auto text = std::dynamic_pointer_cast<Text>(node)) titles.push_back(text->text);
        return titles;
    };
    // Nothing of the first alert is listed: just the topmost one is drawn, and the one below
    // appears when it closes.
    EXPECT_EQ(drawnTitles(), (std::vector<std::string>{"second", "m", "a", "b"}));
    // Without a handle the topmost alert is answered. Button 2 of the second alert logs 10 + 2 =
    // 12, then button 1 of the first logs 1, and with none open the call returns false.
    EXPECT_TRUE(native.answerAlert(2));
    EXPECT_EQ(drawnTitles(), (std::vector<std::string>{"first", "m", "a"}));
    EXPECT_TRUE(native.answerAlert(1));
    EXPECT_FALSE(native.answerAlert(1));
    EXPECT_EQ(answers, (std::vector<int>{12, 1}));
}

TEST_F(NativeTest, AListenerMayOpenTheNextAlert) {
    // The listener opens an alert while the first is still being answered. The new one must
    // survive that, and the old one must be gone, so exactly one alert and one drawing remain.
    native.showAlert("Vellstone", "Leave?", {"Yes", "No"}, [this](int) {
        native.showAlert("Vellstone", "Sure?", {"OK"}, record());
    });
    ASSERT_TRUE(native.answerAlert(1));
    ASSERT_EQ(native.openAlerts().size(), 1u);
    EXPECT_EQ(native.openAlerts()[0].message, "Sure?");
    EXPECT_EQ(native.layer()->numChildren(), 1u);
}

TEST_F(NativeTest, OutsideAddressesMailAndQuitAreRecordedAndPassedOn) {
    EXPECT_TRUE(native.openUrl("https://example.org/guide"));
    // Mail takes the same way out as an address: it is turned into a mailto address and given to
    // the openUrl callback.
    EXPECT_TRUE(native.composeMail("feedback@example.org", "Vellstone"));
    native.quit();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/guide",
                                                "mailto:feedback@example.org?subject=Vellstone"}));
    EXPECT_EQ(quits, 1);
    ASSERT_EQ(native.calls().size(), 3u);
    EXPECT_EQ(native.calls()[1].url, "mailto:feedback@example.org?subject=Vellstone");
    EXPECT_EQ(native.calls()[2].kind, Kind::Quit);

    // With no callbacks set, openUrl reports false and quit does nothing outside, yet both are
    // still recorded.
    Native headless{{}};
    EXPECT_FALSE(headless.openUrl("https://example.org")) << "nothing leaves a headless run";
    headless.quit();
    EXPECT_EQ(headless.calls().size(), 2u);
}

TEST(MailtoTest, EveryFieldIsEscapedSoNoneCanStartAnother) {
    // In the third case the first @, the ? and the = of the recipient are escaped, so the
    // attempted cc stays part of the recipient; only the last @ is kept as the separator. Text
    // outside ASCII is escaped byte by byte in UTF-8, and an empty body adds no field.
    const struct {
        const char* recipient;
        const char* subject;
        const char* body;
        const char* address;
    } cases[] = {
        {"a.b-c_d@example.org", "Vellstone", "", "mailto:a.b-c_d@example.org?subject=Vellstone"},
        {"me@example.org", "Hi there & more", "line 1\nline 2",
         "mailto:me@example.org?subject=Hi%20there%20%26%20more&body=line%201%0Aline%202"},
        {"me@example.org?cc=x@y.z", "s=1", "", "mailto:me%40example.org%3Fcc%3Dx@y.z?subject=s%3D1"},
        {"caf\xc3\xa9@example.org", "\xe5\x9b\x9a", "", "mailto:caf%C3%A9@example.org?subject=%E5%9B%9A"},
    };
    for (const auto& c : cases) EXPECT_EQ(mailtoAddress(c.recipient, c.subject, c.body), c.address) << c.address;
}

TEST_F(NativeTest, TheRatingChoiceOpensTheChosenStoresAddress) {
    const StoreAddresses addresses = {{"google", "https://store.example/google"},
                                      {"samsung", "https://store.example/samsung"},
                                      {"amazon", "https://store.example/amazon"}};
    const AlertHandle choice = native.showRatingChoice(addresses);
    const auto shown = native.openAlerts().back().buttons;
    // The limit of three buttons in showAlert does not apply here: four stores and a way out make
    // five.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 4),
              (std::vector<std::string>{"google", "samsung", "amazon", "nook"}));
    EXPECT_TRUE(native.answerAlert(choice, 2));
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/samsung"});

    // Button 4 is a store the addresses leave out and button 5 is the way out, so the count of
    // opened addresses stays at the 1 from before.
    native.answerAlert(native.showRatingChoice(addresses), 4);
    native.answerAlert(native.showRatingChoice(addresses), 5);
    EXPECT_EQ(opened.size(), 1u) << "a store without an address and the way out open nothing";
}

class AlertOverlayTest : public ::testing::Test {
protected:
    AlertOverlayTest() {
        // Index 0 puts the rect beneath everything else on the stage. It takes each touch that
        // gets through and counts phases, so one tap adds 2.
        below = rt->stage().insert(0, std::make_shared<Rect>(320, 480));
        below->x = 160;
        below->y = 240;
        below->addTouchListener([this](TouchEvent&) {
            ++touchesBelow;
            return true;
        });
    }

    // The content point of a drawn text.
    std::optional<Point> pointOf(const std::string& label) const {
        // The first text with the label wins, so a label must be unique among the drawn texts.
        // With no alert open the layer is empty and the result is nullopt.
        for (const auto& overlay : native.layer()->children())
            for (const auto& node : static_cast<Group&>(*overlay).children())
                if (const auto text = std::dynamic_pointer_cast<Text>(node); text && text->text == label)
                    return text->localToContent(0, 0);
        return std::nullopt;
    }

    std::unique_ptr<Runtime> rt = Runtime::createHeadless();
    // Refers to the runtime's own Native, so it has to be declared after rt, from which it is
    // initialised.
    Native& native = rt->native();
    std::shared_ptr<Rect> below;
    int touchesBelow = 0;
    std::vector<int> answers;
};

TEST_F(AlertOverlayTest, ATapOnADrawnButtonAnswersAndNothingBelowIsTouched) {
    native.showAlert("Vellstone", "Leave the game?", {"Yes", "No", "Later"},
                     [this](int button) { answers.push_back(button); });
    const auto no = pointOf("No");
    const auto yes = pointOf("Yes");
    ASSERT_TRUE(no && yes);

    // Both taps miss the buttons, and the overlay keeps them from the rect below as well.
    rt->tap(5, 5);
    rt->tap(160, yes->y - 200);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(touchesBelow, 0) << "the overlay is modal";

    // Starts on Yes and ends on No; neither button may answer.
    rt->drag(yes->x, yes->y, no->x, no->y, 3);
    EXPECT_TRUE(answers.empty()) << "a press must begin and end on the same button";

    rt->tap(no->x, no->y);
    EXPECT_EQ(answers, std::vector<int>{2});
    EXPECT_TRUE(native.layer()->children().empty());
    // The same point as the answering tap, but the overlay is gone now, so began and ended both
    // reach the rect below.
    rt->tap(no->x, no->y);
    EXPECT_EQ(touchesBelow, 2) << "once answered, touches reach the scene again";
}

TEST_F(AlertOverlayTest, TheOverlayIsOnTheStageOnlyWhileOpenAndStaysOnTop) {
    EXPECT_EQ(native.layer()->parent(), nullptr);
    const AlertHandle alert = native.showAlert("Vellstone", "Language changed.", {"OK"}, nullptr);
    // Added after the layer, so it lies above it at first. The frame that follows brings the layer
    // back to the end of the stage's children.
    rt->stage().insert(std::make_shared<Rect>(320, 480));
    rt->runFrames(1);
    EXPECT_EQ(rt->stage().child(rt->stage().numChildren() - 1), native.layer());
    native.cancelAlert(alert);
    EXPECT_EQ(native.layer()->parent(), nullptr);
    EXPECT_FALSE(pointOf("OK"));
    // The rect added above has no listener, so the tap goes on to the counting one.
    rt->tap(160, 240);
    EXPECT_EQ(touchesBelow, 2) << "touches reach the scene again";
}

TEST_F(AlertOverlayTest, OnlyTheBackKeyReachesTheSceneWhileAnAlertIsOpen) {
    std::vector<std::string> keys;
    // Runs for down and up alike, so one press that gets through adds two entries. The alert is
    // cancelled on up, when both phases of the back key have been logged.
    rt->input().addKeyListener([&](const KeyEvent& event) {
        keys.push_back(event.keyName);
        // The game's back key cancels an open alert.
        if (event.keyName == kBackKey && event.phase == KeyPhase::up && !native.openAlerts().empty())
            native.cancelAlert(native.openAlerts().back().handle);
        return true;
    });
    const AlertHandle alert = native.showAlert("Vellstone", "Leave the game?", {"Yes", "No"}, nullptr);
    rt->pressKey("return");
    EXPECT_TRUE(keys.empty()) << "other keys stay with the alert";
    rt->pressKey(kBackKey);
    EXPECT_EQ(keys, (std::vector<std::string>{kBackKey, kBackKey}));
    EXPECT_FALSE(native.isOpen(alert)) << "the back key cancelled it";
    rt->pressKey("return");
    EXPECT_EQ(keys.size(), 4u) << "with no alert open every key reaches the scene";
}

TEST_F(AlertOverlayTest, AButtonAnswersOnlyATouchThatBeganAndEndedOnIt) {
    native.showAlert("Vellstone", "Leave the game?", {"Yes", "No"}, [this](int button) { answers.push_back(button); });
    const auto yes = pointOf("Yes");
    const auto message = pointOf("Leave the game?");
    ASSERT_TRUE(yes && message);
    // The hit list runs from the top down. At the label's point entry 0 lies over the button, and
    // entry 1 must be the button's Rect; the cast and the assertion catch a change in that
    // layering.
    const auto yesButton = std::dynamic_pointer_cast<Rect>(rt->input().hitTest(*yes).at(1));
    ASSERT_TRUE(yesButton);
    const Color unpressed = yesButton->fill;
    // Runs a frame after each phase, so the button's fill can be checked between the steps of a
    // single touch.
    const auto touch = [&](TouchPhase phase, Point at) {
        rt->input().queueTouch(phase, at.x, at.y);
        rt->runFrames(1);
    };

    touch(TouchPhase::began, *yes);
    EXPECT_NE(yesButton->fill, unpressed) << "pressed";
    touch(TouchPhase::moved, *message);
    EXPECT_EQ(yesButton->fill, unpressed) << "the finger slid off";
    touch(TouchPhase::moved, *yes);
    EXPECT_NE(yesButton->fill, unpressed) << "and back on";
    // Released away from the button: having been pressed earlier is not enough to answer.
    touch(TouchPhase::moved, *message);
    touch(TouchPhase::ended, *message);
    EXPECT_TRUE(answers.empty());

    // The reverse case: a touch that began elsewhere neither presses the button on arrival nor
    // answers on release.
    touch(TouchPhase::began, *message);
    touch(TouchPhase::moved, *yes);
    EXPECT_EQ(yesButton->fill, unpressed);
    touch(TouchPhase::ended, *yes);
    EXPECT_TRUE(answers.empty()) << "the touch began on the message";

    touch(TouchPhase::began, *yes);
    // Cancelled right on the button, so only the phase tells it apart from an answer; the pressed
    // colour must go as well.
    touch(TouchPhase::cancelled, *yes);
    EXPECT_TRUE(answers.empty()) << "a cancelled touch answers nothing";
    EXPECT_EQ(yesButton->fill, unpressed);

    rt->tap(yes->x, yes->y);
    EXPECT_EQ(answers, std::vector<int>{1});
}

TEST(RuntimeServicesTest, AHeadlessRuntimeRecordsWhatWouldLeaveIt) {
    auto rt = Runtime::createHeadless();
    // The false result says that nothing was opened, while the call is still recorded.
    EXPECT_FALSE(rt->native().openUrl("https://example.org")) << "nothing is opened";
    EXPECT_EQ(rt->native().calls().size(), 1u);
    // The runtime only raises its flag on quit, so the process and this test carry on.
    rt->native().quit();
    EXPECT_TRUE(rt->quitRequested());
    EXPECT_NE(dynamic_cast<NullAudioBackend*>(&rt->audio().backend()), nullptr);

    // Declared before the runtime that uses it, so the folder outlives it. The docs folder inside
    // is not created here; the write has to bring it about.
    test::TempDir dir;
    auto given = Runtime::createHeadless({.documentsDir = dir / "docs"});
    EXPECT_TRUE(given->storage().write("vlst_music.txt", "[1,1,1]"));
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "docs" / "vlst_music.txt"));
}

}  // namespace
}  // namespace platform
