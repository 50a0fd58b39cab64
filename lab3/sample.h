// The sample of work 3: the law and parameters that a variant fixes, the simulation of the
// sample, its variational series (ascending order) and the estimates of its parameters.
#pragma once

#include <cstdint>

#include "runtime/pascal_array.h"
#include "runtime/real.h"

namespace Simulation {

inline constexpr int Capacity = 1000;
using SampleArray = Array<Real, 1, Capacity>;

// The simulated law: 1 normal, 2 uniform, 3 exponential; a negative variant gives 0 or less.
struct Law {
  int16_t LawCode = 0;
  Real Mu = 0;
  Real Sigma = 0;
};
Law LawOfVariant(int16_t variant);

// Fills X[1..n] by the law; a code other than 1..3 leaves X as it is. A normal value is the
// sum of uniformCount uniform numbers, centred and scaled.
void SimulateSample(int lawCode, int n, int uniformCount, Real mu, Real sigma, SampleArray& x);
// Selection sort of X[1..n], the first smallest kept on ties.
void SortAscending(SampleArray& x, int n);

// m and s of the sorted sample by the simulated law; for a code other than 1..3, m is the sum
// of the sample and s keeps the value it comes in with.
void EstimateParameters(const SampleArray& x, int lawCode, int n, Real& m, Real& s);

}  // namespace Simulation
