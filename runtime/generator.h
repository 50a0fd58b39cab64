// The uniform generator of the run time and seeding from the time of day.
#pragma once

#include <cstdint>
#include <string>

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

struct TimeOfDay {
  int Hours, Minutes, Seconds, Hundredths;
  bool operator==(const TimeOfDay&) const = default;
};

// RandSeed := 65536 * (seconds * 256 + hundredths) + (hours * 256 + minutes), from the time of
// day, or from PROBLAB_CLOCK=HH:MM:SS.CC when it is set, or from the seeding clock.
void Randomize();
// A record of the session notes the time each seeding reads, and its replay gives the recorded
// one: while set, Randomize takes its time of day from here.
void SetSeedingClock(TimeOfDay (*clock)());

// "HH:MM:SS.CC", every field two digits and in its range; false for anything else.
bool ParseTimeOfDay(const char* text, TimeOfDay& time);
std::string FormatTimeOfDay(const TimeOfDay& time);
// The time of day seeding reads. A malformed PROBLAB_CLOCK ends the program with a message.
TimeOfDay GetTime();
// Checks PROBLAB_CLOCK at start, so a typo is reported before the dialogue begins.
void CheckClockSetting();

}  // namespace Generator
