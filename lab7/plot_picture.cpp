#include "lab7/plot_picture.h"

#include "graphkit/graphkit.h"
#include "lab7/texts.h"

namespace PlotPicture {

void Draw(const PolyRegression::Measurements& t, const PolyRegression::Measurements& y,
          const PolyRegression::Measurements& yf, bool withFit) {
  using namespace GraphKit;
  DefineWindow(1, 0, 0, 79, 199);
  SelectWindow(1);
  // The axes are labelled in this world; the plot below uses a narrower one in x, as the
  // DOS edition did.
  DefineWorld(1, -3.0, -10.0, 3.0, 10.0);
  SelectWorld(1);
  GotoXY(20, 25);
  WriteText(Lab7Texts::HitEnter);
  DrawBorder();
  DrawAxis(7, -7, 0, 0, 0, 10, 1, 1, false);
  DefineWorld(2, -2.5, 10.0, 2.5, -10.0);
  SelectWorld(2);
  DefineWindow(2, 4, 14, 77, 175);
  SelectWindow(2);
  SetLineStyle(0);
  for (int i = 1; i <= PolyRegression::NumPoints; ++i) {
    if (withFit && i < PolyRegression::NumPoints) DrawLine(t[i], yf[i], t[i + 1], yf[i + 1]);
    DrawPoint(t[i], y[i]);
  }
}

}  // namespace PlotPicture
