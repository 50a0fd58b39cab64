/*
 * Checks the in-memory text screen by driving it with DOS-style calls and then reading back its
 * cells, cursor, attributes and scroll hints. Behaviour that shows as text runs through one table
 * of cases, each on a fresh screen; window coordinates, attributes, direct cell access and scroll
 * hints have tests of their own. Calls take 1-based positions, relative to the window for cursor
 * moves, while the screen's own fields and cell accessor count from 0, so the checks shift by one.
 */
#include "console/screen_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "runtime/cp866.h"

namespace Console {
namespace {

using ScreenModel::Screen;

// Row y (1-based) of the screen as text, trailing blanks cut.
std::string Row(const Screen& s, int y) {
  std::string r;
  for (int x = 0; x < Console::Columns; ++x) r += static_cast<char>(s.At(x, y - 1).Char);
  // On a blank row the search gives npos, and npos + 1 wraps to 0, so the result is an empty
  // string.
  return r.substr(0, r.find_last_not_of(' ') + 1);
}

// Each line ends in CR LF, the last one too, so the cursor finishes a row below the text, or
// scrolls the window when there is no such row.
std::string Lines(int from, int to) {
  std::string t;
  for (int i = from; i <= to; ++i) t += "L" + std::to_string(i) + "\r\n";
  return t;
}

// Rows lists only the rows worth checking, by 1-based number; the others are not compared.
struct Case {
  const char* Name;
  std::function<void(Screen&)> Do;
  int CursorX, CursorY;  // screen position, 1-based
  std::vector<std::pair<int, std::string>> Rows;
};

TEST(ScreenModel, WritesAsOnDos) {
  const std::string eighty(80, 'a');
  const std::vector<Case> cases = {
      {"wraps after column 80",
       [&](Screen& s) { ScreenModel::Write(s, eighty + "b"); },
       2,
       2,
       {{1, eighty}, {2, "b"}}},
      {"the 80th character moves the cursor on at once",
       [&](Screen& s) { ScreenModel::Write(s, eighty); },
       1,
       2,
       {{1, eighty}, {2, ""}}},
      {"closing the 25th line scrolls by one",
       [](Screen& s) { ScreenModel::Write(s, Lines(1, 25)); },
       1,
       25,
       {{1, "L2"}, {24, "L25"}, {25, ""}}},
      {"the bottom-right cell scrolls the screen",
       [](Screen& s) {
         // The cursor moves on as soon as the last cell is written, so the X itself scrolls up and
         // is found on row 24.
         ScreenModel::GotoXY(s, 80, 25);
         ScreenModel::Write(s, "X");
       },
       1,
       25,
       {{24, std::string(79, ' ') + "X"}, {25, ""}}},
      {"CR returns, LF keeps the column, BS stops at the edge",
       [](Screen& s) { ScreenModel::Write(s, "abc\rX\nY\b\b\b\b\bZ"); },
       2,
       2,
       {{1, "Xbc"}, {2, "ZY"}}},
      {"BEL writes nothing", [](Screen& s) { ScreenModel::Write(s, "a\ab"); }, 3, 1, {{1, "ab"}}},
      {"outside the window a move is ignored",
       [](Screen& s) {
         // The window is 11 columns by 4 rows. The first move lands on screen column 12, row 6,
         // and x must still appear there after the three rejected moves.
         ScreenModel::Window(s, 10, 5, 20, 8);
         ScreenModel::GotoXY(s, 3, 2);
         ScreenModel::GotoXY(s, 12, 1);  // column 21 of the screen
         ScreenModel::GotoXY(s, 1, 5);   // row 9
         ScreenModel::GotoXY(s, 0, 1);
         ScreenModel::Write(s, "x");
       },
       13,
       6,
       {{6, std::string(11, ' ') + "x"}}},
      {"a window wraps at its right edge and scrolls alone",
       [](Screen& s) {
         // Five columns by two rows: abcde and fghij fill the window, the wrap after j scrolls
         // abcde out, and klm goes on the new bottom row. The # cells on both sides stay put.
         ScreenModel::Write(s, "top\r\n" + std::string(30, '#'));
         ScreenModel::Window(s, 10, 2, 14, 3);
         ScreenModel::Write(s, "abcdefghijklm");
       },
       13,
       3,
       {{1, "top"}, {2, "#########fghij" + std::string(16, '#')}, {3, "         klm"}}},
      {"clearing the line end stops at the window's edge",
       [](Screen& s) {
         ScreenModel::Write(s, std::string(30, '#'));
         ScreenModel::Window(s, 5, 1, 10, 25);
         // Window column 3 is screen column 7, so only columns 7 to 10 are cleared.
         ScreenModel::GotoXY(s, 3, 1);
         ScreenModel::ClrEol(s);
       },
       7,
       1,
       {{1, "######    " + std::string(20, '#')}}},
      {"clearing a window leaves the rest",
       [](Screen& s) {
         ScreenModel::Write(s, std::string(80, '#') + std::string(80, '#'));
         ScreenModel::Window(s, 3, 2, 4, 2);
         ScreenModel::ClrScr(s);
       },
       3,
       2,
       {{1, std::string(80, '#')}, {2, "##  " + std::string(76, '#')}}},
      {"an invalid window is ignored",
       [](Screen& s) {
         // Left past right, right past column 80, and left below 1. The 81 characters then wrap
         // only after column 80, which shows the full-screen window still in force.
         ScreenModel::Window(s, 5, 5, 4, 10);
         ScreenModel::Window(s, 1, 1, 81, 25);
         ScreenModel::Window(s, 0, 1, 80, 25);
         ScreenModel::Write(s, std::string(81, 'w'));
       },
       2,
       2,
       {{1, std::string(80, 'w')}, {2, "w"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Screen s;
    c.Do(s);
    EXPECT_EQ(s.X + 1, c.CursorX);
    EXPECT_EQ(s.Y + 1, c.CursorY);
    for (const auto& [y, text] : c.Rows) EXPECT_EQ(Row(s, y), text) << "row " << y;
  }
}

TEST(ScreenModel, WindowRelativePositions) {
  Screen s;
  ScreenModel::Window(s, 10, 5, 20, 8);
  EXPECT_EQ(ScreenModel::WhereX(s), 1);
  EXPECT_EQ(ScreenModel::WhereY(s), 1);
  // The window's last cell: 10 + 11 - 1 = column 20 and 5 + 4 - 1 = row 8, stored as 19 and 7.
  ScreenModel::GotoXY(s, 11, 4);
  EXPECT_EQ(ScreenModel::WhereX(s), 11);
  EXPECT_EQ(ScreenModel::WhereY(s), 4);
  EXPECT_EQ(s.X, 19);
  EXPECT_EQ(s.Y, 7);
}

TEST(ScreenModel, ClearAndScrollUseTheCurrentAttribute) {
  Screen s;
  s.Attr = 0x1E;
  ScreenModel::ClrScr(s);
  EXPECT_EQ(s.At(79, 24).Attr, 0x1E);
  s.Attr = 0x70;
  ScreenModel::Write(s, "Ж"_cp866);
  EXPECT_EQ(s.At(0, 0).Char, 0x86);
  EXPECT_EQ(s.At(0, 0).Attr, 0x70);
  s.Attr = 0x4F;
  // L1 starts right behind the Ж and scrolls away with it when the 25th line feed comes, leaving
  // L2 on top.
  ScreenModel::Write(s, Lines(1, 25));
  EXPECT_EQ(s.At(5, 24).Attr, 0x4F);  // the row that entered at the bottom
  EXPECT_EQ(s.At(0, 0).Attr, 0x4F);   // "L2", written in 0x4F, now on the top row
  EXPECT_EQ(s.At(5, 0).Attr, 0x1E);   // behind it, the cleared cell as it was
}

TEST(ScreenModel, DirectCellsLeaveTheCursorAndIgnoreOutside) {
  Screen s;
  ScreenModel::GotoXY(s, 5, 5);
  ScreenModel::WriteCell(s, 80, 25, Cell{0xDB, 0x70});
  // One step outside on each of the four sides.
  for (auto [x, y] : {std::pair{0, 1}, {81, 1}, {1, 0}, {1, 26}})
    ScreenModel::WriteCell(s, x, y, Cell{'!', 0x4F});
  EXPECT_EQ(ScreenModel::ReadCell(s, 80, 25).Char, 0xDB);
  EXPECT_EQ(ScreenModel::ReadCell(s, 80, 25).Attr, 0x70);
  const Cell outside = ScreenModel::ReadCell(s, 81, 25);
  EXPECT_EQ(outside.Char, ' ');
  EXPECT_EQ(outside.Attr, 7);
  EXPECT_EQ(s.X, 4);
  EXPECT_EQ(s.Y, 4);
  // Searches the whole screen, so an outside write that was clamped or wrapped onto another cell
  // would be caught too.
  for (const Cell& c : s.Cells) EXPECT_NE(c.Char, '!');
}

TEST(ScreenModel, ScrollHintsOnlyForFullWidthWindows) {
  Screen s;
  // Line feeds 25, 26 and 27 each scroll the same rows, and the three are merged into one hint.
  ScreenModel::Write(s, Lines(1, 27));
  ASSERT_EQ(s.Scrolls.size(), 1u);
  EXPECT_EQ(s.Scrolls[0].Top, 0);
  EXPECT_EQ(s.Scrolls[0].Bottom, 24);
  EXPECT_EQ(s.Scrolls[0].Lines, 3);
  ScreenModel::Window(s, 1, 3, 80, 5);
  // Three rows take four lines, so the last two line feeds scroll; a different region gets its own
  // entry.
  ScreenModel::Write(s, Lines(1, 4));
  ASSERT_EQ(s.Scrolls.size(), 2u);
  EXPECT_EQ(s.Scrolls[1].Top, 2);
  EXPECT_EQ(s.Scrolls[1].Bottom, 4);
  EXPECT_EQ(s.Scrolls[1].Lines, 2);
  // Starting at column 2, the window scrolls without adding a hint.
  ScreenModel::Window(s, 2, 3, 80, 5);
  ScreenModel::Write(s, Lines(1, 4));
  EXPECT_EQ(s.Scrolls.size(), 2u);
  ScreenModel::Window(s, 1, 1, 80, 25);
  ScreenModel::ClrScr(s);
  EXPECT_TRUE(s.Scrolls.empty());
}

}  // namespace
}  // namespace Console
