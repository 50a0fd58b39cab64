// The state of one pass of work 3 that the main module fills and the histogram half reads.
#pragma once

#include <cstdint>

#include "lab3/sample.h"
#include "runtime/real.h"

namespace Work {

extern int16_t SampleSize;              // n
extern Simulation::SampleArray Sample;  // X[1..n], the variational series once sorted
extern Real MeanEstimate;               // m
extern Real SdEstimate;                 // s
extern int16_t AnotherHypothesis;       // 0 until the student asks for another hypothesis

}  // namespace Work
