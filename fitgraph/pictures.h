// The pictures of the graphics edition: the bar chart of the stage-1 accuracies and the plot of
// the measurements with the first two fits of stage 2, each drawn from the files that the same
// run has just written. A file that cannot be opened or read stops the program with the run
// time's error report ("Runtime error N"), as on DOS. Both leave the picture on the screen; the
// caller has entered graphics mode and waits for the key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "graphkit/graphkit.h"
#include "runtime/pascal_array.h"

namespace Pictures {

// A point list filled from index 1 and the number of pairs read into it.
struct PointList {
  GraphKit::PlotArray Points;
  int Count = 0;
};

// One row of the stage-1 table file; HasDeviation is false for a fit without a solution.
struct BarRow {
  std::string Name;
  int16_t NumTerms = 0;
  Real StandDev = 0;
  bool HasDeviation = true;
};
inline constexpr int BarRows = 15;
struct BarList {
  Array<BarRow, 1, BarRows> Rows;
  int Count = 0;
};

// The deviation field of a table row whose fit has no solution.
std::string NoSolutionText();
// A row of a stage-1 or stage-3 table file (without the line end): the name right-aligned in
// 10, the number of parameters, the deviation in the 17-character form, blank-separated.
std::string TableFileLine(std::string_view name, int16_t numTerms, Real standDev, bool solved);
// A line of a stage-2 file: x fixed 8:4, then the fitted value in the 17-character form; a
// blank goes between them where a "-" would join the two numbers into one.
std::string PointFileLine(Real x, Real y);

// Pairs up to the end of the file (at most the list's capacity); blank lines after the last
// pair make no pair.
void ReadPointFile(const std::string& name, PointList& list);
// The rows of a stage-1 table file, at most BarRows.
void ReadBarFile(const std::string& name, BarList& list);

void ShowDeviationChart(int variant, const std::string& prefix);
// The chart of the rows read: six bars at x = 1..6, the names of the first six below them.
void DrawDeviationChart(const BarList& bars);
// dataFile: the variant's data file as the student named it ("07" as well as "7"), read for
// the measurements. fits: the family numbers 1..6 of the stage-2 passes, 0 where no pass was
// made (that curve is then the measurements again).
void ShowApproximationPlot(const std::string& dataFile, int variant,
                           const Array<int16_t, 1, 3>& fits, const std::string& prefix);
// The plot of the measurements and two fitted curves, each list as read from its file.
void DrawApproximationPlot(const PointList& data, const PointList& first, const PointList& second);

}  // namespace Pictures
