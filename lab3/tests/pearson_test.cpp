// The histogram, the normal distribution function, the probabilities of the subintervals and
// the Pearson statistic against values worked out by hand or with the exact error function.
#include "lab3/pearson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Pearson::BinArray;
using Pearson::Bins;
using Simulation::SampleArray;

SampleArray SampleOf(const std::vector<Real>& values) {
  SampleArray x;
  for (std::size_t i = 0; i < values.size(); ++i) x[static_cast<long>(i) + 1] = values[i];
  return x;
}

Real ExactCdf(Real x) {
  return 0.5 * std::erfc(-x / std::sqrt(2.0));
}

TEST(BuildHistogram, EdgesCountsAndHeights) {
  // 0, 1, ..., 8: h = 1 and every edge is exact; a value on an inner edge belongs to the
  // subinterval it opens, xmax to the last one.
  const SampleArray x = SampleOf({0, 1, 2, 3, 4, 5, 6, 7, 8});
  Pearson::Histogram h;
  Pearson::BuildHistogram(x, 9, h);
  EXPECT_EQ(h.BinWidth, 1.0);
  for (int k = 1; k <= Bins + 1; ++k) EXPECT_EQ(h.BinEdges[k], k - 1.0);
  for (int j = 1; j <= Bins; ++j) {
    const Real expected = (j == Bins ? 2.0 : 1.0) / 9;
    EXPECT_DOUBLE_EQ(h.RelFreq[j], expected) << j;
    EXPECT_DOUBLE_EQ(h.BarHeight[j], expected) << j;
  }
}

struct EdgeCase {
  const char* Name;
  std::vector<Real> Values;
  int Sign;       // of z[9] - xmax after the accumulated additions
  int MiddleBin;  // where the middle value falls
};

TEST(BuildHistogram, XmaxCountedOnceWhereverTheLastEdgeFalls) {
  const EdgeCase cases[] = {
      {"z9 above xmax", {-3.0, -1.0, 0.05}, 1, 6},
      {"z9 below xmax", {-3.0, -1.0, 0.01}, -1, 6},
      {"z9 on xmax", {-3.0, -1.0, 0.25}, 0, 5},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const SampleArray x = SampleOf(c.Values);
    Pearson::Histogram h;
    Pearson::BuildHistogram(x, 3, h);
    const Real z9 = h.BinEdges[Bins + 1];
    EXPECT_EQ((z9 > x[3]) - (z9 < x[3]), c.Sign) << "the fixture no longer shows its case";
    Real sum = 0;
    for (int j = 1; j <= Bins; ++j) {
      const bool holdsOne = j == 1 || j == c.MiddleBin || j == Bins;
      EXPECT_DOUBLE_EQ(h.RelFreq[j], holdsOne ? 1.0 / 3 : 0.0) << j;
      EXPECT_DOUBLE_EQ(h.BarHeight[j], h.RelFreq[j] / h.BinWidth) << j;
      sum += h.RelFreq[j];
    }
    EXPECT_DOUBLE_EQ(sum, 1.0);
  }
}

TEST(StdNormalCdf, WithinTheApproximationOfTheExactFunction) {
  for (Real x : {0.0, 0.3, 1.0, 1.96, 2.5, 4.0, -0.3, -1.0, -1.96, -2.5, -4.0, -9.0})
    EXPECT_NEAR(Pearson::StdNormalCdf(x), ExactCdf(x), 1.5e-7) << x;
  EXPECT_NEAR(Pearson::StdNormalCdf(0), 0.5, 1e-7);
  EXPECT_NEAR(Pearson::StdNormalCdf(1.96), 0.975, 1e-4);
  for (Real x : {0.1, 0.7, 1.5, 3.0})
    EXPECT_NEAR(Pearson::StdNormalCdf(-x), 1 - Pearson::StdNormalCdf(x), 1e-15) << x;
}

TEST(HypothesisProbabilities, NormalUniformExponential) {
  Pearson::EdgeArray z;
  for (int k = 1; k <= Bins + 1; ++k) z[k] = k - 1.0;  // 0..8
  BinArray p;
  Pearson::HypothesisProbabilities(1, z, 4.0, 2.0, p);
  for (int j = 1; j <= Bins; ++j)
    EXPECT_NEAR(p[j], ExactCdf((j - 4.0) / 2) - ExactCdf((j - 5.0) / 2), 3e-7) << j;

  Pearson::HypothesisProbabilities(2, z, 4.0, 2.0, p);
  for (int j = 1; j <= Bins; ++j) EXPECT_EQ(p[j], 0.125) << j;

  // m - s = 0 = z[1], rate 1/2: p[j] = exp(-(j-1)/2) - exp(-j/2).
  Pearson::HypothesisProbabilities(3, z, 2.0, 2.0, p);
  EXPECT_NEAR(p[1], 0.3934693402873666, 1e-15);  // 1 - exp(-1/2)
  for (int j = 1; j <= Bins; ++j)
    EXPECT_NEAR(p[j], std::exp(-(j - 1) / 2.0) - std::exp(-j / 2.0), 1e-15) << j;
}

TEST(HypothesisProbabilities, AnotherNumberKeepsThePreviousProbabilities) {
  Pearson::EdgeArray z;
  for (int k = 1; k <= Bins + 1; ++k) z[k] = k;
  for (int h : {0, 4, -1, 32767}) {
    BinArray p;
    for (int j = 1; j <= Bins; ++j) p[j] = j / 100.0;
    Pearson::HypothesisProbabilities(h, z, 1, 1, p);
    for (int j = 1; j <= Bins; ++j) EXPECT_EQ(p[j], j / 100.0) << "hypothesis " << h;
  }
}

BinArray BinsOf(const std::vector<Real>& values) {
  BinArray a;
  for (int j = 1; j <= Bins; ++j) a[j] = values[static_cast<std::size_t>(j) - 1];
  return a;
}

struct StatisticCase {
  const char* Name;
  int N, Hypothesis;
  std::vector<Real> P, F;
  Pearson::Tails Before;
  Real Left, Right, G;
};

TEST(PearsonStatistic, SumsTailsAndTheLargeValue) {
  const SampleArray x = SampleOf({-1, 0, 2});  // xmin -1, xmax 2, with m = 0, s = 1
  const std::vector<Real> eighth(Bins, 0.125);
  const std::vector<Real> zeros(Bins, 0.0);
  const StatisticCase cases[] = {
      // 10 (2 * 0.075^2 + 6 * 0.025^2) / 0.125 = 1.2
      {"uniform", 10, 2, eighth, {0.2, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.2}, {0.3, 0.4}, 0, 0, 1.2},
      // 0.125 before the small probabilities, replaced by 1000, then 0.25^2 / 0.5 added
      {"small probability",
       4,
       2,
       {0.5, 0, 0, 0, 0, 0, 1e-7, 0.5},
       {0.25, 0, 0, 0, 0, 0, 0, 0.75},
       {},
       0,
       0,
       4 * 1000.125},
      // No new probabilities: every p is 0, S = 1000, the old tails stay and count.
      {"other hypothesis", 5, 0, zeros, {1, 0, 0, 0, 0, 0, 0, 0}, {0.1, 0.2}, 0.1, 0.2, 5001.5},
      // Tails Phi(-1) and 1 - Phi(2) beside the subintervals' (1 - 0.125)^2 / 0.125 + 7 * 0.125.
      {"normal tails",
       3,
       1,
       eighth,
       {1, 0, 0, 0, 0, 0, 0, 0},
       {},
       0.15865525393145707,
       0.02275013194817921,
       3 * (0.875 * 0.875 / 0.125 + 7 * 0.125 + 0.15865525393145707 + 0.02275013194817921)},
      // Exponential: no left tail, exp(-(xmax + s - m) / s) = exp(-3) on the right.
      {"exponential tails",
       3,
       3,
       eighth,
       {1, 0, 0, 0, 0, 0, 0, 0},
       {0.5, 0.5},
       0,
       std::exp(-3.0),
       3 * (0.875 * 0.875 / 0.125 + 7 * 0.125 + std::exp(-3.0))},
  };
  for (const StatisticCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Pearson::Tails tails = c.Before;
    const Real g =
        Pearson::PearsonStatistic(BinsOf(c.P), BinsOf(c.F), c.N, c.Hypothesis, x, 0, 1, tails);
    EXPECT_NEAR(tails.LeftTail, c.Left, 2e-7);
    EXPECT_NEAR(tails.RightTail, c.Right, 2e-7);
    EXPECT_NEAR(g, c.G, 1e-6 * std::max(1.0, c.G));
  }
}

TEST(PearsonStatistic, ExponentialOfAnExponentialSampleSumsToOne) {
  // m - s equals xmin, as the estimates of law 3 make it: no left tail, and the subintervals
  // and the right tail share the whole probability.
  const SampleArray x = SampleOf({1.0, 1.5, 2.2, 3.1, 5.0});
  Pearson::Histogram h;
  Pearson::BuildHistogram(x, 5, h);
  const Real m = 2.56, s = m - x[1];
  BinArray p;
  Pearson::HypothesisProbabilities(3, h.BinEdges, m, s, p);
  Pearson::Tails tails;
  Pearson::PearsonStatistic(p, h.RelFreq, 5, 3, x, m, s, tails);
  Real sum = tails.LeftTail + tails.RightTail;
  for (int j = 1; j <= Bins; ++j) sum += p[j];
  EXPECT_EQ(tails.LeftTail, 0.0);
  EXPECT_NEAR(sum, 1.0, 1e-12);
}

}  // namespace
