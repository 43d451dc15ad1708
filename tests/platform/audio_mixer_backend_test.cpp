/*
 * Runs the real mixer backend through the Audio class on SDL's dummy driver, so no sound hardware
 * is needed. A generated wave file is loaded as both effect and music, then played, muted and
 * stopped on chosen channels.
 */
#include "platform/audio_mixer_backend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "platform/audio.h"
#include "support/storage_temp_dir.h"

namespace platform {
namespace {

// Half a second of a quiet tone as 16-bit mono PCM.
std::string waveFile() {
    // Half a second gives 11025 samples of two bytes, so 22050 data bytes and a RIFF size of 36 +
    // 22050 = 22086.
    const std::uint32_t rate = 22050, samples = rate / 2, dataBytes = samples * 2;
    std::string wav;
    // Writes the low byte first, as the wave format requires.
    auto put = [&wav](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    wav += "RIFF";
    put(36 + dataBytes, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    wav += "data";
    put(dataBytes, 4);
    // The sign flips every 25 samples, giving a 441 Hz square wave. The value 0xffff - 1000 reads
    // as -1001 in signed 16 bits.
    for (std::uint32_t i = 0; i < samples; ++i) put((i / 25) % 2 ? 1000 : 0xffff - 1000, 2);
    return wav;
}

class MixerBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The driver must be chosen before this call, which opens the device.
        backend = openMixerBackend();
        if (!backend) GTEST_SKIP() << "no audio driver";
    }

    test::TempDir dir;
    std::unique_ptr<AudioBackend> backend;
};

TEST_F(MixerBackendTest, LoadsPlaysAndStopsOnTheDevice) {
    // Audio takes the backend over, leaving the fixture's pointer empty.
    Audio audio(std::move(backend));
    const Sound effect = audio.loadSound(dir.writeFile("tone.wav", waveFile()).string());
    const Sound track = audio.loadMusic((dir / "tone.wav").string());
    ASSERT_TRUE(effect);
    ASSERT_TRUE(track);
    // Missing and unreadable files give an empty sound instead of ending the test with an
    // exception.
    EXPECT_FALSE(audio.loadSound((dir / "missing.wav").string()));
    EXPECT_FALSE(audio.loadSound(dir.writeFile("broken.wav", "RIFF\x10garbage").string()));
    EXPECT_FALSE(audio.loadMusic(dir.writeFile("broken.mp3", "not a track at all").string()));

    audio.setVolume(6, 0.5f);
    EXPECT_EQ(audio.play(effect, {.channel = 6, .loops = kLoopForever, .fadeInMs = 100}), 6);
    EXPECT_TRUE(audio.isPlaying(6));
    EXPECT_EQ(audio.play(track, {.channel = 1, .loops = kLoopForever}), 1);
    EXPECT_TRUE(audio.isPlaying(1));
    // Muting must not end playback.
    audio.setVolume(1, 0.0f);
    EXPECT_TRUE(audio.isPlaying(1));

    audio.reserveChannels(3);
    // Channels 2 and 3 are idle but reserved, so the search starts at 4.
    EXPECT_EQ(audio.findFreeChannel(), 4);
    audio.stop(6);
    audio.stop(1);
    audio.update();
    EXPECT_FALSE(audio.isPlaying(6));
    EXPECT_FALSE(audio.isPlaying(1));
}

}  // namespace
}  // namespace platform
