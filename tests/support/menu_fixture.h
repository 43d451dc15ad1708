#pragma once
// The main menu on the headless harness: a game started on documents of the
// test's choosing, with the guards walked in.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "game/figure/char_figure.h"
#include "game/figure/walk_arrow.h"
#include "game/game.h"
#include "game/shell/history_record.h"
#include "game/shell/storage.h"
#include "game/stage/main_menu.h"
#include "platform/json.h"
#include "support/bar_reading.h"
#include "support/game_harness.h"

namespace game::test {

inline constexpr double kGuardsArriveMs = 1600;  // the last sets off at 500 ms and walks 320 units
inline constexpr double kPageArrivesMs = 1800;   // the last of ten sets off at 675 ms

// A hall of fame with these records (by roster number) and completed goals.
inline std::string historyFile(const OneList<int>& records, int goals, std::string version = kGameVersion,
                               std::optional<int> reminder = 1) {
    HistoryData history;
    for (const int head : records) history.prisoner.push_back({.head = head});
    for (int n = 1; n <= goals; ++n) history.personalGoal.push_back(n);
    history.version = std::move(version);
    history.rateItReminder = reminder;
    return platform::encodeJson(history);
}

class MenuTest : public ::testing::Test {
protected:
    void start(std::map<std::string, std::string> documents = {{kLanguageFile, "\"en\""}}, std::string language = "") {
        if (!language.empty()) documents[kLanguageFile] = "\"" + language + "\"";
        harness = std::make_unique<GameHarness>(HarnessOptions{.seed = 3, .documents = std::move(documents)});
        harness->ms(kGuardsArriveMs);
    }

    Game& game() { return harness->game(); }
    SceneGrp& scene() { return game().sceneGrp; }
    CharFigurePtr guard(int position) { return scene().guardCharArray.at(static_cast<std::size_t>(position - 1)); }
    bool tapGuard(int position) { return harness->tapReachable(guard(position)); }
    // The page's figures' roster numbers, lowest on screen first.
    std::vector<int> pageNumbers() {
        std::vector<int> numbers;
        for (const auto& figure : scene().menu->newGameCharArray) numbers.push_back(figure->charNum);
        return numbers;
    }
    bool tapArrow(const std::shared_ptr<WalkArrow>& arrow) { return arrow && harness->tapReachable(arrow); }

    std::unique_ptr<GameHarness> harness;
};

}  // namespace game::test
