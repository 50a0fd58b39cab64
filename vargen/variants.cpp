/*
 * Computes the points of a variant and turns them into text lines. Tabulate fills the caller's two
 * tables from the formula picked by number, then shifts them. The caller formats each pair with
 * IdealLine, adds noise to y and formats it again with DataLine.
 */
#include "vargen/variants.h"

#include <cmath>
#include <numbers>

#include "runtime/number_format.h"

namespace Variants {

Real VariantFunction(int n, Real x) {
  constexpr Real Pi = std::numbers::pi;
  switch (n) {
    case 1:
      return 5.1 * std::cos(Pi * x / 40) + std::sin(Pi * x / 20) - 0.33;
    case 2:
      return 2.2 - 14.7 * std::exp(-0.27 * x);
    case 3:
      return 1 / (0.3 * x + 0.22);
    case 4:
      return 2.33 - 2.15 * x + 1.5 * (0.25 * x) * (0.25 * x) - 1.2 * std::sin(2 * x);
    case 5:
      return 3.12 * std::sin(x);
    case 6:
      return 0.17 * std::log(1.27 * x + 0.001) + 1.2;
    case 7:
      return 1.25 * std::exp(-0.253 * x) + 2.124;
    case 8:
      return 1 - 0.25 * std::sin(1.1 * x) + 0.7 * std::cos(x) - 0.5 * std::sin(2.2 * x);
    case 9:
      return std::exp(-0.5 * x) + 2.1 - 0.275 * std::cos(3 * x);
    case 10:
      // This is a tangent; x ends near 19.001, so the angle stays below 0.951, short of pi/2 where
      // the cosine reaches 0.
      return 2 * std::sin(0.05 * x) / std::cos(0.05 * x) - std::exp(0.05 * x);
    default:
      return 0;
  }
}

namespace {

// The smallest value below 0, or 0: subtracting it lifts a negative minimum to exactly 0.
Real NegativeMinimum(const Table& t) {
  // Starting from 0 leaves a table without negative values unshifted.
  Real m = 0;
  for (int i = 1; i <= NumPoints; ++i)
    if (t[i] < m) m = t[i];
  return m;
}

}  // namespace

void Tabulate(int n, Table& X, Table& Y) {
  X[1] = 0.001;
  for (int i = 2; i <= NumPoints; ++i) X[i] = X[i - 1] + 1;
  for (int i = 1; i <= NumPoints; ++i) Y[i] = VariantFunction(n, X[i]);
  // X starts at 0.001 and grows, so mx is 0 and only Y can move.
  const Real mx = NegativeMinimum(X), my = NegativeMinimum(Y);
  for (int i = 1; i <= NumPoints; ++i) {
    X[i] -= mx;
    Y[i] -= my;
  }
}

std::string IdealLine(Real x, Real y) {
  return FormatSci(x, 5) + " " + FormatSci(y, 8);
}
std::string DataLine(Real x, Real y) {
  return FormatSci(x, 5) + " " + FormatSci(y, 10);
}

}  // namespace Variants
