// What the laboratory works 3, 5, 6 and 7 share: the title and closing screens of shade lines,
// the wait for Enter, the numbers asked for on a line of their own, and the sample unit (normal
// random numbers from the run-time generator, the sort).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "runtime/pascal_array.h"
#include "runtime/real.h"

namespace LabKit {

// count lines of 75 shade characters (code 176), each closed by a line end; none below 1.
void ShadeLines(int count);
// The title screen from the cursor on (the caller clears the screen first): 24 lines of shade
// with the work number and the department, then the prompt to press Enter on the bottom row
// (the 25 lines scroll the screen up by one), and the wait for Enter.
void TitleScreen(int workNumber);
// The closing screen from the cursor on (a caller that wants it alone clears the screen
// first): shadeAbove lines of shade, each of the lines with its line end (an empty one is a
// blank line), shadeBelow lines of shade, then the wait for Enter.
void ClosingScreen(int shadeAbove, std::initializer_list<std::string_view> lines, int shadeBelow);
// Reads keys without echo until Enter (13); every other key is ignored.
void WaitForEnter();

// The prompt on a line of its own, then a number from a typed line (its first token, the rest
// of the line dropped). A slip of the finger must not cost the student the work: text that is
// no number (a letter, a decimal comma, a number too long), or a whole number outside
// min..max, has the prompt written again on the fresh line below the echo, and read again.
int32_t AskWholeNumber(std::string_view prompt, int32_t min, int32_t max);
Real AskReal(std::string_view prompt);

// A sample: room for 500 reals from index 1; only the first n are used.
using Sample = Array<Real, 1, 500>;

// One normal variate by the polar method from two fresh uniform numbers of the run-time
// generator; the second variate of the pair is not used.
Real NormalRandom(Real mean, Real sigma);
// Sorts X[1..n] ascending in place (the quicksort of the DOS edition, so equal keys end up in
// the same order as there).
void SortSample(Sample& x, int n);

}  // namespace LabKit
