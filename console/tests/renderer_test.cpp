#include "console/renderer.h"

#include <gtest/gtest.h>

#include <random>

#include "console/glyphs.h"
#include "console/screen_model.h"
#include "runtime/cp866.h"
#include "testsupport/terminal_model.h"

namespace Console {
namespace {

// The frame a terminal of the given size shows of the model (its top rows and left columns).
Renderer::Frame FrameOf(const ScreenModel::Screen& s, int rows, int cols) {
  Renderer::Frame f;
  f.Resize(rows, cols);
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < cols; ++x) f.At(x, y) = s.At(x, y);
  return f;
}

// A renderer talking to a terminal model, the way the terminal backend uses it.
struct Session {
  Session(int termRows, int termCols)
      : Vt(termRows, termCols),
        FrameRows(std::min(termRows, Console::Rows)),
        FrameCols(std::min(termCols, Console::Columns)) {
    Term.Rows = termRows;
    Term.Cols = termCols;
  }
  TerminalModel Vt;
  int FrameRows, FrameCols;
  Renderer::Frame Shown;
  Renderer::TermState Term;

  std::string Update(ScreenModel::Screen& s, bool visible = true) {
    const Renderer::Frame wanted = FrameOf(s, FrameRows, FrameCols);
    std::string out;
    Renderer::Update(Shown, wanted, s.Scrolls, {s.X, s.Y, visible}, Term, Glyphs::Utf8(), out);
    s.Scrolls.clear();
    Vt.Feed(out);
    for (const std::string& fault : Vt.TakeFaults()) ADD_FAILURE() << fault;
    EXPECT_FALSE(Vt.MidSequence()) << "an update ends inside a sequence";
    for (int y = 0; y < FrameRows; ++y)
      for (int x = 0; x < FrameCols; ++x) {
        const Cell want = wanted.At(x, y), got = Vt.At(x, y);
        if (want.Char != got.Char || want.Attr != got.Attr) {
          ADD_FAILURE() << "cell " << x << "," << y << ": " << int(got.Char) << "/" << int(got.Attr)
                        << " instead of " << int(want.Char) << "/" << int(want.Attr);
          return out;
        }
      }
    if (s.X < FrameCols && s.Y < FrameRows) {
      EXPECT_EQ(Vt.X, s.X);
      EXPECT_EQ(Vt.Y, s.Y);
    }
    EXPECT_EQ(Vt.CursorVisible, visible);
    return out;
  }
};

// A screen full of Cyrillic text, as the programs show it.
void FillWithText(ScreenModel::Screen& s) {
  const std::string_view line = "Выборка объема N: оценки параметров ░▒▓ │ ┌─┐ "_cp866;
  ScreenModel::ClrScr(s);
  for (int y = 0; y < Console::Rows; ++y)
    for (int x = 0; x < Console::Columns; ++x)
      s.At(x, y) = Cell{static_cast<uint8_t>(line[(x + y) % line.size()]), 7};
}

TEST(Renderer, RandomChangesShowTheWantedScreen) {
  struct Size {
    int Rows, Cols;
  };
  for (const Size size : {Size{25, 80}, Size{30, 100}, Size{24, 80}, Size{25, 60}}) {
    SCOPED_TRACE(std::to_string(size.Rows) + "x" + std::to_string(size.Cols));
    std::mt19937 rng(size.Rows * 1000 + size.Cols);
    auto pick = [&rng](int n) { return static_cast<int>(rng() % n); };
    ScreenModel::Screen s;
    Session session(size.Rows, size.Cols);
    for (int round = 0; round < 300 && !testing::Test::HasFailure(); ++round) {
      switch (pick(6)) {
        case 0:  // single cells anywhere, any byte and attribute
          for (int i = pick(20); i >= 0; --i)
            ScreenModel::WriteCell(
                s, 1 + pick(80), 1 + pick(25),
                Cell{static_cast<uint8_t>(1 + pick(255)), static_cast<uint8_t>(pick(256))});
          break;
        case 1: {  // text written in a window, wrapping and scrolling it
          const int x1 = 1 + pick(80), y1 = 1 + pick(25);
          ScreenModel::Window(s, pick(3) ? 1 : x1, y1, pick(3) ? 80 : std::min(80, x1 + pick(20)),
                              std::min(25, y1 + pick(10)));
          s.Attr = pick(2) ? 7 : static_cast<uint8_t>(pick(256));
          for (int i = pick(200); i >= 0; --i) {
            const int k = pick(40);
            ScreenModel::WriteChar(s, k == 0 ? 10 : k == 1 ? 13 : 0x80 + pick(128));
          }
          ScreenModel::Window(s, 1, 1, 80, 25);
          break;
        }
        case 2:  // a highlight bar
          for (int x = 11, y = 1 + pick(25); x <= 45; ++x) {
            Cell c = ScreenModel::ReadCell(s, x, y);
            c.Attr = c.Attr == 112 ? 7 : 112;
            ScreenModel::WriteCell(s, x, y, c);
          }
          break;
        case 3:
          s.Attr = pick(4) ? 7 : static_cast<uint8_t>(pick(256));
          ScreenModel::ClrScr(s);
          break;
        case 4:
          ScreenModel::GotoXY(s, 1 + pick(80), 1 + pick(25));
          s.Attr = static_cast<uint8_t>(pick(256));
          ScreenModel::ClrEol(s);
          break;
        default:
          ScreenModel::GotoXY(s, 1 + pick(80), 1 + pick(25));
          break;
      }
      session.Update(s, pick(5) != 0);
    }
  }
}

TEST(Renderer, NothingChangedSendsNothing) {
  ScreenModel::Screen s;
  FillWithText(s);
  Session session(25, 80);
  session.Update(s);
  EXPECT_EQ(session.Update(s), "");
}

TEST(Renderer, OneChangedCellIsOneMoveAndOneCharacter) {
  ScreenModel::Screen s;
  FillWithText(s);
  Session session(25, 80);
  session.Update(s);
  ScreenModel::WriteCell(s, 40, 10, Cell{0x84, 7});  // "Д"
  // CUP 10;40, the two bytes of "Д", and the cursor back (CUP 1;1 is the shortest way home).
  EXPECT_EQ(session.Update(s), "\x1b[10;40H\xd0\x94\x1b[H");
}

TEST(Renderer, BarMoveIsCloseToTheLeastBytes) {
  ScreenModel::Screen s;
  FillWithText(s);
  Session session(25, 80);
  auto bar = [&s](int y, uint8_t attr) {
    for (int x = 11; x < 11 + 35; ++x) {
      Cell c = ScreenModel::ReadCell(s, x, y);
      c.Attr = attr;
      ScreenModel::WriteCell(s, x, y, c);
    }
  };
  bar(5, 112);
  ScreenModel::GotoXY(s, 1, 25);
  session.Update(s, false);
  bar(5, 7);
  bar(6, 112);
  const std::string out = session.Update(s, false);
  // The least: the 70 bytes of each row's 35 Cyrillic or pseudo-graphic cells, one move of
  // at least 3 bytes before each row, an SGR of at least 4 bytes for each row and one move back.
  std::size_t least = 0;
  for (int y : {5, 6})
    for (int x = 11; x < 46; ++x)
      least += Glyphs::Utf8()[ScreenModel::ReadCell(s, x, y).Char].size();
  least += 2 * 3 + 2 * 4 + 3;
  EXPECT_LE(out.size(), least * 12 / 10) << out.size() << " bytes against " << least;
}

TEST(Renderer, FullScreenScrollIsSentAsATerminalScroll) {
  for (const int rows : {25, 30}) {
    SCOPED_TRACE(rows);
    ScreenModel::Screen s;
    FillWithText(s);
    Session session(rows, 80);
    session.Update(s);
    ScreenModel::GotoXY(s, 1, 25);
    ScreenModel::Write(s, "\r\nИтог"_cp866);
    const std::string out = session.Update(s);
    EXPECT_LT(out.size(), 60u) << "a redraw instead of a scroll";
    EXPECT_EQ(session.Vt.Scrolled, rows == 25 ? 1 : 0);
  }
}

TEST(Renderer, ScrollInsideAWindowUsesAScrollingRegion) {
  ScreenModel::Screen s;
  FillWithText(s);
  Session session(25, 80);
  session.Update(s);
  ScreenModel::Window(s, 1, 5, 80, 12);
  ScreenModel::GotoXY(s, 1, 8);
  ScreenModel::Write(s, "\r\n\r\n"_cp866);
  const std::string out = session.Update(s);
  EXPECT_NE(out.find("\x1b[5;12r"), std::string::npos);  // DECSTBM
  EXPECT_LT(out.size(), 60u);
}

TEST(Renderer, BottomRightCellNeverScrollsTheTerminal) {
  for (const int rows : {25, 24}) {
    ScreenModel::Screen s;
    Session session(rows, 80);
    session.Update(s);
    // Every cell of the last row shown, the bottom-right one included, then a move elsewhere.
    for (int x = 1; x <= 80; ++x) ScreenModel::WriteCell(s, x, rows, Cell{0xDB, 0x1F});
    ScreenModel::GotoXY(s, 80, rows);
    session.Update(s);
    ScreenModel::WriteCell(s, 1, 1, Cell{'A', 7});
    ScreenModel::WriteCell(s, 2, rows, Cell{'B', 7});
    session.Update(s);
    EXPECT_EQ(session.Vt.Scrolled, 0);
  }
}

TEST(Renderer, AttributeSequences) {
  struct Case {
    uint8_t Attr;
    const char* Sgr;
  };
  for (const Case c : {Case{7, "\x1b[0m"}, Case{15, "\x1b[0;1m"}, Case{112, "\x1b[0;7m"},
                       Case{0x1E, "\x1b[0;93;44m"}, Case{0x04, "\x1b[0;31m"},
                       Case{0x87, "\x1b[0;5m"}, Case{0x70 | 0x0F, "\x1b[0;97;47m"}})
    EXPECT_EQ(Renderer::Sgr(c.Attr), c.Sgr) << int(c.Attr);
}

TEST(Renderer, CheapestCursorMoves) {
  struct Case {
    int FromX, FromY, ToX, ToY;
    const char* Bytes;
  };
  for (const Case c :
       {Case{5, 3, 5, 3, ""}, Case{5, 3, 6, 3, "\x1b[C"}, Case{5, 3, 4, 3, "\b"},
        Case{5, 3, 0, 3, "\r"}, Case{5, 3, 0, 4, "\r\n"}, Case{5, 3, 5, 7, "\x1b[4B"},
        Case{5, 3, 25, 3, "\x1b[20C"}, Case{70, 3, 1, 3, "\r\x1b[C"},
        Case{-1, -1, 6, 3, "\x1b[4;7H"}, Case{-1, -1, 0, 0, "\x1b[H"},
        Case{-1, 3, 2, 3, "\r\x1b[2C"}, Case{40, 20, 10, 2, "\x1b[3;11H"}}) {
    Renderer::TermState t;
    t.X = c.FromX;
    t.Y = c.FromY;
    std::string out;
    Renderer::MoveTo(t, c.ToX, c.ToY, out);
    EXPECT_EQ(out, c.Bytes) << c.FromX << "," << c.FromY << " to " << c.ToX << "," << c.ToY;
    EXPECT_EQ(t.X, c.ToX);
    EXPECT_EQ(t.Y, c.ToY);
  }
}

// From the terminal's default colours nothing needs resetting, and the way back to them is the
// reset alone; between two other attributes the sequence starts from a reset.
TEST(Renderer, AttributeChangesFromWhatWasSent) {
  struct Case {
    int From;
    uint8_t To;
    const char* Sgr;
  };
  for (const Case c : {Case{7, 15, "\x1b[1m"}, Case{7, 112, "\x1b[7m"},
                       Case{7, 0x1E, "\x1b[93;44m"}, Case{15, 7, "\x1b[m"}, Case{-1, 7, "\x1b[m"},
                       Case{15, 112, "\x1b[0;7m"}, Case{-1, 15, "\x1b[0;1m"}, Case{112, 112, ""}})
    EXPECT_EQ(Renderer::SgrFrom(c.From, c.To), c.Sgr) << c.From << " to " << int(c.To);
}

// The bytes of a move from one place to another.
std::string MoveBytes(int fromX, int fromY, int toX, int toY) {
  Renderer::TermState t;
  t.X = fromX;
  t.Y = fromY;
  std::string out;
  Renderer::MoveTo(t, toX, toY, out);
  return out;
}

// The next row by CR LF and a column move when that is shorter than CUP or CUD and a column move.
TEST(Renderer, MovesToTheNextRowByALineFeed) {
  EXPECT_EQ(MoveBytes(41, 10, 6, 11), "\r\n\x1b[6C");
  EXPECT_EQ(MoveBytes(70, 3, 1, 4), "\r\n\x1b[C");
  EXPECT_EQ(MoveBytes(5, 3, 5, 4), "\x1b[B");
  EXPECT_EQ(MoveBytes(-1, 3, 6, 4), "\x1b[5;7H");  // the column unknown: CUP
}

}  // namespace
}  // namespace Console
