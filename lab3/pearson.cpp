/*
 * Turns a sorted sample into bin frequencies and a hypothesis into bin probabilities, then
 * measures how far they differ. BuildHistogram comes first: its edges feed HypothesisProbabilities
 * and its frequencies feed PearsonStatistic.
 */
#include "lab3/pearson.h"

#include <cmath>

namespace Pearson {

void BuildHistogram(const Simulation::SampleArray& x, int n, Histogram& histogram) {
  Histogram& hi = histogram;
  // Sorting makes x[1] and x[n] the extremes; they must differ, as the bar heights divide by this
  // width.
  hi.BinWidth = (x[n] - x[1]) / Bins;
  hi.BinEdges[1] = x[1];
  for (int k = 2; k <= Bins + 1; ++k) hi.BinEdges[k] = hi.BinEdges[k - 1] + hi.BinWidth;
  for (int j = 1; j <= Bins; ++j) {
    int count = 0;
    for (int i = 1; i <= n; ++i) {
      // The DOS edition counted xmax by a starting 1 of the last subinterval and then once more
      // whenever the accumulated z[9] came out above xmax; closing the last subinterval counts
      // it exactly once.
      const bool below = j == Bins || x[i] < hi.BinEdges[j + 1];
      // An inner edge belongs to the bin on its right: over 0 to 8, the value 3 falls in bin 4.
      if (hi.BinEdges[j] <= x[i] && below) ++count;
    }
    hi.RelFreq[j] = static_cast<Real>(count) / n;
    hi.BarHeight[j] = hi.RelFreq[j] / hi.BinWidth;
  }
}

Real StdNormalCdf(Real x) {
  const Real z = std::fabs(x) / std::sqrt(2.0);
  const Real t = 1 / (1 + 0.5 * z);
  const Real e =
      t *
      std::exp(
          -z * z - 1.2655124 +
          t * (1.0000237 +
               t * (0.374092 +
                    t * (0.0967842 +
                         t * (-0.1862881 +
                              t * (0.2788681 +
                                   t * (-1.135204 +
                                        t * (1.4885159 + t * (-0.8221522 + t * 0.1708728)))))))));
  // e is the probability of both tails beyond |x|, and the sign then picks the side: 1.96 gives e
  // near 0.05 and a result near 0.975, -1.96 near 0.025.
  const Real half = 0.5 * (1 - e);
  return x > 0 ? 0.5 + half : 0.5 - half;
}

void HypothesisProbabilities(int hypothesis, const EdgeArray& z, Real m, Real s, BinArray& p) {
  switch (hypothesis) {
    case 1:
      for (int j = 1; j <= Bins; ++j)
        p[j] = StdNormalCdf((z[j + 1] - m) / s) - StdNormalCdf((z[j] - m) / s);
      break;
    case 2:
      for (int j = 1; j <= Bins; ++j) p[j] = 0.125;
      break;
    case 3: {
      // A shifted exponential has deviation 1 / lambda and mean x0 + 1 / lambda; m = 5 and s = 2
      // give x0 = 3, lambda = 0.5.
      const Real x0 = m - s;
      const Real lambda = 1 / s;
      for (int j = 1; j <= Bins; ++j)
        p[j] = std::exp(-lambda * (z[j] - x0)) - std::exp(-lambda * (z[j + 1] - x0));
      break;
    }
    default:
      break;
  }
}

Real PearsonStatistic(const BinArray& p, const BinArray& f, int n, int hypothesis,
                      const Simulation::SampleArray& x, Real m, Real s, Tails& tails) {
  Real sum = 0;
  for (int j = 1; j <= Bins; ++j) {
    const Real d = f[j] - p[j];
    if (p[j] > 1E-7)
      sum = sum + d * d / p[j];
    else
      sum = 1000;
  }
  switch (hypothesis) {
    case 1:
      tails.LeftTail = StdNormalCdf((x[1] - m) / s);
      tails.RightTail = 1 - StdNormalCdf((x[n] - m) / s);
      break;
    case 2:
      tails.LeftTail = 0;
      tails.RightTail = 0;
      break;
    case 3:
      tails.LeftTail = 0;
      // This is exp(-lambda * (xmax - x0)) with x0 = m - s written out.
      tails.RightTail = std::exp(-(x[n] + s - m) / s);
      break;
    default:
      break;
  }
  // No sample value lies outside the bins, so a tail of probability P contributes (0 - P)^2 / P,
  // which is P itself.
  return n * (sum + tails.RightTail + tails.LeftTail);
}

}  // namespace Pearson
