#include "bench/screen_change.h"

#include <cstdio>
#include <cstdlib>

namespace ScreenChange {

namespace {

constexpr int Rows = 25, Cols = 80;
constexpr std::size_t MoveBytes = 3, SgrBytes = 4;

std::string_view NextLine(std::string_view& text) {
  const std::size_t end = text.find('\n');
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return line;
}

std::size_t Utf8Length(unsigned char lead) {
  return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

}  // namespace

std::vector<Screen> ParseLog(std::string_view log) {
  std::vector<Screen> screens;
  while (!log.empty()) {
    const std::string_view head = NextLine(log);
    if (head.rfind("@screen ", 0) != 0) continue;
    Screen s;
    if (std::sscanf(std::string(head).c_str(), "@screen %*d %d %d", &s.CursorX, &s.CursorY) != 2)
      break;
    for (int y = 0; y < Rows; ++y) {
      std::string_view row = NextLine(log);
      row.remove_prefix(1);  // '|'
      for (int x = 0; x < Cols && !row.empty(); ++x) {
        const std::size_t n = Utf8Length(static_cast<unsigned char>(row[0]));
        s.Glyphs.emplace_back(row.substr(0, n));
        row.remove_prefix(n);
      }
    }
    for (int y = 0; y < Rows; ++y) {
      const std::string row(NextLine(log).substr(1));
      for (int x = 0; x < Cols; ++x)
        s.Attrs.push_back(static_cast<int>(std::strtol(row.substr(2 * x, 2).c_str(), nullptr, 16)));
    }
    if (s.Glyphs.size() == Rows * Cols && s.Attrs.size() == Rows * Cols) screens.push_back(s);
  }
  return screens;
}

std::size_t LeastBytes(const Screen& before, const Screen& after, bool cursorVisible) {
  std::size_t least = 0;
  int lastAttr = -1;
  int cursorX = -1, cursorY = -1;  // where the terminal's cursor stands after the last write
  for (int y = 0; y < Rows; ++y) {
    int gapStart = -1;
    for (int x = 0; x < Cols; ++x) {
      const int i = y * Cols + x;
      if (before.Glyphs[i] == after.Glyphs[i] && before.Attrs[i] == after.Attrs[i]) {
        if (gapStart < 0) gapStart = x;
        continue;
      }
      if (cursorY != y || cursorX != x) {
        std::size_t through = MoveBytes;
        if (cursorY == y && gapStart >= 0) {
          through = 0;
          for (int g = gapStart; g < x; ++g) {
            through += after.Glyphs[y * Cols + g].size();
            if (after.Attrs[y * Cols + g] != lastAttr) through = MoveBytes;
          }
        }
        least += std::min(through, MoveBytes);
      }
      if (after.Attrs[i] != lastAttr) least += SgrBytes;
      lastAttr = after.Attrs[i];
      least += after.Glyphs[i].size();
      cursorX = x + 1;
      cursorY = y;
      gapStart = -1;
    }
  }
  if (cursorVisible && cursorY >= 0 &&
      (cursorX != after.CursorX - 1 || cursorY != after.CursorY - 1))
    least += MoveBytes;
  return least;
}

}  // namespace ScreenChange
