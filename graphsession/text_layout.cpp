#include "graphsession/text_layout.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace GraphKit::TextLayout {

namespace {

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

struct Label {
  int Row = 0, Col = 0;  // where its first character would be
  std::vector<CellChar> Chars;
  int Span = 0;        // the cells it needs free of lines: the widest text of its column
  bool Fixed = false;  // a header, in the window's top line where it is drawn
  Costs Cost = TextCosts;
  int Priority = 2;   // the order of placing: headers, the axes' labels, other texts
  int LeftPixel = 0;  // the pixel where it starts, which the lines of a legend share
};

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
void PlaceLabel(Grid& g, const Label& l) {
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

void Place(const Picture& p, const Mapping& m, Grid& g) {
  for (const SymbolMark& s : p.Symbols)
    if (!s.InText) {
      const size_t at = g.At(m.Row(s.Y), m.Col(s.X));
      g.Chars[at] = static_cast<CellChar>(SymbolBase + s.Code);
      g.Ink[at] = 1;
    }
  for (const Label& l : Labels(p, m)) PlaceLabel(g, l);
}

}  // namespace GraphKit::TextLayout
