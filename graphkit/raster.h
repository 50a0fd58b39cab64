// Pixel-level drawing on a bitmap, every operation clipped to a rectangle of pixels: patterned
// lines, filled boxes, hatching, the plot symbols and the glyphs of the fonts.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "graphkit/picture.h"

namespace GraphKit::Raster {

using Rect = PixelRect;
inline constexpr Rect WholeScreen{0, 0, 639, 199};

void Point(Bitmap& b, int x, int y, const Rect& clip);
// Whether an 8-pixel style pattern lights the step-th pixel of a line: bit 7 first.
inline bool PatternLit(uint8_t pattern, long step) {
  return (pattern >> (7 - (step & 7))) & 1;
}
// The steps of a line that a clip shows: the ends rounded to pixels (and far values cut), the
// number of steps of the longer side, and the first and last step to draw, the pattern's phase
// counted from the first end. False when nothing of it is visible or an end is not a number.
struct LineSteps {
  double X1, Y1, Dx, Dy;
  long Length, First, Last;
  double At(long step) const {
    return Length == 0 ? 0.0 : static_cast<double>(step) / static_cast<double>(Length);
  }
  double X(long step) const { return X1 + Dx * At(step); }
  double Y(long step) const { return Y1 + Dy * At(step); }
};
bool StepsOf(double x1, double y1, double x2, double y2, const Rect& clip, LineSteps& steps);
// A line between two points in pixel coordinates (rounded to the nearest pixel), both ends
// drawn. The 8-bit pattern is laid along the line from its first end, bit 7 first; the part
// outside clip is cut off without shifting the pattern. Non-finite coordinates draw nothing.
void Line(Bitmap& b, double x1, double y1, double x2, double y2, uint8_t pattern, const Rect& clip);
void Fill(Bitmap& b, Rect box, const Rect& clip, bool on = true);
// Diagonal lines across box every `spacing` pixels: rising ("/", x + y constant) or falling
// ("\", x - y constant), each with the pattern laid from its left end.
void Hatch(Bitmap& b, Rect box, int spacing, bool rising, uint8_t pattern, const Rect& clip);
// The pixels of those lines in order, pixel(x, y, step) with step counted from each line's left
// end (0 starts a new line).
template <typename Pixel>
void HatchPixels(Rect box, int spacing, bool rising, Pixel pixel) {
  spacing = spacing < 1 ? 1 : spacing;
  // A rising line holds x + y = s, a falling one x - y = s; s runs over the multiples of the
  // spacing that meet the box.
  const int lo = rising ? box.X1 + box.Y1 : box.X1 - box.Y2;
  const int hi = rising ? box.X2 + box.Y2 : box.X2 - box.Y1;
  const int start = lo >= 0 ? (lo + spacing - 1) / spacing * spacing : -((-lo) / spacing * spacing);
  for (int s = start; s <= hi; s += spacing) {
    long step = 0;
    for (int x = box.X1; x <= box.X2; ++x) {
      const int y = rising ? s - x : x - s;
      if (y >= box.Y1 && y <= box.Y2) pixel(x, y, step++);
    }
  }
}

// Plot symbol 1..9 centred at (x, y); scale s spans 4s + 1 pixels across and 2s + 1 down, so
// that it looks square on the 4:3 screen. Other codes draw nothing.
void Symbol(Bitmap& b, int x, int y, int code, int scale, const Rect& clip);
// The strokes of a symbol about its centre: line(x1, y1, x2, y2) for each solid line, box(x1,
// y1, x2, y2) for each filled box, so that a picture drawn at another size draws the same ones.
template <typename LineTo, typename Box>
void SymbolStrokes(int code, int scale, LineTo line, Box box) {
  const int a = 2 * (scale < 1 ? 1 : scale), h = scale < 1 ? 1 : scale;
  switch (code) {
    case 1:  // plus
      line(-a, 0, a, 0);
      line(0, -h, 0, h);
      break;
    case 2:  // cross
      line(-a, -h, a, h);
      line(-a, h, a, -h);
      break;
    case 3:  // square
      line(-a, -h, a, -h);
      line(a, -h, a, h);
      line(a, h, -a, h);
      line(-a, h, -a, -h);
      break;
    case 4:  // filled square
      box(-a, -h, a, h);
      break;
    case 5:  // diamond
      line(-a, 0, 0, -h);
      line(0, -h, a, 0);
      line(a, 0, 0, h);
      line(0, h, -a, 0);
      break;
    case 9:  // filled diamond
      for (int dy = -h; dy <= h; ++dy) {
        const int half = a * (h - std::abs(dy)) / h;
        line(-half, dy, half, dy);
      }
      break;
    case 6:  // triangle, apex up
      line(0, -h, -a, h);
      line(0, -h, a, h);
      line(-a, h, a, h);
      break;
    case 7:  // star: plus and cross
      SymbolStrokes(1, scale, line, box);
      SymbolStrokes(2, scale, line, box);
      break;
    case 8: {  // circle, a 16-sided polygon
      const double pi = 3.14159265358979323846;
      for (int i = 0; i < 16; ++i) {
        const double u = 2 * pi * i / 16, v = 2 * pi * (i + 1) / 16;
        line(a * std::cos(u), h * std::sin(u), a * std::cos(v), h * std::sin(v));
      }
      break;
    }
    default:
      break;
  }
}
int SymbolWidth(int scale);
int SymbolHeight(int scale);

enum class Font { Small4x6, Large8x8 };
int FontWidth(Font f);
int FontHeight(Font f);
// A glyph with its upper-left at (x, y), each font pixel drawn as an enlarge x enlarge block;
// opaque also clears the unlit pixels of its cell.
void Glyph(Bitmap& b, int x, int y, uint8_t code, Font f, int enlarge, bool opaque,
           const Rect& clip);

}  // namespace GraphKit::Raster
