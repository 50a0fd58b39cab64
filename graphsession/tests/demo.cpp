// The kit's demonstration: the bar chart and the approximation plot of the practicum, the
// histogram of work 3, the two pictures of work 5, the scatter plot of work 6 and the plot of
// work 7, on sample data, through the real console and presenters. Each picture waits for Enter.
// Run with PROBLAB_GRAPHICS and PROBLAB_PICTURES to see and keep them; an argument (bar, plot,
// work3, work5, scatter, work7) shows only that one.
#include <string>

#include "console/console.h"
#include "graphkit/graphkit.h"
#include "graphkit/tests/sample_pictures.h"
#include "graphsession/graphsession.h"

namespace {

void WaitForEnter() {
  while (Console::ReadKey() != 13) {
  }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace GraphKit;
  const std::string only = argc > 1 ? argv[1] : "";
  Console::SetLeastSize(80, 24);  // as the works
  Console::ClrScr();
  Console::WriteLn("The kit's pictures; Enter goes on.");
  if (only.empty() || only == "bar") {
    InitGraphic();
    Samples::DeviationChart();
    WaitForEnter();
    LeaveGraphic();
    Console::WriteLn("Back from the bar chart.");
  }
  if (only.empty() || only == "plot") {
    InitGraphic();
    Samples::ApproximationPlot();
    WaitForEnter();
    LeaveGraphic();
    Console::WriteLn("Back from the approximation plot.");
  }
  if (only.empty() || only == "work3") {
    InitGraphic();
    Samples::HistogramOfWork3(4);
    WaitForEnter();
    LeaveGraphic();
    Console::WriteLn("Back from the histogram of work 3.");
  }
  if (only.empty() || only == "work5") {
    const Samples::Binned sample = Samples::SampleOfWork5(50);
    InitGraphic();
    Samples::DistributionFunction(sample);
    WaitForEnter();
    Samples::HistogramOfWork5(sample);
    WaitForEnter();
    LeaveGraphic();
    Console::WriteLn("Back from the pictures of work 5.");
  }
  if (only.empty() || only == "scatter") {
    InitGraphic();
    Samples::ScatterPlot(200);
    WaitForEnter();
    LeaveGraphic();
    Console::WriteLn("Back from the scatter plot of work 6.");
  }
  if (only.empty() || only == "work7") {
    InitGraphic();
    Samples::PlotOfWork7(2, true);
    WaitForEnter();
    LeaveGraphic();
    Console::WriteLn("Back from the plot of work 7.");
  }
  Console::WriteLn("Done.");
  return 0;
}
