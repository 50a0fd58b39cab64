// The variant data of the practicum: the ten test functions, the abscissas, the shift to
// non-negative values and the lines of the two files of a variant.
#pragma once

#include <string>

#include "runtime/pascal_array.h"
#include "runtime/real.h"

namespace Variants {

inline constexpr int MaxVariant = 10;
inline constexpr int NumPoints = 20;
using Table = Array<Real, 1, NumPoints>;

// f_N(x) of variant 1..10.
Real VariantFunction(int n, Real x);
// x(i) = 0.001 + (i - 1) and y(i) = f_N(x(i)), both lifted so that a negative minimum becomes 0.
void Tabulate(int n, Table& X, Table& Y);
// A line of the ideal file (x and y with 2 digits) and of the data file (y with 4 digits).
std::string IdealLine(Real x, Real y);
std::string DataLine(Real x, Real y);

}  // namespace Variants
