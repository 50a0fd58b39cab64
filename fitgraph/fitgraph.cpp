// The approximation practicum, graphics edition.
#include "fitgraph/graph_edition.h"
#include "console/console.h"
#include "practicum/practicum.h"
#include "suite/command_line.h"

int main(int argc, char** argv) {
  const Suite::Work& work = Suite::TakeArguments(argc, argv, "fitgraph");
  // Set before Run, so the work's least columns and rows are already in place when the practicum
  // starts.
  Console::SetLeastSize(work.LeastColumns, work.LeastRows);
  Practicum::Run(FitGraph::GraphEdition());
}
