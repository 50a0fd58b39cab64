#include "fitgraph/pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "runtime/cp866.h"
#include "runtime/io_result.h"
#include "runtime/number_format.h"
#include "runtime/number_read.h"
#include "runtime/run_error.h"
#include "runtime/text_file.h"

namespace Pictures {

using namespace GraphKit;

namespace {

constexpr int ChartBars = 6;    // one bar per family of stage 1
constexpr int PlotPoints = 20;  // the points of each list that the plot takes

// The program makes no test of its own on the pictures' files: a failure is the run time's
// error stop.
void StopOnIOError() {
  if (const int code = IOResult(); code != 0) RunTime::RunError(code);
}

std::string Decimal(long long n) {
  return FormatInt(n);
}

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// The world of the plot spans the measurements; a list whose x or y values do not spread (a
// single pair, constant data) gets one unit of room around them instead of a kit error.
void FitPlotWorld(const PointList& data) {
  const int n = std::min(data.Count, PlotPoints);
  Real xlo = 0, xhi = 0, ylo = 0, yhi = 0;
  for (int i = 1; i <= n; ++i) {
    const PlotPoint& p = data.Points[i];
    if (i == 1 || p.X < xlo) xlo = p.X;
    if (i == 1 || p.X > xhi) xhi = p.X;
    if (i == 1 || p.Y < ylo) ylo = p.Y;
    if (i == 1 || p.Y > yhi) yhi = p.Y;
  }
  if (n >= 2 && xhi > xlo && yhi > ylo) {
    FitWorld(2, data.Points, n, 1.0, 1.08);
    return;
  }
  if (!(xhi > xlo)) xlo -= 1, xhi += 1;
  if (!(yhi > ylo)) ylo -= 1, yhi += 1;
  DefineWorld(2, xlo, yhi, xhi, ylo);
  SelectWorld(2);
}

// A curve drawn from its second pair, as on DOS; a list with fewer than two pairs there (a
// pass whose fit failed left its file empty) draws nothing.
void DrawCurve(const PointList& list, int symbol, int scale) {
  const int n = std::min(list.Count, PlotPoints);
  if (n < 3) return;
  DrawPolygon(list.Points, 2, -n, symbol, scale, 0);
}

}  // namespace

std::string NoSolutionText() {
  return FormatStr("нет решения"_cp866, 17);
}

std::string TableFileLine(std::string_view name, int16_t numTerms, Real standDev, bool solved) {
  return FormatStr(name, 10) + " " + FormatInt(numTerms) + " " +
         (solved ? FormatSci(standDev, 17) : NoSolutionText());
}

std::string PointFileLine(Real x, Real y) {
  const std::string fitted = FormatSci(y, 17);
  return FormatFixed(x, 8, 4) + (fitted.front() == '-' ? " " : "") + fitted;
}

void ReadPointFile(const std::string& name, PointList& list) {
  TextFile in;
  in.Reset(name);
  StopOnIOError();
  list.Count = 0;
  while (!in.SeekEof() && list.Count < MaxPlotPoints) {
    ++list.Count;
    list.Points[list.Count].X = in.ReadReal();
    list.Points[list.Count].Y = in.ReadReal();
    in.SkipLine();
    StopOnIOError();
  }
  in.Close();
  StopOnIOError();
}

// A line at a time: the name is the first 10 characters whatever they hold, then the number
// of parameters and the deviation (or the words of a fit without a solution). A line of blanks
// gives no row.
void ReadBarFile(const std::string& name, BarList& list) {
  TextFile in;
  in.Reset(name);
  StopOnIOError();
  list.Count = 0;
  while (!in.Eof() && list.Count < BarRows) {
    const std::string line = in.ReadLine();
    StopOnIOError();
    if (Trimmed(line).empty()) continue;
    BarRow& row = list.Rows[++list.Count];
    row.Name = line.substr(0, 10);
    std::string rest = Trimmed(line.substr(row.Name.size()));
    const auto terms = NumberRead::ParseInteger(rest.substr(0, rest.find(' ')));
    if (!terms || *terms < INT16_MIN || *terms > INT16_MAX)
      RunTime::RunError(IOCodes::InvalidNumericFormat);
    row.NumTerms = static_cast<int16_t>(*terms);
    rest = Trimmed(rest.substr(std::min(rest.size(), rest.find(' '))));
    row.HasDeviation = rest != Trimmed(NoSolutionText());
    row.StandDev = 0;
    if (row.HasDeviation) {
      const auto value = NumberRead::ParseReal(rest.substr(0, rest.find(' ')));
      if (!value) RunTime::RunError(IOCodes::InvalidNumericFormat);
      row.StandDev = *value;
    }
  }
  in.Close();
  StopOnIOError();
}

void ShowDeviationChart(int variant, const std::string& prefix) {
  BarList bars;
  ReadBarFile(prefix + Decimal(variant) + "Deviat", bars);
  DrawDeviationChart(bars);
}

void DrawDeviationChart(const BarList& bars) {
  // Six bars at x = 1..6 whatever was read: a row the file did not give, or a fit without a
  // solution, is a bar of no height.
  PlotArray points;
  for (int i = 1; i <= ChartBars; ++i) {
    const bool given = i <= bars.Count && bars.Rows[i].HasDeviation;
    points[i] = {static_cast<Real>(i), given ? bars.Rows[i].StandDev : 0};
  }
  SetColorWhite();
  SetBackground({0, 0, 0, 0, 0, 0, 0, 0});
  SetHeaderOn();
  DefineWindow(1, 0, 0, 79, 199);
  DefineHeader(1, "A BAR CHART ");
  DefineWorld(1, 0, 0, 1, 3);
  DefineWindow(2, 0, 0, 79, 199);
  DefineWorld(2, 0, 0, 1000, 1000);
  SelectWindow(1);
  SelectWorld(1);
  DrawBorder();
  DrawAxis(7, 0, 0, 0, 0, 100, -1, 0, true);
  ResetAxis();
  DrawHistogram(points, -ChartBars, true, 7);
  SelectWorld(2);
  SelectWindow(2);
  for (int i = 1; i <= std::min(bars.Count, ChartBars); ++i)
    DrawTextW(50 + 160 * (i - 1), 720, 1, bars.Rows[i].Name);
  DrawTextW(250, 900, 2, "Press any key to continue.");
}

void ShowApproximationPlot(const std::string& dataFile, int variant,
                           const Array<int16_t, 1, 3>& fits, const std::string& prefix) {
  PointList data, first, second;
  ReadPointFile(dataFile, data);
  // A curve of no pass is the measurements again. The prefix goes only before the fit files:
  // the data file is never under it, and "prefix + variant" is a file no step writes.
  auto curve = [&](int b, PointList& list) {
    ReadPointFile(b <= 0 ? dataFile : prefix + Decimal(100LL * variant + b), list);
  };
  curve(fits[1], first);
  curve(fits[2], second);
  DrawApproximationPlot(data, first, second);
}

void DrawApproximationPlot(const PointList& data, const PointList& first, const PointList& second) {
  DefineWindow(1, 0, 0, 79, 199);
  DefineWindow(2, 0, 0, 79, 199);
  DefineWorld(1, 0, 0, 1000, 1000);
  DefineHeader(2, "Approcsimation results ");
  SetHeaderOn();
  FitPlotWorld(data);
  SelectWindow(2);
  DrawBorder();
  SetLineStyle(1);
  DrawAxis(-8, 8, 3, 5, 25, 60, 0, 0, false);
  const int n = std::min(data.Count, PlotPoints);
  if (n >= 2) DrawPolygon(data.Points, 1, n, 7, 2, 0);
  SetLineStyle(0);
  ResetAxis();
  DrawCurve(first, 5, 3);
  SetLineStyle(0);
  ResetAxis();
  DrawCurve(second, 2, 4);
  SelectWorld(1);
  SelectWindow(1);
  DrawTextW(730, 400, 1,
            "\x1b"
            "7@2   The data points");
  DrawTextW(730, 500, 1,
            "\x1b"
            "5@3  The first polynom");
  DrawTextW(730, 600, 1,
            "\x1b"
            "2@4  The second polynom");
  DrawTextW(250, 900, 2, "Press any key to continue.");
}

}  // namespace Pictures
