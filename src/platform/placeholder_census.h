#pragma once
// The pictures drawn as placeholders and the sounds and tracks whose file is
// missing, counted over the process. With QUARNEL_PLACEHOLDER_LOG naming a
// file, the names are appended to it at exit ("picture\tname" a line), so a
// test run can add up what all of its processes missed.
#include <set>
#include <string>
#include <string_view>

namespace platform {

enum class MissingKind { picture, sound, music };

void countMissing(MissingKind kind, std::string_view name);
std::set<std::string> missingNames(MissingKind kind);
// Whether the census is written at exit: then headless frames are counted too,
// though they are only drawn when saved.
bool censusLogged();

}  // namespace platform
