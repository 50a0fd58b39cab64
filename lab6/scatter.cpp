/*
 * Draws the frame before the points and the notice last, so a count of 0 still gives a complete
 * empty plot.
 */
#include "lab6/scatter.h"

#include "graphkit/graphkit.h"

namespace Scatter {

void Draw(const LabKit::Sample& u, const LabKit::Sample& v, int count) {
  using namespace GraphKit;
  SetHeaderOn();
  DrawPlotFrame({-5.0, -5.0, 5.0, 5.0}, {-5.0, 5.0, 5.0, -5.0}, 6);
  SetLineStyle(1);
  for (int i = 1; i <= count; ++i) DrawPoint(u[i], v[i]);
  GotoXY(25, 25);
  WriteText("Hit <Enter> to continue");
}

}  // namespace Scatter
