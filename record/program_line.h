// The line "program NAME" of a record's session file, read one way by the replay and by the
// launcher, which must know the work before it starts it. Header-only, so that the launcher
// reads it without linking the record.
#pragma once

#include <optional>
#include <string_view>

namespace Record {

// NAME of a line "program NAME": "program", a blank (space or tab), then NAME with the blanks
// round it (and the CR of a CR LF line end) dropped; empty when the line names nothing.
// Nothing when the line is not a program line.
inline std::optional<std::string_view> ProgramOfLine(std::string_view line) {
  constexpr std::string_view Key = "program";
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  if (line.substr(0, Key.size()) != Key || line.size() == Key.size()) return std::nullopt;
  if (line[Key.size()] != ' ' && line[Key.size()] != '\t') return std::nullopt;
  std::string_view name = line.substr(Key.size());
  while (!name.empty() && blank(name.front())) name.remove_prefix(1);
  while (!name.empty() && blank(name.back())) name.remove_suffix(1);
  return name;
}

}  // namespace Record
