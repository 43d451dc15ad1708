// Lunch as a player has it: the ration, the choice of a table side, the
// crowd sitting down, an offer and a take, eating, and the gang's table with
// the back-down after a lost fight.
#include <gtest/gtest.h>

#include "game/bar/dispatcher.h"
#include "game/rules/logic/checks.h"
#include "game/figure/char_figure.h"
#include "game/stage/lunch_hall.h"
#include "game/bar/bar_hooks.h"
#include "support/crowd_fixture.h"

namespace game::test {
namespace {

// Drives the lunch through the bar and taps on the figures, as the screen allows. The helpers that
// use ASSERT return void, because GoogleTest's fatal assertions cannot stand in a function that
// returns a value.
class LunchTest : public CrowdTest {
protected:
    // Only gangless inmates come, so no gang claims the player's table.
    void onlyGanglessInmates() {
        for (const char* gang : {"mobsters", "goldCoin", "heartBreakers", "rosesAndGuns"}) present(gang).clear();
    }
    void enterLunch() {
        enter("bg_kitchen", 12);
        // The outcome panel appears some time after the scene is entered, and it has to be closed
        // before the table can be chosen.
        ASSERT_TRUE(waitFor([this] { return game.outComeGrp.group != nullptr; }));
        closePanel();
    }
    int count(const std::string& item) { return checkInventoryCount(game, item, 1, true); }
    // Picks the first side with a free seat, as a tap on its glow.
    void pickTable(int row = 0, int side = 0) {
        // The glows must be lit by "selectTable" before the search, since a visible glow is the
        // sign of a free seat. Row and side count from 1, while the arrays count from 0. With the
        // default row 0 both loops run until the first visible glow sets row and side together; a
        // given pair such as (1, 1) skips the search.
        ASSERT_TRUE(press("selectTable"));
        harness.ms(100);
        for (int r = 1; r <= 3 && row == 0; ++r)
            for (int s = 1; s <= 2 && row == 0; ++s)
                if (scene.lunch->kitchenSets[r - 1].tableGlowArray[s - 1]->isVisible) row = r, side = s;
        ASSERT_GT(row, 0);
        ASSERT_TRUE(harness.tapReachable(scene.lunch->kitchenSets[row - 1].tableGlowArray[side - 1]));
    }
    // Presses through a contest: the opponent's roll, then the player's.
    void contest(const std::string& command) {
        ASSERT_TRUE(press(command));
        // Each press waits for its own button to show up: first "spin", then "fightOn", then the
        // command's own button again, whose press brings the outcome panel. Pressing earlier would
        // fail, as the button would not be on the bar yet.
        ASSERT_TRUE(waitFor([this] { return barShows("spin"); }));
        ASSERT_TRUE(press("spin"));
        ASSERT_TRUE(waitFor([this] { return barShows("fightOn"); }));
        ASSERT_TRUE(press("fightOn"));
        ASSERT_TRUE(waitFor([this, command] { return barShows(command); }));
        ASSERT_TRUE(press(command));
        ASSERT_TRUE(waitFor([this] { return game.outComeGrp.group != nullptr; }));
    }
    CharFigurePtr inmateOutsideTable() {
        // Empty seats, the player, phantoms and the player's table mates are passed over. The
        // result is null if nobody is left, so callers have to test it.
        for (const auto& seats : scene.lunch->sortCharArray)
            for (const CharFigurePtr& f : seats)
                if (f && !f->isPlayer && !f->phantom && !contains(scene.mainChar->SameTableCharsArray, f)) return f;
        return nullptr;
    }
};

TEST_F(LunchTest, ALunchAtATableWithAnOfferATakeAndTheMeal) {
    // Done before the scene is entered, so that the crowd is made up without gang members.
    onlyGanglessInmates();
    enterLunch();
    EXPECT_EQ(count("food"), 1);
    EXPECT_EQ(count("desert"), 1);
    EXPECT_EQ(barNotice(game), game.texts.text("notice", "selectTable"));
    pickTable();
    EXPECT_EQ(barNotice(game), game.texts.text("notice", "waitFull"));
    ASSERT_TRUE(waitFor([this] { return barShows("eat"); }));
    // "eat" may show while others still queue, but then the player's table must already have its
    // two other guests.
    EXPECT_TRUE(scene.lunch->foodLine.empty() || scene.mainChar->SameTableCharsArray.size() == 2);
    // The test waits for the queue to empty before it looks for a seated inmate, so the search
    // sees the whole crowd in place.
    ASSERT_TRUE(waitFor([this] { return scene.lunch->foodLine.empty(); }));

    // An offer to someone at another table: two presses, then he refuses a second food.
    const CharFigurePtr friendly = inmateOutsideTable();
    ASSERT_TRUE(friendly);
    ASSERT_TRUE(harness.tapReachable(friendly));
    harness.ms(300);
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"deselect", "offerFood", "offerDesert"}));
    // The relation is kept from before the offer, since its start value differs from inmate to
    // inmate. The gift adds 24 up to a ceiling of 100: 50 becomes 74, and 90 becomes 100.
    const int relation = data().relationPrisoner[friendly->charNum];
    ASSERT_TRUE(press("offerFood"));
    harness.ms(600);
    ASSERT_TRUE(press("offerFood"));
    EXPECT_EQ(count("food"), 0);
    EXPECT_EQ(data().relationPrisoner[friendly->charNum], std::min(100, relation + 24));
    closePanel();
    EXPECT_EQ(scene.skillButtonArrays.vector(), std::vector<std::string>{"eat"});  // the dessert is left

    // A take from a table mate, sure to be won.
    ASSERT_FALSE(scene.mainChar->SameTableCharsArray.empty());
    const CharFigurePtr mate = scene.mainChar->SameTableCharsArray.front();
    ASSERT_TRUE(harness.tapReachable(mate));
    harness.ms(300);
    EXPECT_TRUE(barShows("takeFood"));
    // The roll is fixed just before the contest, so the take succeeds whatever the two figures'
    // strengths are.
    sureRoll(true);
    contest("takeFood");
    EXPECT_EQ(count("food"), 1);
    closePanel();
    ASSERT_TRUE(press("takeFoodSuccess"));  // the "back" that follows a won take
    // A finished walk carries out the action named here, so the mate is still on his way out when
    // this is checked.
    EXPECT_EQ(mate->walkFinishAction, "killMe");  // he storms out
    ASSERT_TRUE(waitFor([this] { return barShows("eat"); }));

    // Energy is set to a known 50 so that the gain can be read exactly: 28 for the food and 7 for
    // the dessert make 85.
    data().stats[2] = 50;
    ASSERT_TRUE(press("eat"));
    EXPECT_EQ(game.dispatch.prevButton, "eat") << "an ordinary press, remembered";
    EXPECT_EQ(data().stats[2], 85);  // food and dessert together
    EXPECT_EQ(count("food"), 0);
    EXPECT_EQ(count("desert"), 0);
    EXPECT_TRUE(data().weeklyReset.eatFood);
    EXPECT_EQ(data().myRecord.sugarRush, 1);
    closePanel();
    EXPECT_EQ(scene.skillButtonArrays.vector(), std::vector<std::string>{"leave"});
}

// Two portions of each are held before the fight and one of each must remain, which shows that the
// loss is charged once and not again when the player walks out.
TEST_F(LunchTest, ALostFightOverAGangsTableTakesTheLunchOnce) {
    enterLunch();
    // Two mobsters hold the left table of the first row.
    auto& seats = scene.lunch->sortCharArray[0];
    // Places 0 to 2 of the first row are its left table. Clearing them leaves room for two
    // mobsters and one free seat, which the player needs to be able to pick this side.
    for (int seat = 0; seat < 3; ++seat)
        if (seats[seat]) {
            seats[seat]->removeSelf();
            seats[seat].reset();
        }
    // The list counts from 1, so a size of at least 2 covers the entries [1] and [2] used below.
    const OneList<int>& mobsters = present("mobsters");
    ASSERT_GE(mobsters.size(), 2);
    ASSERT_TRUE(sitAtKitchenTable(game, nullptr, mobsters[1], 1, 1));
    ASSERT_TRUE(sitAtKitchenTable(game, nullptr, mobsters[2], 1, 1));
    pickTable(1, 1);
    // Both signs are needed: the event names the gang's claim, and the button shows that the bar
    // is ready for a press.
    ASSERT_TRUE(waitFor([this] { return scene.currentEvent == "gangTable" && barShows("backDown"); }));
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"backDown", "beatUp", "jokes", "bribe"}));
    EXPECT_EQ(bubbleLine(game), game.texts.text("myDialogue", "getLost"));
    addInventory(game, "food", 1);  // two of each before the fight
    addInventory(game, "desert", 1);
    sureRoll(false);
    contest("beatUp");
    closePanel();
    // The wait ends at the walk-out's panel or at a change of scene, whichever comes first. The
    // next line then insists that it was the panel.
    ASSERT_TRUE(waitFor([this] { return scene.whichScene != "bg_kitchen" || game.outComeGrp.group; }, 12000));
    ASSERT_TRUE(game.outComeGrp.group);  // the hungry walk-out's panel
    EXPECT_EQ(count("food"), 1);
    EXPECT_EQ(count("desert"), 1);
    closePanel();
    ASSERT_TRUE(waitFor([this] { return scene.whichScene != "bg_kitchen"; }));
    // Lunch began at 12, so the lost table costs one hour in all.
    EXPECT_EQ(data().myTime, 13);
}

TEST_F(LunchTest, EatingWhatIsHeldGivesItsEnergyAndLeavesTheRightRow) {
    struct Case {
        const char* name;
        int food;
        int dessert;
        int energy;
        std::vector<std::string> rowAfter;
    };
    // One press eats at most one food and one dessert. Both give 28 + 7 = 35, and with two
    // desserts one is eaten for 7, so "eat" stays on the row for the other.
    const Case cases[] = {
        {"both at once", 1, 1, 35, {"leave"}},
        {"food only", 1, 0, 28, {"leave"}},
        {"dessert only", 0, 1, 7, {"leave"}},
        {"one of two desserts", 0, 2, 7, {"eat"}},
    };
    enterLunch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Adding the negative of what is held empties the stock: with 2 desserts left from a
        // round, -2 brings the count to 0.
        addInventory(game, "food", -count("food"));
        addInventory(game, "desert", -count("desert"));
        addInventory(game, "food", c.food);
        addInventory(game, "desert", c.dessert);
        data().stats[2] = 50;
        // The row is put back by hand and drawn again, because a round may end with just "leave"
        // on it.
        scene.skillButtonArrays = {"eat"};
        barHooks(game).showActionButtons(game, nullptr);
        ASSERT_TRUE(press("eat"));
        EXPECT_EQ(data().stats[2], 50 + c.energy);
        closePanel();
        EXPECT_EQ(scene.skillButtonArrays.vector(), c.rowAfter);
    }
}

TEST_F(LunchTest, SelectTableLightsOnlySidesWithAFreeSeatAndASecondPressPutsThemOut) {
    enterLunch();
    // The free places are filled before the press, since the press decides which sides light up.
    // Plain figures are enough here: a place counts as taken when its pointer is not null.
    for (CharFigurePtr& seat : scene.lunch->sortCharArray[0])
        if (!seat) seat = std::make_shared<CharFigure>();  // the first row is full
    ASSERT_TRUE(press("selectTable"));
    EXPECT_FALSE(scene.lunch->kitchenSets[0].tableGlowArray[0]->isVisible);
    EXPECT_FALSE(scene.lunch->kitchenSets[0].tableGlowArray[1]->isVisible);
    // One lit side in the second row is enough, as the crowd may have filled the other.
    EXPECT_TRUE(scene.lunch->kitchenSets[1].tableGlowArray[0]->isVisible || scene.lunch->kitchenSets[1].tableGlowArray[1]->isVisible);
    EXPECT_FALSE(scene.allCharClickable);
    // The same command works as a switch: the second press puts out all glows and makes the
    // figures clickable again.
    ASSERT_TRUE(press("selectTable"));
    for (const KitchenSet& set : scene.lunch->kitchenSets)
        for (const auto& glow : set.tableGlowArray) EXPECT_FALSE(glow->isVisible);
    EXPECT_TRUE(scene.allCharClickable);
}

TEST_F(LunchTest, BackingDownCostsTheLunchAndAnHour) {
    enterLunch();
    // The gang's claim is set up directly through the event and the row, so the test needs no gang
    // at a table and no contest.
    scene.currentEvent = "gangTable";
    scene.skillButtonArrays = {"backDown"};
    barHooks(game).showActionButtons(game, nullptr);
    const int happiness = data().stats[1];
    ASSERT_TRUE(press("backDown"));
    // The hour is charged at the press, before the walk-out. The same check at the end shows that
    // leaving the hall does not charge a second one.
    EXPECT_EQ(data().myTime, 13);
    ASSERT_TRUE(waitFor([this] { return game.outComeGrp.group != nullptr; }, 12000));
    EXPECT_EQ(count("food"), 0);
    EXPECT_EQ(count("desert"), 0);
    // The loss of 4 stops at zero: 10 becomes 6, and 3 becomes 0.
    EXPECT_EQ(data().stats[1], std::max(0, happiness - 4));
    closePanel();
    ASSERT_TRUE(waitFor([this] { return scene.whichScene != "bg_kitchen"; }));
    EXPECT_EQ(data().myTime, 13);
}

}  // namespace
}  // namespace game::test
