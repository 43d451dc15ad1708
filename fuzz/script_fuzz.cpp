// The --script file: parsed, or refused with a ScriptError naming the line.
#include <sstream>

#include "fuzz_game.h"
#include "platform/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in{std::string(game::fuzz::inputText(data, size))};
    try {
        platform::parseScript(in, "fuzz.txt");
    } catch (const platform::ScriptError&) {
    }
    return 0;
}
