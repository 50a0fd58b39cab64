// Point lists: fitting a world to them, polygons with symbols, histograms.
#include <algorithm>
#include <cmath>

#include "graphkit/kit_state.h"

namespace GraphKit {

namespace {

using Raster::Rect;

// Where a polygon or a histogram draws: inside the last axes while the axis flag is set (the
// flag is used up), else the whole window.
Rect DrawingArea() {
  Kit::State& s = Kit::Kit();
  const Rect area = s.AxisFlag ? s.AxisBox : Kit::WindowRect();
  s.AxisFlag = false;
  return area;
}

// Both ends are inclusive, and points[first] is read before any comparison, so callers must rule
// out an empty range first.
void Range(const PlotArray& points, int first, int last, bool ofX, Real& lo, Real& hi) {
  lo = hi = ofX ? points[first].X : points[first].Y;
  for (int i = first + 1; i <= last; ++i) {
    const Real v = ofX ? points[i].X : points[i].Y;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
}

// Scales the range about its centre: 0 to 10 with factor 1.2 has centre 5 and half 6, giving -1 to
// 11. Factor 1 returns early, so the ends keep their exact values.
void Widen(Real& lo, Real& hi, Real factor) {
  if (factor == 1) return;
  const Real centre = (lo + hi) / 2, half = (hi - lo) / 2 * factor;
  lo = centre - half;
  hi = centre + half;
}

}  // namespace

void FitWorld(int n, const PlotArray& points, int count, Real xScale, Real yScale) {
  using namespace Kit;
  const int last = std::abs(count);
  if (last < 2) Fail(ErrTooFewPoints, ProcFitWorld);
  if (last > MaxPlotPoints) Fail(ErrPointIndex, ProcFitWorld);
  if (n < 1 || n > MaxWorlds) Fail(ErrWorldNumber, ProcFitWorld);
  Real xlo, xhi, ylo, yhi;
  Range(points, 1, last, true, xlo, xhi);
  Range(points, 1, last, false, ylo, yhi);
  Widen(xlo, xhi, xScale);
  Widen(ylo, yhi, yScale);
  // A world without extent on either axis cannot be mapped, for instance when all points share one
  // Y.
  if (!std::isfinite(xlo) || !std::isfinite(xhi) || !std::isfinite(ylo) || !std::isfinite(yhi) ||
      xlo == xhi || ylo == yhi)
    Fail(ErrWorldCorners, ProcFitWorld);
  // The larger Y goes in ahead of the smaller one, and the fitted world becomes the current one at
  // once.
  Kit::Kit().Worlds[n] = {xlo, yhi, xhi, ylo};
  Kit::Kit().CurrentWorld = n;
}

void DrawPolygon(const PlotArray& points, int first, int count, int symbolCode, int symbolScale,
                 int /*lineMode*/) {
  using namespace Kit;
  // The size of count is the index of the last point, not a number of points: first 3 with count
  // -7 draws points 3 to 7.
  const int last = std::abs(count);
  if (last - first + 1 < 2) {
    WriteConsole("<DrawPolygon>: too few data pairs  -> (NPoints) >= 2\r\n");
    return;
  }
  if (first < 1 || last > MaxPlotPoints) Fail(ErrPointIndex, ProcDrawPolygon);
  // Asked for after the checks, because it uses up the axis flag: a polygon with too few points
  // returns above and leaves the flag set.
  const Rect area = DrawingArea();
  double prevX = 0, prevY = 0;
  for (int i = first; i <= last; ++i) {
    const double x = MapX(points[i].X, area), y = MapY(points[i].Y, area);
    // A negative symbol code leaves the points unjoined. Lines are clipped to the area, but
    // symbols to the window, so a symbol on the edge of the axes is not cut in half.
    if (symbolCode >= 0 && i > first) Paint::Line(prevX, prevY, x, y, Kit::Kit().Pattern, area);
    Paint::Add(
        Draw::Symbol{ToPixel(x), ToPixel(y), std::abs(symbolCode), symbolScale, WindowRect()});
    if (std::abs(symbolCode) >= 1 && std::abs(symbolCode) <= 9 &&  // a symbol the raster draws
        WindowRect().Contains(ToPixel(x), ToPixel(y)))
      Screen().Symbols.push_back({ToPixel(x), ToPixel(y), std::abs(symbolCode), symbolScale});
    prevX = x;
    prevY = y;
  }
}

void DrawHistogram(const PlotArray& points, int count, bool hatching, int hatchStyle) {
  using namespace Kit;
  const int last = std::abs(count);
  if (last > MaxPlotPoints) Fail(ErrPointIndex, ProcDrawHistogram);
  if (last < 1) return;
  const Rect area = DrawingArea();
  Real xlo, xhi, ylo, yhi;
  Range(points, 1, last, true, xlo, xhi);
  Range(points, 1, last, false, ylo, yhi);
  // The mean distance between neighbours: five points from X 0 to 4 give 4 / 4 = 1. A single
  // point, or points that share one X, get a slot of 1.
  Real slot = last > 1 ? (xhi - xlo) / (last - 1) : 1;
  if (!(slot > 0) || !std::isfinite(slot)) slot = 1;
  const Real left = xlo - slot / 2, right = xhi + slot / 2;
  // Zero is brought into the range because the bars stand on it or hang from it.
  ylo = std::min<Real>(0, ylo);
  yhi = std::max<Real>(0, yhi);
  yhi += (yhi - ylo) * 0.1;  // head room above the tallest bar
  // When every Y is 0 the range is empty; making it 0 to 1 keeps yPixel from dividing by zero.
  if (!(yhi > ylo) || !std::isfinite(yhi - ylo)) yhi = ylo + 1;
  auto xPixel = [&](Real v) {
    return ToPixel(area.X1 + (v - left) * (area.X2 - area.X1) / (right - left));
  };
  auto yPixel = [&](Real v) {
    return ToPixel(area.Y2 - (v - ylo) * (area.Y2 - area.Y1) / (yhi - ylo));
  };
  const uint8_t pattern = Kit::Kit().Pattern;
  for (int i = 1; i <= last; ++i) {
    // Bars take 0.8 of a slot, which leaves gaps between them. Pixel rows grow downwards, so a Y
    // of -3 has its top at zero and its bottom at -3.
    const Rect bar{xPixel(points[i].X - slot * 0.4), yPixel(std::max<Real>(points[i].Y, 0)),
                   xPixel(points[i].X + slot * 0.4), yPixel(std::min<Real>(points[i].Y, 0))};
    if (bar.X1 > bar.X2 || bar.Y1 > bar.Y2) continue;
    Paint::Outline(bar, pattern, area);
    // Hatching needs at least one pixel inside the outline. The sign of the style picks the
    // direction and its size the spacing: -6 falls every 6 pixels, 0 rises every 4.
    if (hatching && bar.X2 - bar.X1 > 1 && bar.Y2 - bar.Y1 > 1)
      Paint::Add(Draw::Hatch{{bar.X1 + 1, bar.Y1 + 1, bar.X2 - 1, bar.Y2 - 1},
                             hatchStyle == 0 ? 4 : std::abs(hatchStyle),
                             hatchStyle >= 0,
                             pattern,
                             area});
  }
}

}  // namespace GraphKit
