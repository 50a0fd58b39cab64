// Draws the sample pictures and saves them as PNG files in the folder given (default: the
// current one), without a terminal: for looking at the kit's drawing. Given a width and a
// height too, it saves the pictures drawn at that size instead of the framebuffer.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "graphkit/kit_state.h"
#include "graphkit/png_image.h"
#include "graphkit/render.h"
#include "graphkit/tests/sample_pictures.h"

int main(int argc, char** argv) {
  using namespace GraphKit;
  const std::string dir = argc > 1 ? argv[1] : ".";
  const int width = argc > 3 ? std::atoi(argv[2]) : 0, height = argc > 3 ? std::atoi(argv[3]) : 0;
  auto save = [&](const char* name) {
    const std::string path = dir + "/" + name;
    const Bitmap image =
        width > 0 && height > 0 ? Render::AtSize(Screen(), width, height) : Screen().Pixels;
    if (!SavePng(image, path)) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  };
  Kit::Reset();
  Samples::DeviationChart();
  save("bar-chart.png");
  Kit::Reset();
  Samples::ApproximationPlot();
  save("approximation.png");
  const Samples::Binned s = Samples::SampleOfWork5(50);
  Kit::Reset();
  Samples::DistributionFunction(s);
  save("distribution.png");
  Samples::HistogramOfWork5(s);
  save("histogram.png");
  Kit::Reset();
  Samples::ScatterPlot(200);
  save("scatter.png");
  Kit::Reset();
  Samples::SymbolsAndStyles();
  save("symbols.png");
  return 0;
}
