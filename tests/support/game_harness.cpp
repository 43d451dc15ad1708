/*
 * Runs a whole game session on a platform runtime, headless or in a window, so that a test can
 * play it by advancing time and tapping. The constructor fills a documents folder first, then
 * creates the runtime over it, then the session over the runtime; the destructor undoes this in
 * reverse. Taps by command or node first ask the runtime's hit test which node would take the
 * touch, so a covered control counts as out of reach. Alerts, saved files and screenshots are read
 * or answered through the same runtime and folder.
 */
#include "support/game_harness.h"

#include "game/shell/storage.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

#include "game/interface/command_button.h"
#include "game/shell/storage.h"
#include "support/storage_temp_dir.h"

namespace game::test {

namespace {

std::filesystem::path makeTempDir() {
    // mkdtemp overwrites the X's in place, so the pattern must be a writable string, and
    // afterwards it holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "quarnel-game-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
    return pattern;
}

// Collects depth first, a parent before its children, and leaves out the whole subtree of a hidden
// node. tapButton relies on this order.
void collectButtons(const platform::Group& group, const std::string& command, std::vector<CommandButtonPtr>& into) {
    for (const platform::NodePtr& child : group.children()) {
        if (!child->isVisible) continue;
        if (auto button = std::dynamic_pointer_cast<CommandButton>(child); button && button->whichButton == command)
            into.push_back(button);
        if (auto inner = std::dynamic_pointer_cast<platform::Group>(child)) collectButtons(*inner, command, into);
    }
}

// The node that takes a touch at `point`: the topmost with a listener.
platform::NodePtr touchTaker(platform::Runtime& runtime, platform::Point point) {
    for (const platform::NodePtr& node : runtime.input().hitTest(point))
        if (node->hasTouchListeners()) return node;
    return nullptr;
}

}  // namespace

GameHarness::GameHarness(HarnessOptions options)
    : documentsDir_(options.documentsDir.empty() ? makeTempDir() : options.documentsDir),
      ownsDocumentsDir_(options.documentsDir.empty()) {
    // Only a fresh temporary folder gets the language file; a caller's folder keeps what it has.
    // try_emplace lets a language file given in the options win.
    if (!options.firstLaunch && options.documentsDir.empty()) options.documents.try_emplace(kLanguageFile, "\"en\"");
    for (const auto& [name, content] : options.documents)
        std::ofstream(documentsDir_ / name, std::ios::binary) << content;
    if (options.prepareDocuments) options.prepareDocuments(documentsDir_);

    GameOptions gameOptions;
    gameOptions.dataDir = options.dataDir.empty() ? std::filesystem::path(QUARNEL_DATA_DIR) : options.dataDir;
    gameOptions.seed = options.seed;
    gameOptions.verbose = options.verbose;

    platform::RuntimeOptions runtimeOptions;
    runtimeOptions.windowWidth = options.windowWidth;
    runtimeOptions.windowHeight = options.windowHeight;
    // A fixture's data folder that holds only sounds or tables draws the built pictures and fonts.
    const auto assetsDir = [&](const char* kind) {
        const std::filesystem::path own = gameOptions.dataDir / "assets" / kind;
        // Chosen for each kind separately: a data folder with its own images but no fonts still
        // gets the built fonts.
        return std::filesystem::is_directory(own) ? own : std::filesystem::path(QUARNEL_DATA_DIR) / "assets" / kind;
    };
    runtimeOptions.imagesDir = assetsDir("images");
    runtimeOptions.fontsDir = assetsDir("fonts");
    runtimeOptions.documentsDir = documentsDir_;
    runtimeOptions.verbose = options.verbose;
    runtimeOptions.awaitWrites = options.awaitWrites;
    runtimeOptions.drawEveryFrame = options.drawEveryFrame;
    runtime_ = options.window ? platform::Runtime::createWindow(runtimeOptions)
                              : platform::Runtime::createHeadless(runtimeOptions);
    // Null when the runtime's audio backend is of another type.
    audioDevice_ = dynamic_cast<platform::NullAudioBackend*>(&runtime_->audio().backend());
    session_ = std::make_unique<GameSession>(*runtime_, gameOptions);
}

GameHarness::~GameHarness() {
    // The session was built on a reference to the runtime, so it must go first.
    session_.reset();
    runtime_.reset();
    std::error_code ignored;
    if (ownsDocumentsDir_) std::filesystem::remove_all(documentsDir_, ignored);
}

void GameHarness::frames(int count) { runtime_->runFrames(count); }

void GameHarness::ms(double milliseconds) { runtime_->advance(milliseconds); }

void GameHarness::tap(double x, double y) { runtime_->tap(x, y); }

bool GameHarness::tapButton(const std::string& command) {
    std::vector<CommandButtonPtr> buttons;
    collectButtons(runtime_->stage(), command, buttons);
    // Goes from the last collected to the first, so of several buttons with one command a later
    // sibling is tried before an earlier one. Only the centre is tested: a button covered there is
    // skipped even if an edge is free.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        const platform::Bounds box = (*it)->contentBounds();
        const platform::Point centre{(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2};
        if (touchTaker(*runtime_, centre) != *it) continue;
        runtime_->tap(centre.x, centre.y);
        return true;
    }
    return false;
}

bool GameHarness::tapReachable(const platform::NodePtr& node) {
    // Tries the centres of an 8 by 8 grid, starting at the yMax side. For a box from 0 to 80 both
    // ways the first point is (5, 75), the next (15, 75), so no point lies on the border.
    constexpr int kSteps = 8;
    const platform::Bounds box = node->contentBounds();
    for (int row = kSteps - 1; row >= 0; --row) {
        for (int column = 0; column < kSteps; ++column) {
            const platform::Point point{box.xMin + (box.xMax - box.xMin) * (column + 0.5) / kSteps,
                                        box.yMin + (box.yMax - box.yMin) * (row + 0.5) / kSteps};
            if (touchTaker(*runtime_, point) != node) continue;
            runtime_->tap(point.x, point.y);
            return true;
        }
    }
    return false;
}

bool GameHarness::answerAlert(const std::string& buttonLabel) {
    const auto alerts = runtime_->native().openAlerts();
    if (alerts.empty()) return false;
    const auto& buttons = alerts.back().buttons;
    const auto found = std::find(buttons.begin(), buttons.end(), buttonLabel);
    if (found == buttons.end()) return false;
    // Answers the last alert in the list. The button index passed on counts from 1, so the first
    // label gives 1.
    return runtime_->native().answerAlert(alerts.back().handle, static_cast<int>(found - buttons.begin()) + 1);
}

void GameHarness::back() { runtime_->pressKey("back"); }

bool GameHarness::screenshot(const std::filesystem::path& file) {
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    return runtime_->saveFrame(file);
}

std::string GameHarness::document(const std::string& name) const {
    return platform::test::readWholeFile(documentsDir_ / name);
}

std::vector<std::string> GameHarness::documentNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(documentsDir_))
        names.push_back(entry.path().filename().string());
    // A directory iterator has no fixed order; sorting makes the list comparable.
    std::sort(names.begin(), names.end());
    return names;
}

std::string fixture(const std::string& relativePath) {
    return platform::test::readWholeFile(std::filesystem::path(QUARNEL_TEST_FIXTURES) / relativePath);
}

void linkGameContent(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    // Throws if "content" already exists there, so call it once per folder.
    std::filesystem::create_directory_symlink(std::filesystem::path(QUARNEL_DATA_DIR) / "content", dataDir / "content");
}

}  // namespace game::test
