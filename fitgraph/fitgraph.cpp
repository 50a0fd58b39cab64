// The approximation practicum, graphics edition.
#include "fitgraph/graph_edition.h"
#include "practicum/practicum.h"

int main() {
  Practicum::Run(FitGraph::GraphEdition());
}
