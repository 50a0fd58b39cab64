// A long series of trials in parts, with a sign of life: a slip of a zero makes a series of
// two thousand million trials, which runs for many seconds. Once a series has run for a second
// its share done is shown at the start of its line, and erased before the series returns, so
// that the results are written on the very line and the screen stays as without it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string_view>

namespace SeriesProgress {

using Clock = std::chrono::steady_clock;

// Parts small enough to look at the clock often, large enough to cost nothing.
inline constexpr int32_t PartSize = int32_t{1} << 20;
inline constexpr Clock::duration Quiet = std::chrono::seconds(1);

// Where the share is shown: the clock and the writer of CP866 text at the cursor (a CR goes
// back to the line's start).
struct Display {
  std::function<Clock::time_point()> Now;
  std::function<void(std::string_view)> Write;
};

// count(k) runs the next k trials and gives their failures; CountInParts runs n trials in parts
// and gives the sum. Without a display (not on a terminal) it is one call of count(n).
int32_t CountInParts(int32_t n, const std::function<int32_t(int32_t)>& count,
                     const Display* display);

}  // namespace SeriesProgress
