/*
 * With a display, a series longer than PartSize is run part by part, with a look at the clock
 * after each part but the last; the share text overwrites itself after a CR.
 */
#include "lab1/series_progress.h"

#include <algorithm>
#include <string>

#include "runtime/cp866.h"
#include "runtime/number_format.h"

namespace SeriesProgress {

namespace {

std::string Share(int32_t done, int32_t n) {
  // 64 bits, because done * 100 leaves the 32-bit range above 21474836. The quotient is cut:
  // 2097152 of 3145728 gives 66.
  const auto percent = static_cast<int32_t>(int64_t{done} * 100 / n);
  return std::string("Проведено испытаний"_cp866) + FormatInt(done, 11) + std::string(" из"_cp866) +
         FormatInt(n, 11) + FormatInt(percent, 4) + " %";
}

}  // namespace

int32_t CountInParts(int32_t n, const std::function<int32_t(int32_t)>& count,
                     const Display* display) {
  if (display == nullptr || n <= PartSize) return count(n);
  const Clock::time_point start = display->Now();
  std::string shown;
  int32_t failures = 0;
  for (int32_t done = 0; done < n;) {
    const int32_t part = std::min(PartSize, n - done);
    failures += count(part);
    done += part;
    if (done < n && display->Now() - start >= Quiet) {
      shown = Share(done, n);
      display->Write("\r" + shown);
    }
  }
  if (!shown.empty()) display->Write("\r" + std::string(shown.size(), ' ') + "\r");
  return failures;
}

}  // namespace SeriesProgress
