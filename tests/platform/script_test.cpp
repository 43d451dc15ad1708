/*
 * Checks the run script from its text up to a whole headless run of the application. The first
 * tests parse text or files and compare the steps or the error message. The ApplicationTest
 * fixture then passes arguments and a script to runApplication, with a small scene that records
 * touches, keys, the seed and how often it was started. Exit code 0 stands for a completed run, 2
 * for options or scripts refused beforehand, and 1 for a missing font or a shot that could not be
 * saved.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/picture.h"
#include "platform/rect.h"
#include "platform/script.h"
#include "support/storage_temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The name passed here is the one that error messages put before the line number, as in
// "run.txt:2:".
Script parse(const std::string& text) {
    std::istringstream in(text);
    return parseScript(in, "run.txt");
}

TEST(ScriptTest, ParsesEveryStep) {
    const Script script = parse("# a comment\nframes 3\n\n  ms 250.5\ntap 10 20\ndrag 1 2 3.5 4\nkey back\nshot out.png\r\n");
    ASSERT_EQ(script.steps.size(), 6u);
    EXPECT_EQ(script.steps[0].kind, ScriptStep::Kind::frames);
    EXPECT_EQ(script.steps[0].line, 2);
    EXPECT_DOUBLE_EQ(script.steps[1].numbers[0], 250.5);
    EXPECT_EQ(script.steps[3].numbers, (std::vector<double>{1, 2, 3.5, 4}));
    EXPECT_EQ(script.steps[4].word, "back");
    EXPECT_EQ(script.steps[5].word, "out.png");
    EXPECT_EQ(script.steps[5].line, 8);
}

TEST(ScriptTest, BadLinesAreNamedByTheirNumber) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Messages are matched as substrings, so a case may leave out the file prefix or the end.
    // Quoted input is cut after 40 characters: "tap " and 36 times x make 40, then the dots
    // follow.
    for (const Case& c : {Case{"frames 1\njump 3", "run.txt:2: unknown step \"jump\""},
                          Case{"tap 10", "run.txt:1: \"tap 10\" should read \"tap X Y\""},
                          Case{"tap 10 abc", "run.txt:1: \"abc\" is not a number"},
                          Case{"tap 10 5x", "\"5x\" is not a number"},
                          Case{"frames 2.5", "run.txt:1: frames wants a whole number"},
                          Case{"frames -1", "frames wants a whole number from 0 to 108000, not -1"},
                          Case{"frames 2147483648", "frames wants a whole number from 0 to 108000, not 2147483648"},
                          Case{"ms -5", "ms wants numbers from 0 to 3600000, not -5"},
                          Case{"ms 1e12", "ms wants numbers from 0 to 3600000, not 1e12"},
                          Case{"tap 10 1e300", "tap wants numbers from -100000 to 100000, not 1e300"},
                          Case{"drag 0 0 -2e5 0", "drag wants numbers from -100000 to 100000"},
                          Case{"ms nan", "is not a number"},
                          Case{"key", "should read \"key NAME\""},
                          Case{"shot out.jpg", "a shot is saved as a .png file"},
                          Case{"drag 1 2 3 4 5", "should read \"drag X1 Y1 X2 Y2\""},
                          Case{"frames 0x10", "\"0x10\" is not a number"},
                          Case{"frames +5", "\"+5\" is not a number"},
                          Case{"ms inf", "\"inf\" is not a number"},
                          Case{"key escape", "run.txt:1: unknown key \"escape\" (back)"},
                          Case{"key " + std::string(100000, 'k'), "unknown key \"" + std::string(40, 'k') + "...\" (back)"},
                          Case{"tap 1 " + std::string(5000, '9'), "\"" + std::string(40, '9') + "...\" is not a number"},
                          Case{std::string(3000, 'w'), "unknown step \"" + std::string(40, 'w') + "...\" ("},
                          Case{"tap " + std::string(3000, 'x'), "\"tap " + std::string(36, 'x') + "...\" should read"}}) {
        try {
            parse(c.text);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const ScriptError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
            // Bounds the message even for the case with 100000 characters of input.
            EXPECT_LT(std::string(error.what()).size(), 120u);
        }
    }
    EXPECT_THROW(loadScript("/nonexistent/run.txt"), ScriptError);
}

TEST(ScriptTest, AScriptFileIsReadUpToItsSizeLimit) {
    const test::TempDir dir;
    const fs::path file = dir / "run.txt";
    std::string steps;
    while (steps.size() + 9 <= kLargestScript) steps += "frames 1\n";
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // loadScript reads it.
    std::ofstream(file, std::ios::binary) << steps;
    EXPECT_EQ(loadScript(file).steps.size(), steps.size() / 9);
    // A step "frames 1" with its newline takes 9 bytes, so 116508 of them fill 1048572 of the
    // 1048576 bytes. These 6 more make 1048578, just past the limit.
    std::ofstream(file, std::ios::binary | std::ios::app) << "ms 10\n";
    // /dev/zero never ends and reports no useful size, so the limit has to hold for the bytes read
    // and not just for a size asked beforehand.
    for (const fs::path& tooLarge : {file, fs::path("/dev/zero")}) {
        try {
            loadScript(tooLarge);
            ADD_FAILURE() << "read " << tooLarge;
        } catch (const ScriptError& error) {
            EXPECT_NE(std::string(error.what()).find("is larger than 1048576 bytes"), std::string::npos) << error.what();
        }
    }
}

class ApplicationTest : public testing::Test {
protected:

    // Writes the script to the scratch folder and adds --script when there is text; an empty text
    // means a run without that option. The recording members are not reset, so several runs in one
    // test add up in them.
    int run(std::vector<std::string> arguments, const std::string& scriptText = "") {
        if (!scriptText.empty()) {
            std::ofstream(dir / "run.txt") << scriptText;
            arguments.insert(arguments.end(), {"--script", (dir / "run.txt").string()});
        }
        arguments.insert(arguments.begin(), "quarnel");
        std::vector<const char*> argv;
        // The pointers refer into the strings of arguments, so they are collected after the last
        // insert; a later insert could move the strings and leave them dangling.
        for (const std::string& a : arguments) argv.push_back(a.c_str());
        return runApplication(static_cast<int>(argv.size()), argv.data(), {}, [this](Runtime& rt, const LaunchOptions& o) {
            ++starts;
            seed = o.seed;
            // The rect keeps its default position and is centred there, so it covers -50 to 50
            // both ways. The script's tap at 0 0 and its drag from -40 to 40 both stay on it.
            auto button = rt.stage().insert(std::make_shared<Rect>(100, 100));
            button->fill = {1, 0, 0, 1};
            button->addTouchListener([this, &rt](TouchEvent& e) {
                events.push_back(static_cast<int>(e.phase));
                framesAtTouch.push_back(rt.clock().frame());
                return true;
            });
            rt.input().addKeyListener([this](const KeyEvent& e) {
                keys.push_back(e.keyName);
                return true;
            });
            return std::shared_ptr<void>();
        });
    }

    const test::TempDir scratch;
    // Refers to the path held by scratch, so it must be declared after it: members are initialised
    // in the order of declaration.
    const fs::path& dir = scratch.path();
    int starts = 0;
    std::optional<std::uint64_t> seed;
    std::vector<int> events;
    std::vector<std::int64_t> framesAtTouch;
    std::vector<std::string> keys;
};

TEST_F(ApplicationTest, HeadlessScriptDrivesTheSceneAndSavesShots) {
    const std::string shot = (dir / "shot.png").string();
    EXPECT_EQ(run({"--headless", "--seed", "42", "--window", "160x240"},
                  "frames 10\ntap 0 0\nms 1000\ndrag -40 0 40 0\nkey back\nshot " + shot + "\n"),
              0);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(seed, 42u);
    // "frames 10" uses up ten frames, so the tap that follows first reaches the button in frame
    // 11.
    EXPECT_EQ(framesAtTouch.front(), 11);
    // The tap accounts for two events and the drag for twelve.
    EXPECT_EQ(events.size(), 2u + 12u);
    // One "key back" step calls the key listener twice.
    EXPECT_EQ(keys, (std::vector<std::string>{"back", "back"}));
    const auto picture = loadPng(shot);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 160);
    EXPECT_NEAR(picture->pixel(0, 0).r, 1, 0.01) << "the red square at the design space's top-left";
}

TEST_F(ApplicationTest, HeadlessRunWithoutAScriptEnds) {
    EXPECT_EQ(run({"--headless"}), 0);
    EXPECT_EQ(starts, 1);
}

TEST_F(ApplicationTest, BadOptionsAndScriptsFailBeforeTheSceneStarts) {
    EXPECT_EQ(run({"--headless", "--loud"}), 2);
    EXPECT_EQ(run({"--headless"}, "frames 1\ntap here\n"), 2);
    EXPECT_EQ(run({"--headless", "--script", (dir / "missing.txt").string()}), 2);
    std::ofstream(dir / "a-file") << "x";
    // Four ways a documents folder can be unusable: it is a file, it lies below a file, it is in a
    // file system that takes no new files, or its name is too long for the system.
    for (const fs::path& documents : {dir / "a-file", dir / "a-file" / "below", fs::path("/proc"),
                                      dir / std::string(5000, 'd')}) {
        SCOPED_TRACE(documents.string().substr(0, 80));
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(run({"--headless", "--documents", documents.string()}), 2);
        const std::string message = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find("--documents \""), std::string::npos) << message;
        // This also requires a line break: without one, find returns npos, which is far above 200.
        EXPECT_LT(message.find('\n'), 200u) << message;
    }
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(run({"--headless", "--documents", (dir / "new" / "folder").string()}), 0);
    EXPECT_TRUE(fs::is_directory(dir / "new" / "folder"));
    EXPECT_TRUE(fs::is_empty(dir / "new" / "folder")) << "the trial file is removed";
    // The script itself is valid, so the failure comes when the shot is saved into a missing
    // folder, and the code is 1 instead of 2.
    EXPECT_EQ(run({"--headless"}, "shot " + (dir / "no" / "such" / "folder.png").string() + "\n"), 1);
}

TEST_F(ApplicationTest, AMissingFontFileIsToldAndTheSceneNeverStarts) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(run({"--headless", "--data", dir.string()}), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(starts, 0);
    EXPECT_NE(said.find("no font file " + (dir / "assets" / "fonts").string()), std::string::npos) << said;
    // The fonts folder is set by a free function and not on a Runtime, so it is set again here for
    // tests that run later in the same process.
    setFontsFolder("assets/fonts");
}

TEST_F(ApplicationTest, AShotThatCannotBeWrittenWholeFailsTheRunAndKeepsTheEarlierFile) {
    const fs::path shot = dir / "shot.png";
    ASSERT_EQ(run({"--headless"}, "shot " + shot.string() + "\n"), 0);
    std::ifstream earlierFile(shot, std::ios::binary);
    const std::string earlier{std::istreambuf_iterator<char>(earlierFile), {}};
    // The picture must be larger than the limit set below, or the second shot would fit and
    // nothing would fail.
    ASSERT_GT(earlier.size(), 64u);

    // Written before the limit is lowered, since the limit would cut this file too. For the same
    // reason the run below gets --script directly instead of a text for run() to write.
    std::ofstream(dir / "again.txt") << "frames 1\nshot " << shot.string() << "\n";
    // A disk that takes only the first 64 bytes of any file.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit full = limit;
    // Just the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without privileges.
    limit.rlim_cur = 64;
    // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with an
    // error that the application can report.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const int exitCode = run({"--headless", "--script", (dir / "again.txt").string()});
    // Limit and signal handler are restored before the checks, so that a failing check can still
    // write its output.
    setrlimit(RLIMIT_FSIZE, &full);
    std::signal(SIGXFSZ, oldSignal);
    std::cerr.clear();  // its message fails to reach a standard error that is a file past the limit

    EXPECT_EQ(exitCode, 1);
    std::ifstream afterFile(shot, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(afterFile), {}), earlier);
    EXPECT_FALSE(fs::exists(dir / "shot.png.tmp"));
}

}  // namespace
}  // namespace platform
