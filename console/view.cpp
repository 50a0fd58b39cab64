/*
 * Chooses which screen rows a terminal of a given height shows: blank rows are dropped from the
 * bottom up, or, when too few exist, a plain run of rows is taken.
 */
#include "console/view.h"

#include <algorithm>

namespace Console::View {

namespace {

// Nothing on it is seen: spaces (or NULs) on the default background.
bool Blank(const ScreenModel::Screen& s, int row) {
  for (int x = 0; x < Console::Columns; ++x) {
    const Console::Cell c = s.At(x, row);
    if ((c.Char != ' ' && c.Char != 0) || (c.Attr & 0x70) != 0) return false;
  }
  return true;
}

}  // namespace

std::vector<int> Rows(const ScreenModel::Screen& s, int rows, int top, int keepRow) {
  std::vector<int> shown;
  const int spare = Console::Rows - rows;
  std::vector<bool> leftOut(Console::Rows, false);
  int found = 0;
  for (int y = Console::Rows - 1; y >= 0 && found < spare; --y)
    if (y != keepRow && Blank(s, y)) {
      leftOut[y] = true;
      ++found;
    }
  if (spare > 0 && found == spare) {
    for (int y = 0; y < Console::Rows; ++y)
      if (!leftOut[y]) shown.push_back(y);
    return shown;
  }
  // Keeps the run inside the screen: 24 rows leave spare 1, so top 7 becomes 1. A taller terminal
  // makes spare negative, and top becomes 0.
  top = std::clamp(top, 0, std::max(spare, 0));
  for (int y = 0; y < std::min(rows, Console::Rows); ++y) shown.push_back(top + y);
  return shown;
}

bool Contiguous(const std::vector<int>& rows) {
  // Starting at 1 makes empty and single-row lists contiguous.
  for (std::size_t i = 1; i < rows.size(); ++i)
    if (rows[i] != rows[i - 1] + 1) return false;
  return true;
}

}  // namespace Console::View
