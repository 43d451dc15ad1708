#include "platform/storage.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "support/storage_temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> filesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(StorageTest, WritesReadsAndTestsWholeFiles) {
    test::TempDir dir;
    Storage storage(dir.path());
    EXPECT_FALSE(storage.exists("vlst_music.txt"));
    EXPECT_EQ(storage.read("vlst_music.txt"), "") << "a missing file reads as empty text";

    ASSERT_TRUE(storage.write("vlst_music.txt", "[1,1,1] and a longer tail"));
    ASSERT_TRUE(storage.write("vlst_music.txt", "[0,1,1]"));
    EXPECT_TRUE(storage.exists("vlst_music.txt"));
    EXPECT_EQ(storage.read("vlst_music.txt"), "[0,1,1]") << "a write replaces the whole file";

    const std::string binary("a\0b\n\xff", 5);
    ASSERT_TRUE(storage.write("blob.txt", binary));
    EXPECT_EQ(storage.read("blob.txt"), binary);
    ASSERT_TRUE(storage.write("empty.txt", ""));
    EXPECT_TRUE(storage.exists("empty.txt"));
    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"blob.txt", "empty.txt", "vlst_music.txt"}))
        << "no temporary file is left behind";
}

TEST(StorageTest, RefusesNamesThatAreNotBareFileNames) {
    test::TempDir dir;
    fs::create_directory(dir / "docs");
    fs::create_directory(dir / "docs" / "sub");
    Storage storage(dir / "docs");
    dir.writeFile("outside.txt", "kept");

    const std::vector<std::string> refused = {"",           ".",          "..",   "../outside.txt",
                                              "sub/file.txt", "sub\\file.txt", "/tmp/x.txt", "a..b",
                                              std::string("nul\0.txt", 8)};
    for (const std::string& name : refused) {
        EXPECT_FALSE(isBareFileName(name)) << name;
        EXPECT_FALSE(storage.write(name, "changed")) << name;
        EXPECT_EQ(storage.read(name), "") << name;
        EXPECT_FALSE(storage.exists(name)) << name;
    }
    EXPECT_EQ(storage.read("sub"), "") << "a directory is no file";
    EXPECT_FALSE(storage.exists("sub"));
    std::ifstream outside(dir / "outside.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(outside), {}), "kept");
    EXPECT_TRUE(fs::is_empty(dir / "docs" / "sub"));
    for (const char* name : {"vlst_quarnel_Data.txt", ".hidden", "a.b.c"}) EXPECT_TRUE(isBareFileName(name)) << name;
}

TEST(StorageTest, AWriteToAMissingOrNonDirectoryDocumentsPathFails) {
    test::TempDir dir;
    dir.writeFile("plain_file", "not a directory");
    for (const fs::path& documents : {dir / "missing", dir / "plain_file", fs::path()}) {
        Storage storage(documents);
        EXPECT_FALSE(storage.write("vlst_music.txt", "[1,1,1]")) << documents;
        EXPECT_EQ(storage.read("vlst_music.txt"), "") << documents;
    }
    EXPECT_FALSE(fs::exists(dir / "missing"));
    std::ifstream plain(dir / "plain_file");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(plain), {}), "not a directory");
}

// A disk that fills up mid-write: the file size limit makes the write fail
// however privileged the test is.
TEST(StorageTest, AFailedWriteLeavesTheOldFileWhole) {
    test::TempDir dir;
    Storage storage(dir.path());
    ASSERT_TRUE(storage.write("vlst_quarnel_Data.txt", "old save"));

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 64;
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = storage.write("vlst_quarnel_Data.txt", std::string(4096, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(storage.read("vlst_quarnel_Data.txt"), "old save");
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"vlst_quarnel_Data.txt"});
}

TEST(StorageTest, AFailedRenameLeavesNoTemporaryFile) {
    test::TempDir dir;
    fs::create_directory(dir / "taken.txt");
    Storage storage(dir.path());
    EXPECT_FALSE(storage.write("taken.txt", "text"));
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"taken.txt"});
}

TEST(StorageTest, AReadOnlyDocumentsDirectoryRefusesWrites) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    test::TempDir dir;
    Storage storage(dir.path());
    ASSERT_TRUE(storage.write("vlst_quarnel_lan.txt", "\"en\""));
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(storage.write("vlst_quarnel_lan.txt", "\"fr\""));
    EXPECT_EQ(storage.read("vlst_quarnel_lan.txt"), "\"en\"");
}

TEST(StorageTest, TheDocumentsDirectoryIsTheOverrideElseThePreferenceDirectory) {
    test::TempDir dir;
    EXPECT_EQ(documentsDirectory(dir / "given" / "deeper"), dir / "given" / "deeper");
    EXPECT_TRUE(fs::is_directory(dir / "given" / "deeper"));

    const char* oldHome = std::getenv("XDG_DATA_HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    ::setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    const fs::path preferred = documentsDirectory();
    oldHome ? ::setenv("XDG_DATA_HOME", savedHome.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");

    EXPECT_EQ(preferred.string().rfind(dir.path().string(), 0), 0u) << preferred;
    EXPECT_EQ(preferred.lexically_normal().parent_path().filename(), kGameName) << preferred;
    EXPECT_TRUE(fs::is_directory(preferred));
    EXPECT_TRUE(Storage(preferred).write("vlst_music.txt", "[1,1,1]"));
}

}  // namespace
}  // namespace platform
