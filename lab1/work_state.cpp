/*
 * Gives the shared variables their storage, all zero at start.
 */
#include "lab1/work_state.h"

namespace Work {

int32_t StageNumber = 0;
int32_t TrialCount = 0;
float FailureProb = 0;
int32_t PreliminaryDone = 0;

}  // namespace Work
