// The law of a variant, the simulation from known generator states, the sort and the estimates,
// against values worked out by hand or by a separate computation of the same generator.
#include "lab3/sample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/generator.h"

namespace {

using Simulation::SampleArray;

struct LawCase {
  int16_t Variant;
  int16_t LawCode;
  Real Mu, Sigma;
};

TEST(LawOfVariant, CodeAndParameters) {
  const LawCase cases[] = {
      {0, 1, -2.0, 0.5},  {1, 2, -1.8, 0.6},   {2, 3, -1.6, 0.7},
      {3, 1, -1.4, 0.8},  {4, 2, -1.2, 0.9},   {14, 3, 0.8, 1.9},
      {-1, 0, -2.2, 0.4}, {-2, -1, -2.4, 0.3}, {-4, -3, -2.8, 0.1},
  };
  for (const LawCase& c : cases) {
    const Simulation::Law law = Simulation::LawOfVariant(c.Variant);
    EXPECT_EQ(law.LawCode, c.LawCode) << "variant " << c.Variant;
    EXPECT_NEAR(law.Mu, c.Mu, 1e-12) << "variant " << c.Variant;
    EXPECT_NEAR(law.Sigma, c.Sigma, 1e-12) << "variant " << c.Variant;
  }
}

struct SimulationCase {
  int LawCode;
  uint32_t Seed;
  Real Mu, Sigma;
  std::vector<Real> Values;
  uint32_t SeedAfter;  // 0: not checked
};

TEST(SimulateSample, ValuesFromKnownGeneratorStates) {
  const SimulationCase cases[] = {
      {1, 1, -2.0, 0.5, {-3.02732026274316, -1.844623590586707}, 698472713},
      {2, 0, -1.8, 0.6, {-2.839230484057397, -2.77400850503144, -1.0495748529268347}, 0},
      {3, 12345, -1.6, 0.7, {-1.2593077985036665, -1.3608929827515066}, 0},
  };
  for (const SimulationCase& c : cases) {
    Generator::RandSeed = c.Seed;
    SampleArray x;
    const int n = static_cast<int>(c.Values.size());
    Simulation::SimulateSample(c.LawCode, n, 12, c.Mu, c.Sigma, x);
    for (int i = 1; i <= n; ++i) EXPECT_NEAR(x[i], c.Values[i - 1], 1e-12) << "law " << c.LawCode;
    // Each normal value takes 12 consecutive numbers of the generator.
    if (c.SeedAfter != 0) {
      EXPECT_EQ(Generator::RandSeed, c.SeedAfter);
    }
    EXPECT_EQ(x[n + 1], 0.0) << "nothing written beyond n";
  }
}

TEST(SimulateSample, OtherLawCodesLeaveTheSampleAndTheGenerator) {
  for (int code : {0, -1, 4}) {
    SampleArray x;
    for (int i = 1; i <= 5; ++i) x[i] = i * 1.5;
    Generator::RandSeed = 77;
    Simulation::SimulateSample(code, 5, 12, 0, 1, x);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(x[i], i * 1.5) << "code " << code;
    EXPECT_EQ(Generator::RandSeed, 77u);
  }
}

TEST(SimulateSample, LawsKeepTheirRanges) {
  // The uniform law lies in [Mu - Sigma sqrt 3, Mu + Sigma sqrt 3), the exponential at or above
  // Mu; 1000 values of variants 1 and 14.
  Generator::RandSeed = 2024;
  SampleArray x;
  Simulation::SimulateSample(2, 1000, 12, -1.8, 0.6, x);
  for (int i = 1; i <= 1000; ++i) {
    EXPECT_GE(x[i], -1.8 - 0.6 * std::sqrt(3.0) - 1e-12);
    EXPECT_LT(x[i], -1.8 + 0.6 * std::sqrt(3.0));
  }
  Simulation::SimulateSample(3, 1000, 12, 0.8, 1.9, x);
  for (int i = 1; i <= 1000; ++i) EXPECT_GE(x[i], 0.8);
}

TEST(SortAscending, OrdersAsASortDoes) {
  const std::vector<std::vector<Real>> cases = {
      {3, 1, 2},    {5, 4, 3, 2, 1},
      {1, 2, 3, 4}, {2, -1, 2, -1, 0, 2},
      {7},          {-0.5, 1e-9, -1e9, 3.25, 3.25, 0},
  };
  for (const auto& values : cases) {
    SampleArray x;
    const int n = static_cast<int>(values.size());
    for (int i = 1; i <= n; ++i) x[i] = values[i - 1];
    x[n + 1] = -99;  // beyond n: untouched
    Simulation::SortAscending(x, n);
    std::vector<Real> expected = values;
    std::sort(expected.begin(), expected.end());
    for (int i = 1; i <= n; ++i) EXPECT_EQ(x[i], expected[i - 1]);
    EXPECT_EQ(x[n + 1], -99);
  }
}

struct EstimateCase {
  int LawCode;
  Real M, S;
};

TEST(EstimateParameters, ByTheSimulatedLaw) {
  // The sorted sample 1, 2, 3, 6: sum 12, sum of squares 50.
  SampleArray x;
  x[1] = 1, x[2] = 2, x[3] = 3, x[4] = 6;
  const EstimateCase cases[] = {
      {1, 3.0, std::sqrt(3.5)},       // mean, sqrt(50/4 - 9)
      {2, 3.5, 5 / std::sqrt(12.0)},  // midpoint, range / sqrt 12
      {3, 3.0, 2.0},                  // mean, mean - xmin
      {0, 12.0, 42.0},                // the sum; s as it came in
  };
  for (const EstimateCase& c : cases) {
    Real m = 0, s = 42;
    Simulation::EstimateParameters(x, c.LawCode, 4, m, s);
    EXPECT_NEAR(m, c.M, 1e-12) << "law " << c.LawCode;
    EXPECT_NEAR(s, c.S, 1e-12) << "law " << c.LawCode;
  }
}

}  // namespace
