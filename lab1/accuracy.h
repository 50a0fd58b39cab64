// The accuracy dialogue of work 1: series of trials until the student is satisfied with the
// accuracy of the estimates, then the final results.
#pragma once

#include <cstdint>

namespace Accuracy {

// Stage 2 runs the scheme dialogue (a preliminary series of 100 trials, then series whose size
// follows from a required error); any other stage the element dialogue (the student enlarges N).
// Starts with Work::TrialCount and Work::FailureProb; returns after the final results.
void TrialDialogue(int32_t stage);

// "УВЕРЕНЫ ЛИ ВЫ ..." after an answer; the caller reads the confirmation.
void ConfirmAnswer();

}  // namespace Accuracy
