// The suite's pictures on sample data, drawn by the programs' own picture code: the bar chart
// of the deviations and the approximation plot of the graphics edition, the histogram of work
// 3, the two pictures of work 5 (empirical distribution function, histogram), the scatter plot
// of work 6 and the plot of work 7; and the kit's symbols and styles. Each starts right after
// InitGraphic and returns with the picture on the screen; the histogram picture of work 5
// starts after the first picture's wait. Variants (1, 2, ...) are generated with the programs'
// own generators and tables, each different; variant 0 is the fixed sample of the goldens.
#pragma once

#include "graphkit/graphkit.h"
#include "lab5/kolmogorov.h"
#include "labkit/labkit.h"

namespace GraphKit::Samples {

void DeviationChart(int variant = 0);
// Variants 1..10 are the practicum's variants of vargen, with the straight line through the
// data and a running mean of it as the two fits.
void ApproximationPlot(int variant = 0);
void HistogramOfWork3(int variant);
// A sorted sample of 50..200 values and its 10 bins, as work 5 computes them.
struct Binned {
  LabKit::Sample X;  // 1..n
  int N = 0;
  Kolmogorov::Bounds B;  // 1..11
  Real H = 0;
  Kolmogorov::Counts Counts;  // 1..10
};
Binned SampleOfWork5(int n, int variant = 0);
void DistributionFunction(const Binned& s);
void HistogramOfWork5(const Binned& s);
// The scatter plot of work 6 with count pairs of a fixed, correlated sample.
void ScatterPlot(int count, int variant = 0);
void PlotOfWork7(int variant, bool withFit);
// Every plot symbol at scales 1..4, the line styles and the histogram's hatch styles.
void SymbolsAndStyles();

}  // namespace GraphKit::Samples
