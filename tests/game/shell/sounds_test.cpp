#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "game/shell/settings.h"
#include "game/shell/sounds.h"
#include "support/game_harness.h"
#include "support/storage_temp_dir.h"

namespace game {
namespace {

using platform::AudioCall;
using test::GameHarness;
using test::HarnessOptions;

// A data folder in which every sound of the table exists (as a stand-in file), with the build's
// pictures.
class WithSoundFiles : public testing::Test {
protected:
    WithSoundFiles() {
        test::linkGameContent(data_.path());
        std::filesystem::create_directories(data_.path() / "assets" / "sounds");
        for (const SoundEntry& entry : soundTable())
            for (const char* file : entry.files) std::ofstream(data_.path() / "assets" / "sounds" / file) << "x";
        std::filesystem::create_directory_symlink(std::filesystem::path(QUARNEL_DATA_DIR) / "assets" / "images",
                                                  data_.path() / "assets" / "images");
    }
    HarnessOptions options() const {
        HarnessOptions options;
        options.dataDir = data_.path();
        return options;
    }

    // Keeps the order of the calls and cuts each path down to its file name, so results compare
    // directly with the names in the table.
    std::vector<std::string> played(GameHarness& harness, AudioCall::Kind kind) {
        std::vector<std::string> files;
        for (const AudioCall& call : harness.audio().calls())
            if (call.kind == kind) files.push_back(std::filesystem::path(call.file).filename().string());
        return files;
    }

    platform::test::TempDir data_;
};

TEST(SoundsOfTheBuild, EveryFileOfTheTableIsThere) {
    GameHarness harness;  // on the build tree's assets
    int loads = 0;
    for (const AudioCall& call : harness.audio().calls()) {
        if (call.kind != AudioCall::Kind::Load) continue;
        ++loads;
        EXPECT_TRUE(call.loaded) << "missing: " << call.file;
    }
    EXPECT_EQ(loads, 42);
}

TEST_F(WithSoundFiles, EverySoundIsLoadedOnceInTableOrder) {
    GameHarness harness(options());
    const auto loaded = played(harness, AudioCall::Kind::Load);
    ASSERT_EQ(loaded.size(), 42u);
    EXPECT_EQ(loaded.front(), "ppl_aha.wav");
    // The first entry has ten files at indexes 0 to 9, so index 10 must be the first file of the
    // next entry.
    EXPECT_EQ(loaded[10], "ppl_doc.wav");
    EXPECT_EQ(loaded.back(), "music_escape.mp3");
    // A set drops duplicates, so equal sizes prove that no file was loaded twice.
    EXPECT_EQ(std::set<std::string>(loaded.begin(), loaded.end()).size(), loaded.size());
    EXPECT_EQ(harness.game().soundFile.listSize("ppl"), 10);
    EXPECT_EQ(harness.game().soundFile.listSize("idle"), 3);
}

TEST_F(WithSoundFiles, ElevenTapsPlayTheTenVoiceClipsOnceThenStartANewCycle) {
    GameHarness harness(options());
    Game& game = harness.game();
    EXPECT_EQ(game.soundFile.pplArray.cursor(), 0u);
    auto firstDeck = game.soundFile.pplArray.cards();
    std::sort(firstDeck.begin(), firstDeck.end());
    EXPECT_EQ(firstDeck, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    // Cards are numbered from 1 and the files of an entry from 0, so card 1 means files[0]. This
    // relies on the voice clips being the first entry of the table.
    const auto clipOf = [](int number) { return soundTable().front().files[static_cast<std::size_t>(number - 1)]; };
    // A copy of the order is needed because the eleventh tap replaces the cards in the game.
    const OneList<int> firstOrder(game.soundFile.pplArray.cards());
    harness.audio().clearCalls();
    for (int tap = 0; tap < 11; ++tap) {
        playVoiceClip(game);
        harness.frames(1);  // a clip is over by the next frame, so its channel is free again
    }
    auto clips = played(harness, AudioCall::Kind::PlayEffect);
    std::erase_if(clips, [](const std::string& file) { return !file.starts_with("ppl_"); });  // the menu's footsteps
    ASSERT_EQ(clips.size(), 11u);
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(clips[static_cast<std::size_t>(n - 1)], clipOf(firstOrder[n]));

    // The eleventh tap deals a fresh order and plays its first clip.
    EXPECT_EQ(game.soundFile.pplArray.cursor(), 1u);
    // The order must differ from the first cycle, while the sorted comparison below shows that the
    // same ten cards are still in it.
    EXPECT_NE(game.soundFile.pplArray.cards(), firstOrder.vector());
    auto secondDeck = game.soundFile.pplArray.cards();
    std::sort(secondDeck.begin(), secondDeck.end());
    EXPECT_EQ(secondDeck, firstDeck);
    EXPECT_EQ(clips[10], clipOf(game.soundFile.pplArray.cards().front()));
}

TEST_F(WithSoundFiles, ChangeMusicLoopsTheTrackOnChannelOneAndRestartsIt) {
    GameHarness harness(options());
    Game& game = harness.game();
    changeMusic(game, "music_boxing");
    EXPECT_EQ(game.currentMusic, "music_boxing");
    EXPECT_TRUE(harness.game().audio.isPlaying(kMusicChannel));
    EXPECT_EQ(harness.audio().music(), (data_.path() / "assets" / "sounds" / "music_boxing.mp3").string());

    // Without clearing, the first recorded call would come from loading, and the stop that must
    // precede the restart could not be seen at the front.
    harness.audio().clearCalls();
    changeMusic(game, "music_boxing");
    const auto& calls = harness.audio().calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().kind, AudioCall::Kind::StopMusic);
    EXPECT_EQ(calls.back().kind, AudioCall::Kind::PlayMusic);
    EXPECT_EQ(calls.back().loops, platform::kLoopForever);
    EXPECT_EQ(calls.back().fadeInMs, 0);

    // Music off silences the track without stopping it; on again, it goes on.
    game.musicSetting[kMusicOn] = 0;
    applySoundSettings(game);
    harness.frames(2);
    EXPECT_TRUE(game.audio.isPlaying(kMusicChannel));
    EXPECT_EQ(harness.audio().musicVolume(), 0.0f);
    game.musicSetting[kMusicOn] = 1;
    applySoundSettings(game);
    EXPECT_EQ(harness.audio().musicVolume(), 0.5f);
    EXPECT_EQ(harness.audio().music(), (data_.path() / "assets" / "sounds" / "music_boxing.mp3").string());
}

TEST(Sounds, MissingFilesPlayNothing) {
    // No sound files are written here, so a key of the table and an unknown key both end in the
    // result 0.
    const platform::test::TempDir data;
    test::linkGameContent(data.path());
    HarnessOptions options;
    options.dataDir = data.path();
    GameHarness harness(options);
    EXPECT_EQ(playSound(harness.game(), "mouseUp"), 0);
    EXPECT_EQ(playSound(harness.game(), "noSuchKey"), 0);
    changeMusic(harness.game(), "music_cell");
    // The requested track is remembered even though its file is missing and the channel stays
    // silent.
    EXPECT_EQ(harness.game().currentMusic, "music_cell");
    EXPECT_FALSE(harness.game().audio.isPlaying(kMusicChannel));
}

}  // namespace
}  // namespace game
