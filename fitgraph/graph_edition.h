// The graphics edition of the practicum: its texts and widths, a results file per stage under
// the prefix read from "Rout." at every variant step, and the pictures that end stages 1 and 2.
#pragma once

#include <cstdint>

#include "practicum/edition.h"
#include "runtime/pascal_array.h"
#include "runtime/text_file.h"

namespace FitGraph {

extern TextFile StageFile;
extern Array<int16_t, 1, 3> StageFits;  // families of the stage-2 passes, 0 where none
extern int16_t StagePass;
extern char Key;  // the key that opened the last picture, upper case

// Creating a stage file is tried this many times before the stage is given up.
inline constexpr int StageFileAttempts = 3;

const Practicum::Edition& GraphEdition();

}  // namespace FitGraph
