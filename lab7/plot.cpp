/*
 * Brackets the drawing between entering and leaving graphics mode and holds the picture until
 * Enter, so that it can be seen.
 */
#include "lab7/plot.h"

#include "graphsession/graphsession.h"
#include "lab7/plot_picture.h"
#include "labkit/labkit.h"

namespace Plot {

void ShowMeasurements(const PolyRegression::Measurements& t, const PolyRegression::Measurements& y,
                      const PolyRegression::Measurements& yf, bool withFit) {
  GraphKit::InitGraphic();
  PlotPicture::Draw(t, y, yf, withFit);
  LabKit::WaitForEnter();
  GraphKit::LeaveGraphic();
}

}  // namespace Plot
