// The regression unit against values worked out by hand: the points, Horner's scheme, the
// draws of the generator, the normal equations and their solution, and the statistic F.
#include "lab7/poly_regression.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/generator.h"

namespace PolyRegression {
namespace {

Vector Coefficients(std::initializer_list<Real> c) {
  Vector v;
  int k = 0;
  for (Real x : c) v[k++] = x;
  return v;
}

// Noise-free measurements of the polynomial C of order Q.
Measurements Exact(const Vector& c, int q) {
  Measurements y;
  const Measurements t = MeasurementPoints();
  for (int i = 1; i <= NumPoints; ++i) y[i] = PolyValue(c, q, t[i]);
  return y;
}

TEST(MeasurementPoints, RunFromMinusTwoInStepsOfEightHundredths) {
  const Measurements t = MeasurementPoints();
  EXPECT_NEAR(t[1], -2.0, 1e-12);
  EXPECT_NEAR(t[26], 0.0, 1e-12);
  EXPECT_NEAR(t[50], 1.92, 1e-12);
  Real sum = 0, squares = 0;
  for (int i = 1; i <= NumPoints; ++i) sum += t[i], squares += t[i] * t[i];
  EXPECT_NEAR(sum, -2.0, 1e-10);
  EXPECT_NEAR(squares, 66.72, 1e-10);
}

TEST(PolyValue, HornerFromTheHighestPower) {
  struct Case {
    Vector C;
    int Q;
    Real T, Value;
  };
  const Case cases[] = {
      {Coefficients({1, 1, 1, 1, 1}), 4, 2, 31},          // 16 + 8 + 4 + 2 + 1
      {Coefficients({1, 1, 1, 1, 1}), 4, -1, 1},          // 1 - 1 + 1 - 1 + 1
      {Coefficients({1.5, 1.5, -1.5, 1.5}), 3, 2, 16.5},  // 12 + 6 - 3 + 1.5
      {Coefficients({-0.8, -0.8, 1.3, -3.8, 7}), 4, 1, 2.9},
      {Coefficients({7, 5}), 0, 3, 7},  // order 0 is C[0] alone
  };
  for (const Case& c : cases) EXPECT_NEAR(PolyValue(c.C, c.Q, c.T), c.Value, 1e-12) << c.T;
}

TEST(ClampOrder, KeepsZeroToTen) {
  const int16_t typed[] = {-3, 0, 4, 10, 15, -32768, 32767};
  const int16_t clamped[] = {0, 0, 4, 10, 10, 0, 10};
  for (int i = 0; i < 7; ++i) {
    int16_t order = typed[i];
    ClampOrder(order);
    EXPECT_EQ(order, clamped[i]) << typed[i];
  }
}

// Seed 1: the first draws of the generator are 134775814 and 3698175007 (worked out with
// exact integers), so x = -0.937240, y = 0.722097 and s = 1.399843 >= 1: the pair is drawn
// again. The next one, 870078620 and 1172187917, gives x = -0.594838, y = -0.454157,
// s = 0.560091 and the variate x sqrt(-2 ln s / s) = -0.594838 * 1.438701 = -0.855794.
TEST(DrawMeasurements, PolarNormalsFromTheGenerator) {
  Generator::RandSeed = 1;
  EXPECT_NEAR(NormalRandom(0, 1), -0.855794, 1e-6);
  EXPECT_EQ(Generator::RandSeed, 1172187917u);

  // The same draws as errors of deviation 2 around t^4 + t^3 + t^2 + t + 1 at t = -2 (11).
  Generator::RandSeed = 1;
  Measurements y;
  DrawMeasurements(Coefficients({1, 1, 1, 1, 1}), 4, 2, y);
  EXPECT_NEAR(y[1], 11 + 2 * -0.855794, 2e-6);
}

TEST(DrawMeasurements, DeviationZeroStillDrawsButAddsNothing) {
  Generator::RandSeed = 12345;
  Measurements y;
  const Vector c = Coefficients({2, 0, -5, 0, 4});
  DrawMeasurements(c, 4, 0, y);
  EXPECT_NE(Generator::RandSeed, 12345u);
  const Measurements exact = Exact(c, 4);
  for (int i = 1; i <= NumPoints; ++i) EXPECT_EQ(y[i], exact[i]) << i;
}

TEST(FormNormalEquations, PowerSumsOfThePoints) {
  Measurements y;
  y.Fill(1);
  Matrix m;
  Vector r;
  FormNormalEquations(y, 0, m, r);
  EXPECT_EQ(m[0][0], 50);
  EXPECT_NEAR(r[0], 50, 1e-12);

  FormNormalEquations(y, 1, m, r);
  EXPECT_NEAR(m[0][0], 66.72, 1e-10);
  EXPECT_NEAR(m[0][1], -2, 1e-10);
  EXPECT_NEAR(m[1][0], -2, 1e-10);
  EXPECT_EQ(m[1][1], 50);
  EXPECT_NEAR(r[0], -2, 1e-10);  // sum of 1 * t
  EXPECT_NEAR(r[1], 50, 1e-12);  // sum of 1

  // Sum of t^4 = 0.08^4 * (sum of k^4 for k = -25..24) = 0.08^4 * 3916665 = 160.4265984; of
  // t^3: 0.08^3 * (-15625) = -8.
  FormNormalEquations(y, 2, m, r);
  EXPECT_NEAR(m[0][0], 160.4265984, 1e-8);
  EXPECT_NEAR(m[0][1], -8, 1e-10);
  EXPECT_NEAR(m[0][2], 66.72, 1e-10);
  EXPECT_NEAR(m[2][0], 66.72, 1e-10);
  for (int j = 3; j <= MaxOrder; ++j) EXPECT_EQ(m[0][j], 0) << j;
  EXPECT_EQ(r[3], 0);
}

TEST(EliminateAndSolve, RecoversAnExactPolynomial) {
  struct Case {
    Vector C;
    int Q, P1;
  };
  const Case cases[] = {
      {Coefficients({1, 1, 1, 1, 1}), 4, 4},
      {Coefficients({-1.5, -1.5, 0, 4.5, 0, -3}), 5, 5},
      {Coefficients({0.5, 0.5, 0, -4, 0, 8}), 5, 7},  // the extra leading terms come out 0
      {Coefficients({1.5, 1.5, -1.5, 1.5}), 3, 3},
  };
  for (const Case& c : cases) {
    Matrix m;
    Vector r, a1;
    FormNormalEquations(Exact(c.C, c.Q), c.P1, m, r);
    ASSERT_TRUE(EliminateAndSolve(m, r, c.P1, a1));
    const int extra = c.P1 - c.Q;
    for (int k = 0; k <= c.P1; ++k)
      EXPECT_NEAR(a1[k], k < extra ? 0 : c.C[k - extra], 1e-6) << "P1 " << c.P1 << " k " << k;
    for (int k = c.P1 + 1; k <= MaxOrder; ++k) EXPECT_EQ(a1[k], 0);
    for (int k = 0; k <= c.P1; ++k) EXPECT_NEAR(m[k][k], 1, 1e-12);  // the reduced matrix
  }
}

TEST(EliminateAndSolve, OrderZeroGivesTheMean) {
  Measurements y;
  for (int i = 1; i <= NumPoints; ++i) y[i] = i;  // mean 25.5
  Matrix m;
  Vector r, a1;
  FormNormalEquations(y, 0, m, r);
  ASSERT_TRUE(EliminateAndSolve(m, r, 0, a1));
  EXPECT_NEAR(a1[0], 25.5, 1e-12);
}

// With Y = t and P1 = 1 the system is [66.72 -2; -2 50] a = [66.72; -2], solved by a = (1, 0).
// The reduced matrix is [1 -2/66.72; 0 1], so solving it again against the same right side
// gives a1 = -2 and a0 = 66.72 + (2 / 66.72)(-2).
TEST(EliminateAndSolve, SecondSolveUsesTheReducedMatrix) {
  const Measurements y = Exact(Coefficients({1, 0}), 1);
  Matrix m;
  Vector r, a1;
  FormNormalEquations(y, 1, m, r);
  ASSERT_TRUE(EliminateAndSolve(m, r, 1, a1));
  EXPECT_NEAR(a1[0], 1, 1e-12);
  EXPECT_NEAR(a1[1], 0, 1e-12);
  EXPECT_NEAR(m[0][1], -2 / 66.72, 1e-12);
  EXPECT_NEAR(m[1][0], 0, 1e-12);
  ASSERT_TRUE(EliminateAndSolve(m, r, 1, a1));
  EXPECT_NEAR(a1[1], -2, 1e-10);
  EXPECT_NEAR(a1[0], 66.72 - 4 / 66.72, 1e-10);
}

TEST(EliminateAndSolve, ZeroPivotIsRefused) {
  Matrix m;  // never built: all zeros
  Vector r, a1;
  r[0] = 5;
  a1[3] = 7;
  EXPECT_FALSE(EliminateAndSolve(m, r, 2, a1));
  for (int k = 0; k <= MaxOrder; ++k) EXPECT_EQ(a1[k], 0) << k;
}

// Residuals all d: S = 50 d^2 / sig^2 / (49 - P1) and F = ((S - 1) / sqrt(2 / (49 - P1)))^2.
TEST(StatisticF, StandardizedResidualSumSquared) {
  struct Case {
    int P1;
    Real D, Sig, F;
  };
  const Case cases[] = {
      {0, 0.7, 1, 6.125},             // S = 0.5, F = 0.25 * 24.5
      {0, 1.4, 2, 6.125},             // the same residuals in units of sig
      {9, 0.4, 1, 12.8},              // S = 0.2 on 40 degrees of freedom, F = 0.64 * 20
      {4, 0.9486832980505138, 1, 0},  // d^2 = 45 / 50: S = 1
  };
  for (const Case& c : cases) {
    Measurements y, fitted;
    for (int i = 1; i <= NumPoints; ++i) {
      fitted[i] = 0.1 * i;
      y[i] = fitted[i] + (i % 2 ? c.D : -c.D);
    }
    EXPECT_NEAR(StatisticF(y, fitted, c.P1, c.Sig), c.F, 1e-9) << c.P1 << " " << c.D;
  }
}

// F over fresh simulations of t^4 + t^3 + t^2 + t + 1 with sig = 1: with the true order the
// residual sum over sig^2 is chi-square on 45 degrees of freedom, so F averages 1 (its spread
// is about 1.4, so the mean of 400 lies within 0.3 of 1 but for a 1-in-10^5 chance); order 3
// leaves the t^4 term, whose noise-free residual sum alone is 73.4, and F near 60.
TEST(StatisticF, AveragesOneAtTheTrueOrderAndIsLargeBelowIt) {
  const Vector truth = Coefficients({1, 1, 1, 1, 1});
  auto meanF = [&](int p1) {
    Real sum = 0;
    const int runs = 400;
    for (int run = 0; run < runs; ++run) {
      Generator::RandSeed = static_cast<uint32_t>(run * 2654435761u + 17);
      Measurements y;
      DrawMeasurements(truth, 4, 1, y);
      Matrix m;
      Vector r, a1;
      FormNormalEquations(y, p1, m, r);
      EliminateAndSolve(m, r, p1, a1);
      sum += StatisticF(y, Exact(a1, p1), p1, 1);
    }
    return sum / runs;
  };
  EXPECT_NEAR(meanF(4), 1, 0.3);
  EXPECT_GT(meanF(3), 20);
}

}  // namespace
}  // namespace PolyRegression
