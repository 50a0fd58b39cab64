// The numbers of task 1 of work 5: the hypotheses' distribution functions, the bins of the
// histogram and the Kolmogorov statistic of a sorted sample.
#pragma once

#include "labkit/labkit.h"
#include "runtime/pascal_array.h"
#include "runtime/real.h"

namespace Kolmogorov {

inline constexpr int BinCount = 10;
using Bounds = Array<Real, 1, 500>;
using Counts = Array<int, 1, 500>;

// The hypotheses in the order of the menu items 3..6.
enum Hypothesis { Exponential = 1, Cauchy = 2, Uniform = 3, Normal = 4 };

// Standard normal distribution function by the four-coefficient rational approximation.
Real NormalCdf(Real x);
// The distribution function of hypothesis type (1..4) at x.
Real HypothesisCdf(Real x, int type);

// Bin boundaries of a sorted sample: B[1] = X[1] - 0.01, each next one the previous plus
// h = (X[n] + 0.02 - X[1]) / k. Returns h.
Real MakeBounds(const LabKit::Sample& x, int n, int k, Bounds& b);
// counts[j] = the number of values strictly between B[j] and B[j+1].
void CountBins(const LabKit::Sample& x, const Bounds& b, int n, int k, Counts& counts);

// One value of the law of code 1..4: normal (0, 1), uniform on [0, 1), exponential with rate 1,
// Cauchy about 15 with scale 1; from the uniform number |RandSeed as signed| / 2^31.
Real Draw(int code);

// lambda = sqrt(n) * max(D+, D-) of the sorted x[1..n] against hypothesis type.
Real Lambda(const LabKit::Sample& x, int n, int type);

}  // namespace Kolmogorov
