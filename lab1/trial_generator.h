// The trial generator of work 1 (its own, not the run time's): a 32-bit signed state advanced
// by state := (211 * state + 1663) mod 7875, each draw giving state / 7875 in single precision.
// Every stage starts it from the group number, so a group replays the same trials in every run.
#pragma once

#include <cstdint>

namespace TrialGenerator {

extern int32_t GeneratorState;

// The largest group number for which the generator stays non-negative: above it
// 211 * (100 * group + 12345) + 1663 leaves the 32-bit range, the state wraps below zero and
// every trial would fail.
inline constexpr int32_t MaxGroupNumber = ((INT32_MAX - 1663) / 211 - 12345) / 100;

// GeneratorState := group * 100 + 12345.
void Start(int32_t groupNumber);
// Advances the state (32-bit signed arithmetic, wrapping as the DOS edition's did; the remainder
// takes the sign of the dividend) and returns state / 7875.
float Draw();
// One series: draws n numbers and counts those below failureProb (n below 1 draws nothing).
int32_t CountFailures(int32_t n, float failureProb);

}  // namespace TrialGenerator
