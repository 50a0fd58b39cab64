// The graphics edition of the practicum: its texts and widths, a results file per stage under
// the prefix read from "Rout." at every variant step, and the pictures that end stages 1 and 2.
// What it keeps across its hooks is in the practicum's State.
#pragma once

#include "practicum/edition.h"

namespace FitGraph {

// Creating a stage file is tried this many times before the stage is given up.
inline constexpr int StageFileAttempts = 3;

const Practicum::Edition& GraphEdition();

}  // namespace FitGraph
