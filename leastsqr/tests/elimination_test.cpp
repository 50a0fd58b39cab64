#include <gtest/gtest.h>

#include "leastsqr/leastsqr.h"

namespace LeastSqr {
namespace {

TNSquareMatrix Matrix2(Float a11, Float a12, Float a21, Float a22) {
  TNSquareMatrix m{};
  m[1][1] = a11;
  m[1][2] = a12;
  m[2][1] = a21;
  m[2][2] = a22;
  return m;
}

TNRowVector Vector2(Float b1, Float b2) {
  TNRowVector v{};
  v[1] = b1;
  v[2] = b2;
  return v;
}

// A pivot that stays in place is tested against TNNearlyZero; one brought up by an exchange is
// not. So on a tie (the upper row stays) the tiny pivot is refused, while a strictly larger
// one below is exchanged and used.
TEST(PartialPivoting, TieKeepsTheUpperRowAndTestsIt) {
  TNRowVector s{};
  uint8_t error = 255;
  Partial_Pivoting(2, Matrix2(5e-8, 1, -5e-8, 2), Vector2(1, 3), s, error);
  EXPECT_EQ(error, 2);
  EXPECT_EQ(s[1], 0);
  EXPECT_EQ(s[2], 0);

  Partial_Pivoting(2, Matrix2(5e-8, 1, 6e-8, 2), Vector2(1, 3), s, error);
  ASSERT_EQ(error, 0);
  // Row 2 is on top; row 1's entry 5e-8 is below the threshold and is not eliminated.
  EXPECT_DOUBLE_EQ(s[2], 1);
  EXPECT_DOUBLE_EQ(s[1], (3 - 2 * 1) / 6e-8);
}

TEST(PartialPivoting, SolvesWithExchanges) {
  TNSquareMatrix m{};
  TNRowVector b{}, s{};
  const Float a[3][3] = {{0, 2, 1}, {1, 1, 1}, {4, -1, 2}};
  const Float x[3] = {1, -2, 3};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      m[i + 1][j + 1] = a[i][j];
      b[i + 1] += a[i][j] * x[j];
    }
  }
  uint8_t error = 255;
  Partial_Pivoting(3, m, b, s, error);
  ASSERT_EQ(error, 0);
  for (int j = 1; j <= 3; ++j) EXPECT_NEAR(s[j], x[j - 1], 1e-12);
}

TEST(PartialPivoting, DimensionOneAndBelow) {
  TNRowVector s{};
  uint8_t error = 255;
  Partial_Pivoting(1, Matrix2(4, 0, 0, 0), Vector2(2, 0), s, error);
  EXPECT_EQ(error, 0);
  EXPECT_DOUBLE_EQ(s[1], 0.5);
  Partial_Pivoting(1, Matrix2(5e-8, 0, 0, 0), Vector2(2, 0), s, error);
  EXPECT_EQ(error, 2);
  Partial_Pivoting(0, Matrix2(1, 0, 0, 1), Vector2(1, 1), s, error);
  EXPECT_EQ(error, 1);
}

TEST(CreateAndSolveEquations, NormalEquationsOfALineAndSingularAsFour) {
  TNmatrix basis{};
  TNColumnVector z{};
  for (int i = 1; i <= 3; ++i) {
    basis[i][1] = 1;
    basis[i][2] = i;
    z[i] = 2 * i + 1;
  }
  TNSquareMatrix c{};
  TNRowVector k{};
  ComputeNormalEquations(3, 2, basis, z, c, k);
  EXPECT_EQ(c[1][1], 3);
  EXPECT_EQ(c[1][2], 6);
  EXPECT_EQ(c[2][1], 6);
  EXPECT_EQ(c[2][2], 14);
  EXPECT_EQ(k[1], 15);
  EXPECT_EQ(k[2], 34);

  TNRowVector s{};
  uint8_t error = 255;
  CreateAndSolveEquations(3, 2, basis, z, s, error);
  ASSERT_EQ(error, 0);
  EXPECT_NEAR(s[1], 1, 1e-12);
  EXPECT_NEAR(s[2], 2, 1e-12);

  for (int i = 1; i <= 3; ++i) basis[i][2] = 0;
  s.Fill(0);
  CreateAndSolveEquations(3, 2, basis, z, s, error);
  EXPECT_EQ(error, SingularSystem);
  EXPECT_EQ(s[1], 0);
}

}  // namespace
}  // namespace LeastSqr
