#include "graphkit/text_picture.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "graphkit/encoders.h"
#include "runtime/cp866.h"

namespace GraphKit::Encode {

namespace {

// A cell's character: 0 none, 1..255 a CP866 character, SymbolBase + code a plot symbol.
using CellChar = uint16_t;
constexpr CellChar SymbolBase = 256;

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

// What a place costs a piece of text: each column and each row away from its own place (an x
// label rather moves down, a y label or a text rather aside), each cell of the drawing that it
// hides, and each cell of a line where nothing else is free. It looks this many rows up and
// down.
struct Costs {
  int Column, Row;
};
constexpr Costs LabelCosts = {3, 2}, TextCosts = {1, 4};
constexpr int InkCost = 2, LineCost = 100;
constexpr int RowsAway = 3;

// A line runs on under a piece of text when it goes on at least this far on both sides.
constexpr int LineBeside = 3;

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

struct Label {
  int Row = 0, Col = 0;  // where its first character would be
  std::vector<CellChar> Chars;
  int Span = 0;        // the cells it needs free of lines: the widest text of its column
  bool Fixed = false;  // a header, in the window's top line where it is drawn
  Costs Cost = TextCosts;
  int Priority = 2;   // the order of placing: headers, the axes' labels, other texts
  int LeftPixel = 0;  // the pixel where it starts, which the lines of a legend share
};

struct Mapping {
  int Cols, Rows, Width, Height;
  int Col(int x) const { return std::clamp(x * Cols / Width, 0, Cols - 1); }
  int Row(int y) const { return std::clamp(y * Rows / Height, 0, Rows - 1); }
};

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

// The cells that long horizontal and vertical lines pass through, and the pixels of those
// lines.
Bitmap MarkLines(const Bitmap& b, const Mapping& m, Grid& g) {
  Bitmap line(b.Width, b.Height);
  auto mark = [&](int x, int y) {
    g.Solid[g.At(m.Row(y), m.Col(x))] = 1;
    line.Set(x, y, true);
  };
  // Along each row (across) and each column (down): the runs of lit pixels long enough.
  for (const bool across : {true, false}) {
    const int lines = across ? b.Height : b.Width, length = across ? b.Width : b.Height;
    auto at = [&](int i, int k) { return across ? std::pair(k, i) : std::pair(i, k); };
    for (int i = 0; i < lines; ++i)
      for (int k = 0; k < length;) {
        int end = k;
        while (end < length && b.Get(at(i, end).first, at(i, end).second)) ++end;
        if (end - k >= LineLength)
          for (int j = k; j < end; ++j) mark(at(i, j).first, at(i, j).second);
        k = std::max(end, k + 1);
      }
  }
  return line;
}

std::vector<CellChar> Chars(std::string_view cp866) {
  std::vector<CellChar> out;
  for (const char c : cp866) out.push_back(static_cast<uint8_t>(c));
  return out;
}

// The pieces of text: the kit's runs (a symbol that leads a run joins it, one blank between
// them) and what standard output wrote, each anchored as its role says.
std::vector<Label> Labels(const Picture& p, const Mapping& m) {
  std::vector<Label> labels;
  std::vector<bool> joined(p.Symbols.size(), false);
  for (const TextRun& run : p.Runs) {
    const size_t from = run.Text.find_first_not_of(' ');
    const size_t last = run.Text.find_last_not_of(' ');
    const std::string_view text = from == std::string::npos
                                      ? std::string_view()
                                      : std::string_view(run.Text).substr(from, last - from + 1);
    Label l;
    l.LeftPixel = run.X + static_cast<int>(from == std::string::npos ? 0 : from) * run.CellWidth;
    for (size_t k = 0; k < p.Symbols.size(); ++k) {
      const SymbolMark& s = p.Symbols[k];
      if (joined[k] || !s.InText || s.Right != run.X || s.Top != run.Y) continue;
      joined[k] = true;
      l.Chars.push_back(static_cast<CellChar>(SymbolBase + s.Code));
      if (!text.empty()) l.Chars.push_back(' ');
      l.LeftPixel = s.Left;
      break;
    }
    const std::vector<CellChar> chars = Chars(text);
    l.Chars.insert(l.Chars.end(), chars.begin(), chars.end());
    if (l.Chars.empty()) continue;
    const int n = static_cast<int>(l.Chars.size());
    const int rightPixel = run.X + static_cast<int>(last + 1) * run.CellWidth - 1;
    l.Row = m.Row(run.Y + run.CellHeight / 2);
    switch (run.Role) {
      case TextRole::Header:
        l.Chars.insert(l.Chars.begin(), ' ');
        l.Chars.push_back(' ');
        l.Fixed = true;
        l.Priority = 0;
        l.Col = m.Col((l.LeftPixel + rightPixel) / 2) - (n + 2) / 2;
        break;
      case TextRole::XLabel:
        l.Col = m.Col((l.LeftPixel + rightPixel) / 2) - (n - 1) / 2;
        l.Cost = LabelCosts;
        l.Priority = 1;
        break;
      case TextRole::YLabel:
        l.Col = m.Col(rightPixel) - n + 1;
        l.Priority = 1;
        break;
      case TextRole::Text:
        l.Col = m.Col(l.LeftPixel);
        break;
    }
    labels.push_back(std::move(l));
  }
  for (size_t k = 0; k < p.Symbols.size(); ++k) {  // a symbol at the end of a text
    const SymbolMark& s = p.Symbols[k];
    if (!s.InText || joined[k]) continue;
    Label l;
    l.Chars = {static_cast<CellChar>(SymbolBase + s.Code)};
    l.Row = m.Row(s.Y);
    l.Col = m.Col(s.X);
    l.LeftPixel = s.Left;
    labels.push_back(std::move(l));
  }
  for (int r = 0; r < 25; ++r)
    for (int c = 0; c < 80;) {
      if (p.Cells[r][c] == 0) {
        ++c;
        continue;
      }
      const int start = c;
      std::string piece;
      while (c < 80 && p.Cells[r][c] != 0) piece += static_cast<char>(p.Cells[r][c++]);
      const size_t from = piece.find_first_not_of(' ');
      if (from == std::string::npos) continue;
      Label l;
      l.Chars = Chars(std::string_view(piece).substr(from, piece.find_last_not_of(' ') - from + 1));
      l.Row = m.Row(r * 8 + 4);
      l.LeftPixel = (start + static_cast<int>(from)) * 8;
      l.Col = m.Col(l.LeftPixel);
      labels.push_back(std::move(l));
    }
  // The lines of a legend start at one pixel: each finds room for the widest, so that they
  // stay aligned.
  std::map<int, int> widest;
  for (const Label& l : labels) {
    int& w = widest[l.LeftPixel];
    w = std::max(w, static_cast<int>(l.Chars.size()));
  }
  for (Label& l : labels) l.Span = widest[l.LeftPixel];
  // Headers first, then the axes' labels, which belong to their ticks, then the other texts,
  // each in drawing order.
  std::stable_sort(labels.begin(), labels.end(),
                   [](const Label& a, const Label& b) { return a.Priority < b.Priority; });
  return labels;
}

// The cheapest place near the label's own: never over or right beside another piece of text,
// over a line only where there is no other place. A header stays where it is drawn.
void Place(Grid& g, const Label& l) {
  const int n = std::min(static_cast<int>(l.Chars.size()), g.Cols);
  const int span = std::clamp(l.Span, n, g.Cols);
  int bestCost = INT_MAX, bestRow = 0, bestCol = 0;
  if (l.Fixed) {
    bestRow = std::clamp(l.Row, 0, g.Rows - 1);
    bestCol = std::clamp(l.Col, 0, g.Cols - n);
    bestCost = 0;
  }
  for (int pass = 0; pass < 2 && bestCost == INT_MAX; ++pass) {
    for (int away = 0; away <= 2 * RowsAway; ++away) {
      const int dr = away % 2 == 1 ? (away + 1) / 2 : -away / 2;  // 0, 1, -1, 2, -2, ...
      const int r = l.Row + dr;
      if (r < 0 || r >= g.Rows) continue;
      for (int c0 = 0; c0 + span <= g.Cols; ++c0) {
        int cost = l.Cost.Column * std::abs(c0 - l.Col) + l.Cost.Row * std::abs(dr);
        if (cost >= bestCost) continue;
        if ((c0 > 0 && g.Text[g.At(r, c0 - 1)]) || (c0 + n < g.Cols && g.Text[g.At(r, c0 + n)]))
          continue;
        bool fits = true;
        for (int i = 0; i < span && fits; ++i) {
          const size_t at = g.At(r, c0 + i);
          if (i < n && g.Text[at]) fits = false;
          if (g.Solid[at]) {
            if (pass == 0) fits = false;
            cost += LineCost;
          }
          if (i < n && g.Ink[at]) cost += InkCost;
        }
        if (fits && cost < bestCost) {
          bestCost = cost;
          bestRow = r;
          bestCol = c0;
        }
      }
    }
  }
  if (bestCost == INT_MAX) return;  // the picture is full of text
  for (int i = 0; i < n; ++i) {
    const size_t at = g.At(bestRow, bestCol + i);
    g.Chars[at] = l.Chars[i];
    g.Text[at] = 1;
  }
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
  for (const TickMark& t : p.Ticks)  // not part of the frame's lines
    Blank(lines, std::min(t.X1, t.X2), std::min(t.Y1, t.Y2), std::max(t.X1, t.X2),
          std::max(t.Y1, t.Y2));
  // The lines are found before the symbols are taken out, and stay: a point on the frame
  // would cut it.
  const Bitmap frame = MarkLines(lines, m, g);
  for (const SymbolMark& s : p.Symbols) {
    const int half = 2 * std::max(1, s.Scale), halfHeight = std::max(1, s.Scale);
    Blank(lines, s.X - half, s.Y - halfHeight, s.X + half, s.Y + halfHeight);
  }
  for (size_t i = 0; i < lines.Pixels.size(); ++i) lines.Pixels[i] |= frame.Pixels[i];
  g.Solid[g.At(rows - 1, cols - 1)] = 1;  // the bottom-right cell is never written
  // A tick stays where it meets the frame; beside it, it would be a stray dot by its label.
  for (const TickMark& t : p.Ticks)
    for (int y = std::min(t.Y1, t.Y2); y <= std::max(t.Y1, t.Y2); ++y)
      for (int x = std::min(t.X1, t.X2); x <= std::max(t.X1, t.X2); ++x)
        lines.Set(x, y, p.Pixels.Get(x, y) && g.Solid[g.At(m.Row(y), m.Col(x))]);
  const int across = glyphs ? 1 : 2, down = glyphs ? 2 : 4;  // dots a cell
  const Bitmap dots = Resample(lines, cols * across, rows * down);
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col)
      for (int dy = 0; dy < down; ++dy)
        for (int dx = 0; dx < across; ++dx)
          if (dots.Get(col * across + dx, row * down + dy)) g.Ink[g.At(row, col)] = 1;
  for (const SymbolMark& s : p.Symbols)
    if (!s.InText) {
      const size_t at = g.At(m.Row(s.Y), m.Col(s.X));
      g.Chars[at] = static_cast<CellChar>(SymbolBase + s.Code);
      g.Ink[at] = 1;
    }
  for (const Label& l : Labels(p, m)) Place(g, l);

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
