// Writes queued on the storage's writer thread: in order, whole or not at
// all, reported on the caller's thread, waited for; and a process killed at
// any moment of a save leaves each file old or new, never torn.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/storage.h"
#include "support/storage_temp_dir.h"

namespace platform {
namespace {

TEST(StorageWriterTest, BatchesAreWrittenInOrderAndReportedWhenDelivered) {
    test::TempDir dir;
    Storage storage(dir.path());
    std::vector<std::size_t> reports;
    storage.writeInOrder({{"a.txt", "a1"}, {"b.txt", "b1"}}, [&](std::size_t written) { reports.push_back(written); });
    storage.writeInOrder({{"a.txt", "a2"}}, [&](std::size_t written) { reports.push_back(written); });
    // A plain write waits for the queue, so it lands last.
    EXPECT_TRUE(storage.write("b.txt", "b2"));
    EXPECT_FALSE(storage.writing());
    EXPECT_TRUE(reports.empty()) << "reported only by deliverWrites";
    storage.deliverWrites();
    EXPECT_EQ(reports, (std::vector<std::size_t>{2, 1}));
    EXPECT_EQ(storage.read("a.txt"), "a2");
    EXPECT_EQ(storage.read("b.txt"), "b2");
}

TEST(StorageWriterTest, ABatchStopsAtTheFirstFileThatCannotBeWritten) {
    test::TempDir dir;
    Storage storage(dir.path());
    std::filesystem::create_directory(dir / "blocked.txt");  // a rename cannot replace a directory
    std::optional<std::size_t> written;
    storage.writeInOrder({{"first.txt", "1"}, {"blocked.txt", "2"}, {"third.txt", "3"}},
                         [&](std::size_t count) { written = count; });
    storage.waitForWrites();
    storage.deliverWrites();
    EXPECT_EQ(written, 1u);
    EXPECT_EQ(storage.read("first.txt"), "1");
    EXPECT_FALSE(storage.present("third.txt"));
}

TEST(StorageWriterTest, TheEndOfTheStorageWaitsForQueuedWritesAndSettlingForgetsTheirReports) {
    test::TempDir dir;
    const std::string big(4 << 20, 'x');
    bool reported = false;
    {
        Storage storage(dir.path());
        for (int i = 0; i < 3; ++i) storage.writeInOrder({{"big" + std::to_string(i), big}}, nullptr);
        storage.writeInOrder({{"last.txt", "done"}}, [&](std::size_t) { reported = true; });
        storage.settleWrites();
        EXPECT_FALSE(storage.writing());
        storage.deliverWrites();
        storage.writeInOrder({{"after.txt", "kept"}}, nullptr);
    }
    EXPECT_FALSE(reported);
    EXPECT_EQ(test::readWholeFile(dir / "last.txt"), "done");
    EXPECT_EQ(test::readWholeFile(dir / "after.txt"), "kept");
    EXPECT_EQ(test::readWholeFile(dir / "big2").size(), big.size());
}

// The text of save number `n` of a file: large enough that a kill falls inside a write.
std::string saveText(const std::string& name, int n) {
    std::string text = name + " save " + std::to_string(n) + "\n";
    text.append(300000 + 1000 * (n % 7), static_cast<char>('a' + n % 26));
    return text + "\nend of " + name + " " + std::to_string(n) + "\n";
}

// Which save the file holds whole, or -1 when it is torn (or unknown).
int saveNumber(const std::filesystem::path& file, const std::string& name, int saves) {
    const std::string text = test::readWholeFile(file);
    for (int n = 0; n <= saves; ++n)
        if (text == saveText(name, n)) return n;
    return -1;
}

TEST(StorageWriterTest, AProcessKilledDuringSavesLeavesEachFileOldOrNewNeverTorn) {
    constexpr int kSaves = 40;
    const char* files[] = {"Data.txt", "History.txt"};
    for (int delayUs = 0; delayUs <= 60000; delayUs += 4000) {
        test::TempDir dir;
        {
            Storage storage(dir.path());
            for (const char* name : files) ASSERT_TRUE(storage.write(name, saveText(name, 0)));
        }
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Storage storage(dir.path());
            ::close(ready[0]);
            (void)!::write(ready[1], "r", 1);
            for (int n = 1; n <= kSaves; ++n)
                storage.writeInOrder({{files[0], saveText(files[0], n)}, {files[1], saveText(files[1], n)}}, nullptr);
            storage.waitForWrites();
            ::_exit(0);
        }
        ::close(ready[1]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const int data = saveNumber(dir / files[0], files[0], kSaves);
        const int history = saveNumber(dir / files[1], files[1], kSaves);
        EXPECT_GE(data, 0) << "the Data file is torn after " << delayUs << " us";
        EXPECT_GE(history, 0) << "the History file is torn after " << delayUs << " us";
        // The Data file goes first: the History file is of the same save or the one before.
        EXPECT_TRUE(history == data || history == data - 1) << "Data " << data << ", History " << history;
        // What the kill left behind is cleaned away when the storage opens again.
        Storage reopened(dir.path());
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            EXPECT_FALSE(isTemporaryFileName(entry.path().filename().string()));
    }
}

}  // namespace
}  // namespace platform
