// The global state of work 1 that the main module and the trial dialogue share.
#pragma once

#include <cstdint>

namespace Work {

extern int32_t StageNumber;
extern int32_t TrialCount;       // N: the size of the next series
extern float FailureProb;        // P: the probability that one trial fails
extern int32_t PreliminaryDone;  // 1 once the first series of the scheme has run

}  // namespace Work
