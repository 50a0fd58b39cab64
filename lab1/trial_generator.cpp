#include "lab1/trial_generator.h"

namespace TrialGenerator {

int32_t GeneratorState = 0;

namespace {

// The 32-bit product and sum, wrapping as the DOS edition's did, computed unsigned so that
// the overflow is defined: the low 32 bits are the same, and the loop of a series stays as short
// as a plain C loop (no widening to 64 bits on every draw).
int32_t Wrap(int32_t factor, int32_t x, int32_t addend) {
  return static_cast<int32_t>(static_cast<uint32_t>(factor) * static_cast<uint32_t>(x) +
                              static_cast<uint32_t>(addend));
}

}  // namespace

void Start(int32_t groupNumber) {
  GeneratorState = Wrap(100, groupNumber, 12345);
}

float Draw() {
  GeneratorState = Wrap(211, GeneratorState, 1663) % 7875;
  return static_cast<float>(GeneratorState) / 7875.0f;
}

int32_t CountFailures(int32_t n, float failureProb) {
  int32_t failures = 0;
  for (int32_t left = n; left > 0; --left)
    if (Draw() < failureProb) ++failures;
  return failures;
}

}  // namespace TrialGenerator
