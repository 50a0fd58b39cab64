#include "lab6/scatter.h"

#include "graphkit/graphkit.h"

namespace Scatter {

void Draw(const LabKit::Sample& u, const LabKit::Sample& v, int count) {
  using namespace GraphKit;
  SetHeaderOn();
  DefineWindow(1, 0, 0, 79, 199);
  SelectWindow(1);
  DefineWorld(1, -5.0, -5.0, 5.0, 5.0);
  SelectWorld(1);
  DrawBorder();
  DrawAxis(7, -7, 0, 0, 0, 10, 1, 1, false);
  DefineWorld(2, -5.0, 5.0, 5.0, -5.0);
  SelectWorld(2);
  DefineWindow(2, 4, 6, 77, 175);
  SelectWindow(2);
  SetLineStyle(1);
  for (int i = 1; i <= count; ++i) DrawPoint(u[i], v[i]);
  GotoXY(25, 25);
  WriteText("Hit <Enter> to continue");
}

}  // namespace Scatter
