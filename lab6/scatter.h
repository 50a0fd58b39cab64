// The scatter plot of work 6: the points of two samples in the square -5..5, drawn through the
// graphics kit. Graphics mode and the wait for Enter are the caller's.
#pragma once

#include "labkit/labkit.h"

namespace Scatter {

// After InitGraphic: border, axes and the points (u[i], v[i]), i = 1..count, with the notice
// to press Enter on the bottom row.
void Draw(const LabKit::Sample& u, const LabKit::Sample& v, int count);

}  // namespace Scatter
