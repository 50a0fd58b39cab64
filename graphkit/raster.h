// Pixel-level drawing on a bitmap, every operation clipped to a rectangle of pixels: patterned
// lines, filled boxes, hatching, the plot symbols and the glyphs of the fonts.
#pragma once

#include <cstdint>
#include <string_view>

#include "graphkit/picture.h"

namespace GraphKit::Raster {

struct Rect {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // inclusive, X1 <= X2 and Y1 <= Y2
  bool Contains(int x, int y) const { return x >= X1 && x <= X2 && y >= Y1 && y <= Y2; }
};
inline constexpr Rect WholeScreen{0, 0, 639, 199};

void Point(Bitmap& b, int x, int y, const Rect& clip);
// A line between two points in pixel coordinates (rounded to the nearest pixel), both ends
// drawn. The 8-bit pattern is laid along the line from its first end, bit 7 first; the part
// outside clip is cut off without shifting the pattern. Non-finite coordinates draw nothing.
void Line(Bitmap& b, double x1, double y1, double x2, double y2, uint8_t pattern, const Rect& clip);
void Fill(Bitmap& b, Rect box, const Rect& clip, bool on = true);
void Outline(Bitmap& b, Rect box, uint8_t pattern, const Rect& clip);
// Diagonal lines across box every `spacing` pixels: rising ("/", x + y constant) or falling
// ("\", x - y constant), each with the pattern laid from its left end.
void Hatch(Bitmap& b, Rect box, int spacing, bool rising, uint8_t pattern, const Rect& clip);

// Plot symbol 1..9 centred at (x, y); scale s spans 4s + 1 pixels across and 2s + 1 down, so
// that it looks square on the 4:3 screen. Other codes draw nothing.
void Symbol(Bitmap& b, int x, int y, int code, int scale, const Rect& clip);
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
