/*
 * Checks what the yard areas put on stage for a given state of the game data. Tests fill in gangs,
 * titles, stats and weekly lists first and then build an area, because the figures, buttons, lines
 * and music are chosen during the build. The data carries over from one build to the next, while
 * the stage is made anew, so a test can change one value and build again to see its effect. The
 * last tests also run the clock to follow the chatter of a gang that was taken over.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "area_fixture.h"
#include "game/figure/walk_arrow.h"
#include "platform/image.h"
#include "platform/text.h"

namespace game::test {
namespace {

using YardAreas = AreaTest;

// Looks only at the layer's direct children; a picture inside a nested group is not found. Nodes
// that aren't images fail the cast and are passed over.
bool hasPicture(const platform::Group& layer, const std::string& name) {
    for (const auto& node : layer.children())
        if (const auto picture = std::dynamic_pointer_cast<platform::Image>(node); picture && picture->name == name)
            return true;
    return false;
}

TEST_F(YardAreas, AFullGangAreaPlacesItsTenMembersWithTheShopkeeperAndHisSign) {
    present("rosesAndGuns") = gangMembers("rosesAndGuns", 10);
    build("bg_outdoor2");
    ASSERT_EQ(inmates().size(), 10u);
    const CharFigurePtr shop = scene.shopChar;
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop, inmates().front());  // placed first in this area
    EXPECT_DOUBLE_EQ(shop->x, 25);
    EXPECT_DOUBLE_EQ(shop->y, scene.bgY - 55);
    EXPECT_TRUE(shop->charLeaveMoveLeft);
    EXPECT_EQ(shop->charSkillArray, (std::vector<std::string>{"deselect", "shop"}));
    EXPECT_EQ(shop->myDialogue, "Roses & Guns tools! Fix anything, break anything.");
    // The sign must be the very next child after the shopkeeper, so nothing is placed between the
    // two in drawing order.
    const auto sign = std::dynamic_pointer_cast<platform::Image>(
        scene.layer->child(*scene.layer->indexOf(*shop) + 1));
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->name, "en/shopSign.png");
    EXPECT_DOUBLE_EQ(sign->y, shop->y - 5);
    // The wanderers of the table.
    const auto people = inmates();
    const auto walkers = std::count_if(people.begin(), people.end(), [](const CharFigurePtr& f) { return f->walkMore; });
    EXPECT_EQ(walkers, 6);
    EXPECT_DOUBLE_EQ(scene.mainChar->x, 160);
    EXPECT_DOUBLE_EQ(scene.mainChar->y, 380);
    EXPECT_EQ(scene.locationName, "outdoor");
    // The list runs over the whole yard, not just the area that was built.
    EXPECT_EQ(game.currentLocationArray.front(), "bg_outdoor1");
    EXPECT_EQ(game.currentLocationArray.back(), "bg_outdoor6");
}

// OneList counts from 1, so four members are members[1] to members[4]. With the second in solitary
// and the third injured, the first and last remain.
TEST_F(YardAreas, MissingMembersAndThoseAwayTodayLeaveTheStage) {
    const OneList<int> members = gangMembers("goldCoin", 4);
    present("goldCoin") = members;
    data().weeklyReset.solitaryList = {members[2]};
    data().weeklyReset.injuredList = {members[3]};
    build("bg_outdoor3");
    std::vector<int> shown;
    for (const auto& f : inmates()) shown.push_back(f->charNum);
    // Placing order need not follow list order, so the numbers are sorted before comparing; the
    // expected pair relies on gangMembers giving ascending numbers.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<int>{members[1], members[4]}));
    // Absent members may hold a place while the area is being built, but none may stay in the list
    // afterwards.
    for (const auto& f : scene.allCharArray) EXPECT_FALSE(f->phantom);
}

TEST_F(YardAreas, AnEmptyGangAreaHasNoShopAndThePlayerSaysTheRipLine) {
    present("mobsters") = {};
    build("bg_outdoor4");
    EXPECT_FALSE(scene.shopChar);
    EXPECT_TRUE(inmates().empty());
    EXPECT_FALSE(hasPicture(*scene.layer, "en/shopSign.png"));
    EXPECT_EQ(bubbleLine(game), "Nobody from The Mobsters around here.");
    // With no shopkeeper on stage the line has to come from the player's own figure.
    EXPECT_EQ(bubbleSpeaker(game).get(), scene.mainChar.get());
    EXPECT_TRUE(scene.allCharClickable);
    EXPECT_EQ(barCommands(game), row());
    // An empty area also loses its join button and its activity, which would otherwise stand
    // before these three.
    EXPECT_EQ(row().size(), 3u);  // the job buttons only
    EXPECT_EQ(row()[1], "nap");

    // A member of the gang hears his own gang's version, unless the event is due.
    data().charInfos.gang = "mobsters";
    data().gangRank = 4;
    // The gang is still empty from the first build, so only the player's membership and rank
    // differ.
    build("bg_outdoor4");
    EXPECT_EQ(bubbleLine(game), "Where is everyone? No sign of The Mobsters...");
    EXPECT_EQ(row()[0], "gangLogo1");
    data().weeklyReset.randomEventNow = true;
    build("bg_outdoor4");
    EXPECT_EQ(bubbleLine(game), "");
}

// The gang number in a button belongs to the gang holding the area, not to the area: bg_outdoor1
// gives 3, bg_outdoor2 gives 4, bg_outdoor3 gives 2 and bg_outdoor4 gives 1.
struct RowCase {
    const char* gang;  // the player's
    int rank;
    std::vector<std::string> titles;
    const char* area;
    std::vector<std::string> start;  // the row before the job buttons
};

TEST_F(YardAreas, TheAreaRowFollowsThePlayersGangRankAndTakeOvers) {
    // Away from his own area a member of rank 1 is offered the take-over where others see the join
    // button, until he has that gang's title. The title for gang 3 removes takeOver3 in
    // bg_outdoor1 but leaves takeOver4 in bg_outdoor2. In his own area the logo shows at either
    // rank.
    const RowCase cases[] = {
        {"", 0, {}, "bg_outdoor1", {"joinGang3", "chat"}},
        {"goldCoin", 4, {}, "bg_outdoor1", {"joinGang3", "chat"}},
        {"goldCoin", 1, {}, "bg_outdoor1", {"takeOver3", "chat"}},
        {"goldCoin", 1, {"titles_takeOver3"}, "bg_outdoor1", {"chat"}},
        {"goldCoin", 1, {"titles_takeOver3"}, "bg_outdoor2", {"takeOver4", "basketball"}},
        {"goldCoin", 4, {}, "bg_outdoor3", {"gangLogo2", "chess"}},
        {"goldCoin", 1, {}, "bg_outdoor3", {"gangLogo2", "chess"}},
        {"", 0, {}, "bg_outdoor4", {"joinGang1", "bodyBuilding"}},
        {"", 0, {}, "bg_outdoor5", {"phone"}},
        {"", 0, {}, "bg_outdoor6", {}},
    };
    // Each gang needs members on stage, since an empty area drops its own buttons and would hide
    // what the table compares.
    for (const auto& gang : kGangKeys) present(gang) = gangMembers(gang, 3);
    for (const RowCase& c : cases) {
        data().charInfos.gang = c.gang;
        data().gangRank = c.rank;
        data().titles = OneList<std::string>(c.titles);
        build(c.area);
        std::vector<std::string> expected = c.start;
        const std::vector<std::string> shown = row();
        // Must stop the test on a mismatch: the slice and the index counted back from the end
        // below would run outside a shorter row.
        ASSERT_EQ(shown.size(), expected.size() + 3) << c.area << " " << c.gang << c.rank;
        EXPECT_EQ(std::vector(shown.begin(), shown.begin() + static_cast<long>(expected.size())), expected) << c.area;
        // A prefix test, because the work button carries a suffix after "goWork".
        EXPECT_EQ(shown[shown.size() - 3].rfind("goWork", 0), 0u) << c.area;
        EXPECT_EQ(shown.back(), "idle");
    }
}

TEST_F(YardAreas, TheGuardsHaveTheirServicesAndTheEndsLoseAnArrow) {
    build("bg_outdoor5");
    ASSERT_TRUE(scene.guardChar);
    EXPECT_EQ(scene.guardChar->charNum, 2);
    EXPECT_EQ(scene.guardChar->charSkillArray, (std::vector<std::string>{"deselect", "bribeGuards", "sampleID", "beatUp"}));
    EXPECT_FALSE(scene.b_walk_left->isRemoved());
    EXPECT_FALSE(scene.b_walk_right->isRemoved());
    build("bg_outdoor6");
    EXPECT_EQ(scene.guardChar->charNum, 1);
    // The two guards offer different services, so the list has to be rebuilt with the area and not
    // kept from the last guard.
    EXPECT_EQ(scene.guardChar->charSkillArray,
              (std::vector<std::string>{"deselect", "bribeGuards", "changeJob", "keyKitchenMold", "beatUp"}));
    EXPECT_TRUE(scene.b_walk_right->isRemoved());
    // The bus-stop front covers the guard and the back rows.
    const auto front = scene.layer->indexOf(*scene.guardChar);
    bool coveredByFront = false;
    for (std::size_t i = *front + 1; i < scene.layer->numChildren(); ++i)
        if (const auto p = std::dynamic_pointer_cast<platform::Image>(scene.layer->child(i)); p && p->name == "bg_outdoor6_2.png")
            coveredByFront = true;
    EXPECT_TRUE(coveredByFront);
    build("bg_outdoor1");
    EXPECT_TRUE(scene.b_walk_left->isRemoved());
    // The guard of the previous area must not linger in the scene once an area without one is
    // built.
    EXPECT_FALSE(scene.guardChar);
}

// A daily track plays on through further builds. When something else or nothing is playing, the
// next in turn starts, and the turn is remembered: 2, then 3 after the night music, then round to
// 1.
TEST_F(YardAreas, TheDailyTracksTakeTurnsOnlyWhenNoneIsPlaying) {
    build("bg_outdoor6");
    EXPECT_EQ(game.currentMusic, "music_daily2");
    build("bg_outdoor5");
    build("bg_cell3");
    EXPECT_EQ(game.currentMusic, "music_daily2");
    createLocation(game, "cell1");
    game.currentMusic = "music_night";
    build("bg_outdoor6");
    EXPECT_EQ(game.currentMusic, "music_daily3");
    game.currentMusic = "";
    build("bg_outdoor6");
    EXPECT_EQ(game.currentMusic, "music_daily1");
}

struct AdvertCase {
    bool shopped;
    int happiness, notHappy, health, notHealthy;
    std::vector<std::string> byArea;  // areas 1 to 4; "" nothing said
};

TEST_F(YardAreas, ShopkeepersAdvertiseByTheFirstRuleThatApplies) {
    // Before the first purchase all four say the same line. After it a low stat counts only with
    // its day counter above zero: happiness 20 with a counter of 0 gives silence in the third row.
    // The first and third shops answer to poor health, the second to low happiness, and the fourth
    // stays quiet.
    const AdvertCase cases[] = {
        {false, 80, 0, 80, 0, {"First time? Tap me and take a look.", "First time? Tap me and take a look.",
                               "First time? Tap me and take a look.", "First time? Tap me and take a look."}},
        {true, 20, 1, 20, 1, {"You look terrible. Eat something.", "Feeling down? I've got something for that.",
                              "You look sick. I've got pills.", ""}},
        {true, 20, 0, 80, 0, {"", "", "", ""}},
        {true, 80, 0, 20, 1, {"You look terrible. Eat something.", "", "You look sick. I've got pills.", ""}},
    };
    for (const auto& gang : kGangKeys) present(gang) = gangMembers(gang, 2);
    for (const AdvertCase& c : cases) {
        data().tutorialBuy = c.shopped ? std::optional<int>(1) : std::nullopt;
        data().stats = {c.happiness, 80, c.health};
        data().notHappyCount = c.notHappy;
        data().notHealthyCount = c.notHealthy;
        for (int area = 1; area <= 4; ++area) {
            build("bg_outdoor" + std::to_string(area));
            EXPECT_EQ(bubbleLine(game), c.byArea[static_cast<std::size_t>(area - 1)]) << "area " << area;
            if (!c.byArea[static_cast<std::size_t>(area - 1)].empty()) {
                EXPECT_EQ(bubbleSpeaker(game).get(), scene.shopChar.get());
            }
        }
    }
    // A shopkeeper away today says nothing; nor during the tours.
    data().tutorialBuy.reset();
    present("heartBreakers") = gangMembers("heartBreakers", 1);
    // The gang's single member is the one who would keep the shop, so listing him as injured
    // leaves nobody to speak.
    data().weeklyReset.injuredList = present("heartBreakers");
    build("bg_outdoor1");
    EXPECT_EQ(bubbleLine(game), "");
    data().weeklyReset.injuredList = {};
    data().tutorial = 2;
    build("bg_outdoor1");
    EXPECT_EQ(bubbleLine(game), "");
    // Of all the builds in this test only the last, with the tour at step 2, reports an arrival.
    EXPECT_EQ(tutorialArrivals, 1);
}

// An unset tutorial becomes step 1 and reports one arrival. At step 5 a further visit changes
// neither the step nor the count.
TEST_F(YardAreas, AFirstYardArrivalStartsTheTourAndLaterStatesLeaveItAlone) {
    data().tutorial.reset();
    build("bg_outdoor6");
    EXPECT_EQ(data().tutorial, 1);
    EXPECT_EQ(tutorialArrivals, 1);
    data().tutorial = 5;
    build("bg_outdoor6");
    EXPECT_EQ(data().tutorial, 5);
    EXPECT_EQ(tutorialArrivals, 1);
}

// Counts the chatter lines now on the layer, told apart from other text by their fill: full red
// with no blue.
int risingLines(const Game& game) {
    int count = 0;
    for (const auto& node : game.sceneGrp.layer->children())
        if (const auto text = std::dynamic_pointer_cast<platform::Text>(node); text && text->fill.r == 1 && text->fill.b == 0)
            ++count;
    return count;
}

TEST_F(YardAreas, ATakenOverGangChattersUntilTheLocationChanges) {
    present("mobsters") = gangMembers("mobsters", 10);
    data().titles = {"titles_takeOver1"};
    createLocation(game, "bg_outdoor4");
    EXPECT_EQ(scene.charTalkArray.size(), 10u);
    EXPECT_EQ(risingLines(game), 2);  // both chains speak at once
    int seen = 0;
    for (int i = 0; i < 60; ++i) {
        harness.ms(100);
        // Lines come and go, so the highest count over six seconds is kept instead of relying on a
        // single moment.
        seen = std::max(seen, risingLines(game));
    }
    EXPECT_GE(seen, 1);
    // Holding the old layer keeps it alive past the rebuild, so its removal from the stage can be
    // checked.
    const auto oldLayer = scene.layer;
    build("bg_outdoor5");
    // Time for a chain left over from the old area to speak again; silence shows that both ended
    // with the change.
    harness.ms(3000);
    EXPECT_EQ(risingLines(game), 0);
    EXPECT_TRUE(scene.charTalkArray.empty());
    EXPECT_EQ(oldLayer->parent(), nullptr);
}

TEST_F(YardAreas, AChainThatPicksAFigureGoneSinceArrivalEnds) {
    // Absent members still fill the talk list, so its size is 10 with only three figures on stage.
    // A chain that picks one of the seven stops for good.
    present("mobsters") = gangMembers("mobsters", 3);  // seven placeholders among the talkers
    data().titles = {"titles_takeOver1"};
    build("bg_outdoor4");
    ASSERT_EQ(scene.charTalkArray.size(), 10u);
    harness.ms(30000);  // both chains have picked a placeholder by now
    // Two more seconds of samples show that the chains have ended and aren't merely pausing
    // between lines.
    for (int i = 0; i < 20; ++i) {
        harness.ms(100);
        EXPECT_EQ(risingLines(game), 0);
    }
}

}  // namespace
}  // namespace game::test
