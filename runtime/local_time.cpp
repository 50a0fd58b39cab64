/*
 * Converts the moment to local calendar fields and formats them with strftime.
 */
#include "runtime/local_time.h"

#include <ctime>

namespace Dates {

std::string Local(std::chrono::system_clock::time_point when, const char* format) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&t, &local);
  char text[64];
  // It is 0 when 64 bytes don't suffice, giving an empty string.
  const std::size_t n = std::strftime(text, sizeof text, format, &local);
  return std::string(text, n);
}

}  // namespace Dates
