// The window build's sound on SDL's disk audio driver, which writes what the
// device plays to a file: the main menu's track and what a tap plays reach it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <tuple>
#include <utility>
#include <vector>

#include "game/shell/sounds.h"
#include "platform/audio_null_backend.h"
#include "support/menu_fixture.h"
#include "support/storage_temp_dir.h"

namespace game::test {
namespace {

// The drivers SDL opens while it lives.
class Drivers {
public:
    explicit Drivers(const std::filesystem::path& recording) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    }
    ~Drivers() {
        for (const char* name : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE"}) ::unsetenv(name);
    }
};

// The loudness of each 10 ms of what the device was given (16-bit stereo at the mixer's 44.1 kHz), in dBFS.
std::vector<double> blockLevels(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    constexpr std::size_t kBlock = 441 * 2;
    std::vector<double> levels;
    for (std::size_t from = 0; from + kBlock <= samples.size(); from += kBlock) {
        double sum = 0;
        for (std::size_t i = from; i < from + kBlock; ++i) sum += static_cast<double>(samples[i]) * samples[i];
        levels.push_back(20 * std::log10(std::max(std::sqrt(sum / kBlock) / 32768, 1e-9)));
    }
    return levels;
}

TEST(SoundPlayback, TheMenuTrackAndATapsSoundReachTheAudioDevice) {
    platform::test::TempDir dir;
    const auto recording = dir.path() / "played.raw";
    {
        const Drivers drivers(recording);
        GameHarness harness({.seed = 3, .documents = {{kLanguageFile, "\"en\""}}, .window = true});
        platform::Audio& audio = harness.runtime().audio();
        if (dynamic_cast<platform::NullAudioBackend*>(&audio.backend())) GTEST_SKIP() << "no disk audio driver";

        harness.ms(kGuardsArriveMs);
        EXPECT_EQ(harness.game().currentMusic, "music_boxing");
        EXPECT_TRUE(audio.isPlaying(kMusicChannel));
        audio.setVolume(kMusicChannel, 0.0f);  // from here the device hears the tap alone
        harness.ms(600);
        ASSERT_TRUE(harness.tapReachable(harness.game().sceneGrp.guardCharArray.front()));
        harness.ms(300);
    }
    // The track, then the silence of its muting, then the tap's sounds.
    constexpr double kHeard = -45;  // dBFS
    const std::vector<double> levels = blockLevels(recording);
    std::size_t gapStart = 0, gapLength = 0;  // the longest silence between two sounds
    for (std::size_t block = 0, run = 0, heardBefore = 0; block < levels.size(); ++block) {
        if (levels[block] <= kHeard) {
            ++run;
            continue;
        }
        if (heardBefore && run > gapLength) std::tie(gapStart, gapLength) = std::pair(block - run, run);
        heardBefore = 1;
        run = 0;
    }
    EXPECT_GE(gapLength, 30u) << "no sound after the track was muted, or no track";
    EXPECT_GT(gapStart, 50u) << "the track played less than half a second";
}

}  // namespace
}  // namespace game::test
