// The table of the hidden polynomials: 25 rows of 10 entries and the true order of each row.
// Rows 1-10 are the work's own, rows 11-20 their negatives, rows 21-25 the zero polynomial.
#pragma once

#include <cstdint>

#include "lab7/poly_regression.h"

namespace VariantTable {

inline constexpr int NumVariants = 25;

// Refills the table (stage 1 does it each time it starts).
void LoadVariantTable();
// Entry 1..10 of row 1..25, and the order of the row.
Real Entry(int row, int k);
int16_t Order(int row);
// The coefficient vector that stage 1 simulates for the variant: A[0] = entry 1 and A[k] =
// entry k for k = 1..10, so the first entry serves twice and the entry at P + 1 never counts.
void VariantCoefficients(int row, PolyRegression::Vector& a);

}  // namespace VariantTable
