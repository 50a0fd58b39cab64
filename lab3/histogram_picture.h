// The picture of work 3: the histogram of the sample's bins, drawn through the graphics kit.
// Graphics mode and the wait for Enter are the caller's.
#pragma once

#include "lab3/pearson.h"
#include "lab3/sample.h"

namespace HistogramPicture {

// After InitGraphic: border, axes and the hatched bars of the histogram of the sorted
// x[1..n], with the notice to press Enter on the bottom row.
void Draw(const Simulation::SampleArray& x, int n, const Pearson::Histogram& hist);

}  // namespace HistogramPicture
