// The suite's pictures on sample data, drawn by the programs' own picture code: the bar chart
// of the deviations and the approximation plot of the graphics edition, the two pictures of
// work 5 (empirical distribution function, histogram) and the scatter plot of work 6; and the
// kit's symbols and styles. Each starts right after InitGraphic and returns with the picture on
// the screen; the histogram picture starts after the first picture's wait.
#pragma once

#include "graphkit/graphkit.h"
#include "lab5/kolmogorov.h"
#include "labkit/labkit.h"

namespace GraphKit::Samples {

void DeviationChart();
void ApproximationPlot();
// A sorted sample of 50..200 values and its 10 bins, as work 5 computes them.
struct Binned {
  LabKit::Sample X;  // 1..n
  int N = 0;
  Kolmogorov::Bounds B;  // 1..11
  Real H = 0;
  Kolmogorov::Counts Counts;  // 1..10
};
Binned SampleOfWork5(int n);
void DistributionFunction(const Binned& s);
void HistogramOfWork5(const Binned& s);
// The scatter plot of work 6 with count pairs of a fixed, correlated sample.
void ScatterPlot(int count);
// Every plot symbol at scales 1..4, the line styles and the histogram's hatch styles.
void SymbolsAndStyles();

}  // namespace GraphKit::Samples
