// The axes: a frame round the area inside the margins, ticks with labels in the 4x6 font, and
// the lines x = 0 and y = 0. The y axis always reads upward (smallest value at the bottom),
// whatever the order of the world's corners, so that a picture drawn in an upward twin world
// matches its labels.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "graphkit/kit_state.h"

namespace GraphKit {

namespace {

using Raster::Rect;

// Pixel insets of the frame from the window before the margins: room for the y labels on the
// left and the x labels below.
constexpr int InsetLeft = 32, InsetTop = 14, InsetRight = 16, InsetBottom = 14;
constexpr int TickLength = 3;
constexpr int LabelWidth = 4, LabelHeight = 6;

// A step of 1, 2 or 5 times a power of ten giving about `intervals` intervals over the range.
double NiceStep(double range, int intervals) {
  const double raw = range / intervals;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  const double r = raw / magnitude;
  return (r < 1.5 ? 1 : r < 3 ? 2 : r < 7 ? 5 : 10) * magnitude;
}

// printf's "%.1E" or "%.*f", through to_chars: the same correctly rounded digits, without the
// C library's formatting code in memory.
std::string Label(double v, double step, double largest) {
  char text[64];
  const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
  if (std::fabs(v) < step / 2) v = 0;
  const bool scientific = decimals > 4 || largest >= 1e6;
  const std::to_chars_result r =
      scientific ? std::to_chars(text, text + sizeof text, v, std::chars_format::scientific, 1)
                 : std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, decimals);
  std::string label(text, r.ptr);
  if (scientific) std::replace(label.begin(), label.end(), 'e', 'E');
  return label;
}

// Calls tick(value) for the multiples of a nice step within [lo, hi].
template <typename Tick>
void Ticks(double lo, double hi, int density, Tick tick) {
  if (density == 0 || !(hi > lo)) return;
  const double step = NiceStep(hi - lo, std::clamp(std::abs(density), 1, 9) + 1);
  if (!(step > 0) || !std::isfinite(step)) return;
  const double largest = std::max(std::fabs(lo), std::fabs(hi));
  for (double k = std::ceil(lo / step - 1e-9); k * step <= hi + step * 1e-9; k += 1)
    tick(k * step, Label(k * step, step, largest));
}

}  // namespace

void DrawAxis(int xDensity, int yDensity, int left, int top, int right, int bottom, int xAxisStyle,
              int yAxisStyle, bool arrows) {
  using namespace Kit;
  State& s = Kit::Kit();
  const Rect& win = WindowRect();
  Rect box{win.X1 + InsetLeft + std::max(0, left), win.Y1 + InsetTop + std::max(0, top),
           win.X2 - InsetRight - std::max(0, right), win.Y2 - InsetBottom - std::max(0, bottom)};
  if (box.X2 - box.X1 < 2 || box.Y2 - box.Y1 < 2) box = win;  // margins wider than the window
  s.AxisBox = box;
  s.AxisFlag = true;

  Paint::Outline(box, 0xFF, win);
  const World& w = s.Worlds[s.CurrentWorld];
  const double ylo = std::min(w.Y1, w.Y2), yhi = std::max(w.Y1, w.Y2);
  auto xPixel = [&](double v) { return box.X1 + (v - w.X1) * (box.X2 - box.X1) / (w.X2 - w.X1); };
  auto yPixel = [&](double v) { return box.Y2 - (v - ylo) * (box.Y2 - box.Y1) / (yhi - ylo); };

  int lastRight = -1000;
  Ticks(std::min(w.X1, w.X2), std::max(w.X1, w.X2), xDensity,
        [&](double v, const std::string& text) {
          const int x = ToPixel(xPixel(v));
          Paint::Line(x, box.Y2, x, box.Y2 + TickLength, 0xFF, win);
          Screen().Ticks.push_back({x, box.Y2 + 1, x, box.Y2 + TickLength});
          const int width = static_cast<int>(text.size()) * LabelWidth;
          const int labelLeft = std::clamp(x - width / 2, win.X1, win.X2 - width + 1);
          if (labelLeft <= lastRight + LabelWidth) return;
          DrawTextAt(labelLeft, box.Y2 + TickLength + 2, 1, text, win, TextRole::XLabel);
          lastRight = labelLeft + width - 1;
        });
  int lastTop = 1000;
  Ticks(ylo, yhi, yDensity, [&](double v, const std::string& text) {
    const int y = ToPixel(yPixel(v));
    Paint::Line(box.X1 - TickLength, y, box.X1, y, 0xFF, win);
    Screen().Ticks.push_back({box.X1 - TickLength, y, box.X1 - 1, y});
    const int width = static_cast<int>(text.size()) * LabelWidth;
    const int labelTop = std::clamp(y - LabelHeight / 2, win.Y1, win.Y2 - LabelHeight + 1);
    if (labelTop + LabelHeight + 1 > lastTop) return;
    DrawTextAt(std::max(win.X1, box.X1 - TickLength - 2 - width), labelTop, 1, text, win,
               TextRole::YLabel);
    lastTop = labelTop;
  });

  if (xAxisStyle >= 0 && ylo <= 0 && 0 <= yhi) {
    const int y = ToPixel(yPixel(0));
    Paint::Line(box.X1, y, box.X2, y, StylePattern(xAxisStyle), box);
    if (arrows) {
      Paint::Line(box.X2, y, box.X2 - 5, y - 2, 0xFF, box);
      Paint::Line(box.X2, y, box.X2 - 5, y + 2, 0xFF, box);
    }
  }
  if (yAxisStyle >= 0 && std::min(w.X1, w.X2) <= 0 && 0 <= std::max(w.X1, w.X2)) {
    const int x = ToPixel(xPixel(0));
    Paint::Line(x, box.Y1, x, box.Y2, StylePattern(yAxisStyle), box);
    if (arrows) {
      Paint::Line(x, box.Y1, x - 3, box.Y1 + 3, 0xFF, box);
      Paint::Line(x, box.Y1, x + 3, box.Y1 + 3, 0xFF, box);
    }
  }
}

void DrawPlotFrame(const WorldCorners& axesWorld, const WorldCorners& plotWorld, int plotTopRow) {
  DefineWindow(1, 0, 0, 79, 199);
  SelectWindow(1);
  DefineWorld(1, axesWorld.X1, axesWorld.Y1, axesWorld.X2, axesWorld.Y2);
  SelectWorld(1);
  DrawBorder();
  DrawAxis(7, -7, 0, 0, 0, 10, 1, 1, false);
  DefineWorld(2, plotWorld.X1, plotWorld.Y1, plotWorld.X2, plotWorld.Y2);
  SelectWorld(2);
  DefineWindow(2, 4, plotTopRow, 77, 175);
  SelectWindow(2);
}

void ResetAxis() {
  Kit::Kit().AxisFlag = true;
}

}  // namespace GraphKit
