#include "support/game_harness.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <unistd.h>


namespace game::test {

namespace {

std::filesystem::path makeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quarnel-game-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
    return pattern;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

GameHarness::GameHarness(HarnessOptions options)
    : documentsDir_(options.documentsDir.empty() ? makeTempDir() : options.documentsDir),
      ownsDocumentsDir_(options.documentsDir.empty()) {
    for (const auto& [name, content] : options.documents)
        std::ofstream(documentsDir_ / name, std::ios::binary) << content;

    GameOptions gameOptions;
    if (!options.dataDir.empty()) gameOptions.dataDir = options.dataDir;
    gameOptions.seed = options.seed;

    platform::RuntimeOptions runtimeOptions;
    runtimeOptions.windowWidth = options.windowWidth;
    runtimeOptions.windowHeight = options.windowHeight;
    runtimeOptions.imagesDir = gameOptions.dataDir / "assets" / "images";
    runtimeOptions.documentsDir = documentsDir_;
    runtime_ = platform::Runtime::createHeadless(runtimeOptions);
    audioDevice_ = &dynamic_cast<platform::NullAudioBackend&>(runtime_->audio().backend());
    session_ = std::make_unique<GameSession>(*runtime_, gameOptions);
}

GameHarness::~GameHarness() {
    session_.reset();
    runtime_.reset();
    std::error_code ignored;
    if (ownsDocumentsDir_) std::filesystem::remove_all(documentsDir_, ignored);
}

void GameHarness::frames(int count) { runtime_->runFrames(count); }

void GameHarness::ms(double milliseconds) { runtime_->advance(milliseconds); }

void GameHarness::tap(double x, double y) { runtime_->tap(x, y); }

void GameHarness::back() { runtime_->pressKey("back"); }

bool GameHarness::screenshot(const std::filesystem::path& file) { return runtime_->saveFrame(file); }

std::string GameHarness::document(const std::string& name) const {
    return readFile(documentsDir_ / name);
}

std::vector<std::string> GameHarness::documentNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(documentsDir_))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string fixture(const std::string& relativePath) {
    return readFile(std::filesystem::path(QUARNEL_TEST_FIXTURES) / relativePath);
}

}  // namespace game::test
