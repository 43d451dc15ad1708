// A game killed while a save point writes its files leaves each file old or
// new, never torn, and the Data file never behind the History file: each save
// point's own write path, SIGKILLed at several delays into a run of saves.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "game/pages/record_writer.h"
#include "game/shell/game_data_file.h"
#include "game/shell/history_record.h"
#include "game/shell/settings.h"
#include "game/shell/storage.h"
#include "platform/storage.h"
#include "support/game_harness.h"
#include "support/new_game_fixture.h"
#include "support/storage_temp_dir.h"

namespace game {
namespace {

// Which save a file holds, read as the game reads it; nothing when it is torn.
using SaveNumber = std::function<std::optional<int>(const std::string& text)>;

std::optional<int> dataSave(const std::string& text) {
    const auto data = platform::decodeJson<GameData>(text);
    return data ? std::optional(data->myDay) : std::nullopt;
}

std::optional<int> historySave(const std::string& text) {
    const auto history = platform::decodeJson<HistoryData>(text);
    return history ? history->rateItReminder : std::nullopt;
}

struct SavedFile {
    const char* name;
    SaveNumber number;
};

struct SavePoint {
    const char* name;
    // Makes save `n` differ from the others and writes it through the game's call.
    std::function<void(Game&, int n)> save;
    std::vector<SavedFile> files;  // in the order they are written
};

const std::vector<SavePoint>& savePoints() {
    static const std::vector<SavePoint> points{
        {"a night's sleep, an escape's start, a lesson of the tutorial (saveRunningGame)",
         [](Game& game, int n) {
             game.data.myDay = n;
             game.history.rateItReminder = n;
             saveRunningGame(game, [](Game&, bool) {});
         },
         {{kDataFile, dataSave}, {kHistoryFile, historySave}}},
        {"an ending's record in the hall of fame (saveRecord)",
         [](Game& game, int n) {
             game.history.rateItReminder = n;
             saveRecord(game);
         },
         {{kHistoryFile, historySave}}},
        {"the sound settings (saveMusicSetting)",
         [](Game& game, int n) {
             game.musicSetting[kScreenshotCount] = n;
             saveMusicSetting(game);
         },
         {{kMusicFile,
           [](const std::string& text) -> std::optional<int> {
               const auto values = platform::decodeJson<std::vector<double>>(text);
               if (!values || values->size() != kMusicSettingSize) return std::nullopt;
               return static_cast<int>(values->back());
           }}}},
        {"the language chosen (the language file)",
         [](Game& game, int n) { saveJsonFile(game, kLanguageFile, std::string(n % 2 ? "fr" : "en")); },
         {{kLanguageFile, [](const std::string& text) -> std::optional<int> {
               const auto code = platform::decodeJson<std::string>(text);
               return code && (*code == "en" || *code == "fr") ? std::optional(0) : std::nullopt;
           }}}},
    };
    return points;
}

constexpr int kSaves = 400;

// The child: a game on `dir` makes save 0 durable, says so on `ready`, then saves until killed.
[[noreturn]] void saveUntilKilled(const SavePoint& point, const std::filesystem::path& dir, int ready) {
    {
        test::GameHarness harness({.documentsDir = dir});
        Game& game = harness.game();
        test::startNewGame(game, test::kPlainPrisoner);
        point.save(game, 0);
        game.storage.waitForWrites();
        (void)!::write(ready, "r", 1);
        for (int n = 1; n <= kSaves; ++n) point.save(game, n);
        game.storage.waitForWrites();
    }
    ::_exit(0);
}

TEST(SavePointKillTest, EverySavePointKilledDuringItsWritesLeavesEachFileOldOrNew) {
    for (const SavePoint& point : savePoints()) {
        for (const int delayUs : {0, 1500, 4000, 9000, 20000, 45000}) {
            SCOPED_TRACE(std::string(point.name) + ", killed after " + std::to_string(delayUs) + " us");
            platform::test::TempDir dir;
            int ready[2];
            ASSERT_EQ(::pipe(ready), 0);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(ready[0]);
                saveUntilKilled(point, dir.path(), ready[1]);
            }
            ::close(ready[1]);
            char byte = 0;
            const bool started = ::read(ready[0], &byte, 1) == 1;
            ::close(ready[0]);
            std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            ASSERT_TRUE(started) << "the game did not make its first save";
            std::vector<int> held;
            for (const SavedFile& file : point.files) {
                const auto number = file.number(platform::test::readWholeFile(dir / file.name));
                EXPECT_TRUE(number && *number >= 0 && *number <= kSaves) << file.name << " is torn";
                held.push_back(number.value_or(-1));
            }
            // Written in order: a later file holds the same save as an earlier one or the save before.
            for (std::size_t i = 1; i < held.size(); ++i)
                EXPECT_TRUE(held[i] == held[i - 1] || held[i] == held[i - 1] - 1)
                    << point.files[i - 1].name << " holds " << held[i - 1] << ", " << point.files[i].name << " " << held[i];
            // What the kill left behind is cleaned away when the storage opens again.
            platform::Storage reopened(dir.path());
            for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
                EXPECT_FALSE(platform::isTemporaryFileName(entry.path().filename().string())) << entry.path();
        }
    }
}

}  // namespace
}  // namespace game
