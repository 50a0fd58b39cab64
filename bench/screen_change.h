// The least bytes that turn one screen of the screen log into the next on a UTF-8 terminal
// (a pseudo terminal, whose line feed comes with its carriage return): the glyphs of every changed
// cell in row order, the shortest cursor move before each run of changed cells (CUP, CUU, CUD,
// CUF, CUB, CR, BS or a line feed, from where the terminal's cursor stands), unless writing the
// unchanged cells between two runs is shorter, an SGR of at least 4 bytes (3 for the default
// colours) wherever the colours change, and the move of a visible cursor back to its place.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "testsupport/terminal_model.h"

namespace ScreenChange {

struct Screen {
  int CursorX = 0, CursorY = 0;     // 1-based, as the log gives them
  std::vector<std::string> Glyphs;  // 25 x 80, the UTF-8 bytes of each cell
  std::vector<int> Attrs;
};

// The screens of a screen log, in order (graphics entries are skipped).
std::vector<Screen> ParseLog(const std::string& log);
std::size_t LeastBytes(const Screen& before, const Screen& after, const TerminalModel& start,
                       bool cursorVisible);

}  // namespace ScreenChange
