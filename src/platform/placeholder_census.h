#pragma once
// The pictures drawn as placeholders and the sounds and tracks whose file is
// missing, counted over the process. With QUARNEL_PLACEHOLDER_LOG naming a
// file, they are appended to it at exit ("picture\tfolder\tname" a line, the
// folder they were looked for in), so a test run can add up what all of its
// processes missed of the game's own files.
#include <set>
#include <string>
#include <string_view>

namespace platform {

enum class MissingKind { picture, sound, music };

void countMissing(MissingKind kind, const std::string& folder, std::string_view name);
std::set<std::string> missingNames(MissingKind kind);
// Whether the census is written at exit: then headless frames are counted too,
// though they are only drawn when saved.
bool censusLogged();

}  // namespace platform
