// The kit's operations, checked pixel by pixel on the framebuffer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "graphkit/fonts.h"
#include "graphkit/graphkit.h"
#include "graphkit/kit_state.h"
#include "graphkit/picture.h"
#include "graphkit/raster.h"

namespace GraphKit {
namespace {

const Bitmap& Pixels() {
  return Screen().Pixels;
}

// The pixels of row y from x0 to x1 as '1' and '0'.
std::string Row(int y, int x0, int x1) {
  std::string s;
  for (int x = x0; x <= x1; ++x) s += Pixels().Get(x, y) ? '1' : '0';
  return s;
}

int LitCount(const Raster::Rect& r) {
  int n = 0;
  for (int y = r.Y1; y <= r.Y2; ++y)
    for (int x = r.X1; x <= r.X2; ++x) n += Pixels().Get(x, y);
  return n;
}
int LitTotal() {
  return LitCount(Raster::WholeScreen);
}

class KitTest : public ::testing::Test {
 protected:
  void SetUp() override { Kit::Reset(); }
};

// The default world is the screen itself, so world and pixel coordinates agree.
TEST_F(KitTest, LineStylesLayTheirPatternFromTheFirstEnd) {
  struct Case {
    int Style;
    const char* Pixels;  // 16 pixels: the pattern twice, bit 7 first
  };
  const Case cases[] = {{0, "1111111111111111"},   {1, "1000100010001000"},
                        {2, "1111100011111000"},   {3, "1110010011100100"},
                        {4, "1110111011101110"},   {0x1A5, "1010010110100101"},
                        {-256, "0000000000000000"}};
  for (const Case& c : cases) {
    Kit::Reset();
    SetLineStyle(c.Style);
    DrawLine(20, 7, 35, 7);
    EXPECT_EQ(Row(7, 20, 35), c.Pixels) << "style " << c.Style;
    EXPECT_EQ(LitTotal(), LitCount({20, 7, 35, 7})) << "style " << c.Style;
  }
  // Drawn from the other end, the pattern starts there.
  Kit::Reset();
  SetLineStyle(2);
  DrawLine(35, 9, 20, 9);
  EXPECT_EQ(Row(9, 20, 35), "0001111100011111");
}

TEST_F(KitTest, SlantedLineSetsOnePixelPerStepOfItsLongerSide) {
  DrawLine(10, 10, 20, 15);
  EXPECT_EQ(LitTotal(), 11);
  EXPECT_TRUE(Pixels().Get(10, 10));
  EXPECT_TRUE(Pixels().Get(20, 15));
  for (int x = 10; x <= 20; ++x) EXPECT_EQ(LitCount({x, 0, x, 199}), 1) << x;
}

TEST_F(KitTest, LinesAndPointsAreClippedToTheWindowWithoutShiftingThePattern) {
  DefineWindow(2, 10, 50, 19, 99);  // pixels 80..159 x 50..99
  SelectWindow(2);
  DefineWorld(2, 0, 0, 1, 1);
  SelectWorld(2);
  SetLineStyle(1);
  DrawLine(-1, 0.5, 2, 0.5);  // from pixel -79 to 238 on row 75
  // Pixel x lies (x + 79) steps from the start: lit where that is a multiple of 4.
  std::string expected;
  for (int x = 80; x <= 159; ++x) expected += (x + 79) % 4 == 0 ? '1' : '0';
  EXPECT_EQ(Row(75, 80, 159), expected);
  DrawPoint(1.5, 0.5);  // outside
  DrawPoint(-0.01, 0);  // outside
  DrawPoint(1, 1);      // the lower-right corner
  EXPECT_TRUE(Pixels().Get(159, 99));
  EXPECT_EQ(LitTotal(), LitCount({80, 50, 159, 99}));
  // A line far outside, and one with coordinates that are not numbers, draw nothing.
  const int before = LitTotal();
  DrawLine(-1e300, -1e300, -1e299, 1e300);
  DrawLine(0, 0, std::nan(""), 1);
  EXPECT_EQ(LitTotal(), before);
}

TEST_F(KitTest, UpwardWorldPutsItsLargestYAtTheTop) {
  DefineWindow(1, 0, 0, 79, 199);
  DefineWorld(1, 0, 10, 10, 0);
  SelectWorld(1);
  DrawPoint(0, 0);
  DrawPoint(10, 10);
  DrawPoint(5, 5);
  EXPECT_TRUE(Pixels().Get(0, 199));
  EXPECT_TRUE(Pixels().Get(639, 0));
  EXPECT_TRUE(Pixels().Get(320, 100));  // 319.5 and 99.5 round up
  EXPECT_EQ(LitTotal(), 3);
}

TEST_F(KitTest, HatchAtSpacingFiveLightsEveryFifthDiagonal) {
  Hatch(10, 10, 29, 19, 5);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 50; ++x) {
      const bool inside = x >= 10 && x <= 29 && y >= 10 && y <= 19;
      ASSERT_EQ(Pixels().Get(x, y), inside && (x + y) % 5 == 0) << x << "," << y;
    }
}

TEST_F(KitTest, RectanglesFilledAndOutlined) {
  DrawRectangle(10, 10, 14, 13, true);
  EXPECT_EQ(LitCount({10, 10, 14, 13}), 20);
  EXPECT_EQ(LitTotal(), 20);
  Kit::Reset();
  DrawRectangle(14, 13, 10, 10, false);  // corners in any order
  EXPECT_EQ(Row(10, 9, 15), "0111110");
  EXPECT_EQ(Row(11, 9, 15), "0100010");
  EXPECT_EQ(Row(13, 9, 15), "0111110");
  EXPECT_EQ(LitTotal(), 14);
}

// The pixels of a glyph drawn at (x, y) match its font rows.
void ExpectGlyph(int x, int y, uint8_t code, bool small, int enlarge) {
  const int w = small ? 4 : 8, h = small ? 6 : 8;
  for (int row = 0; row < h * enlarge; ++row)
    for (int col = 0; col < w * enlarge; ++col) {
      const uint8_t bits =
          small ? Fonts::Glyphs4x6[code][row / enlarge] : Fonts::Glyphs8x8[code][row / enlarge];
      ASSERT_EQ(Pixels().Get(x + col, y + row), ((bits >> (7 - col / enlarge)) & 1) != 0)
          << "code " << int(code) << " at " << col << "," << row;
    }
}

TEST_F(KitTest, TextAtAPixelPositionInEachScale) {
  DrawText(100, 50, 1, "Ab");
  ExpectGlyph(100, 50, 'A', true, 1);
  ExpectGlyph(104, 50, 'b', true, 1);
  DrawText(200, 60, 2, "\x8b");  // the Cyrillic capital El
  ExpectGlyph(200, 60, 0x8B, false, 1);
  DrawText(300, 100, 3, "W");
  ExpectGlyph(300, 100, 'W', false, 2);
  EXPECT_EQ(LitTotal(), LitCount({100, 50, 107, 55}) + LitCount({200, 60, 207, 67}) +
                            LitCount({300, 100, 315, 115}));
  ASSERT_EQ(Screen().Runs.size(), 3u);
  EXPECT_EQ(Screen().Runs[0].Text, "Ab");
  EXPECT_EQ(Screen().Runs[2].CellWidth, 16);
}

TEST_F(KitTest, EscapeSequenceDrawsASymbolInPlaceOfTheText) {
  // Escape, code 3 (square) at scale 1: 5 x 3 pixels centred in a cell of 7 x 6 (4x6 font).
  DrawText(100, 50, 1,
           "\x1b"
           "3@1x");
  EXPECT_EQ(Row(51, 100, 106), "0111110");
  EXPECT_EQ(Row(52, 100, 106), "0100010");
  EXPECT_EQ(Row(53, 100, 106), "0111110");
  ExpectGlyph(107, 50, 'x', true, 1);
  ASSERT_EQ(Screen().Runs.size(), 1u);  // the symbol is no text
  EXPECT_EQ(Screen().Runs[0].Text, "x");
  EXPECT_EQ(Screen().Runs[0].X, 107);
  // Without "@" the symbol takes the text's scale.
  Kit::Reset();
  DrawText(0, 0, 2,
           "\x1b"
           "1");
  EXPECT_EQ(LitTotal(), 9 + 5 - 1);  // plus of scale 2: 9 across, 5 down
}

TEST_F(KitTest, StandardOutputAppearsAtTheTextCursor) {
  GotoXY(3, 2);
  GotoXY(0, 5);   // ignored
  GotoXY(81, 1);  // ignored
  Kit::WriteAtCursor("Hi\r\nZ");
  ExpectGlyph(16, 8, 'H', false, 1);
  ExpectGlyph(24, 8, 'i', false, 1);
  ExpectGlyph(0, 16, 'Z', false, 1);
  EXPECT_EQ(Screen().Cells[1][2], 'H');
  EXPECT_EQ(Screen().Cells[2][0], 'Z');
  // Opaque: it replaces what was drawn in its cell. ClrEol empties the rest of the row.
  DrawRectangle(0, 24, 639, 31, true);
  GotoXY(1, 4);
  Kit::WriteAtCursor("-");
  ExpectGlyph(0, 24, '-', false, 1);
  GotoXY(2, 4);
  ClrEol();
  EXPECT_EQ(LitCount({8, 24, 639, 31}), 0);
  EXPECT_EQ(Screen().Cells[3][0], '-');
}

TEST_F(KitTest, SymbolsUnjoinedAndJoined) {
  PlotArray p;
  p[1] = {100, 50};
  p[2] = {200, 50};
  DrawPolygon(p, 1, 2, -4, 1, 0);  // filled squares, 5 x 3, no line between
  EXPECT_EQ(LitCount({98, 49, 102, 51}), 15);
  EXPECT_EQ(LitCount({198, 49, 202, 51}), 15);
  EXPECT_EQ(LitTotal(), 30);
  Kit::Reset();
  DrawPolygon(p, 1, -2, 0, 1, 0);  // joined, no symbols; the sign of the count is not used
  EXPECT_EQ(Row(50, 99, 201), "0" + std::string(101, '1') + "0");
  EXPECT_EQ(LitTotal(), 101);
}

TEST_F(KitTest, TooFewDataPairsIsWrittenAndNothingDrawn) {
  PlotArray p;
  GotoXY(1, 3);
  DrawPolygon(p, 5, 5, 1, 1, 0);
  const std::string message = "<DrawPolygon>: too few data pairs  -> (NPoints) >= 2";
  EXPECT_EQ(std::string(Screen().Cells[2].begin(), Screen().Cells[2].begin() + message.size()),
            message);
  EXPECT_EQ(LitTotal(), LitCount({0, 16, 639, 23}));  // only the message's row
}

TEST_F(KitTest, AxisFlagSendsTheNextPolygonInsideTheAxes) {
  DefineWorld(1, 0, 1, 1, 0);
  SelectWorld(1);
  DrawAxis(0, 0, 8, 6, 24, 40, -1, -1, false);
  const Raster::Rect box = Kit::Kit().AxisBox;
  EXPECT_EQ(box.X1, 32 + 8);
  EXPECT_EQ(box.Y1, 14 + 6);
  EXPECT_EQ(box.X2, 639 - 16 - 24);
  EXPECT_EQ(box.Y2, 199 - 14 - 40);
  PlotArray p;
  p[1] = {0, 0};
  p[2] = {1, 1};
  Kit::Reset();  // keep only what the polygons draw; the axis state is set again below
  Kit::Kit().AxisBox = box;
  DefineWorld(1, 0, 1, 1, 0);
  ResetAxis();
  DrawPolygon(p, 1, 2, 0, 1, 0);
  EXPECT_TRUE(Pixels().Get(box.X1, box.Y2));
  EXPECT_TRUE(Pixels().Get(box.X2, box.Y1));
  DrawPolygon(p, 1, 2, 0, 1, 0);  // the flag was used up: the whole window
  EXPECT_TRUE(Pixels().Get(0, 199));
  EXPECT_TRUE(Pixels().Get(639, 0));
}

TEST_F(KitTest, AxesLabelTheWorldUpwardAndDrawTheZeroLines) {
  DefineWorld(1, -5, -5, 5, 5);  // y grows downward in this world
  SelectWorld(1);
  DrawAxis(7, -7, 0, 0, 0, 10, 1, 0, true);
  const Raster::Rect box = Kit::Kit().AxisBox;
  auto label = [&](const std::string& text) {  // a label of the y axis
    for (const TextRun& r : Screen().Runs)
      if (r.Text == text && r.X < box.X1) return &r;
    return static_cast<const TextRun*>(nullptr);
  };
  const TextRun* top = label("4");
  const TextRun* bottom = label("-4");
  ASSERT_NE(top, nullptr);
  ASSERT_NE(bottom, nullptr);
  EXPECT_LT(top->Y, bottom->Y);  // reads upward: 4 above -4
  const int midY = (box.Y1 + box.Y2 + 1) / 2, midX = (box.X1 + box.X2 + 1) / 2;
  // y = 0 in style 1 (every fourth pixel), x = 0 solid, with arrow heads.
  EXPECT_EQ(Row(midY, box.X1 + 1, box.X1 + 8), "00010001");
  for (int y = box.Y1; y <= box.Y2; ++y) ASSERT_TRUE(Pixels().Get(midX, y)) << y;
  EXPECT_TRUE(Pixels().Get(midX - 3, box.Y1 + 3));
  EXPECT_TRUE(Pixels().Get(box.X2 - 5, midY - 2));
}

TEST_F(KitTest, FitWorldSpansThePointsWidenedAboutTheCentre) {
  PlotArray p;
  p[1] = {1, 10};
  p[2] = {3, 20};
  p[3] = {2, 15};
  p[4] = {100, 100};  // beyond the count
  FitWorld(3, p, -3, 1.0, 1.5);
  EXPECT_EQ(Kit::Kit().CurrentWorld, 3);
  const Kit::World& w = Kit::Kit().Worlds[3];
  EXPECT_DOUBLE_EQ(w.X1, 1);
  EXPECT_DOUBLE_EQ(w.X2, 3);
  EXPECT_DOUBLE_EQ(w.Y1, 22.5);  // upward: the top is the largest y
  EXPECT_DOUBLE_EQ(w.Y2, 7.5);
}

TEST_F(KitTest, HistogramBarsFollowTheirHeights) {
  PlotArray p;
  p[1] = {1, 1};
  p[2] = {2, 2};
  DrawHistogram(p, 2, false, 0);
  // Over the whole window: slots of 320 pixels, bars 0.8 of a slot, the taller bar at 1/1.1
  // of the height.
  const int tall = 199 - static_cast<int>(std::lround(199 * 2 / 2.2));
  const int low = 199 - static_cast<int>(std::lround(199 * 1 / 2.2));
  EXPECT_TRUE(Pixels().Get(160, low));
  EXPECT_FALSE(Pixels().Get(160, low - 1));
  EXPECT_TRUE(Pixels().Get(480, tall));
  EXPECT_FALSE(Pixels().Get(480, tall - 1));
  EXPECT_FALSE(Pixels().Get(320, 199));  // the gap between the bars
  // Hatched bars hold their hatching inside the outline.
  Kit::Reset();
  DrawHistogram(p, 2, true, 7);
  EXPECT_GT(LitCount({40, low + 2, 278, 197}), 100);
}

TEST_F(KitTest, BackgroundPatternFillsTheWindowAndZeroClearsIt) {
  DefineWindow(2, 1, 0, 2, 3);  // pixels 8..23 x 0..3
  SelectWindow(2);
  SetBackground({0xF0, 0x0F, 0xFF, 0x00, 0, 0, 0, 0});
  EXPECT_EQ(Row(0, 7, 24), "011110000111100000");
  EXPECT_EQ(Row(1, 7, 24), "000001111000011110");
  EXPECT_EQ(Row(2, 7, 24), "011111111111111110");
  EXPECT_EQ(LitTotal(), 8 + 8 + 16);
  SetBackground({0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(LitTotal(), 0);
}

TEST_F(KitTest, BorderWithItsHeader) {
  DefineWindow(2, 10, 20, 29, 80);
  SelectWindow(2);
  DefineHeader(2, "AB");
  DrawBorder();  // headers off: the frame alone
  EXPECT_EQ(LitTotal(), 2 * 160 + 2 * 59);
  SetHeaderOn();
  DrawBorder();
  EXPECT_EQ(Row(30, 80, 239), std::string(160, '1'));  // the line under the header
  ExpectGlyph(152, 21, 'A', false, 1);                 // centred: 160 pixels, 16 of text
  ExpectGlyph(160, 21, 'B', false, 1);
}

}  // namespace
}  // namespace GraphKit
