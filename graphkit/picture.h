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

// A piece of text drawn at a pixel position: its characters each fill a cell of CellWidth x
// CellHeight pixels from (X, Y) to the right.
struct TextRun {
  int X = 0;
  int Y = 0;
  int CellWidth = 8;
  int CellHeight = 8;
  std::string Text;  // CP866
};

struct Picture {
  Bitmap Pixels{640, 200};
  // Standard output written in graphics mode, at the 80 x 25 text positions; 0 = nothing.
  std::array<std::array<uint8_t, 80>, 25> Cells{};
  std::vector<TextRun> Runs;  // the kit's text operations, in drawing order

  void Clear() {
    Pixels.Clear();
    for (auto& row : Cells) row.fill(0);
    Runs.clear();
  }
};

// The one screen of the kit.
Picture& Screen();

}  // namespace GraphKit
