#include "graphkit/tests/sample_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "fitgraph/pictures.h"
#include "lab5/plots.h"
#include "lab6/scatter.h"

namespace GraphKit::Samples {

void DeviationChart() {
  const std::array<std::string, 6> names = {"Chebyshev", "Fourier", "Power",
                                            "Expo",      "Log",     "Polynom"};
  const std::array<Real, 6> deviations = {0.412, 1.305, 0.967, 2.24, 1.61, 0.388};
  Pictures::BarList bars;
  bars.Count = 6;
  for (int i = 1; i <= 6; ++i) {
    // As the stage-1 table file gives the name: right-aligned in 10.
    bars.Rows[i].Name = std::string(10 - names[i - 1].size(), ' ') + names[i - 1];
    bars.Rows[i].StandDev = deviations[i - 1];
  }
  Pictures::DrawDeviationChart(bars);
}

void ApproximationPlot() {
  Pictures::PointList data, first, second;
  data.Count = first.Count = second.Count = 20;
  for (int i = 1; i <= 20; ++i) {
    const Real x = 0.5 * i;
    data.Points[i] = {x, 1.5 + 0.8 * x + 0.9 * std::sin(1.7 * x)};
    first.Points[i] = {x, 1.6 + 0.78 * x};
    second.Points[i] = {x, 1.5 + 0.8 * x + 0.6 * std::sin(1.7 * x) + 0.1 * std::cos(x)};
  }
  Pictures::DrawApproximationPlot(data, first, second);
}

Binned SampleOfWork5(int n) {
  Binned s;
  s.N = n;
  // A fixed, roughly normal sample: sums of three shifted sawtooth sequences.
  for (int i = 1; i <= n; ++i) {
    const Real u1 = std::fmod(i * 0.618034, 1.0), u2 = std::fmod(i * 0.414214, 1.0),
               u3 = std::fmod(i * 0.732051, 1.0);
    s.X[i] = 10 + 2 * (u1 + u2 + u3 - 1.5) * 2;
  }
  std::sort(&s.X[1], &s.X[1] + n);
  s.H = (s.X[n] - s.X[1]) / 10;
  for (int j = 1; j <= 11; ++j) s.B[j] = s.X[1] + (j - 1) * s.H;
  for (int i = 1; i <= n; ++i)
    ++s.Counts[std::min(10, static_cast<int>((s.X[i] - s.X[1]) / s.H) + 1)];
  return s;
}

void DistributionFunction(const Binned& s) {
  Plots::DistributionFunction(s.X, s.N, s.H);
}

void HistogramOfWork5(const Binned& s) {
  Plots::Histogram(s.X, s.N, s.B, s.H, s.Counts, 10);
}

void ScatterPlot(int count) {
  LabKit::Sample u, v;
  for (int i = 1; i <= count; ++i) {
    u[i] = 3.2 * (std::fmod(i * 0.618034, 1.0) - 0.5) * 2;
    v[i] = 0.7 * u[i] + 1.5 * (std::fmod(i * 0.414214, 1.0) - 0.5) * 2;
  }
  Scatter::Draw(u, v, count);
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
