/*
 * Checks how sounds loaded from files are played, stopped and set in volume over numbered
 * channels, by reading back what reaches a headless device. The fixture owns the audio object,
 * which in turn owns the device, and a reference to that device lets a test inspect its recorded
 * calls. A test acts through the audio object, then compares the calls or the device's present
 * state with what it expects. On this device update() is what ends finite sounds, so the order of
 * play, update and query matters.
 */
#include "platform/audio.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/audio_null_backend.h"
#include "platform/placeholder_census.h"
#include "support/storage_temp_dir.h"

namespace platform {
namespace {

using Kind = AudioCall::Kind;

class AudioTest : public ::testing::Test {
protected:
    // The members' order matters: dir must exist before the files are written, and audio before
    // null, whose initialiser asks it for its backend. The downcast holds because that backend is
    // the one handed over just before.
    AudioTest() : audio(std::make_unique<NullAudioBackend>()), null(static_cast<NullAudioBackend&>(audio.backend())) {
        click = audio.loadSound(dir.writeFile("click.wav", "RIFF").string());
        song = audio.loadMusic(dir.writeFile("song.mp3", "ID3").string());
        other = audio.loadMusic(dir.writeFile("other.mp3", "ID3").string());
        // Loading is recorded too, so the list is emptied here and a test's own first call sits at
        // index 0.
        null.clearCalls();
    }

    std::vector<Kind> callKinds() const {
        std::vector<Kind> kinds;
        for (const auto& call : null.calls()) kinds.push_back(call.kind);
        return kinds;
    }

    test::TempDir dir;
    Audio audio;
    NullAudioBackend& null;
    Sound click, song, other;
};

TEST_F(AudioTest, EachFileIsLoadedOnceAndMissingOrEmptyFilesPlayNothing) {
    EXPECT_EQ(audio.loadSound((dir / "click.wav").string()), click);
    EXPECT_NE(audio.loadSound((dir / "song.mp3").string()), song) << "an effect and a track are loaded apart";
    const Sound missing = audio.loadSound((dir / "missing.wav").string());
    const Sound empty = audio.loadSound(dir.writeFile("empty.wav", "").string());
    EXPECT_FALSE(missing);
    EXPECT_FALSE(empty);
    EXPECT_EQ(audio.loadSound((dir / "missing.wav").string()), missing);
    // The three calls are song.mp3 loaded as an effect, missing.wav and empty.wav. Loading
    // click.wav and missing.wav a second time adds none, so a failed load is remembered as well,
    // and index 1 is the missing file.
    ASSERT_EQ(null.calls().size(), 3u) << "the repeated loads reach the device once each";
    EXPECT_FALSE(null.calls()[1].loaded);
    EXPECT_TRUE(missingNames(MissingKind::sound).contains(dir.path().filename().string() + "/missing.wav"));

    null.clearCalls();
    EXPECT_EQ(audio.play(missing, {.channel = 5}), 0);
    EXPECT_EQ(audio.play(Sound{}), 0);
    EXPECT_TRUE(null.calls().empty());
    EXPECT_FALSE(audio.isPlaying(5));
}

// The volume alternates between 1 and 0, and n ends on 100000, an even number, so the last
// recorded volume must be 0. The lower bound of half the limit allows old calls to be dropped in
// blocks, while back() shows that the newest survives.
TEST_F(AudioTest, TheHeadlessDeviceKeepsItsLatestCallsWithinItsBound) {
    const int plays = 100000;
    std::size_t most = 0;
    for (int n = 1; n <= plays; ++n) {
        audio.setVolume(5, static_cast<float>(n % 2));
        most = std::max(most, null.calls().size());
    }
    EXPECT_LE(most, NullAudioBackend::kKeptCalls);
    ASSERT_GE(null.calls().size(), NullAudioBackend::kKeptCalls / 2);
    EXPECT_EQ(null.calls().back().kind, Kind::ChannelVolume);
    EXPECT_EQ(null.calls().back().volume, 0.0f);  // the last call, plays % 2
    EXPECT_EQ(null.channelVolume(5), 0.0f);
}

// With channels 1 to 3 reserved the search starts at 4. Naming channel 2 uses it without moving
// the search, so the following effect gets 6 after 4 and 5.
TEST_F(AudioTest, EffectsTakeTheFirstFreeChannelAboveTheReservedOnes) {
    audio.reserveChannels(3);
    EXPECT_EQ(audio.play(click), 4);
    EXPECT_EQ(audio.play(click), 5);
    EXPECT_EQ(audio.play(click, {.channel = 2}), 2) << "a reserved channel still plays when named";
    EXPECT_EQ(audio.play(click), 6);

    audio.update();  // the finite effects are over
    EXPECT_FALSE(audio.isPlaying(4));
    EXPECT_EQ(audio.play(click), 4);

    for (int channel = 4; channel <= kChannelCount; ++channel)
        audio.play(click, {.channel = channel, .loops = kLoopForever});
    // Endless loops survive the update, so channels 4 to the last remain taken; stopping 17 then
    // leaves it as the one channel the search can return.
    audio.update();
    null.clearCalls();
    EXPECT_EQ(audio.findFreeChannel(), 0);
    EXPECT_EQ(audio.play(click), 0) << "with every free channel taken nothing plays";
    EXPECT_TRUE(null.calls().empty());
    audio.stop(17);
    EXPECT_EQ(audio.play(click), 17);
}

TEST_F(AudioTest, LoopsAndFadeInReachTheDevice) {
    audio.play(click, {.channel = 7, .loops = 2, .fadeInMs = 300});
    audio.play(song, {.channel = 1, .loops = kLoopForever, .fadeInMs = 50});
    ASSERT_EQ(null.calls().size(), 3u);
    const AudioCall& effect = null.calls()[0];
    EXPECT_EQ(effect.kind, Kind::PlayEffect);
    EXPECT_EQ(effect.channel, 7);
    EXPECT_EQ(effect.loops, 2);
    EXPECT_EQ(effect.fadeInMs, 300);
    const AudioCall& music = null.calls()[2];
    EXPECT_EQ(music.kind, Kind::PlayMusic);
    EXPECT_EQ(music.file, (dir / "song.mp3").string());
    EXPECT_EQ(music.loops, kLoopForever);
    EXPECT_EQ(music.fadeInMs, 50);

    audio.update();
    EXPECT_TRUE(audio.isPlaying(1)) << "looping forever outlives the frame";
    EXPECT_FALSE(audio.isPlaying(7));
}

// The volume belongs to the channel and not to the sound on it: 0.25 outlasts both the stop and
// the next play, while channel 6, left unset, stays at 1.
TEST_F(AudioTest, AChannelVolumeHoldsForWhatPlaysOnItNowAndLater) {
    audio.play(click, {.channel = 5, .loops = kLoopForever});
    audio.setVolume(5, 0.25f);
    EXPECT_FLOAT_EQ(null.channelVolume(5), 0.25f);
    audio.stop(5);
    audio.play(click, {.channel = 5});
    EXPECT_FLOAT_EQ(null.channelVolume(5), 0.25f);
    EXPECT_FLOAT_EQ(audio.volume(5), 0.25f);
    EXPECT_FLOAT_EQ(audio.volume(6), 1.0f);
    EXPECT_FLOAT_EQ(null.channelVolume(6), 1.0f);

    const struct {
        float asked;
        float held;
    } clamps[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}, {3.0f, 1.0f}};
    for (const auto& clamp : clamps) {
        audio.setVolume(9, clamp.asked);
        EXPECT_FLOAT_EQ(audio.volume(9), clamp.held) << clamp.asked;
        EXPECT_FLOAT_EQ(null.channelVolume(9), clamp.held) << clamp.asked;
    }

    null.clearCalls();
    audio.setVolume(0, 0.5f);
    audio.setVolume(kChannelCount + 1, 0.5f);
    EXPECT_TRUE(null.calls().empty()) << "channels outside 1 to 32 are ignored";
}

// The device has one music volume, which must follow whichever channel holds the track. It is set
// before PlayMusic, so the track doesn't start at an older level.
TEST_F(AudioTest, MusicFollowsTheVolumeOfItsChannel) {
    audio.setVolume(1, 0.5f);
    audio.play(song, {.channel = 1, .loops = kLoopForever});
    EXPECT_EQ(callKinds(), (std::vector{Kind::ChannelVolume, Kind::MusicVolume, Kind::PlayMusic}));
    EXPECT_FLOAT_EQ(null.musicVolume(), 0.5f);

    audio.setVolume(1, 0.0f);
    EXPECT_FLOAT_EQ(null.musicVolume(), 0.0f);
    EXPECT_TRUE(audio.isPlaying(1)) << "muting keeps the track running";
    audio.setVolume(2, 1.0f);
    EXPECT_FLOAT_EQ(null.musicVolume(), 0.0f) << "another channel's volume leaves the music alone";
    audio.setVolume(1, 0.5f);
    EXPECT_FLOAT_EQ(null.musicVolume(), 0.5f);
    EXPECT_EQ(null.music(), (dir / "song.mp3").string());

    audio.stop(1);
    EXPECT_FALSE(audio.isPlaying(1));
    audio.setVolume(2, 0.3f);
    audio.play(other, {.channel = 2, .loops = kLoopForever});
    EXPECT_FLOAT_EQ(null.musicVolume(), 0.3f) << "a track on channel 2 follows channel 2";
}

// Stop followed by play, and play alone over a running track, must leave the same three calls: in
// the second case play sends the StopMusic itself.
TEST_F(AudioTest, PlayingTheSameTrackAgainRestartsIt) {
    audio.play(song, {.channel = 1, .loops = kLoopForever});
    null.clearCalls();
    audio.stop(1);
    audio.play(song, {.channel = 1, .loops = kLoopForever});
    EXPECT_EQ(callKinds(), (std::vector{Kind::StopMusic, Kind::MusicVolume, Kind::PlayMusic}));

    null.clearCalls();
    audio.play(song, {.channel = 1, .loops = kLoopForever});
    EXPECT_EQ(callKinds(), (std::vector{Kind::StopMusic, Kind::MusicVolume, Kind::PlayMusic}))
        << "without a stop first, too";
    EXPECT_EQ(null.music(), (dir / "song.mp3").string());
}

TEST_F(AudioTest, OneTrackPlaysAtATimeAndAChannelHoldsOneSound) {
    audio.play(song, {.channel = 1, .loops = kLoopForever});
    audio.play(other, {.channel = 2, .loops = kLoopForever});
    EXPECT_FALSE(audio.isPlaying(1)) << "the second track took the stream";
    EXPECT_TRUE(audio.isPlaying(2));
    EXPECT_EQ(null.music(), (dir / "other.mp3").string());

    audio.play(click, {.channel = 2, .loops = kLoopForever});
    EXPECT_EQ(null.music(), "") << "an effect on the track's channel stops the track";
    EXPECT_EQ(null.effectOn(2), (dir / "click.wav").string());

    audio.play(song, {.channel = 2, .loops = kLoopForever});
    EXPECT_EQ(null.effectOn(2), "") << "a track on an effect's channel stops the effect";
    EXPECT_TRUE(audio.isPlaying(2));
    // The same track moves from channel 2 to channel 1 here, and with zero loops it ends at the
    // next update, so both channels are idle and the lowest one is found.
    audio.play(song, {.channel = 1, .loops = 0});
    audio.update();
    EXPECT_FALSE(audio.isPlaying(1)) << "a track played once is over";
    EXPECT_EQ(audio.findFreeChannel(), 1);
}

}  // namespace
}  // namespace platform
