// The numbers of task 2 of work 5: pooled ranks of two sorted samples and the standardized
// two-sample omega-square statistic formed from them.
#pragma once

#include "labkit/labkit.h"
#include "runtime/pascal_array.h"
#include "runtime/real.h"

namespace OmegaSquare {

inline constexpr int MaxRankedSize = 400;
using Ranks = Array<int, 1, MaxRankedSize>;

// r[s] = s + the number of b[j] below a[s] (ties rank low both ways); both samples sorted.
void PooledRanks(const LabKit::Sample& a, const LabKit::Sample& b, int na, int nb, Ranks& r);
// Z = (T - E) / sqrt(45 V) + 1/6 from the pooled ranks of both samples.
Real OmegaSquareStatistic(int n, int m, const Ranks& r1, const Ranks& r2);
// Sorts both samples and returns the statistic of a against b.
Real Test(LabKit::Sample& a, int na, LabKit::Sample& b, int nb);

}  // namespace OmegaSquare
