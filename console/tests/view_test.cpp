/*
 * Checks View::Rows against a table of hand-built screens, so no terminal is needed. WithBlankRows
 * makes the input screen, From spells out the expected row numbers, and one loop compares the two
 * for each case.
 */
#include "console/view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Console::ScreenModel::Screen;
namespace View = Console::View;

// A screen with every row written but the blank ones listed (0-based).
Screen WithBlankRows(const std::vector<int>& blank, uint8_t blankAttr = 7) {
  Screen s;
  for (int y = 0; y < Console::Rows; ++y)
    for (int x = 0; x < Console::Columns; ++x) s.At(x, y) = {'a', 7};
  // Overwrites the letters put there above. Attribute 7 has no background bits, so such a row
  // counts as blank; 0x17 has one (0x17 & 0x70 = 0x10), so its spaces count as seen.
  for (int y : blank)
    for (int x = 0; x < Console::Columns; ++x) s.At(x, y) = {' ', blankAttr};
  return s;
}

std::vector<int> From(int first, int last, std::vector<int> skip = {}) {
  std::vector<int> rows;
  for (int y = first; y <= last; ++y)
    if (std::find(skip.begin(), skip.end(), y) == skip.end()) rows.push_back(y);
  return rows;
}

struct Case {
  const char* Name;
  Screen S;
  // Top matters only when too few blank rows are found; KeepRow -1 matches no row.
  int Rows, Top, KeepRow;
  std::vector<int> Shown;
};

TEST(View, LeavesOutBlankRowsBeforeRowsAroundTheCursor) {
  // Two spare rows but one blank row drop nothing: 23 rows from top 1 give 1..23, and blank row 6
  // stays.
  const std::vector<Case> cases = {
      {"a full terminal shows every row", WithBlankRows({6}), 25, 0, -1, From(0, 24)},
      {"no blank row: the rows from the top asked for", WithBlankRows({}), 24, 1, -1, From(1, 24)},
      {"one blank row is left out", WithBlankRows({6}), 24, 0, -1, From(0, 24, {6})},
      {"the bottom-most blank rows go first", WithBlankRows({6, 20}), 24, 0, -1, From(0, 24, {20})},
      {"two rows short, two blank rows", WithBlankRows({6, 20}), 23, 2, -1, From(0, 24, {6, 20})},
      {"two rows short, one blank row: the rows from the top", WithBlankRows({6}), 23, 1, -1,
       From(1, 23)},
      {"the cursor's row stays", WithBlankRows({6, 20}), 24, 0, 20, From(0, 24, {6})},
      {"the cursor's row is the only blank one", WithBlankRows({24}), 24, 1, 24, From(1, 24)},
      {"spaces on a coloured background are seen", WithBlankRows({6}, 0x17), 24, 0, -1,
       From(0, 23)},
      {"a top beyond the screen is clamped", WithBlankRows({}), 24, 7, -1, From(1, 24)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(View::Rows(c.S, c.Rows, c.Top, c.KeepRow), c.Shown);
  }
}

}  // namespace
