// The second half of a pass of work 3: the histogram picture and table, then the hypothesis
// turns with the probabilities of the subintervals and the Pearson statistic, until the student
// wants no other hypothesis. Needs a sample with xmax > xmin.
#pragma once

#include "lab3/work_state.h"

namespace HistogramPass {

void HistogramAndTest(Work::State& s);

}  // namespace HistogramPass
