// The terminal model reads a program's output as a pseudo terminal hands it over, in pieces cut
// anywhere: the screen, the cursor, the colours and the modes come out the same however the bytes
// are cut.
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

// What any program's output leaves of the terminal beyond its screen: the cursor, the alternate
// screen, the scroll region and the colours, however the output is cut into pieces.
TEST(TerminalModel, TellsWhatAProgramLeavesOfTheTerminal) {
  const struct {
    const char* Name;
    std::string Output;
    std::string Left;
  } cases[] = {
      {"nothing written", "", ""},
      {"text and moves", "abc\x1b[5;7H\x1b[2J\x1b[K\r\n", ""},
      {"cursor hidden", "\x1b[?25l", "cursor hidden"},
      {"cursor hidden and shown", "\x1b[?25l\x1b[?25h", ""},
      {"alternate screen", "\x1b[?1049h", "alternate screen on"},
      {"alternate screen left", "\x1b[?1049h\x1b[?1049l", ""},
      {"the older alternate screens", "\x1b[?47h\x1b[?1047h", "alternate screen on"},
      {"two modes at once", "\x1b[?25;1049l\x1b[?1049;25h", "alternate screen on"},
      {"scroll region", "\x1b[3;20r", "scroll region 3..20"},
      {"scroll region to the last row", "\x1b[1;24r", ""},
      {"scroll region reset", "\x1b[3;20r\x1b[r", ""},
      {"colours", "\x1b[1;33;44m", "colours not reset"},
      {"colours reset", "\x1b[1;33;44mx\x1b[m", ""},
      {"colours back to the defaults", "\x1b[31;42;7m\x1b[39;49;27m", ""},
      {"bold and faint off at once", "\x1b[1m\x1b[2m\x1b[22m", ""},
      {"256 colours and reset", "\x1b[38;5;1m\x1b[0m", ""},
      {"a 256-colour number is no rendition", "\x1b[38;5;1m\x1b[39m", ""},
      {"an RGB colour", "\x1b[48;2;1;2;3m", "colours not reset"},
      {"another private mark is no SGR", "\x1b[>4;1m", ""},
      {"a full reset",
       "\x1b[?25l\x1b[?1049h\x1b[3;9r\x1b[31m\x1b"
       "c",
       ""},
      {"sequences inside a picture are data", "\x1bPq#0\x1b[?25l\x1b\\", ""},
      {"an OSC ends at BEL", "\x1b]0;title\x07\x1b[?25l", "cursor hidden"},
      {"a kitty reply inside APC", "\x1b_Gi=31;\x1b[?1049h\x1b\\", ""},
      {"a character set chosen", "\x1b(B\x1b[?25l", "cursor hidden"},
      {"all four", "\x1b[?25l\x1b[?1049h\x1b[2;5r\x1b[7m",
       "cursor hidden, alternate screen on, scroll region 2..5, colours not reset"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TerminalModel whole(24, 80, TerminalModel::Start::Home, TerminalModel::Wire::AnyProgram);
    whole.Feed(c.Output);
    EXPECT_EQ(whole.ModesLeft(), c.Left);
    EXPECT_TRUE(whole.TakeFaults().empty());
    // Byte by byte: a sequence split between two reads.
    TerminalModel pieces(24, 80, TerminalModel::Start::Home, TerminalModel::Wire::AnyProgram);
    for (char b : c.Output) pieces.Feed(std::string_view(&b, 1));
    EXPECT_EQ(pieces.ModesLeft(), c.Left);
  }
}

// A picture on the alternate screen, as the graphics session shows one: the sixel, kitty and
// OSC strings are passed over, and leaving the alternate screen gives back the text screen, the
// cursor and the colours as they were. The renderer's wire takes none of it.
TEST(TerminalModel, PicturesOnTheAlternateScreenLeaveTheTextScreenAlone) {
  const std::string text = "\x1b[2J\x1b[3;5H\x1b[1;33;44mИтог ╔";
  const std::string picture =
      "\x1b[?1049h\x1b[?25l\x1b[0;40m\x1b[2J\x1b[H"
      "\x1bP0;1;0q\"1;1;4;6#0;2;0;0;0#1;2;100;100;100#1~~@@-\x1b\\"  // sixel
      "\x1b_Ga=T,f=100,i=7;iVBORw0KGgo=\x1b\\"                       // kitty
      "\x1b]0;problab\x07\x1b[5;1Hunder the picture"
      "\x1b[0m\x1b[2J\x1b[?1049l\x1b[?25h";
  TerminalModel before(25, 80, TerminalModel::Start::Home, TerminalModel::Wire::AnyProgram);
  before.Feed(text);
  for (std::size_t cut = 0; cut <= picture.size(); cut += 7) {
    TerminalModel t = before;
    t.Feed(picture.substr(0, cut));
    t.Feed(picture.substr(cut));
    EXPECT_FALSE(t.MidSequence()) << cut;
    EXPECT_TRUE(SameScreen(before, t)) << "cut after byte " << cut;
    EXPECT_EQ(t.ModesLeft(), "colours not reset") << cut;
  }
  TerminalModel shown = before;
  shown.Feed(picture.substr(0, picture.find("\x1b[0m\x1b[2J\x1b[?1049l")));
  EXPECT_TRUE(shown.AlternateScreen);
  EXPECT_EQ(shown.At(0, 4).Char, 'u');  // the text under the picture, on its own screen
  EXPECT_EQ(shown.At(4, 2).Char, ' ');

  TerminalModel renderers(25, 80);
  renderers.Feed(picture);
  EXPECT_FALSE(renderers.TakeFaults().empty());
}

// The renderer's wire takes only what the renderer sends: anything else is a fault there, and
// passes on any program's wire without one.
TEST(TerminalModel, OnTheRenderersWireAnythingElseIsAFault) {
  const struct {
    const char* Name;
    const char* Bytes;
  } cases[] = {
      {"the alternate screen", "\x1b[?1049h"},
      {"a picture", "\x1bPq#0~~\x1b\\"},
      {"a title", "\x1b]0;title\x07"},
      {"a character set", "\x1b(B"},
      {"one of 256 colours", "\x1b[38;5;1m"},
      {"another private mark", "\x1b[>4;1m"},
      {"a colon between numbers", "\x1b[4:3m"},
      {"an erase above the cursor", "\x1b[1J"},
      {"an erase of the whole line", "\x1b[2K"},
      {"a colour sent again", "\x1b[31mx\x1b[31m"},
      {"two colours with nothing between", "\x1b[31m\x1b[32m"},
      {"a scroll region of no rows", "\x1b[5;5r"},
      {"a tab", "\t"},
      {"a character broken off", "\xd0" "A"},
      {"a sequence broken off", "\x1b[3\n"},
  };
  for (const auto& c : cases) {
    TerminalModel renderers(25, 80);
    renderers.Feed(c.Bytes);
    EXPECT_FALSE(renderers.TakeFaults().empty()) << c.Name;
    TerminalModel programs(25, 80, TerminalModel::Start::Home, TerminalModel::Wire::AnyProgram);
    programs.Feed(c.Bytes);
    EXPECT_TRUE(programs.TakeFaults().empty()) << c.Name;
    EXPECT_FALSE(programs.MidSequence()) << c.Name;
  }
}

}  // namespace
