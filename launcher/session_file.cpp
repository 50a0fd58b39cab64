/*
 * Goes through the text line by line, lets Record::ProgramOfLine judge each, and stops at the
 * first that yields a non-empty name.
 */
#include "launcher/session_file.h"

#include "record/program_line.h"

namespace Launcher {

std::optional<std::string> SessionProgram(std::string_view text) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // A last line without a newline leaves the text empty, which ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const std::optional<std::string_view> name = Record::ProgramOfLine(line);
    if (name && !name->empty()) return std::string(*name);
  }
  return std::nullopt;
}

}  // namespace Launcher
