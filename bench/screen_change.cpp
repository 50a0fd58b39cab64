/*
 * Turns logged screens into flat grids of cells and prices the change from one grid to the next in
 * bytes. LeastBytes walks the cells in row order, carrying a modelled cursor and attribute along,
 * and asks Move what each jump costs. The helpers only count bytes and build no sequence. A cursor
 * coordinate of -1 means unknown and rules out the moves that would depend on it.
 */
#include "bench/screen_change.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "testsupport/screen_log.h"

namespace ScreenChange {

namespace {

constexpr int Rows = 25, Cols = 80;

std::size_t Utf8Length(unsigned char lead) {
  return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

}  // namespace

std::vector<Screen> ParseLog(const std::string& log) {
  std::vector<Screen> screens;
  for (const ProgramRun::Screen& entry : ProgramRun::Screens(log)) {
    Screen s;
    s.CursorX = entry.X, s.CursorY = entry.Y;
    for (std::string_view row : entry.Rows)
      for (int x = 0; x < Cols && !row.empty(); ++x) {
        const std::size_t n = Utf8Length(static_cast<unsigned char>(row[0]));
        s.Glyphs.emplace_back(row.substr(0, n));
        row.remove_prefix(std::min(n, row.size()));
      }
    // Two hex digits make one cell: "1F" becomes 31.
    for (const std::string& row : entry.Attributes)
      for (std::size_t x = 0; x < Cols && 2 * x + 2 <= row.size(); ++x)
        s.Attrs.push_back(static_cast<int>(std::strtol(row.substr(2 * x, 2).c_str(), nullptr, 16)));
    // Only a full grid of 2000 glyphs and 2000 attributes is kept, so LeastBytes can index both
    // screens without checks.
    if (s.Glyphs.size() == Rows * Cols && s.Attrs.size() == Rows * Cols) screens.push_back(s);
  }
  return screens;
}

namespace {

std::size_t Digits(int n) {
  return n >= 100 ? 3 : n >= 10 ? 2 : 1;
}

// CSI n letter, the count left out when it is 1.
std::size_t Csi(int n) {
  return n == 1 ? 3 : 3 + Digits(n);
}

// Weighs a direct move against a carriage return followed by a move right. From column 79 to 1 the
// direct CSI 78 D takes 5 bytes, the return plus CSI C takes 4.
std::size_t Horizontal(int from, int to) {
  if (from == to) return 0;
  const std::size_t viaReturn = 1 + (to > 0 ? Csi(to) : 0);
  if (to == from - 1) return 1;  // BS
  return std::min(to > from ? Csi(to - from) : Csi(from - to), viaReturn);
}

std::size_t Move(int fromX, int fromY, int toX, int toY) {
  if (fromX == toX && fromY == toY) return 0;
  // Parameters are 1-based and a column of 1 is left out: column 9 of row 4 is sent as 5;10, 7
  // bytes in all.
  std::size_t best = 3 + Digits(toY + 1) + (toX > 0 ? 1 + Digits(toX + 1) : 0);  // CUP
  if (toY == 0 && toX == 0) best = 3;
  if (fromY < 0) return best;
  if (fromY == toY && fromX >= 0) return std::min(best, Horizontal(fromX, toX));
  const std::size_t horizontal = fromX >= 0 ? Horizontal(fromX, toX) : 1 + Csi(toX);
  best = std::min(best, Csi(std::abs(toY - fromY)) + horizontal);
  if (toY == fromY + 1) best = std::min(best, 2 + (toX > 0 ? Csi(toX) : 0));  // "\r\n" on the wire
  return best;
}

}  // namespace

std::size_t LeastBytes(const Screen& before, const Screen& after, const TerminalModel& start,
                       bool cursorVisible) {
  std::size_t least = 0;
  int attr = start.Attr;
  // With a wrap pending the column counts as unknown but the row still holds. The same happens
  // below after a glyph in the last column.
  int cursorX = start.PendingWrap ? -1 : start.X, cursorY = start.Y;
  for (int y = 0; y < Rows; ++y) {
    for (int x = 0; x < Cols; ++x) {
      const int i = y * Cols + x;
      if (before.Glyphs[i] == after.Glyphs[i] && before.Attrs[i] == after.Attrs[i]) continue;
      std::size_t move = Move(cursorX, cursorY, x, y);
      if (cursorY == y && cursorX >= 0 && cursorX < x) {
        std::size_t through = 0;  // the unchanged cells between, written again
        for (int g = cursorX; g < x && through < move; ++g) {
          through += after.Glyphs[y * Cols + g].size();
          // A cell in another colour would need an SGR of its own, so raising the sum to the
          // move's price drops this route and ends the loop. Otherwise a gap of one ASCII cell
          // costs 1 byte, against 3 for CUF.
          if (after.Attrs[y * Cols + g] != attr) through = move;
        }
        move = std::min(move, through);
      }
      least += move;
      if (after.Attrs[i] != attr) least += after.Attrs[i] == 7 ? 3 : 4;
      attr = after.Attrs[i];
      least += after.Glyphs[i].size();
      cursorX = x + 1 < Cols ? x + 1 : -1;
      cursorY = y;
    }
  }
  if (cursorVisible) least += Move(cursorX, cursorY, after.CursorX - 1, after.CursorY - 1);
  return least;
}

}  // namespace ScreenChange
