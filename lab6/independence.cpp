/*
 * Reduces samples to the figures used to judge independence. Means feed the variances and
 * covariance, which feed the correlation; ranks feed Spearman's coefficient, and sign counts feed
 * chi-square. The caller passes each result on to the next step with the same n, as nothing is
 * kept between calls.
 */
#include "lab6/independence.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Independence {

namespace {

constexpr Real Undefined = std::numeric_limits<Real>::quiet_NaN();

}  // namespace

Real SampleMean(const LabKit::Sample& x, int n) {
  Real sum = 0;
  for (int i = 1; i <= n; ++i) sum += x[i];
  return sum / n;
}

Real SampleVariance(const LabKit::Sample& x, int n, Real m) {
  Real sum = 0;
  for (int i = 1; i <= n; ++i) sum += (x[i] - m) * (x[i] - m);
  return sum / n;
}

// Mean of the products less the product of the means, so mx and my must be the means of these same
// n elements.
Real SampleCovariance(const LabKit::Sample& x, const LabKit::Sample& y, int n, Real mx, Real my) {
  Real sum = 0;
  for (int i = 1; i <= n; ++i) sum += x[i] * y[i];
  return sum / n - mx * my;
}

void RankSample(const LabKit::Sample& x, int n, Ranks& r) {
  LabKit::Sample w = x;
  Ranks p;
  for (int i = 1; i <= n; ++i) p[i] = i;
  for (int i = 1; i <= n - 1; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (w[j] < w[i]) {
        std::swap(w[i], w[j]);
        std::swap(p[i], p[j]);
      }
  // p[i] is the original index of the i-th smallest value, so this inverts p: for {3, 1, 2}, p
  // ends as {2, 3, 1} and r as {3, 1, 2}.
  for (int i = 1; i <= n; ++i) r[p[i]] = i;
}

Real SpearmanRho(const Ranks& r, const Ranks& s, int n) {
  // The mean of the ranks 1..n, which holds because ranks are a permutation without ties; n = 5
  // gives 3.
  const Real c = (n + 1) / 2.0;
  Real sum = 0;
  for (int i = 1; i <= n; ++i) sum += (s[i] - c) * (r[i] - c);
  const Real rn = n;
  const Real denominator = rn * (rn * rn - 1);
  return denominator != 0 ? 12 * sum / denominator : Undefined;
}

Table SignTable(const LabKit::Sample& x, const LabKit::Sample& h, int n) {
  Table t;
  for (int i = 1; i <= n; ++i) {
    if (x[i] < 0)
      ++(h[i] < 0.5 ? t.A : t.B);
    else
      ++(h[i] < 0.5 ? t.C : t.D);
  }
  return t;
}

Real Correlation(Real cov, Real dx, Real dy) {
  const Real spread = std::sqrt(dx * dy);
  // A spread past the range of reals would make r = 0 whatever the samples.
  return spread > 0 && std::isfinite(spread) ? cov / spread : Undefined;
}

Real ChiSquare(const Table& t, int n) {
  const Real a = t.A, b = t.B, c = t.C, d = t.D;
  const Real denominator = (a + b) * (c + d) * (a + c) * (b + d);
  return denominator != 0 ? n * (a * d - b * c) * (a * d - b * c) / denominator : Undefined;
}

}  // namespace Independence
