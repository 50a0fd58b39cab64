#include "lab1/trial_generator.h"

#include <gtest/gtest.h>

namespace {

using TrialGenerator::Draw;
using TrialGenerator::GeneratorState;
using TrialGenerator::Start;

// Group 0 starts at 12345: (211 * 12345 + 1663) mod 7875 = 7708, then 5801 (211 * 7708 + 1663 =
// 1628051 = 206 * 7875 + 5801) and 5049.
TEST(TrialGenerator, FirstDrawsOfGroupZero) {
  Start(0);
  EXPECT_EQ(GeneratorState, 12345);
  const int32_t states[] = {7708, 5801, 5049};
  for (int32_t state : states) {
    EXPECT_EQ(Draw(), static_cast<float>(state) / 7875.0f);
    EXPECT_EQ(GeneratorState, state);
  }
}

TEST(TrialGenerator, FirstTrialOfGroupZeroFailsOnlyAbove0979) {
  const struct {
    float P;
    int32_t Failures;
  } cases[] = {{0.97f, 0}, {0.9787f, 0}, {0.979f, 1}, {1.0f, 1}, {0.0f, 0}};
  for (const auto& c : cases) {
    Start(0);
    EXPECT_EQ(TrialGenerator::CountFailures(1, c.P), c.Failures) << c.P;
  }
}

TEST(TrialGenerator, SameGroupReplaysTheSameSeries) {
  Start(4312);
  const int32_t first = TrialGenerator::CountFailures(1000, 0.2f);
  const int32_t next = TrialGenerator::CountFailures(1000, 0.2f);  // the sequence goes on
  Start(4312);
  EXPECT_EQ(TrialGenerator::CountFailures(1000, 0.2f), first);
  EXPECT_EQ(TrialGenerator::CountFailures(1000, 0.2f), next);
  // About a fifth of the trials fail.
  EXPECT_GT(first, 150);
  EXPECT_LT(first, 250);
}

TEST(TrialGenerator, NoTrialsBelowOne) {
  for (int32_t n : {0, -5}) {
    Start(0);
    EXPECT_EQ(TrialGenerator::CountFailures(n, 1.0f), 0);
    EXPECT_EQ(GeneratorState, 12345) << "no draw for n = " << n;
  }
}

// The remainder takes the sign of the dividend: a negative group gives negative draws.
TEST(TrialGenerator, NegativeStateStaysNegative) {
  Start(-200);  // -7655: 211 * -7655 + 1663 = -1613542 = -204 * 7875 - 7042
  EXPECT_EQ(Draw(), -7042.0f / 7875.0f);
}

// Up to MaxGroupNumber the first product fits in 32 bits; one more and it wraps below zero.
TEST(TrialGenerator, LargestGroupKeepsTheStateNonNegative) {
  Start(TrialGenerator::MaxGroupNumber);
  EXPECT_GE(Draw(), 0.0f);
  Start(TrialGenerator::MaxGroupNumber + 1);
  EXPECT_LT(Draw(), 0.0f);
}

}  // namespace
