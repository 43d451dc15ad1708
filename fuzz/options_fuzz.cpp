// The command line: one argument a line, parsed, or refused with a
// LaunchError naming the option.
#include <sstream>
#include <vector>

#include "fuzz_game.h"
#include "platform/launch_options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in{std::string(game::fuzz::inputText(data, size))};
    std::vector<std::string> arguments;
    for (std::string line; std::getline(in, line);) arguments.push_back(line);
    try {
        platform::parseLaunchOptions(arguments);
    } catch (const platform::LaunchError&) {
    }
    return 0;
}
