/*
 * Counts, for each value, how many of the other sample lie below it, and reduces the squared
 * counts to one standardized distance.
 */
#include "lab5/omega_square.h"

#include <cmath>
#include <cstdint>

namespace OmegaSquare {

void PooledRanks(const LabKit::Sample& a, const LabKit::Sample& b, int na, int nb, Ranks& r) {
  for (int s = 1; s <= na; ++s) {
    int below = 0;
    for (int j = 1; j <= nb; ++j)
      if (b[j] < a[s]) ++below;
    r[s] = s + below;
  }
}

Real OmegaSquareStatistic(int n, int m, const Ranks& r1, const Ranks& r2) {
  const Real nt = n + m;
  int64_t s1 = 0, s2 = 0;
  for (int i = 1; i <= n; ++i) s1 += static_cast<int64_t>(r1[i] - i) * (r1[i] - i);
  for (int j = 1; j <= m; ++j) s2 += static_cast<int64_t>(r2[j] - j) * (r2[j] - j);
  const Real rn = n, rm = m;
  // For {1, 2, 3} against {4, 5, 6}, s1 = 0 and s2 = 27, so t = 81/54 - 35/36 = 0.528.
  const Real t = (rn * static_cast<Real>(s1) + rm * static_cast<Real>(s2)) / (nt * rn * rm) -
                 (4 * rn * rm - 1) / (6 * nt);
  const Real e = (1 + 1 / nt) / 6;
  // Zero when n = m = 1 (1.5 - 1.5), which would leave the return dividing by zero.
  const Real v = (1 + 1 / nt) * (1 + 1 / nt - 0.75 * (1 / rn + 1 / rm)) / 45;
  return (t - e) / std::sqrt(45 * v) + 1.0 / 6;
}

Real Test(LabKit::Sample& a, int na, LabKit::Sample& b, int nb) {
  // PooledRanks takes the index as the rank within a sample, so sorting comes first; the caller's
  // arrays stay reordered.
  LabKit::SortSample(a, na);
  LabKit::SortSample(b, nb);
  Ranks r1, r2;
  PooledRanks(a, b, na, nb, r1);
  PooledRanks(b, a, nb, na, r2);
  return OmegaSquareStatistic(na, nb, r1, r2);
}

}  // namespace OmegaSquare
