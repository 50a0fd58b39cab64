/*
 * Checks identifiers byte by byte against a short ASCII set, and names character by character
 * after decoding, with the outer spaces taken off first.
 */
#include "class/student_id.h"

#include "runtime/cp866.h"

namespace Class {

namespace {

bool IsLetterOrDigit(char c) {
  // Plain ranges, unlike isalnum, do not depend on the locale.
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

bool IsValidId(std::string_view id) {
  if (id.empty() || id.size() > MaxIdLength || !IsLetterOrDigit(id.front())) return false;
  for (const char c : id)
    if (!IsLetterOrDigit(c) && c != '.' && c != '_' && c != '-') return false;
  return true;
}

std::string TrimmedName(std::string_view name) {
  const auto first = name.find_first_not_of(' ');
  // A name of spaces alone becomes empty, which IsValidName refuses.
  if (first == std::string_view::npos) return {};
  const auto last = name.find_last_not_of(' ');
  return std::string(name.substr(first, last - first + 1));
}

bool IsValidName(std::string_view name) {
  const std::string trimmed = TrimmedName(name);
  if (trimmed.empty()) return false;
  std::size_t count = 0;
  // DecodeUtf8 moves i past the character, so count is in characters: a hundred Cyrillic letters,
  // 200 bytes, still fit.
  for (std::size_t i = 0; i < trimmed.size(); ++count) {
    const std::size_t at = i;
    const char32_t u = Cp866::DecodeUtf8(trimmed, i);
    // U+FFFD decoded from anything but its own three bytes is a broken sequence.
    if (u == 0xFFFD && trimmed.compare(at, 3, "\xEF\xBF\xBD") != 0) return false;
    if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0)) return false;
  }
  return count <= MaxNameLength;
}

}  // namespace Class
