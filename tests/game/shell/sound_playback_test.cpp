// The window build's sound on SDL's disk audio driver, which writes what the
// device plays to a file: the main menu's track and a tap's click reach it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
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

// The RMS of the 16-bit samples the device was given, in dBFS; the count of samples.
std::pair<double, std::size_t> recorded(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    double sum = 0;
    for (const std::int16_t s : samples) sum += static_cast<double>(s) * s;
    const double rms = samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size())) / 32768;
    return {20 * std::log10(std::max(rms, 1e-9)), samples.size()};
}

TEST(SoundPlayback, TheMenuTrackAndATapsClickReachTheAudioDevice) {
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
        const auto effectPlaying = [&audio] {
            for (int channel = kMusicChannel + 1; channel <= platform::kChannelCount; ++channel)
                if (audio.isPlaying(channel)) return true;
            return false;
        };
        harness.ms(500);  // the guards' footsteps are over
        ASSERT_FALSE(effectPlaying());
        ASSERT_TRUE(harness.tapReachable(harness.game().sceneGrp.guardCharArray.front()));
        EXPECT_TRUE(effectPlaying()) << "the tap's click";
        harness.ms(300);
    }
    const auto [rms, samples] = recorded(recording);
    EXPECT_GT(samples, 44100u) << "at least half a second of stereo sound";
    EXPECT_GT(rms, -40.0) << "the device played silence";
}

}  // namespace
}  // namespace game::test
