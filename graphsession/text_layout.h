// Where the characters of a text picture go: the plot symbols at the cells of their centres,
// then each piece of text (headers, the axes' labels, legends, other text, standard output) at
// the cheapest place near its own that the rules allow, over the grid of what the drawing
// shows in each cell. The rules: a legend's lines stay together and left-aligned in the part
// of the picture where it is drawn; a piece of text keeps a blank cell on each side from a
// frame line, a symbol and other text; an axis label stays on its tick's row (y) or column (x)
// and never on the other axis's rows; a message stays out of the plot. A piece that no place
// allows is left out, and counted.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "graphkit/picture.h"

namespace GraphKit::TextLayout {

// A cell's character: 0 none, 1..255 a CP866 character, SymbolBase + code a plot symbol.
using CellChar = uint16_t;
inline constexpr CellChar SymbolBase = 256;

// Standard output's text in graphics mode: 80 x 25 cells of 8 x 8 screen pixels.
inline constexpr int TextCols = 80, TextRows = 25, TextCell = 8;

// The screen's pixels to the picture's cells, through the dots (Across x Down a cell) that
// show them: a pixel's cell is the one where its dot is, the last where a pixel has several.
struct Mapping {
  int Cols, Rows, Width, Height, Across, Down;
  int Col(int x) const { return Cell(x, Width, Cols, Across); }
  int Row(int y) const { return Cell(y, Height, Rows, Down); }

 private:
  // Dot i shows the pixels from i * pixels / dots (rounded down) to before the next dot's.
  static int Cell(int v, int pixels, int cells, int dotsACell) {
    const long dots = static_cast<long>(cells) * dotsACell;
    const long p = std::clamp(v, 0, pixels - 1);
    const long dot = ((p + 1) * dots + pixels - 1) / pixels - 1;
    return std::clamp(static_cast<int>(dot / dotsACell), 0, cells - 1);
  }
};

struct Grid {
  int Cols = 0, Rows = 0;
  std::vector<uint8_t> Solid;    // a long line passes through the cell
  std::vector<uint8_t> Upright;  // a long vertical line passes through it
  std::vector<uint8_t> Ink;      // the cell shows dots or a symbol
  std::vector<uint8_t> Text;     // the cell holds a character of a piece of text
  std::vector<CellChar> Chars;
  Grid(int cols, int rows)
      : Cols(cols),
        Rows(rows),
        Solid(static_cast<size_t>(cols) * rows, 0),
        Upright(Solid.size(), 0),
        Ink(Solid.size(), 0),
        Text(Solid.size(), 0),
        Chars(Solid.size(), 0) {}
  size_t At(int row, int col) const { return static_cast<size_t>(row) * Cols + col; }
};

// What a piece of text is to the layout.
enum class Kind : uint8_t { Header, XLabel, YLabel, Legend, Text, Message };

// A piece of text where the layout put it: its characters from (Row, Col), and the row (a y
// label) or column (an x label) of its tick. The lines of one legend share a Legend number.
struct Placed {
  Kind What = Kind::Text;
  int Row = 0, Col = 0, Length = 0;
  int TickRow = 0, TickCol = 0;
  int Legend = -1;
};
struct Report {
  std::vector<Placed> Pieces;
  int Dropped = 0;        // the pieces that no place allowed
  int HiddenSymbols = 0;  // plot symbols under a legend or a y label, where the plot left no
                          // other room
};

// Puts the picture's symbols and text into the grid's characters, given where the drawing
// has long lines (Solid) and dots (Ink).
Report Place(const Picture& p, const Mapping& m, Grid& g);

}  // namespace GraphKit::TextLayout
