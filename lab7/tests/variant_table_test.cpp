// The polynomials that stage 1 simulates for each variant, as the work's table of them says.
#include "lab7/variant_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A runs from the highest power down and has Order + 1 values, which ExpectVector relies on when
// it indexes up to Order.
struct Simulated {
  int Variant;
  int16_t Order;
  std::vector<Real> A;  // A[0..P]
};

// Rows 11 to 20 are not listed because the test derives them by changing signs. In each row here
// the first two coefficients are equal; variant 5, for instance, is 1.5 t^5 + 1.5 t^4 - 4.5 t^2 +
// 3.
const Simulated OwnVariants[] = {
    {1, 4, {1, 1, 1, 1, 1}},
    {2, 4, {-0.8, -0.8, 1.3, -3.8, 7}},
    {3, 4, {-1.5, -1.5, 1.5, 1.5, 1.5}},
    {4, 3, {1.5, 1.5, -1.5, 1.5}},
    {5, 5, {1.5, 1.5, 0, -4.5, 0, 3}},
    {6, 4, {1.5, 1.5, 0, -4.5, 0}},
    {7, 4, {1, 1, 1.2, -6, 0}},
    {8, 5, {2, 2, 0, -5, 0, 4}},
    {9, 4, {1, 1, 0, -3, 0}},
    {10, 5, {0.5, 0.5, 0, -4, 0, 8}},
};

void ExpectVector(int variant, int16_t order, const std::vector<Real>& a) {
  PolyRegression::Vector got;
  VariantTable::VariantCoefficients(variant, got);
  EXPECT_EQ(VariantTable::Order(variant), order) << variant;
  for (int k = 0; k <= order; ++k)
    EXPECT_EQ(got[k], a[static_cast<size_t>(k)]) << variant << " " << k;
}

TEST(VariantTable, OwnRowsAndTheirNegatives) {
  VariantTable::LoadVariantTable();
  for (const Simulated& s : OwnVariants) {
    ExpectVector(s.Variant, s.Order, s.A);
    std::vector<Real> negated;
    // Negating a 0 gives -0.0, which still compares equal to 0, so zero coefficients need no
    // special case.
    for (Real x : s.A) negated.push_back(-x);
    ExpectVector(s.Variant + 10, s.Order, negated);
  }
}

TEST(VariantTable, LastFiveAreTheZeroPolynomial) {
  VariantTable::LoadVariantTable();
  for (int v = 21; v <= 25; ++v) {
    EXPECT_EQ(VariantTable::Order(v), 0);
    // Entry counts its columns from 1, unlike the coefficient vector, which starts at 0.
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(VariantTable::Entry(v, k), 0) << v << " " << k;
  }
}

// The entry at P + 1 is in the table but never simulated: the -3 of row 1, the 1 of row 3.
TEST(VariantTable, EntryAfterTheOrderStaysInTheTable) {
  VariantTable::LoadVariantTable();
  EXPECT_EQ(VariantTable::Entry(1, 5), -3);
  // The sign change of rows 11 to 20 covers the unused entry too: -3 in row 1 is 3 in row 11.
  EXPECT_EQ(VariantTable::Entry(11, 5), 3);
  EXPECT_EQ(VariantTable::Entry(3, 5), 1);
  EXPECT_EQ(VariantTable::Entry(1, 6), 0);
}

}  // namespace
