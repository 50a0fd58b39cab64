#include "launcher/session_file.h"

namespace Launcher {

namespace {

std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<std::string> SessionProgram(std::string_view text) {
  constexpr std::string_view Key = "program";
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.substr(0, Key.size()) != Key || line.size() == Key.size()) continue;
    if (line[Key.size()] != ' ' && line[Key.size()] != '\t') continue;
    const std::string_view name = Trim(line.substr(Key.size()));
    if (!name.empty()) return std::string(name);
  }
  return std::nullopt;
}

}  // namespace Launcher
