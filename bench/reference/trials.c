/* The plain C loop of work 1's trial generator that its trial rate is measured against. */
#include "bench/reference/trials.h"

int32_t ReferenceCountFailures(int32_t state, int32_t n, float failureProb) {
  int32_t failures = 0;
  for (int32_t i = 0; i < n; ++i) {
    state = (int32_t)((uint32_t)state * 211u + 1663u) % 7875;
    if ((float)state / 7875.0f < failureProb) ++failures;
  }
  return failures;
}
