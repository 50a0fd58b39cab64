// The kit's screen: the 640 x 200 one-bit framebuffer, and the text drawn on it, kept apart
// so that the text presenter can show it as real characters.
#pragma once

#include <array>
#include <cstdint>
#include <string>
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

struct Picture {
  Bitmap Pixels{640, 200};
  // Standard output written in graphics mode, at the 80 x 25 text positions; 0 = nothing.
  std::array<std::array<uint8_t, 80>, 25> Cells{};
  std::vector<TextRun> Runs;  // the kit's text operations, in drawing order
  std::vector<SymbolMark> Symbols;
  std::vector<TickMark> Ticks;

  void Clear() {
    Pixels.Clear();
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
