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

// The pixels of the long horizontal and vertical lines.
Bitmap LongLines(const Bitmap& b) {
  Bitmap line(b.Width, b.Height);
  // Along each row (across) and each column (down): the runs of lit pixels long enough.
  for (const bool across : {true, false}) {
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
  }
  return line;
}

}  // namespace

void BrailleSize(int termCols, int termRows, int& cols, int& rows) {
  rows = std::max(1, std::min(termRows, termCols * 3 / 8));
  cols = std::max(1, std::min(termCols, (rows * 8 + 1) / 3));
}

std::string Braille(const Picture& p, int cols, int rows,
                    const std::array<std::string, 256>* glyphs) {
  const Mapping m{cols, rows, p.Pixels.Width, p.Pixels.Height};
  Grid g(cols, rows);
  // The drawing without the pixels of its text and symbols, which become characters.
  Bitmap lines = p.Pixels;
  for (const TextRun& run : p.Runs)
    for (size_t i = 0; i < run.Text.size(); ++i)
      if (run.Text[i] != ' ') {
        const int x = run.X + static_cast<int>(i) * run.CellWidth;
        Blank(lines, x, run.Y, x + run.CellWidth - 1, run.Y + run.CellHeight - 1);
      }
  for (int r = 0; r < 25; ++r)
    for (int c = 0; c < 80; ++c)
      if (p.Cells[r][c] != 0 && p.Cells[r][c] != ' ')
        Blank(lines, c * 8, r * 8, c * 8 + 7, r * 8 + 7);
  for (const TextRun& run : p.Runs)
    Bridge(p.Pixels, lines, run.X, run.Y,
           run.X + static_cast<int>(run.Text.size()) * run.CellWidth - 1,
           run.Y + run.CellHeight - 1);
  for (int r = 0; r < 25; ++r)
    for (int c = 0; c < 80;) {
      const int start = c;
      while (c < 80 && p.Cells[r][c] != 0) ++c;
      if (c > start) Bridge(p.Pixels, lines, start * 8, r * 8, c * 8 - 1, r * 8 + 7);
      c = std::max(c, start + 1);
    }
  // The ticks apart: they are no part of the frame's lines.
  Bitmap ticks(lines.Width, lines.Height);
  for (const TickMark& t : p.Ticks)
    for (int y = std::min(t.Y1, t.Y2); y <= std::max(t.Y1, t.Y2); ++y)
      for (int x = std::min(t.X1, t.X2); x <= std::max(t.X1, t.X2); ++x) {
        ticks.Set(x, y, lines.Get(x, y));
        lines.Set(x, y, false);
      }
  // The lines are found before the symbols are taken out, and stay: a point on the frame
  // would cut it.
  const Bitmap frame = LongLines(lines);
  for (const SymbolMark& s : p.Symbols) {
    const int half = 2 * std::max(1, s.Scale), halfHeight = std::max(1, s.Scale);
    Blank(lines, s.X - half, s.Y - halfHeight, s.X + half, s.Y + halfHeight);
  }
  for (size_t i = 0; i < lines.Pixels.size(); ++i) lines.Pixels[i] |= frame.Pixels[i];

  // Cells and dots from the same scaling, so that a line's cells are where its dots show.
  const int across = glyphs ? 1 : 2, down = glyphs ? 2 : 4;  // dots a cell
  Bitmap dots = Resample(lines, cols * across, rows * down);
  const Bitmap frameDots = Resample(frame, cols * across, rows * down);
  const Bitmap tickDots = Resample(ticks, cols * across, rows * down);
  auto cellOf = [&](int x, int y) { return g.At(y / down, x / across); };
  for (int y = 0; y < dots.Height; ++y)
    for (int x = 0; x < dots.Width; ++x)
      if (frameDots.Get(x, y)) g.Solid[cellOf(x, y)] = 1;
  g.Solid[g.At(rows - 1, cols - 1)] = 1;  // the bottom-right cell is never written
  // A tick shows where it meets the frame; beside it, it would be a stray dot by its label.
  for (int y = 0; y < dots.Height; ++y)
    for (int x = 0; x < dots.Width; ++x) {
      if (tickDots.Get(x, y) && g.Solid[cellOf(x, y)]) dots.Set(x, y, true);
      if (dots.Get(x, y)) g.Ink[cellOf(x, y)] = 1;
    }
  TextLayout::Place(p, m, g);

  static constexpr uint8_t DotBit[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
  std::string out;
  for (int row = 0; row < rows; ++row) {
    out += "\x1b[" + std::to_string(row + 1) + ";1H";  // CUP
    std::string line;
    size_t keep = 0;  // the line without trailing blanks
    for (int col = 0; col < cols; ++col) {
      if (row == rows - 1 && col == cols - 1) break;  // never the bottom-right cell
      const CellChar c = g.Chars[g.At(row, col)];
      if (c >= SymbolBase) {
        const SymbolGlyph& s = SymbolGlyphs[std::min<int>(c - SymbolBase, 9)];
        line += glyphs ? std::string(1, s.Ascii) : std::string(s.Utf8);
        keep = line.size();
        continue;
      }
      if (c != 0) {
        const char byte = static_cast<char>(c);
        line += glyphs ? (*glyphs)[c] : Cp866::ToUtf8(std::string_view(&byte, 1));
        keep = line.size();
        continue;
      }
      if (glyphs) {
        static constexpr uint8_t Half[4] = {' ', 223, 220, 219};  // CP866 blank, upper, lower, full
        const int lit = dots.Get(col, row * 2) + 2 * dots.Get(col, row * 2 + 1);
        line += (*glyphs)[Half[lit]];
        if (lit != 0) keep = line.size();
        continue;
      }
      unsigned bits = 0;
      for (int dy = 0; dy < 4; ++dy)
        for (int dx = 0; dx < 2; ++dx)
          if (dots.Get(col * 2 + dx, row * 4 + dy)) bits |= DotBit[dy][dx];
      if (bits == 0) {
        line += ' ';
        continue;
      }
      const char32_t u = 0x2800 + bits;  // three bytes of UTF-8
      line += static_cast<char>(0xE0 | (u >> 12));
      line += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      line += static_cast<char>(0x80 | (u & 0x3F));
      keep = line.size();
    }
    line.resize(keep);
    out += line;
  }
  return out;
}

}  // namespace GraphKit::Encode
