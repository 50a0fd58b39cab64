// The picture after stages 1 and 3: the measurements as points and, after stage 3, the fitted
// polynomial as a broken line through its values at the measurement points.
#pragma once

#include "lab7/poly_regression.h"

namespace Plot {

// Shows T against Y (and the segments of T against YF when withFit), waits for Enter and
// leaves graphics.
void ShowMeasurements(const PolyRegression::Measurements& t, const PolyRegression::Measurements& y,
                      const PolyRegression::Measurements& yf, bool withFit);

}  // namespace Plot
