#include "graphsession/text_layout.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

#include "graphsession/text_labels.h"

namespace GraphKit::TextLayout {

namespace {

// What a place costs a piece of text: each column and each row away from its own place, and
// each cell of the drawing's dots that it hides.
constexpr int ColumnCost = 1, RowCost = 3, InkCost = 2, SymbolCost = 40;
// How many rows a legend, a text or a message looks up and down for a place, and an x label
// down (where its neighbours leave its own row no room).
constexpr int RowsAway = 3;
// The blank cells kept on each side of a piece of text: a character against a frame line, a
// symbol or other text reads as part of it.
constexpr int Gap = 1;
// An x label may stand this many cells aside from its tick's column: a tick on the frame's
// corner leaves no gap against the border otherwise.
constexpr int TickSlack = 1;

// A place: the row and first column, and what it costs.
struct Spot {
  int Row = 0, Col = 0;
  int Cost = INT_MAX;
  bool Found() const { return Cost != INT_MAX; }
};

// What a place may cover where there is no other: a horizontal line (a y label whose tick's
// row it is, as a header breaks its window's top line), or the plot's symbols (a legend over a
// plot crowded with them, as the picture draws it over its data).
struct Cover {
  bool HorizontalLines = false, Symbols = false;
};

// What a cell of the grid's Text holds.
constexpr uint8_t Free = 0, Character = 1, Blank = 2;

class Placer {
 public:
  explicit Placer(Grid& g)
      : G(g), Region(g.Solid.size(), -1), YLabelRow(static_cast<size_t>(g.Rows), 0) {
    FindRegions();
  }

  void Put(const std::vector<Label>& labels) {
    for (size_t i = 0; i < labels.size();) {
      const Label& l = labels[i];
      if (l.What == Kind::Legend) {
        size_t j = i;
        while (j < labels.size() && labels[j].Legend == l.Legend) ++j;
        PutLegend(labels, i, j);
        i = j;
        continue;
      }
      PutOne(l);
      ++i;
    }
  }

  Report Result;

 private:
  // The parts of the picture that the long lines enclose, each cell's part (-1 on a line): a
  // legend, a text or a message stays in the part where it is drawn.
  void FindRegions() {
    int next = 0;
    std::vector<size_t> stack;
    for (size_t start = 0; start < G.Solid.size(); ++start) {
      if (G.Solid[start] || Region[start] >= 0) continue;
      Region[start] = next;
      stack.push_back(start);
      while (!stack.empty()) {
        const size_t at = stack.back();
        stack.pop_back();
        const int r = static_cast<int>(at) / G.Cols, c = static_cast<int>(at) % G.Cols;
        for (const auto& [dr, dc] :
             {std::pair(1, 0), std::pair(-1, 0), std::pair(0, 1), std::pair(0, -1)}) {
          const int nr = r + dr, nc = c + dc;
          if (nr < 0 || nc < 0 || nr >= G.Rows || nc >= G.Cols) continue;
          const size_t n = G.At(nr, nc);
          if (G.Solid[n] || Region[n] >= 0) continue;
          Region[n] = next;
          stack.push_back(n);
        }
      }
      ++next;
    }
  }
  // The part of a label's own place: of its first cell off a line.
  int RegionOf(const Label& l) const {
    const int r = std::clamp(l.Row, 0, G.Rows - 1);
    for (int i = 0; i < static_cast<int>(l.Chars.size()); ++i) {
      const int c = std::clamp(l.Col + i, 0, G.Cols - 1);
      if (Region[G.At(r, c)] >= 0) return Region[G.At(r, c)];
    }
    return -1;
  }

  bool Symbol(size_t at) const { return G.Chars[at] >= SymbolBase; }
  bool Blocked(int r, int c, const Cover& cover) const {
    const size_t at = G.At(r, c);
    if (Symbol(at) && !cover.Symbols) return true;
    if (!G.Solid[at]) return false;
    return !cover.HorizontalLines || G.Upright[at];
  }
  // Whether n characters fit from (r, c0): their cells free of text, the blanks kept beside
  // text, symbols and lines, in the region asked for (-1 any); and a gap on each side that
  // can be made blank: no line, symbol or character there, dots at most.
  bool Fits(int r, int c0, int n, int region, const Cover& cover = {}) const {
    if (r < 0 || r >= G.Rows || c0 < 0 || c0 + n > G.Cols) return false;
    for (int i = 0; i < n; ++i) {
      const size_t at = G.At(r, c0 + i);
      if (G.Text[at] != Free || Blocked(r, c0 + i, cover)) return false;
      if (region >= 0 && Region[at] != region) return false;
    }
    for (int k = 1; k <= Gap; ++k)
      for (const int c : {c0 - k, c0 + n - 1 + k}) {
        if (c < 0 || c >= G.Cols) continue;
        if (G.Text[G.At(r, c)] == Character || Blocked(r, c, cover)) return false;
      }
    return true;
  }
  int SymbolsUnder(int r, int c0, int n) const {
    int symbols = 0;
    for (int i = -Gap; i < n + Gap; ++i)
      if (c0 + i >= 0 && c0 + i < G.Cols) symbols += Symbol(G.At(r, c0 + i));
    return symbols;
  }
  int Hidden(int r, int c0, int n) const {
    int cells = 0;
    for (int i = -Gap; i < n + Gap; ++i)
      if (c0 + i >= 0 && c0 + i < G.Cols) cells += G.Ink[G.At(r, c0 + i)];
    return cells;
  }
  // The characters from (r, c0), and the gap beside them made blank.
  void Write(int r, int c0, const std::vector<CellChar>& chars) {
    const int n = static_cast<int>(chars.size());
    for (int i = -Gap; i < n + Gap; ++i) {
      if (c0 + i < 0 || c0 + i >= G.Cols) continue;
      const size_t at = G.At(r, c0 + i);
      const bool inside = i >= 0 && i < n;
      if (!inside && G.Text[at] != Free) continue;
      G.Chars[at] = inside ? chars[static_cast<size_t>(i)] : ' ';
      G.Text[at] = inside ? Character : Blank;
    }
  }
  void Record(const Label& l, int r, int c0) {
    Result.Pieces.push_back(
        {l.What, r, c0, static_cast<int>(l.Chars.size()), l.TickRow, l.TickCol, l.Legend});
  }

  // A piece drawn over a line (a header in its window's top line, a message or a text on the
  // picture's last row, which the window's bottom line shares with the screen's last text row):
  // it stays where it is drawn, the line broken for it with a blank on each side. Never across
  // an upright line, nor over other text. Elsewhere a text moves off a line.
  bool OverLine(const Label& l) const {
    if (l.What == Kind::Header) return true;
    if (l.What != Kind::Message && l.What != Kind::Text) return false;
    if (l.Row != G.Rows - 1) return false;
    bool line = false;
    for (int i = 0; i < static_cast<int>(l.Chars.size()); ++i) {
      const int c = l.Col + i;
      if (c < 0 || c >= G.Cols) return false;
      const size_t at = G.At(l.Row, c);
      if (G.Upright[at] || G.Text[at] != Free) return false;
      line = line || G.Solid[at];
    }
    return line;
  }
  void PutOverLine(const Label& l) {
    const int n = static_cast<int>(l.Chars.size());
    // Never the bottom-right cell, which a terminal would scroll at.
    const int last = l.Row == G.Rows - 1 ? G.Cols - 2 : G.Cols - 1;
    if (n + 2 * Gap > last + 1) {
      ++Result.Dropped;
      return;
    }
    const int c0 = std::clamp(l.Col, Gap, last - Gap - n + 1);
    for (int i = -Gap; i < n + Gap; ++i)
      if (G.Text[G.At(l.Row, c0 + i)] == Character ||
          (i >= 0 && i < n && G.Text[G.At(l.Row, c0 + i)])) {
        ++Result.Dropped;
        return;
      }
    Write(l.Row, c0, l.Chars);
    Record(l, l.Row, c0);
  }

  // The cheapest place of one piece among the rows and columns its kind allows.
  Spot Best(const Label& l) const {
    const int n = static_cast<int>(l.Chars.size());
    Spot best;
    auto consider = [&](int r, int c0, int region, int rowCost, const Cover& cover = {}) {
      if (!Fits(r, c0, n, region, cover)) return;
      const int cost = rowCost * std::abs(r - l.Row) + ColumnCost * std::abs(c0 - l.Col) +
                       InkCost * Hidden(r, c0, n);
      if (cost < best.Cost) best = {r, c0, cost};
    };
    switch (l.What) {
      case Kind::YLabel:  // on its tick's row: ending at its tick or left of it, else inside the
                          // frame as near its side as the plot's symbols leave room
      {
        const int limit = FrameRightOf(l.Row, l.TickCol);
        for (int c0 = 0; c0 + n <= limit; ++c0) consider(l.Row, c0, -1, 0);
        // The tick's row all line (the frame's bottom or top): over it, right of its tick.
        for (int c0 = l.TickCol + 1; c0 + n <= limit && !best.Found(); ++c0)
          consider(l.Row, c0, -1, 0, {true, false});
        // A row full of the plot's symbols (data along the tick's value): over the fewest of
        // them, rather than leave the axis without its label.
        if (!best.Found())
          for (int c0 = l.TickCol + 1; c0 + n <= limit; ++c0)
            if (Fits(l.Row, c0, n, -1, {true, true})) {
              const int cost =
                  SymbolCost * SymbolsUnder(l.Row, c0, n) + ColumnCost * (c0 - l.TickCol - 1);
              if (cost < best.Cost) best = {l.Row, c0, cost};
            }
        break;
      }
      case Kind::XLabel:  // over its tick's column or beside it, on its row or below, off the
                          // y labels' rows
        for (int r = l.Row; r <= l.Row + RowsAway && r < G.Rows; ++r) {
          if (YLabelRow[static_cast<size_t>(r)]) continue;
          for (int c0 = l.TickCol - n - TickSlack + 1; c0 <= l.TickCol + TickSlack; ++c0)
            consider(r, c0, -1, RowCost);
        }
        break;
      default: {
        const int region = RegionOf(l);
        for (int dr = -RowsAway; dr <= RowsAway; ++dr)
          for (int c0 = 0; c0 + n <= G.Cols; ++c0) consider(l.Row + dr, c0, region, RowCost);
      }
    }
    return best;
  }

  // The column of the first upright line right of a y label's tick and the frame's left side
  // beside it (the frame's right side): a y label stays left of it.
  int FrameRightOf(int r, int tickCol) const {
    for (int c = tickCol + 2; c < G.Cols; ++c)
      if (G.Upright[G.At(r, c)]) return c;
    return G.Cols;
  }

  void PutOne(const Label& l) {
    if (OverLine(l)) {
      PutOverLine(l);
      return;
    }
    const Spot s = Best(l);
    if (!s.Found()) {
      ++Result.Dropped;
      return;
    }
    Result.HiddenSymbols += SymbolsUnder(s.Row, s.Col, static_cast<int>(l.Chars.size()));
    Write(s.Row, s.Col, l.Chars);
    Record(l, s.Row, s.Col);
    if (l.What == Kind::YLabel) YLabelRow[static_cast<size_t>(s.Row)] = 1;
  }

  // The lines of a legend [from, to) on consecutive rows from one column, in the part of the
  // picture where the first is drawn: near its own place, else anywhere in that part, else
  // over as few of the plot's symbols as it can.
  void PutLegend(const std::vector<Label>& labels, size_t from, size_t to) {
    const Label& first = labels[from];
    const int region = RegionOf(first), lines = static_cast<int>(to - from);
    Spot best;
    auto search = [&](int rowsAway, const Cover& cover) {
      for (int dr = -rowsAway; dr <= rowsAway; ++dr)
        for (int c0 = 0; c0 < G.Cols; ++c0) {
          const int r0 = first.Row + dr;
          int cost = RowCost * std::abs(dr) + ColumnCost * std::abs(c0 - first.Col);
          for (int k = 0; k < lines && cost < best.Cost; ++k) {
            const int n = static_cast<int>(labels[from + k].Chars.size());
            if (!Fits(r0 + k, c0, n, region, cover))
              cost = INT_MAX;
            else
              cost += InkCost * Hidden(r0 + k, c0, n) + SymbolCost * SymbolsUnder(r0 + k, c0, n);
          }
          if (cost < best.Cost) best = {r0, c0, cost};
        }
    };
    search(RowsAway, {});
    if (!best.Found()) search(G.Rows, {});
    if (!best.Found()) search(G.Rows, {false, true});
    if (!best.Found()) {
      Result.Dropped += lines;
      return;
    }
    for (int k = 0; k < lines; ++k) {
      const int n = static_cast<int>(labels[from + k].Chars.size());
      Result.HiddenSymbols += SymbolsUnder(best.Row + k, best.Col, n);
      Write(best.Row + k, best.Col, labels[from + k].Chars);
      Record(labels[from + k], best.Row + k, best.Col);
    }
  }

  Grid& G;
  std::vector<int> Region;
  std::vector<uint8_t> YLabelRow;
};

}  // namespace

Report Place(const Picture& p, const Mapping& m, Grid& g) {
  for (const SymbolMark& s : p.Symbols)
    if (!s.InText) {
      const size_t at = g.At(m.Row(s.Y), m.Col(s.X));
      g.Chars[at] = static_cast<CellChar>(SymbolBase + s.Code);
      g.Ink[at] = 1;
    }
  Placer placer(g);
  placer.Put(Labels(p, m));
  return placer.Result;
}

}  // namespace GraphKit::TextLayout
