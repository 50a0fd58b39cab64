// The clock of the server's timers (rate limits, session expiry), given to each of them so that
// the tests can move it.
#pragma once

#include <chrono>
#include <functional>

namespace Class {

using Instant = std::chrono::steady_clock::time_point;
using Duration = std::chrono::steady_clock::duration;
using Clock = std::function<Instant()>;

inline Clock SteadyClock() {
  return [] { return std::chrono::steady_clock::now(); };
}

}  // namespace Class
