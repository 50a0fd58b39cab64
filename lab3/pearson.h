// The histogram of the sorted sample over 8 equal subintervals of [xmin, xmax], the
// probabilities of the subintervals under a hypothesis on the law, and the Pearson statistic.
#pragma once

#include <cstdint>

#include "lab3/sample.h"
#include "runtime/pascal_array.h"
#include "runtime/real.h"

namespace Pearson {

inline constexpr int Bins = 8;
using BinArray = Array<Real, 1, Bins>;
using EdgeArray = Array<Real, 1, Bins + 1>;

struct Histogram {
  Real BinWidth = 0;   // h
  EdgeArray BinEdges;  // z, accumulated from xmin by repeated addition of h
  BinArray RelFreq;    // f
  BinArray BarHeight;  // b = f / h
};

// From the sorted X[1..n], n >= 1. Every value is counted once: the last subinterval is closed
// at xmax, wherever the accumulated edge z[9] falls.
void BuildHistogram(const Simulation::SampleArray& x, int n, Histogram& histogram);

// The standard normal distribution function by the ten-coefficient Chebyshev approximation of
// the complementary error function.
Real StdNormalCdf(Real x);

// p[1..8] under hypothesis 1 (normal), 2 (uniform on [xmin, xmax]) or 3 (exponential shifted to
// m - s), with the estimates m and s; any other hypothesis leaves p as it is.
void HypothesisProbabilities(int hypothesis, const EdgeArray& z, Real m, Real s, BinArray& p);

struct Tails {
  Real LeftTail = 0;   // PL: below xmin
  Real RightTail = 0;  // PR: above xmax
};
// Sets the tails by the hypothesis (any other keeps them) and returns the statistic
// g = n (S + PR + PL); a subinterval probability at or below 1E-7 sets the sum so far to 1000.
Real PearsonStatistic(const BinArray& p, const BinArray& f, int n, int hypothesis,
                      const Simulation::SampleArray& x, Real m, Real s, Tails& tails);

}  // namespace Pearson
