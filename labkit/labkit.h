// What the laboratory works 3, 5, 6 and 7 share: the title screen of shade lines, the wait for
// Enter, and the sample unit (normal random numbers from the run-time generator, the sort).
#pragma once

#include "runtime/pascal_array.h"
#include "runtime/real.h"

namespace LabKit {

// count lines of 75 shade characters (code 176), each closed by a line end; none below 1.
void ShadeLines(int count);
// The title screen from the cursor on (the caller clears the screen first): 24 lines of shade
// with the work number and the department, then the prompt to press Enter on the bottom row
// (the 25 lines scroll the screen up by one), and the wait for Enter.
void TitleScreen(int workNumber);
// Reads keys without echo until Enter (13); every other key is ignored.
void WaitForEnter();

// A sample: room for 500 reals from index 1; only the first n are used.
using Sample = Array<Real, 1, 500>;

// One normal variate by the polar method from two fresh uniform numbers of the run-time
// generator; the second variate of the pair is not used.
Real NormalRandom(Real mean, Real sigma);
// Sorts X[1..n] ascending in place (the quicksort of the DOS edition, so equal keys end up in
// the same order as there).
void SortSample(Sample& x, int n);

}  // namespace LabKit
