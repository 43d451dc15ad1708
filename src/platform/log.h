#pragma once
// Diagnostics on standard error, shown under --verbose only.
#include <string_view>

namespace platform {

void setVerbose(bool verbose);
bool isVerbose();
void logVerbose(std::string_view message);

}  // namespace platform
