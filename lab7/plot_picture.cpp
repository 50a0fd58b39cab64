#include "lab7/plot_picture.h"

#include "graphkit/graphkit.h"
#include "lab7/texts.h"

namespace PlotPicture {

void Draw(const PolyRegression::Measurements& t, const PolyRegression::Measurements& y,
          const PolyRegression::Measurements& yf, bool withFit) {
  using namespace GraphKit;
  // The prompt first: the border's bottom line is drawn over its row.
  GotoXY(20, 25);
  WriteText(Lab7Texts::HitEnter);
  // The axes are labelled in a world wider in x than the one the points are drawn in, as the
  // DOS edition did.
  DrawPlotFrame({-3.0, -10.0, 3.0, 10.0}, {-2.5, 10.0, 2.5, -10.0}, 14);
  SetLineStyle(0);
  for (int i = 1; i <= PolyRegression::NumPoints; ++i) {
    if (withFit && i < PolyRegression::NumPoints) DrawLine(t[i], yf[i], t[i + 1], yf[i + 1]);
    DrawPoint(t[i], y[i]);
  }
}

}  // namespace PlotPicture
