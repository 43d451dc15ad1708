// The seeded soak: whole games played by random presses of the buttons the
// bar offers, random taps on the people and the walk arrows, and the day's
// schedule, checking the game's invariants after every press.
//
// CI runs a short soak. The full one is 100 games of 30 days:
//   QUARNEL_SOAK_GAMES=100 QUARNEL_SOAK_DAYS=30 build/release/game_tests --gtest_filter='Soak.*'
// (and the same with build/sanitize/game_tests, the ASan and UBSan build).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/core/shuffle.h"
#include "game/interface/command_button.h"
#include "game/stage/schedule.h"
#include "support/new_game_fixture.h"

namespace game::test {
namespace {

constexpr int kPressesPerPart = 20;  // of the morning, the afternoon and the evening
constexpr int kMorning = 6;
constexpr int kAfternoon = 13;
constexpr int kEvening = 20;

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

class Soak {
public:
    Soak(std::uint64_t seed, int prisoner) : harness_({.seed = seed}), game_(harness_.game()), random_(seed * 7919 + 1) {
        startNewGame(game_, prisoner);
        game_.data.tutorial = 11;  // the tours have a test of their own
        goToScheduledLocation(game_);
        settle();
    }

    // Plays one day: a part in the yard, one in the cell blocks, one in the own cell.
    void playDay() {
        for (const int hour : {kAfternoon, kEvening, kMorning + 24}) {
            for (int press = 0; press < kPressesPerPart && !over(); ++press) {
                act();
                checkInvariants();
                if (::testing::Test::HasFatalFailure()) return;
            }
            if (over()) return;
            moveClockTo(hour);
            checkInvariants();
        }
    }

    // An ending has written its end result.
    bool over() const { return !game_.data.myRecord.endResult.empty(); }
    int day() const { return days_; }

private:
    void settle() { harness_.ms(random_.random(200, 1200)); }

    std::vector<CommandButtonPtr> barButtons() const {
        std::vector<CommandButtonPtr> shown;
        for (const auto& button : game_.btmNavGrp.buttonGrp)
            if (button && !button->isRemoved() && button->isVisible) shown.push_back(button);
        return shown;
    }

    // A press of a bar button mostly; now and then a tap on a walk arrow, a
    // figure or anywhere (which also closes an outcome panel).
    void act() {
        const auto alerts = harness_.runtime().native().openAlerts();
        if (!alerts.empty()) {
            harness_.runtime().native().answerAlert(alerts.back().handle, 1);
        } else if (const auto buttons = barButtons(); !buttons.empty() && random_.random(1, 10) <= 7) {
            harness_.tapButton(pick(random_, buttons)->whichButton);
        } else if (const auto arrow = random_.random(1, 2) == 1 ? game_.sceneGrp.b_walk_left : game_.sceneGrp.b_walk_right;
                   arrow && !arrow->isRemoved() && random_.random(1, 3) == 1) {
            harness_.tap(arrow->x, arrow->y);
        } else if (const auto& figures = game_.sceneGrp.allCharArray; !figures.empty() && random_.random(1, 2) == 1) {
            const CharFigurePtr figure = pick(random_, figures);
            harness_.tap(figure->x, figure->y - 30);
        } else {
            harness_.tap(random_.random(10, 310), random_.random(60, 470));
        }
        settle();
    }

    // The day moves on by the game's clock; whatever the row then offers
    // (a "leave" when a change falls due) is pressed, else the schedule is followed.
    void moveClockTo(int hour) {
        GameData& data = game_.data;
        const int hours = ((hour - data.myTime) % 24 + 24) % 24;
        const int before = data.myTime + 24 * data.myDay;
        game_.hooks.updateClock(game_, hours);
        if (data.myTime + 24 * data.myDay == before) passHoursWithoutClock(hours);
        if (!harness_.tapButton("leave")) goToScheduledLocation(game_);
        settle();
        if (hour >= 24) ++days_;
    }

    // Until the clock is there, the hours pass and the midnight rolls the day over here.
    void passHoursWithoutClock(int hours) {
        GameData& data = game_.data;
        data.myTime += hours;
        while (data.myTime >= 24) {
            data.myTime -= 24;
            ++data.myDay;
            weeklyReset_f(game_);
            data.weeklyReset.anotherDay = true;
        }
    }

    void checkInvariants() {
        const GameData& data = game_.data;
        for (int need = 1; need <= data.stats.size(); ++need) {
            ASSERT_GE(data.stats[need], 0) << "need " << need;
            ASSERT_LE(data.stats[need], 100) << "need " << need;
        }
        for (const OneList<int>* relations : {&data.relationPrisoner, &data.relationGuards, &data.gangRelation})
            for (const int value : *relations) {
                ASSERT_GE(value, -100);
                ASSERT_LE(value, 100);
            }
        for (const auto& [who, value] : data.outsider) {
            ASSERT_GE(value, -100) << who;
            ASSERT_LE(value, 100) << who;
        }
        for (const InventoryRow& row : data.inventory) ASSERT_GE(row.count, 0) << row.item;
        ASSERT_GE(data.money, 0);
        checkModalState();
    }

    // Every blocker on stage is the one its slot holds, and one outcome panel at most stands.
    void checkModalState() {
        const Blockers& blockers = game_.blockers;
        std::set<const platform::Node*> held;
        for (const auto& blocker : blockers.slots)
            if (blocker) held.insert(blocker.get());
        if (blockers.invisible) held.insert(blockers.invisible.get());
        if (const auto& open = game_.outComeGrp.group;
            open && std::none_of(panels_.begin(), panels_.end(), [&](const auto& seen) { return seen.lock() == open; }))
            panels_.push_back(open);
        int panelsUp = 0;
        for (const auto& panel : panels_)
            if (const auto shown = panel.lock(); shown && shown->parent()) ++panelsUp;
        ASSERT_LE(panelsUp, 1) << "outcome panels on stage";
        for (const auto& node : harness_.runtime().stage().children()) {
            if (const auto blocker = std::dynamic_pointer_cast<Blocker>(node)) {
                ASSERT_TRUE(held.contains(blocker.get())) << "a blocker no slot holds";
            }
        }
    }

    GameHarness harness_;
    Game& game_;
    Random random_;
    std::vector<std::weak_ptr<platform::Group>> panels_;
    int days_ = 0;
};

TEST(Soak, RandomPlayKeepsEveryInvariantDayAfterDay) {
    const int games = fromEnvironment("QUARNEL_SOAK_GAMES", 10);
    const int days = fromEnvironment("QUARNEL_SOAK_DAYS", 10);
    const int prisoners[] = {kPlainPrisoner, 2, 6, 11, 20};
    for (int g = 1; g <= games; ++g) {
        Soak soak(static_cast<std::uint64_t>(g), prisoners[g % std::size(prisoners)]);
        while (soak.day() < days && !soak.over()) {
            soak.playDay();
            ASSERT_FALSE(::testing::Test::HasFatalFailure()) << "game " << g << " day " << soak.day();
        }
    }
}

}  // namespace
}  // namespace game::test
