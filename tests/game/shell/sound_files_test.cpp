// The game's own sound files, as the build renders them, decoded by SDL_mixer
// on SDL's dummy audio driver and measured: length, peaks, loudness, clean
// edges and seamless loops. The figures are written to test-output.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <fstream>
#include <vector>

#include "game/shell/sounds.h"
#include "platform/audio_mixer_backend.h"

namespace game {
namespace {

constexpr double kEffectSeconds = 2.5;
constexpr double kShortestTrack = 20, kLongestTrack = 90;
constexpr double kPeakCeiling = -1.0;  // dBFS
constexpr double kTrackRmsSpread = 3.0;  // dB
constexpr double kQuietEdge = -50.0;     // dBFS: an edge below this has no click
constexpr double kEdgeMs = 20;           // the stretch measured at each end

const std::filesystem::path kSounds = std::filesystem::path(QUARNEL_DATA_DIR) / "assets" / "sounds";

double dbfs(double level) { return 20 * std::log10(std::max(level, 1e-9)); }

// A file decoded at the mixer's rate, as mono samples from -1 to 1.
struct Decoded {
    std::vector<double> samples;
    int rate = 0;

    double seconds() const { return static_cast<double>(samples.size()) / rate; }
    std::size_t count(double ms) const { return static_cast<std::size_t>(ms * rate / 1000); }
    double peak() const {
        double peak = 0;
        for (double s : samples) peak = std::max(peak, std::abs(s));
        return dbfs(peak);
    }
    double rms(std::size_t from, std::size_t to) const {
        double sum = 0;
        for (std::size_t i = from; i < to; ++i) sum += samples[i] * samples[i];
        return dbfs(std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, to - from))));
    }
    double rms() const { return rms(0, samples.size()); }
    // How far one sample moves to the next, typically (RMS over the file) and across the loop's join.
    double typicalStep() const {
        double sum = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) sum += std::pow(samples[i] - samples[i - 1], 2);
        return std::sqrt(sum / static_cast<double>(samples.size() - 1));
    }
    double joinStep() const { return std::abs(samples.front() - samples.back()); }
};

class SoundFiles : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        device = platform::openMixerBackend();
    }
    static void TearDownTestSuite() { device.reset(); }
    void SetUp() override {
        if (!device) GTEST_SKIP() << "no audio driver";
    }

    static Decoded decode(const std::string& file) {
        Decoded decoded;
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        Mix_Chunk* chunk = Mix_LoadWAV((kSounds / file).string().c_str());
        if (!chunk || format != AUDIO_S16SYS) return decoded;
        const auto* pcm = reinterpret_cast<const Sint16*>(chunk->abuf);
        const std::size_t frames = chunk->alen / sizeof(Sint16) / static_cast<std::size_t>(channels);
        decoded.rate = rate;
        decoded.samples.resize(frames);
        for (std::size_t i = 0; i < frames; ++i) {
            double sum = 0;
            for (std::size_t c = 0; c < static_cast<std::size_t>(channels); ++c)
                sum += pcm[i * static_cast<std::size_t>(channels) + c];
            decoded.samples[i] = sum / channels / 32768.0;
        }
        Mix_FreeChunk(chunk);
        return decoded;
    }

    static inline std::unique_ptr<platform::AudioBackend> device;
};

TEST_F(SoundFiles, EveryFileOfTheTableDecodesAndMeetsItsMeasure) {
    std::filesystem::create_directories(QUARNEL_TEST_OUTPUT);
    std::ofstream table(std::filesystem::path(QUARNEL_TEST_OUTPUT) / "sound-levels.tsv");
    table << "file\tseconds\tpeak dBFS\tRMS dBFS\tjoin step / typical step\tedge RMS dBFS (start, end)\n";
    std::vector<double> trackRms;
    int files = 0;
    for (const SoundEntry& entry : soundTable()) {
        const std::string key = entry.key;
        const bool music = key.starts_with("music_");
        for (const char* file : entry.files) {
            SCOPED_TRACE(file);
            ++files;
            if (music) {
                Mix_Music* track = Mix_LoadMUS((kSounds / file).string().c_str());
                EXPECT_NE(track, nullptr) << "the game cannot stream it: " << Mix_GetError();
                if (track) Mix_FreeMusic(track);
            }
            const Decoded sound = decode(file);
            ASSERT_FALSE(sound.samples.empty()) << Mix_GetError();
            EXPECT_LT(sound.peak(), kPeakCeiling);
            const std::size_t edge = sound.count(kEdgeMs), n = sound.samples.size();
            const double start = sound.rms(0, edge), end = sound.rms(n - edge, n);
            table << file << '\t' << sound.seconds() << '\t' << sound.peak() << '\t' << sound.rms() << '\t'
                  << sound.joinStep() / sound.typicalStep() << '\t' << start << ", " << end << '\n';
            if (!music) {
                EXPECT_LT(sound.seconds(), kEffectSeconds);
                EXPECT_LT(dbfs(std::abs(sound.samples.front())), kQuietEdge) << "a click at the start";
                EXPECT_LT(dbfs(std::abs(sound.samples.back())), kQuietEdge) << "a click at the end";
                continue;
            }
            trackRms.push_back(sound.rms());
            EXPECT_GE(sound.seconds(), kShortestTrack);
            EXPECT_LE(sound.seconds(), kLongestTrack);
            if (key == "music_ending") {
                EXPECT_LT(end, kQuietEdge) << "the ending comes to rest";
                continue;
            }
            // A loop joins itself: it starts at once (no gap of the encoder's padding) and its
            // last sample leads to its first no farther than one sample to the next, typically.
            EXPECT_GT(start, kQuietEdge);
            EXPECT_LT(sound.joinStep(), 4 * sound.typicalStep());
        }
    }
    EXPECT_EQ(files, 42);
    ASSERT_FALSE(trackRms.empty());
    const auto [quietest, loudest] = std::minmax_element(trackRms.begin(), trackRms.end());
    EXPECT_LE(*loudest - *quietest, kTrackRmsSpread);
}

}  // namespace
}  // namespace game
