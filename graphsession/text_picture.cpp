// The text picture: the dots of the drawing without its text and symbols, the long lines that
// text must leave whole, and the characters where the layout puts them.
#include "graphsession/text_picture.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "graphsession/encoders.h"
#include "graphsession/text_layout.h"
#include "runtime/cp866.h"

namespace GraphKit::Encode {

namespace {

using TextLayout::CellChar;
using TextLayout::Grid;
using TextLayout::Mapping;
using TextLayout::SymbolBase;

// The plot symbols 1..9 as characters: in UTF-8, and in ASCII for the single-byte codesets.
struct SymbolGlyph {
  const char* Utf8;
  char Ascii;
};
constexpr SymbolGlyph SymbolGlyphs[10] = {
    {" ", ' '},      {"+", '+'},      {"\u00d7", 'x'}, {"\u25a1", '#'}, {"\u25a0", '@'},
    {"\u25c7", 'o'}, {"\u25b3", '^'}, {"*", '*'},      {"\u25cb", 'O'}, {"\u25c6", '@'}};

// A straight run of lit pixels at least this long belongs to the frame or to a drawing that
// no text may cover: the window's border and header line, the axes' frame, the bars. The
// longest stroke of a symbol (a plus at scale 4) is 17 pixels.
constexpr int LineLength = 24;

// A line runs on under a piece of text when it goes on at least this far on both sides.
constexpr int LineBeside = 3;

// The dots of a cell across and down: braille has 2 x 4, the half blocks 1 x 2.
constexpr int BrailleAcross = 2, BrailleDown = 4, HalfBlockAcross = 1, HalfBlockDown = 2;

void Blank(Bitmap& b, int x0, int y0, int x1, int y1) {
  for (int y = std::max(0, y0); y <= std::min(b.Height - 1, y1); ++y)
    for (int x = std::max(0, x0); x <= std::min(b.Width - 1, x1); ++x) b.Set(x, y, false);
}

// Whether the pixels from (x, y) on, `count` of them a step (dx, dy) apart, are all lit.
bool Lit(const Bitmap& b, int x, int y, int dx, int dy, int count) {
  for (int i = 0; i < count; ++i)
    if (!b.Get(x + i * dx, y + i * dy)) return false;
  return true;
}

// A line that the text of a box covered (standard output is opaque, and a text's pixels are
// taken out with its cells) runs on through the box when it goes on at both sides: the text
// moves to where it fits, and the frame stays closed.
void Bridge(const Bitmap& picture, Bitmap& lines, int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y)
    if (Lit(picture, x0 - 1, y, -1, 0, LineBeside) && Lit(picture, x1 + 1, y, 1, 0, LineBeside))
      for (int x = x0; x <= x1; ++x) lines.Set(x, y, true);
  for (int x = x0; x <= x1; ++x)
    if (Lit(picture, x, y0 - 1, 0, -1, LineBeside) && Lit(picture, x, y1 + 1, 0, 1, LineBeside))
      for (int y = y0; y <= y1; ++y) lines.Set(x, y, true);
}

// The pixels of the long lines: horizontal (across) or vertical.
Bitmap LongLines(const Bitmap& b, bool across) {
  Bitmap line(b.Width, b.Height);
  const int lines = across ? b.Height : b.Width, length = across ? b.Width : b.Height;
  auto at = [&](int i, int k) { return across ? std::pair(k, i) : std::pair(i, k); };
  for (int i = 0; i < lines; ++i)
    for (int k = 0; k < length;) {
      int end = k;
      while (end < length && b.Get(at(i, end).first, at(i, end).second)) ++end;
      if (end - k >= LineLength)
        for (int j = k; j < end; ++j) line.Set(at(i, j).first, at(i, j).second, true);
      k = std::max(end, k + 1);
    }
  return line;
}

using TextLayout::TextCell;
using TextLayout::TextCols;
using TextLayout::TextRows;

// The drawing without the pixels of its text, which become characters; a line that a text
// covered runs on through it.
Bitmap DrawingWithoutText(const Picture& p) {
  Bitmap lines = p.Pixels;
  for (const TextRun& run : p.Runs)
    for (size_t i = 0; i < run.Text.size(); ++i)
      if (run.Text[i] != ' ') {
        const int x = run.X + static_cast<int>(i) * run.CellWidth;
        Blank(lines, x, run.Y, x + run.CellWidth - 1, run.Y + run.CellHeight - 1);
      }
  for (int r = 0; r < TextRows; ++r)
    for (int c = 0; c < TextCols; ++c)
      if (p.Cells[r][c] != 0 && p.Cells[r][c] != ' ')
        Blank(lines, c * TextCell, r * TextCell, c * TextCell + TextCell - 1,
              r * TextCell + TextCell - 1);
  for (const TextRun& run : p.Runs)
    Bridge(p.Pixels, lines, run.X, run.Y,
           run.X + static_cast<int>(run.Text.size()) * run.CellWidth - 1,
           run.Y + run.CellHeight - 1);
  for (int r = 0; r < TextRows; ++r)
    for (int c = 0; c < TextCols;) {
      const int start = c;
      while (c < TextCols && p.Cells[r][c] != 0) ++c;
      if (c > start)
        Bridge(p.Pixels, lines, start * TextCell, r * TextCell, c * TextCell - 1,
               r * TextCell + TextCell - 1);
      c = std::max(c, start + 1);
    }
  return lines;
}

// The ticks taken out of the drawing: they are no part of the frame's lines.
Bitmap TicksApart(const Picture& p, Bitmap& lines) {
  Bitmap ticks(lines.Width, lines.Height);
  for (const TickMark& t : p.Ticks)
    for (int y = std::min(t.Y1, t.Y2); y <= std::max(t.Y1, t.Y2); ++y)
      for (int x = std::min(t.X1, t.X2); x <= std::max(t.X1, t.X2); ++x) {
        ticks.Set(x, y, lines.Get(x, y));
        lines.Set(x, y, false);
      }
  return ticks;
}

// The plot symbols taken out of the drawing, which become characters; the frame's lines stay,
// where a point on the frame would cut them.
void SymbolsApart(const Picture& p, const Bitmap& frame, Bitmap& lines) {
  for (const SymbolMark& s : p.Symbols) {
    const int half = 2 * std::max(1, s.Scale), halfHeight = std::max(1, s.Scale);
    Blank(lines, s.X - half, s.Y - halfHeight, s.X + half, s.Y + halfHeight);
  }
  for (size_t i = 0; i < lines.Pixels.size(); ++i) lines.Pixels[i] |= frame.Pixels[i];
}

// The cells where the frame's lines and the dots fall, from the same scaling as the dots, so
// that a line's cells are where its dots show. A tick shows where it meets the frame; beside
// it, it would be a stray dot by its label.
void MarkCells(const Bitmap& frameDots, const Bitmap& uprightDots, const Bitmap& tickDots,
               int across, int down, Bitmap& dots, TextLayout::Grid& g) {
  auto cellOf = [&](int x, int y) { return g.At(y / down, x / across); };
  for (int y = 0; y < dots.Height; ++y)
    for (int x = 0; x < dots.Width; ++x) {
      if (frameDots.Get(x, y)) g.Solid[cellOf(x, y)] = 1;
      if (uprightDots.Get(x, y)) g.Upright[cellOf(x, y)] = 1;
    }
  g.Solid[g.At(g.Rows - 1, g.Cols - 1)] = 1;  // the bottom-right cell is never written
  for (int y = 0; y < dots.Height; ++y)
    for (int x = 0; x < dots.Width; ++x) {
      if (tickDots.Get(x, y) && g.Solid[cellOf(x, y)]) dots.Set(x, y, true);
      if (dots.Get(x, y)) g.Ink[cellOf(x, y)] = 1;
    }
}

// A cell of dots as a braille character, in UTF-8 (three bytes); blank for none.
std::string BrailleCell(const Bitmap& dots, int col, int row) {
  static constexpr uint8_t DotBit[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
  unsigned bits = 0;
  for (int dy = 0; dy < BrailleDown; ++dy)
    for (int dx = 0; dx < BrailleAcross; ++dx)
      if (dots.Get(col * BrailleAcross + dx, row * BrailleDown + dy)) bits |= DotBit[dy][dx];
  if (bits == 0) return " ";
  const char32_t u = 0x2800 + bits;
  return {static_cast<char>(0xE0 | (u >> 12)), static_cast<char>(0x80 | ((u >> 6) & 0x3F)),
          static_cast<char>(0x80 | (u & 0x3F))};
}

// A cell of dots as a half block of the CP866 set (blank, upper, lower, full).
uint8_t HalfBlockCell(const Bitmap& dots, int col, int row) {
  static constexpr uint8_t Half[4] = {' ', 223, 220, 219};
  return Half[dots.Get(col, row * 2) + 2 * dots.Get(col, row * 2 + 1)];
}

// The cells written row by row, each row from a cursor move (CUP) and without its trailing
// blanks; never the bottom-right cell, where a terminal would scroll.
std::string Written(const TextCells& t, const std::array<std::string, 256>* glyphs) {
  const TextLayout::Grid& g = t.Grid;
  std::string out;
  for (int row = 0; row < g.Rows; ++row) {
    out += "\x1b[" + std::to_string(row + 1) + ";1H";
    std::string line;
    size_t keep = 0;
    for (int col = 0; col < g.Cols; ++col) {
      if (row == g.Rows - 1 && col == g.Cols - 1) break;
      const CellChar c = g.Chars[g.At(row, col)];
      std::string cell;
      if (c >= SymbolBase) {
        const SymbolGlyph& s = SymbolGlyphs[std::min<int>(c - SymbolBase, 9)];
        cell = glyphs ? std::string(1, s.Ascii) : std::string(s.Utf8);
      } else if (c != 0) {
        const char byte = static_cast<char>(c);
        cell = glyphs ? (*glyphs)[c] : Cp866::ToUtf8(std::string_view(&byte, 1));
      } else {
        cell = glyphs ? (*glyphs)[HalfBlockCell(t.Dots, col, row)] : BrailleCell(t.Dots, col, row);
      }
      line += cell;
      if (c != 0 || cell != " ") keep = line.size();
    }
    line.resize(keep);
    out += line;
  }
  return out;
}

}  // namespace

void BrailleSize(int termCols, int termRows, int& cols, int& rows) {
  rows = std::max(1, std::min(termRows, termCols * 3 / 8));
  cols = std::max(1, std::min(termCols, (rows * 8 + 1) / 3));
}

TextCells Cells(const Picture& p, int cols, int rows, bool halfBlocks) {
  Bitmap lines = DrawingWithoutText(p);
  const Bitmap ticks = TicksApart(p, lines);
  const Bitmap upright = LongLines(lines, false);
  Bitmap frame = LongLines(lines, true);
  for (size_t i = 0; i < frame.Pixels.size(); ++i) frame.Pixels[i] |= upright.Pixels[i];
  SymbolsApart(p, frame, lines);
  const int across = halfBlocks ? HalfBlockAcross : BrailleAcross;
  const int down = halfBlocks ? HalfBlockDown : BrailleDown;
  TextCells t{Grid(cols, rows), Resample(lines, cols * across, rows * down), {}};
  MarkCells(Resample(frame, cols * across, rows * down),
            Resample(upright, cols * across, rows * down),
            Resample(ticks, cols * across, rows * down), across, down, t.Dots, t.Grid);
  t.Layout = TextLayout::Place(
      p, Mapping{cols, rows, p.Pixels.Width, p.Pixels.Height, across, down}, t.Grid);
  return t;
}

std::string Braille(const Picture& p, int cols, int rows,
                    const std::array<std::string, 256>* glyphs) {
  return Written(Cells(p, cols, rows, glyphs != nullptr), glyphs);
}

}  // namespace GraphKit::Encode
