/*
 * Starts the game on a chosen language or sound file, then checks what it took from the file and
 * what is on disk afterwards. withFile seeds one document before the harness starts the game, so
 * loading is over once the constructor returns. From then on game.musicSetting is the working
 * state: a test changes it, calls applySoundSettings to bring volumes and menu toggles in line,
 * and saveMusicSetting to write it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/rules/tables/texts.h"
#include "game/shell/settings.h"
#include "game/shell/storage.h"
#include "support/full_disk.h"
#include "support/game_harness.h"

namespace game {
namespace {

using test::GameHarness;
using test::HarnessOptions;

HarnessOptions withFile(const std::string& name, const std::string& content) {
    HarnessOptions options;
    options.documents[name] = content;
    return options;
}

TEST(StorageHelpers, ReadWriteAndReportFailure) {
    GameHarness harness;
    Game& game = harness.game();
    // A missing file reads as empty text, not as an error; checkGotSave is what tells that there
    // is no save.
    EXPECT_EQ(loadValue(game, "missing.txt"), "");
    EXPECT_FALSE(checkGotSave(game, "missing.txt"));

    EXPECT_TRUE(saveValue(game, "note.txt", "first"));
    EXPECT_TRUE(saveValue(game, "note.txt", "second"));
    EXPECT_TRUE(checkGotSave(game, "note.txt"));
    EXPECT_EQ(loadValue(game, "note.txt"), "second");

    // A name that leads out of the documents folder is refused.
    EXPECT_FALSE(saveValue(game, "../outside.txt", "x"));
    {
        // Writes fail while this object lives. The failed save must leave "second" whole, so the
        // old file may not be emptied before the new content is written.
        test::FullDisk full;
        EXPECT_FALSE(saveValue(game, "note.txt", std::string(100, 'x')));
    }
    EXPECT_EQ(loadValue(game, "note.txt"), "second");
    // A directory in the way is moved aside, so that it cannot block the file for good.
    std::filesystem::create_directories(harness.documentsDir() / "taken.txt" / "inner");
    EXPECT_TRUE(saveValue(game, "taken.txt", "x"));
    EXPECT_EQ(loadValue(game, "taken.txt"), "x");
}

struct LanguageCase {
    std::optional<std::string> file;  // none: no language file
    std::string language;
    WrapMode mode;
    bool undecodable = false;  // kept aside and replaced as on a first launch
};

TEST(LanguageFile, OnlyKnownCodesChooseTheFolders) {
    // The quotes belong to the content: "de" in quotes decodes but is no known code, so the game
    // falls back to English and leaves the file alone. A bare fr is not JSON and ["fr"] is not a
    // string; these two count as undecodable, so they are set aside and replaced.
    for (const LanguageCase& c : {LanguageCase{std::nullopt, "en", WrapMode::words},
                                  LanguageCase{R"("fr")", "fr", WrapMode::words},
                                  LanguageCase{R"("cn")", "cn", WrapMode::characters},
                                  LanguageCase{R"("cnt")", "cnt", WrapMode::characters},
                                  LanguageCase{R"("de")", "en", WrapMode::words},
                                  LanguageCase{R"("../../etc")", "en", WrapMode::words},
                                  LanguageCase{"fr", "en", WrapMode::words, true},
                                  LanguageCase{R"(["fr"])", "en", WrapMode::words, true}}) {
        SCOPED_TRACE(c.file.value_or("(no file)"));
        GameHarness harness(c.file ? withFile(kLanguageFile, *c.file) : HarnessOptions{.firstLaunch = true});
        EXPECT_EQ(harness.game().language, c.language);
        EXPECT_EQ(harness.game().texts.language(), c.language);
        EXPECT_EQ(harness.game().textMode, c.mode);
        // Read, never rewritten; only a first launch writes the language in use.
        EXPECT_EQ(harness.document(kLanguageFile), c.undecodable ? R"("en")" : c.file.value_or(R"("en")"));
        const auto names = harness.documentNames();
        const auto aside = std::find_if(names.begin(), names.end(), [](const std::string& name) {
            return name.starts_with(std::string(kLanguageFile) + ".unreadable-");
        });
        EXPECT_EQ(aside != names.end(), c.undecodable);
        if (aside != names.end()) {
            EXPECT_EQ(harness.document(*aside), *c.file);
        }
    }
}

struct MusicCase {
    std::optional<std::string> file;
    float music;    // channels 1 to 3
    float effects;  // channels 4 to 32
};

TEST(MusicFile, PositionsOtherThanOneMute) {
    // The first number switches the effects, the second the music, and only exactly 1 means on: 2
    // and 1.5 both mute. A list that is too short or holds a string is dropped whole, so [0,0]
    // mutes nothing and the defaults 0.5 and 1 apply.
    for (const MusicCase& c : {MusicCase{std::nullopt, 0.5f, 1.0f},
                               MusicCase{"[1,1,1]", 0.5f, 1.0f},
                               MusicCase{"[0,1,1]", 0.5f, 0.0f},
                               MusicCase{"[1,0,1]", 0.0f, 1.0f},
                               MusicCase{"[2,1.5,1]", 0.0f, 0.0f},
                               MusicCase{"[1.0,1,1]", 0.5f, 1.0f},
                               MusicCase{"[0,0]", 0.5f, 1.0f},
                               MusicCase{R"(["0",0,1])", 0.5f, 1.0f},
                               MusicCase{"not json", 0.5f, 1.0f}}) {
        SCOPED_TRACE(c.file.value_or("(no file)"));
        GameHarness harness(c.file ? withFile(kMusicFile, *c.file) : HarnessOptions{});
        auto& audio = harness.game().audio;
        // Channels count from one, and the first three carry music.
        for (int channel = 1; channel <= platform::kChannelCount; ++channel)
            EXPECT_EQ(audio.volume(channel), channel <= 3 ? c.music : c.effects) << "channel " << channel;
    }
}

TEST(MusicFile, IsWrittenBackWithTheScreenshotCounterAsItWasRead) {
    // The 7 has no part in the volumes but must survive the save. The text is compared as it
    // stands, so whole numbers are written without a decimal point.
    GameHarness harness(withFile(kMusicFile, "[1,1,7]"));
    Game& game = harness.game();
    game.musicSetting[kMusicOn] = 0;
    applySoundSettings(game);
    ASSERT_TRUE(saveMusicSetting(game));
    EXPECT_EQ(harness.document(kMusicFile), "[1,0,7]");
    EXPECT_EQ(harness.game().audio.volume(1), 0.0f);
}

TEST(ApplySoundSettings, ShowsTheMenuTogglesThatMatch) {
    GameHarness harness;
    Game& game = harness.game();
    std::vector<platform::NodePtr> toggles;
    for (int i = 0; i < 4; ++i)
        toggles.push_back(harness.runtime().stage().insert(std::make_shared<platform::Group>()));
    game.soundToggles = {platform::NodeWatch(toggles[0]), platform::NodeWatch(toggles[1]),
                         platform::NodeWatch(toggles[2]), platform::NodeWatch(toggles[3])};

    // The toggles come in pairs, on before off: 0 and 1 for music, 2 and 3 for sound. With music
    // off and sound on, 1 and 2 show.
    game.musicSetting[kMusicOn] = 0;
    applySoundSettings(game);
    EXPECT_FALSE(toggles[0]->isVisible);
    EXPECT_TRUE(toggles[1]->isVisible);
    EXPECT_TRUE(toggles[2]->isVisible);
    EXPECT_FALSE(toggles[3]->isVisible);

    game.musicSetting[kMusicOn] = 1;
    game.musicSetting[kSoundOn] = 0;
    // With sound off this is the toggle that would be shown, so the call meets a removed node and
    // must still set the other three and the volumes.
    toggles[3]->removeSelf();  // a closed menu's toggles are left alone
    applySoundSettings(game);
    EXPECT_TRUE(toggles[0]->isVisible);
    EXPECT_FALSE(toggles[1]->isVisible);
    EXPECT_FALSE(toggles[2]->isVisible);
    EXPECT_EQ(harness.game().audio.volume(4), 0.0f);
}

}  // namespace
}  // namespace game
