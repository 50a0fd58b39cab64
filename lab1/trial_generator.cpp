#include "lab1/trial_generator.h"

namespace TrialGenerator {

int32_t GeneratorState = 0;

// Wrapping 32-bit products and sums, without the undefined behaviour of signed overflow.
static int32_t Wrap(int64_t x) {
  return static_cast<int32_t>(static_cast<uint32_t>(x));
}

void Start(int32_t groupNumber) {
  GeneratorState = Wrap(int64_t{groupNumber} * 100 + 12345);
}

float Draw() {
  GeneratorState = Wrap(int64_t{211} * GeneratorState + 1663) % 7875;
  return static_cast<float>(GeneratorState) / 7875.0f;
}

int32_t CountFailures(int32_t n, float failureProb) {
  int32_t failures = 0;
  for (int32_t left = n; left > 0; --left)
    if (Draw() < failureProb) ++failures;
  return failures;
}

}  // namespace TrialGenerator
