/*
 * A variant number fixes a law and its two parameters; these drive the simulation, and the sorted
 * sample then yields estimates of them. The steps share a caller's array used from index 1.
 * Sorting must come before estimating, since laws 2 and 3 read the ends of the sample as its
 * extremes.
 */
#include "lab3/sample.h"

#include <cmath>

#include "runtime/generator.h"

namespace Simulation {

Law LawOfVariant(int16_t variant) {
  Law law;
  // The remainder keeps the sign of the variant, as the DOS mod did.
  law.LawCode = static_cast<int16_t>(variant % 3 + 1);
  if (variant < 3) law.LawCode = static_cast<int16_t>(variant + 1);
  law.Mu = 0.2 * variant - 2.0;
  law.Sigma = 0.1 * variant + 0.5;
  return law;
}

void SimulateSample(int lawCode, int n, int uniformCount, Real mu, Real sigma, SampleArray& x) {
  for (int i = 1; i <= n; ++i) {
    switch (lawCode) {
      case 1:
        x[i] = -uniformCount / 2.0;
        for (int k = 1; k <= uniformCount; ++k) x[i] = x[i] + Generator::Random();
        // The centred sum has variance uniformCount / 12, so the division brings it to 1 before
        // scaling; with 12 numbers the divisor is 1.
        x[i] = (x[i] * sigma) / std::sqrt(uniformCount / 12.0) + mu;
        break;
      case 2:
        x[i] = (Generator::Random() - 0.5) * sigma * std::sqrt(12.0) + mu;
        break;
      case 3:
        // 1 - Random() keeps the logarithm finite when the number drawn is 0.
        x[i] = mu - std::log(1 - Generator::Random()) * sigma;
        break;
      default:
        break;
    }
  }
}

void SortAscending(SampleArray& x, int n) {
  for (int i = 1; i <= n; ++i) {
    int position = i;
    Real smallest = x[i];
    for (int k = i + 1; k <= n; ++k) {
      if (x[k] < smallest) {
        smallest = x[k];
        position = k;
      }
    }
    x[position] = x[i];
    x[i] = smallest;
  }
}

void EstimateParameters(const SampleArray& x, int lawCode, int n, Real& m, Real& s) {
  Real s1 = 0, s2 = 0;
  for (int i = 1; i <= n; ++i) {
    s1 = s1 + x[i];
    s2 = s2 + x[i] * x[i];
  }
  switch (lawCode) {
    case 1:
      m = s1 / n;
      s = std::sqrt(s2 / n - m * m);
      break;
    case 2:
      m = (x[n] + x[1]) / 2;
      s = (x[n] - x[1]) / std::sqrt(12.0);
      break;
    case 3:
      m = s1 / n;
      s = m - x[1];
      break;
    default:
      m = s1;
      break;
  }
}

}  // namespace Simulation
