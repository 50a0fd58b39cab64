// The steps that the three tasks of work 6 share: lines and figures written at the cursor, the
// scatter plot shown until Enter, and the one-key yes/no answer.
#pragma once

#include <initializer_list>
#include <string_view>

#include "labkit/labkit.h"
#include "runtime/real.h"

namespace Dialogue {

// Each text closed by a line end.
void Lines(std::initializer_list<std::string_view> lines);
// text, then value fixed in width 7 with 3 decimals ("---" in its place when it is not a
// finite number), then a line end.
void Figure(std::string_view text, Real value);
// Graphics mode with the points (u[i], v[i]) until Enter, then the text screen again.
void ScatterPlot(const LabKit::Sample& u, const LabKit::Sample& v, int count);
// One key; "n" or "N" is no, any other key yes.
bool AnswerYes();

}  // namespace Dialogue
