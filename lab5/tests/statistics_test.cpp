// The numbers of both tasks against values worked out apart from the program: the normal
// approximation against its formula and against erf, the draws of the laws at telling states of
// the generator, the statistics on small samples by hand, the omega-square statistic against the
// integral of the squared difference of the two empirical distribution functions.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "lab5/kolmogorov.h"
#include "lab5/omega_square.h"
#include "labkit/labkit.h"
#include "runtime/generator.h"

namespace {

using LabKit::Sample;

Sample Of(std::initializer_list<Real> values) {
  Sample s;
  int i = 0;
  for (const Real v : values) s[++i] = v;
  return s;
}

TEST(NormalCdf, FollowsTheRationalApproximationWithinItsErrorBound) {
  struct Case {
    Real X, Expected;
  };
  const Case cases[] = {{0.5, 0.6916948495085988},
                        {1.0, 0.841123835270517},
                        {1.96, 0.9752064272081137},
                        {-1.0, 0.15887616472948296},
                        {3.0, 0.9984208362961294}};
  for (const Case& c : cases) {
    EXPECT_NEAR(Kolmogorov::NormalCdf(c.X), c.Expected, 1e-12) << c.X;
    EXPECT_NEAR(Kolmogorov::NormalCdf(c.X), 0.5 * (1 + std::erf(c.X / std::sqrt(2.0))), 2.5e-4);
  }
  EXPECT_EQ(Kolmogorov::NormalCdf(0), 0.5);
  for (const Real x : {0.3, 1.7, 2.9})
    EXPECT_NEAR(Kolmogorov::NormalCdf(-x), 1 - Kolmogorov::NormalCdf(x), 1e-15) << x;
}

TEST(HypothesisCdf, EachLawAtItsTellingPoints) {
  using namespace Kolmogorov;
  struct Case {
    int Type;
    Real X, Expected;
  };
  const Case cases[] = {
      {Exponential, -1, 0},
      {Exponential, 0, 0},
      {Exponential, 1, 1 - std::exp(-1.0)},
      {Cauchy, 15, 0.5},
      {Cauchy, 16, 0.75},
      {Cauchy, 14, 0.25},
      {Uniform, -0.5, 0},
      {Uniform, 0, 0},
      {Uniform, 0.25, 0.25},
      {Uniform, 1, 1},
      {Uniform, 7, 1},
      {Normal, 0, 0.5},
      {Normal, 1.0, 0.841123835270517},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(HypothesisCdf(c.X, c.Type), c.Expected, 1e-12) << c.Type << " at " << c.X;
}

TEST(Lambda, SmallSamplesWorkedByHand) {
  using namespace Kolmogorov;
  struct Case {
    Sample X;
    int N, Type;
    Real Expected;
  };
  const Case cases[] = {
      // D+ = 1 - 0.7 = 0.3 beats D- = 0.1.
      {Of({0.1, 0.4, 0.7}), 3, Uniform, std::sqrt(3.0) * 0.3},
      // D+ = D- = 0.17445716860385: F(0) = 0.5 sits in the middle step.
      {Of({-1, 0, 1}), 3, Normal, 0.3021686797664789},
      {Of({0.5, 1, 2, 3}), 4, Exponential, 0.7869386805747332},
      {Of({14, 15, 17}), 3, Cauchy, 0.4330127018922193},
      // A sample of at least 1 is all beyond the uniform law: D = 1, lambda = sqrt(n).
      {Of({13, 14.5, 15, 15.2, 40}), 5, Uniform, std::sqrt(5.0)},
  };
  for (const Case& c : cases) EXPECT_NEAR(Lambda(c.X, c.N, c.Type), c.Expected, 1e-12) << c.N;
}

// The generator's state before the one given, so that the next draw advances to it.
uint32_t StateBefore(uint32_t state) {
  constexpr uint32_t a = 134775813;
  uint32_t inverse = a;  // Newton's steps for the inverse modulo 2^32
  for (int i = 0; i < 5; ++i) inverse *= 2 - a * inverse;
  return (state - 1) * inverse;
}

TEST(Draw, EachLawFromTheUniformNumberAndNeverAnInfiniteValue) {
  using namespace Kolmogorov;
  struct Case {
    uint32_t State;
    int Code;
    Real Expected;
  };
  // +-2^30 read as signed give U = 1/2 both; 2^31 would give U = 1, and reads as 0.
  const Case cases[] = {
      {0x40000000, 2, 0.5}, {0xC0000000, 2, 0.5}, {0x40000000, 3, std::log(2.0)},
      {0x40000000, 4, 15},  {0x80000000, 2, 0},   {0x80000000, 3, 0},
      {0x00000000, 3, 0},
  };
  for (const Case& c : cases) {
    Generator::RandSeed = StateBefore(c.State);
    EXPECT_NEAR(Draw(c.Code), c.Expected, 1e-12) << std::hex << c.State << " code " << c.Code;
    EXPECT_EQ(Generator::RandSeed, c.State);
  }
  // The Cauchy law at that state: far out, as at U = 0, but a number.
  Generator::RandSeed = StateBefore(0x80000000);
  const Real far = Draw(4);
  EXPECT_TRUE(std::isfinite(far));
  EXPECT_LT(far, -1e15);
}

TEST(Bins, BoundsStepByTheWidthFromJustBelowTheSmallestValue) {
  using namespace Kolmogorov;
  const Sample x = Of({0.01, 0.5, 2.2, 9.99});
  Bounds b;
  // h = (9.99 + 0.02 - 0.01) / 10 = 1, from B[1] = 0.
  EXPECT_NEAR(MakeBounds(x, 4, BinCount, b), 1.0, 1e-12);
  for (int j = 1; j <= BinCount + 1; ++j) EXPECT_NEAR(b[j], j - 1, 1e-12) << j;
}

TEST(Bins, AValueOnABoundaryCountsInNoBin) {
  using namespace Kolmogorov;
  Bounds b;
  for (int j = 1; j <= BinCount + 1; ++j) b[j] = j - 1;
  const Sample x = Of({0.5, 1.0, 1.5, 2.0, 2.2, 5.0, 9.5, 9.99});
  Counts counts;
  CountBins(x, b, 8, BinCount, counts);
  const int expected[BinCount] = {1, 1, 1, 0, 0, 0, 0, 0, 0, 2};
  for (int j = 1; j <= BinCount; ++j) EXPECT_EQ(counts[j], expected[j - 1]) << "bin " << j;
}

TEST(PooledRanks, TiesTakeTheLowerRankBothWays) {
  const Sample a = Of({1, 3, 5}), b = Of({2, 3, 4});
  OmegaSquare::Ranks ra, rb;
  OmegaSquare::PooledRanks(a, b, 3, 3, ra);
  OmegaSquare::PooledRanks(b, a, 3, 3, rb);
  const int expectedA[] = {1, 3, 6}, expectedB[] = {2, 3, 5};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(ra[i], expectedA[i - 1]) << i;
    EXPECT_EQ(rb[i], expectedB[i - 1]) << i;
  }
}

TEST(OmegaSquareStatistic, MatchesTheIntegralOfTheSquaredDifferenceOfTheTwoFunctions) {
  struct Case {
    Sample A, B;
    int N, M;
    Real Expected;
  };
  // Test sorts: the samples are given out of order on purpose.
  const Case cases[] = {
      {Of({0.9, 0.1, 1.3, 0.5}), Of({1.0, 0.2, 0.3}), 4, 3, 0.04733307404030715},
      {Of({3, 1, 2}), Of({6, 4, 5}), 3, 3, 0.5446311396758938},
      {Of({9, 7, 5, 3, 1}), Of({12, 10, 8, 6, 4, 2}), 5, 6, 0.08636752513698794},
  };
  for (Case c : cases)
    EXPECT_NEAR(OmegaSquare::Test(c.A, c.N, c.B, c.M), c.Expected, 1e-12) << c.N << "," << c.M;
}

TEST(OmegaSquareStatistic, TwoSamplesOfOneLawAverageOneSixthAndAShiftRaisesIt) {
  Generator::RandSeed = 12345;
  constexpr int Repetitions = 400, Size = 60;
  Real sum = 0;
  int above = 0;
  for (int r = 0; r < Repetitions; ++r) {
    Sample a, b;
    for (int i = 1; i <= Size; ++i) a[i] = LabKit::NormalRandom(0, 1);
    for (int i = 1; i <= Size; ++i) b[i] = LabKit::NormalRandom(0, 1);
    const Real z = OmegaSquare::Test(a, Size, b, Size);
    sum += z;
    if (z > 0.46) ++above;
  }
  // Z has the mean 1/6 and the spread 1/sqrt(45) = 0.149: the mean of 400 is within 0.03.
  EXPECT_NEAR(sum / Repetitions, 1.0 / 6, 0.03);
  // About 5 % above the critical point: 20 of 400, sd about 4.4.
  EXPECT_GT(above, 5);
  EXPECT_LT(above, 40);
  Sample a, b;
  for (int i = 1; i <= Size; ++i) a[i] = LabKit::NormalRandom(0, 1);
  for (int i = 1; i <= Size; ++i) b[i] = LabKit::NormalRandom(2, 1);
  EXPECT_GT(OmegaSquare::Test(a, Size, b, Size), 3.0);
}

}  // namespace
