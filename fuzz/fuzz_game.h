#pragma once
// What the fuzz targets share: the input as text, and one headless game on a
// temporary documents directory, made once per fuzzing process.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "support/game_harness.h"

namespace game::fuzz {

inline std::string_view inputText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline test::GameHarness& sharedGame() {
    static test::GameHarness harness;
    return harness;
}

// Puts the input in the documents directory as `name`, as a player's file
// would be, and forgets what the game marked unreadable before.
inline void placeDocument(test::GameHarness& harness, const std::string& name, std::string_view text) {
    std::ofstream(harness.documentsDir() / name, std::ios::binary | std::ios::trunc) << text;
    harness.game().unreadableFiles.clear();
}

}  // namespace game::fuzz
