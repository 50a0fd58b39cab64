// The picture of work 7: the measurements as points and, after stage 3, the fitted polynomial
// as a broken line, drawn through the graphics kit. Graphics mode and the wait are the caller's.
#pragma once

#include "lab7/poly_regression.h"

namespace PlotPicture {

// After InitGraphic: border, axes, the points (t[i], y[i]) and, when withFit, the segments of
// (t[i], yf[i]), with the notice to press Enter on the bottom row.
void Draw(const PolyRegression::Measurements& t, const PolyRegression::Measurements& y,
          const PolyRegression::Measurements& yf, bool withFit);

}  // namespace PlotPicture
