// One series of N simulated trials with its printout, and the estimates it leaves.
#pragma once

#include <cstdint>

namespace Series {

extern int32_t FailureCount;  // F: failures in the last series
extern float FailureFreq;     // r = F / N
extern float ReliabilityEst;  // s = 1 - r
extern float StatError;       // e = 2.576 sqrt(s r / N): half-width of the 99 % interval

// Runs Work::TrialCount trials with Work::FailureProb on the generator of the stage and prints
// the estimates; stage 1 speaks of the element, any other stage of the scheme.
void TrialSeries(int32_t stage);

}  // namespace Series
