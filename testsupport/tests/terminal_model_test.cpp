// The terminal model reads a program's output as a pseudo terminal hands it over, in pieces cut
// anywhere: the screen, the cursor and the colours come out the same however the bytes are cut.
#include "testsupport/terminal_model.h"

#include <gtest/gtest.h>

#include <string>

namespace {

bool SameScreen(const TerminalModel& a, const TerminalModel& b) {
  for (int y = 0; y < a.Rows; ++y)
    for (int x = 0; x < a.Cols; ++x)
      if (a.At(x, y).Char != b.At(x, y).Char || a.At(x, y).Attr != b.At(x, y).Attr) return false;
  return a.X == b.X && a.Y == b.Y && a.Attr == b.Attr && a.CursorVisible == b.CursorVisible;
}

TEST(TerminalModel, BytesCutAnywhereGiveTheSameTerminal) {
  // A cursor move, a colour, Cyrillic text (two bytes a character), a box corner (three),
  // the cursor hidden, a line erased.
  const std::string bytes = "\x1b[2J\x1b[3;5H\x1b[1;33;44mИтог ╔\x1b[?25l\r\n\x1b[0m\x1b[K";
  TerminalModel whole(25, 80);
  whole.Feed(bytes);
  ASSERT_TRUE(whole.TakeFaults().empty());
  EXPECT_EQ(whole.At(4, 2).Attr, 0x1E);  // bright yellow on blue
  EXPECT_EQ(whole.X, 0);
  EXPECT_EQ(whole.Y, 3);
  EXPECT_FALSE(whole.CursorVisible);
  for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
    TerminalModel pieces(25, 80);
    pieces.Feed(bytes.substr(0, cut));
    pieces.Feed(bytes.substr(cut));
    EXPECT_FALSE(pieces.MidSequence()) << cut;
    EXPECT_TRUE(pieces.TakeFaults().empty()) << cut;
    EXPECT_TRUE(SameScreen(whole, pieces)) << "cut after byte " << cut;
  }
}

// Where nothing has placed the cursor, a move relative to it or a character leaves it unknown
// (-1), as a measurement must take it; a CUP places it.
TEST(TerminalModel, AnUnknownCursorStaysUnknownUntilPlaced) {
  struct Case {
    const char* Bytes;
    int X, Y;
  };
  const Case cases[] = {
      {"\x1b[A\x1b[2C", -1, -1},    {"abc", -1, -1}, {"\r", 0, -1}, {"\x1b[5;9H", 8, 4},
      {"\x1b[5;9Hab\x1b[A", 10, 3},
  };
  for (const Case& c : cases) {
    TerminalModel t(25, 80, TerminalModel::Start::Unknown);
    t.Feed(c.Bytes);
    EXPECT_EQ(t.X, c.X) << c.Bytes;
    EXPECT_EQ(t.Y, c.Y) << c.Bytes;
  }
}

}  // namespace
