// The program of a recorded session: the line "program NAME" of the record's session file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Launcher {

// NAME of the first line that reads "program NAME" (a CR before the line end, and blanks around
// the name, are allowed); nothing when there is no such line.
std::optional<std::string> SessionProgram(std::string_view sessionText);

}  // namespace Launcher
