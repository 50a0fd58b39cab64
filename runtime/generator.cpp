/*
 * Keeps one 32-bit state that each draw advances before using, so the same seed and the same order
 * of draws repeat the same numbers. Randomize replaces the state from the seeding clock if one is
 * set, otherwise from GetTime.
 */
#include "runtime/generator.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "runtime/cp866.h"
#include "runtime/messages.h"
#include "runtime/run_error.h"

namespace Generator {

uint32_t RandSeed = 0;

namespace {

constexpr Real TwoTo32 = 4294967296.0;
constexpr Real TwoTo31 = 2147483648.0;

void Advance() {
  // Unsigned arithmetic wraps, which is the reduction modulo 2^32.
  RandSeed = RandSeed * 134775813u + 1u;
}

TimeOfDay (*SeedingClock)() = nullptr;

}  // namespace

bool ParseTimeOfDay(const char* text, TimeOfDay& time) {
  const std::string s = text;
  if (s.size() != 11 || s[2] != ':' || s[5] != ':' || s[8] != '.') return false;
  int fields[4];
  for (int f = 0; f < 4; ++f) {
    // Fields start every three characters, at 0, 3, 6 and 9.
    const char hi = s[f * 3], lo = s[f * 3 + 1];
    if (hi < '0' || hi > '9' || lo < '0' || lo > '9') return false;
    fields[f] = (hi - '0') * 10 + (lo - '0');
  }
  if (fields[0] > 23 || fields[1] > 59 || fields[2] > 59) return false;
  time = {fields[0], fields[1], fields[2], fields[3]};
  return true;
}

std::string FormatTimeOfDay(const TimeOfDay& time) {
  char text[16];
  // The remainders keep ordinary fields to two digits, the width ParseTimeOfDay requires.
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%02d", time.Hours % 100, time.Minutes % 100,
                time.Seconds % 100, time.Hundredths % 100);
  return text;
}

void SetSeedingClock(TimeOfDay (*clock)()) {
  SeedingClock = clock;
}

Real Random() {
  Advance();
  return RandSeed / TwoTo32;
}

uint16_t Random(uint16_t n) {
  Advance();
  // Tested after Advance, so a draw with n = 0 still moves the sequence on.
  if (n == 0) return 0;
  return static_cast<uint16_t>((RandSeed >> 16) % n);
}

Real RandomSigned() {
  Advance();
  // Widened to 64 bits because -2^31 has no positive counterpart in 32; that state gives exactly
  // 1.
  const auto value = static_cast<int64_t>(static_cast<int32_t>(RandSeed));
  return static_cast<Real>(value < 0 ? -value : value) / TwoTo31;
}

TimeOfDay GetTime() {
  // Set but empty counts as not set, as "PROBLAB_CLOCK= ./run lab3" means in a shell.
  const char* clock = std::getenv("PROBLAB_CLOCK");
  if (clock != nullptr && *clock != '\0') {
    TimeOfDay time{};
    if (!ParseTimeOfDay(clock, time)) {
      const std::string message = Messages::Line(
          "PROBLAB_CLOCK должно быть ЧЧ:ММ:СС.СС (например, 09:30:00.00), а не \""_cp866, clock,
          "\"");
      RunTime::HaltWithMessage(message.c_str(), 2);
    }
    return time;
  }
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(now.tv_nsec / 10000000)};
}

void CheckClockSetting() {
  // The time is dropped; the call is made for the halt on a malformed setting.
  GetTime();
}

void Randomize() {
  const TimeOfDay t = SeedingClock != nullptr ? SeedingClock() : GetTime();
  // For 09:30:05.25 the upper half is 5 * 256 + 25 = 1305 and the lower 9 * 256 + 30 = 2334.
  RandSeed = 65536u * static_cast<uint32_t>(t.Seconds * 256 + t.Hundredths) +
             static_cast<uint32_t>(t.Hours * 256 + t.Minutes);
}

}  // namespace Generator
