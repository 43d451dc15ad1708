/*
 * Plays evenings in front of the cell's television, from the price panel to the outcome of each
 * programme. The first press of "watchTV" only shows the price, and later presses each play a
 * programme, take an hour and return to the same two buttons. The cases run in one sitting, so
 * money, stats and clock carry over and are compared with their values just before each press.
 */
#include <gtest/gtest.h>

#include "game/rules/tables/game_table.h"
#include "support/evening_fixture.h"

namespace game::test {
namespace {

class Television : public EveningTest {
protected:
    Television() {
        data().sortPpl["heartBreakers"] = gangMembers("heartBreakers", 3);
        build("bg_cell1", 14);
    }
};

TEST_F(Television, AnEveningInFrontOfTheTelevision) {
    press("watchTV");
    ASSERT_TRUE(game.descriptionGrp);
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(bar(), (std::vector<std::string>{"back", "watchTV"}));
    EXPECT_EQ(data().money, 1000) << "the first press shows the price";

    struct Case {
        int programme;
        double money, happiness, energy;
        const char* item;
    };
    const Case cases[] = {
        {1, -10, 15, 0, "jokes"},
        {3, -10, 30, -10, nullptr},
        {6, -10, 5, 0, "weather"},
        {7, 0, 0, -10, nullptr},
    };
    int hour = 14;
    for (const Case& c : cases) {
        // Fixes which programme comes next, so the expected changes do not depend on the random
        // order.
        dealNext(game.table.tvArray, game.random, c.programme);
        const double money = data().money, happiness = stat(1), energy = stat(2);
        const int items = c.item ? itemCount(c.item) : 0;
        press("watchTV");
        ASSERT_TRUE(panelOpen()) << c.programme;
        EXPECT_FALSE(game.descriptionGrp->isVisible);
        closePanel();
        EXPECT_EQ(data().money, money + c.money) << c.programme;
        EXPECT_EQ(stat(1), happiness + c.happiness) << c.programme;
        EXPECT_EQ(stat(2), energy + c.energy) << c.programme;
        if (c.item) {
            EXPECT_EQ(itemCount(c.item), items + 1) << c.programme;
        }
        // The hour runs on through the cases, from 14 to 18 after the fourth.
        EXPECT_EQ(data().myTime, ++hour);
        EXPECT_TRUE(game.descriptionGrp->isVisible);
        EXPECT_EQ(bar(), (std::vector<std::string>{"back", "watchTV"}));
    }
    EXPECT_EQ(data().myRecord.tvCount, 4);
    press("back");
    harness.ms(800);
    EXPECT_FALSE(game.descriptionGrp);
}

TEST_F(Television, WithoutTenDollarsTheBannerShowsAndNothingElse) {
    // 5 is below the price of 10. Two presses are needed, because the first would not charge
    // anything anyway.
    data().money = 5;
    press("watchTV");
    press("watchTV");
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(data().myTime, 14);
    EXPECT_EQ(data().myRecord.tvCount, 0);
    EXPECT_TRUE(game.btmNavGrp.notEnoughGrp.has_value());
}

}  // namespace
}  // namespace game::test
