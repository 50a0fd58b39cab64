#include "launcher/lesson.h"

#include <cctype>

namespace Launcher {

namespace {

bool Digits(std::string_view s, std::size_t at, std::size_t n) {
  if (at + n > s.size()) return false;
  for (std::size_t i = at; i < at + n; ++i)
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

// "HH:MM" or "HH:MM:SS" at the start of s, as "HH:MM:SS"; its length in used.
std::optional<std::string> TimeAt(std::string_view s, std::size_t& used) {
  if (!Digits(s, 0, 2) || s.size() < 5 || s[2] != ':' || !Digits(s, 3, 2)) return std::nullopt;
  std::string time(s.substr(0, 5));
  used = 5;
  if (s.size() >= 8 && s[5] == ':' && Digits(s, 6, 2)) {
    time += s.substr(5, 3);
    used = 8;
  } else {
    time += ":00";
  }
  if (time.substr(0, 2) > "23" || time.substr(3, 2) > "59" || time.substr(6, 2) > "59")
    return std::nullopt;
  return time;
}

// "YYYY-MM-DD" and a blank or "T" at the start of s.
bool DateAt(std::string_view s) {
  return Digits(s, 0, 4) && s.size() > 10 && s[4] == '-' && Digits(s, 5, 2) && s[7] == '-' &&
         Digits(s, 8, 2) && (s[10] == ' ' || s[10] == 'T');
}

}  // namespace

bool Lesson::HoldsDate(std::string_view date) const {
  const std::string d(date.substr(0, 19));
  return d >= From && d <= To;
}

bool Lesson::HoldsClock(std::string_view clock) const {
  const std::string time(clock.substr(0, 8));
  const std::string from = From.substr(11), to = To.substr(11);
  // A lesson across midnight holds the hours from its start and those up to its end.
  if (From.substr(0, 10) != To.substr(0, 10) || from > to) return time >= from || time <= to;
  return time >= from && time <= to;
}

std::optional<Lesson> ParseLesson(std::string_view text) {
  if (!DateAt(text)) return std::nullopt;
  const std::string day(text.substr(0, 10));
  std::size_t used = 0;
  const auto from = TimeAt(text.substr(11), used);
  if (!from) return std::nullopt;
  std::string_view rest = text.substr(11 + used);
  if (rest.empty() || rest[0] != '-') return std::nullopt;
  rest.remove_prefix(1);
  std::string toDay = day;
  if (DateAt(rest)) {
    toDay = rest.substr(0, 10);
    rest.remove_prefix(11);
  }
  const auto to = TimeAt(rest, used);
  if (!to || used != rest.size()) return std::nullopt;
  Lesson lesson{day + " " + *from, toDay + " " + *to};
  if (lesson.To < lesson.From) return std::nullopt;
  return lesson;
}

}  // namespace Launcher
