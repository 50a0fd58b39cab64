/*
 * Draws values of four laws, bins a sorted sample and measures its largest distance from a
 * hypothesis's distribution function. MakeBounds must run before CountBins, and both MakeBounds
 * and Lambda need x[1..n] already ascending. Draw numbers its laws differently from the
 * hypotheses: code 1 is normal, type 1 exponential.
 */
#include "lab5/kolmogorov.h"

#include <cmath>
#include <numbers>

#include "runtime/generator.h"

namespace Kolmogorov {

namespace {

// b when a <= b, else a.
Real Max(Real a, Real b) {
  return a <= b ? b : a;
}

// The uniform number of the simulation, kept in [0, 1): the one state whose signed magnitude is
// 2^31 would give exactly 1, and with it an infinite exponential value; it reads as 0.
Real UniformNumber() {
  const Real u = Generator::RandomSigned();
  return u < 1 ? u : 0;
}

}  // namespace

Real NormalCdf(Real x) {
  constexpr Real c1 = 0.196854, c2 = 0.115194, c3 = 0.000344, c4 = 0.019527;
  // The approximation serves |x| and the left half follows by symmetry; at 0, y is 1 and the
  // result 0.5.
  const Real a = x > 0 ? x : -x;
  const Real a2 = a * a;
  const Real y = 1 + c1 * a + c2 * a2 + c3 * a2 * a + c4 * a2 * a2;
  const Real y2 = y * y;
  const Real q = 1 - 0.5 / (y2 * y2);
  return x > 0 ? q : 1 - q;
}

Real HypothesisCdf(Real x, int type) {
  switch (type) {
    case Exponential:
      return x >= 0 ? 1 - std::exp(-x) : 0;
    case Cauchy:
      return std::atan(x - 15) / std::numbers::pi + 0.5;
    case Uniform:
      return x <= 0 ? 0 : x < 1 ? x : 1;
    default:
      return NormalCdf(x);
  }
}

Real Draw(int code) {
  if (code == 1) return LabKit::NormalRandom(0.0, 1.0);
  const Real u = UniformNumber();
  if (code == 2) return u;
  if (code == 3) return -std::log(1 - u);
  const Real t = (u - 0.5) * std::numbers::pi;
  return std::sin(t) / std::cos(t) + 15;
}

Real MakeBounds(const LabKit::Sample& x, int n, int k, Bounds& b) {
  // The 0.01 margins keep both extremes strictly inside, as CountBins needs: for values 0 to 0.98
  // and k = 10, h is 0.1 and the edges run from -0.01 to 0.99.
  b[1] = x[1] - 0.01;
  const Real h = (x[n] + 0.02 - x[1]) / k;
  for (int j = 2; j <= k + 1; ++j) b[j] = b[j - 1] + h;
  return h;
}

void CountBins(const LabKit::Sample& x, const Bounds& b, int n, int k, Counts& counts) {
  for (int j = 1; j <= k; ++j) {
    counts[j] = 0;
    for (int i = 1; i <= n; ++i)
      if (b[j] < x[i] && x[i] < b[j + 1]) ++counts[j];
  }
}

Real Lambda(const LabKit::Sample& x, int n, int type) {
  // Lower than any difference of two probabilities, so the first one replaces it. A single value
  // 0.3 against the uniform law gives plus 0.7, minus 0.3.
  Real plus = -10, minus = -10;
  for (int i = 1; i <= n; ++i)
    plus = Max(plus, static_cast<Real>(i) / n - HypothesisCdf(x[i], type));
  for (int i = 1; i <= n; ++i)
    minus = Max(minus, HypothesisCdf(x[i], type) - static_cast<Real>(i - 1) / n);
  return std::sqrt(static_cast<Real>(n)) * Max(plus, minus);
}

}  // namespace Kolmogorov
