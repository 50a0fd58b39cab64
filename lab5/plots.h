// The two pictures of a simulated sample in task 1 of work 5, drawn through the graphics kit:
// the empirical distribution function and the histogram of the ten bins. Graphics mode and
// the waits for Enter are the caller's.
#pragma once

#include "lab5/kolmogorov.h"
#include "labkit/labkit.h"

namespace Plots {

// After InitGraphic: the staircase of the sorted x[1..n] and the level of probability 1.
void DistributionFunction(const LabKit::Sample& x, int n, Real h);
// Clears the graphics screen and draws the hatched bars of counts / (n h).
void Histogram(const LabKit::Sample& x, int n, const Kolmogorov::Bounds& b, Real h,
               const Kolmogorov::Counts& counts, int k);

}  // namespace Plots
