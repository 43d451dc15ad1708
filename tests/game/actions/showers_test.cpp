// The showers as a player takes them: the queue fills the six slots with the
// player first, the shower roll, the dropped soap and its pick-up roll, and
// another turn or the walk out.
#include <gtest/gtest.h>

#include "game/interface/bars.h"
#include "game/rules/logic/checks.h"
#include "game/figure/char_figure.h"
#include "game/stage/shower_queue.h"
#include "game/bar/bar_hooks.h"
#include "support/crowd_fixture.h"

namespace game::test {
namespace {

class ShowersTest : public CrowdTest {
protected:
    void enterShowers() {
        // The player goes in at hour 19, which is why the tests that see him leave expect 20.
        enter("bg_toilet", 19);
        ASSERT_TRUE(waitFor([this] { return barShows("shower"); })) << "the turn never opened";
    }
    // Presses a roll's command twice (the panel opens, then the reels spin)
    // and waits for the verdict's row or panel.
    void roll(const std::string& command) {
        // The outcome must be fixed with sureRoll beforehand if a test depends on it. Some results
        // open a panel and others only offer "back", so the wait accepts either.
        ASSERT_TRUE(press(command));
        harness.ms(800);
        ASSERT_TRUE(game.rollDiceGrp);
        ASSERT_TRUE(press(command));
        ASSERT_TRUE(waitFor([this] { return game.outComeGrp.group || barShows("back"); }));
    }
    // Gives 0 when no roll is open, so a missing panel fails the comparison instead of crashing
    // the test.
    double rollTarget() const { return game.rollDiceGrp && game.rollDiceGrp->rollBar ? game.rollDiceGrp->rollBar->maxNum : 0; }
    void back() {
        ASSERT_TRUE(press("back"));
        harness.ms(900);
    }
};

TEST_F(ShowersTest, ThePlayerTakesTheFirstSlotAndTheTurnOpensWithTheSixth) {
    enter("bg_toilet", 19);
    EXPECT_EQ(barNotice(game), game.texts.text("notice", "walkInToilet"));
    ASSERT_TRUE(waitFor([this] { return scene.shower->showerSlotArray[0] != nullptr; }));
    EXPECT_TRUE(scene.shower->showerSlotArray[0]->isPlayer);
    // One filled slot is not enough; the row has to wait until the sixth bather is in place.
    EXPECT_FALSE(barShows("shower"));
    ASSERT_TRUE(waitFor([this] { return barShows("shower"); }));
    for (const CharFigurePtr& slot : scene.shower->showerSlotArray) ASSERT_TRUE(slot);
    // Eleven bathers in all: the player and five inmates in the slots, and five more waiting their
    // turn.
    EXPECT_EQ(scene.shower->waitingCharArray.size(), 5u);  // the next line waits
    // A bather in a slot offers the shower row; one still waiting shows the notice.
    harness.tapReachable(scene.shower->showerSlotArray[1]);
    harness.ms(200);
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"deselect", "fight", "jokes"}));
    harness.tapReachable(scene.shower->waitingCharArray.front());
    harness.ms(200);
    EXPECT_EQ(barNotice(game), game.texts.text("notice", "showerWait2"));
}

TEST_F(ShowersTest, ADroppedSoapPickedUpGivesAnotherTurnWithAHigherTarget) {
    enterShowers();
    // The fixed outcome holds for the rolls that follow, so it is switched to a win further down,
    // before the soap is picked up.
    sureRoll(false);
    roll("shower");
    EXPECT_FALSE(game.outComeGrp.group);  // a lost shower has no panel
    EXPECT_EQ(rollTarget(), 14);
    back();
    EXPECT_EQ(data().myRecord.dropSoapCount, 1);
    ASSERT_TRUE(waitFor([this] { return barShows("pickUpSoap"); }));
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"pickUpSoap", "showerGel"}));
    harness.ms(3000);  // every mate has got excited
    // Counts the slots whose bather shows an emote; an empty slot counts as none.
    const auto emotes = [this] {
        int shown = 0;
        for (const CharFigurePtr& figure : scene.shower->showerSlotArray) shown += figure && figure->dialogueFace ? 1 : 0;
        return shown;
    };
    // How many get excited is not fixed, so the number is kept and compared after the second
    // press.
    const int excited = emotes();
    EXPECT_GT(excited, 0);
    const std::string said = game.texts.text("dropSoap", 6);
    EXPECT_EQ(bubbleLine(game), said);
    sureRoll(true);
    // The two presses are written out instead of calling roll, so that the bubble and the emotes
    // can be checked in between.
    ASSERT_TRUE(press("pickUpSoap"));
    harness.ms(800);
    EXPECT_EQ(bubbleLine(game), said) << "the pick-up keeps the bubble";
    ASSERT_TRUE(press("pickUpSoap"));
    EXPECT_EQ(emotes(), excited) << "and the emotes";
    ASSERT_TRUE(waitFor([this] { return game.outComeGrp.group || barShows("back"); }));
    EXPECT_EQ(rollTarget(), 16);
    back();
    EXPECT_EQ(bubbleLine(game), game.texts.text("dropSoap", 5));
    EXPECT_EQ(scene.showerHowManyTimes, 1);
    ASSERT_TRUE(waitFor([this] { return barShows("showerStay"); }));
    // Kept to recognise the change of bathers. Slot 1 already differs from him once it is empty,
    // so the wait also asks for the "shower" row, which comes back only when the new line is in
    // place.
    const CharFigurePtr mate = scene.shower->showerSlotArray[1];
    ASSERT_TRUE(press("showerStay"));
    // The five others walk out, the waiting five come in, and the turn opens again.
    ASSERT_TRUE(waitFor([this, mate] { return scene.shower->showerSlotArray[1] != mate && barShows("shower"); }));
    EXPECT_TRUE(scene.shower->showerSlotArray[0]->isPlayer);
    roll("shower");
    // The first shower's target was 14; with one turn counted in showerHowManyTimes it is now 19.
    EXPECT_EQ(rollTarget(), 19);
}

TEST_F(ShowersTest, AFailedPickUpThrowsThePlayerOutCryingAnHourLater) {
    enterShowers();
    sureRoll(false);
    roll("shower");
    back();
    ASSERT_TRUE(waitFor([this] { return barShows("pickUpSoap"); }));
    // Read before the roll, because the loss is 80 but stops at 0: 90 would become 10, and 50
    // would become 0.
    const int happiness = data().stats[1];
    roll("pickUpSoap");
    ASSERT_TRUE(game.outComeGrp.group);
    EXPECT_EQ(data().stats[1], std::max(0, happiness - 80));
    closePanel();
    back();
    EXPECT_TRUE(scene.changeSceneNow);
    EXPECT_EQ(bubbleLine(game), game.texts.text("dropSoap", 7));
    EXPECT_EQ(data().dropSoaped, 2);
    // He still has to walk out before the scene changes, so this wait is given a longer limit of
    // 12000.
    ASSERT_TRUE(waitFor([this] { return scene.whichScene != "bg_toilet"; }, 12000));
    EXPECT_EQ(data().myTime, 20);
}

TEST_F(ShowersTest, AWonShowerAndAShowerGelEachRaiseTheNextTarget) {
    enterShowers();
    sureRoll(true);
    roll("shower");
    ASSERT_TRUE(game.outComeGrp.group);
    closePanel();
    back();
    EXPECT_EQ(scene.showerHowManyTimes, 1);
    ASSERT_TRUE(waitFor([this] { return barShows("leave"); }));
    EXPECT_EQ(scene.skillButtonArrays.vector(), (std::vector<std::string>{"leave", "showerStay"}));
    // A gel taken in place of picking up the soap counts as a shower.
    addInventory(game, "showerGel", 1);
    // The row is put in by hand, since it normally follows a dropped soap and this shower was won.
    scene.skillButtonArrays = {"pickUpSoap", "showerGel"};
    barHooks(game).showActionButtons(game, nullptr);
    ASSERT_TRUE(press("showerGel"));
    harness.ms(600);
    // As with a roll, the first press does not yet use the gel; the second one does, raising the
    // count from 1 to 2 and taking the gel from the inventory.
    ASSERT_TRUE(press("showerGel"));
    EXPECT_EQ(scene.showerHowManyTimes, 2);
    EXPECT_FALSE(checkInventory(game, "showerGel", 1, true));
}

TEST_F(ShowersTest, ALameJokeDrivesAShowerMateOutCrying) {
    enterShowers();
    const CharFigurePtr mate = scene.shower->showerSlotArray[2];
    ASSERT_TRUE(harness.tapReachable(mate));
    harness.ms(300);
    ASSERT_TRUE(press("jokes"));  // without the joke item: the banner, no joke
    EXPECT_FALSE(scene.conversationArray);
    addInventory(game, "jokes", 1);
    ASSERT_TRUE(press("jokes"));
    EXPECT_EQ(game.dispatch.prevButton, "jokes") << "an ordinary press, remembered";
    // Read before the talk goes on. The joke costs 35 but the relation stops at -100, so -80 would
    // become -100 and not -115.
    const int relation = data().relationPrisoner[mate->charNum];
    // The number of lines is not fixed, so "continue" is pressed only until the panel opens, four
    // times at the most.
    for (int step = 0; step < 4 && !game.outComeGrp.group; ++step) ASSERT_TRUE(press("continue"));
    ASSERT_TRUE(game.outComeGrp.group);
    EXPECT_EQ(data().relationPrisoner[mate->charNum], std::max(-100, relation - 35));
    EXPECT_EQ(data().myRecord.jokeShower, 1);
    closePanel();
    EXPECT_EQ(mate->walkFinishAction, "killMe");
    // His slot is free as soon as he sets off, while the figure itself stays until his walk ends
    // in "killMe".
    EXPECT_FALSE(scene.shower->showerSlotArray[2]);
}

TEST_F(ShowersTest, TheFirstShowerEverPlaysTheHelpOnce) {
    // An empty tutorialShower means that the help has not been played; the first turn fills it
    // with 1, which keeps the help from coming again.
    data().tutorialShower.reset();
    enter("bg_toilet", 19);
    ASSERT_TRUE(waitFor([this] { return data().tutorialShower.has_value(); }));
    EXPECT_EQ(bubbleLine(game), game.texts.text("tutorialShower", 1));
    EXPECT_EQ(barCommands(game), std::vector<std::string>{"continue"});
    EXPECT_EQ(data().tutorialShower, 1);
    ASSERT_TRUE(scene.conversationArray);
    EXPECT_EQ(scene.conversationArray->size(), 4u);
}

TEST_F(ShowersTest, LeavingAtShowerTimeWalksOutAndTheHourPasses) {
    enterShowers();
    // A single press only opens the roll panel. Going back without spinning returns to the open
    // turn, with no shower taken.
    ASSERT_TRUE(press("shower"));
    harness.ms(800);
    back();
    ASSERT_TRUE(waitFor([this] { return barShows("shower"); }));
    scene.skillButtonArrays = {"leave"};
    barHooks(game).showActionButtons(game, nullptr);
    ASSERT_TRUE(press("leave"));
    // The hour is added at the press, not on arrival. The second check, after the scene has
    // changed, shows that it is not added again.
    EXPECT_EQ(data().myTime, 20);
    ASSERT_TRUE(waitFor([this] { return scene.whichScene != "bg_toilet"; }));
    EXPECT_EQ(data().myTime, 20);
}

}  // namespace
}  // namespace game::test
