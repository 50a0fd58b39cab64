// The uniform generator of the run time and seeding from the time of day.
#pragma once

#include <cstdint>

#include "runtime/real.h"

namespace Generator {

// The 32-bit state; 0 when a program starts. Every draw first advances it:
// RandSeed := RandSeed * 134775813 + 1 (mod 2^32).
extern uint32_t RandSeed;

// A real in [0, 1): RandSeed (unsigned) / 2^32.
Real Random();
// An integer in 0..n-1: the upper 16 bits of RandSeed modulo n; 0 when n = 0.
uint16_t Random(uint16_t n);
// lab5's form: advances, then |RandSeed read as signed 32-bit| / 2^31.
Real RandomSigned();

// RandSeed := 65536 * (seconds * 256 + hundredths) + (hours * 256 + minutes), from the time of
// day, or from PROBLAB_CLOCK=HH:MM:SS.CC when it is set.
void Randomize();

struct TimeOfDay {
  int Hours, Minutes, Seconds, Hundredths;
};
// The time of day seeding reads. A malformed PROBLAB_CLOCK ends the program with a message.
TimeOfDay GetTime();
// Checks PROBLAB_CLOCK at start, so a typo is reported before the dialogue begins.
void CheckClockSetting();

}  // namespace Generator
