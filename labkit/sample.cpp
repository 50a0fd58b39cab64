/*
 * Draws normal random numbers by rejection and sorts samples in place with a recursive quicksort.
 */
#include <cmath>
#include <utility>

#include "labkit/labkit.h"
#include "runtime/generator.h"

namespace LabKit {

Real NormalRandom(Real mean, Real sigma) {
  Real x, s;
  do {
    x = 2 * Generator::Random() - 1;
    const Real y = 2 * Generator::Random() - 1;
    // A point at the centre would make the logarithm and division fail, so zero is redrawn too.
    s = y * y + x * x;
  } while (s >= 1 || s == 0);
  return x * std::sqrt(-2 * std::log(s) / s) * sigma + mean;
}

namespace {

void Sort(Sample& x, int l, int r) {
  // The pivot is copied because swaps may move its element.
  const Real p = x[(l + r) / 2];
  int i = l, j = r;
  do {
    while (x[i] < p) ++i;
    while (x[j] > p) --j;
    if (i <= j) {
      std::swap(x[i], x[j]);
      ++i;
      --j;
    }
  } while (i <= j);
  if (l < j) Sort(x, l, j);
  if (i < r) Sort(x, i, r);
}

}  // namespace

void SortSample(Sample& x, int n) {
  if (n > 1) Sort(x, 1, n);
}

}  // namespace LabKit
