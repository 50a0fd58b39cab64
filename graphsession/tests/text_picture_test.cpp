// The text picture of the practicum's approximation plot and of work 6's scatter plot, read
// back cell by cell: the legend with its symbols, the axes' labels where they belong, no text
// over or against other text, and the frames closed. In braille and in half blocks, on the
// pictures of terminals from 80 x 24 to 200 x 60.
#include "graphsession/text_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "graphkit/kit_state.h"
#include "graphkit/tests/sample_pictures.h"
#include "graphsession/tests/text_cells.h"

namespace GraphKit {
namespace {

using TextCellsRead::CellGrid;
using TextCellsRead::HalfBlockGlyphs;
using TextCellsRead::Read;

struct Mode {
  std::string Name;
  int Cols, Rows;
  bool HalfBlocks;
};
// The pictures of terminals from 80 x 24 to 200 x 60, in braille and in half blocks.
const std::vector<Mode>& Modes() {
  static const std::vector<Mode> modes = [] {
    std::vector<Mode> all;
    for (const auto& [columns, rows] : {std::pair(80, 24), std::pair(80, 25), std::pair(90, 30),
                                        std::pair(100, 30), std::pair(120, 36), std::pair(120, 40),
                                        std::pair(132, 43), std::pair(160, 50), std::pair(200, 60)})
      for (const bool halfBlocks : {false, true}) {
        int cols, picRows;
        Encode::BrailleSize(columns, rows, cols, picRows);
        all.push_back({std::string(halfBlocks ? "half blocks " : "braille ") +
                           std::to_string(cols) + "x" + std::to_string(picRows),
                       cols, picRows, halfBlocks});
      }
    return all;
  }();
  return modes;
}

struct TextPicture {
  CellGrid Cells;
  Raster::Rect Frame;  // the axes' frame in cells
  bool HalfBlocks;

  bool Drawing(int r, int c) const {
    const std::string& s = Cells[r][c];
    if (HalfBlocks) return s == "~" || s == "_" || s == "=";
    return s.size() == 3 && s != "\u2800" && s.compare(0, 2, "\xe2\xa0") >= 0 &&
           s.compare(0, 2, "\xe2\xa3") <= 0;
  }
  // The row from column `from` to before `to`, each cell as it reads.
  std::string Text(int r, int from, int to) const {
    std::string t;
    for (int c = from; c < to; ++c) t += Drawing(r, c) ? std::string("#") : Cells[r][c];
    return t;
  }
  // The words of the first row below the frame that has any: the x labels.
  std::vector<std::string> BelowFrame() const {
    for (int r = Frame.Y2 + 1; r < static_cast<int>(Cells.size()); ++r)
      if (const auto w = Words(r, 0, static_cast<int>(Cells[r].size())); !w.empty()) return w;
    return {};
  }
  // The numbers by the frame's left side, top down: left of it, or inside it as near as the
  // plot's symbols leave room (past a run of points that starts at the frame, at 80 x 25).
  std::vector<std::string> LeftSide() const {
    constexpr int Inside = 24;
    std::vector<std::string> numbers;
    for (int r = Frame.Y1; r <= Frame.Y2; ++r)
      for (const std::string& w : Words(r, 1, Frame.X1 + Inside))
        if (w.find_first_not_of("-.0123456789") == std::string::npos) numbers.push_back(w);
    return numbers;
  }
  // The words of a row between two columns (text separated by blanks or drawing).
  std::vector<std::string> Words(int r, int from, int to) const {
    std::vector<std::string> words;
    std::string word;
    for (int c = from; c <= to; ++c) {
      const bool text = c < to && !Drawing(r, c) && Cells[r][c] != " ";
      if (text) word += Cells[r][c];
      if (!text && !word.empty()) {
        words.push_back(word);
        word.clear();
      }
    }
    return words;
  }
};

TextPicture Draw(void (*picture)(), const Mode& m) {
  Kit::Reset();
  picture();
  const Raster::Rect box = Kit::Kit().AxisBox;
  const std::string out =
      Encode::Braille(Screen(), m.Cols, m.Rows, m.HalfBlocks ? &HalfBlockGlyphs() : nullptr);
  TextPicture t{Read(out, m.Cols, m.Rows), {}, m.HalfBlocks};
  // The frame's sides: of the cells where the frame's pixels fall and their neighbours, the
  // column or row that shows the most drawing (a pixel on a cell's edge can show in the next).
  const int c1 = box.X1 * m.Cols / 640, c2 = box.X2 * m.Cols / 640;
  const int r1 = box.Y1 * m.Rows / 200, r2 = box.Y2 * m.Rows / 200;
  auto side = [&](bool column, int guess, int from, int to) {
    int best = guess, most = -1;
    for (int k = guess - 1; k <= guess + 1; ++k) {
      int n = 0;
      for (int i = from; i <= to; ++i) n += column ? t.Drawing(i, k) : t.Drawing(k, i);
      if (n > most) {
        most = n;
        best = k;
      }
    }
    return best;
  };
  t.Frame = {side(true, c1, r1 + 1, r2 - 1), side(false, r1, c1 + 1, c2 - 1),
             side(true, c2, r1 + 1, r2 - 1), side(false, r2, c1 + 1, c2 - 1)};
  return t;
}

// The upright sides of the window and the axes' frame are closed (a plot's symbol may stand
// on them); their horizontal sides too, but where a piece of text breaks them, with a blank on
// each side: a message on the bottom line, a y label on the frame's top or bottom line.
void ExpectFramesClosed(const TextPicture& t, int cols, int rows, const std::string& name,
                        const std::vector<std::string>& marks) {
  auto drawnOrMark = [&](int r, int c) {
    return t.Drawing(r, c) || std::find(marks.begin(), marks.end(), t.Cells[r][c]) != marks.end();
  };
  auto character = [&](int r, int c) {
    return c >= 0 && c < cols && !t.Drawing(r, c) && t.Cells[r][c] != " ";
  };
  auto brokenByText = [&](int r, int c) {
    return character(r, c) ||
           (t.Cells[r][c] == " " && (character(r, c - 1) || character(r, c + 1)));
  };
  for (int r = 1; r < rows; ++r) {
    EXPECT_TRUE(t.Drawing(r, 0)) << name << ": window border, row " << r;
    EXPECT_TRUE(t.Drawing(r, cols - 1) || r == rows - 1) << name << ": window border, row " << r;
  }
  for (int c = 0; c < cols - 1; ++c)
    EXPECT_TRUE(t.Drawing(rows - 1, c) || brokenByText(rows - 1, c)) << name << ": " << c;
  for (int r = t.Frame.Y1; r <= t.Frame.Y2; ++r) {
    EXPECT_TRUE(drawnOrMark(r, t.Frame.X1)) << name << ": axes' frame, row " << r;
    EXPECT_TRUE(drawnOrMark(r, t.Frame.X2)) << name << ": axes' frame, row " << r;
  }
  for (int c = t.Frame.X1; c <= t.Frame.X2; ++c) {
    EXPECT_TRUE(drawnOrMark(t.Frame.Y1, c) || brokenByText(t.Frame.Y1, c))
        << name << ": axes' frame, column " << c;
    EXPECT_TRUE(drawnOrMark(t.Frame.Y2, c) || brokenByText(t.Frame.Y2, c))
        << name << ": axes' frame, column " << c;
  }
}

TEST(TextPicture, ApproximationPlotShowsItsLegendAndLabelsInsideClosedFrames) {
  for (const Mode& m : Modes()) {
    const TextPicture t = Draw([] { Samples::ApproximationPlot(); }, m);
    const std::string star = "*", diamond = m.HalfBlocks ? "o" : "\u25c7",
                      cross = m.HalfBlocks ? "x" : "\u00d7";
    ExpectFramesClosed(t, m.Cols, m.Rows, m.Name, {star, diamond, cross});
    // The header in its strip at the top, which is the window's top line where the strip has
    // no row of its own.
    EXPECT_NE((t.Text(0, 0, m.Cols) + t.Text(1, 0, m.Cols)).find(" Approcsimation results "),
              std::string::npos)
        << m.Name;
    // The legend: each line with its symbol, one column for the three, inside the axes' frame
    // (over the data, as drawn), the lines in their order.
    const std::string legend[3] = {star + " The data points", diamond + " The first polynom",
                                   cross + " The second polynom"};
    int legendRow[3] = {-1, -1, -1}, legendCol[3] = {-1, -1, -1};
    for (int k = 0; k < 3; ++k)
      for (int r = 0; r < m.Rows && legendRow[k] < 0; ++r)
        for (int c = 0; c < m.Cols; ++c)
          if (t.Cells[r][c] == legend[k].substr(0, legend[k].find(' ')) &&
              t.Text(r, c, std::min(m.Cols, c + 20)).rfind(legend[k], 0) == 0) {
            legendRow[k] = r;
            legendCol[k] = c;
          }
    for (int k = 0; k < 3; ++k) {
      ASSERT_GE(legendRow[k], 0) << m.Name << ": " << legend[k];
      EXPECT_EQ(legendCol[k], legendCol[0]) << m.Name << ": " << legend[k];
      EXPECT_GT(legendCol[k], t.Frame.X1) << m.Name;
      EXPECT_LT(legendCol[k] + static_cast<int>(legend[k].size()) - (k == 0 ? 0 : 1),
                t.Frame.X2 + (m.HalfBlocks ? 0 : 2))
          << m.Name << ": " << legend[k];
    }
    EXPECT_LT(legendRow[0], legendRow[1]);
    EXPECT_LT(legendRow[1], legendRow[2]);
    // The x labels on the row below the frame, in order; the y labels by its left side (left
    // of it, or just inside where the margin is narrower than a label), top down.
    const std::vector<std::string> x = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    EXPECT_EQ(t.BelowFrame(), x) << m.Name;
    EXPECT_EQ(t.LeftSide(), (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3"}))
        << m.Name;
    bool hint = false;
    for (int r = 0; r < m.Rows; ++r)
      hint = hint || t.Text(r, 0, m.Cols).find("Press any key to continue.") != std::string::npos;
    EXPECT_TRUE(hint) << m.Name;
  }
}

TEST(TextPicture, ScatterPlotKeepsItsCornerLabelsApart) {
  for (const Mode& m : Modes()) {
    const TextPicture t = Draw([] { Samples::ScatterPlot(200); }, m);
    ExpectFramesClosed(t, m.Cols, m.Rows, m.Name, {});
    EXPECT_EQ(t.BelowFrame(), (std::vector<std::string>{"-5", "-4", "-3", "-2", "-1", "0", "1", "2",
                                                        "3", "4", "5"}))
        << m.Name;
    EXPECT_EQ(t.LeftSide(), (std::vector<std::string>{"5", "4", "3", "2", "1", "0", "-1", "-2",
                                                      "-3", "-4", "-5"}))
        << m.Name;
    // Standard output's hint, written over the bottom line, stays below the plot: on that line
    // where the picture has no row of its own for it.
    int hintRow = -1;
    for (int r = 0; r < m.Rows; ++r)
      if (t.Text(r, 0, m.Cols).find("Hit <Enter> to continue") != std::string::npos) hintRow = r;
    EXPECT_GT(hintRow, t.Frame.Y2) << m.Name;
  }
}

}  // namespace
}  // namespace GraphKit
