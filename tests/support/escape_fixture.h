#pragma once
// A game in the middle of an escape: a plan whose step under test is on
// screen, built as the escape map's "escape" builds it, an escape team of N
// prisoners, sure rolls, and helpers that play the scene as a player does.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/bar/command_table.h"
#include "game/bar/dispatcher.h"
#include "game/game.h"
#include "game/roll/spin_box.h"
#include "game/rules/records/game_data_escape_plan.h"
#include "game/rules/tables/game_table.h"
#include "game/rules/tables/roster.h"
#include "game/rules/tables/texts.h"
#include "game/figure/char_figure.h"
#include "game/stage/schedule.h"
#include "platform/text.h"
#include "platform/runtime.h"
#include "support/crowd_fixture.h"
#include "support/quiet_stage.h"

namespace game::test {

// A plan step: the route node and its first requirement ("" for none).
inline EscapePlanStep planStep(const std::string& label, const std::string& requirement = "") {
    EscapePlanStep step{.label = label, .mission = 1};
    if (!requirement.empty()) step.requirements = OneList<EscapeRequirement>{{.id = requirement, .count = 1}};
    return step;
}

class EscapeTest : public CrowdTest {
protected:
    explicit EscapeTest(std::uint64_t seed = 1) : CrowdTest(seed) {
        data().weeklyReset.randomEventLocation = "ended";
    }

    // The first `size` prisoners of the roster other than the player, as an escape team.
    std::vector<int> teamOf(int size) const {
        std::vector<int> team;
        for (int number = 1; number <= game.roster.allPrisoners.size() && static_cast<int>(team.size()) < size; ++number)
            if (!game.roster.prisoner(number).isEmpty() && number != kPlainPrisoner && number != data().charInfos.head)
                team.push_back(number);
        return team;
    }
    const GameData& data() const { return game.data; }
    using NewGameTest::data;

    // Starts the escape with the plan and the team, and builds step `step`
    // (from 2; step 1 is the start cell) through the step advance.
    void startEscapeAt(std::vector<EscapePlanStep> plan, int step, int teamSize = 0) {
        data().escapePlans = OneList<EscapePlanStep>(std::move(plan));
        data().escapeTeam = OneList<int>(teamOf(teamSize));
        game.table.escapingNow = true;
        game.table.escapeProgress = step - 1;
        escaptistLeave2(game);
        harness.ms(kSceneFadeMs + 100);
    }

    // Rolls sure to beat every escape target (and a guard's kill roll), or
    // sure to fall short even with the bonuses: every stat 30 (a stat above 10
    // rolls exactly its value) or 1, and playRoll stops the reels at their
    // highest or lowest number.
    void sureRoll(bool win) {
        for (const char* stat : {"str", "agi", "int", "cha", "luck"}) data().charStats.stat(stat) = win ? 30 : 1;
        sureWin_ = win;
    }
    // The open panel's reels stop at their highest (or lowest) number.
    void fixReels(bool high) {
        if (!game.spinBoxGrp) return;
        for (const auto& strip : game.spinBoxGrp->numberGrpArray)
            strip->cheatNum = high ? strip->currentMax : strip->currentMin;
    }

    // A bare escape scene with the plan and a team of `teamSize` but no place's
    // own figures or lines, for tests of the walks and answers themselves.
    // Its presses reach the branch that `onPress` adds.
    void enterBareEscapeScene(int teamSize, std::vector<std::string> row = {"escape"}) {
        clearFirstScreen(game);
        data().escapePlans = {planStep("PRIVATE CELL"), planStep("KITCHEN"), planStep("LAUNDRY ROOM")};
        data().escapeTeam = OneList<int>(teamOf(teamSize));
        game.table.escapingNow = true;
        game.table.escapeProgress = 2;
        scene.layer = game.runtime.stage().insert(std::make_shared<platform::Group>());
        scene.whichScene = kBareEscapeScene;
        scene.locationName = kBareEscapeScene;
        scene.skillButtonArrays = ButtonRow(std::move(row));
    }
    // The bare scene's branch takes `command`.
    void onPress(const std::string& command, CommandHandler handler) {
        auto table = std::make_shared<CommandTable>(*game.commandTable);
        table->addLocation(locationBranch(game), command, std::move(handler));
        game.commandTable = std::move(table);
    }
    static constexpr const char* kBareEscapeScene = "bg_escapeTest";  // a scene without a branch of its own

    std::vector<CharFigurePtr> teamFigures() const {
        std::vector<CharFigurePtr> team;
        for (const CharFigurePtr& figure : scene.allCharArray)
            if (figure && figure->escapeTeam && !figure->isGuard) team.push_back(figure);
        return team;
    }

    // Whether any figure of the escape party is still walking.
    bool partyWalking() const {
        return std::any_of(scene.allCharArray.begin(), scene.allCharArray.end(), [](const CharFigurePtr& f) {
            return f && (f->isPlayer || f->escapeTeam) && f->action == CharAction::walking;
        });
    }

    // Waits until the player and every member have walked in.
    bool waitWalkIn() {
        const int expected = data().escapeTeam.size() + 1;
        return waitFor([this, expected] {
            return !partyWalking() && static_cast<int>(teamFigures().size()) + 1 >= expected && scene.mainChar;
        });
    }

    // Plays a rolled action through the bar: its press opens the panel, a
    // second press rolls, and the result button is pressed once the reels
    // have stopped. Returns the result pressed ("lockPickSuccess", ...), or ""
    // when a step could not be taken.
    std::string playRoll(const std::string& action) {
        if (!press(action)) return "";
        if (!waitFor([this] { return game.rollDiceGrp != nullptr; }, 2000)) return "";
        if (sureWin_) fixReels(*sureWin_);
        if (!press(action)) return "";
        const std::string won = action + "Success";
        const std::string lost = action + "Failed";
        if (!waitFor([this, &won, &lost] { return barShows(won) || barShows(lost); }, 12000)) return "";
        const std::string result = barShows(won) ? won : lost;
        return press(result) ? result : "";
    }

    bool mapOpen() const { return game.escapeMapScroll != nullptr; }

    // Which ending's outcome panel is up: "escapeFailed", "escapeDied",
    // "escapeSucceed", or "" for none.
    std::string endingBegun() const {
        if (!game.outComeGrp.group) return "";
        const std::string shown = squeezed(textsOf(*game.outComeGrp.group));
        for (const auto& [ending, key] : {std::pair{"escapeFailed", "captured"}, std::pair{"escapeDied", "deadEscape"},
                                          std::pair{"escapeSucceed", "escapeSucceed"}})
            if (shown.find(squeezed(game.texts.text("endGame", key))) != std::string::npos) return ending;
        return "";
    }

private:
    std::optional<bool> sureWin_;

    static std::string textsOf(const platform::Node& node) {
        if (const auto* text = dynamic_cast<const platform::Text*>(&node)) return text->text;
        std::string joined;
        if (const auto* group = dynamic_cast<const platform::Group*>(&node))
            for (const auto& child : group->children()) joined += textsOf(*child);
        return joined;
    }
    static std::string squeezed(std::string text) {
        std::erase(text, ' ');
        std::erase(text, '\n');
        return text;
    }
};

}  // namespace game::test
