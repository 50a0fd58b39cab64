/*
 * Both readers share ReadList, which draws lines from the source, cuts them into tokens at
 * separators and gives each token to the parser of its kind. Values go straight into the caller's
 * span, so after a status other than Ok its front part may already be overwritten.
 */
#include "lab1/list_input.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace ListInput {

namespace {

bool IsSeparator(char c) {
  return c == ' ' || c == '\t' || c == ',';
}

std::optional<int32_t> ParseListInteger(std::string_view token) {
  // The token must not be empty, as token[0] is read unchecked; ReadList passes tokens of at least
  // one character.
  const std::string_view digits = token.substr(token[0] == '+' || token[0] == '-' ? 1 : 0);
  if (digits.empty()) return std::nullopt;
  for (char c : digits)
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;  // no "$" hex form
  const auto value = NumberRead::ParseInteger(token);
  if (!value || *value < INT32_MIN || *value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(*value);
}

// A value that single precision cannot hold is no number for this work either.
std::optional<float> ParseListReal(std::string_view token) {
  const auto value = NumberRead::ParseReal(token);
  // The range is tested before the narrowing: 1e39 is refused here instead of reaching the cast.
  if (!value || !std::isfinite(*value) || std::fabs(*value) > FLT_MAX) return std::nullopt;
  return static_cast<float>(*value);
}

// Fills values token by token, taking lines as needed; parse gives nullopt for a bad token.
template <typename T, typename Parse>
Status ReadList(const NumberRead::LineSource& nextLine, std::span<T> values, Parse parse) {
  std::size_t filled = 0;
  // An empty span takes no line and gives Ok.
  while (filled < values.size()) {
    const std::optional<std::string> line = nextLine();
    if (!line) return Status::EndOfInput;
    const std::string_view text = *line;
    std::size_t pos = 0;
    while (filled < values.size()) {
      while (pos < text.size() && IsSeparator(text[pos])) ++pos;
      // A blank line or trailing separators end up here, and the outer loop takes the next line.
      if (pos == text.size()) break;
      std::size_t end = pos;
      while (end < text.size() && !IsSeparator(text[end])) ++end;
      const auto value = parse(text.substr(pos, end - pos));
      if (!value) return Status::NotANumber;
      values[filled++] = *value;
      pos = end;
    }
  }
  return Status::Ok;
}

}  // namespace

Status ReadIntegers(const NumberRead::LineSource& nextLine, std::span<int32_t> values) {
  return ReadList(nextLine, values, ParseListInteger);
}

Status ReadReals(const NumberRead::LineSource& nextLine, std::span<float> values) {
  return ReadList(nextLine, values, ParseListReal);
}

}  // namespace ListInput
