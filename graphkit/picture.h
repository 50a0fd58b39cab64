// The kit's screen: the 640 x 200 one-bit framebuffer, what was drawn on it in order (so that a
// presenter can draw it again at its own pixel size), and the text drawn on it, kept apart so
// that the text presenter can show it as real characters.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace GraphKit {

struct Bitmap {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Pixels;  // one byte a pixel, 0 or 1, row by row

  Bitmap() = default;
  Bitmap(int width, int height)
      : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height, 0) {}
  bool Get(int x, int y) const {
    return x >= 0 && y >= 0 && x < Width && y < Height && Pixels[Index(x, y)] != 0;
  }
  void Set(int x, int y, bool on) {
    if (x >= 0 && y >= 0 && x < Width && y < Height) Pixels[Index(x, y)] = on ? 1 : 0;
  }
  void Clear() { std::fill(Pixels.begin(), Pixels.end(), 0); }
  bool operator==(const Bitmap&) const = default;

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * Width + x; }
};

// A rectangle of screen pixels, both corners included.
struct PixelRect {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // X1 <= X2 and Y1 <= Y2
  bool Contains(int x, int y) const { return x >= X1 && x <= X2 && y >= Y1 && y <= Y2; }
  bool operator==(const PixelRect&) const = default;
};

// What a piece of text is to the picture, so that the text presenter can keep it where it
// belongs when its characters are wider than its pixels: a window header (centred in the
// window's top line), an x-axis label (centred under its tick), a y-axis label (ending at its
// tick), or any other text (from where it starts).
enum class TextRole : uint8_t { Text, Header, XLabel, YLabel };

// A piece of text drawn at a pixel position: its characters each fill a cell of CellWidth x
// CellHeight pixels from (X, Y) to the right.
struct TextRun {
  int X = 0;
  int Y = 0;
  int CellWidth = 8;
  int CellHeight = 8;
  std::string Text;  // CP866
  TextRole Role = TextRole::Text;
  bool operator==(const TextRun&) const = default;
};

// A plot symbol centred at (X, Y). One drawn by the escape sequence of a text also has the
// cell it takes in that text (Left .. Right - 1 from Top), so that it leads the text after it.
struct SymbolMark {
  int X = 0, Y = 0, Code = 0, Scale = 1;
  bool InText = false;
  int Left = 0, Right = 0, Top = 0;
  bool operator==(const SymbolMark&) const = default;
};

// A tick of the axes outside their frame, from (X1, Y1) to (X2, Y2).
struct TickMark {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  bool operator==(const TickMark&) const = default;
};

// The drawing operations as the kit rasterized them on the 640 x 200 screen, in screen pixel
// coordinates, each cut to its window (Clip). Every pixel of the framebuffer comes from one.
namespace Draw {
struct Line {  // the ends unrounded, as mapped from the world; an 8-pixel style pattern
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  uint8_t Pattern = 0xFF;
  PixelRect Clip;
  bool operator==(const Line&) const = default;
};
struct Fill {  // a box lit, or cleared
  PixelRect Box;
  bool On = true;
  PixelRect Clip;
  bool operator==(const Fill&) const = default;
};
struct Hatch {  // diagonals every Spacing pixels, rising ("/") or falling ("\")
  PixelRect Box;
  int Spacing = 1;
  bool Rising = true;
  uint8_t Pattern = 0xFF;
  PixelRect Clip;
  bool operator==(const Hatch&) const = default;
};
struct Symbol {  // plot symbol 1..9 centred at (X, Y)
  int X = 0, Y = 0, Code = 0, Scale = 1;
  PixelRect Clip;
  bool operator==(const Symbol&) const = default;
};
struct Text {  // characters from (X, Y) in cells of the small (4 x 6) or large (8 x 8) font
  int X = 0, Y = 0;
  bool Small = false;
  int Enlarge = 1;      // each font pixel drawn as a block this wide and high
  bool Opaque = false;  // the unlit pixels of its cells cleared too
  TextRole Role = TextRole::Text;
  std::string Chars;  // CP866
  PixelRect Clip;
  bool operator==(const Text&) const = default;
};
struct Pattern {  // an 8 x 8 pattern laid over a box from the screen's origin, bit 7 leftmost
  PixelRect Box;
  std::array<uint8_t, 8> Rows{};
  bool operator==(const Pattern&) const = default;
};
using Op = std::variant<Line, Fill, Hatch, Symbol, Text, Pattern>;
}  // namespace Draw

struct Picture {
  Bitmap Pixels{640, 200};
  std::vector<Draw::Op> Drawing;  // since the screen was last cleared
  // Standard output written in graphics mode, at the 80 x 25 text positions; 0 = nothing.
  std::array<std::array<uint8_t, 80>, 25> Cells{};
  std::vector<TextRun> Runs;  // the kit's text operations, in drawing order
  std::vector<SymbolMark> Symbols;
  std::vector<TickMark> Ticks;

  void Clear() {
    Pixels.Clear();
    Drawing.clear();
    for (auto& row : Cells) row.fill(0);
    Runs.clear();
    Symbols.clear();
    Ticks.clear();
  }
  bool operator==(const Picture&) const = default;
};

// The one screen of the kit.
Picture& Screen();

}  // namespace GraphKit
