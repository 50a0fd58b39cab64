// The approximation practicum, graphics edition.
#include "fitgraph/graph_edition.h"
#include "fittext/practicum.h"

int main() {
  Practicum::Run(FitGraph::GraphEdition());
}
