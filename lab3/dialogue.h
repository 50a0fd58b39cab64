// The dialogue steps that the two halves of a pass of work 3 share.
#pragma once

#include <cstdint>

#include "lab3/sample.h"
#include "runtime/real.h"

namespace Dialogue {

// Line end, the reminder to copy the results into the notebook, line end, line end.
void NotebookReminder();
// A number typed up to the line end; text that is not a number is read again with no message
// and no new prompt.
int16_t ReadInteger();
Real ReadReal();
// X[1..n], each in 8 columns with 3 decimals, with nothing between them.
void WriteValues(const Simulation::SampleArray& x, int n);

}  // namespace Dialogue
