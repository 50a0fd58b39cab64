#include "graphsession/text_labels.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

namespace GraphKit::TextLayout {

namespace {

std::vector<CellChar> Chars(std::string_view cp866) {
  std::vector<CellChar> out;
  for (const char c : cp866) out.push_back(static_cast<uint8_t>(c));
  return out;
}

// The text between its leading and trailing blanks, and where that starts.
std::pair<std::string_view, size_t> Trimmed(std::string_view s) {
  const size_t from = s.find_first_not_of(' ');
  if (from == std::string_view::npos) return {{}, 0};
  return {s.substr(from, s.find_last_not_of(' ') - from + 1), from};
}

// The tick that an axis label belongs to: the upright (x) or level (y) tick nearest to the
// label's middle, within a few pixels; none where the axes drew no tick there.
const TickMark* TickNear(const Picture& p, bool upright, int middle) {
  constexpr int Near = 4;
  const TickMark* best = nullptr;
  int bestDistance = Near + 1;
  for (const TickMark& t : p.Ticks) {
    if (upright ? t.X1 != t.X2 : t.Y1 != t.Y2) continue;
    const int distance = std::abs((upright ? t.X1 : t.Y1) - middle);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = &t;
    }
  }
  return best;
}

// The kit's runs, each anchored as its role says; a symbol that leads a run joins it, one blank
// between them.
void RunLabels(const Picture& p, const Mapping& m, std::vector<bool>& joined,
               std::vector<Label>& labels) {
  for (const TextRun& run : p.Runs) {
    const auto [text, from] = Trimmed(run.Text);
    Label l;
    l.LeftPixel = run.X + static_cast<int>(from) * run.CellWidth;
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
    const int rightPixel = run.X + static_cast<int>(from + text.size()) * run.CellWidth - 1;
    const int middleX = (l.LeftPixel + rightPixel) / 2, middleY = run.Y + run.CellHeight / 2;
    l.Row = l.TickRow = m.Row(middleY);
    l.TickCol = m.Col(middleX);
    switch (run.Role) {
      case TextRole::Header:
        l.What = Kind::Header;
        l.Col = l.TickCol - (n - 1) / 2;
        break;
      case TextRole::XLabel:
        l.What = Kind::XLabel;
        // The tick's own column: the label's middle may fall in the cell beside it.
        if (const TickMark* t = TickNear(p, true, middleX)) l.TickCol = m.Col(t->X1);
        l.Col = l.TickCol - (n - 1) / 2;
        break;
      case TextRole::YLabel:
        l.What = Kind::YLabel;
        if (const TickMark* t = TickNear(p, false, middleY)) l.Row = l.TickRow = m.Row(t->Y1);
        l.TickCol = m.Col(rightPixel);
        l.Col = l.TickCol - n + 1;
        break;
      case TextRole::Text:
        l.Col = m.Col(l.LeftPixel);
        break;
    }
    labels.push_back(std::move(l));
  }
}

// A symbol drawn by a text's escape sequence with no text after it: a piece of its own.
void LoneSymbols(const Picture& p, const Mapping& m, const std::vector<bool>& joined,
                 std::vector<Label>& labels) {
  for (size_t k = 0; k < p.Symbols.size(); ++k) {
    const SymbolMark& s = p.Symbols[k];
    if (!s.InText || joined[k]) continue;
    Label l;
    l.Chars = {static_cast<CellChar>(SymbolBase + s.Code)};
    l.Row = m.Row(s.Y);
    l.Col = m.Col(s.X);
    l.LeftPixel = s.Left;
    labels.push_back(std::move(l));
  }
}

// What standard output wrote: each stretch of a text row between blanks of nothing, a message.
void OutputLabels(const Picture& p, const Mapping& m, std::vector<Label>& labels) {
  for (int r = 0; r < TextRows; ++r)
    for (int c = 0; c < TextCols;) {
      if (p.Cells[r][c] == 0) {
        ++c;
        continue;
      }
      std::string piece;
      const int start = c;
      while (c < TextCols && p.Cells[r][c] != 0) piece += static_cast<char>(p.Cells[r][c++]);
      const auto [text, from] = Trimmed(piece);
      if (text.empty()) continue;
      Label l;
      l.What = Kind::Message;
      l.Chars = Chars(text);
      l.Row = l.TickRow = m.Row(r * TextCell + TextCell / 2);
      l.LeftPixel = (start + static_cast<int>(from)) * TextCell;
      l.Col = l.TickCol = m.Col(l.LeftPixel);
      labels.push_back(std::move(l));
    }
}

// The lines of a legend: texts drawn one after the other from one left pixel, downward.
void GroupLegends(std::vector<Label>& labels) {
  int legends = 0;
  for (size_t i = 0; i + 1 < labels.size();) {
    size_t j = i + 1;
    auto continues = [&](size_t k) {
      const Label &a = labels[k - 1], &b = labels[k];
      return a.What == Kind::Text && b.What == Kind::Text && a.LeftPixel == b.LeftPixel &&
             b.Row >= a.Row;
    };
    while (j < labels.size() && continues(j)) ++j;
    if (j - i > 1) {
      for (size_t k = i; k < j; ++k) {
        labels[k].What = Kind::Legend;
        labels[k].Legend = legends;
      }
      ++legends;
    }
    i = j;
  }
}

// The order of placing: headers where they are drawn, the axes' labels, which belong to their
// ticks (the y labels first, whose rows the x labels then keep off), messages, legends, then
// the other texts; each kind in drawing order.
int Precedence(Kind k) {
  switch (k) {
    case Kind::Header:
      return 0;
    case Kind::YLabel:
      return 1;
    case Kind::XLabel:
      return 2;
    case Kind::Message:
      return 3;
    case Kind::Legend:
      return 4;
    case Kind::Text:
      return 5;
  }
  return 5;
}

}  // namespace

std::vector<Label> Labels(const Picture& p, const Mapping& m) {
  std::vector<Label> labels;
  std::vector<bool> joined(p.Symbols.size(), false);
  RunLabels(p, m, joined, labels);
  LoneSymbols(p, m, joined, labels);
  GroupLegends(labels);
  OutputLabels(p, m, labels);
  std::stable_sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) {
    return Precedence(a.What) < Precedence(b.What);
  });
  return labels;
}

}  // namespace GraphKit::TextLayout
