#include "lab1/reliability.h"

#include <gtest/gtest.h>

#include "runtime/number_format.h"

namespace {

using Reliability::Elements;

Elements Ps(float p1, float p2, float p3, float p4) {
  Elements p;
  p[1] = p1;
  p[2] = p2;
  p[3] = p3;
  p[4] = p4;
  return p;
}

TEST(ElementFailureTable, RunsFrom009To030InSteps) {
  const auto t = Reliability::ElementFailureTable();
  EXPECT_EQ(t[1], 0.09f);
  // Accumulated in single precision: close to 0.30, and printed as the students read it.
  EXPECT_NEAR(t[22], 0.30f, 1e-6f);
  EXPECT_EQ(FormatFixed(t[22], 8, 4), "  0.3000");
  for (int k = 2; k <= 22; ++k) EXPECT_NEAR(t[k] - t[k - 1], 0.01f, 1e-6f) << k;
}

// The sums carry their rounding along: from variant 8 to 21 the entry lies above the single
// value of 0.09 + 0.01 (k - 1), and the trials see it (for variant 12 the draw 1575 / 7875 = 0.2
// fails).
TEST(ElementFailureTable, EntriesAreTheAccumulatedSums) {
  const auto t = Reliability::ElementFailureTable();
  const struct {
    int Variant;
    float Sum;
  } cases[] = {
      {12, 0x1.99999ep-3f},  // 0.2f is 0x1.99999ap-3
      {17, 0x1.000004p-2f},  // 0.25f is 0x1p-2
      {22, 0x1.333334p-2f},  // back on 0.3f
  };
  for (const auto& c : cases) EXPECT_EQ(t[c.Variant], c.Sum) << c.Variant;
  EXPECT_LT(1575.0f / 7875.0f, t[12]);
}

// The two worked cases, with all reliabilities 0.9.
TEST(SchemeFailureTable, WorkedCases) {
  const auto q = Reliability::SchemeFailureTable(Ps(0.9f, 0.9f, 0.9f, 0.9f));
  EXPECT_NEAR(q[7], 0.0361f, 1e-6f);  // (1 - 0.81)(1 - 0.81)
  EXPECT_NEAR(q[1], 0.1981f, 1e-6f);  // 1 - 0.99 * 0.81
  EXPECT_EQ(FormatFixed(q[7], 8, 4), "  0.0361");
  EXPECT_EQ(FormatFixed(q[1], 8, 4), "  0.1981");
}

// Distinct reliabilities p = 0.9, 0.8, 0.7, 0.6 (q = 0.1, 0.2, 0.3, 0.4), so that a formula
// that swaps two elements is caught; each Q worked out by hand from the structure (series:
// R is the product of R; parallel: Q is the product of Q).
TEST(SchemeFailureTable, EverySchemeFollowsItsStructure) {
  const auto q = Reliability::SchemeFailureTable(Ps(0.9f, 0.8f, 0.7f, 0.6f));
  const struct {
    int Scheme;
    float Expected;
  } cases[] = {
      {1, 0.4924f},  // 1 - 0.9 * (1 - 0.2 * 0.3) * 0.6 = 1 - 0.9 * 0.94 * 0.6
      {2, 0.1376f},  // 1 - (1 - 0.1 * 0.2) * (1 - 0.3 * 0.4) = 1 - 0.98 * 0.88
      {3, 0.0616f},  // (1 - 0.9 * 0.94) * 0.4 = 0.154 * 0.4
      {4, 0.4036f},  // 1 - (1 - 0.1 * 0.2 * 0.3) * 0.6 = 1 - 0.994 * 0.6
      {5, 0.4504f},  // 1 - (1 - (1 - 0.72) * 0.3) * 0.6 = 1 - 0.916 * 0.6
      {6, 0.1984f},  // (1 - 0.9 * 0.8 * 0.7) * 0.4 = 0.496 * 0.4
      {7, 0.1624f},  // (1 - 0.72) * (1 - 0.42) = 0.28 * 0.58
  };
  for (const auto& c : cases) EXPECT_NEAR(q[c.Scheme], c.Expected, 1e-6f) << "scheme " << c.Scheme;
}

// Perfect and dead elements: every structure with all elements sound never fails, and with all
// elements dead always fails.
TEST(SchemeFailureTable, SoundAndDeadElements) {
  const auto sound = Reliability::SchemeFailureTable(Ps(1, 1, 1, 1));
  const auto dead = Reliability::SchemeFailureTable(Ps(0, 0, 0, 0));
  for (int s = 1; s <= 7; ++s) {
    EXPECT_EQ(sound[s], 0.0f) << s;
    EXPECT_EQ(dead[s], 1.0f) << s;
  }
}

TEST(TrialRange, WorkedCase) {
  EXPECT_EQ(Reliability::MinTrials(0.2f, 0.05f), 424);  // trunc(6.636 * 0.16 / 0.0025)
  EXPECT_EQ(Reliability::MaxTrials(0.05f), 663);        // trunc(1.659 / 0.0025)
}

TEST(TrialRange, NoFailuresNeedNoMinimum) {
  EXPECT_EQ(Reliability::MinTrials(0.0f, 0.05f), 0);
  EXPECT_EQ(Reliability::MinTrials(0.5f, 0.05f), Reliability::MaxTrials(0.05f));
}

// For r close to one half, 6.636 r (1 - r) in single precision comes out one unit above 1.659;
// with eps = 0.001 the least number of trials was then 1659000 and the greatest 1658999, so no
// number could ever be typed. The frequencies are those of real series (F failures in N).
TEST(TrialRange, LeastNeverPassesTheGreatest) {
  const struct {
    int32_t Failures, Trials;
    float Eps;
    int32_t Least, Greatest;
  } cases[] = {
      {3680, 7361, 0.001f, 1658999, 1658999},
      {2095, 4191, 0.002f, 414749, 414749},
      {3680, 7361, 0.01f, 16590, 16590},
      {20, 100, 0.05f, 424, 663},
  };
  for (const auto& c : cases) {
    const float r = static_cast<float>(c.Failures) / static_cast<float>(c.Trials);
    EXPECT_EQ(Reliability::MinTrials(r, c.Eps), c.Least) << c.Failures << "/" << c.Trials;
    EXPECT_EQ(Reliability::MaxTrials(c.Eps), c.Greatest) << c.Eps;
  }
}

// An error that leaves no number of trials to type, or one beyond 32 bits, is unusable.
TEST(TrialRange, UsableErrors) {
  const struct {
    float Eps;
    bool Usable;
  } cases[] = {
      {0.05f, true}, {-0.05f, true}, {1.0f, true},   {1.28f, true},  {1.3f, false},
      {0.0f, false}, {1e-4f, true},  {1e-5f, false}, {1e30f, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Reliability::ErrorUsable(c.Eps), c.Usable) << c.Eps;
    if (c.Usable) {
      EXPECT_GE(Reliability::MaxTrials(c.Eps), 1) << c.Eps;
    }
  }
}

}  // namespace
