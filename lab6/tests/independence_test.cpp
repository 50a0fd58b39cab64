// The statistics of work 6 on samples worked by hand: moments, ranks with and without ties,
// Spearman's coefficient against 1 - 6 sum d^2 / (n (n^2 - 1)), the table's borders, and the
// chi-square statistic of known tables.
#include "lab6/independence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

using namespace Independence;
using LabKit::Sample;

Sample Of(std::initializer_list<Real> values) {
  Sample s;
  int i = 0;
  for (const Real v : values) s[++i] = v;
  return s;
}

std::vector<int> RanksOf(const Sample& x, int n) {
  Ranks r;
  RankSample(x, n, r);
  std::vector<int> out;
  for (int i = 1; i <= n; ++i) out.push_back(r[i]);
  return out;
}

TEST(Moments, MeanVarianceCovarianceAndCorrelation) {
  const Sample x = Of({1, 2, 3, 4}), twice = Of({2, 4, 6, 8}), negated = Of({-1, -2, -3, -4});
  EXPECT_DOUBLE_EQ(SampleMean(x, 4), 2.5);
  EXPECT_DOUBLE_EQ(SampleVariance(x, 4, 2.5), 1.25);  // divisor n
  EXPECT_DOUBLE_EQ(SampleCovariance(x, twice, 4, 2.5, 5), 2.5);
  EXPECT_DOUBLE_EQ(Correlation(2.5, 1.25, 5), 1);
  EXPECT_DOUBLE_EQ(Correlation(SampleCovariance(x, negated, 4, 2.5, -2.5), 1.25, 1.25), -1);
  // No spread, or a spread past the range of reals: undefined, not 0.
  EXPECT_TRUE(std::isnan(Correlation(0, 0, 1.25)));
  EXPECT_TRUE(std::isnan(Correlation(1e200, 1, HUGE_VAL)));
}

TEST(RankSample, PositionsInAscendingOrder) {
  EXPECT_EQ(RanksOf(Of({3, 1, 2}), 3), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(RanksOf(Of({-2, 0.5, 7, 9}), 4), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(RanksOf(Of({9, 7, 0.5, -2}), 4), (std::vector<int>{4, 3, 2, 1}));
  // Ties get distinct ranks: the first 2 moves behind the 1 and keeps its place before the
  // second 2.
  EXPECT_EQ(RanksOf(Of({2, 1, 2}), 3), (std::vector<int>{2, 1, 3}));
}

TEST(SpearmanRho, IdenticalReversedAndAWorkedPermutation) {
  constexpr int n = 200;
  Ranks up, down;
  for (int i = 1; i <= n; ++i) {
    up[i] = i;
    down[i] = n + 1 - i;
  }
  EXPECT_NEAR(SpearmanRho(up, up, n), 1, 1e-12);
  EXPECT_NEAR(SpearmanRho(up, down, n), -1, 1e-12);
  // Two neighbour swaps: sum d^2 = 4, rho = 1 - 24 / 120.
  Ranks r, s;
  const int rs[] = {1, 2, 3, 4, 5}, ss[] = {2, 1, 4, 3, 5};
  for (int i = 1; i <= 5; ++i) {
    r[i] = rs[i - 1];
    s[i] = ss[i - 1];
  }
  EXPECT_NEAR(SpearmanRho(r, s, 5), 0.8, 1e-12);
  EXPECT_TRUE(std::isnan(SpearmanRho(r, s, 1)));
}

TEST(SpearmanRho, OfTheRanksOfLinearlyRelatedSamples) {
  const Sample x = Of({0.3, -1.2, 2.5, 0.9, -0.4}), y = Of({0.6, -2.4, 5.0, 1.8, -0.8}),
               z = Of({-0.3, 1.2, -2.5, -0.9, 0.4});
  Ranks rx, ry, rz;
  RankSample(x, 5, rx);
  RankSample(y, 5, ry);
  RankSample(z, 5, rz);
  EXPECT_NEAR(SpearmanRho(rx, ry, 5), 1, 1e-12);
  EXPECT_NEAR(SpearmanRho(rx, rz, 5), -1, 1e-12);
}

TEST(SignTable, ZeroGoesToTheSecondRowAndOneHalfToTheSecondColumn) {
  const Sample x = Of({-1, 0, 0.5, -0.2, 0}), h = Of({0.5, 0.49, 0.5, 0.1, 0.5});
  const Table t = SignTable(x, h, 5);
  EXPECT_EQ(t.A, 1);  // x < 0, h < 0.5
  EXPECT_EQ(t.B, 1);  // x < 0, h >= 0.5
  EXPECT_EQ(t.C, 1);  // x >= 0, h < 0.5
  EXPECT_EQ(t.D, 2);  // x >= 0, h >= 0.5
}

TEST(ChiSquare, KnownTables) {
  // Margins all 32: 64 (ad - bc)^2 / 32^4 = 64 * 256^2 / 32^4.
  EXPECT_DOUBLE_EQ(ChiSquare({20, 12, 12, 20}, 64), 4.0);
  EXPECT_NEAR(ChiSquare({10, 20, 30, 40}, 100), 0.7936507936507936, 1e-12);
  // Independent counts: 0. An empty row or column: undefined.
  EXPECT_DOUBLE_EQ(ChiSquare({10, 20, 30, 60}, 120), 0);
  EXPECT_TRUE(std::isnan(ChiSquare({0, 0, 30, 40}, 70)));
  EXPECT_TRUE(std::isnan(ChiSquare({0, 20, 0, 40}, 60)));
  // n = 200 with the largest denominator stays exact in reals (no integer overflow).
  EXPECT_NEAR(ChiSquare({100, 0, 0, 100}, 200), 200, 1e-9);
}

}  // namespace
