// Stealing played through the harness: the stealing list and roll, a theft
// from an inmate noticed by him, getting caught at a work place, accepting
// solitary, blaming an inmate and calling witnesses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bar/action_bar.h"
#include "game/actions/roll_resolution.h"
#include "game/core/contains.h"
#include "game/bar/bar_hooks.h"
#include "game/interface/command_button.h"
#include "game/roll/roll_panel.h"
#include "game/rules/tables/game_table.h"
#include "game/figure/char_figure.h"
#include "game/stage/create_char.h"
#include "game/stage/location.h"
#include "platform/text.h"
#include "support/bar_reading.h"
#include "support/new_game_fixture.h"
#include "support/page_pictures.h"
#include "support/page_support.h"

namespace game::test {
namespace {

// Searches the tree depth first and returns the first text that matches exactly, or null. The node
// still belongs to its group, so the pointer is good only while that panel exists.
const platform::Text* textReading(const platform::Node& node, const std::string& words) {
    if (const auto* text = dynamic_cast<const platform::Text*>(&node); text && text->text == words) return text;
    if (const auto* group = dynamic_cast<const platform::Group*>(&node))
        for (const auto& child : group->children())
            if (const platform::Text* found = textReading(*child, words)) return found;
    return nullptr;
}

class Stealing : public NewGameTest {
protected:
    // A work place with the player and two inmates; the bar offers "steal".
    void atWorkPlace(const std::string& scene, const std::string& place) {
        data().tutorialItem = 1;  // the items panel's coach mark was seen
        data().weeklyReset.stealCount = 30;  // a target no reels reach: every theft fails
        createLocation(game, scene, scene != "bg_sickBay");  // a work place is entered for a shift
        harness.ms(1000);
        SceneGrp& s = game.sceneGrp;
        s.locationName = place;
        // Some scenes bring the player's figure with them. Creating one regardless would put a
        // second player on the stage.
        if (!s.mainChar) s.mainChar = createChar(game, CharWho::player(), {.x = 160, .y = s.bgY + 40});
        // The tests rely on these numbers: inmate1 is entry 20 and inmate2 entry 21 in
        // relationPrisoner. They stand at either side of the player's x of 160, where each can be
        // tapped.
        inmate1 = createChar(game, CharWho::inmate(20), {.x = 60, .y = s.bgY + 80});
        inmate2 = createChar(game, CharWho::inmate(21), {.x = 260, .y = s.bgY + 80});
        // The row is replaced only after the scene is built, and showLocationRow then draws it.
        // Set any earlier, it would belong to the scene being left.
        s.skillButtonArrays = {"leave", "steal"};
        showLocationRow(game);
        harness.ms(500);
    }

    // Rows count from 1. Among a row's children the control is the command button whose command
    // equals its item's name, so pictures, texts and other buttons are passed over. Returns null
    // if the row has none.
    CommandButtonPtr rowControl(int row) {
        for (const auto& child : game.listScroll.myItemArray[row]->children())
            if (auto button = std::dynamic_pointer_cast<CommandButton>(child); button && button->fields.whichItem == button->whichButton)
                return button;
        return nullptr;
    }

    // Opens the list, picks row 1's item and plays its roll, which is lost.
    void stealAndLose() {
        // A failed ASSERT leaves only this helper, not the calling test. Callers therefore assert
        // the "stealFailed" button next, which stops them if the theft never took place.
        ASSERT_TRUE(tapButtonOnceShown(harness, "steal"));
        settle(harness);
        // The list and the roll both live in rollDiceGrp, and isList tells them apart: true here,
        // false once an item is picked.
        ASSERT_TRUE(game.rollDiceGrp && game.rollDiceGrp->isList && game.rollDiceGrp->stealing);
        const CommandButtonPtr control = rowControl(1);
        ASSERT_TRUE(control);
        // The picked item's name is also the command of the button that starts the roll, and it
        // stays available to the test afterwards.
        item = control->whichButton;
        ASSERT_TRUE(harness.tapReachable(control));
        settle(harness);
        ASSERT_TRUE(game.rollDiceGrp && !game.rollDiceGrp->isList);
        EXPECT_EQ(barCommands(game), (std::vector<std::string>{"cancel", item}));
        harness.ms(1500);
        ASSERT_TRUE(tapBar(item));
        harness.ms(3000);
    }

    // Taps the bar's button of that command where a finger reaches it.
    bool tapBar(const std::string& command) {
        // Takes the first button with that command. The result is false both when there is none
        // and when it cannot be reached.
        for (const auto& button : game.btmNavGrp.buttonGrp)
            if (button->whichButton == command) return harness.tapReachable(button);
        return false;
    }

    // Goes through a real tap, so a figure that is covered by something fails here and not in a
    // later step.
    void select(const CharFigurePtr& figure) {
        ASSERT_TRUE(harness.tapReachable(figure));
        harness.ms(600);
        ASSERT_EQ(game.sceneGrp.currentSelectedChar, figure);
    }

    // Taps "continue" until the conversation is over.
    void talkThrough() {
        // Ends at the first turn without a "continue" button to tap. The limit of ten keeps a
        // conversation that never finishes from hanging the test.
        for (int step = 0; step < 10 && tapButtonOnceShown(harness, "continue", 1200); ++step) harness.ms(700);
    }

    // Both are null until atWorkPlace has run, and item is empty until stealAndLose has picked
    // one.
    CharFigurePtr inmate1, inmate2;
    std::string item;
};

TEST_F(Stealing, TheListOffersThePlacesItemsAndCancelReturnsToIt) {
    atWorkPlace("bg_laundry", "laundry");
    ASSERT_TRUE(tapButtonOnceShown(harness, "steal"));
    settle(harness);
    EXPECT_EQ(game.listScroll.myItemArray.size(), game.table.allItems.workPlaceItems["laundry"].size());
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"back"}));
    ASSERT_TRUE(harness.tapReachable(rowControl(2)));
    settle(harness);
    // Row 2 is the second item, which has index 1 in the table's list because that list counts
    // from 0.
    EXPECT_EQ(game.rollDiceGrp->currentItem, game.table.allItems.workPlaceItems["laundry"][1]);
    ASSERT_TRUE(tapButtonOnceShown(harness, "cancel"));
    settle(harness);
    EXPECT_TRUE(game.rollDiceGrp && game.rollDiceGrp->isList);
    ASSERT_TRUE(tapButtonOnceShown(harness, "back"));
    settle(harness);
    EXPECT_FALSE(game.rollDiceGrp);
}

TEST_F(Stealing, AnInmateWhoCarriesNothingTodayGivesAnEmptyList) {
    atWorkPlace("bg_outdoor1", "outdoor");
    // An inmate with empty pockets is marked by the word "nothing" in the table. It must not turn
    // up as an item: the list still opens, but has no rows and a line of its own.
    game.table.allItems.prisonerFind[20] = "nothing";
    select(inmate1);
    // Replaces the inmate's own row, so "steal" is on offer whatever commands he came with.
    showActionButtons(game, ButtonRow{"steal"});
    ASSERT_TRUE(tapButtonOnceShown(harness, "steal"));
    settle(harness);
    ASSERT_TRUE(game.rollDiceGrp && game.rollDiceGrp->isList);
    EXPECT_TRUE(game.listScroll.myItemArray.empty());
    EXPECT_EQ(std::static_pointer_cast<platform::Text>(game.rollDiceGrp->myDescription4)->text,
              game.texts.text("actions", "steal3"));
}

TEST_F(Stealing, AnInmateWhoNoticesCostsRelationHappinessAndEnergyAndNoGuardComes) {
    atWorkPlace("bg_outdoor1", "outdoor");
    game.table.allItems.prisonerFind[20] = "knife";
    data().relationPrisoner[20] = 10;
    // Sets the stat and keeps the starting value in one step, so the checks below compare against
    // the same 50.
    const int happiness = data().stats[kHappiness] = 50;
    const int energy = data().stats[kEnergy] = 50;
    select(inmate1);
    showActionButtons(game, ButtonRow{"steal"});
    harness.ms(500);
    stealAndLose();
    ASSERT_EQ(item, "knife");
    ASSERT_TRUE(tapButtonOnceShown(harness, "stealFailed")) << ::testing::PrintToString(barCommands(game)) << (game.outComeGrp.group ? " panel" : "");
    // The relation drops by 50, from 10 to -40, so it is not held at 0. Happiness goes from 50 to
    // 44 and energy from 50 to 41.
    EXPECT_EQ(data().relationPrisoner[20], -40);
    EXPECT_EQ(data().stats[kHappiness], happiness - 6);
    EXPECT_EQ(data().stats[kEnergy], energy - 9);
    tapPanelsAway(harness);
    EXPECT_FALSE(game.sceneGrp.guardChar);
}

TEST_F(Stealing, CaughtAtTheLaundryAcceptingSolitaryTakesTwoPresses) {
    data().job = "laundry";
    // A sentence of 3 is set beforehand so that a change can be told from a fresh value. The first
    // press of "solitary" must leave it at 3, and the second makes it 15 and adds one to the
    // record.
    data().solitaryTime = 3;
    atWorkPlace("bg_laundry", "laundry");
    stealAndLose();
    ASSERT_TRUE(tapButtonOnceShown(harness, "stealFailed")) << ::testing::PrintToString(barCommands(game)) << (game.outComeGrp.group ? " panel" : "");
    harness.ms(800);
    const CharFigurePtr guard = game.sceneGrp.guardChar;
    ASSERT_TRUE(guard);
    EXPECT_EQ(guard->x, 50);
    EXPECT_EQ(guard->y, game.sceneGrp.bgY - 60);
    // The place is noted as soon as he is caught, before the guard has been answered.
    EXPECT_TRUE(contains(data().weeklyReset.stealFailed, std::string("laundry")));
    EXPECT_EQ(bubbleLine(game), game.texts.text("stealFailed", 1));
    talkThrough();
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"solitary"}));
    ASSERT_TRUE(tapButtonOnceShown(harness, "solitary"));
    harness.ms(700);
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"back", "solitary"}));
    EXPECT_EQ(data().solitaryTime, 3);
    ASSERT_TRUE(tapButtonOnceShown(harness, "solitary"));
    EXPECT_EQ(data().solitaryTime, 15);
    EXPECT_EQ(data().myRecord.solitary, 1);
}

TEST_F(Stealing, CaughtAtAPlaceThatIsNotHisJobClosesThatPlaceNotHis) {
    // His job and the place of the theft differ on purpose. If they were the same, the test could
    // not tell which of the two gets closed.
    data().job = "kitchen";
    atWorkPlace("bg_laundry", "laundry");
    stealAndLose();
    ASSERT_TRUE(tapButtonOnceShown(harness, "stealFailed"));
    // Comparing the whole list, not just looking for "laundry", also proves that "kitchen" was not
    // added.
    EXPECT_EQ(data().weeklyReset.stealFailed, OneList<std::string>{"laundry"});
    // Later that day, in the yard: the laundry refuses him, the kitchen does not.
    createLocation(game, "bg_outdoor1");
    harness.ms(1500);
    showActionButtons(game, ButtonRow{"goWork2", "goWork3"});
    ASSERT_TRUE(tapButtonOnceShown(harness, "goWork2"));
    harness.ms(500);
    EXPECT_EQ(bubbleLine(game), game.texts.text("myDialogue", "noBack"));
    EXPECT_EQ(game.sceneGrp.whichScene, "bg_outdoor1");
    // The row is put up again so that the second command starts from the same state as the first.
    // "goWork2" leads to the laundry and "goWork3" to the kitchen.
    showActionButtons(game, ButtonRow{"goWork2", "goWork3"});
    ASSERT_TRUE(tapButtonOnceShown(harness, "goWork3"));
    harness.ms(1500);
    EXPECT_EQ(game.sceneGrp.whichScene, "bg_kitchen");
}

TEST_F(Stealing, CaughtInTheSickBayBlocksNoJob) {
    atWorkPlace("bg_sickBay", "sickBay");
    stealAndLose();
    ASSERT_TRUE(tapButtonOnceShown(harness, "stealFailed")) << ::testing::PrintToString(barCommands(game)) << (game.outComeGrp.group ? " panel" : "");
    // He is caught as elsewhere, since "stealFailed" was offered, but the sick bay is not entered
    // in the list of closed places.
    EXPECT_TRUE(data().weeklyReset.stealFailed.empty());
}

TEST_F(Stealing, BlamingAnInmateSendsHimAwayAndThePlayerLeaves) {
    atWorkPlace("bg_laundry", "laundry");
    stealAndLose();
    ASSERT_TRUE(tapButtonOnceShown(harness, "stealFailed")) << ::testing::PrintToString(barCommands(game)) << (game.outComeGrp.group ? " panel" : "");
    harness.ms(800);
    talkThrough();
    select(inmate1);
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"deselect", "blame", "help"}));
    ASSERT_TRUE(tapButtonOnceShown(harness, "blame"));
    harness.ms(1000);
    ASSERT_TRUE(game.rollDiceGrp);
    // The reels' luck is not the test's: the roll is settled as won.
    game.rollDiceGrp->myRollNum = 100;
    // Resolves the roll from the total just written, so the blame succeeds whatever the reels
    // would have shown.
    resolveRoll(game);
    harness.ms(2000);
    tapPanelsAway(harness);
    ASSERT_TRUE(tapButtonOnceShown(harness, "blameSuccess"));
    harness.ms(800);
    // 20 is inmate1's number, so it is the blamed inmate who goes to solitary and not the player.
    EXPECT_TRUE(contains(data().weeklyReset.solitaryList, 20));
    ASSERT_TRUE(game.sceneGrp.guardChar);
    // The guard holds the inmate through a weak pointer, which has to be locked before it can be
    // compared.
    EXPECT_EQ(game.sceneGrp.guardChar->catchHim.lock(), inmate1) << "the guard takes the blamed inmate";
    EXPECT_EQ(bubbleLine(game), game.texts.text("stealFailed", 6));
    talkThrough();
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"leave"}));
}

TEST_F(Stealing, TheDoctorVouchesForAFlowerThatThePanelListsAsNotHeld) {
    atWorkPlace("bg_sickBay", "sickBay");
    // The sick bay brings its own doctor. The assert matters because his number is used as an
    // index on the next line.
    const CharFigurePtr doctor = game.sceneGrp.docChar;
    ASSERT_TRUE(doctor);
    data().relationGuards[doctor->charNum] = 60;
    stealAndLose();
    ASSERT_TRUE(tapButtonOnceShown(harness, "stealFailed"));
    harness.ms(800);
    talkThrough();
    select(doctor);
    ASSERT_TRUE(tapButtonOnceShown(harness, "help"));
    harness.ms(500);
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"back", "flower"}));
    // This press only opens the panel with the price. The player has no flower, so its count of 1
    // is drawn in red.
    ASSERT_TRUE(tapButtonOnceShown(harness, "flower"));
    harness.ms(500);
    ASSERT_TRUE(game.descriptionGrp);
    EXPECT_EQ(picturesNamed(*game.descriptionGrp, game.texts.picture("t_useUpItems.png")).size(), 1u);
    const std::vector<const platform::Image*> flowers = picturesNamed(*game.descriptionGrp, game.texts.picture("b_all_flower.png"));
    EXPECT_EQ(flowers.size(), 1u);
    const platform::Text* count = textReading(*game.descriptionGrp, "X 1");
    ASSERT_TRUE(count);
    EXPECT_EQ(count->fill, (platform::Color{1, 0, 0, 1})) << "marked as not held";
}

TEST_F(Stealing, AWitnessFromTheTeamAndAPaidOneMakeTheGuardLetGo) {
    atWorkPlace("bg_breakroom", "breakroom");
    // The two witnesses are won differently. inmate1 vouches for free as a member of the escape
    // team, while inmate2 has a relation of 45 and wants 15 of the 20 held, which leaves 5.
    inmate1->escapeTeam = true;
    data().relationPrisoner[21] = 45;
    data().money = 20;
    stealAndLose();
    ASSERT_TRUE(tapButtonOnceShown(harness, "stealFailed")) << ::testing::PrintToString(barCommands(game)) << (game.outComeGrp.group ? " panel" : "");
    harness.ms(800);
    talkThrough();

    select(inmate1);
    ASSERT_TRUE(tapButtonOnceShown(harness, "help"));
    harness.ms(500);
    EXPECT_EQ(game.sceneGrp.helpConvince, 1);
    EXPECT_EQ(bubbleLine(game), game.texts.text("stealFailed", 22));
    talkThrough();
    // One witness is not enough, so solitary is still the only way out. At a count of 2 the row
    // changes to "leave".
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"solitary"}));

    select(inmate2);
    ASSERT_TRUE(tapButtonOnceShown(harness, "help"));
    harness.ms(500);
    // The first press of "help" only makes the offer. The money goes with the second press.
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"back", "help"}));
    ASSERT_TRUE(tapButtonOnceShown(harness, "help"));
    EXPECT_EQ(data().money, 5);
    tapPanelsAway(harness);
    EXPECT_EQ(game.sceneGrp.helpConvince, 2);
    // "help" is gone from his row once he has vouched, so the same inmate cannot be asked for the
    // second voice as well.
    EXPECT_EQ(*inmate2->charSkillArray, (std::vector<std::string>{"deselect", "blame"}));
    talkThrough();
    EXPECT_EQ(barCommands(game), (std::vector<std::string>{"leave"}));
    EXPECT_TRUE(game.sceneGrp.changeSceneNow);
}

TEST_F(Stealing, WhoRefusesToVouchByRelation) {
    struct Case {
        int relation;
        int line;
        std::vector<std::string> bar;
    };
    // 45 is the lowest relation that gets an offer, and 44 is already refused. The refusals at 44,
    // 5 and -1 each have a different line.
    const Case cases[] = {
        {45, 28, {"back", "help"}}, {44, 32, {"continue"}}, {5, 33, {"continue"}}, {-1, 34, {"continue"}}};
    atWorkPlace("bg_breakroom", "breakroom");
    stealAndLose();
    ASSERT_TRUE(tapButtonOnceShown(harness, "stealFailed")) << ::testing::PrintToString(barCommands(game)) << (game.outComeGrp.group ? " panel" : "");
    harness.ms(800);
    talkThrough();
    // All cases share one capture, so each pass must leave the scene as it found it. The offer at
    // 45 is declined with "back", because accepting it would add a witness and change the later
    // rows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relation);
        data().relationPrisoner[20] = c.relation;
        select(inmate1);
        ASSERT_TRUE(tapButtonOnceShown(harness, "help"));
        harness.ms(500);
        // Only the first 12 characters are compared, so the rest of the line may differ from the
        // table's text.
        EXPECT_NE(bubbleLine(game).find(game.texts.text("stealFailed", c.line).substr(0, 12)), std::string::npos);
        EXPECT_EQ(barCommands(game), c.bar);
        if (c.bar.front() == "back") ASSERT_TRUE(tapButtonOnceShown(harness, "back"));
        else talkThrough();
        harness.ms(500);
        // Some answers may already have deselected him, so this is done only if somebody is still
        // selected.
        if (game.sceneGrp.currentSelectedChar) barHooks(game).deselectChar(game);
        showLocationRow(game);
        harness.ms(300);
    }
}

}  // namespace
}  // namespace game::test
