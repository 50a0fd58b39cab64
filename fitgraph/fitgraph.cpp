// The approximation practicum, graphics edition.
#include "fitgraph/graph_edition.h"
#include "practicum/practicum.h"
#include "suite/command_line.h"

int main(int argc, char** argv) {
  Suite::TakeArguments(argc, argv, "fitgraph");
  Practicum::Run(FitGraph::GraphEdition());
}
