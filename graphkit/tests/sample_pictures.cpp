/*
 * Makes up repeatable sample data and passes it to the lab programs' own drawing routines, so that
 * tests and the sample renderer get the same pictures on each run. In most functions variant 0
 * takes its data from fixed formulas, and other variants draw from the shared generator after
 * seeding it. Nothing here resets the kit: callers do that first, and HistogramOfWork5 is meant to
 * be drawn over DistributionFunction with the same Binned.
 */
#include "graphkit/tests/sample_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "fitgraph/pictures.h"
#include "lab3/histogram_picture.h"
#include "lab3/pearson.h"
#include "lab3/sample.h"
#include "lab5/plots.h"
#include "lab6/scatter.h"
#include "lab7/plot_picture.h"
#include "lab7/poly_regression.h"
#include "runtime/generator.h"
#include "vargen/variants.h"

namespace GraphKit::Samples {

namespace {

// The generator's state for a variant: every variant draws its own numbers.
void Seed(int variant) {
  // Unsigned arithmetic, so a large variant wraps instead of overflowing. Must run before the
  // first draw of a picture, or its data would depend on what was drawn earlier.
  Generator::RandSeed = 7919u * static_cast<uint32_t>(variant) + 17u;
}

}  // namespace

void DeviationChart(int variant) {
  // At most 10 characters each: the padding below subtracts the size from 10 as an unsigned
  // number, which would wrap for a longer name.
  const std::array<std::string, 6> names = {"Chebyshev", "Fourier", "Power",
                                            "Expo",      "Log",     "Polynom"};
  std::array<Real, 6> deviations = {0.412, 1.305, 0.967, 2.24, 1.61, 0.388};
  Pictures::BarList bars;
  bars.Count = 6;
  Seed(variant);
  for (int i = 1; i <= 6; ++i) {
    if (variant != 0) deviations[i - 1] = 0.05 + 3 * Generator::Random() * Generator::Random();
    // As the stage-1 table file gives the name: right-aligned in 10.
    bars.Rows[i].Name = std::string(10 - names[i - 1].size(), ' ') + names[i - 1];
    bars.Rows[i].StandDev = deviations[i - 1];
    // Variant 0 stops at the first operand and uses no random number.
    bars.Rows[i].HasDeviation = variant == 0 || Generator::Random() > 0.15;
  }
  Pictures::DrawDeviationChart(bars);
}

void ApproximationPlot(int variant) {
  Pictures::PointList data, first, second;
  data.Count = first.Count = second.Count = 20;
  if (variant == 0) {
    for (int i = 1; i <= 20; ++i) {
      const Real x = 0.5 * i;
      data.Points[i] = {x, 1.5 + 0.8 * x + 0.9 * std::sin(1.7 * x)};
      first.Points[i] = {x, 1.6 + 0.78 * x};
      second.Points[i] = {x, 1.5 + 0.8 * x + 0.6 * std::sin(1.7 * x) + 0.1 * std::cos(x)};
    }
  } else {
    Variants::Table x, y;
    // Wraps variants from 1 up into 1..MaxVariant: MaxVariant + 1 takes table 1 again.
    Variants::Tabulate((variant - 1) % Variants::MaxVariant + 1, x, y);
    Real sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int i = 1; i <= 20; ++i) {
      data.Points[i] = {x[i], y[i]};
      sx += x[i], sy += y[i], sxx += x[i] * x[i], sxy += x[i] * y[i];
    }
    // Least-squares line through the 20 points, from the sums; the x values must not all be equal,
    // or the divisor is zero.
    const Real slope = (20 * sxy - sx * sy) / (20 * sxx - sx * sx), at0 = (sy - slope * sx) / 20;
    for (int i = 1; i <= 20; ++i) {
      first.Points[i] = {x[i], at0 + slope * x[i]};
      // Moving mean of up to five points, cut short at the ends: i = 1 averages points 1..3, i =
      // 10 points 8..12.
      const int lo = std::max(1, i - 2), hi = std::min(20, i + 2);
      Real mean = 0;
      for (int k = lo; k <= hi; ++k) mean += y[k] / (hi - lo + 1);
      second.Points[i] = {x[i], mean};
    }
  }
  Pictures::DrawApproximationPlot(data, first, second);
}

void HistogramOfWork3(int variant) {
  const Simulation::Law law = Simulation::LawOfVariant(static_cast<int16_t>(variant));
  // From 40 to 178 values; variant 4 gives 40 + 23 * 4 = 132.
  const int n = 40 + 23 * (variant % 7);
  Simulation::SampleArray x;
  Seed(variant);
  Simulation::SimulateSample(law.LawCode, n, 12, law.Mu, law.Sigma, x);
  Simulation::SortAscending(x, n);
  Pearson::Histogram hist;
  Pearson::BuildHistogram(x, n, hist);
  HistogramPicture::Draw(x, n, hist);
}

Binned SampleOfWork5(int n, int variant) {
  Binned s;
  s.N = n;
  Seed(variant);
  // Variant 0: a fixed, roughly normal sample, sums of three shifted sawtooth sequences; the
  // others are drawn as work 5 draws them, by each of its four laws in turn.
  for (int i = 1; i <= n; ++i) {
    const Real u1 = std::fmod(i * 0.618034, 1.0), u2 = std::fmod(i * 0.414214, 1.0),
               u3 = std::fmod(i * 0.732051, 1.0);
    s.X[i] = variant == 0 ? 10 + 2 * (u1 + u2 + u3 - 1.5) * 2 : Kolmogorov::Draw(1 + variant % 4);
  }
  if (variant == 0) {
    // The sample is 1-based, so the range runs from X[1] to one past X[n].
    std::sort(&s.X[1], &s.X[1] + n);
    // Ten equal bins over the sample's range. The count must agree with Kolmogorov::BinCount,
    // which HistogramOfWork5 passes on, and n must be at least 2 for a width above zero.
    s.H = (s.X[n] - s.X[1]) / 10;
    for (int j = 1; j <= 11; ++j) s.B[j] = s.X[1] + (j - 1) * s.H;
    for (int i = 1; i <= n; ++i)
      ++s.Counts[std::min(10, static_cast<int>((s.X[i] - s.X[1]) / s.H) + 1)];
    return s;
  }
  LabKit::SortSample(s.X, n);
  s.H = Kolmogorov::MakeBounds(s.X, n, Kolmogorov::BinCount, s.B);
  Kolmogorov::CountBins(s.X, s.B, n, Kolmogorov::BinCount, s.Counts);
  return s;
}

void DistributionFunction(const Binned& s) {
  Plots::DistributionFunction(s.X, s.N, s.H);
}

void HistogramOfWork5(const Binned& s) {
  Plots::Histogram(s.X, s.N, s.B, s.H, s.Counts, Kolmogorov::BinCount);
}

void ScatterPlot(int count, int variant) {
  LabKit::Sample u, v;
  Seed(variant);
  // Variant 0: a fixed, correlated sample; the others as work 6 draws them, the second task's
  // Z = A Y + X against Y for a few of its A.
  const Real a = std::array<Real, 6>{0.05, 0.1, 0.5, 5, -5, 10}[variant % 6];
  // In the random variants v is drawn before u, which is computed from it.
  for (int i = 1; i <= count; ++i) {
    if (variant == 0) {
      u[i] = 3.2 * (std::fmod(i * 0.618034, 1.0) - 0.5) * 2;
      v[i] = 0.7 * u[i] + 1.5 * (std::fmod(i * 0.414214, 1.0) - 0.5) * 2;
    } else {
      v[i] = LabKit::NormalRandom(0, 1);
      u[i] = a * v[i] + LabKit::NormalRandom(0, 1);
    }
  }
  Scatter::Draw(u, v, count);
}

void PlotOfWork7(int variant, bool withFit) {
  PolyRegression::Vector c;
  // Degree 1 to 4: variant 2 gives a cubic with four coefficients, c[0]..c[3].
  const int q = 1 + variant % 4;
  Seed(variant);
  for (int k = 0; k <= q; ++k) c[k] = 4 * Generator::Random() - 2;
  const PolyRegression::Measurements t = PolyRegression::MeasurementPoints();
  PolyRegression::Measurements y, fitted;
  PolyRegression::DrawMeasurements(c, q, 0.5 + variant % 3, y);
  // The curve comes from the drawn coefficients themselves; no fit to y is made here.
  for (int i = 1; i <= PolyRegression::NumPoints; ++i)
    fitted[i] = PolyRegression::PolyValue(c, q, t[i]);
  PlotPicture::Draw(t, y, fitted, withFit);
}

void SymbolsAndStyles() {
  DefineWorld(1, 0, 0, 640, 200);
  SelectWorld(1);
  for (int code = 1; code <= 9; ++code) {
    DrawText(20 + (code - 1) * 68, 4, 2, std::string(1, static_cast<char>('0' + code)));
    for (int scale = 1; scale <= 4; ++scale) {
      PlotArray p;
      p[1] = {24.0 + (code - 1) * 68, 24.0 + (scale - 1) * 14};
      // The same point twice, because DrawPolygon refuses fewer than two; the negative code leaves
      // the symbols unjoined.
      p[2] = p[1];
      DrawPolygon(p, 1, 2, -code, scale, 0);
    }
  }
  for (int style = 0; style <= 4; ++style) {
    SetLineStyle(style);
    DrawLine(60, 92 + style * 8, 300, 92 + style * 8);
    DrawText(20, 89 + style * 8, 1, "style " + std::string(1, static_cast<char>('0' + style)));
  }
  // The style stays set between calls, so go back to solid before the windows are drawn.
  SetLineStyle(0);
  PlotArray bars;
  for (int i = 1; i <= 4; ++i) bars[i] = {static_cast<Real>(i), 1.0 + i % 3};
  // Window x is in columns of 8 pixels, y in pixels: this one covers 336..631 x 84..190.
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
