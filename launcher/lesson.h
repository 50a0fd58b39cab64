// The lesson a class's records were to be made in, as `problab check --lesson FROM-TO` takes it:
// "2026-12-30 09:00-10:30" (one day), "2026-12-30 09:00-2026-12-31 10:30", a "T" in place of the
// blank as well, seconds optional.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Launcher {

struct Lesson {
  std::string From, To;  // "YYYY-MM-DD HH:MM:SS"
  // Whether a record's date ("YYYY-MM-DD HH:MM:SS") lies in the lesson.
  bool HoldsDate(std::string_view date) const;
  // Whether a time of day ("HH:MM:SS.CC", the first clock read) lies in the lesson's hours.
  bool HoldsClock(std::string_view clock) const;
};

std::optional<Lesson> ParseLesson(std::string_view text);

}  // namespace Launcher
