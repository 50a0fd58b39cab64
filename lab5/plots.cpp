#include "lab5/plots.h"

#include "graphkit/graphkit.h"

namespace Plots {

namespace {

using namespace GraphKit;

// World 1 (y downward from 0 to top) over the whole screen, for the border and the axes.
void AxesWorld(const LabKit::Sample& x, int n, Real h, Real top) {
  DefineWorld(1, x[1] - 3 * h, 0, x[n] + 3 * h, top);
  SelectWorld(1);
}

// The border and axes, then world 2 (the same x range, reading upward) in window 2 inside them.
void AxesAndPlotArea(const LabKit::Sample& x, int n, Real h, Real top) {
  const Real left = x[1] - 3 * h, right = x[n] + 3 * h;
  DrawBorder();
  DrawAxis(7, -7, 0, 0, 0, 10, 1, 1, false);
  DefineWorld(2, left, top, right, 0);
  SelectWorld(2);
  DefineWindow(2, 4, 14, 77, 175);
  SelectWindow(2);
}

}  // namespace

void DistributionFunction(const LabKit::Sample& x, int n, Real h) {
  SetHeaderOn();
  DefineWindow(1, 0, 0, 79, 199);
  SelectWindow(1);
  AxesWorld(x, n, h, 1.5);
  GotoXY(15, 25);
  DrawText(230, 192, 1, "Press <Enter> to look Histogram");
  AxesAndPlotArea(x, n, h, 1.5);
  SetLineStyle(1);
  DrawLine(x[1] - 3 * h, 1, x[n] + 3 * h, 1);
  SetLineStyle(0);
  for (int i = 1; i <= n - 1; ++i) {
    const Real level = static_cast<Real>(i) / n;
    DrawLine(x[i], level, x[i + 1], level);
  }
  DrawLine(x[n], 1, x[n] + 0.5, 1);
}

void Histogram(const LabKit::Sample& x, int n, const Kolmogorov::Bounds& b, Real h,
               const Kolmogorov::Counts& counts, int k) {
  Kolmogorov::Bounds c;
  Real hmax = 0;
  for (int j = 1; j <= k; ++j) {
    c[j] = counts[j] / (n * h);
    if (c[j] > hmax) hmax = c[j];
  }
  ClearScreen();
  SetHeaderOn();
  SelectWindow(1);
  AxesWorld(x, n, h, 1.5 * hmax);
  GotoXY(20, 25);
  WriteText("Hit <Enter> to continue");
  AxesAndPlotArea(x, n, h, 1.5 * hmax);
  for (int j = 1; j <= k; ++j) {
    SetLineStyle(1);
    Hatch(b[j], c[j], b[j + 1], 0, 5);
    SetLineStyle(0);
    DrawRectangle(b[j], c[j], b[j + 1], 0, false);
  }
}

}  // namespace Plots
