/*
 * Draws the bars in the data's own coordinates, inside a frame scaled to the sample and its
 * tallest bar.
 */
#include "lab3/histogram_picture.h"

#include "graphkit/graphkit.h"

namespace HistogramPicture {

void Draw(const Simulation::SampleArray& x, int n, const Pearson::Histogram& hist) {
  using namespace GraphKit;
  const Real h = hist.BinWidth;
  Real tallestBar = 0;
  for (int j = 1; j <= Pearson::Bins; ++j)
    if (hist.BarHeight[j] > tallestBar) tallestBar = hist.BarHeight[j];
  // The prompt first: the border's bottom line is drawn over its row.
  GotoXY(20, 25);
  WriteText("Hit <Enter> to continue");
  // Three bin widths are left on each side: a sample from 2 to 10 has h = 1 and a frame from -1 to
  // 13.
  DrawPlotFrame({hist.BinEdges[1] - 3 * h, 0, x[n] + 3 * h, 1.5 * tallestBar},
                {x[1] - 3 * h, 1.5 * tallestBar, x[n] + 3 * h, 0}, 14);
  for (int j = 1; j <= Pearson::Bins; ++j) {
    const Real left = hist.BinEdges[j], right = hist.BinEdges[j + 1], top = hist.BarHeight[j];
    SetLineStyle(1);
    Hatch(left, top, right, 0, 5);
    SetLineStyle(0);
    // Outlined after the hatching, with the line style set back to 0.
    DrawRectangle(left, top, right, 0, false);
  }
}

}  // namespace HistogramPicture
