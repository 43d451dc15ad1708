/*
 * Checks the six cell blocks: their command rows, guards, background pictures, adverts, the day's
 * random event and the handover to the tutorial. Each test sets the game data that a block reads,
 * builds the block and looks at the resulting scene, bubble or flags. Hour, event location and
 * event flag act together, since an event that is due also silences the adverts. Where one test
 * builds several times, state from the last build stays in the game data, so the loops set it
 * again for each case.
 */
#include <gtest/gtest.h>

#include "area_fixture.h"
#include "game/bar/bar_hooks.h"
#include "game/figure/walk_arrow.h"
#include "platform/image.h"

namespace game::test {
namespace {

// A test that needs the hook replaced must do so before it builds a block, since the arrival is
// what makes the event due.
class CellBlocks : public AreaTest {
protected:
    // The event does not start: these tests see it fall due (its start has tests of its own).
    void keepTheEventDue() { barHooks(game).createRandomEvent.install([](Game&, const std::string&, bool) { return false; }); }
};

TEST_F(CellBlocks, EachBlockHasItsRowBeforeTheJobButtons) {
    struct Case {
        const char* block;
        bool anyone;
        std::vector<std::string> start;
    };
    const Case cases[] = {
        {"bg_cell1", true, {"watchTV"}},  {"bg_cell1", false, {"watchTV"}},
        {"bg_cell2", true, {"bet"}},      {"bg_cell2", false, {}},
        {"bg_cell3", true, {"gamble", "cheat"}}, {"bg_cell3", false, {}},
        {"bg_cell4", true, {"commonJobs"}}, {"bg_cell4", false, {"commonJobs"}},
        {"bg_cell5", true, {}},           {"bg_cell6", true, {}},
    };
    for (const Case& c : cases) {
        for (const auto& gang : kGangKeys) present(gang) = c.anyone ? gangMembers(gang, 2) : OneList<int>{};
        build(c.block);
        const std::vector<std::string> shown = row();
        // The block's own commands come first and three more follow, so block 3 shows five
        // commands with people in it and three when empty.
        ASSERT_EQ(shown.size(), c.start.size() + 3) << c.block << c.anyone;
        EXPECT_EQ(std::vector(shown.begin(), shown.begin() + static_cast<long>(c.start.size())), c.start) << c.block;
        EXPECT_EQ(shown.back(), "idle");
        EXPECT_EQ(scene.locationName, "cell");
        // The shop figure needs both people and a command of the block's own. Empty block 4
        // therefore keeps commonJobs without a figure, and blocks 5 and 6 have none even when
        // full.
        EXPECT_EQ(static_cast<bool>(scene.shopChar), c.anyone && c.start != std::vector<std::string>{}) << c.block;
    }
}

TEST_F(CellBlocks, TheGuardsOfferTheirServicesAndGuardThreeNamesThePlayersGang) {
    build("bg_cell5");
    ASSERT_TRUE(scene.guardChar);
    EXPECT_EQ(scene.guardChar->charNum, 3);
    EXPECT_EQ(scene.guardChar->charSkillArray,
              (std::vector<std::string>{"deselect", "bribeGuards", "gangRank", "keyExecutionMold", "beatUp"}));
    data().charInfos.gang = "goldCoin";
    build("bg_cell5");
    // Index 2 is the third command, because this list counts from 0, unlike the game's one-based
    // lists.
    EXPECT_EQ((*scene.guardChar->charSkillArray)[2], "gangRankgoldCoin");
    build("bg_cell6");
    EXPECT_EQ(scene.guardChar->charNum, 4);
    EXPECT_EQ(scene.guardChar->charSkillArray,
              (std::vector<std::string>{"deselect", "bribeGuards", "changeCell", "keyLaundryMold", "beatUp"}));
    // The row of blocks ends here, so there is no way further right, just as block 1 has no way
    // left.
    EXPECT_TRUE(scene.b_walk_right->isRemoved());
    build("bg_cell1");
    EXPECT_TRUE(scene.b_walk_left->isRemoved());
}

TEST_F(CellBlocks, BlockTwoShowsTheFightDayAndTheChinesePicture) {
    // The picture is the lowest child of the layer, and the cast relies on that child being an
    // image.
    const auto background = [this] { return std::static_pointer_cast<platform::Image>(scene.layer->child(0))->name; };
    data().weeklyReset.boxingInfo.boxingWeek = 2;
    build("bg_cell2");
    EXPECT_EQ(background(), "bg_cell2_2.png");
    data().weeklyReset.boxingInfo.boxingWeek = 1;
    build("bg_cell2");
    EXPECT_EQ(background(), "bg_cell2.png");
    // The boxing week is still 1, so the language alone changes the picture. Block 3 below keeps
    // its plain one in Chinese.
    game.texts = Texts::load(game.options.dataDir / "content", "cn");
    build("bg_cell2");
    EXPECT_EQ(background(), "bg_cell2_cn.png");
    build("bg_cell3");
    EXPECT_EQ(background(), "bg_cell3.png");
}

TEST_F(CellBlocks, TheAfternoonMakesTheDaysEventDue) {
    keepTheEventDue();
    struct Case {
        int hour;
        const char* place;
        const char* placeAfter;
        bool due;
    };
    // An event meant for the cells falls due from 14 o'clock. One still waiting outdoors moves to
    // the cells from 12 and is due at once, so 12 is enough there while 13 is too early for a cell
    // event. An ended event stays ended at any hour tried.
    const Case cases[] = {
        {13, "cell", "cell", false},   {14, "cell", "cell", true},   {18, "cell", "cell", true},
        {12, "outdoor", "cell", true}, {13, "outdoor", "cell", true}, {11, "outdoor", "outdoor", false},
        {15, "ended", "ended", false},
    };
    for (const Case& c : cases) {
        data().myTime = c.hour;
        data().weeklyReset.randomEventLocation = c.place;
        data().weeklyReset.randomEventNow = false;
        build("bg_cell6");
        EXPECT_EQ(data().weeklyReset.randomEventLocation, c.placeAfter) << c.hour << c.place;
        EXPECT_EQ(data().weeklyReset.randomEventNow, c.due) << c.hour << c.place;
    }
}

TEST_F(CellBlocks, ANewlyDueEventLetsTheRipLineBeSaidButSilencesTheAdvert) {
    data().tutorialBuy = 1;
    data().stats = {20, 80, 80};
    data().notHappyCount = 1;
    present("heartBreakers") = gangMembers("heartBreakers", 2);
    data().weeklyReset.randomEventLocation = "cell";  // the day's draw: due from 14 o'clock
    data().weeklyReset.randomEventNow = false;
    data().myTime = 13;
    build("bg_cell1");
    EXPECT_EQ(bubbleLine(game), "Cheer up with a snack!");
    data().myTime = 14;
    build("bg_cell1");
    EXPECT_EQ(bubbleLine(game), "");
    // With the gang gone and the flag reset, the event falls due during this build and the line
    // about the missing gang is still said. When the flag is already set before the build, as in
    // the last step, even that line is left out.
    present("heartBreakers") = {};
    data().weeklyReset.randomEventNow = false;
    build("bg_cell1");
    EXPECT_EQ(bubbleLine(game), "Nobody from Heart Breakers around here.");
    data().weeklyReset.randomEventNow = true;
    build("bg_cell1");
    EXPECT_EQ(bubbleLine(game), "");
}

TEST_F(CellBlocks, AdvertsFollowTheFirstRuleThatApplies) {
    struct Case {
        int happiness, notHappy, health, notHealthy;
        std::vector<int> entryByBlock;  // of shopAds; 0 nothing
    };
    // Low happiness is tried first and gives entries 5 and 2. With happiness at 80, low health
    // gives 3 in block 1 and 4 in block 3. Block 4 has no advert in any case.
    const Case cases[] = {
        {20, 1, 20, 1, {5, 2, 0, 0}},
        {80, 0, 20, 1, {3, 0, 4, 0}},
        {80, 0, 80, 0, {0, 0, 0, 0}},
    };
    for (const auto& gang : kGangKeys) present(gang) = gangMembers(gang, 2);
    // At 13 o'clock the cell event is not yet due; an hour later it would silence the adverts.
    data().myTime = 13;
    data().weeklyReset.randomEventLocation = "cell";
    for (const Case& c : cases) {
        data().stats = {c.happiness, 80, c.health};
        data().notHappyCount = c.notHappy;
        data().notHealthyCount = c.notHealthy;
        for (int block = 1; block <= 4; ++block) {
            build("bg_cell" + std::to_string(block));
            const int entry = c.entryByBlock[static_cast<std::size_t>(block - 1)];
            EXPECT_EQ(bubbleLine(game), entry ? game.texts.text("shopAds", entry) : "") << "block " << block;
        }
    }
}

TEST_F(CellBlocks, TheTourStatesHandOverToTheTutorial) {
    struct Case {
        std::optional<int> before;
        int after;
        bool handedOver;
    };
    // An unset state, 5 and 9 all restart at 1, while 10 is handed over unchanged. At 11 the tours
    // are over and the tutorial is not called.
    const Case cases[] = {{std::nullopt, 1, true}, {5, 1, true}, {9, 1, true}, {10, 10, true}, {11, 11, false}};
    keepTheEventDue();
    // At 15 o'clock a cell event would normally be due, so a flag that stays false shows the tour
    // at work.
    data().myTime = 15;
    for (const Case& c : cases) {
        tutorialArrivals = 0;
        data().tutorial = c.before;
        data().weeklyReset.randomEventLocation = "cell";
        data().weeklyReset.randomEventNow = false;
        build("bg_cell4");
        EXPECT_EQ(data().tutorial, c.after);
        EXPECT_EQ(tutorialArrivals, c.handedOver ? 1 : 0);
        EXPECT_EQ(data().weeklyReset.randomEventNow, !c.handedOver);  // the tour keeps the event back
    }
}

}  // namespace
}  // namespace game::test
