// What work 3 remembers from one step to the next. main owns the one instance for the whole
// run and hands it to every step; a fresh State is the work as it starts.
#pragma once

#include <cstdint>

#include "lab3/pearson.h"
#include "lab3/sample.h"
#include "runtime/real.h"

namespace Work {

struct State {
  int16_t Variant = 0;
  Simulation::Law Law;             // what the variant fixes
  int16_t SampleSize = 0;          // n
  Simulation::SampleArray Sample;  // X[1..n], the variational series once sorted
  Real MeanEstimate = 0;           // m
  Real SdEstimate = 0;             // s
  int16_t AnotherHypothesis = 0;   // 0 until the student asks for another hypothesis

  // The histogram of the pass. The probabilities and tails stay from one hypothesis turn (and
  // pass) to the next: a hypothesis other than 1..3 shows those of the turn before.
  Pearson::Histogram Hist;
  Pearson::BinArray BinProb;
  Pearson::Tails Tail;
};

}  // namespace Work
