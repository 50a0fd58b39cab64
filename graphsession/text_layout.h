// Where the characters of a text picture go: the plot symbols at the cells of their centres,
// then each piece of text (headers, the axes' labels, other text) at the cheapest place near
// its own, over the grid of what the drawing shows in each cell.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "graphkit/picture.h"

namespace GraphKit::TextLayout {

// A cell's character: 0 none, 1..255 a CP866 character, SymbolBase + code a plot symbol.
using CellChar = uint16_t;
inline constexpr CellChar SymbolBase = 256;

// The screen's pixels to the picture's cells.
struct Mapping {
  int Cols, Rows, Width, Height;
  int Col(int x) const { return std::clamp(x * Cols / Width, 0, Cols - 1); }
  int Row(int y) const { return std::clamp(y * Rows / Height, 0, Rows - 1); }
};

struct Grid {
  int Cols = 0, Rows = 0;
  std::vector<uint8_t> Solid;  // a long line passes through the cell
  std::vector<uint8_t> Ink;    // the cell shows dots or a symbol
  std::vector<uint8_t> Text;   // the cell holds a character of a piece of text
  std::vector<CellChar> Chars;
  Grid(int cols, int rows)
      : Cols(cols),
        Rows(rows),
        Solid(static_cast<size_t>(cols) * rows, 0),
        Ink(Solid.size(), 0),
        Text(Solid.size(), 0),
        Chars(Solid.size(), 0) {}
  size_t At(int row, int col) const { return static_cast<size_t>(row) * Cols + col; }
};

// Puts the picture's symbols and text into the grid's characters, given where the drawing
// has long lines (Solid) and dots (Ink).
void Place(const Picture& p, const Mapping& m, Grid& g);

}  // namespace GraphKit::TextLayout
