// The statistics of work 6: sample moments, covariance and correlation, ranks and Spearman's
// coefficient, and the 2 x 2 table of signs with its chi-square statistic. Samples are taken
// from index 1; a figure that is undefined (no spread, an empty row or column) is NaN.
#pragma once

#include "labkit/labkit.h"
#include "runtime/pascal_array.h"
#include "runtime/real.h"

namespace Independence {

inline constexpr int MaxRankedSize = 400;
using Ranks = Array<int, 1, MaxRankedSize>;

Real SampleMean(const LabKit::Sample& x, int n);
// About the given mean, divided by n.
Real SampleVariance(const LabKit::Sample& x, int n, Real m);
Real SampleCovariance(const LabKit::Sample& x, const LabKit::Sample& y, int n, Real mx, Real my);
// r[k] = the position of x[k] in ascending order, 1 for the smallest; ties get distinct ranks
// in the order the exchanges leave them.
void RankSample(const LabKit::Sample& x, int n, Ranks& r);
Real SpearmanRho(const Ranks& r, const Ranks& s, int n);

// Counts of x < 0 / x >= 0 against h < 0.5 / h >= 0.5.
struct Table {
  int A = 0, B = 0, C = 0, D = 0;
};
Table SignTable(const LabKit::Sample& x, const LabKit::Sample& h, int n);

// cov / sqrt(dx dy); undefined when the spread is 0 or not finite.
Real Correlation(Real cov, Real dx, Real dy);
// n (ad - bc)^2 / ((a + b)(c + d)(a + c)(b + d)).
Real ChiSquare(const Table& t, int n);

}  // namespace Independence
