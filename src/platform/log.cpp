/*
 * Holds one process-wide flag, off until setVerbose turns it on, and writes messages to standard
 * error while it is set.
 */
#include "platform/log.h"

#include <iostream>

namespace platform {

namespace {
bool& verboseFlag() {
    static bool verbose = false;
    return verbose;
}
}  // namespace

void setVerbose(bool verbose) { verboseFlag() = verbose; }
bool isVerbose() { return verboseFlag(); }

void logVerbose(std::string_view message) {
    if (verboseFlag()) std::cerr << "[platform] " << message << '\n';
}

}  // namespace platform
