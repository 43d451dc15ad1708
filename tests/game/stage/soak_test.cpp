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
#include "game/pages/pages_hooks.h"
#include "game/interface/command_button.h"
#include "game/roll/roll_close.h"
#include "game/figure/char_figure.h"
#include "game/stage/schedule.h"
#include "support/new_game_fixture.h"

namespace game::test {
namespace {

constexpr int kPressesPerPart = 20;
// The parts of a day, each ending at the hour the next begins: the morning in
// the yard, lunch, the afternoon in the cell blocks, the showers, the evening
// (the own cell or boxing night on the roof top), then the next morning.
constexpr int kPartEnds[] = {12, 13, 19, 20, 6 + 24};
constexpr int kAreas = 6;

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

class Soak {
public:
    Soak(std::uint64_t seed, int prisoner) : harness_({.seed = seed}), game_(harness_.game()), random_(seed * 7919 + 1) {
        startNewGame(game_, prisoner);
        game_.data.tutorial = 11;  // the tours have a test of their own
        // The items coach mark and the fight roll's lesson close by the item page, not built yet.
        game_.data.tutorialItem = 1;
        game_.data.tutorialRoll2 = 100;
        goToScheduledLocation(game_);
        settle();
    }

    // Plays one day, part by part.
    void playDay() {
        for (const int hour : kPartEnds) {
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

    // A press of a bar button mostly, often one not yet pressed in this game
    // (so that the pages and places behind rare buttons are reached); now and
    // then a tap on a walk arrow, a figure or anywhere (which also closes an
    // outcome panel).
    void act() {
        const auto alerts = harness_.runtime().native().openAlerts();
        if (!alerts.empty()) {
            harness_.runtime().native().answerAlert(alerts.back().handle, 1);
        } else if (const auto buttons = barButtons(); !buttons.empty() && random_.random(1, 10) <= 7) {
            harness_.tapButton(chooseCommand(buttons));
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

    std::string chooseCommand(const std::vector<CommandButtonPtr>& buttons) {
        std::vector<std::string> fresh;
        for (const auto& button : buttons)
            if (!pressedThisGame_.contains(button->whichButton)) fresh.push_back(button->whichButton);
        const std::string command =
            !fresh.empty() && random_.random(1, 2) == 1 ? pick(random_, fresh) : pick(random_, buttons)->whichButton;
        pressedThisGame_.insert(command);
        return command;
    }

    // The day moves on by the game's clock. Now and then the player takes the
    // "leave" that a due change offers and walks off; else the schedule takes
    // him on, to a yard area or cell block he may have strolled to by the
    // arrows, and what was open in the place he left (a roll panel, a list or
    // the bet page) goes with it, as a leave would close it.
    void moveClockTo(int hour) {
        GameData& data = game_.data;
        const int hours = ((hour - data.myTime) % 24 + 24) % 24;
        const int before = data.myTime + 24 * data.myDay;
        pagesHooks(game_).updateClock(game_, hours);
        if (data.myTime + 24 * data.myDay == before) passHoursWithoutClock(hours);
        if (random_.random(1, 2) == 1 && harness_.tapButton("leaveScene")) {
            harness_.ms(3000);
        } else {
            closeRollDiceGrpNow(game_);
            goToScheduledLocation(game_, strolledTo());
        }
        settle();
        if (hour >= 24) ++days_;
    }

    // An area of the kind the hour leads to, as if reached by the walk arrows.
    std::optional<Location> strolledTo() {
        const int hour = game_.data.myTime;
        const char* prefix = hour >= 6 && hour < 12 ? "bg_outdoor" : hour > 12 && hour < 19 ? "bg_cell" : nullptr;
        if (!prefix) return std::nullopt;
        const int area = random_.random(1, kAreas);
        return Location{.scene = prefix + std::to_string(area), .area = area};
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
    std::set<std::string> pressedThisGame_;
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
