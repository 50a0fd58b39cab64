// The reliability figures of work 1, in single precision as the work computes them: the
// failure probabilities of the 22 element variants, the failure probabilities of the seven
// schemes of four elements, and the admissible range of the number of trials for a required
// error.
#pragma once

#include <cstdint>

#include "runtime/pascal_array.h"

namespace Reliability {

inline constexpr int32_t VariantCount = 22;
inline constexpr int32_t SchemeCount = 7;

using ElementTable = Array<float, 1, VariantCount>;
using SchemeTable = Array<float, 1, SchemeCount>;
using Elements = Array<float, 1, 4>;

// T[1] = 0.09, T[k] = T[k-1] + 0.01: accumulated by repeated single-precision additions, so the
// last entries differ from 0.30 in the last bits, as the students' figures do.
ElementTable ElementFailureTable();

// Q[1..7] from the reliabilities p1..p4 (each formula evaluated left to right in single
// precision with q = 1 - p).
SchemeTable SchemeFailureTable(const Elements& p);

// Numbers of trials for a required error eps given the failure frequency r of the last series:
// MinTrials = trunc(6.636 r (1 - r) / eps^2), MaxTrials = trunc(1.659 / eps^2); MinTrials never
// exceeds MaxTrials.
int32_t MinTrials(float r, float eps);
int32_t MaxTrials(float eps);
// True when eps leaves at least one admissible number of trials and MaxTrials fits in 32 bits;
// otherwise (eps = 0, eps too small, or eps so large that 1.659 / eps^2 < 1) no number of trials
// could ever be typed.
bool ErrorUsable(float eps);

}  // namespace Reliability
