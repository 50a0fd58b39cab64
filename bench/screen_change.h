// The least bytes that turn one screen of the screen log into the next on a UTF-8 terminal:
// the glyphs of every changed cell, a cursor move (at least 3 bytes) before each run of changed
// cells, unless writing the unchanged cells between two runs is shorter, an SGR (at least 4
// bytes) wherever the colours change from one written cell to the next and before the first,
// and a move of the cursor back when it is visible and stands elsewhere.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ScreenChange {

struct Screen {
  int CursorX = 0, CursorY = 0;     // 1-based, as the log gives them
  std::vector<std::string> Glyphs;  // 25 x 80, the UTF-8 bytes of each cell
  std::vector<int> Attrs;
};

// The screens of a screen log, in order (graphics entries are skipped).
std::vector<Screen> ParseLog(std::string_view log);
std::size_t LeastBytes(const Screen& before, const Screen& after, bool cursorVisible);

}  // namespace ScreenChange
