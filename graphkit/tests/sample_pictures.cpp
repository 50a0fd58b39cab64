#include "graphkit/tests/sample_pictures.h"

#include <algorithm>
#include <cmath>

#include "runtime/cp866.h"

namespace GraphKit::Samples {

void DeviationChart() {
  const std::array<std::string, 6> names = {"Chebyshev", "  Fourier", "    Power",
                                            "     Expo", "      Log", "  Polynom"};
  const std::array<Real, 6> deviations = {0.412, 1.305, 0.967, 2.24, 1.61, 0.388};
  PlotArray points;
  for (int i = 1; i <= 6; ++i) points[i] = {static_cast<Real>(i), deviations[i - 1]};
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
  DrawHistogram(points, -6, true, 7);
  SelectWorld(2);
  SelectWindow(2);
  for (int i = 0; i < 6; ++i) DrawTextW(50 + 160 * i, 720, 1, " " + names[i]);
  DrawTextW(250, 900, 2, "Press any key to continue.");
}

void ApproximationPlot() {
  PlotArray data, curve1, curve2;
  for (int i = 1; i <= 20; ++i) {
    const Real x = 0.5 * i;
    data[i] = {x, 1.5 + 0.8 * x + 0.9 * std::sin(1.7 * x)};
    curve1[i] = {x, 1.6 + 0.78 * x};
    curve2[i] = {x, 1.5 + 0.8 * x + 0.6 * std::sin(1.7 * x) + 0.1 * std::cos(x)};
  }
  DefineWindow(1, 0, 0, 79, 199);
  DefineWindow(2, 0, 0, 79, 199);
  DefineWorld(1, 0, 0, 1000, 1000);
  DefineHeader(2, "Approcsimation results ");
  SetHeaderOn();
  FitWorld(2, data, 20, 1.0, 1.08);
  SelectWindow(2);
  DrawBorder();
  SetLineStyle(1);
  DrawAxis(-8, 8, 3, 5, 25, 60, 0, 0, false);
  DrawPolygon(data, 1, 20, 7, 2, 0);
  SetLineStyle(0);
  ResetAxis();
  DrawPolygon(curve1, 2, -20, 5, 3, 0);
  SetLineStyle(0);
  ResetAxis();
  DrawPolygon(curve2, 2, -20, 2, 4, 0);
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

Binned SampleOfWork5(int n) {
  Binned s;
  s.N = n;
  s.X.assign(n + 1, 0);
  // A fixed, roughly normal sample: sums of three shifted sawtooth sequences.
  for (int i = 1; i <= n; ++i) {
    const Real u1 = std::fmod(i * 0.618034, 1.0), u2 = std::fmod(i * 0.414214, 1.0),
               u3 = std::fmod(i * 0.732051, 1.0);
    s.X[i] = 10 + 2 * (u1 + u2 + u3 - 1.5) * 2;
  }
  std::sort(s.X.begin() + 1, s.X.end());
  s.H = (s.X[n] - s.X[1]) / 10;
  for (int j = 1; j <= 11; ++j) s.B[j] = s.X[1] + (j - 1) * s.H;
  for (int i = 1; i <= n; ++i)
    ++s.Counts[std::min(10, static_cast<int>((s.X[i] - s.X[1]) / s.H) + 1)];
  return s;
}

void DistributionFunction(const Binned& s) {
  const Real m3 = 3 * s.H;
  const Real left = s.X[1] - m3, right = s.X[s.N] + m3;
  SetHeaderOn();
  DefineWindow(1, 0, 0, 79, 199);
  SelectWindow(1);
  DefineWorld(1, left, 0, right, 1.5);
  SelectWorld(1);
  GotoXY(15, 25);
  DrawText(230, 192, 1, "Press <Enter> to look Histogram");
  DrawBorder();
  DrawAxis(7, -7, 0, 0, 0, 10, 1, 1, false);
  DefineWorld(2, left, 1.5, right, 0);
  SelectWorld(2);
  DefineWindow(2, 4, 14, 77, 175);
  SelectWindow(2);
  SetLineStyle(1);
  DrawLine(left, 1, right, 1);
  SetLineStyle(0);
  for (int i = 1; i <= s.N - 1; ++i)
    DrawLine(s.X[i], static_cast<Real>(i) / s.N, s.X[i + 1], static_cast<Real>(i) / s.N);
  DrawLine(s.X[s.N], 1, s.X[s.N] + 0.5, 1);
}

void HistogramOfWork5(const Binned& s) {
  const Real m3 = 3 * s.H;
  const Real left = s.X[1] - m3, right = s.X[s.N] + m3;
  std::array<Real, 11> c{};
  Real hmax = 0;
  for (int j = 1; j <= 10; ++j) {
    c[j] = s.Counts[j] / (s.N * s.H);
    if (c[j] > hmax) hmax = c[j];
  }
  ClearScreen();
  SetHeaderOn();
  SelectWindow(1);
  DefineWorld(1, left, 0, right, 1.5 * hmax);
  SelectWorld(1);
  GotoXY(20, 25);
  WriteText("Hit <Enter> to continue");
  DrawBorder();
  DrawAxis(7, -7, 0, 0, 0, 10, 1, 1, false);
  DefineWorld(2, left, 1.5 * hmax, right, 0);
  SelectWorld(2);
  DefineWindow(2, 4, 14, 77, 175);
  SelectWindow(2);
  for (int j = 1; j <= 10; ++j) {
    SetLineStyle(1);
    Hatch(s.B[j], c[j], s.B[j + 1], 0, 5);
    SetLineStyle(0);
    DrawRectangle(s.B[j], c[j], s.B[j + 1], 0, false);
  }
}

void ScatterPlot(int count) {
  SetHeaderOn();
  DefineWindow(1, 0, 0, 79, 199);
  SelectWindow(1);
  DefineWorld(1, -5.0, -5.0, 5.0, 5.0);
  SelectWorld(1);
  DrawBorder();
  DrawAxis(7, -7, 0, 0, 0, 10, 1, 1, false);
  DefineWorld(2, -5.0, 5.0, 5.0, -5.0);
  SelectWorld(2);
  DefineWindow(2, 4, 6, 77, 175);
  SelectWindow(2);
  SetLineStyle(1);
  for (int i = 1; i <= count; ++i) {
    const Real u = 3.2 * (std::fmod(i * 0.618034, 1.0) - 0.5) * 2;
    const Real v = 0.7 * u + 1.5 * (std::fmod(i * 0.414214, 1.0) - 0.5) * 2;
    DrawPoint(u, v);
  }
  GotoXY(25, 25);
  WriteText("Hit <Enter> to continue");
}

void SymbolsAndStyles() {
  DefineWorld(1, 0, 0, 640, 200);
  SelectWorld(1);
  for (int code = 1; code <= 9; ++code) {
    DrawText(20 + (code - 1) * 68, 4, 2, std::string(1, static_cast<char>('0' + code)));
    for (int scale = 1; scale <= 4; ++scale) {
      PlotArray p;
      p[1] = {24.0 + (code - 1) * 68, 24.0 + (scale - 1) * 14};
      p[2] = p[1];
      DrawPolygon(p, 1, 2, -code, scale, 0);
    }
  }
  for (int style = 0; style <= 4; ++style) {
    SetLineStyle(style);
    DrawLine(60, 92 + style * 8, 300, 92 + style * 8);
    DrawText(20, 89 + style * 8, 1, "style " + std::string(1, static_cast<char>('0' + style)));
  }
  SetLineStyle(0);
  PlotArray bars;
  for (int i = 1; i <= 4; ++i) bars[i] = {static_cast<Real>(i), 1.0 + i % 3};
  DefineWindow(2, 42, 84, 78, 190);
  SelectWindow(2);
  DrawBorder();
  DrawHistogram(bars, 4, true, 7);
  DefineWindow(3, 2, 140, 38, 190);
  SelectWindow(3);
  DrawBorder();
  DrawHistogram(bars, 4, true, -4);
}

}  // namespace GraphKit::Samples
