/* The plain C loop of work 1's trial generator, from a state: the failures of n trials. */
#pragma once
#include <stdint.h>
#ifdef __cplusplus
extern "C" {
#endif
int32_t ReferenceCountFailures(int32_t state, int32_t n, float failureProb);
#ifdef __cplusplus
}
#endif
