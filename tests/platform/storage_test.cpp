/*
 * Runs Storage against real temporary directories and checks both what it returns and what is left
 * on disk. Each test builds its own TempDir, sets up an awkward state there (a directory where a
 * file belongs, a dangling link, missing permissions, a small file-size limit) and then calls
 * Storage. File-size limits, signal handlers, user ids, the environment and verbose logging belong
 * to the whole process, so a test that changes them either puts them back or works in the child
 * process of an EXPECT_EXIT.
 */
#include "platform/storage.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "platform/log.h"
#include "support/storage_temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Directory iteration has no fixed order, so the names are sorted to compare with a literal list.
// Dot files and subdirectories are included, which lets a leftover temporary file show up.
std::vector<std::string> filesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Sets the file-size limit of this process to `bytes`.
void limitFileSize(rlim_t bytes) {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes. The hard limit is passed back as it was read, since an
    // unprivileged process could not raise it again.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// Runs `check` in this process, or in a child process as the user "nobody"
// when this one is root, whom no permission stops.
void runUnprivileged(const std::function<bool()>& check, const fs::path& dir) {
    if (::geteuid() != 0) {
        EXPECT_TRUE(check());
        return;
    }
    // The child no longer runs as root, so it needs write permission on the directory to create
    // and rename files there.
    fs::permissions(dir, fs::perms::all);
    constexpr uid_t kNobody = 65534;
    // The ids are dropped in a child because the process could not take root back afterwards. The
    // group goes first: once setuid has given up root, setgid would be refused. Exit code 0 needs
    // both the drop and the check to succeed.
    EXPECT_EXIT(
        {
            const bool dropped = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
            std::_Exit(dropped && check() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(StorageTest, WritesReadsAndTestsWholeFiles) {
    test::TempDir dir;
    Storage storage(dir.path());
    EXPECT_FALSE(storage.exists("vlst_music.txt"));
    EXPECT_EQ(storage.read("vlst_music.txt"), "") << "a missing file reads as empty text";

    ASSERT_TRUE(storage.write("vlst_music.txt", "[1,1,1] and a longer tail"));
    // Shorter than the first text on purpose: writing over the old bytes without truncating would
    // leave the tail visible.
    ASSERT_TRUE(storage.write("vlst_music.txt", "[0,1,1]"));
    EXPECT_TRUE(storage.exists("vlst_music.txt"));
    EXPECT_EQ(storage.read("vlst_music.txt"), "[0,1,1]") << "a write replaces the whole file";

    // The length is given because the text holds a zero byte, at which the plain constructor would
    // stop after "a".
    const std::string binary("a\0b\n\xff", 5);
    ASSERT_TRUE(storage.write("blob.txt", binary));
    EXPECT_EQ(storage.read("blob.txt"), binary);
    // An empty file and a missing one both read as "", so only exists tells them apart.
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
    // This file lies one level above the storage's directory, so "../outside.txt" names something
    // real that a write could damage.
    dir.writeFile("outside.txt", "kept");

    // "sub" exists, so "sub/file.txt" is not refused merely for want of a directory. The last name
    // is built with its length, 8, to keep the zero byte inside it.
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
    // Dots are allowed at the front and between parts; the refused "a..b" differs by having two in
    // a row.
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
    // A write does not create the documents directory on its way to failing.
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
    // With the signal ignored, a write past the limit returns an error instead of ending the
    // process. This has to come before the limit is lowered.
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is only stored here; limit and handler are restored before any expectation,
    // because test output sent to a file would fall under the same 64-byte limit.
    const bool written = storage.write("vlst_quarnel_Data.txt", std::string(4096, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(storage.read("vlst_quarnel_Data.txt"), "old save");
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"vlst_quarnel_Data.txt"});
}

TEST(StorageTest, AFailedRenameLeavesNoTemporaryFile) {
    test::TempDir dir;
    // A file cannot be renamed over a directory, so the write gets as far as its last step and
    // must then clean up its temporary file.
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
    // Read and execute still allow listing the directory and opening its files; without write
    // permission no entry can be created or renamed. The old text therefore stays readable while
    // the write fails.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(storage.write("vlst_quarnel_lan.txt", "\"fr\""));
    EXPECT_EQ(storage.read("vlst_quarnel_lan.txt"), "\"en\"");
}

TEST(StorageTest, AWritePastTheFileSizeLimitFailsInsteadOfEndingTheProcess) {
    test::TempDir dir;
    // The default action of SIGXFSZ ends the process, and it is set before the Storage is built.
    // Exit code 0 thus shows that Storage itself keeps the signal from killing the child. The next
    // test sets the default after construction, and there the same write is fatal.
    EXPECT_EXIT(
        {
            ::signal(SIGXFSZ, SIG_DFL);
            Storage storage(dir.path());
            const bool kept = storage.write("vlst_quarnel_Data.txt", "old save");
            limitFileSize(64);
            const bool written = storage.write("vlst_quarnel_Data.txt", std::string(4096, 'n'));
            std::_Exit(kept && !written && storage.read("vlst_quarnel_Data.txt") == "old save" ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(StorageTest, TemporaryFilesOfInterruptedWritesAreRemovedAtStart) {
    test::TempDir dir;
    // A write that the file-size signal ends half way leaves its temporary file.
    EXPECT_EXIT(
        {
            Storage storage(dir.path());
            ::signal(SIGXFSZ, SIG_DFL);
            limitFileSize(64);
            storage.write("vlst_quarnel_Data.txt", std::string(4096, 'n'));
        },
        ::testing::KilledBySignal(SIGXFSZ), "");
    const std::vector<std::string> left = filesIn(dir.path());
    // Fatal on purpose: front() below must not be called on an empty vector.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(isTemporaryFileName(left.front())) << left.front();

    // Near misses of a temporary name, which must survive: the first has no ".partial-", the
    // second no leading dot, the third no file name before ".partial-", and the fourth seven
    // characters after the dash instead of six.
    const std::vector<std::string> notOurs = {".vlst_quarnel_Data.txt.backup", "vlst_quarnel_Data.txt.partial-a1b2c3",
                                              ".partial-a1b2c3", ".notes.partial-toolong"};
    for (const std::string& name : notOurs) dir.writeFile(name, "kept");
    // Construction alone does the cleaning; no write or read is needed. The expected list leaves
    // out the interrupted write's file.
    Storage storage(dir.path());
    std::vector<std::string> expected = notOurs;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(filesIn(dir.path()), expected);
}

TEST(StorageTest, AFileThatCannotBeOpenedIsPresentAndMovesAside) {
    test::TempDir dir;
    // The link's target does not exist, so the directory entry is there but opening it fails. That
    // is the difference between present, which sees the entry, and exists, which does not count
    // it.
    fs::create_symlink(dir / "gone" / "far.txt", dir / "linked.txt");
    fs::create_directory(dir / "folder.txt");
    Storage storage(dir.path());
    EXPECT_TRUE(storage.present("linked.txt"));
    EXPECT_FALSE(storage.exists("linked.txt"));
    std::string failure;
    // The returned text is empty for a missing, an empty and an unreadable file alike; the failure
    // text marks this one as unreadable.
    EXPECT_EQ(storage.read("linked.txt", &failure), "");
    EXPECT_NE(failure, "");
    EXPECT_FALSE(storage.present("missing.txt"));

    EXPECT_EQ(storage.moveAside("linked.txt", "linked.txt.aside"), "linked.txt.aside");
    // The link itself was renamed, not followed: is_symlink looks at the entry and not at its
    // target.
    EXPECT_TRUE(fs::is_symlink(dir / "linked.txt.aside"));
    EXPECT_FALSE(storage.present("linked.txt"));
    EXPECT_FALSE(storage.moveAside("missing.txt", "missing.txt.aside"));
}

// A directory, or a file larger than any the game writes, standing where a
// file should be: present, not read, and moved aside so that the name can be written.
TEST(StorageTest, ADirectoryOrAnOversizedFileIsPresentUnreadAndMovesAside) {
    test::TempDir dir;
    fs::create_directories(dir / "folder.txt" / "inner");
    {
        // Seeking to the limit and putting one byte gives a size of kStoredFileLimit + 1, the
        // smallest that is too large, without writing all the bytes before it. The enclosing block
        // closes the stream so that the size is on disk before Storage looks.
        std::ofstream big(dir / "big.txt", std::ios::binary);
        big.seekp(static_cast<std::streamoff>(kStoredFileLimit));
        big.put('x');
    }
    dir.writeFile("limit.txt", std::string(kStoredFileLimit, ' '));
    Storage storage(dir.path());
    EXPECT_FALSE(storage.exists("folder.txt"));
    EXPECT_FALSE(storage.write("folder.txt", "[1,1,1]"));
    for (const std::string name : {"folder.txt", "big.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(storage.present(name));
        std::string failure;
        EXPECT_EQ(storage.read(name, &failure), "");
        EXPECT_NE(failure, "");
        // Once the name is free, the write that failed above for "folder.txt" succeeds. The
        // directory moves with its contents, as the check for "inner" after the loop shows.
        EXPECT_EQ(storage.moveAside(name, name + ".aside"), name + ".aside");
        EXPECT_TRUE(storage.write(name, "[1,1,1]"));
        EXPECT_EQ(storage.read(name), "[1,1,1]");
    }
    EXPECT_TRUE(fs::is_directory(dir / "folder.txt.aside" / "inner"));
    EXPECT_EQ(storage.read("limit.txt").size(), kStoredFileLimit) << "a file of the limit's size still reads";
}

TEST(StorageTest, AFileWithoutReadPermissionIsPresentAndMovesAside) {
    test::TempDir dir;
    runUnprivileged(
        [&dir] {
            Storage storage(dir.path());
            if (!storage.write("vlst_quarnel_History.txt", "{\"titles\": []}")) return false;
            // Permissions are removed only after the write, by the same user, who as owner may
            // still change them. Root would read the file regardless, hence runUnprivileged.
            fs::permissions(dir / "vlst_quarnel_History.txt", fs::perms::none);
            std::string failure;
            const bool unreadable = storage.present("vlst_quarnel_History.txt") &&
                                    !storage.exists("vlst_quarnel_History.txt") &&
                                    storage.read("vlst_quarnel_History.txt", &failure).empty() && !failure.empty();
            // A rename needs permission on the directory, not on the file, so an unreadable file
            // can still be moved. Read permission is then given back to prove that the content
            // came through.
            const auto aside = storage.moveAside("vlst_quarnel_History.txt", "vlst_quarnel_History.txt.aside");
            fs::permissions(dir / "vlst_quarnel_History.txt.aside", fs::perms::owner_read);
            return unreadable && aside == "vlst_quarnel_History.txt.aside" &&
                   storage.read("vlst_quarnel_History.txt.aside") == "{\"titles\": []}";
        },
        dir.path());
}

TEST(StorageTest, MovingAsideNeverReplacesAnything) {
    test::TempDir dir;
    dir.writeFile("save.txt", "the save");
    dir.writeFile("save.txt.aside", "an earlier copy");
    // A dangling link counts as taken too, although a check that follows links would report
    // nothing there.
    fs::create_symlink(dir / "nowhere", dir / "save.txt.aside-2");
    fs::create_directory(dir / "save.txt.aside-3");
    Storage storage(dir.path());
    // The wanted name is held by a file, "-2" by a link and "-3" by a directory, so the first free
    // name is "-4".
    EXPECT_EQ(storage.moveAside("save.txt", "save.txt.aside"), "save.txt.aside-4");
    EXPECT_EQ(storage.read("save.txt.aside-4"), "the save");
    EXPECT_EQ(storage.read("save.txt.aside"), "an earlier copy");
    EXPECT_TRUE(fs::is_symlink(dir / "save.txt.aside-2"));
    EXPECT_TRUE(fs::is_directory(dir / "save.txt.aside-3"));
    EXPECT_FALSE(storage.present("save.txt"));
}

// One way to make Storage fail. The action's return value is dropped, since only the log is
// checked.
struct FailureCase {
    std::string what;
    std::function<void(const Storage&)> fail;
    std::string logged;  // a part of the message
};

TEST(StorageTest, EveryFailureIsLoggedWithItsReason) {
    test::TempDir dir;
    fs::create_directory(dir / "folder.txt");
    fs::create_symlink(dir / "nowhere", dir / "linked.txt");
    // The last case builds its own Storage on a missing directory and ignores the one passed in.
    // The others use the directory and the dangling link created above.
    const std::vector<FailureCase> cases = {
        {"refused name", [](const Storage& s) { s.write("../x.txt", "x"); }, "cannot write ../x.txt: not a bare file name"},
        {"rename over a directory", [](const Storage& s) { s.write("folder.txt", "x"); },
         "cannot write folder.txt: rename: Is a directory"},
        {"read", [](const Storage& s) { s.read("linked.txt"); }, "cannot read linked.txt: No such file or directory"},
        {"move aside", [](const Storage& s) { s.moveAside("linked.txt", "../out"); },
         "cannot move aside linked.txt: not a bare file name"},
        {"write in a missing directory", [&dir](const Storage&) { Storage(dir / "missing").write("a.txt", "x"); },
         "cannot write a.txt: No such file or directory"},
    };
    Storage storage(dir.path());
    for (const FailureCase& c : cases) {
        // Verbose logging is on just for the call, and it is switched off before the expectation
        // so that later cases and tests start quiet.
        setVerbose(true);
        ::testing::internal::CaptureStderr();
        c.fail(storage);
        const std::string log = ::testing::internal::GetCapturedStderr();
        setVerbose(false);
        EXPECT_NE(log.find(c.logged), std::string::npos) << c.what << ": " << log;
    }
}

TEST(StorageTest, TheDocumentsDirectoryIsTheOverrideElseThePreferenceDirectory) {
    test::TempDir dir;
    EXPECT_EQ(documentsDirectory("Some Game", dir / "given" / "deeper"), dir / "given" / "deeper");
    EXPECT_TRUE(fs::is_directory(dir / "given" / "deeper"));

    const char* oldHome = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string savedHome = oldHome ? oldHome : "";
    ::setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    const fs::path preferred = documentsDirectory("Some Game");
    // A variable that was unset is removed again rather than left as an empty string.
    oldHome ? ::setenv("XDG_DATA_HOME", savedHome.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");

    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(preferred.string().rfind(dir.path().string(), 0), 0u) << preferred;
    // The path ends in a separator, so parent_path strips just the empty last part: ".../Some
    // Game/" becomes ".../Some Game", whose filename is the game's.
    EXPECT_EQ(preferred.lexically_normal().parent_path().filename(), "Some Game") << preferred;
    EXPECT_TRUE(fs::is_directory(preferred));
    EXPECT_TRUE(Storage(preferred).write("vlst_music.txt", "[1,1,1]"));
}

}  // namespace
}  // namespace platform
