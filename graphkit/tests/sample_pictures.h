// The call sequences of the suite's pictures on sample data: the bar chart of the deviations
// and the approximation plot of the practicum, and the two pictures of work 5 (empirical
// distribution function, histogram). Each starts right after InitGraphic and returns with the
// picture on the screen; the histogram picture starts after the first picture's wait.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "graphkit/graphkit.h"

namespace GraphKit::Samples {

void DeviationChart();
void ApproximationPlot();
// A sorted sample of 50..200 values and its 10 bins, as work 5 computes them.
struct Binned {
  std::vector<Real> X;  // X[0] unused, 1..n
  int N = 0;
  std::array<Real, 12> B{};  // B[1..11]
  Real H = 0;
  std::array<int, 11> Counts{};  // 1..10
};
Binned SampleOfWork5(int n);
void DistributionFunction(const Binned& s);
void HistogramOfWork5(const Binned& s);
// The scatter plot of work 6 with count pairs of a fixed, correlated sample.
void ScatterPlot(int count);
// Every plot symbol at scales 1..4, the line styles and the histogram's hatch styles.
void SymbolsAndStyles();

}  // namespace GraphKit::Samples
