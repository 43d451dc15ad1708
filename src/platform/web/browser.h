#pragma once
// The game in a web page (an Emscripten build only): the browser drives the frame loop from its
// animation frames, and the documents folder lives in the browser's IndexedDB.
#include <filesystem>
#include <functional>

namespace platform {

class Input;

// Hands the frame loop to the browser and returns at once: `frame` runs at most 30 times a second,
// on animation frames, until it returns false. While the page is hidden no frame runs and the sound
// is paused. The page's back action (the phone's back button) reaches `input` as the back key.
void runInBrowser(std::function<bool()> frame, Input& input);

// Hands the documents folder's changes to the browser's persistent storage; false, with errno set,
// when the browser refused its storage or the last hand-over failed (the page tells the player).
bool persistDocuments(const std::filesystem::path& dir);

}  // namespace platform
