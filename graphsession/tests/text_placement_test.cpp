// The placement rules of the text picture over every picture of the five works, ten
// generated variants or samples of each, at the picture sizes of terminals from 80 x 24 to
// 200 x 60, in braille and in half blocks: nothing is left out; each piece of text keeps a
// blank cell on each side from frame lines, symbols and other text; an axis label stays on its
// tick's row (y) or column (x), the x labels off the y labels' rows; a legend's lines stay
// together, left-aligned inside the axes' frame; a message stays out of the plot. What is
// written is read back: every text of the picture shows, character for character.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "graphkit/kit_state.h"
#include "graphkit/tests/sample_pictures.h"
#include "graphsession/tests/text_cells.h"
#include "graphsession/text_picture.h"
#include "runtime/cp866.h"

namespace GraphKit {
namespace {

using TextCellsRead::HalfBlockGlyphs;
using TextLayout::Kind;

struct WorkPicture {
  std::string Name;
  std::function<void()> Draw;
};

// Ten variants or samples of each picture of the five works.
std::vector<WorkPicture> WorkPictures() {
  std::vector<WorkPicture> all;
  for (const int v : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
    const std::string n = " " + std::to_string(v);
    all.push_back({"fitgraph bar chart" + n, [v] { Samples::DeviationChart(v); }});
    all.push_back({"fitgraph approximation plot" + n, [v] { Samples::ApproximationPlot(v); }});
    all.push_back({"lab3 histogram" + n, [v] { Samples::HistogramOfWork3(v); }});
    const int size = 40 + 60 * (v % 4);
    all.push_back({"lab5 distribution function" + n,
                   [v, size] { Samples::DistributionFunction(Samples::SampleOfWork5(size, v)); }});
    all.push_back({"lab5 histogram" + n, [v, size] {
                     const Samples::Binned s = Samples::SampleOfWork5(size, v);
                     Samples::DistributionFunction(s);
                     Samples::HistogramOfWork5(s);
                   }});
    all.push_back({"lab6 scatter plot" + n, [v] { Samples::ScatterPlot(30 + 20 * v, v); }});
    all.push_back({"lab7 plot" + n, [v] { Samples::PlotOfWork7(v, false); }});
    all.push_back({"lab7 plot with its fit" + n, [v] { Samples::PlotOfWork7(v, true); }});
  }
  return all;
}

struct Terminal {
  int Cols, Rows;
};
constexpr Terminal Terminals[] = {{80, 24}, {80, 28}, {100, 30}, {132, 43}, {200, 60}};

// Whether a written cell is a character (text or symbol) rather than blank or drawing.
bool Character(const std::string& cell, bool halfBlocks) {
  if (cell == " ") return false;
  if (halfBlocks) return cell != "~" && cell != "_" && cell != "=";
  return !(cell.size() == 3 && cell.compare(0, 2, "\xe2\xa0") >= 0 &&
           cell.compare(0, 2, "\xe2\xa3") <= 0);
}

std::string Shown(const std::vector<std::vector<std::string>>& cells) {
  std::string s;
  for (const auto& row : cells) {
    for (const std::string& c : row) s += c;
    s += "\n";
  }
  return s;
}

// One test a terminal size: each is a fifth of the work, so that they run side by side and
// none takes long under the sanitizers.
class TextPlacement : public testing::TestWithParam<Terminal> {};

TEST_P(TextPlacement, EveryPictureOfTheFiveWorksFollowsTheRules) {
  const Terminal term = GetParam();
  for (const WorkPicture& w : WorkPictures())
    for (const bool halfBlocks : {false, true}) {
      Kit::Reset();
      w.Draw();
      const Picture& p = Screen();
      int cols, rows;
      Encode::BrailleSize(term.Cols, term.Rows, cols, rows);
      const std::string name = w.Name + " at " + std::to_string(term.Cols) + "x" +
                               std::to_string(term.Rows) + (halfBlocks ? " in half blocks" : "");
      const Encode::TextCells t = Encode::Cells(p, cols, rows, halfBlocks);
      const auto cells = TextCellsRead::Read(
          Encode::Braille(p, cols, rows, halfBlocks ? &HalfBlockGlyphs() : nullptr), cols, rows);
      const TextLayout::Mapping m{cols, rows, 640, 200, halfBlocks ? 1 : 2, halfBlocks ? 2 : 4};
      const Raster::Rect box = Kit::Kit().AxisBox;
      const int frameLeft = m.Col(box.X1), frameRight = m.Col(box.X2);
      const int frameTop = m.Row(box.Y1), frameBottom = m.Row(box.Y2);
      int failures = 0;
      auto check = [&](bool ok, const std::string& what) {
        if (!ok) {
          ++failures;
          ADD_FAILURE() << name << ": " << what;
        }
      };

      check(t.Layout.Dropped == 0, std::to_string(t.Layout.Dropped) + " left out");
      std::set<int> tickRows, tickCols, yLabelRows;
      for (const TickMark& k : p.Ticks) {
        if (k.Y1 == k.Y2) tickRows.insert(m.Row(k.Y1));
        if (k.X1 == k.X2) tickCols.insert(m.Col(k.X1));
      }
      for (const TextLayout::Placed& piece : t.Layout.Pieces)
        if (piece.What == Kind::YLabel) yLabelRows.insert(piece.Row);
      for (const TextLayout::Placed& piece : t.Layout.Pieces) {
        const std::string at =
            " at row " + std::to_string(piece.Row) + ", column " + std::to_string(piece.Col);
        // Its cells are characters, and a blank cell of no frame line, symbol or text
        // stands on each side (or the picture's edge, or the broken line of a header or
        // message).
        for (int c = piece.Col; c < piece.Col + piece.Length; ++c)
          check(c < cols &&
                    (Character(cells[piece.Row][c], halfBlocks) || cells[piece.Row][c] == " "),
                "a piece's cell shows drawing" + at);
        for (const int c : {piece.Col - 1, piece.Col + piece.Length})
          check(c < 0 || c >= cols || cells[piece.Row][c] == " ",
                "no blank cell beside the piece" + at);
        switch (piece.What) {
          case Kind::YLabel:
            check(piece.Row == piece.TickRow && tickRows.count(piece.Row) == 1,
                  "a y label off its tick's row" + at);
            // left of the frame, or inside it where the margin is too narrow
            check(piece.Col + piece.Length - 1 < frameLeft ||
                      (piece.Col > frameLeft && piece.Col + piece.Length - 1 < frameRight),
                  "a y label across the frame" + at);
            break;
          case Kind::XLabel:
            // over its tick's column, or beside it where the tick stands on the frame's corner
            check(std::any_of(
                      tickCols.begin(), tickCols.end(),
                      [&](int k) { return k >= piece.Col - 1 && k <= piece.Col + piece.Length; }),
                  "an x label off its tick's column" + at);
            check(piece.Row > frameBottom && yLabelRows.count(piece.Row) == 0,
                  "an x label on the y labels' rows" + at);
            break;
          case Kind::Legend:
            check(piece.Col > frameLeft && piece.Col + piece.Length - 1 < frameRight &&
                      piece.Row > frameTop && piece.Row < frameBottom,
                  "a legend line outside the axes' frame" + at);
            break;
          case Kind::Message:
          case Kind::Text: {
            // drawn outside the plot, it stays outside (TickRow, TickCol: its own place)
            auto outside = [&](int r, int c) {
              return r <= frameTop || r >= frameBottom || c < frameLeft || c > frameRight;
            };
            if (outside(piece.TickRow, piece.TickCol))
              check(
                  outside(piece.Row, piece.Col) && outside(piece.Row, piece.Col + piece.Length - 1),
                  "a message inside the plot" + at);
            break;
          }
          case Kind::Header:
            break;
        }
      }
      // The lines of each legend on consecutive rows from one column.
      for (size_t i = 1; i < t.Layout.Pieces.size(); ++i) {
        const TextLayout::Placed &a = t.Layout.Pieces[i - 1], &b = t.Layout.Pieces[i];
        if (a.What == Kind::Legend && b.Legend == a.Legend)
          check(b.Row == a.Row + 1 && b.Col == a.Col, "a legend's lines apart");
      }
      // Every text of the picture shows in full somewhere.
      const std::string shown = Shown(cells);
      for (const TextRun& run : p.Runs) {
        const size_t from = run.Text.find_first_not_of(' ');
        if (from == std::string::npos) continue;
        const std::string text = run.Text.substr(from, run.Text.find_last_not_of(' ') - from + 1);
        check(shown.find(halfBlocks ? text : Cp866::ToUtf8(text)) != std::string::npos,
              "\"" + text + "\" does not show");
      }
      if (failures > 0) ADD_FAILURE() << name << ":\n" << Shown(cells);
      if (HasFailure()) return;  // one picture's failures are enough to read
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TextPlacement, testing::ValuesIn(Terminals),
                         [](const testing::TestParamInfo<Terminal>& info) {
                           return std::to_string(info.param.Cols) + "x" +
                                  std::to_string(info.param.Rows);
                         });

}  // namespace
}  // namespace GraphKit
